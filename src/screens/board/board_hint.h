#pragma once
// A hint on a board, in three stages for one position: the first points at
// where to look (a pointer marks the cells for a few seconds), the second
// gives the reason, the third places the piece. Its words stand in the rule
// text's place while on view. A move, a new puzzle or the chooser drops it,
// and the next ask starts again at the first stage.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/hint_solver.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QTimer;

namespace tessolo {

struct BoardElements;
class BoardHelpLayer;
class CaptionLabel;

enum class HintStage { Nothing = 0, WhereToLook = 1, Reason = 2, Place = 3 };

class BoardHint {
public:
    BoardHint(const BoardVariant& variant, BoardPlay& play);

    // Moves on to the next stage for the position on the board, noting the
    // hint in the play; Nothing where a full, correct grid has none.
    HintStage next();
    // Shows the words of the stage reached (where to look or the reason) in
    // the rule text's place, says them, and points at their cells.
    void show(BoardElements& ui, BoardHelpLayer& layer);
    // Takes the hint off the board; the next ask starts at the first stage.
    void drop(BoardElements& ui, BoardHelpLayer* layer);
    // True when a hint is on view that `fx` leaves no longer holding: a new
    // puzzle, pieces laid out, the chooser, or another position.
    bool lapsedBy(const PlayEffects& fx) const;
    // Forgets the hint without touching the window (a new visit).
    void reset();
    // Stops the pointer's clock while the window goes.
    void stopPointer();

    int stage() const { return stage_; }
    const std::optional<Hint>& current() const { return hint_; }

    // How long the pointer marks its cells.
    static constexpr int kPointerMilliseconds = 4000;

private:
    QString words() const;
    std::vector<int> pointed() const;

    const BoardVariant& variant_;
    BoardPlay& play_;
    std::optional<Hint> hint_;
    std::vector<int16_t> position_;  // the pieces placed when it was given
    int stage_ = 0;
    bool first_ = false;  // the puzzle's first hint: it carries the note
    QPointer<CaptionLabel> text_;
    QPointer<QTimer> pointerTimer_;
};

}  // namespace tessolo
