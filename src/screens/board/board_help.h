#pragma once
// What the board menu's help draws over the grid, in one layer in front of
// the pieces that the pointer passes through: the regions' outlines, the
// crossed corners of pieces that repeat a picture, and the frames of a
// hint's pointer. It is made only when one of them is first asked for, so a
// board without them is drawn exactly as it always was.

#include "board/board_variant.h"
#include "storage/preferences.h"

#include <QWidget>

#include <cstdint>
#include <span>
#include <vector>

namespace tessolo {

class BoardHelpLayer final : public QWidget {
    Q_OBJECT
public:
    BoardHelpLayer(QWidget* window, const BoardVariant& variant);

    // A dark line where two quarters or rectangles meet; on a board without
    // them, around each diagonal's cells.
    void setOutlines(bool on);
    // Cells (r * N + c) whose pieces repeat a picture: a crossed corner each.
    void setMistakes(std::vector<int> cells);
    // The cells a hint points at: a white frame around each.
    void setPointer(std::vector<int> cells);
    // Cells whose pieces show the picture picked out: a black and white rim
    // inside each, a shape of its own beside the hint's frame outside.
    void setPickedOut(std::vector<int> cells);
    // The outlines and mistakes as the board menu's ticks ask for them, for
    // the pieces placed as `placed` has them.
    void showTicks(const Preferences& ticks, std::span<const int16_t> placed);

    bool outlines() const { return outlines_; }
    const std::vector<int>& mistakes() const { return mistakes_; }
    const std::vector<int>& pointer() const { return pointer_; }
    const std::vector<int>& pickedOut() const { return pickedOut_; }

    // Line widths, in pixels.
    static constexpr int kOutlineWidth = 4;
    static constexpr int kPointerWidth = 3;
    static constexpr int kPickedOutWidth = 2;  // each of the picked-out frame's two rims

    // Where the layer lies in the window and where a cell lies in it.
    QRect cellRect(int cell) const;
    // The outline's lines, in the layer's pixels.
    std::vector<QRect> outlineBars() const;
    // A mistake's crossed corner: the piece's bottom-left corner.
    QRect mistakeCorner(int cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showIfNeeded();

    const BoardVariant& variant_;
    bool outlines_ = false;
    std::vector<int> mistakes_;
    std::vector<int> pointer_;
    std::vector<int> pickedOut_;
};

}  // namespace tessolo
