#pragma once
// "lastgame.inf" (4 lines: soundon, timerson, hidedesktop, boardsize) and
// "highscore.inf" (90 lines: five blocks of nine times then nine names, one
// block per rank, the nine tables size-major), every line ended by CR LF.

#include "core/game_state.h"

#include <QString>

namespace tessolo {

inline constexpr char kLastGameFile[] = "lastgame.inf";
inline constexpr char kHighScoreFile[] = "highscore.inf";

// Reads both files from `folder` into `state`, each value stored as soon as
// it is read. The first failure stops the reading: loadfailed = 1 and every
// field keeps what it held then. Reading both whole sets loadfailed = 0.
void readSavedFiles(GameState& state, const QString& folder = QString());

// Writes both files into `folder`, each replaced whole or not at all. The
// first failure stops the writing (a failed "lastgame.inf" skips
// "highscore.inf"). Returns whether both were written.
bool writeSavedFiles(const GameState& state, const QString& folder = QString());

// A player's name as the tables keep it: without control characters or line
// breaks (which would break the one-name-a-line file) and at most
// kMaxNameLength characters, so that a saved file always reads back.
// The name box passes what is typed through it.
inline constexpr int kMaxNameLength = 255;
QString cleanPlayerName(const QString& name);

// The largest saved file the game reads; anything bigger is not one it wrote.
inline constexpr qint64 kMaxSavedFileSize = 64 * 1024;

}  // namespace tessolo
