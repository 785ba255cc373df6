// What a board's "Exit" saves when two copies of the game share one folder:
// each enters the times it recorded into the tables as they are on disk,
// under a lock beside the files.

#include "storage/game_save.h"

#include "fastest/fastest_insert.h"
#include "fastest/fastest_merge.h"
#include "storage/graded_times.h"
#include "storage/saved_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessolo {
namespace {

class GameSave : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeFirst();
    }

    // The files every copy starts from: one time in the 4x4 level 1 table.
    void writeFirst() const
    {
        GameState first;
        first.soundon = first.timerson = first.hidedesktop = 1;
        first.times.besttime[0][0] = 40;
        first.times.bestname[0][0] = QStringLiteral("Old");
        ASSERT_TRUE(writeSavedFiles(first, dir.path()));
    }

    GameState started() const
    {
        GameState state;
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.loadfailed, 0);
        return state;
    }

    static void record(GameState& state, int table, int16_t time, const char* name)
    {
        ASSERT_TRUE(insertFastestTime(state.times, table, time, state.newrank));
        state.times.bestname[table][state.newrank] = QString::fromUtf8(name);
    }

    GameState onDisk() const
    {
        GameState state;
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.loadfailed, 0);
        return state;
    }

    QByteArray bytes(const char* name) const
    {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

TEST_F(GameSave, TwoCopiesInOneFolderBothKeepTheirTimes)
{
    GameState a = started();
    GameState b = started();  // started before A saved
    record(a, 0, 30, "Alice");
    record(a, 5, 90, "Alice");
    a.boardsize = 1;
    record(b, 0, 35, "Bob");
    b.boardsize = 2;

    ASSERT_TRUE(saveGame(a, mergeFastestTimes, dir.path()));
    ASSERT_TRUE(saveGame(b, mergeFastestTimes, dir.path()));

    const GameState saved = onDisk();
    EXPECT_EQ(saved.times.besttime[0][0], 30);
    EXPECT_EQ(saved.times.bestname[0][0], QStringLiteral("Alice"));
    EXPECT_EQ(saved.times.besttime[0][1], 35);
    EXPECT_EQ(saved.times.bestname[0][1], QStringLiteral("Bob"));
    EXPECT_EQ(saved.times.besttime[0][2], 40);
    EXPECT_EQ(saved.times.bestname[0][2], QStringLiteral("Old"));
    EXPECT_EQ(saved.times.besttime[5][0], 90);
    // The options are the last written.
    EXPECT_EQ(saved.boardsize, 2);
    // B's memory now holds what it saved, so its Fastest Times show Alice too.
    EXPECT_EQ(b.times.bestname[0][0], QStringLiteral("Alice"));
    EXPECT_EQ(b.timesOnDisk.bestname[0][0], QStringLiteral("Alice"));

    // Saved again with nothing new, each copy leaves the tables as they are.
    const QByteArray tables = bytes("highscore.inf");
    ASSERT_TRUE(saveGame(a, mergeFastestTimes, dir.path()));
    ASSERT_TRUE(saveGame(b, mergeFastestTimes, dir.path()));
    EXPECT_EQ(bytes("highscore.inf"), tables);
    // The lock is gone with the save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"highscore.inf", "lastgame.inf"}));
}

// A name that changes after its time was saved is the same entry renamed:
// the next save renames it on disk instead of entering the time twice.
TEST_F(GameSave, NameChangedAfterASaveIsRenamedOnDisk)
{
    GameState a = started();
    record(a, 0, 30, "Ali");
    ASSERT_TRUE(saveGame(a, mergeFastestTimes, dir.path()));
    a.times.bestname[0][a.newrank] = QStringLiteral("Alice");
    ASSERT_TRUE(saveGame(a, mergeFastestTimes, dir.path()));
    const GameState saved = onDisk();
    EXPECT_EQ(saved.times.bestname[0][0], QStringLiteral("Alice"));
    EXPECT_EQ(saved.times.besttime[0][1], 40);
    EXPECT_EQ(saved.times.besttime[0][2], 0);
}

// Graded puzzles' times enter their own file at Exit as a level's enter
// "highscore.inf": merged with what another copy saved, a name changed since
// the last save renamed rather than entered twice, and "highscore.inf" left
// byte for byte as the levels' tables make it.
TEST_F(GameSave, GradedTimesAreMergedIntoTheirOwnFile)
{
    const auto recordGraded = [](GameState& state, int boardsize, const char* grade, int16_t seconds,
                                 const char* name) {
        const int place = enterGradedTime(state.graded, boardsize, grade, seconds);
        ASSERT_GE(place, 0);
        state.graded.find(boardsize, grade)->times[static_cast<std::size_t>(place)].name = QString::fromUtf8(name);
    };
    const TimesMerge merges{mergeFastestTimes, mergeGradedTimes};
    GameState a = started();
    GameState b = started();
    const QByteArray levels = bytes("highscore.inf");
    recordGraded(a, 1, "tricky", 70, "Ali");
    recordGraded(b, 1, "tricky", 50, "Bob");
    recordGraded(b, 2, "gentle", 90, "Bob");
    ASSERT_TRUE(saveGame(a, merges, dir.path()));
    ASSERT_TRUE(saveGame(b, merges, dir.path()));
    EXPECT_EQ(bytes("gradedtimes.inf"), QByteArray("1 tricky 50 Bob\n1 tricky 70 Ali\n2 gentle 90 Bob\n"));
    EXPECT_EQ(b.graded, b.gradedOnDisk);
    EXPECT_EQ(b.graded.find(1, "tricky")->times.size(), 2u);

    // A's name typed after its save: renamed on disk, Bob's times kept.
    a.graded.find(1, "tricky")->times[0].name = QStringLiteral("Alice");
    ASSERT_TRUE(saveGame(a, merges, dir.path()));
    EXPECT_EQ(bytes("gradedtimes.inf"), QByteArray("1 tricky 50 Bob\n1 tricky 70 Alice\n2 gentle 90 Bob\n"));
    EXPECT_EQ(bytes("highscore.inf"), levels);

    // Without a graded merge the tables in memory are written as they are.
    GameState c = started();
    c.graded = {};
    recordGraded(c, 0, "gentle", 5, "Cy");
    ASSERT_TRUE(saveGame(c, mergeFastestTimes, dir.path()));
    EXPECT_EQ(bytes("gradedtimes.inf"), QByteArray("0 gentle 5 Cy\n"));
}

// A copy that timed no graded puzzle writes no file for them, and leaves
// one another copy wrote as it is, even one that does not read.
TEST_F(GameSave, NoGradedTimeNoGradedFile)
{
    GameState a = started();
    record(a, 0, 30, "Alice");
    ASSERT_TRUE(saveGame(a, {mergeFastestTimes, mergeGradedTimes}, dir.path()));
    EXPECT_EQ(bytes("gradedtimes.inf"), QByteArray("<missing>"));

    const QByteArray other("2 fiendish 300 Kai\n");
    QFile file(dir.filePath("gradedtimes.inf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(other);
    file.close();
    GameState b = started();
    EXPECT_EQ(b.graded.find(2, "fiendish")->times, (std::vector<GradedTime>{{300, QStringLiteral("Kai")}}));
    record(b, 0, 20, "Bob");
    ASSERT_TRUE(saveGame(b, {mergeFastestTimes, mergeGradedTimes}, dir.path()));
    EXPECT_EQ(bytes("gradedtimes.inf"), other);

    // A file too large to be one the game wrote is kept aside when replaced.
    const QByteArray huge(static_cast<qsizetype>(kMaxSavedFileSize + 1), 'x');
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(huge);
    file.close();
    GameState c = started();
    EXPECT_EQ(c.graded, GradedTimes{});
    ASSERT_EQ(enterGradedTime(c.graded, 0, "gentle", 12), 0);
    ASSERT_TRUE(saveGame(c, {mergeFastestTimes, mergeGradedTimes}, dir.path()));
    EXPECT_EQ(bytes("gradedtimes.inf"), QByteArray("0 gentle 12 \n"));
    EXPECT_EQ(bytes("gradedtimes.inf.damaged"), huge);
}

TEST_F(GameSave, TablesThatDoNotReadAreWrittenFromMemory)
{
    const struct {
        const char* name;
        QByteArray tables;  // empty: no file
        bool kept;
    } cases[] = {
        {"no file", QByteArray(), false},
        {"cut short", QByteArray("12\r\n13\r\n"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFirst();
        GameState a = started();
        record(a, 0, 30, "Alice");
        QFile::remove(dir.filePath("highscore.inf.damaged"));
        QFile file(dir.filePath("highscore.inf"));
        if (c.tables.isEmpty()) {
            ASSERT_TRUE(file.remove());
        } else {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.tables);
            file.close();
        }
        ASSERT_TRUE(saveGame(a, mergeFastestTimes, dir.path()));
        const GameState saved = onDisk();
        EXPECT_EQ(saved.times.bestname[0][0], QStringLiteral("Alice"));
        EXPECT_EQ(saved.times.bestname[0][1], QStringLiteral("Old"));
        EXPECT_EQ(bytes("highscore.inf.damaged"), c.kept ? c.tables : QByteArray("<missing>"));
    }
}

// A save that fails forgets nothing: the time still enters the tables at the
// next save that succeeds, beside what another copy saved meanwhile.
TEST_F(GameSave, FailedSaveKeepsTheTimeForTheNextOne)
{
    GameState a = started();
    GameState other = started();
    record(a, 0, 30, "Alice");
    const QByteArray options = bytes("lastgame.inf");
    ASSERT_TRUE(QFile::remove(dir.filePath("lastgame.inf")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("lastgame.inf"));
    EXPECT_FALSE(saveGame(a, mergeFastestTimes, dir.path()));
    EXPECT_EQ(a.times.bestname[0][0], QStringLiteral("Alice"));
    EXPECT_EQ(a.timesOnDisk.bestname[0][0], QStringLiteral("Old"));

    ASSERT_TRUE(QDir(dir.path()).rmdir("lastgame.inf"));
    record(other, 0, 20, "Zed");
    ASSERT_TRUE(saveGame(other, mergeFastestTimes, dir.path()));
    ASSERT_TRUE(saveGame(a, mergeFastestTimes, dir.path()));
    const GameState saved = onDisk();
    EXPECT_EQ(saved.times.bestname[0][0], QStringLiteral("Zed"));
    EXPECT_EQ(saved.times.bestname[0][1], QStringLiteral("Alice"));
    EXPECT_EQ(saved.times.bestname[0][2], QStringLiteral("Old"));
    EXPECT_EQ(bytes("lastgame.inf"), options);
}

// While another copy holds the lock, a save waits for it and then merges
// into what that copy wrote. Without the wait, the other copy's tables,
// written later, would replace Bob's.
TEST_F(GameSave, SaveWaitsForTheLockAnotherCopyHolds)
{
    GameState a = started();
    GameState b = started();
    record(a, 0, 30, "Alice");
    record(b, 0, 35, "Bob");

    auto held = std::make_optional<SaveLock>(dir.path(), 0);
    ASSERT_TRUE(held->held());
    // A wait long enough for any machine: here the order is under test, not the time.
    auto saving =
        std::async(std::launch::async, [&] { return saveGame(b, mergeFastestTimes, dir.path(), 60000); });
    // B is held up for as long as A holds the lock...
    EXPECT_EQ(saving.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    // ...while A writes what it holds, as a copy under the lock does.
    ASSERT_TRUE(writeSavedFiles(a, dir.path()));
    held.reset();
    ASSERT_EQ(saving.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(saving.get());

    const GameState saved = onDisk();
    EXPECT_EQ(saved.times.bestname[0][0], QStringLiteral("Alice"));
    EXPECT_EQ(saved.times.bestname[0][1], QStringLiteral("Bob"));
    EXPECT_EQ(saved.times.bestname[0][2], QStringLiteral("Old"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString::fromLatin1(kSaveLockFile))));
}

// A copy that hangs holding the lock holds up another's Exit no longer than
// a save takes, and that save goes ahead without it. (A wait of seconds would
// read as a frozen game.)
TEST_F(GameSave, CopyThatHangsHoldingTheLockHoldsUpNoExit)
{
    GameState a = started();
    record(a, 0, 30, "Alice");
    const SaveLock hung(dir.path(), 0);
    ASSERT_TRUE(hung.held());
    auto saving = std::async(std::launch::async, [&] { return saveGame(a, mergeFastestTimes, dir.path()); });
    ASSERT_EQ(saving.wait_for(std::chrono::milliseconds(2000)), std::future_status::ready);
    EXPECT_TRUE(saving.get());
    EXPECT_EQ(onDisk().times.bestname[0][0], QStringLiteral("Alice"));
    // The lock another copy holds is its own: left in place.
    EXPECT_TRUE(QFileInfo(dir.filePath(QString::fromLatin1(kSaveLockFile))).isFile());
}

// Only a plain file can be the lock. Anything else in its place is no lock:
// the save goes ahead at once, and what stands there is left as it was.
TEST_F(GameSave, AnythingButAPlainFileInThePlaceOfTheLockIsNoLock)
{
    enum class Thing { Folder, Pipe, LinkToPipe, LinkToFile, DanglingLink, LeftByAKilledCopy };
    const struct {
        const char* name;
        Thing thing;
    } cases[] = {
        {"a folder", Thing::Folder},
        {"a pipe", Thing::Pipe},
        {"a link to a pipe", Thing::LinkToPipe},
        {"a link to a plain file", Thing::LinkToFile},
        {"a dangling link", Thing::DanglingLink},
        {"a plain file a killed copy left", Thing::LeftByAKilledCopy},
    };
    const QString lockPath = dir.filePath(QString::fromLatin1(kSaveLockFile));
    const QByteArray lockName = QFile::encodeName(lockPath);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QByteArray pipeName = QFile::encodeName(elsewhere.filePath("pipe"));
    const QByteArray fileName = QFile::encodeName(elsewhere.filePath("file"));
    ASSERT_EQ(::mkfifo(pipeName.constData(), 0600), 0);
    {
        QFile file(QFile::decodeName(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a lock");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(lockPath).removeRecursively();
        QFile::remove(lockPath);
        switch (c.thing) {
        case Thing::Folder: ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(kSaveLockFile))); break;
        case Thing::Pipe: ASSERT_EQ(::mkfifo(lockName.constData(), 0600), 0); break;
        case Thing::LinkToPipe: ASSERT_EQ(::symlink(pipeName.constData(), lockName.constData()), 0); break;
        case Thing::LinkToFile: ASSERT_EQ(::symlink(fileName.constData(), lockName.constData()), 0); break;
        case Thing::DanglingLink:
            ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.filePath("none")).constData(), lockName.constData()), 0);
            break;
        case Thing::LeftByAKilledCopy: {
            QFile left(lockPath);
            ASSERT_TRUE(left.open(QIODevice::WriteOnly));
            left.write("4242\ntessolo\n");
            break;
        }
        }
        struct stat before {};
        ASSERT_EQ(::lstat(lockName.constData(), &before), 0);

        GameState a = started();
        record(a, 0, 30, "Alice");
        auto saving = std::async(std::launch::async, [&] { return saveGame(a, mergeFastestTimes, dir.path()); });
        const bool done = saving.wait_for(std::chrono::milliseconds(2000)) == std::future_status::ready;
        EXPECT_TRUE(done) << "the save waited on the lock";
        // A reader stuck on the pipe is given writers until it lets go, so the test ends.
        while (saving.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            for (const QByteArray& name : {pipeName, lockName}) {
                const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0)
                    ::close(writer);
            }
        }
        EXPECT_TRUE(saving.get());
        EXPECT_EQ(onDisk().times.bestname[0][0], QStringLiteral("Alice"));

        struct stat after {};
        if (c.thing == Thing::LeftByAKilledCopy) {
            // A plain file no copy holds is the lock: taken, and gone with the save.
            EXPECT_NE(::lstat(lockName.constData(), &after), 0);
        } else {
            ASSERT_EQ(::lstat(lockName.constData(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
        writeFirst();
    }
    struct stat pipe {};
    ASSERT_EQ(::stat(pipeName.constData(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
    QFile file(QFile::decodeName(fileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a lock"));
}

}  // namespace
}  // namespace tessolo
