#include "ui/sound_player.h"

#include "core/file_resolver.h"
#include "core/game_file_check.h"
#include "core/game_state.h"
#include "ui/sound_effects.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace tessolo {

namespace {

SoundSink* testSink = nullptr;

// The system's own default sound stands in for a sound file that cannot be
// played. It needs a window system, which a console program does not have.
void defaultSound()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

// Whether `path` passes the check of every file the game opens and is a
// RIFF/WAVE file with a plain sample format, all the sound its header
// promises, and no longer than ten seconds (core/game_file_check.h).
bool isPlayableSoundFile(const QString& path)
{
    QFile file;
    return openGameFile(file, path, GameFileKind::Sound) && isWholeWav(file);
}

// Where the plugin may lie: beside the program (the game folder of a build),
// then in the lib folder of an installation.
QStringList pluginCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral("tessolo-sound.so");
    QStringList found;
    for (const QString& path : {program.filePath(file),
                                QDir::cleanPath(program.filePath(QStringLiteral(TESSOLO_PLUGIN_FROM_PROGRAM) +
                                                                 QLatin1Char('/') + file))})
        if (QFileInfo::exists(path))
            found.append(path);
    return found;
}

// The plugin and the one player it makes. Loading the plugin maps the sound
// libraries, which takes a while: ahead of time it happens on a thread of its
// own, and a sound asked for meanwhile waits only for what is left of it.
class SoundPath {
public:
    void prepare()
    {
        if (state_ != State::NotTried || !QCoreApplication::instance())
            return;
        const QStringList candidates = pluginCandidates();
        if (candidates.isEmpty()) {
            state_ = State::Done;
            return;
        }
        state_ = State::Loading;
        loader_ = newLoader(candidates.first());
        QPluginLoader* loader = loader_;
        loading_ = QThread::create([loader] { loader->load(); });
        QObject::connect(loading_, &QThread::finished, QCoreApplication::instance(), [this] {
            if (state_ == State::Loading)
                finishLoading();
            if (SoundEffects* player = livePlayer())
                player->prepare(firstSound());
        });
        // The program may end before the thread does: it is waited for then.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, loading_,
                         [this] { waitForLoading(); });
        loading_->start(QThread::LowPriority);
    }

    void play(const QString& gameName)
    {
        const QString path = resolveGameFile(gameName);
        SoundEffects* player = livePlayer();
        if (!(player && player->isLoaded(path)) && !isPlayableSoundFile(path)) {
            // A file the player would never read to its end.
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
    enum class State { NotTried, Loading, Done };

    static QPluginLoader* newLoader(const QString& path)
    {
        // Kept loaded for the life of the program: its player lives as long.
        auto* loader = new QPluginLoader(path);
        loader->setLoadHints(QLibrary::PreventUnloadHint);
        return loader;
    }

    // The first of the six sounds found and checked in the game folder now:
    // OK's click, the sound a player hears first, whose format the sound
    // server's stream opens with. The others are read as each first plays,
    // so that sounds never played take no memory.
    static QStringList firstSound()
    {
        for (GameSound sound : kGameSounds) {
            const std::string_view name = soundFile(sound);
            const QString path =
                resolveGameFile(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
            if (isPlayableSoundFile(path))
                return {path};
        }
        return {};
    }

    SoundEffects* livePlayer() const { return effects_ ? player_ : nullptr; }

    void waitForLoading()
    {
        if (!loading_)
            return;
        loading_->wait();
        loading_->deleteLater();
        loading_ = nullptr;
    }

    // Takes the plugin loaded on the thread, or the first candidate that loads.
    void finishLoading()
    {
        waitForLoading();
        state_ = State::Done;
        const QStringList candidates = pluginCandidates();
        for (const QString& path : candidates) {
            QPluginLoader* loader = loader_ && loader_->fileName() == QFileInfo(path).canonicalFilePath()
                                        ? std::exchange(loader_, nullptr)
                                        : newLoader(path);
            if ((plugin_ = qobject_cast<SoundEffectsPlugin*>(loader->instance())))
                break;
            delete loader;
        }
        delete std::exchange(loader_, nullptr);
        QCoreApplication* app = QCoreApplication::instance();
        if (!plugin_ || !app)
            return;
        // Owned by the application object, so the player goes before the
        // libraries it uses do when the program ends.
        player_ = plugin_->create(app, &defaultSound);
        effects_ = player_->object();
    }

    SoundEffects* makePlayer()
    {
        if (state_ != State::Done)
            finishLoading();
        return livePlayer();
    }

    State state_ = State::NotTried;
    QPluginLoader* loader_ = nullptr;
    QThread* loading_ = nullptr;
    SoundEffectsPlugin* plugin_ = nullptr;
    SoundEffects* player_ = nullptr;
    QPointer<QObject> effects_;  // null once the application took the player with it
};

SoundPath& soundPath()
{
    static SoundPath path;
    return path;
}

// How long after the title's first paint the sound path starts. Mapping the
// sound libraries costs about a tenth of what the whole title does; started
// at once it runs beside the title's last paints and settling. The player
// reads the title for longer than this and the loading, so the first click
// still finds the sound path ready.
constexpr int kSoundStartDelayMs = 400;

// Starts the sound path a moment after the window it watches has finished
// its first paint.
class PrepareOnView final : public QObject {
public:
    explicit PrepareOnView(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Counted from the end of that paint, once the title is on view.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                QTimer::singleShot(kSoundStartDelayMs, QCoreApplication::instance(), [] { soundPath().prepare(); });
            });
            deleteLater();
        }
        return false;
    }
};

bool wantsSound(const GameState& game)
{
    return game.soundon == 1 && !testSink && QCoreApplication::instance();
}

}  // namespace

void playwav(const QString& gameName)
{
    if (testSink) {
        testSink->play(gameName);
        return;
    }
    if (QCoreApplication::instance())
        soundPath().play(gameName);
}

void playSound(const GameState& game, GameSound sound)
{
    if (game.soundon != 1)
        return;
    const std::string_view file = soundFile(sound);
    playwav(QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size())));
}

void prepareSoundsOnView(QWidget* window, const GameState& game)
{
    static bool asked = false;
    if (!wantsSound(game) || !window || std::exchange(asked, true))
        return;
    new PrepareOnView(window);
}

void prepareSounds(const GameState& game)
{
    if (wantsSound(game))
        soundPath().prepare();
}

void setSoundSink(SoundSink* sink)
{
    testSink = sink;
}

}  // namespace tessolo
