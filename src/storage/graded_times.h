#pragma once
// Graded puzzles' fastest times, by board size and grade, in a file of their
// own beside "highscore.inf", which keeps the levels' tables exactly as they
// are. Five places a table, entered as a level's are; a table exists once a
// time enters it.
//
//   0 gentle 37 Anna
//   1 fiendish 122 Kai
//
// One entry a line (board size as "lastgame.inf" numbers it, the grade's
// key, the seconds, the name to the end of the line), each table fastest
// first. A line that does not read is passed over, as is a sixth entry.

#include "storage/kept_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace tessolo {

inline constexpr char kGradedTimesFile[] = "gradedtimes.inf";
inline constexpr int kGradedPlaces = 5;

struct GradedTime {
    int16_t seconds = 0;
    QString name;
    friend bool operator==(const GradedTime&, const GradedTime&) = default;
};

struct GradedTable {
    int boardsize = 0;
    QByteArray grade;
    std::vector<GradedTime> times;  // fastest first, at most kGradedPlaces
    friend bool operator==(const GradedTable&, const GradedTable&) = default;
};

struct GradedTimes {
    std::vector<GradedTable> tables;  // in the order their first times came
    friend bool operator==(const GradedTimes&, const GradedTimes&) = default;
    const GradedTable* find(int boardsize, QByteArrayView grade) const;
};

// Enters `seconds` into the table of `boardsize` and `grade` with an empty
// name, made when there is none: before every time not faster than it (a tie
// ranks the new time first, as in a level's table). Returns its place 0..4,
// or -1 when five faster times fill the table.
int enterGradedTime(GradedTimes& times, int boardsize, QByteArrayView grade, int16_t seconds);

// The file's text, and back.
QByteArray gradedTimesText(const GradedTimes& times);
GradedTimes parseGradedTimes(QByteArrayView text);

// In `folder` (the working folder when empty), read through the check every
// opened file goes through and written whole through the kept-file writer;
// a game that keeps nothing writes nothing.
GradedTimes readGradedTimes(const QString& folder = {});
KeptFileResult writeGradedTimes(const GradedTimes& times, const QString& folder = {});

}  // namespace tessolo
