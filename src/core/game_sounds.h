#pragma once
// The game's six sounds and the file each one plays, in one table: the screens
// and the board's play ask for a sound by name, and the asset generator
// synthesises one file for each.

#include <array>
#include <cstdint>
#include <string_view>

namespace tessolo {

enum class GameSound : std::uint8_t {
    Click,    // "wav\click.wav": OK, The Rules and every Exit
    Tap,      // "wav\click1.wav": an option ticked, a level chosen, a piece dropped
    Space,    // "wav\space.wav": Start again, New Puzzle, the chooser, a picture choice
    Metal,    // "wav\METAL2.wav": Show solution
    Fanfare,  // "wav\fanf3.wav": a correct grid
    Boink,    // "wav\boink.wav": a wrong grid
};

inline constexpr std::array<GameSound, 6> kGameSounds{GameSound::Click, GameSound::Tap,     GameSound::Space,
                                                      GameSound::Metal, GameSound::Fanfare, GameSound::Boink};

// The file as the game names it: "wav\click.wav".
std::string_view soundFile(GameSound sound);
// Its name within the sound folder: "click.wav".
std::string_view soundFileName(GameSound sound);

}  // namespace tessolo
