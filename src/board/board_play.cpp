/*
 * Turns the player's input on one board into piece positions, flags and a list of effects for the
 * caller to act on. No piece keeps a record of its cell: its corner in positions_ is compared with
 * those in cells_ and homes_, and it counts as placed only where they are equal. Mouse and key
 * moves meet in drop, which snaps the piece, has settle look at how full the grid is and enters
 * the move. A full grid arms a check that a later checkDue carries out. A new puzzle takes its
 * solution first, then its given cells, then locks their pieces and starts a fresh history.
 */
#include "board/board_play.h"

#include "board/drag_drop.h"

#include <algorithm>

namespace tessolo {

// The variant and the game state are kept by reference, so both must outlive the play. cellCount_
// is not set here but in load().
BoardPlay::BoardPlay(const BoardVariant& variant, const GameState& game, std::unique_ptr<RandomSource> random)
    : variant_(variant), game_(game), random_(std::move(random))
{
    const int count = variant.cellCount();
    // A board has as many pieces as cells, so one index fills all three lists.
    for (int k = 0; k < count; ++k) {
        cells_.push_back(variant.cellRect(k));
        homes_.push_back(variant.trayRect(k));
        positions_.push_back(homes_.back().topLeft());
    }
    locked_.assign(static_cast<std::size_t>(count), false);
    solution_.grid.n = variant.n;
}

// ---------------------------------------------------------------- queries

std::optional<int> BoardPlay::pieceInCell(int cell) const
{
    // The match is exact: a piece lying one twip off the corner is not in the cell.
    const TwipPoint corner = cells_[static_cast<std::size_t>(cell)].topLeft();
    for (std::size_t k = 0; k < positions_.size(); ++k)
        if (positions_[k] == corner)
            return static_cast<int>(k);
    return std::nullopt;
}

bool BoardPlay::isHome(int k) const
{
    return positions_[static_cast<std::size_t>(k)] == homes_[static_cast<std::size_t>(k)].topLeft();
}

std::optional<int> BoardPlay::trayPieceOf(int picture) const
{
    if (picture < 1 || picture > variant_.n)
        return std::nullopt;
    for (int copy = 0; copy < variant_.n; ++copy) {
        // Pieces are numbered picture by picture. With N = 4, picture 3 owns pieces (3 - 1) * 4 =
        // 8 to 11, and the first of these still at home is the answer.
        const int k = (picture - 1) * variant_.n + copy;
        if (isHome(k))
            return k;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- a visit

PlayEffects BoardPlay::load()
{
    PlayEffects fx;
    // Random numbers are drawn in a fixed order: picture set, solution, start keys. Another order
    // would give another puzzle from the same seed. With 5 sets, a draw of 0.5 gives 2.5, rounded
    // down to set 2.
    random_->reseed();
    // Kept to the board's sets here, once, whatever the draw.
    pictureSet_ = static_cast<int16_t>(
        std::clamp<int>(roundDown(random_->rnd() * static_cast<float>(variant_.pictureSetCount)), 0,
                        variant_.pictureSetCount - 1));
    chooserOn_ = 0;

    verdict_.reset();
    newPuzzleOffered_ = true;
    showSolutionOffered_ = true;
    checkPending_ = false;
    clockFace_ = 0;
    clockVisible_ = false;
    clockRunning_ = false;
    if (game_.timerson == 1) {
        clockVisible_ = true;
        clockRunning_ = true;
        fx.clockRestarted = true;
        seconds_ = 0;
    }
    cellCount_ = static_cast<int16_t>(variant_.cellCount());

    for (std::size_t k = 0; k < positions_.size(); ++k) {
        positions_[k] = homes_[k].topLeft();
        locked_[k] = false;
    }
    makeSolution();
    makeStart(fx);
    grade_.reset();
    fx.newPuzzle = true;
    fx.piecesLaidOut = true;
    freshHistory();
    return fx;
}

// ---------------------------------------------------------------- moving pieces

void BoardPlay::press(int k)
{
    // Each drag overwrites the position, so the starting corner is kept here. Without it release
    // would know only the last drag step, and the history could not lead back to where the piece
    // was picked up.
    pressedPiece_ = k;
    pressedFrom_ = positions_[static_cast<std::size_t>(k)];
}

DragReply BoardPlay::drag(int k, TwipPoint pointer, bool leftButtonOnly)
{
    // The tests go from strictest to mildest: a locked piece or a crossed margin is refused
    // whatever the buttons, and the position is written only once all of them have passed.
    if (isLocked(k))
        return DragReply::Refused;
    TwipPoint& at = positions_[static_cast<std::size_t>(k)];
    const std::optional<TwipPoint> target = dragTarget({at.x, at.y, variant_.cellSize, variant_.cellSize}, pointer,
                                                       kGameWindowWidth, kGameWindowHeight);
    if (!target)
        return DragReply::Refused;
    if (!leftButtonOnly)
        return DragReply::Raised;
    at = *target;
    return DragReply::Moved;
}

PlayEffects BoardPlay::release(int k)
{
    // A piece released without a press counts as starting where it lies, so it enters a move only
    // if the drop itself shifts it.
    const TwipPoint from = pressedPiece_ == k ? pressedFrom_ : positions_[static_cast<std::size_t>(k)];
    pressedPiece_ = -1;
    return drop(k, from);
}

PlayEffects BoardPlay::moveTo(int k, TwipPoint corner)
{
    // A mouse press on this piece is forgotten, or a later release would take its old starting
    // corner for the start of another move.
    if (pressedPiece_ == k)
        pressedPiece_ = -1;
    TwipPoint& at = positions_[static_cast<std::size_t>(k)];
    const TwipPoint from = at;
    at = corner;
    return drop(k, from);
}

PlayEffects BoardPlay::drop(int k, TwipPoint from)
{
    PlayEffects fx;
    // The verdict of the last check goes on any release on a piece.
    verdict_.reset();
    // dropPiece may still shift the piece from where it was put, so its final corner is read only
    // afterwards.
    const DropResult result = dropPiece(k, positions_, cells_, homes_);
    fx.sounds.assign(static_cast<std::size_t>(result.clicks), GameSound::Tap);
    settle(result.filledCells);
    const TwipPoint to = positions_[static_cast<std::size_t>(k)];
    // A piece that ends where it began costs no undo step, though the verdict has gone and the
    // grid has been counted all the same.
    if (to != from) {
        PieceMove move{k, from, to};
        for (int cell = 0; cell < cellCount_; ++cell) {
            if (cells_[static_cast<std::size_t>(cell)].topLeft() != to)
                continue;
            // piecePlaced may change marks in several cells, so the marks are copied first and
            // compared cell by cell. Only the cells that differ go into the move, each with its
            // marks before and after.
            const PencilMarks before = marks_;
            marks_.piecePlaced(variant_, cell, variant_.pictureOf(k), tidyMarks_);
            for (int c = 0; c < cellCount_; ++c)
                if (before.at(c) != marks_.at(c))
                    move.marks.push_back({c, before.at(c), marks_.at(c)});
        }
        enterMove(move);
    }
    return fx;
}

void BoardPlay::settle(int filledCells)
{
    // On a 4x4 grid, 16 filled cells arm the check and leave both offers as they were; 15 withdraw
    // New Puzzle and offer the solution.
    if (filledCells == cellCount_) {
        // Arming the check again while it waits keeps its first deadline.
        checkPending_ = true;
    } else {
        // A drop that empties a cell leaves a waiting check armed.
        newPuzzleOffered_ = false;
        showSolutionOffered_ = true;
    }
}

// Takes the corner as it is, without dropPiece's snapping, and enters no move in the history.
PlayEffects BoardPlay::putPiece(int k, TwipPoint corner)
{
    PlayEffects fx;
    pressedPiece_ = -1;
    verdict_.reset();
    positions_[static_cast<std::size_t>(k)] = corner;
    // The piece lands as a drop lands it: with a click in a cell or at home.
    bool inCell = false;
    for (const TwipRect& cell : cells_)
        inCell = inCell || cell.topLeft() == corner;
    if (inCell || isHome(k))
        fx.sounds.push_back(GameSound::Tap);
    const int filled = countFilledCells(positions_, cells_);
    // A grid no longer full is not judged a second later.
    if (filled < cellCount_)
        checkPending_ = false;
    // settle can arm the check but never cancels it, which is why the cancelling is done before
    // this call.
    settle(filled);
    return fx;
}

// ---------------------------------------------------------------- hints

std::vector<int16_t> BoardPlay::placed() const
{
    return placedPictures(variant_, positions_);
}

std::vector<int16_t> BoardPlay::solutionPictures() const
{
    return {solution_.grid.cells.begin(), solution_.grid.cells.begin() + variant_.cellCount()};
}

std::optional<Hint> BoardPlay::hint() const
{
    // grade_ is an index into boardGrades, and the ladder is given that grade's own `hardest`. A
    // level's puzzle has no grade and takes the general hint.
    if (grade_)
        return nextLadderHint(variant_, placed(), solutionPictures(),
                              boardGrades(variant_)[static_cast<std::size_t>(*grade_)].hardest);
    return nextHint(variant_, placed(), solutionPictures());
}

PlayEffects BoardPlay::followHint(const Hint& hint)
{
    // Cells are numbered row by row: with N = 4, row 2 and column 1 give 2 * 4 + 1 = 9.
    const int cell = hint.cell.r * variant_.n + hint.cell.c;
    const std::optional<int> inCell = pieceInCell(cell);
    // A hint that places nothing sends the cell's piece home. If the cell is empty by now, or its
    // piece is a given one, nothing happens and no undo step is entered.
    if (!hint.places()) {
        if (!inCell || isLocked(*inCell))
            return {};
        return moveTo(*inCell, homes_[static_cast<std::size_t>(*inCell)].topLeft());
    }
    if (inCell)
        return {};
    // A piece from the tray, else one of the picture lying loose.
    std::optional<int> k = trayPieceOf(hint.picture);
    // Runs only when no piece of the picture is at home. It takes the first copy whose corner
    // matches no cell, so a piece already placed in the grid is never pulled out.
    for (int copy = 0; !k && copy < variant_.n; ++copy) {
        const int piece = (hint.picture - 1) * variant_.n + copy;
        bool inGrid = false;
        for (const TwipRect& c : cells_)
            inGrid = inGrid || c.topLeft() == positions_[static_cast<std::size_t>(piece)];
        if (!inGrid)
            k = piece;
    }
    if (!k)
        return {};
    return moveToCell(*k, cell);
}

// ---------------------------------------------------------------- commands

PlayEffects BoardPlay::command(BoardCommand command)
{
    PlayEffects fx;
    switch (command) {
    // newPuzzle stays unset in the effects, since the puzzle and its pictures remain and only the
    // positions change.
    case BoardCommand::StartAgain:
        startAgain();
        fx.piecesLaidOut = true;
        fx.sounds.push_back(GameSound::Space);
        break;
    case BoardCommand::NewPuzzle:
        verdict_.reset();
        showSolutionOffered_ = true;
        newPuzzle(fx);
        break;
    case BoardCommand::ShowSolution:
        // A check armed by the grid the player filled must not judge the
        // position a command lays out instead.
        checkPending_ = false;
        verdict_.reset();
        showSolution();
        // Stops this puzzle from recording a time until layGivens lays out another.
        solutionShown_ = true;
        newPuzzleOffered_ = true;
        freshHistory();
        fx.piecesLaidOut = true;
        fx.sounds.push_back(GameSound::Metal);
        break;
    case BoardCommand::ToggleChooser:
        chooserOn_ = static_cast<int16_t>((chooserOn_ + 1) % 2);
        fx.chooserToggled = true;
        fx.sounds.push_back(GameSound::Space);
        break;
    }
    return fx;
}

PlayEffects BoardPlay::choosePictures(int index)
{
    PlayEffects fx;
    if (index < 0 || index >= variant_.pictureSetCount)
        return fx;  // the 4x4 banner among the thumbnails stands for no set
    pictureSet_ = static_cast<int16_t>(index);
    verdict_.reset();
    newPuzzle(fx);
    return fx;
}

void BoardPlay::newPuzzle(PlayEffects& fx)
{
    checkPending_ = false;
    // Every piece home and free again, then the new puzzle's given pieces.
    for (std::size_t k = 0; k < positions_.size(); ++k) {
        positions_[k] = homes_[k].topLeft();
        locked_[k] = false;
    }
    // The order matters: the start keys are made for the solution just drawn, and the given pieces
    // are found through it. Sending every piece home must come before both, or it would take the
    // given pieces off their cells and unlock them.
    makeSolution();
    makeStart(fx);
    grade_.reset();
    freshHistory();
    fx.newPuzzle = true;
    fx.piecesLaidOut = true;
    fx.sounds.push_back(GameSound::Space);
}

void BoardPlay::makeSolution()
{
    // The namespace is spelled out because this member's own name hides the free function.
    tessolo::makeSolution(variant_, *random_, solution_);
}

void BoardPlay::makeStart(PlayEffects& fx)
{
    // The level is read at this moment, so a changed level takes effect with the next puzzle and
    // leaves the present one alone.
    makeStartKeys(variant_, *random_, solution_, game_.level, startKeys_);
    layGivens(fx);
}

PlayEffects BoardPlay::dealGraded(int grade, const GradedStart& deal)
{
    PlayEffects fx;
    verdict_.reset();
    showSolutionOffered_ = true;
    checkPending_ = false;
    for (std::size_t k = 0; k < positions_.size(); ++k) {
        positions_[k] = homes_[k].topLeft();
        locked_[k] = false;
    }
    // Starting from an empty state clears whatever the last puzzle left in the fields besides the
    // grid.
    solution_ = SolutionState{};
    solution_.grid = deal.solution;
    startKeys_ = StartKeys{};
    // Only whether a given is nonzero counts: a 3 marks its cell as fixed, a 0 leaves it open. The
    // picture laid there comes from deal.solution, so the two must agree.
    for (int cell = 0; cell < variant_.cellCount(); ++cell)
        startKeys_.fixed[static_cast<std::size_t>(cell)] = deal.givens[static_cast<std::size_t>(cell)] != 0 ? 1 : 0;
    layGivens(fx);
    grade_ = grade;
    freshHistory();
    fx.newPuzzle = true;
    fx.piecesLaidOut = true;
    fx.sounds.push_back(GameSound::Space);
    return fx;
}

// The given cells' pieces locked onto them, and the clock started afresh.
void BoardPlay::layGivens(PlayEffects& fx)
{
    const int n = variant_.n;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (startKeys_.fixed[static_cast<std::size_t>(r * n + c)] != 1)
                continue;
            // Each picture has N copies, and the row helps to choose among them. showSolution and
            // startAgain ask with the same picture and row, so they find the same piece for a
            // given cell.
            const auto p = static_cast<std::size_t>(variant_.pieceFor(solution_.grid.at(c, r), r));
            positions_[p] = cells_[static_cast<std::size_t>(n * r + c)].topLeft();
            locked_[p] = true;
        }
    }
    if (game_.timerson == 1) {
        clockVisible_ = true;
        clockFace_ = 0;
        seconds_ = 0;
        clockRunning_ = true;
        fx.clockRestarted = true;
    }
    // A new puzzle may enter the fastest times again.
    timeRecorded_ = false;
    solutionShown_ = false;
    hintGiven_ = false;
}

void BoardPlay::showSolution()
{
    const int n = variant_.n;
    // Given pieces land where they already lie, and the locks stay as they are. settle is not
    // called, so the full grid arms no check.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            positions_[static_cast<std::size_t>(variant_.pieceFor(solution_.grid.at(c, r), r))] =
                cells_[static_cast<std::size_t>(n * r + c)].topLeft();
}

// Locks, grade_, solutionShown_ and hintGiven_ are left alone, so a puzzle whose solution was
// shown still records no time after a fresh start.
void BoardPlay::startAgain()
{
    checkPending_ = false;
    // The clock goes on from where it was; after a solve it counts from 0,
    // with or without Timers On.
    clockRunning_ = true;
    verdict_.reset();
    showSolutionOffered_ = true;
    // The pieces of cells not given go home, the given ones back onto their cells.
    const int n = variant_.n;
    // The pass number is compared with the cell's `fixed` value: pass 0 handles the open cells,
    // pass 1 the given ones.
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                if (startKeys_.fixed[static_cast<std::size_t>(r * n + c)] != pass)
                    continue;
                const auto k = static_cast<std::size_t>(variant_.pieceFor(solution_.grid.at(c, r), r));
                positions_[k] = pass == 0 ? homes_[k].topLeft() : cells_[static_cast<std::size_t>(r * n + c)].topLeft();
            }
        }
    }
    timeRecorded_ = false;  // the same puzzle solved again may enter again
    freshHistory();
}

// ---------------------------------------------------------------- the timers

void BoardPlay::clockTick()
{
    // The count runs from 0 to 9999 and wraps: 9998 becomes 9999, and the next tick gives 0.
    seconds_ = static_cast<int16_t>(seconds_ + 1 > 9999 ? 0 : seconds_ + 1);
    clockFace_ = seconds_;
}

PlayEffects BoardPlay::checkDue()
{
    PlayEffects fx;
    if (!checkPending_)
        return fx;
    // Cleared before judging, so one filled grid is judged once even if the timer calls again.
    checkPending_ = false;
    checkAnswer(fx);
    return fx;
}

void BoardPlay::checkAnswer(PlayEffects& fx)
{
    const std::vector<int16_t> placed = placedPictures(variant_, positions_);
    Verdict verdict;
    verdict.fault = judgeGrid(variant_, placed);
    verdict.timed = game_.timerson != 0;
    verdict.seconds = clockFace_;
    verdict_ = verdict;
    // After a wrong grid the clock keeps running and the pieces stay, so the player can go on from
    // there.
    if (verdict.fault) {
        showSolutionOffered_ = true;
        fx.sounds.push_back(GameSound::Boink);
        return;
    }
    fx.sounds.push_back(GameSound::Fanfare);
    showSolutionOffered_ = false;
    newPuzzleOffered_ = true;
    // The count stops at 0; the face keeps the time.
    clockRunning_ = false;
    seconds_ = 0;
    if (game_.timerson == 1)
        checkFastestTime(fx);
}

void BoardPlay::checkFastestTime(PlayEffects& fx)
{
    if (game_.loadfailed == 1)
        return;
    if (!mayRecordTime())
        return;
    // Set before the kind of puzzle is looked at, so a second correct check in the same start
    // reports no time.
    timeRecorded_ = true;
    if (grade_) {
        // The time comes from the clock's face, as the count has already been set to 0. A graded
        // solve fills gradedTime alone and never reaches the level's fastestTime.
        fx.gradedTime = clockFace_;
        return;
    }
    if (!isLevel(game_.level))
        return;
    fx.fastestTime = clockFace_;
}

}  // namespace tessolo
