#pragma once
// A board screen: "jigsaw" (4x4), "jigsaw5x5" or "jigsaw6x6", one class driven
// by its BoardVariant. The screen object keeps the puzzle's fields (solution,
// given cells, clock, picture set) while its window, built afresh on every
// load, holds the elements: cells Image1(k), pieces Image2(k), home slots
// Image3(k), chooser thumbnails Image4(k), marks Image5(k), the region
// rectangles Shape1(i), the labels and the two timers.
//
// The window is thin: the positions of the pieces, kept in whole twips, are the
// play state; drags and drops are decided by the plain rules of drag_drop.h,
// the solution and given cells by setsolution and setstartKeys, the verdict by
// judgeGrid.

#include "board/board_variant.h"
#include "board/solution.h"
#include "board/start_keys.h"
#include "board/ui/board_host.h"
#include "core/random_source.h"
#include "core/twips.h"
#include "ui/screen.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QTimer;

namespace tessolo {

class BoardWindow;
class CaptionLabel;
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
    QTimer* timer1 = nullptr;
    QTimer* timer2 = nullptr;
};

class BoardScreen final : public ScreenWith<BoardElements> {
    Q_OBJECT
public:
    BoardScreen(const BoardVariant& variant, BoardHost& host, QObject* parent = nullptr);
    ~BoardScreen() override;

    const BoardVariant& variant() const { return variant_; }

    // Tests replay exact draws with a scripted source.
    void setRandomSource(std::unique_ptr<RandomSource> random);

    // The board's fields.
    int16_t cellcount = 0;
    SolutionState soln;      // setsolution's grid and symmetry
    StartKeys start;         // setstart's keys and the given cells (fixed)
    int16_t secs = 0;
    int16_t chooseron = 0;
    int16_t picset = 0;

    // The corner of piece k (whole twips); valid while the screen is loaded.
    TwipPoint piecePosition(int k) const { return positions_[static_cast<std::size_t>(k)]; }
    // Whether piece k is locked in a given cell.
    bool isLocked(int k) const;

    // The board operations.
    void setsolution();
    void setstart();
    void showsoln();
    void checkanswer();
    void checkhighscore();
    void seticons();
    void setpicture();

    // The events of the board.
    void pieceMoved(int k, TwipPoint pointer, Qt::MouseButtons buttons);
    void pieceReleased(int k);
    void commandClicked(int index);  // Label3(index)
    void thumbnailClicked(int index);  // Image4(index)
    void clockTick();      // Timer1
    void checkTick();      // Timer2
    void backgroundMoved();
    void commandHovered();

    // Puts piece k at `corner` and runs the drop, as a release there would.
    void dropPieceAt(int k, TwipPoint corner);

protected:
    QWidget* createWindow() override;
    void formLoad() override;
    void formUnload() override;

private:
    void movePiece(int k, TwipPoint corner);
    void sendEveryPieceHome();
    void cancelPendingCheck();
    void toggleChooser();
    void newPuzzle();
    void exitBoard();
    void play(const char* gameName) const;
    QPixmap markPicture(Cell cell);

    const BoardVariant& variant_;
    BoardHost& host_;
    std::unique_ptr<RandomSource> random_;

    // A solve enters the fastest times once, and a puzzle whose solution was
    // shown enters them not at all until a new puzzle starts.
    bool timeRecorded_ = false;
    bool solutionShown_ = false;

    QColor background_;
    std::vector<TwipPoint> positions_;
    std::vector<TwipRect> cellRects_;
    std::vector<TwipRect> homeRects_;

    QPixmap builtInMark_;  // the design's mark, shown when a mark file is missing
    std::vector<std::pair<std::string, QPixmap>> markCache_;
};

}  // namespace tessolo
