#pragma once
// Graded puzzles' fastest times, by board size and grade, in a file of their
// own beside "highscore.inf", which keeps the levels' tables exactly as they
// are. Five places a table (core/game_state.h), entered as a level's are
// (fastest/fastest_insert.h); a table exists once a time enters it.
//
//   0 gentle 37 Anna
//   1 fiendish 122 Kai
//
// One entry a line (board size as "lastgame.inf" numbers it, the grade's
// key, the seconds, the name to the end of the line), each table fastest
// first. A line that does not read is passed over, as is a sixth entry.

#include "core/game_state.h"
#include "storage/kept_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tessolo {

inline constexpr char kGradedTimesFile[] = "gradedtimes.inf";

// The file's text, and back.
QByteArray gradedTimesText(const GradedTimes& times);
GradedTimes parseGradedTimes(QByteArrayView text);

// In `folder` (the working folder when empty), read through the check every
// opened file goes through and written whole through the kept-file writer;
// a game that keeps nothing writes nothing.
GradedTimes readGradedTimes(const QString& folder = {});
KeptFileResult writeGradedTimes(const GradedTimes& times, const QString& folder = {});
// The same, through a save's folder descriptor (storage/kept_file.h): none
// when there is no such file, or a file that does not read whole (too large,
// a read error), which the next write keeps aside as "gradedtimes.inf.damaged".
std::optional<GradedTimes> readGradedTimes(KeptFolder& folder);
KeptFileResult writeGradedTimes(const GradedTimes& times, KeptFolder& folder);

}  // namespace tessolo
