#include "ui/sound_effect_player.h"

#include "core/file_resolver.h"
#include "core/sound_player.h"
#include "ui/sound_effects.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>
#include <QStringList>

namespace tessolo {

namespace {

// The system's own default sound stands in for a sound file that cannot be
// played. It needs a window system, which a console program does not have.
void defaultSound()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

// Where the plugin may lie: beside the program (the game folder of a build),
// then in the lib folder of an installation.
QStringList pluginCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral("tessolo-sound.so");
    return {program.filePath(file),
            QDir::cleanPath(program.filePath(QStringLiteral(TESSOLO_PLUGIN_FROM_PROGRAM) + QLatin1Char('/') + file))};
}

SoundEffectsPlugin* loadPlugin()
{
    for (const QString& path : pluginCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded for the life of the program: its effects live as long.
        auto* loader = new QPluginLoader(path);
        loader->setLoadHints(QLibrary::PreventUnloadHint);
        if (auto* plugin = qobject_cast<SoundEffectsPlugin*>(loader->instance()))
            return plugin;
        delete loader;
    }
    return nullptr;
}

// Routes each sound to the plugin's player, made on the first sound that can
// play: with sound off, Qt Multimedia is never loaded. Without the plugin
// every sound is the default sound.
class SoundRouter final : public SoundSink {
public:
    void play(const QString& gameName) override
    {
        const QString path = resolveGameFile(gameName);
        SoundEffects* player = effects_ ? player_ : nullptr;
        if (!(player && player->isLoaded(path)) && !isPlayableSoundFile(path)) {
            // A file the sound player's loader would never finish on.
            if (player)
                player->stop();
            defaultSound();
            return;
        }
        if (!player)
            player = makePlayer();
        if (!player) {
            defaultSound();
            return;
        }
        player->play(path);
    }

private:
    SoundEffects* makePlayer()
    {
        if (!triedPlugin_) {
            triedPlugin_ = true;
            plugin_ = loadPlugin();
        }
        QCoreApplication* app = QCoreApplication::instance();
        if (!plugin_ || !app)
            return nullptr;
        // Owned by the application object, so the effects go before the
        // audio system does when the program ends.
        player_ = plugin_->create(app, &defaultSound);
        effects_ = player_->object();
        return player_;
    }

    bool triedPlugin_ = false;
    SoundEffectsPlugin* plugin_ = nullptr;
    SoundEffects* player_ = nullptr;
    QPointer<QObject> effects_;  // null once the application took the player with it
};

SoundSink* soundRouter()
{
    static SoundRouter router;
    return QCoreApplication::instance() ? &router : nullptr;
}

}  // namespace

void useSoundEffects()
{
    setSoundOutput(&soundRouter);
}

}  // namespace tessolo
