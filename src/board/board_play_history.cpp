// The undo history of a board's play: moves of pieces and of pencil marks,
// undone and redone a step at a time, the oldest let go past its bound.

#include "board/board_play.h"

#include "board/drag_drop.h"

namespace tessolo {

namespace {

void addSounds(PlayEffects& into, const PlayEffects& more)
{
    into.sounds.insert(into.sounds.end(), more.sounds.begin(), more.sounds.end());
}

}  // namespace

PlayEffects BoardPlay::undo()
{
    PlayEffects fx;
    bool more = !undo_.empty();
    while (more) {
        const PieceMove move = undo_.back();
        undo_.pop_back();
        redo_.push_back(move);
        if (move.movesPiece())
            addSounds(fx, putPiece(move.piece, move.from));
        applyMarks(move, true);
        more = move.joined && !undo_.empty();
    }
    return fx;
}

PlayEffects BoardPlay::redo()
{
    PlayEffects fx;
    bool more = !redo_.empty();
    while (more) {
        const PieceMove move = redo_.back();
        redo_.pop_back();
        undo_.push_back(move);
        if (move.movesPiece())
            addSounds(fx, putPiece(move.piece, move.to));
        applyMarks(move, false);
        more = !redo_.empty() && redo_.back().joined;
    }
    return fx;
}

void BoardPlay::joinMovesSince(std::size_t entered)
{
    for (std::size_t i = entered + 1 - std::min(entered + 1, dropped_); i < undo_.size(); ++i)
        undo_[i].joined = true;
}

void BoardPlay::enterMove(const PieceMove& move)
{
    undo_.push_back(move);
    redo_.clear();
    boundHistory();
}

void BoardPlay::boundHistory()
{
    if (undo_.size() <= kMaxUndoMoves + kMaxUndoMoves / 4)
        return;
    // The oldest steps go whole: a move joined to one let go goes with it.
    std::size_t cut = undo_.size() - kMaxUndoMoves;
    while (cut < undo_.size() && undo_[cut].joined)
        ++cut;
    undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(cut));
    dropped_ += cut;
}

void BoardPlay::freshHistory()
{
    undo_.clear();
    redo_.clear();
    marks_ = PencilMarks(variant_.cellCount());
    dropped_ = 0;
    pressedPiece_ = -1;
}

}  // namespace tessolo
