#pragma once
// What a board screen needs of the screens around it. The screen registry
// provides it in the game; widget tests give the board a fake.

#include <QColor>
#include <QString>

#include <optional>

namespace tessolo {

class BoardHost {
public:
    virtual ~BoardHost() = default;
    // Unloads the Fastest Times screen if it is loaded: every board command does this first.
    virtual void closeFastestTimes() = 0;
    // The "Fastest Times" command: the tables of the chosen size, frames in
    // the board's colour; from a board playing a graded puzzle, the graded
    // puzzles' tables of that board (`gradedBoard`, its size) instead.
    virtual void showFastestTimes(const QColor& background, std::optional<int> gradedBoard) = 0;
    // After a new fastest time: the name box over row newrank of the current level.
    virtual void askForName() = 0;
    // After a graded puzzle's new fastest time: the name box over row `place`
    // of the table of board size `boardsize` and its grade `grade` (an index
    // into its grades).
    virtual void askForGradedName(int boardsize, int grade, int place) = 0;
    // The board's "Exit": the start screen, loaded afresh.
    virtual void showStartScreen() = 0;
    // Tells the player, on the screen now on view, something went wrong (a
    // save that failed): shown and said once (ui/told_line.h).
    virtual void tell(const QString& sentence) = 0;
};

}  // namespace tessolo
