#pragma once
// The game's real sound player: Qt Multimedia's sound effects behind playwav.

namespace tessolo {

// Puts the player behind playwav. The program calls it once at start; the
// player itself is made on the first sound.
void useSoundEffects();

}  // namespace tessolo
