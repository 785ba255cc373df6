// What a board's "Exit" saves when two copies of the game share one folder:
// each enters the times it recorded into the tables as they are on disk,
// under a lock beside the files.

#include "storage/game_save.h"

#include "fastest/fastest_insert.h"
#include "fastest/fastest_merge.h"
#include "storage/saved_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <thread>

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

    QLockFile held(dir.filePath(QString::fromLatin1(kSaveLockFile)));
    ASSERT_TRUE(held.tryLock(0));
    auto saving = std::async(std::launch::async, [&] { return saveGame(b, mergeFastestTimes, dir.path()); });
    // B is held up for as long as A holds the lock...
    EXPECT_EQ(saving.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    // ...while A writes what it holds, as a copy under the lock does.
    ASSERT_TRUE(writeSavedFiles(a, dir.path()));
    held.unlock();
    ASSERT_EQ(saving.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(saving.get());

    const GameState saved = onDisk();
    EXPECT_EQ(saved.times.bestname[0][0], QStringLiteral("Alice"));
    EXPECT_EQ(saved.times.bestname[0][1], QStringLiteral("Bob"));
    EXPECT_EQ(saved.times.bestname[0][2], QStringLiteral("Old"));
}

}  // namespace
}  // namespace tessolo
