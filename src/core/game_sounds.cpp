/*
 * Picks each sound's path in a switch; the bare name is cut from that path.
 */
#include "core/game_sounds.h"

namespace tessolo {

std::string_view soundFile(GameSound sound)
{
    switch (sound) {
    case GameSound::Click: return "wav\\click.wav";
    case GameSound::Tap: return "wav\\click1.wav";
    case GameSound::Space: return "wav\\space.wav";
    case GameSound::Metal: return "wav\\METAL2.wav";
    case GameSound::Fanfare: return "wav\\fanf3.wav";
    case GameSound::Boink: break;
    }
    // Values outside the enum also end here.
    return "wav\\boink.wav";
}

std::string_view soundFileName(GameSound sound)
{
    const std::string_view file = soundFile(sound);
    // In "wav\click.wav" the backslash is at 3, so the name starts at 4.
    return file.substr(file.find('\\') + 1);
}

}  // namespace tessolo
