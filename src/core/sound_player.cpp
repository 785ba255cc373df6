/*
 * Sends each sound, by its file name, to the test sink when one is set and otherwise to whatever
 * the installed output answers, with the player's sound option tested only in playSound.
 */
#include "core/sound_player.h"

#include "core/game_file_check.h"
#include "core/game_state.h"

#include <QFile>

namespace tessolo {

namespace {

SoundSink* testSink = nullptr;
SoundOutput output = nullptr;

}  // namespace

bool isPlayableSoundFile(const QString& path)
{
    QFile file;
    // The check of the contents runs only on a file that openGameFile has accepted and opened.
    return openGameFile(file, path, GameFileKind::Sound) && isWholeWav(file);
}

void playwav(const QString& path)
{
    if (testSink) {
        testSink->play(path);
        return;
    }
    if (SoundSink* player = output ? output() : nullptr)
        player->play(path);
}

void playSound(const GameState& game, GameSound sound)
{
    if (game.soundon != 1)
        return;
    const std::string_view file = soundFile(sound);
    // A string_view need not end in a zero, so its length goes along.
    playwav(QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())));
}

void setSoundSink(SoundSink* sink)
{
    testSink = sink;
}

void setSoundOutput(SoundOutput soundOutput)
{
    output = soundOutput;
}

}  // namespace tessolo
