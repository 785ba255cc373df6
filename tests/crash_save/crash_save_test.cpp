// Saving must never leave a damaged file, even when the game dies in the
// middle of it. A child process saves two different games in turn, as fast as
// it can, and is killed with SIGKILL at a random moment; after every kill each
// saved file must read back whole and be exactly one of the two games' files.

#include "core/game_state.h"
#include "storage/saved_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessolo {
namespace {

// Two games whose files differ in every block and in length, so that a mix
// of the two or a cut-off file can never pass for either.
GameState gameWith(int seed)
{
    GameState state;
    state.soundon = static_cast<int16_t>(seed % 2);
    state.timerson = 1;
    state.hidedesktop = static_cast<int16_t>(1 - seed % 2);
    state.boardsize = static_cast<int16_t>(seed % 3);
    for (int t = 0; t < FastestTimes::kTables; ++t)
        for (int slot = 0; slot < FastestTimes::kRanks; ++slot) {
            state.times.besttime[t][slot] = static_cast<int16_t>(seed * 1000 + t * 10 + slot + 1);
            state.times.bestname[t][slot] =
                seed == 0 ? QStringLiteral("Ann") : QStringLiteral("Bartholomew, \"the quick\" %1").arg(t);
        }
    return state;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct SavedBytes {
    QByteArray lastGame;
    QByteArray highScore;
};

SavedBytes savedIn(const QString& folder)
{
    return {bytesOf(QDir(folder).filePath(QString::fromLatin1(kLastGameFile))),
            bytesOf(QDir(folder).filePath(QString::fromLatin1(kHighScoreFile)))};
}

// Saves the two games in turn until killed; counts the saves in `saves`.
[[noreturn]] void saveForever(const QString& folder, std::atomic<long>* saves)
{
    const GameState games[2] = {gameWith(0), gameWith(1)};
    for (long i = 0;; ++i) {
        writeSavedFiles(games[i % 2], folder);
        saves->fetch_add(1, std::memory_order_relaxed);
    }
}

TEST(CrashDuringSave, EveryKillLeavesEachFileWholeAndOneOfTheTwo)
{
    const GameState games[2] = {gameWith(0), gameWith(1)};
    SavedBytes expected[2];
    for (int g = 0; g < 2; ++g) {
        QTemporaryDir reference;
        ASSERT_TRUE(writeSavedFiles(games[g], reference.path()));
        expected[g] = savedIn(reference.path());
    }
    ASSERT_NE(expected[0].lastGame, expected[1].lastGame);
    ASSERT_NE(expected[0].highScore, expected[1].highScore);

    QTemporaryDir folder;
    ASSERT_TRUE(writeSavedFiles(games[0], folder.path()));

    auto* saves = static_cast<std::atomic<long>*>(
        mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(saves, MAP_FAILED);

    // Time one save, so the kills spread over a few whole saves.
    saves->store(0);
    const pid_t timer = fork();
    ASSERT_GE(timer, 0);
    if (timer == 0)
        saveForever(folder.path(), saves);
    usleep(200000);
    kill(timer, SIGKILL);
    waitpid(timer, nullptr, 0);
    const long savesIn200ms = std::max(1L, saves->load());
    const int usPerSave = static_cast<int>(std::max(1L, 200000 / savesIn200ms));

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delay(0, 4 * usPerSave + 200);
    constexpr int kKills = 250;
    int seen[2][2] = {};  // [file][game]
    long totalSaves = 0;
    for (int kill_ = 0; kill_ < kKills; ++kill_) {
        saves->store(0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForever(folder.path(), saves);
        // On a busy machine a new process may take long to get going: count
        // the random moment from its first whole save, so every kill lands
        // inside the saving and not before it.
        for (int waited = 0; saves->load() == 0 && waited < 10000; ++waited)
            usleep(1000);
        usleep(static_cast<useconds_t>(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        totalSaves += saves->load();

        const SavedBytes now = savedIn(folder.path());
        const bool lastGameWhole = now.lastGame == expected[0].lastGame || now.lastGame == expected[1].lastGame;
        const bool highScoreWhole =
            now.highScore == expected[0].highScore || now.highScore == expected[1].highScore;
        ASSERT_TRUE(lastGameWhole) << "kill " << kill_ << ": lastgame.inf is\n" << now.lastGame.toStdString();
        ASSERT_TRUE(highScoreWhole) << "kill " << kill_ << ": highscore.inf is " << now.highScore.size()
                                    << " bytes, not one of the two games";
        ++seen[0][now.lastGame == expected[1].lastGame];
        ++seen[1][now.highScore == expected[1].highScore];

        GameState read;
        readSavedFiles(read, folder.path());
        ASSERT_EQ(read.loadfailed, 0) << "kill " << kill_;
    }
    munmap(saves, sizeof(std::atomic<long>));

    // The kills must have caught the saving at many moments, or the test proves nothing.
    EXPECT_GT(totalSaves, kKills);
    for (int file = 0; file < 2; ++file)
        for (int game = 0; game < 2; ++game)
            EXPECT_GT(seen[file][game], 0) << "file " << file << " never held game " << game;
    std::printf("%d kills over %ld saves (about %d us a save); lastgame.inf held game 0/1 %d/%d times, "
                "highscore.inf %d/%d; %lld stray temporary files\n",
                kKills, totalSaves, usPerSave, seen[0][0], seen[0][1], seen[1][0], seen[1][1],
                static_cast<long long>(QDir(folder.path()).entryList(QDir::Files).size() - 2));
}

}  // namespace
}  // namespace tessolo
