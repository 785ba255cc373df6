// Saving where the disk says no: a file system that fills up, and a game
// folder that takes no new file while the saved files in it are writable.
// Each case runs in a child process: one with a small file system of its
// own (a tmpfs, mounted where the machine lets a test do so), or one that
// gives up root for another user (root writes anything anywhere).

#include "core/game_state.h"
#include "fastest/fastest_merge.h"
#include "storage/game_save.h"
#include "storage/saved_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessolo {
namespace {

constexpr int kSkip = 77;
constexpr uid_t kNobody = 65534;

// Runs `body` in a child process, which reports its failures itself; the
// exit status is 0 when it passed, kSkip when the machine cannot host it.
int inChild(const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int status = body();
        std::fflush(nullptr);
        _exit(status != 0 ? status : (::testing::Test::HasFailure() ? 1 : 0));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Full tables of long names: "highscore.inf" then takes three pages of 4 KiB.
GameState gameWithLongNames(int16_t soundon)
{
    GameState state;
    state.soundon = soundon;
    state.timerson = 1;
    for (int t = 0; t < FastestTimes::kTables; ++t)
        for (int slot = 0; slot < FastestTimes::kRanks; ++slot) {
            state.times.besttime[t][slot] = static_cast<int16_t>(100 * t + slot + 1 + soundon);
            state.times.bestname[t][slot] = QStringLiteral("Player %1-%2 ").arg(t).arg(slot) + QString(180, 'x');
        }
    return state;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A file system of `kib` KiB at `folder`, private to this process; false
// where the machine does not let a test mount one.
bool mountSmallDisk(const QString& folder, int kib)
{
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "size=" + QByteArray::number(kib) + "k";
    return mount("tessolo-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

// Fills the disk, then frees `pages` pages of 4 KiB again.
void fillLeaving(const QString& folder, int pages)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'f');
    while (filler.write(page) == page.size()) {
    }
    const qint64 size = filler.size();
    filler.close();
    ASSERT_GE(size, 4096 * pages);
    ASSERT_TRUE(QFile::resize(filler.fileName(), size - 4096 * pages));
}

TEST(FullDisk, SavingLeavesTheOldFilesWhole)
{
    const struct {
        const char* name;
        int freePages;
        bool optionsWritten;
    } cases[] = {
        // Neither file has room: both stay as they were.
        {"no room at all", 0, false},
        // Room for the options, whose old page then comes free, but not for
        // the three pages of the tables.
        {"room for the options only", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString lastGame = dir.filePath(QString::fromLatin1(kLastGameFile));
        const QString highScore = dir.filePath(QString::fromLatin1(kHighScoreFile));
        QByteArray wanted[2];
        {
            QTemporaryDir reference;
            ASSERT_TRUE(writeSavedFiles(gameWithLongNames(1), reference.path()));
            wanted[0] = bytesOf(reference.filePath(QString::fromLatin1(kLastGameFile)));
            wanted[1] = bytesOf(reference.filePath(QString::fromLatin1(kHighScoreFile)));
        }
        const int status = inChild([&] {
            if (!mountSmallDisk(dir.path(), 64))
                return kSkip;
            const GameState old = gameWithLongNames(0);
            EXPECT_TRUE(writeSavedFiles(old, dir.path()));
            const QByteArray oldOptions = bytesOf(lastGame);
            const QByteArray oldTables = bytesOf(highScore);
            EXPECT_GT(oldTables.size(), 8192);
            fillLeaving(dir.path(), c.freePages);

            EXPECT_EQ(writeSavedFiles(gameWithLongNames(1), dir.path()).failure, KeptFileFailure::DiskFull);
            EXPECT_EQ(bytesOf(lastGame), c.optionsWritten ? wanted[0] : oldOptions);
            EXPECT_EQ(bytesOf(highScore), oldTables);
            EXPECT_EQ(entriesOf(dir.path()), (QStringList{"filler", "highscore.inf", "lastgame.inf"}));
            GameState back;
            readSavedFiles(back, dir.path());
            EXPECT_EQ(back.loadfailed, 0);
            EXPECT_EQ(back.times.besttime[8][4], old.times.besttime[8][4]);

            // With room again, the same save goes through.
            EXPECT_TRUE(QFile::remove(dir.filePath(QStringLiteral("filler"))));
            EXPECT_TRUE(writeSavedFiles(gameWithLongNames(1), dir.path()));
            EXPECT_EQ(bytesOf(lastGame), wanted[0]);
            EXPECT_EQ(bytesOf(highScore), wanted[1]);
            umount(QFile::encodeName(dir.path()).constData());
            return 0;
        });
        if (status == kSkip)
            GTEST_SKIP() << "this machine lets no test mount a file system of its own";
        EXPECT_EQ(status, 0);
    }
}

// A folder of another user's, holding saved files the player may write: the
// files are written in place. What cannot be written in place (a file that
// is not there, a damaged file that could not be kept) is left alone.
TEST(FolderWithoutNewFiles, WritableSavedFilesAreWrittenInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to become another user";
    const struct {
        const char* name;
        QByteArray tables;  // empty: no file
        bool tablesWritten;
    } cases[] = {
        {"both files there", QByteArray("0\n").repeated(9) + QByteArray("\n").repeated(9), true},
        {"no tables", QByteArray(), false},
        {"damaged tables", QByteArray("1\r\n2\r\n"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                          | QFile::ExeGroup));
        const QString lastGame = dir.filePath(QString::fromLatin1(kLastGameFile));
        const QString highScore = dir.filePath(QString::fromLatin1(kHighScoreFile));
        // A whole file in the old form: five blocks with LF line ends.
        const QByteArray tables = c.tables.size() > 20 ? c.tables.repeated(5) : c.tables;
        writeBytes(lastGame, "0\n0\n0\n0\n");
        ASSERT_EQ(chown(QFile::encodeName(lastGame).constData(), kNobody, kNobody), 0);
        if (!tables.isEmpty()) {
            writeBytes(highScore, tables);
            ASSERT_EQ(chown(QFile::encodeName(highScore).constData(), kNobody, kNobody), 0);
        }
        GameState state;
        state.soundon = state.hidedesktop = 1;
        state.times.besttime[3][0] = 77;
        QTemporaryDir reference;
        ASSERT_TRUE(writeSavedFiles(state, reference.path()));

        const int status = inChild([&] {
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
                return kSkip;
            GameState saving = state;
            EXPECT_EQ(saveGame(saving, mergeFastestTimes, dir.path()).ok(), c.tablesWritten);
            return 0;
        });
        if (status == kSkip)
            GTEST_SKIP() << "cannot become user nobody";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(bytesOf(lastGame), bytesOf(reference.filePath(QString::fromLatin1(kLastGameFile))));
        EXPECT_EQ(bytesOf(highScore), c.tablesWritten ? bytesOf(reference.filePath(QString::fromLatin1(kHighScoreFile)))
                                                      : (tables.isEmpty() ? QByteArray("<missing>") : tables));
        EXPECT_EQ(entriesOf(dir.path()).size(), tables.isEmpty() ? 1 : 2);
    }
}

}  // namespace
}  // namespace tessolo
