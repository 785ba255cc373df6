#pragma once
// The pencil marks drawn in the grid's empty cells: each mark a miniature of
// its picture, in the slot of the cell that picture always takes (two rows of
// slots), with the cell's region colour showing between them. Each cell draws
// its own marks as it paints (CellElement), under every piece, so a dragged
// piece covers them and a piece moving over the grid costs only the marks in
// the strip it uncovers: no layer of marks of its own to repaint.
// It is made only once a mark exists, so a board without marks is drawn
// exactly as it always was. Each picture's miniature is scaled once, opaque,
// and the marks' places are worked out when they change; drawn, each mark is
// a plain copy of pixels at whole device pixels.
//
// It also draws the frames of the same picture picked out on the marks; the
// frames on the pieces lie in front of them, in the help layer.

#include "board/board_variant.h"
#include "board/pencil_marks.h"

#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <vector>

namespace tessolo {

class CellElement;

// Made a child of the board's window, it goes with the window and its cells.
class PencilDrawing final : public QObject {
    Q_OBJECT
public:
    // Draws into `cells` (the grid's, by index, children of `window`).
    PencilDrawing(QWidget* window, const BoardVariant& variant, const std::vector<CellElement*>& cells);

    // The marks to draw, with the n pictures of the set on view (picture p
    // at p - 1); only the cells whose marks changed are painted again.
    void showMarks(const PencilMarks& marks, const std::vector<QPixmap>& pictures);
    // The picture whose marks are framed as picked out; 0 for none.
    void setPickedOut(int picture);

    const PencilMarks& marks() const { return marks_; }
    int pickedOut() const { return pickedOut_; }
    // Where picture p's mark lies in cell k, in the window's pixels.
    QRect slotRect(int cell, int picture) const;
    // The slots of a cell: columns by rows.
    static QSize slotGrid(int n) { return {(n + 1) / 2, 2}; }

private:
    struct PlacedMark {
        QPointF corner;  // in the cell's pixels, on a whole device pixel
        QRect rect;      // in the cell's pixels
        int picture;
    };
    // Picture p's slot in cell k, in the window's device pixels.
    QRect deviceSlot(int cell, int picture, qreal ratio) const;
    void scaleMiniatures(qreal ratio);
    // Where cell k's marks lie, worked out again.
    void placeMarks(int cell, qreal ratio);
    void repaint(int cell);
    void paintCell(int cell, QPainter& painter, const QRect& exposed) const;

    const BoardVariant& variant_;
    std::vector<CellElement*> cells_;
    PencilMarks marks_;
    std::vector<qint64> pictureKeys_;
    std::vector<QPixmap> pictures_;
    std::vector<QPixmap> miniatures_;  // one a picture, at the slot's device size
    std::vector<std::vector<PlacedMark>> placed_;  // by cell
    qreal drawnRatio_ = 0;
    int pickedOut_ = 0;
};

// A frame that picks a place out on any level colour: a black rim with a
// white one inside it, `width` pixels each, drawn just inside `at`.
void drawPickedOutFrame(QPainter& painter, const QRect& at, int width);

}  // namespace tessolo
