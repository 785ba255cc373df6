#include "ui/sound_effect_player.h"

#include "core/file_resolver.h"
#include "core/sound_player.h"

#include <QApplication>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace tessolo {

namespace {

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
class SoundPlayer final : public QObject, public SoundSink {
public:
    explicit SoundPlayer(QObject* parent) : QObject(parent) {}

    void play(const QString& gameName) override
    {
        const QString path = resolveGameFile(gameName);
        QSoundEffect* effect = effects.value(path);
        if (!effect) {
            if (!isPlayableSoundFile(path)) {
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

SoundSink* soundPlayer()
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

void useSoundEffects()
{
    setSoundOutput(&soundPlayer);
}

}  // namespace tessolo
