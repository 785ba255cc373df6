#pragma once
// The player's preferences: the board menu's ticks (and any later ones), kept
// in a small settings file of their own beside the saved files, so that
// "lastgame.inf" and "highscore.inf" keep their format. The file is read
// through the check every opened file goes through and replaced whole, or
// not at all, like the saved files. A missing or unreadable file gives the
// defaults: every tick off but the tidying of pencil marks (which only acts
// once a player makes marks), so the board looks as it always did.
//
//   [board]
//   show-mistakes=1
//   outline-regions=0
//   pencil=0
//   tidy-marks=1
//   pick-out-same=0
//   graded-1=tricky
//
// graded-S names the grade of graded puzzles chosen on board size S (as
// "lastgame.inf" numbers the sizes); a size without one plays by level.

#include "storage/kept_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "core/game_state.h"

#include <array>

namespace tessolo {

// Not "tessolo.ini": that one is the publisher's, and the game only reads it.
inline constexpr char kPreferencesFile[] = "tessolo-preferences.ini";

struct Preferences {
    bool showMistakes = false;    // pieces that repeat a picture get a crossed corner
    bool outlineRegions = false;  // a dark line where two regions meet
    bool pencil = false;          // a plain drop or digit on an empty cell marks its picture there
    bool tidyMarks = true;        // a placed piece takes its picture's marks from its row, column and regions
    bool pickOutSame = false;     // pointing at a piece frames every piece and mark of its picture
    // By board size: the key of the grade of graded puzzles chosen there,
    // or empty for puzzles by level.
    std::array<QByteArray, kBoardSizes> gradedPuzzles{};
    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The file's text, and back; what a reader does not know it passes over.
QByteArray preferencesText(const Preferences& preferences);
Preferences parsePreferences(QByteArrayView text);

// In `folder` (the working folder when empty). In the working folder of a
// game that keeps nothing (no folder of its own) nothing is written.
Preferences readPreferences(const QString& folder = {});
KeptFileResult writePreferences(const Preferences& preferences, const QString& folder = {});

}  // namespace tessolo
