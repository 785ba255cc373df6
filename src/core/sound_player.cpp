#include "core/sound_player.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "core/file_resolver.h"

namespace tessolo {

namespace {

SoundSink* testSink = nullptr;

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

// The system's own default sound stands in for a sound file that cannot be
// played. It needs a window system, which a console program does not have.
void defaultSound()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

// One effect per sound file, checked and loaded the first time it is asked
// for and kept for the life of the application, so a click costs no file
// read. A file that could not be played is looked at afresh each time.
// Nothing here ever waits for a sound: with no audio device an effect can
// report that it plays for ever.
class SoundPlayer final : public QObject {
public:
    explicit SoundPlayer(QObject* parent) : QObject(parent) {}

    void play(const QString& gameName)
    {
        const QString path = resolveGameFile(gameName);
        QSoundEffect* effect = effects.value(path);
        if (!effect) {
            if (!isPlayableFile(path)) {
                stopCurrent();
                defaultSound();
                return;
            }
            effect = load(path);
        }
        if (current && current != effect)
            current->stop();
        current = effect;

        switch (effect->status()) {
        case QSoundEffect::Ready:
            pending = nullptr;
            effect->play();
            break;
        case QSoundEffect::Error:
            // A file that is there but is no sound we can play: the player
            // still hears that something happened.
            pending = nullptr;
            dropEffect(path);
            defaultSound();
            break;
        default:
            // Still loading: it starts as soon as it is ready, unless another
            // sound has been asked for in the meantime.
            pending = effect;
            break;
        }
    }

private:
    static bool isPlayableFile(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            return false;
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && isWholeWav(file);
    }

    QSoundEffect* load(const QString& path)
    {
        auto* effect = new QSoundEffect(this);
        QObject::connect(effect, &QSoundEffect::statusChanged, this,
                         [this, effect, path] { statusChanged(effect, path); });
        effect->setSource(QUrl::fromLocalFile(path));
        effects.insert(path, effect);
        return effect;
    }

    void statusChanged(QSoundEffect* effect, const QString& path)
    {
        const QSoundEffect::Status status = effect->status();
        if (status == QSoundEffect::Ready && pending == effect) {
            pending = nullptr;
            effect->play();
        } else if (status == QSoundEffect::Error) {
            const bool wanted = pending == effect;
            // Forget it, so that a file put right later is loaded afresh.
            dropEffect(path);
            if (wanted)
                defaultSound();
        }
    }

    void dropEffect(const QString& path)
    {
        QSoundEffect* effect = effects.take(path);
        if (!effect)
            return;
        if (current == effect)
            current = nullptr;
        if (pending == effect)
            pending = nullptr;
        effect->disconnect(this);
        effect->deleteLater();
    }

    void stopCurrent()
    {
        pending = nullptr;
        if (current)
            current->stop();
        current = nullptr;
    }

    QHash<QString, QSoundEffect*> effects;
    QPointer<QSoundEffect> current;
    QPointer<QSoundEffect> pending;
};

// Owned by the application object, so the effects go before the audio
// system does when the program ends.
QPointer<SoundPlayer> player;

SoundPlayer* soundPlayer()
{
    if (!player) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        player = new SoundPlayer(app);
    }
    return player;
}

}  // namespace

void playwav(const QString& path)
{
    if (testSink) {
        testSink->play(path);
        return;
    }
    if (SoundPlayer* p = soundPlayer())
        p->play(path);
}

void setSoundSink(SoundSink* sink)
{
    testSink = sink;
}

}  // namespace tessolo
