// A kept file is never written through anything another user swaps into its
// name between two steps of the writing. The swap is made at the seam the
// writer calls between its steps, so each refusal is shown every time, not
// by luck of timing. The player is uid 4242 (a child process that may still
// become root, to play the other user at the seam); the other user is 65534.

#include "storage/kept_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessolo {
namespace {

constexpr uid_t kPlayer = 4242;
constexpr uid_t kOther = 65534;
constexpr int kSkip = 77;

std::function<void(KeptFileStep)> atStep;

void callAtStep(KeptFileStep step, const QByteArray&)
{
    if (atStep)
        atStep(step);
}

QByteArray bytesOf(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeAs(const QByteArray& path, const QByteArray& bytes, uid_t owner, mode_t mode)
{
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(::chown(path.constData(), owner, owner), 0);
    ASSERT_EQ(::chmod(path.constData(), mode), 0);
}

// What another user puts in the file's place.
enum class Thing { LinkToPlayersFile, Pipe, Folder, OtherUsersFile, SecondNameOfPlayersFile };

struct Swap {
    const char* name;
    Thing thing;
};

constexpr Swap kSwaps[] = {
    {"a link to the player's own file", Thing::LinkToPlayersFile},
    {"a pipe", Thing::Pipe},
    {"a folder", Thing::Folder},
    {"another user's file", Thing::OtherUsersFile},
    {"a hard link to the player's own file", Thing::SecondNameOfPlayersFile},
};

// Puts `thing` at `place`, as root; `own` is the player's file elsewhere.
void put(Thing thing, const QByteArray& place, const QByteArray& own)
{
    ::unlink(place.constData());
    switch (thing) {
    case Thing::LinkToPlayersFile: ASSERT_EQ(::symlink(own.constData(), place.constData()), 0); break;
    case Thing::Pipe: ASSERT_EQ(::mkfifo(place.constData(), 0666), 0); break;
    case Thing::Folder: ASSERT_EQ(::mkdir(place.constData(), 0777), 0); break;
    case Thing::OtherUsersFile: writeAs(place, "the other user's\n", kOther, 0666); break;
    case Thing::SecondNameOfPlayersFile: ASSERT_EQ(::link(own.constData(), place.constData()), 0); break;
    }
}

// What stands at `place` is still what was put there.
void expectLeftAlone(Thing thing, const QByteArray& place, const QByteArray& own)
{
    struct stat info {};
    ASSERT_EQ(::lstat(place.constData(), &info), 0);
    switch (thing) {
    case Thing::LinkToPlayersFile: EXPECT_TRUE(S_ISLNK(info.st_mode)); break;
    case Thing::Pipe: EXPECT_TRUE(S_ISFIFO(info.st_mode)); break;
    case Thing::Folder: EXPECT_TRUE(S_ISDIR(info.st_mode)); break;
    case Thing::OtherUsersFile: EXPECT_EQ(bytesOf(place), "the other user's\n"); break;
    case Thing::SecondNameOfPlayersFile: EXPECT_EQ(bytesOf(place), bytesOf(own)); break;
    }
}

// Runs `body` in a child process as the player, who may become root again
// (its saved uid) to make the other user's swap; 0 when it passed.
int asPlayer(const std::function<void()>& body)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setresgid(kPlayer, kPlayer, 0) != 0 || ::setresuid(kPlayer, kPlayer, 0) != 0)
            _exit(kSkip);
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Root for a moment, in the player's child: the other user's hand.
void asRoot(const std::function<void()>& swap)
{
    ASSERT_EQ(::setresuid(-1, 0, -1), 0);
    ASSERT_EQ(::setresgid(-1, 0, -1), 0);
    swap();
    ASSERT_EQ(::setresgid(-1, kPlayer, -1), 0);
    ASSERT_EQ(::setresuid(-1, kPlayer, -1), 0);
}

class KeptFileWriting : public testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root, to play two users";
        ASSERT_TRUE(root.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
        folder = QFile::encodeName(root.filePath("game"));
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        const QByteArray home = QFile::encodeName(root.filePath("home"));
        ASSERT_EQ(::mkdir(home.constData(), 0700), 0);
        ASSERT_EQ(::chown(home.constData(), kPlayer, kPlayer), 0);
        own = home + "/highscore.inf";
        writeAs(own, "the player's own times\n", kPlayer, 0600);
        place = folder + "/lastgame.inf";
        setKeptFileStepHook(callAtStep);
    }

    void TearDown() override
    {
        setKeptFileStepHook(nullptr);
        atStep = nullptr;
    }

    // The folder as the player's own (a new file goes in and is renamed over
    // the name), or as the other user's, closed to the player (the player's
    // own saved file there is written in place).
    void folderOf(uid_t owner) const
    {
        ASSERT_EQ(::chown(folder.constData(), owner, owner), 0);
    }

    QStringList entries() const
    {
        return QDir(QFile::decodeName(folder))
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
    QByteArray folder;  // the game folder
    QByteArray own;     // a file of the player's outside it
    QByteArray place;   // the saved file in it
};

// Every swap, at every step of both ways of writing, is refused: nothing is
// written, the player's own file is as it was, what was swapped in stays as
// it is, and no temporary file is left behind.
TEST_F(KeptFileWriting, NothingSwappedInBetweenTheStepsIsWrittenThrough)
{
    const struct {
        const char* name;
        bool inPlace;
        KeptFileStep step;
    } ways[] = {
        {"a new file renamed over the name, swapped once looked at", false, KeptFileStep::Looked},
        {"a new file renamed over the name, swapped once written", false, KeptFileStep::Written},
        {"written in place, swapped once looked at", true, KeptFileStep::Looked},
    };
    for (const auto& way : ways) {
        for (const Swap& swap : kSwaps) {
            SCOPED_TRACE(std::string(way.name) + ", " + swap.name);
            folderOf(way.inPlace ? kOther : kPlayer);
            writeAs(place, "1\r\n1\r\n1\r\n0\r\n", kPlayer, 0644);
            const int status = asPlayer([&] {
                bool swapped = false;
                atStep = [&](KeptFileStep step) {
                    if (step == way.step && !swapped) {
                        swapped = true;
                        asRoot([&] { put(swap.thing, place, own); });
                    }
                };
                const KeptFileResult result =
                    writeKeptFile(QFile::decodeName(folder), QStringLiteral("lastgame.inf"), "0\r\n0\r\n0\r\n2\r\n");
                EXPECT_TRUE(swapped);
                EXPECT_FALSE(result.ok());
                EXPECT_NE(result.failure, KeptFileFailure::DiskFull);
            });
            if (status == kSkip)
                GTEST_SKIP() << "cannot become the player";
            EXPECT_EQ(status, 0);
            EXPECT_EQ(bytesOf(own), "the player's own times\n");
            expectLeftAlone(swap.thing, place, own);
            EXPECT_EQ(entries(), QStringList{"lastgame.inf"});
            QDir(QFile::decodeName(place)).removeRecursively();
            ::unlink(place.constData());
        }
    }
}

// With nothing swapped, both ways write the file, and a file written in place
// is the same file, with the same owner, cut to its new length.
TEST_F(KeptFileWriting, EachWayWritesWhenNothingIsSwapped)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "renamed over the name");
        folderOf(inPlace ? kOther : kPlayer);
        writeAs(place, "a longer old file than the new one\n", kPlayer, 0640);
        struct stat before {};
        ASSERT_EQ(::lstat(place.constData(), &before), 0);
        const int status = asPlayer([&] {
            EXPECT_TRUE(writeKeptFile(QFile::decodeName(folder), QStringLiteral("lastgame.inf"), "new\n").ok());
        });
        if (status == kSkip)
            GTEST_SKIP() << "cannot become the player";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(bytesOf(place), "new\n");
        struct stat after {};
        ASSERT_EQ(::lstat(place.constData(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, inPlace);
        EXPECT_EQ(after.st_mode & 07777, 0640u);  // who may read it stays as it was
        EXPECT_EQ(after.st_uid, kPlayer);
        EXPECT_EQ(entries(), QStringList{"lastgame.inf"});
    }
}

// Written in place, the file must be the player's or lie in the player's
// folder: another user's file, however writable, is that user's; and a file
// with a second name (a hard link another user made where the system lets
// one) is never written through that name, even when it is the player's.
TEST_F(KeptFileWriting, OnlyThePlayersOwnFileWithOneNameIsWrittenInPlace)
{
    const struct {
        const char* name;
        Thing thing;
        KeptFileFailure failure;
    } cases[] = {
        {"another user's file", Thing::OtherUsersFile, KeptFileFailure::NotAllowed},
        {"a hard link to the player's own file", Thing::SecondNameOfPlayersFile, KeptFileFailure::NotAFile},
    };
    folderOf(kOther);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.thing, place, own);
        const int status = asPlayer([&] {
            EXPECT_EQ(writeKeptFile(QFile::decodeName(folder), QStringLiteral("lastgame.inf"), "x\n").failure,
                      c.failure);
        });
        if (status == kSkip)
            GTEST_SKIP() << "cannot become the player";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(bytesOf(own), "the player's own times\n");
        expectLeftAlone(c.thing, place, own);
    }
}

// What a save reads before it writes (the tables merged at Exit) fixes the
// file it may write: another file of the player's own swapped in after the
// read is not the one read, and is left as it is.
TEST_F(KeptFileWriting, OnlyTheFileReadIsWritten)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "renamed over the name");
        folderOf(inPlace ? kOther : kPlayer);
        writeAs(place, "read\n", kPlayer, 0644);
        const QByteArray other = folder + "/tessolo-preferences.ini";
        writeAs(other, "another of the player's files\n", kPlayer, 0644);
        const int status = asPlayer([&] {
            KeptFolder kept(QFile::decodeName(folder));
            EXPECT_EQ(kept.read(QStringLiteral("lastgame.inf"), 100), QByteArray("read\n"));
            asRoot([&] { ASSERT_EQ(::renameat2(AT_FDCWD, other.constData(), AT_FDCWD, place.constData(), RENAME_EXCHANGE), 0); });
            EXPECT_EQ(kept.write(QStringLiteral("lastgame.inf"), "written\n").failure, KeptFileFailure::NotAFile);
        });
        if (status == kSkip)
            GTEST_SKIP() << "cannot become the player";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(bytesOf(place), "another of the player's files\n");
        EXPECT_EQ(bytesOf(other), "read\n");
        ::unlink(other.constData());
    }
}

// The folder itself is opened once, never through a link, and a name is a
// bare file name: no path leads out of the folder.
TEST_F(KeptFileWriting, TheFolderIsNoLinkAndTheNameNoPath)
{
    folderOf(kPlayer);
    const QByteArray link = QFile::encodeName(root.filePath("link"));
    ASSERT_EQ(::symlink(folder.constData(), link.constData()), 0);
    EXPECT_EQ(writeKeptFile(QFile::decodeName(link), QStringLiteral("lastgame.inf"), "x\n").failure,
              KeptFileFailure::NoFolder);
    EXPECT_EQ(writeKeptFile(QFile::decodeName(link) + QLatin1Char('/'), QStringLiteral("lastgame.inf"), "x\n").failure,
              KeptFileFailure::NoFolder);
    EXPECT_EQ(writeKeptFile(QFile::decodeName(folder), QStringLiteral("../home/highscore.inf"), "x\n").failure,
              KeptFileFailure::Failed);
    EXPECT_EQ(bytesOf(own), "the player's own times\n");
    EXPECT_TRUE(entries().isEmpty());
}

// Seeding a default saved file never replaces anything at its name.
TEST_F(KeptFileWriting, ASeedTakesOnlyAnEmptyPlace)
{
    folderOf(kPlayer);
    EXPECT_TRUE(seedKeptFile(QFile::decodeName(folder), QStringLiteral("lastgame.inf"), "seed\n"));
    EXPECT_EQ(bytesOf(place), "seed\n");
    EXPECT_FALSE(seedKeptFile(QFile::decodeName(folder), QStringLiteral("lastgame.inf"), "again\n"));
    EXPECT_EQ(bytesOf(place), "seed\n");
    // Something that comes while the seed is written is not replaced either.
    ::unlink(place.constData());
    atStep = [&](KeptFileStep step) {
        if (step == KeptFileStep::Written)
            put(Thing::LinkToPlayersFile, place, own);
    };
    EXPECT_FALSE(seedKeptFile(QFile::decodeName(folder), QStringLiteral("lastgame.inf"), "seed\n"));
    expectLeftAlone(Thing::LinkToPlayersFile, place, own);
    EXPECT_EQ(entries(), QStringList{"lastgame.inf"});
}

}  // namespace
}  // namespace tessolo
