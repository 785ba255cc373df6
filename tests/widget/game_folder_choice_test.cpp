// Where the game plays, from wherever it is started: which folder keeps the
// saved files, which one the pictures come from, and that a player's folder
// is seeded once from the installed defaults. Each folder's picture has a
// colour of its own, so a test sees which one was loaded.

#include "core/file_resolver.h"
#include "core/game_folder.h"
#include "core/game_state.h"
#include "ui/elements.h"
#include "storage/saved_files.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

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
        // An installation: the program in bin, the data in share/tessolo,
        // its folders spelt in another case than the game names them.
        QDir().mkpath(path("prefix/bin"));
        makeGameFolder(path("prefix/share/tessolo"), kInstalledColour, "images", "WAV");
        put(path("prefix/share/tessolo/lastgame.inf"), kDefaultOptions);
        put(path("prefix/share/tessolo/highscore.inf"), emptyScores());
        QDir().mkpath(path("elsewhere"));
        QDir().mkpath(path("home"));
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
        gameState() = GameState{};
    }

    QString path(const QString& relative) const { return QDir::cleanPath(base + QLatin1Char('/') + relative); }
    QString path(const char* relative) const { return path(QString::fromLatin1(relative)); }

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
        p.installed = {path("prefix/bin/../share/tessolo"), path("usr/share/tessolo")};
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
        {"the working folder is a game folder", "portable", "prefix/bin", "", false, Kind::Working, "portable",
         "portable", kPortableColour, kPortableOptions},
        {"the program's own folder is one", "elsewhere", "beside", "", false, Kind::Program, "beside", "beside",
         kProgramColour, kPortableOptions},
        {"installed, with a fresh home", "elsewhere", "prefix/bin", "", false, Kind::Player,
         "home/.local/share/tessolo", "prefix/share/tessolo", kInstalledColour, kDefaultOptions},
        {"--game-folder naming a new folder", "elsewhere", "prefix/bin", "named", false, Kind::Named, "named",
         "prefix/share/tessolo", kInstalledColour, kDefaultOptions},
        {"--game-folder naming a game folder", "elsewhere", "prefix/bin", "portable", false, Kind::Named, "portable",
         "portable", kPortableColour, kPortableOptions},
        {"a read-only installation with a writable home", "elsewhere", "prefix/bin", "", true, Kind::Player,
         "home/.local/share/tessolo", "prefix/share/tessolo", kInstalledColour, kDefaultOptions},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leave();
        layOut(QStringLiteral("case%1").arg(++n));
        if (c.readOnlyInstall)
            makeReadOnly(path("prefix"));
        const QByteArray installedBefore = get(path("prefix/share/tessolo/lastgame.inf"));

        const GameFolder folder = chooseGameFolder(places(c.working, c.program, c.named));
        EXPECT_EQ(folder.kind, c.kind);
        EXPECT_EQ(folder.saveFolder, path(c.saveFolder));
        EXPECT_EQ(folder.dataFolder, path(c.dataFolder));

        ASSERT_TRUE(enterGameFolder(folder, savedFiles()));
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
        EXPECT_EQ(get(path("prefix/share/tessolo/lastgame.inf")), installedBefore);
        EXPECT_EQ(get(path("prefix/share/tessolo/highscore.inf")), emptyScores());
    }
}

TEST_F(GameFolderChoice, APlayersOwnFilesAreNeverReplacedByTheDefaults)
{
    const QByteArray own("0\r\n1\r\n0\r\n1\r\n");
    put(path("home/.local/share/tessolo/lastgame.inf"), own);
    const GameFolder folder = chooseGameFolder(places("elsewhere", "prefix/bin"));
    ASSERT_EQ(folder.kind, GameFolder::Kind::Player);
    ASSERT_TRUE(enterGameFolder(folder, savedFiles()));
    EXPECT_EQ(get(path("home/.local/share/tessolo/lastgame.inf")), own);
    // The missing one is still seeded.
    EXPECT_EQ(get(path("home/.local/share/tessolo/highscore.inf")), emptyScores());
    // A second start leaves both as the player left them.
    put(path("home/.local/share/tessolo/highscore.inf"), QByteArray("7\r\n"));
    ASSERT_TRUE(enterGameFolder(chooseGameFolder(places("elsewhere", "prefix/bin")), savedFiles()));
    EXPECT_EQ(get(path("home/.local/share/tessolo/highscore.inf")), QByteArray("7\r\n"));
}

TEST_F(GameFolderChoice, TwoPlayersKeepTheirOwnFiles)
{
    GameFolderPlaces first = places("elsewhere", "prefix/bin");
    GameFolderPlaces second = first;
    second.player = path("other-home/.local/share/tessolo");
    ASSERT_TRUE(enterGameFolder(chooseGameFolder(first), savedFiles()));
    gameState().times.besttime[0][0] = 42;
    ASSERT_TRUE(writeSavedFiles(gameState()));
    ASSERT_TRUE(enterGameFolder(chooseGameFolder(second), savedFiles()));
    EXPECT_EQ(get(path("other-home/.local/share/tessolo/highscore.inf")), emptyScores());
    EXPECT_TRUE(get(path("home/.local/share/tessolo/highscore.inf")).startsWith("42\r\n"));
}

TEST_F(GameFolderChoice, WithNoDataAnywhereThePlayerFolderIsStillUsed)
{
    GameFolderPlaces p = places("elsewhere", "prefix/bin");
    p.installed = {path("nowhere")};
    const GameFolder folder = chooseGameFolder(p);
    EXPECT_EQ(folder.kind, GameFolder::Kind::Player);
    EXPECT_TRUE(folder.dataFolder.isEmpty());
    ASSERT_TRUE(enterGameFolder(folder, savedFiles()));
    EXPECT_EQ(QDir::current(), QDir(path("home/.local/share/tessolo")));
    EXPECT_FALSE(QFileInfo::exists(path("elsewhere/lastgame.inf")));
}

TEST_F(GameFolderChoice, AFolderNeedsBothImagesAndWav)
{
    QDir().mkpath(path("only-images/Images"));
    QDir().mkpath(path("only-wav/wav"));
    put(path("file-named-wav/Images/x"), "x");
    put(path("file-named-wav/wav"), "not a folder");
    EXPECT_TRUE(isGameFolder(path("portable")));
    EXPECT_TRUE(isGameFolder(path("prefix/share/tessolo")));  // "images" and "WAV"
    EXPECT_FALSE(isGameFolder(path("only-images")));
    EXPECT_FALSE(isGameFolder(path("only-wav")));
    EXPECT_FALSE(isGameFolder(path("file-named-wav")));
    EXPECT_FALSE(isGameFolder(QString()));
}

}  // namespace
}  // namespace tessolo::testing
