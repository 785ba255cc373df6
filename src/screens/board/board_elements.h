#pragma once
// The elements of a board window, made from the board's design as Qt's Ui::
// classes make theirs: every cell Image1(k), piece Image2(k), home slot
// Image3(k), chooser thumbnail Image4(k) and mark Image5(k), the region
// rectangles Shape1(i), the commands Label3(0..5), the labels and the two
// timers, named, placed and captioned as the design has them, in the order
// that stacks them. The board screen connects them and draws its play on them.

#include "board/board_play.h"
#include "board/board_variant.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <optional>

#include <vector>

class QTimer;

namespace tessolo {

class BoardWindow;
class CaptionLabel;
class KeyCursorElement;
class PictureElement;
class PieceElement;

// The commands Label3(0..5), in the order of the layout's places.
enum BoardCommandLabel { kExit = 0, kStartAgain, kNewPuzzle, kFastestTimes, kShowSolution, kChangePictures, kCommandLabels };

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
    QTimer* clockTimer = nullptr;             // Timer1: the clock, every second
    QTimer* checkTimer = nullptr;             // Timer2: the answer check, one second after the grid fills
};

// Makes the window and the elements it opens with: the first home slot and
// the first mark only, showing `mark`; the chooser, the verdict, the clock and
// Fastest Times hidden.
void setupBoardElements(BoardElements& ui, const BoardVariant& variant, const QPixmap& mark);
// The home slots and marks after the first, which the board makes as it
// loads, and every home slot shown on its tray place.
void addHomeSlotsAndMarks(BoardElements& ui, const BoardVariant& variant, const QPixmap& mark);

// The play drawn on the elements: the pieces where the play has them (all at
// once when laid out anew, locked by a new puzzle), the chooser open or
// closed with the captions it changes, and the clock.
void drawPieces(BoardElements& ui, const BoardPlay& play, const PlayEffects& fx);
void drawChooser(BoardElements& ui, const BoardVariant& variant, const BoardPlay& play);
void drawClock(BoardElements& ui, const BoardPlay& play);
// The commands the play offers and the verdict; the verdict's words when
// they appeared or changed, for a reader to be told.
std::optional<QString> drawVerdict(BoardElements& ui, const BoardPlay& play);
// The clock's and the check's timers, running while the play needs them.
void runTimers(BoardElements& ui, const BoardPlay& play, const PlayEffects& fx);

// The board's own corner mark, in its colour, drawn at the screen's pixel ratio.
QPixmap builtInMark(const BoardVariant& variant);

QColor toColour(Rgb rgb);

}  // namespace tessolo
