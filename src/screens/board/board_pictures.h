#pragma once
// The pictures a board shows: the chooser's thumbnails, the pieces of the set
// on view and the marks of the given cells. Each is decoded once a visit, at
// the size it is drawn at: a New Puzzle of the same set reads no file.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "core/twips.h"

#include <QPixmap>
#include <QSize>

#include <string>
#include <utility>
#include <vector>

namespace tessolo {

struct BoardElements;

class BoardPictures {
public:
    explicit BoardPictures(const BoardVariant& variant);

    // The design's mark for the window being made, shown where a mark file is missing.
    const QPixmap& newBuiltInMark();
    const QPixmap& designMark() const { return builtInMark_; }
    // The banner, and each thumbnail's picture with the name a reader says for it.
    void showChooser(BoardElements& ui) const;
    // The pieces in the pictures of picture set `set`.
    void showPieces(BoardElements& ui, int set);
    // The pictures the pieces show, picture p at p - 1: the pencil marks' miniatures are made from them.
    const std::vector<QPixmap>& piecePictures() const { return pieceSet_.pictures; }
    // The mark on each given cell's piece, in front of it.
    void drawMarks(BoardElements& ui, const BoardPlay& play);
    // The window goes: the next visit decodes afresh.
    void forget();

private:
    QPixmap markPicture(Cell cell);

    const BoardVariant& variant_;
    QPixmap builtInMark_;
    std::vector<std::pair<std::string, QPixmap>> marks_;
    // The pieces' pictures of the set on view, one a picture number.
    struct PieceSet {
        int set = -1;
        QSize size;
        qreal ratio = 0;
        std::vector<QPixmap> pictures;
    };
    PieceSet pieceSet_;
};

}  // namespace tessolo
