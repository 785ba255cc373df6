// The board screen's pause: the clock stops and a panel covers the grid and
// the tray until any click or key goes on.

#include "screens/board/board_screen.h"

#include "design/kept_words.h"
#include "screens/board/board_window.h"

namespace tessolo {

void BoardScreen::pause()
{
    if (!isLoaded() || pause_.paused())
        return;
    menu_.close();
    // A piece carried by the mouse is let go first, as a release there would
    // drop it, so that none is left stranded under the panel.
    if (const std::optional<int> carried = play_.pressedPiece())
        pieceReleased(*carried);
    ui_->clockTimer->stop();
    ui_->checkTimer->stop();
    pause_.start(*ui_, background_, pausedWords());
    say(pausedWords());
}

void BoardScreen::goOn()
{
    // The cover of a graded puzzle being dealt stays until it is laid out.
    if (gradedPending_ || !pause_.end() || !isLoaded())
        return;
    // The clock's next second is a whole second away: paused time never counts.
    if (play_.clockRunning())
        ui_->clockTimer->start();
    if (play_.checkPending())
        ui_->checkTimer->start();
    say(goingOnSentence());
}

}  // namespace tessolo
