// A board's play kept between runs, and laid out again from what was kept.

#include "board/board_play.h"

#include "board/drag_drop.h"
#include "board/kept_puzzle.h"

namespace tessolo {

// The snapshot that continueFrom lays out again. The piece being pressed and the count of dropped
// moves are left out, as continueFrom starts both afresh.
KeptPuzzle BoardPlay::kept() const
{
    KeptPuzzle puzzle;
    puzzle.boardsize = variant_.boardsize;
    puzzle.level = game_.level;
    puzzle.pictureSet = pictureSet_;
    puzzle.solution = solution_.grid;
    for (int cell = 0; cell < variant_.cellCount(); ++cell)
        puzzle.given.push_back(isGiven(cell));
    puzzle.pieces = positions_;
    puzzle.seconds = seconds_;
    puzzle.hintGiven = hintGiven_;
    puzzle.solutionShown = solutionShown_;
    puzzle.newPuzzleOffered = newPuzzleOffered_;
    puzzle.showSolutionOffered = showSolutionOffered_;
    // A correct verdict is not kept as judging, so a solved board is not judged again; a check
    // still pending or a wrong verdict is.
    puzzle.judging = checkPending_ || (verdict_ && !verdict_->correct());
    puzzle.grade = grade_;
    puzzle.undo = undo_;
    puzzle.redo = redo_;
    puzzle.marks.assign(marks_.all().begin(), marks_.all().end());
    return puzzle;
}

// The puzzle's board size and level are not read here: the layout comes from variant_, so the play
// must already be on the puzzle's board, and given must hold an entry for each cell.
PlayEffects BoardPlay::continueFrom(const KeptPuzzle& puzzle)
{
    PlayEffects fx;
    const int n = variant_.n;
    pictureSet_ = static_cast<int16_t>(puzzle.pictureSet);
    chooserOn_ = 0;
    grade_.reset();
    cellCount_ = static_cast<int16_t>(variant_.cellCount());
    solution_ = SolutionState{};
    solution_.grid = puzzle.solution;
    startKeys_ = StartKeys{};
    positions_ = puzzle.pieces;
    std::fill(locked_.begin(), locked_.end(), false);
    for (int cell = 0; cell < variant_.cellCount(); ++cell) {
        if (!puzzle.given[static_cast<std::size_t>(cell)])
            continue;
        startKeys_.fixed[static_cast<std::size_t>(cell)] = 1;
        const int r = cell / n;
        // The locked piece is worked out from the solution. On 4x4, cell 6 is column 2, row 1; if
        // its picture is 3, piece (3 - 1) * 4 + 1 = 9 is locked.
        locked_[static_cast<std::size_t>(variant_.pieceFor(solution_.grid.at(cell % n, r), r))] = true;
    }

    verdict_.reset();
    newPuzzleOffered_ = puzzle.newPuzzleOffered;
    showSolutionOffered_ = puzzle.showSolutionOffered;
    // A full grid that waited for its verdict, or showed it wrong, is judged
    // again a second later, as after the drop that filled it.
    checkPending_ = puzzle.judging && countFilledCells(positions_, cells_) == cellCount_;
    seconds_ = puzzle.seconds;
    clockFace_ = puzzle.seconds;
    clockVisible_ = game_.timerson == 1;
    clockRunning_ = clockVisible_;
    fx.clockRestarted = clockVisible_;
    timeRecorded_ = false;
    solutionShown_ = puzzle.solutionShown;
    hintGiven_ = puzzle.hintGiven;
    grade_ = puzzle.grade;
    undo_ = puzzle.undo;
    redo_ = puzzle.redo;
    marks_ = PencilMarks(variant_.cellCount());
    // Kept marks beyond the board are ignored, and cells the kept list does not reach stay as the
    // new PencilMarks has them.
    for (int cell = 0; cell < static_cast<int>(puzzle.marks.size()) && cell < variant_.cellCount(); ++cell)
        marks_.set(cell, puzzle.marks[static_cast<std::size_t>(cell)]);
    // boundHistory adds the moves it cuts to dropped_, so the zero has to come first.
    dropped_ = 0;
    boundHistory();
    pressedPiece_ = -1;
    fx.newPuzzle = true;
    fx.piecesLaidOut = true;
    return fx;
}

}  // namespace tessolo
