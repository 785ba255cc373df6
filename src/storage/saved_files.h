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

}  // namespace tessolo
