#pragma once
// The pencil marks drawn on the grid's empty cells: each mark a miniature of
// its picture, in the slot of the cell that picture always takes (two rows of
// slots), with the cell's region colour showing between them. The layer lies
// over the cells and under every piece, so a dragged piece covers the marks.
// It is made only once a mark exists, so a board without marks is drawn
// exactly as it always was. Each picture's miniature is scaled once, opaque,
// and the marks' places are worked out when they change; a piece moving over
// them repaints only the marks it uncovers, each a plain copy of pixels.
//
// It also draws the frames of the same picture picked out on the marks; the
// frames on the pieces lie in front of them, in the help layer.

#include "board/board_variant.h"
#include "board/pencil_marks.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace tessolo {

class PencilLayer final : public QWidget {
    Q_OBJECT
public:
    PencilLayer(QWidget* window, const BoardVariant& variant);

    // The marks to draw, with the n pictures of the set on view (picture p
    // at p - 1); the pixmap is drawn again only when something changed.
    void showMarks(const PencilMarks& marks, const std::vector<QPixmap>& pictures);
    // The picture whose marks are framed as picked out; 0 for none.
    void setPickedOut(int picture);

    const PencilMarks& marks() const { return marks_; }
    int pickedOut() const { return pickedOut_; }
    // Where picture p's mark lies in cell k, in the layer's pixels.
    QRect slotRect(int cell, int picture) const;
    // The slots of a cell: columns by rows.
    static QSize slotGrid(int n) { return {(n + 1) / 2, 2}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Picture p's slot in cell k, in device pixels of the layer's pixmap.
    QRect deviceSlot(int cell, int picture, qreal ratio) const;
    void drawPixmap();
    void shapeToMarks();

    const BoardVariant& variant_;
    PencilMarks marks_;
    std::vector<QPixmap> pictures_;
    std::vector<qint64> pictureKeys_;
    std::vector<QPixmap> miniatures_;  // one a picture, at the slot's device size
    // Each mark's place, drawn when the marks change.
    struct PlacedMark {
        QPointF corner;
        QRect rect;
        int cell;
        int picture;
    };
    std::vector<PlacedMark> placed_;
    qreal drawnRatio_ = 0;
    int pickedOut_ = 0;
};

// A frame that picks a place out on any level colour: a black rim with a
// white one inside it, `width` pixels each, drawn just inside `at`.
void drawPickedOutFrame(QPainter& painter, const QRect& at, int width);

}  // namespace tessolo
