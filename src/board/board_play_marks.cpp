// The play's pencil marks: each change one step of the undo history, and a
// tray piece let go over an empty cell marking its picture there.

#include "board/board_play.h"

#include "board/drag_drop.h"

namespace tessolo {

bool BoardPlay::changeMarks(const PencilMarks& after)
{
    PieceMove step{PieceMove::kNoPiece, {}, {}};
    for (int c = 0; c < cellCount_; ++c)
        if (marks_.at(c) != after.at(c))
            step.marks.push_back({c, marks_.at(c), after.at(c)});
    if (step.marks.empty())
        return false;
    marks_ = after;
    enterMove(step);
    return true;
}

bool BoardPlay::toggleMark(int cell, int picture)
{
    if (pieceInCell(cell))
        return false;
    PencilMarks after = marks_;
    after.toggle(cell, picture);
    return changeMarks(after);
}

bool BoardPlay::fillMarks()
{
    PencilMarks after = marks_;
    after.fillPossible(variant_, placed());
    return changeMarks(after);
}

bool BoardPlay::clearMarks()
{
    PencilMarks after = marks_;
    after.clear();
    return changeMarks(after);
}

std::optional<int> BoardPlay::releaseAsMark(int k, PlayEffects& fx)
{
    const TwipRect& home = homes_[static_cast<std::size_t>(k)];
    if (pressedPiece_ == k && pressedFrom_ == home.topLeft()) {
        const TwipPoint at = positions_[static_cast<std::size_t>(k)];
        for (int cell = 0; cell < cellCount_; ++cell) {
            // The carried piece itself lies exactly on a cell it is let go
            // over dead centre: that cell is still empty.
            const std::optional<int> lying = pieceInCell(cell);
            if (!inCaptureZone(at, cells_[static_cast<std::size_t>(cell)]) || (lying && *lying != k))
                continue;
            pressedPiece_ = -1;
            positions_[static_cast<std::size_t>(k)] = home.topLeft();
            verdict_.reset();
            fx.sounds.push_back(GameSound::Tap);  // home, as a snap there sounds
            toggleMark(cell, variant_.pictureOf(k));
            return cell;
        }
    }
    fx = release(k);
    return std::nullopt;
}

void BoardPlay::applyMarks(const PieceMove& move, bool undoing)
{
    for (const MarkChange& change : move.marks)
        marks_.set(change.cell, undoing ? change.before : change.after);
}

}  // namespace tessolo
