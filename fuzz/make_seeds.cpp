// Writes the fuzzer's seeds: saved files as the game itself writes them
// (through writeSavedFiles), for a new player and for full tables with
// awkward names, plus the forms of files written elsewhere that the game
// accepts (Windows-1252 names, bare line feeds).
//
// Usage: tessolo_fuzz_seeds FOLDER [GAME_FOLDER]

#include "saved_files_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tessolo;

// The state behind the full-tables seeds: each rank slot gets a name, and slot 4 keeps a time of 0
// beside its name.
GameState fullTables()
{
    GameState state;
    state.soundon = 1;
    state.timerson = 1;
    state.hidedesktop = 0;
    state.boardsize = 2;
    const QString names[] = {
        QStringLiteral("Ann"), QStringLiteral("  spaces around  "), QStringLiteral("comma, and \"quotes\""),
        QStringLiteral("Zo\u00eb M\u00fcller"), QStringLiteral("\u540d\u524d"), QStringLiteral("\U0001F642 smile"),
        QString(), QStringLiteral("-1"), QStringLiteral("32767"),
    };
    // Time and name both shift with the table, so the names rotate through the slots. Table 2,
    // slot 1 gets 17 * 2 + 2 = 36 and names[3]; table 6, slot 0 gets the null string.
    for (int t = 0; t < FastestTimes::kTables; ++t)
        for (int slot = 0; slot < FastestTimes::kRanks; ++slot) {
            state.times.besttime[t][slot] = static_cast<int16_t>(slot == 4 ? 0 : 17 * (slot + 1) + t);
            state.times.bestname[t][slot] = names[(t + slot) % 9];
        }
    // The largest int16_t replaces the 25 the loop stored, in the slot whose name is also "32767".
    state.times.besttime[8][0] = 32767;
    return state;
}

// Takes the bytes through a temporary folder that is deleted on return, so both files are read
// whole before then. The outputs change only once both files have opened.
bool written(const GameState& state, QByteArray& lastGame, QByteArray& highScore)
{
    QTemporaryDir folder;
    if (!writeSavedFiles(state, folder.path()))
        return false;
    QFile a(QDir(folder.path()).filePath(QString::fromLatin1(kLastGameFile)));
    QFile b(QDir(folder.path()).filePath(QString::fromLatin1(kHighScoreFile)));
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    lastGame = a.readAll();
    highScore = b.readAll();
    return true;
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessolo_fuzz_seeds FOLDER [GAME_FOLDER]\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    int count = 0;
    // joinInput keeps only lastGame in mode 0 and only highScore in mode 1, so the other argument
    // has no effect there; mode 2 stores both with a NUL between.
    auto seed = [&](const char* name, int mode, const QByteArray& lastGame, const QByteArray& highScore) {
        fuzzcheck::writeBytes(out.filePath(QString::fromLatin1(name)), fuzzcheck::joinInput(mode, lastGame, highScore));
        ++count;
    };

    QByteArray lastGame, highScore;
    if (!written(GameState{}, lastGame, highScore))
        return 1;
    for (int mode = 0; mode < 3; ++mode)
        seed(("new-player-" + std::to_string(mode)).c_str(), mode, lastGame, highScore);

    // Replaces the new player's bytes, so the altered seeds below start from the full tables.
    if (!written(fullTables(), lastGame, highScore))
        return 1;
    for (int mode = 0; mode < 3; ++mode)
        seed(("full-tables-" + std::to_string(mode)).c_str(), mode, lastGame, highScore);

    QByteArray bareLf = highScore;
    bareLf.replace("\r\n", "\n");
    seed("bare-line-feeds", 1, lastGame, bareLf);
    QByteArray cp1252 = highScore;
    // The literal is split because a hex escape would take the following "e" as another digit.
    // Byte E9 followed by an ASCII letter is not valid UTF-8.
    cp1252.replace(QByteArray("Ann"), QByteArray("Ren\xe9" "e \x80\x93"));
    seed("windows-1252-names", 1, lastGame, cp1252);
    // A third of the length, wherever that falls, even inside a line.
    seed("short-file", 1, lastGame, highScore.left(highScore.size() / 3));
    seed("spaced-numbers", 0, " 1 \r\n0\r\n  1\r\n2 \r\n", highScore);

    if (argc > 2) {
        const QDir game(QString::fromLocal8Bit(argv[2]));
        const QByteArray gameLast = readAll(game.filePath(QString::fromLatin1(kLastGameFile)));
        const QByteArray gameHigh = readAll(game.filePath(QString::fromLatin1(kHighScoreFile)));
        // Mode 2 needs both files, so if either is absent or empty this seed is left out and the
        // run still succeeds.
        if (!gameLast.isEmpty() && !gameHigh.isEmpty())
            seed("game-folder", 2, gameLast, gameHigh);
    }
    std::printf("%d seeds in %s\n", count, qPrintable(out.path()));
    return 0;
}
