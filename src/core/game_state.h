#pragma once
// The one record every screen reads and writes: the player's options, the
// size and level of the next game, the nine fastest-times tables and the
// graded puzzles' tables.
// Plain data: the screens change the fields in place.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tessolo {

// The board sizes 0..2 (4x4, 5x5, 6x6) and the levels 0..2 (shown as 1..3).
inline constexpr int kBoardSizes = 3;
inline constexpr int kLevels = 3;
constexpr bool isBoardSize(int boardsize) { return boardsize >= 0 && boardsize < kBoardSizes; }
constexpr bool isLevel(int level) { return level >= 0 && level < kLevels; }

// Nine tables, one per board size and level, of 11 slots each. Slots 0..4 are
// ranks 1..5 (the only ones shown and saved); slot 5 takes the entry pushed out
// of rank 5; slots 6..10 are never used. Wherever the nine are listed, the order
// is size-major: 4x4 level 1, 4x4 level 2, ..., 6x6 level 3.
struct FastestTimes {
    static constexpr int kTables = kBoardSizes * kLevels;
    static constexpr int kSlots = 11;
    static constexpr int kRanks = 5;

    // Index of the table of board size s (0..2) and level l (0..2).
    static constexpr int tableIndex(int s, int l) { return kLevels * s + l; }

    std::array<std::array<int16_t, kSlots>, kTables> besttime{};  // 0 = empty slot
    std::array<std::array<QString, kSlots>, kTables> bestname{};
};

// One entry of a table of fastest times: a solve's seconds and the name typed for it.
struct TimeEntry {
    int16_t seconds = 0;
    QString name;
    friend bool operator==(const TimeEntry&, const TimeEntry&) = default;
};

// Graded puzzles' fastest times (storage/graded_times.h keeps them in a file
// of their own): a table by board size and grade, made when its first time
// enters it, of at most five entries, fastest first. Unlike a level's table,
// every entry is a time, 0 seconds included.
inline constexpr int kGradedPlaces = 5;
using GradedTime = TimeEntry;

// A grade's key as the rules name it: a short word of small letters.
bool isGradeKey(QByteArrayView key);

struct GradedTable {
    int boardsize = 0;
    QByteArray grade;               // the grade's key ("gentle")
    std::vector<GradedTime> times;  // fastest first, at most kGradedPlaces
    friend bool operator==(const GradedTable&, const GradedTable&) = default;
};

struct GradedTimes {
    std::vector<GradedTable> tables;  // in the order their first times came
    friend bool operator==(const GradedTimes&, const GradedTimes&) = default;
    const GradedTable* find(int boardsize, QByteArrayView grade) const;
    GradedTable* find(int boardsize, QByteArrayView grade);
    // The table, made empty at the end when there is none yet.
    GradedTable& tableOf(int boardsize, QByteArrayView grade);
};

struct GameState {
    int16_t soundon = 0;      // Play Sound: sounds only when 1
    int16_t timerson = 0;     // Timers On: clock, "Fastest Times", fastest-time check when 1
    int16_t hidedesktop = 0;  // Hide Desktop: the backdrop is on view when 1
    int16_t level = 0;        // 0..2, shown as 1..3; never saved
    int16_t boardsize = 0;    // 0 = 4x4, 1 = 5x5, 2 = 6x6
    FastestTimes times;
    // The tables as the game last read or wrote "highscore.inf": a save
    // enters into the file only what changed since.
    FastestTimes timesOnDisk;
    int16_t newrank = 0;      // slot where the latest fastest time came to rest
    // The graded puzzles' tables, and as the game last read or wrote them.
    GradedTimes graded;
    GradedTimes gradedOnDisk;
    int16_t loadfailed = 0;   // 1 when the saved files could not be read whole
};

// The process-wide instance.
GameState& gameState();

}  // namespace tessolo
