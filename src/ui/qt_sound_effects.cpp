// The sound plugin: Qt Multimedia's sound effects behind the game's
// SoundEffects. It links Qt Core and Multimedia only, nothing of the game.

#include "ui/sound_effects.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace tessolo {

namespace {

// One effect per sound file, loaded the first time it is asked for and kept
// for the life of the application. Nothing here ever waits for a sound: with
// no audio device an effect can report that it plays for ever.
class QtSoundEffects final : public QObject, public SoundEffects {
public:
    QtSoundEffects(QObject* owner, void (*failed)()) : QObject(owner), failed_(failed) {}

    QObject* object() override { return this; }

    bool isLoaded(const QString& path) const override { return effects_.contains(path); }

    void play(const QString& path) override
    {
        QSoundEffect* effect = effects_.value(path);
        if (!effect)
            effect = load(path);
        if (current_ && current_ != effect)
            current_->stop();
        current_ = effect;

        switch (effect->status()) {
        case QSoundEffect::Ready:
            pending_ = nullptr;
            effect->play();
            break;
        case QSoundEffect::Error:
            // A file that is there but is no sound we can play: the player
            // still hears that something happened.
            pending_ = nullptr;
            dropEffect(path);
            fail();
            break;
        default:
            // Still loading: it starts as soon as it is ready, unless another
            // sound has been asked for in the meantime.
            pending_ = effect;
            break;
        }
    }

    void stop() override
    {
        pending_ = nullptr;
        if (current_)
            current_->stop();
        current_ = nullptr;
    }

private:
    QSoundEffect* load(const QString& path)
    {
        auto* effect = new QSoundEffect(this);
        QObject::connect(effect, &QSoundEffect::statusChanged, this,
                         [this, effect, path] { statusChanged(effect, path); });
        effect->setSource(QUrl::fromLocalFile(path));
        effects_.insert(path, effect);
        return effect;
    }

    void statusChanged(QSoundEffect* effect, const QString& path)
    {
        const QSoundEffect::Status status = effect->status();
        if (status == QSoundEffect::Ready && pending_ == effect) {
            pending_ = nullptr;
            effect->play();
        } else if (status == QSoundEffect::Error) {
            const bool wanted = pending_ == effect;
            // Forget it, so that a file put right later is loaded afresh.
            dropEffect(path);
            if (wanted)
                fail();
        }
    }

    void dropEffect(const QString& path)
    {
        QSoundEffect* effect = effects_.take(path);
        if (!effect)
            return;
        if (current_ == effect)
            current_ = nullptr;
        if (pending_ == effect)
            pending_ = nullptr;
        effect->disconnect(this);
        effect->deleteLater();
    }

    void fail()
    {
        if (failed_)
            failed_();
    }

    void (*failed_)();
    QHash<QString, QSoundEffect*> effects_;
    QPointer<QSoundEffect> current_;
    QPointer<QSoundEffect> pending_;
};

}  // namespace

class QtSoundEffectsPlugin final : public QObject, public SoundEffectsPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSOLO_SOUND_EFFECTS_IID)
    Q_INTERFACES(tessolo::SoundEffectsPlugin)
public:
    SoundEffects* create(QObject* owner, void (*failed)()) override { return new QtSoundEffects(owner, failed); }
};

}  // namespace tessolo

#include "qt_sound_effects.moc"
