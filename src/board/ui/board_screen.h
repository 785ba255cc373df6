#pragma once
// A board screen: "jigsaw" (4x4), "jigsaw5x5" or "jigsaw6x6", one class driven
// by its BoardVariant. The screen object keeps the puzzle's play (a BoardPlay:
// solution, given cells, clock, picture set) while its window, built afresh on
// every load, holds the elements: cells Image1(k), pieces Image2(k), home slots
// Image3(k), chooser thumbnails Image4(k), marks Image5(k), the region
// rectangles Shape1(i), the labels and the two timers.
//
// The window is thin: the play of the puzzle (where the pieces lie, the locks,
// the clock, the check, the verdict) is a BoardPlay, which the screen feeds
// with the player's input and draws after each.

#include "board/board_keys.h"
#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/ui/board_host.h"
#include "core/twips.h"
#include "ui/screen.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QKeyEvent;
class QTimer;

namespace tessolo {

class BoardWindow;
class CaptionLabel;
class KeyCursorElement;
class PictureElement;
class PieceElement;

// The elements of a loaded board window.
struct BoardElements {
    BoardWindow* window = nullptr;
    std::vector<PictureElement*> cells;
    std::vector<PieceElement*> pieces;
    std::vector<PictureElement*> homeSlots;
    std::vector<PictureElement*> thumbnails;  // Image4(0..); on 4x4 the banner is the last
    std::vector<PictureElement*> marks;
    std::vector<CaptionLabel*> commands;      // Label3(0..5)
    PictureElement* banner = nullptr;         // Image6 (5x5, 6x6)
    CaptionLabel* levelBox = nullptr;         // Label1(0)
    CaptionLabel* ruleText = nullptr;         // Label1(1)
    CaptionLabel* clockHeading = nullptr;     // Label2(0)
    CaptionLabel* clock = nullptr;            // Label2(1)
    CaptionLabel* clockUnit = nullptr;        // Label2(2)
    CaptionLabel* verdict = nullptr;          // Label7
    KeyCursorElement* keyCursor = nullptr;
    QTimer* timer1 = nullptr;
    QTimer* timer2 = nullptr;
};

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
    void enterFastestTime(int16_t time);
    void exitBoard();
    QPixmap markPicture(Cell cell);

    const BoardVariant& variant_;
    BoardHost& host_;
    BoardPlay play_;
    BoardKeys keys_{play_};
    int shownLifted_ = -1;  // the piece drawn lifted over the cursor

    QColor background_;

    QPixmap builtInMark_;  // the design's mark, shown when a mark file is missing
    std::vector<std::pair<std::string, QPixmap>> markCache_;
};

}  // namespace tessolo
