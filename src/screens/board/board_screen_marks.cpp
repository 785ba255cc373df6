// Pencil marks on the board screen, and the same picture picked out: the
// marks drawn on the grid, toggled by keys and said, and the picture under
// the pointer or the cursor picked out in every cell that holds it.

#include "screens/board/board_screen.h"

#include "design/picture_words.h"
#include "design/spoken_words.h"
#include "screens/board/board_window.h"
#include "ui/elements.h"

namespace tessolo {

void BoardScreen::drawPencil()
{
    if (!pencil_ && play_.marks().none())
        return;
    if (!pencil_)
        pencil_ = new PencilDrawing(ui_->window, variant_, ui_->cells);
    pencil_->showMarks(play_.marks(), pictures_.piecePictures());
}

void BoardScreen::markKey(int picture)
{
    if (!isLoaded())
        return;
    if (!ui_->keyCursor->isVisible())
        drawKeys();
    const KeyPlace at = keys_.cursor();
    if (at.kind != KeyPlace::Kind::Cell)
        return;
    if (!play_.toggleMark(at.index, picture)) {
        // A cell that holds a piece takes no marks.
        if (play_.isGiven(at.index))
            say(givenCellSentence({at.index % variant_.n, at.index / variant_.n}));
        return;
    }
    apply({});
    sayMark(at.index, picture);
}

void BoardScreen::sayMark(int cell, int picture)
{
    const std::string_view name = pictureName(picturesOnView(variant_, play_), picture);
    const Cell at{cell % variant_.n, cell / variant_.n};
    say(play_.marks().has(cell, picture) ? markedSentence(name, at) : unmarkedSentence(name, at));
}

void BoardScreen::fillMarks()
{
    if (!isLoaded() || !play_.fillMarks())
        return;
    apply({});
    say(marksFilledSentence());
}

void BoardScreen::clearMarks()
{
    if (!isLoaded() || !play_.clearMarks())
        return;
    apply({});
    say(marksClearedSentence());
}

int BoardScreen::pictureUnderCursor() const
{
    const KeyPlace at = keys_.cursor();
    if (at.kind == KeyPlace::Kind::Cell) {
        const std::optional<int> k = play_.pieceInCell(at.index);
        return k ? variant_.pictureOf(*k) : 0;
    }
    return play_.isHome(at.index) ? variant_.pictureOf(at.index) : 0;
}

void BoardScreen::pointerMoved(QPoint at)
{
    // The window sees every move, whichever element lies under the pointer:
    // a given piece refuses the pointer's events (so that it stays where it
    // is), yet pointing at it picks its picture out all the same.
    if (!isLoaded() || !menu_.ticks().pickOutSame || pause_.paused())
        return;
    pickOut(pictureAt(at));
}

int BoardScreen::pictureAt(QPoint at) const
{
    // A piece being carried lies in front of every other.
    if (const std::optional<int> carried = play_.pressedPiece())
        return variant_.pictureOf(*carried);
    for (int k = 0; k < variant_.cellCount(); ++k) {
        const PieceElement* piece = ui_->pieces[static_cast<std::size_t>(k)];
        if (piece->isVisible() && piece->geometry().contains(at))
            return variant_.pictureOf(k);
    }
    return ui_->keyCursor->isVisible() ? pictureUnderCursor() : 0;
}

void BoardScreen::pickOut(int picture)
{
    if (picture == pickedOut_)
        return;
    pickedOut_ = picture;
    if (isLoaded()) {
        drawPickedOut();
        drawHelp();
    }
}

void BoardScreen::drawPickedOut()
{
    if (pencil_)
        pencil_->setPickedOut(pickedOut_);
    if (!helpLayer_ && pickedOut_ == 0)
        return;
    std::vector<int> cells;
    if (pickedOut_ != 0) {
        const std::vector<int16_t> placed = play_.placed();
        for (int k = 0; k < variant_.cellCount(); ++k)
            if (placed[static_cast<std::size_t>(k)] == pickedOut_)
                cells.push_back(k);
    }
    help().setPickedOut(std::move(cells));
}

}  // namespace tessolo
