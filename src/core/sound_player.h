#pragma once
// Every sound of the game goes through playwav. The screens play through
// playSound, which tests soundon == 1 first; playwav itself never looks at the
// option. Play is asynchronous, a new
// sound stops the one still playing, and a missing or unreadable file plays
// the system's default sound instead of failing.
//
// playwav only routes: to a test's sink when one is set, else to the sound
// output the user interface names at start (ui/sound_effect_player.h).

#include "core/game_sounds.h"

#include <QString>
#include <QStringList>

namespace tessolo {

class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString& gameName) = 0;
};

// Plays "wav\click.wav" and the like, named as the game names its files.
void playwav(const QString& path);

struct GameState;
// Plays `sound` when the player has Play Sound on, and nothing otherwise.
void playSound(const GameState& game, GameSound sound);

// Tests put a recording sink behind playwav; nullptr brings back the real player.
void setSoundSink(SoundSink* sink);

// The real player, asked for on every sound that no test sink takes; it may
// answer nullptr (no application yet), and the sound is then dropped.
using SoundOutput = SoundSink* (*)();
void setSoundOutput(SoundOutput output);

// Whether `path` passes the check of every file the game opens and is a
// RIFF/WAVE file with a plain sample format, all the sound its header
// promises, and no longer than ten seconds (core/game_file_check.h).
bool isPlayableSoundFile(const QString& path);

class RecordingSoundSink final : public SoundSink {
public:
    void play(const QString& gameName) override { played.append(gameName); }
    QStringList played;
};

}  // namespace tessolo
