#pragma once
// "lastgame.inf" (4 lines: soundon, timerson, hidedesktop, boardsize) and
// "highscore.inf" (90 lines: five blocks of nine times then nine names, one
// block per rank, the nine tables size-major), every line ended by CR LF.

#include "core/game_file_check.h"
#include "core/game_state.h"
#include "storage/kept_file.h"

#include <QString>

namespace tessolo {

inline constexpr char kLastGameFile[] = "lastgame.inf";
inline constexpr char kHighScoreFile[] = "highscore.inf";

// Reads both files from `folder` into `state`, each value stored as soon as
// it is read. A failure stops the reading of that file: loadfailed = 1 and
// every field of it keeps what it held then; the tables are read even when
// the options failed. Reading both whole sets loadfailed = 0. timesOnDisk
// then holds the tables as read. The graded puzzles' tables are read from
// their own file beside them (storage/graded_times.h), which never changes
// loadfailed: a game that never timed one has no such file.
void readSavedFiles(GameState& state, const QString& folder = QString());

// Reads the tables of "highscore.inf" in `folder` into `times` when the file
// reads whole; leaves `times` alone and returns false otherwise.
bool readFastestTimes(FastestTimes& times, const QString& folder = QString());
// The same, read through a save's folder descriptor (storage/kept_file.h).
bool readFastestTimes(FastestTimes& times, KeptFolder& folder);

// What a save of both files came to: why either was not written, and
// whether "lastgame.inf" was (a failed "highscore.inf" still keeps the
// options, and the player is told only the fastest times were lost).
struct SavedFilesResult : KeptFileResult {
    bool optionsWritten = false;
};

// Writes both files into `folder` from `state` exactly, each replaced whole
// or not at all. The first failure stops the writing (a failed
// "lastgame.inf" skips "highscore.inf"). A saved file that is there but does
// not read to its end is kept beside it as "lastgame.inf.damaged" or
// "highscore.inf.damaged" (where something else stands there, with a number
// after it) before it is replaced; a symbolic link in a saved
// file's place is never written through or replaced. Says why when either
// was not written.
SavedFilesResult writeSavedFiles(const GameState& state, const QString& folder = QString());
SavedFilesResult writeSavedFiles(const GameState& state, KeptFolder& folder);

// A player's name as the tables keep it: without control characters or line
// breaks (which would break the one-name-a-line file) and at most
// kMaxNameLength characters, so that a saved file always reads back.
// The name box passes what is typed through it.
inline constexpr int kMaxNameLength = 255;
QString cleanPlayerName(const QString& name);

// The largest saved file the game reads; anything bigger is not one it wrote.
inline constexpr qint64 kMaxSavedFileSize = maxGameFileSize(GameFileKind::Saved);

}  // namespace tessolo
