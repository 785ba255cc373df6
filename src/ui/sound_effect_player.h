#pragma once
// The game's real sound player behind playwav: Qt Multimedia's sound effects,
// in the game's own plugin (ui/sound_effects.h), loaded on the first sound.

namespace tessolo {

// Puts the player behind playwav. The program calls it once at start; the
// plugin is loaded and its player made on the first sound.
void useSoundEffects();

}  // namespace tessolo
