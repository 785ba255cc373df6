#pragma once
// What must hold for any pair of saved files, whatever their bytes: reading
// them never crashes; a reading that succeeds gives options and names the
// game can use; and what was read, saved again, reads back the same, so a
// file the game accepted can never turn into one it refuses.
// The fuzzer and the regression tests run the same check.

#include "core/game_state.h"
#include "storage/saved_files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>

namespace tessolo::fuzzcheck {

// An input is one byte that says which file it feeds, then the bytes:
// 0 "lastgame.inf" (with a good "highscore.inf"), 1 "highscore.inf" (with a
// good "lastgame.inf"), 2 both, split at the first NUL byte.
struct SavedPair {
    QByteArray lastGame;
    QByteArray highScore;
};

inline SavedPair goodPair()
{
    QByteArray lastGame = "1\r\n1\r\n1\r\n0\r\n";
    QByteArray highScore;
    for (int slot = 0; slot < 5; ++slot)
        highScore += QByteArray("0\r\n").repeated(9) + QByteArray("\r\n").repeated(9);
    return {lastGame, highScore};
}

inline SavedPair splitInput(QByteArrayView input)
{
    SavedPair pair = goodPair();
    if (input.isEmpty())
        return pair;
    const QByteArrayView rest = input.sliced(1);
    switch (static_cast<unsigned char>(input[0]) % 3) {
    case 0:
        pair.lastGame = rest.toByteArray();
        break;
    case 1:
        pair.highScore = rest.toByteArray();
        break;
    default: {
        const qsizetype nul = rest.indexOf('\0');
        pair.lastGame = (nul < 0 ? rest : rest.first(nul)).toByteArray();
        pair.highScore = nul < 0 ? QByteArray() : rest.sliced(nul + 1).toByteArray();
        break;
    }
    }
    return pair;
}

inline QByteArray joinInput(int mode, const QByteArray& lastGame, const QByteArray& highScore)
{
    QByteArray input(1, static_cast<char>(mode));
    if (mode == 0)
        return input + lastGame;
    if (mode == 1)
        return input + highScore;
    return input + lastGame + QByteArray(1, '\0') + highScore;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool sameSaved(const GameState& a, const GameState& b)
{
    if (a.soundon != b.soundon || a.timerson != b.timerson || a.hidedesktop != b.hidedesktop
        || a.boardsize != b.boardsize)
        return false;
    for (int t = 0; t < FastestTimes::kTables; ++t)
        for (int slot = 0; slot < FastestTimes::kRanks; ++slot)
            if (a.times.besttime[t][slot] != b.times.besttime[t][slot]
                || a.times.bestname[t][slot] != b.times.bestname[t][slot])
                return false;
    return true;
}

// Empty when the input is handled soundly, else what went wrong.
inline const char* check(QByteArrayView input, const QString& readFolder, const QString& writeFolder)
{
    const SavedPair pair = splitInput(input);
    if (!writeBytes(QDir(readFolder).filePath(QString::fromLatin1(kLastGameFile)), pair.lastGame)
        || !writeBytes(QDir(readFolder).filePath(QString::fromLatin1(kHighScoreFile)), pair.highScore))
        return nullptr;  // the machine, not the game

    GameState read;
    readSavedFiles(read, readFolder);
    if (read.loadfailed != 0 && read.loadfailed != 1)
        return "loadfailed is neither 0 nor 1";
    if (read.loadfailed == 1)
        return nullptr;

    if (read.boardsize < 0 || read.boardsize > 2)
        return "a board size outside 0..2 was accepted";
    for (const auto& table : read.times.bestname)
        for (const QString& name : table) {
            if (name.size() > 2 * kMaxNameLength)
                return "a name longer than the name box allows";
            if (name != cleanPlayerName(name))
                return "a name with a control character or a broken character";
        }

    if (!writeSavedFiles(read, writeFolder))
        return nullptr;
    GameState again;
    readSavedFiles(again, writeFolder);
    if (again.loadfailed != 0)
        return "a file the game read and saved again does not read back";
    if (!sameSaved(read, again))
        return "saving what was read and reading it back changes it";
    return nullptr;
}

}  // namespace tessolo::fuzzcheck
