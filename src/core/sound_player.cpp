#include "core/sound_player.h"

#include <QFile>
#include <QFileInfo>

namespace tessolo {

namespace {

SoundSink* testSink = nullptr;
SoundOutput output = nullptr;

quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

// True when the file is a RIFF/WAVE file with a plain sample format and all
// the sound its header promises. Qt's loader never finishes on a file cut
// short (or holding no more than "RIFF"), and the program then hangs when it
// ends, so such a file must never reach it.
bool isWholeWav(QFile& file)
{
    const qint64 size = file.size();
    char head[12];
    if (file.read(head, 12) != 12 || qstrncmp(head, "RIFF", 4) != 0
        || qstrncmp(head + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    qint64 pos = 12;
    for (int chunk = 0; chunk < 64 && pos + 8 <= size; ++chunk) {
        char id[8];
        if (!file.seek(pos) || file.read(id, 8) != 8)
            return false;
        const qint64 length = le32(id + 4);
        const qint64 body = pos + 8;
        if (body + length > size)
            return false;
        if (qstrncmp(id, "fmt ", 4) == 0) {
            char fmt[16];
            if (length < 16 || file.read(fmt, 16) != 16)
                return false;
            const quint16 format = le16(fmt);
            const quint16 channels = le16(fmt + 2);
            const quint32 rate = le32(fmt + 4);
            const quint16 bits = le16(fmt + 14);
            const bool plain = format == 1 || format == 3 || format == 0xfffe;
            if (!plain || channels < 1 || channels > 8 || rate < 1000 || rate > 384000
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return false;
            haveFormat = true;
        } else if (qstrncmp(id, "data", 4) == 0) {
            return haveFormat && length > 0;
        }
        pos = body + length + (length & 1);
    }
    return false;
}

}  // namespace

bool isPlayableSoundFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && isWholeWav(file);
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
