// The board menu on the board screen and the help it draws over the grid:
// its ticks and what they show there, and the hint's stages, from where to
// look to the piece put.

#include "screens/board/board_screen.h"

#include "design/hint_words.h"
#include "design/save_words.h"
#include "screens/board/board_window.h"
#include "ui/elements.h"
#include "ui/told_line.h"

namespace tessolo {

void BoardScreen::openMenu(const QPoint& globalPos, bool fromKeys)
{
    if (!isLoaded())
        return;
    menu_.open(*this, ui_->window, globalPos, fromKeys);
}

void BoardScreen::setTick(bool Preferences::*tick, bool on)
{
    tellPlayer(isLoaded() ? ui_->window : nullptr, notKeptOnce(KeptThing::BoardOptions, menu_.setTick(tick, on)));
    play_.setTidyMarks(menu_.ticks().tidyMarks);
    if (!menu_.ticks().pickOutSame)
        pickOut(0);
    else if (isLoaded() && ui_->window->keysUsed())
        pickOut(pictureUnderCursor());  // ticked with the cursor already on a piece
    if (isLoaded()) {
        drawHelp();
        reading_.nameElements(*ui_, menu_.ticks().showMistakes);
    }
}

void BoardScreen::drawHelp()
{
    if (!helpLayer_ && !menu_.ticks().showMistakes && !menu_.ticks().outlineRegions && pickedOut_ == 0)
        return;
    BoardHelpLayer& layer = help();
    layer.showTicks(menu_.ticks(), play_.placed());
    // In front of the pieces again, since a drag raises the piece it moves;
    // the key cursor and a lifted piece stay in front of it.
    if (layer.isVisible())
        layer.raise();
    if (const std::optional<int> lifted = keys_.lifted())
        ui_->pieces[static_cast<std::size_t>(*lifted)]->raise();
    if (ui_->keyCursor->isVisible())
        ui_->keyCursor->raise();
}

BoardHelpLayer& BoardScreen::help()
{
    if (!helpLayer_)
        helpLayer_ = new BoardHelpLayer(ui_->window, variant_);
    return *helpLayer_;
}

void BoardScreen::hintAsked()
{
    if (!isLoaded() || play_.chooserOpen())
        return;
    switch (hints_.next()) {
    case HintStage::Nothing:
        say(nothingToHintSentence());  // a full grid, correct
        return;
    case HintStage::WhereToLook:
    case HintStage::Reason:
        hints_.show(*ui_, help());
        drawKeys();
        return;
    case HintStage::Place: {
        const Hint hint = *hints_.current();
        // A piece the keys carry goes back first, as the mouse would make it.
        dropLifted();
        apply(play_.followHint(hint));
        dropHint();
        say(hintDoneSentence(picturesOnView(variant_, play_), hint));
        return;
    }
    }
}

void BoardScreen::dropHint()
{
    hints_.drop(*ui_, helpLayer_);
}

}  // namespace tessolo
