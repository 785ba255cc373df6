// Continuing a kept puzzle on the board screen: the one laid out in its
// place is kept in its turn, so that choosing again brings it back.

#include "screens/board/board_screen.h"

#include "core/game_state.h"
#include "design/kept_words.h"
#include "screens/board/board_window.h"

namespace tessolo {

std::optional<KeptPuzzle> BoardScreen::puzzleToContinue() const
{
    if (keeping_.keptIsOther())
        return keeping_.keptPuzzle();
    return replaced_;
}

void BoardScreen::continueKept()
{
    if (!isLoaded())
        return;
    const bool fromFile = keeping_.keptIsOther();
    const std::optional<KeptPuzzle> kept = puzzleToContinue();
    if (!kept)
        return;
    goOn();
    host_.closeFastestTimes();
    // The puzzle it replaces is kept in its turn, so that choosing again
    // brings it back: a played one in the file (a change still waiting is
    // written first), one laid out and never played here, while the file
    // keeps the puzzle being continued.
    keeping_.keepNow();
    std::optional<KeptPuzzle> replaced;
    if (!keeping_.played())
        replaced = play_.kept();
    // The level box, the background and the fastest times follow the puzzle's level.
    gameState().level = static_cast<int16_t>(kept->level);
    apply(play_.continueFrom(*kept));
    drawLevel();
    if (fromFile)
        keeping_.continued(replaced.has_value());
    else
        keeping_.startVisit();  // the puzzle laid out on opening, not played yet
    replaced_ = fromFile ? replaced : std::nullopt;
    say(continuedSentence(*kept));
}

}  // namespace tessolo
