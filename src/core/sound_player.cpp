#include "core/sound_player.h"

#include "core/game_file_check.h"

#include <QFile>

namespace tessolo {

namespace {

SoundSink* testSink = nullptr;
SoundOutput output = nullptr;

}  // namespace

bool isPlayableSoundFile(const QString& path)
{
    QFile file;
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

void setSoundSink(SoundSink* sink)
{
    testSink = sink;
}

void setSoundOutput(SoundOutput soundOutput)
{
    output = soundOutput;
}

}  // namespace tessolo
