#pragma once
// A board screen: "jigsaw" (4x4), "jigsaw5x5" or "jigsaw6x6", one class driven
// by its BoardVariant. The screen object keeps the puzzle's play (a BoardPlay:
// solution, given cells, clock, picture set) while its window, built afresh on
// every load from the board's design (board_elements.h), holds the elements.
//
// The window is thin: the play of the puzzle (where the pieces lie, the locks,
// the clock, the check, the verdict) is a BoardPlay, which the screen feeds
// with the player's input and draws after each.

#include "board/board_keys.h"
#include "board/board_play.h"
#include "board/board_variant.h"
#include "screens/board/board_elements.h"
#include "screens/board/board_host.h"
#include "core/twips.h"
#include "ui/elements.h"
#include "ui/screen.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QKeyEvent;

namespace tessolo {


class BoardScreen final : public ScreenWith<BoardElements> {
    Q_OBJECT
public:
    BoardScreen(const BoardVariant& variant, BoardHost& host, QObject* parent = nullptr);
    ~BoardScreen() override;

    const BoardVariant& variant() const { return variant_; }

    // The board's fields and the play of its puzzle; they outlive the window.
    BoardPlay& play() { return play_; }
    const BoardPlay& play() const { return play_; }
    // The board played from the keyboard: the cursor and a lifted piece.
    const BoardKeys& keys() const { return keys_; }

    // The board operations that touch the elements.
    void seticons();
    void setpicture();

    // The events of the board.
    void piecePressed(int k);
    void pieceMoved(int k, TwipPoint pointer, Qt::MouseButtons buttons);
    void pieceReleased(int k);
    void commandClicked(int index);  // Label3(index)
    void thumbnailClicked(int index);  // Image4(index)
    void clockTick();      // Timer1
    void checkTick();      // Timer2
    void backgroundMoved();
    void commandHovered();
    // A key that reached the board window; true when the board played it.
    bool boardKey(QKeyEvent* event);
    // A summary key (R, C, G, T, K or F1); true when it was one.
    bool summaryKey(QKeyEvent* event);

    // Puts piece k at `corner` and runs the drop, as a release there would.
    void dropPieceAt(int k, TwipPoint corner);

protected:
    QWidget* createWindow() override;
    void formLoad() override;
    void formUnload() override;

private:
    // Draws the play's new state and does what the input asked for.
    void apply(const PlayEffects& fx);
    void drawPieces(const PlayEffects& fx);
    void drawMarks();
    void drawChooser();
    void drawClock();
    void drawKeys();
    void nameElements();
    void giveCursorToReader(bool shown);
    // Says `sentence` through the board window's screen reader.
    void say(const QString& sentence);
    // What a key did at the cursor, as a player is told it.
    QString keyResult(const KeyCommand& key, const KeyReply& reply, std::optional<int> liftedBefore,
                      const std::vector<TwipPoint>& before) const;
    QString commandResult(int index) const;
    std::string_view pictureOfPiece(int k) const;
    QString placeOfPiece(int k) const;
    QString lineReading(const std::vector<Cell>& cells, const QString& heading) const;
    void enterFastestTime(int16_t time);
    void exitBoard();
    QPixmap markPicture(Cell cell);

    const BoardVariant& variant_;
    BoardHost& host_;
    BoardPlay play_;
    BoardKeys keys_{play_};
    int shownLifted_ = -1;  // the piece drawn lifted over the cursor
    QPointer<PictureElement> readerPlace_;  // the cursor's place, as a screen reader has the focus
    bool readerFocusStale_ = false;         // the window's own focus told since

    QColor background_;

    QPixmap builtInMark_;  // the design's mark, shown when a mark file is missing
    std::vector<std::pair<std::string, QPixmap>> markCache_;
    // The pieces' pictures of the set on view, one a picture number, decoded
    // once a visit: a New Puzzle of the same set reads no file.
    struct PieceSet {
        int set = -1;
        QSize size;
        qreal ratio = 0;
        std::vector<QPixmap> pictures;
    };
    PieceSet pieceSet_;
};

}  // namespace tessolo
