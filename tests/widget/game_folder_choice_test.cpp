// Where the game plays, from wherever it is started: which folder keeps the
// saved files, which one the pictures come from, and that a player's folder
// is seeded once from the installed defaults. Each folder's picture has a
// colour of its own, so a test sees which one was loaded.

#include "core/file_resolver.h"
#include "core/game_folder.h"
#include "core/game_state.h"
#include "fastest/fastest_merge.h"
#include "storage/game_save.h"
#include "storage/saved_files.h"
#include "ui/elements.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace tessolo::testing {
namespace {

const QByteArray kDefaultOptions("1\r\n1\r\n1\r\n0\r\n");
const QByteArray kPortableOptions("0\r\n0\r\n1\r\n2\r\n");
const QColor kPortableColour(200, 40, 40);
const QColor kProgramColour(40, 200, 40);
const QColor kInstalledColour(40, 40, 200);
const QString kPicture = QStringLiteral("Images\\dice\\1-4x4.jpg");

QByteArray emptyScores()
{
    QByteArray bytes;
    for (int block = 0; block < 5; ++block) {
        for (int i = 0; i < 9; ++i)
            bytes += "0\r\n";
        for (int i = 0; i < 9; ++i)
            bytes += "\r\n";
    }
    return bytes;
}

class GameFolderChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        previousFolder = QDir::currentPath();
        layOut(QStringLiteral("folders"));
    }

    // The folders of one case, in a folder of their own below the scratch folder.
    void layOut(const QString& name)
    {
        base = root.filePath(name);
        // A game folder to carry about, with a player's own options.
        makeGameFolder(path("portable"), kPortableColour, "Images", "wav");
        put(path("portable/lastgame.inf"), kPortableOptions);
        put(path("portable/highscore.inf"), emptyScores());
        // A program beside its game folder, started from elsewhere.
        makeGameFolder(path("beside"), kProgramColour, "Images", "wav");
        put(path("beside/lastgame.inf"), kPortableOptions);
        put(path("beside/highscore.inf"), emptyScores());
        // An installation: the program in games, the data in share/games/tessolo,
        // its folders spelt in another case than the game names them.
        QDir().mkpath(path("prefix/games"));
        makeGameFolder(path("prefix/share/games/tessolo"), kInstalledColour, "images", "WAV");
        put(path("prefix/share/games/tessolo/lastgame.inf"), kDefaultOptions);
        put(path("prefix/share/games/tessolo/highscore.inf"), emptyScores());
        QDir().mkpath(path("elsewhere"));
        QDir().mkpath(path("home"));
        QDir().mkpath(path("names-only/Images"));
        QDir().mkpath(path("names-only/wav"));
    }

    void TearDown() override
    {
        leave();
        // Writable again, so the scratch folder can go.
        QDirIterator all(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
        while (all.hasNext())
            ::chmod(QFile::encodeName(all.next()).constData(), 0755);
    }

    // Back where the test started, with the pictures read from there.
    void leave()
    {
        QDir::setCurrent(previousFolder);
        setGameDataFolder(QString());
        setSavedFilesKept(true);
        gameState() = GameState{};
    }

    QString path(const QString& relative) const { return QDir::cleanPath(base + QLatin1Char('/') + relative); }
    QString path(const char* relative) const { return path(QString::fromLatin1(relative)); }

    // A folder every user may write, as /tmp is (mode 1777).
    static void shareFolder(const QString& folder)
    {
        QDir().mkpath(folder);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    }

    static void put(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    static QByteArray get(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    static void makeGameFolder(const QString& folder, const QColor& colour, const char* images, const char* wav)
    {
        const QDir dir(folder);
        dir.mkpath(QString::fromLatin1(images) + QStringLiteral("/dice"));
        dir.mkpath(QString::fromLatin1(wav));
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(dir.filePath(QString::fromLatin1(images) + QStringLiteral("/dice/1-4x4.jpg")),
                                 "jpeg", 100));
        // The title's picture, which makes the folder the game's own.
        ASSERT_TRUE(picture.save(dir.filePath(QString::fromLatin1(images) + QStringLiteral("/tessolo.jpg")), "jpeg"));
    }

    // Read-only as a packaged installation is: no folder or file writable.
    void makeReadOnly(const QString& folder) const
    {
        QDirIterator all(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList entries;
        while (all.hasNext())
            entries.append(all.next());
        entries.append(folder);
        for (const QString& entry : entries)
            ::chmod(QFile::encodeName(entry).constData(), QFileInfo(entry).isDir() ? 0555 : 0444);
    }

    // The places as an installed program started in `working` finds them.
    GameFolderPlaces places(const char* working, const char* program, const char* named = "") const
    {
        GameFolderPlaces p;
        p.working = path(working);
        p.program = path(program);
        p.named = QString::fromLatin1(named).isEmpty() ? QString() : path(named);
        p.player = path("home/.local/share/tessolo");
        p.installed = {path("prefix/games/../share/games/tessolo"), path("usr/share/games/tessolo")};
        return p;
    }

    static QStringList savedFiles()
    {
        return {QString::fromLatin1(kLastGameFile), QString::fromLatin1(kHighScoreFile)};
    }

    // The colour of the picture the game loads now.
    static QColor shownColour()
    {
        const QPixmap picture = loadScaledPicture(kPicture, {8, 8}, 1.0);
        return picture.isNull() ? QColor() : picture.toImage().pixelColor(4, 4);
    }

    static bool near(const QColor& a, const QColor& b)
    {
        return a.isValid() && std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8
               && std::abs(a.blue() - b.blue()) < 8;
    }

    QTemporaryDir root;
    QString base;
    QString previousFolder;
};

TEST_F(GameFolderChoice, SavedFilesLandInTheChosenFolderAndPicturesLoadFromItsData)
{
    using Kind = GameFolder::Kind;
    struct Case {
        const char* what;
        const char* working;
        const char* program;
        const char* named;
        bool readOnlyInstall;
        Kind kind;
        const char* saveFolder;
        const char* dataFolder;
        QColor colour;
        QByteArray optionsFound;  // what lastgame.inf holds when the game starts
    };
    const Case cases[] = {
        {"the working folder is a game folder", "portable", "prefix/games", "", false, Kind::Working, "portable",
         "portable", kPortableColour, kPortableOptions},
        {"the program's own folder is one", "elsewhere", "beside", "", false, Kind::Program, "beside", "beside",
         kProgramColour, kPortableOptions},
        {"installed, with a fresh home", "elsewhere", "prefix/games", "", false, Kind::Player,
         "home/.local/share/tessolo", "prefix/share/games/tessolo", kInstalledColour, kDefaultOptions},
        {"--game-folder naming a new folder", "elsewhere", "prefix/games", "named", false, Kind::Named, "named",
         "prefix/share/games/tessolo", kInstalledColour, kDefaultOptions},
        {"--game-folder naming a game folder", "elsewhere", "prefix/games", "portable", false, Kind::Named, "portable",
         "portable", kPortableColour, kPortableOptions},
        // Folders of the names alone (a French desktop's ~/Images beside a
        // wav folder) make no game folder: the installed game plays as always.
        {"the working folder holds empty Images and wav", "names-only", "prefix/games", "", false, Kind::Player,
         "home/.local/share/tessolo", "prefix/share/games/tessolo", kInstalledColour, kDefaultOptions},
        {"--game-folder naming empty Images and wav", "elsewhere", "prefix/games", "names-only", false, Kind::Named,
         "names-only", "prefix/share/games/tessolo", kInstalledColour, kDefaultOptions},
        {"a read-only installation with a writable home", "elsewhere", "prefix/games", "", true, Kind::Player,
         "home/.local/share/tessolo", "prefix/share/games/tessolo", kInstalledColour, kDefaultOptions},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leave();
        layOut(QStringLiteral("case%1").arg(++n));
        if (c.readOnlyInstall)
            makeReadOnly(path("prefix"));
        const QByteArray installedBefore = get(path("prefix/share/games/tessolo/lastgame.inf"));

        const GameFolder folder = chooseGameFolder(places(c.working, c.program, c.named));
        EXPECT_EQ(folder.kind, c.kind);
        EXPECT_EQ(folder.saveFolder, path(c.saveFolder));
        EXPECT_EQ(folder.dataFolder, path(c.dataFolder));
        EXPECT_EQ(folder.namedPicturesMissing, std::string_view(c.named) == "names-only");

        ASSERT_TRUE(enterGameFolder(folder, savedFiles(), seedKeptFile));
        EXPECT_EQ(QDir::current(), QDir(path(c.saveFolder)));
        EXPECT_TRUE(near(shownColour(), c.colour)) << shownColour().name().toStdString();
        EXPECT_EQ(QFileInfo(resolveGameFile(QStringLiteral("wav"))).isDir(), true);

        // The game starts with the options it finds, and saves them back there.
        GameState& state = gameState();
        state = GameState{};
        readSavedFiles(state);
        EXPECT_EQ(state.loadfailed, 0);
        EXPECT_EQ(get(path(c.saveFolder) + QStringLiteral("/lastgame.inf")), c.optionsFound);
        // A seeded file is the player's to change, even from a read-only
        // installation (the bits, since root may write anything).
        for (const char* name : {"/lastgame.inf", "/highscore.inf"})
            EXPECT_TRUE(QFileInfo(path(c.saveFolder) + QLatin1String(name)).permissions() & QFile::WriteOwner);
        state.boardsize = 1;
        state.times.besttime[0][0] = 42;
        ASSERT_TRUE(writeSavedFiles(state));
        EXPECT_TRUE(get(path(c.saveFolder) + QStringLiteral("/highscore.inf")).startsWith("42\r\n"));
        if (QString::fromLatin1(c.saveFolder) != QString::fromLatin1(c.working)) {
            EXPECT_FALSE(QFileInfo::exists(path(c.working) + QStringLiteral("/lastgame.inf")));
            EXPECT_FALSE(QFileInfo::exists(path(c.working) + QStringLiteral("/highscore.inf")));
        }
        // The installed defaults stay as they were shipped.
        EXPECT_EQ(get(path("prefix/share/games/tessolo/lastgame.inf")), installedBefore);
        EXPECT_EQ(get(path("prefix/share/games/tessolo/highscore.inf")), emptyScores());
    }
}

TEST_F(GameFolderChoice, APlayersOwnFilesAreNeverReplacedByTheDefaults)
{
    const QByteArray own("0\r\n1\r\n0\r\n1\r\n");
    put(path("home/.local/share/tessolo/lastgame.inf"), own);
    const GameFolder folder = chooseGameFolder(places("elsewhere", "prefix/games"));
    ASSERT_EQ(folder.kind, GameFolder::Kind::Player);
    ASSERT_TRUE(enterGameFolder(folder, savedFiles(), seedKeptFile));
    EXPECT_EQ(get(path("home/.local/share/tessolo/lastgame.inf")), own);
    // The missing one is still seeded.
    EXPECT_EQ(get(path("home/.local/share/tessolo/highscore.inf")), emptyScores());
    // A second start leaves both as the player left them.
    put(path("home/.local/share/tessolo/highscore.inf"), QByteArray("7\r\n"));
    ASSERT_TRUE(enterGameFolder(chooseGameFolder(places("elsewhere", "prefix/games")), savedFiles(), seedKeptFile));
    EXPECT_EQ(get(path("home/.local/share/tessolo/highscore.inf")), QByteArray("7\r\n"));
}

TEST_F(GameFolderChoice, TwoPlayersKeepTheirOwnFiles)
{
    GameFolderPlaces first = places("elsewhere", "prefix/games");
    GameFolderPlaces second = first;
    second.player = path("other-home/.local/share/tessolo");
    ASSERT_TRUE(enterGameFolder(chooseGameFolder(first), savedFiles(), seedKeptFile));
    gameState().times.besttime[0][0] = 42;
    ASSERT_TRUE(writeSavedFiles(gameState()));
    ASSERT_TRUE(enterGameFolder(chooseGameFolder(second), savedFiles(), seedKeptFile));
    EXPECT_EQ(get(path("other-home/.local/share/tessolo/highscore.inf")), emptyScores());
    EXPECT_TRUE(get(path("home/.local/share/tessolo/highscore.inf")).startsWith("42\r\n"));
}

TEST_F(GameFolderChoice, WithNoDataAnywhereThePlayerFolderIsStillUsed)
{
    GameFolderPlaces p = places("elsewhere", "prefix/games");
    p.installed = {path("nowhere")};
    const GameFolder folder = chooseGameFolder(p);
    EXPECT_EQ(folder.kind, GameFolder::Kind::Player);
    EXPECT_TRUE(folder.dataFolder.isEmpty());
    ASSERT_TRUE(enterGameFolder(folder, savedFiles(), seedKeptFile));
    EXPECT_EQ(QDir::current(), QDir(path("home/.local/share/tessolo")));
    EXPECT_FALSE(QFileInfo::exists(path("elsewhere/lastgame.inf")));
}

// In a data home every user may write, the player's folder is made for the
// player and entered; in a data home of the player's own, a link the player
// put at its name is followed as before.
TEST_F(GameFolderChoice, ThePlayersFolderIsMadeAndEnteredFolderByFolder)
{
    shareFolder(path("shared"));
    GameFolderPlaces p = places("elsewhere", "prefix/games");
    p.player = path("shared/deeper/tessolo");
    ASSERT_TRUE(enterGameFolder(chooseGameFolder(p), savedFiles(), seedKeptFile));
    EXPECT_EQ(QDir::current(), QDir(path("shared/deeper/tessolo")));
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(path("shared/deeper/tessolo")).constData(), &made), 0);
    EXPECT_EQ(made.st_uid, ::geteuid());
    EXPECT_TRUE(QFileInfo::exists(path("shared/deeper/tessolo/lastgame.inf")));

    leave();
    QDir().mkpath(path("linked"));
    QDir().mkpath(path("home/.local/share"));
    ASSERT_TRUE(QFile::link(path("linked"), path("home/.local/share/tessolo")));
    p.player = path("home/.local/share/tessolo");
    ASSERT_TRUE(enterGameFolder(chooseGameFolder(p), savedFiles(), seedKeptFile));
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(path("linked")).canonicalPath());
    EXPECT_TRUE(QFileInfo::exists(path("linked/lastgame.inf")));
}

TEST_F(GameFolderChoice, AFolderNeedsBothImagesAndWav)
{
    QDir().mkpath(path("only-images/Images"));
    QDir().mkpath(path("only-wav/wav"));
    put(path("file-named-wav/Images/x"), "x");
    put(path("file-named-wav/wav"), "not a folder");
    EXPECT_TRUE(holdsGamePictures(path("portable")));
    EXPECT_TRUE(holdsGamePictures(path("prefix/share/games/tessolo")));
    EXPECT_TRUE(isGameFolder(path("names-only")));
    EXPECT_FALSE(holdsGamePictures(path("names-only")));
    EXPECT_TRUE(isGameFolder(path("portable")));
    EXPECT_TRUE(isGameFolder(path("prefix/share/games/tessolo")));  // "images" and "WAV"
    EXPECT_FALSE(isGameFolder(path("only-images")));
    EXPECT_FALSE(isGameFolder(path("only-wav")));
    EXPECT_FALSE(isGameFolder(path("file-named-wav")));
    EXPECT_FALSE(isGameFolder(QString()));
}

// Where the player has no folder that can be had, the game plays from the
// installed defaults and keeps nothing: a board's Exit writes no file, in the
// folder it was started from least of all, and whatever stands in the
// player's folder's place stays as it was.
TEST_F(GameFolderChoice, WithNoUsableFolderOfItsOwnTheGamePlaysAndKeepsNothing)
{
    struct Case {
        const char* what;
        const char* player;  // the player's folder as the environment names it, "" for none
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no home at all", "", nullptr},
        {"a file in the player's folder's place", "home/.local/share/tessolo",
         [this] { put(path("home/.local/share/tessolo"), "not a folder"); }},
        {"the player's folder closed (mode 000)", "home/.local/share/tessolo",
         [this] {
             QDir().mkpath(path("home/.local/share/tessolo"));
             ::chmod(QFile::encodeName(path("home/.local/share/tessolo")).constData(), 0);
         }},
        {"a read-only home", "home/.local/share/tessolo",
         [this] { ::chmod(QFile::encodeName(path("home")).constData(), 0555); }},
        {"XDG_DATA_HOME a file", "data-home-file/tessolo",
         [this] { put(path("data-home-file"), "a file"); }},
        // An install whose data lies where the player's folder would be
        // (prefix ~/.local with XDG_DATA_HOME ~/.local/share/games).
        {"the player's folder is the installed data", "prefix/share/games/tessolo", nullptr},
        {"the player's folder lies inside the installed data", "prefix/share/games/tessolo/Images", nullptr},
        {"... through a link", "data-link/tessolo",
         [this] { QFile::link(path("prefix/share/games"), path("data-link")); }},
        // A data home every user may write (mode 1777, as /tmp): what stands
        // at the player's folder's name may be another user's doing.
        {"a link at the player's folder in a shared data home", "shared/tessolo",
         [this] {
             shareFolder(path("shared"));
             QDir().mkpath(path("mine"));
             QFile::link(path("mine"), path("shared/tessolo"));
         }},
        {"another user's folder at the player's folder in a shared data home", "shared/tessolo",
         [this] {
             shareFolder(path("shared"));
             QDir().mkpath(path("shared/tessolo"));
             ASSERT_EQ(::chown(QFile::encodeName(path("shared/tessolo")).constData(), 65534, 65534), 0);
         }},
        {"a folder others may write at the player's folder in a shared data home", "shared/tessolo",
         [this] {
             shareFolder(path("shared"));
             QDir().mkpath(path("shared/tessolo"));
             ::chmod(QFile::encodeName(path("shared/tessolo")).constData(), 0777);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leave();
        layOut(QStringLiteral("nowhere%1").arg(++n));
        put(path("elsewhere/highscore.inf"), "another program's file\r\n");
        if (c.arrange)
            c.arrange();
        const auto snapshot = [this] {
            QStringList all;
            QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString entry = it.next();
                const QFileInfo info(entry);
                all.append(entry + QLatin1Char(' ') + QString::number(info.permissions(), 8)
                           + (info.isFile() ? QLatin1Char(' ') + QString::fromLatin1(get(entry).toHex()) : QString()));
            }
            all.sort();
            return all;
        };
        const QStringList before = snapshot();

        GameFolderPlaces p = places("elsewhere", "prefix/games");
        p.player = *c.player ? path(c.player) : QString();
        const GameFolder folder = chooseGameFolder(p);
        EXPECT_TRUE(folder.kind == GameFolder::Kind::Nowhere || folder.kind == GameFolder::Kind::Player);
        EXPECT_EQ(folder.dataFolder, path("prefix/share/games/tessolo"));
        EXPECT_FALSE(enterGameFolder(folder, savedFiles(), seedKeptFile));
        EXPECT_FALSE(savedFilesKept());

        // It plays: the installed pictures, and the defaults read whole, so
        // the fastest times are recorded while it runs.
        EXPECT_TRUE(near(shownColour(), kInstalledColour)) << shownColour().name().toStdString();
        GameState& state = gameState();
        readSavedFiles(state);
        EXPECT_EQ(state.loadfailed, 0);
        EXPECT_EQ(state.soundon, 1);
        // A board's Exit keeps nothing, and writes nothing anywhere.
        state.boardsize = 2;
        state.times.besttime[0][0] = 42;
        // Nor a graded puzzle's time.
        state.graded.tableOf(1, "tricky").times.push_back({42, QStringLiteral("Kim")});
        EXPECT_FALSE(saveGame(state, {mergeFastestTimes, mergeGradedTimes}));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(GameFolderChoice, TheInstalledDataIsNeverPlayedIn)
{
    // Started in the installed data, which holds Images/ and wav/: the
    // player's folder all the same.
    GameFolder folder = chooseGameFolder(places("prefix/share/games/tessolo", "prefix/games"));
    EXPECT_EQ(folder.kind, GameFolder::Kind::Player);
    EXPECT_EQ(folder.saveFolder, path("home/.local/share/tessolo"));
    // Named on the command line, in it or below it: no folder to play in.
    for (const char* named : {"prefix/share/games/tessolo", "prefix/share/games/tessolo/wav/x"}) {
        SCOPED_TRACE(named);
        folder = chooseGameFolder(places("elsewhere", "prefix/games", named));
        EXPECT_EQ(folder.kind, GameFolder::Kind::Nowhere);
        EXPECT_TRUE(folder.saveFolder.isEmpty());
    }
    // A folder beside it is no part of it.
    put(path("prefix/share/games/tessolo-mine/x"), "x");
    EXPECT_FALSE(liesIn(path("prefix/share/games/tessolo-mine"), path("prefix/share/games/tessolo")));
    EXPECT_TRUE(liesIn(path("prefix/share/games/tessolo/not/yet/made"), path("prefix/share/games/tessolo")));
    EXPECT_FALSE(liesIn(path("prefix/share/games/tessolo"), path("not-there")));
}

// The player's folder (XDG_DATA_HOME) and the cache (XDG_CACHE_HOME) follow
// the same rules, each with its own place in HOME.
TEST(PlayerFolder, ComesFromAnAbsoluteXdgHomeOrElseHome)
{
    struct Case {
        const char* home;
        const char* xdgHome;
        const char* player;
        const char* cache;
    };
    const Case cases[] = {
        {"/home/ann", "", "/home/ann/.local/share/tessolo", "/home/ann/.cache/tessolo"},
        {"/home/ann", "/data/ann", "/data/ann/tessolo", "/data/ann/tessolo"},
        {"/home/ann/", "/data/ann/", "/data/ann/tessolo", "/data/ann/tessolo"},
        // A relative XDG home is ignored, as the XDG rules say.
        {"/home/ann", "relative/data", "/home/ann/.local/share/tessolo", "/home/ann/.cache/tessolo"},
        {"/home/ann", ".", "/home/ann/.local/share/tessolo", "/home/ann/.cache/tessolo"},
        {"", "/data/ann", "/data/ann/tessolo", "/data/ann/tessolo"},
        // No home, or a relative one, and no usable XDG home: none.
        {"", "", "", ""},
        {"", "relative", "", ""},
        {"home/ann", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " | " + c.xdgHome);
        const QString home = QString::fromLatin1(c.home);
        const QString xdgHome = QString::fromLatin1(c.xdgHome);
        EXPECT_EQ(playerFolderFor(home, xdgHome), QString::fromLatin1(c.player));
        EXPECT_EQ(cacheFolderFor(home, xdgHome), QString::fromLatin1(c.cache));
    }
}

}  // namespace
}  // namespace tessolo::testing
