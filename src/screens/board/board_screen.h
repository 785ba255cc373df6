#pragma once
// A board screen: "jigsaw" (4x4), "jigsaw5x5" or "jigsaw6x6", one class driven
// by its BoardVariant. The screen object keeps the puzzle's play (a BoardPlay:
// solution, given cells, clock, picture set) while its window, built afresh on
// every load from the board's design (board_elements.h), holds the elements.
//
// The window is thin: the play of the puzzle (where the pieces lie, the locks,
// the clock, the check, the verdict) is a BoardPlay, which the screen feeds
// with the player's input and draws after each. Beside it: what the board
// says to a screen reader (board_reading.h), the pictures it shows
// (board_pictures.h), the board menu (board_menu.h) and the hint's stages
// (board_hint.h).
//
// The class's own work is in six files by what each does: board_screen.cpp
// wires the input to the play and draws the result; board_screen_help.cpp
// the board menu and the help it draws over the grid, the hint among it;
// board_screen_marks.cpp the pencil marks and the same picture picked out;
// board_screen_graded.cpp graded puzzles; board_screen_kept.cpp continuing a
// kept puzzle; board_screen_pause.cpp the pause.

#include "board/board_keys.h"
#include "board/board_play.h"
#include "board/board_variant.h"
#include "screens/board/board_elements.h"
#include "screens/board/board_graded.h"
#include "screens/board/board_help.h"
#include "screens/board/board_hint.h"
#include "screens/board/board_host.h"
#include "screens/board/board_keeping.h"
#include "screens/board/board_menu.h"
#include "screens/board/board_pause.h"
#include "screens/board/board_pencil.h"
#include "screens/board/board_pictures.h"
#include "screens/board/board_reading.h"
#include "core/twips.h"
#include "storage/preferences.h"
#include "ui/elements.h"
#include "ui/screen.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QKeyEvent;
class QMenu;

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

    // The events of the board.
    void piecePressed(int k);
    void pieceMoved(int k, TwipPoint pointer, Qt::MouseButtons buttons);
    void pieceReleased(int k);
    void commandClicked(int index);    // a command, by its BoardCommandLabel
    void thumbnailClicked(int index);  // picture set `index` in the chooser
    void clockTick();
    void checkTick();
    void backgroundMoved();
    // Any pointer move over the board window, at `at` (its pixels).
    void pointerMoved(QPoint at);
    void commandHovered();
    // A key that reached the board window; true when the board played it.
    bool boardKey(QKeyEvent* event);
    // Plays one of the board's keys, from the keyboard or the menu, and says
    // what it did; false when the key is not taken.
    bool playKey(const KeyCommand& key);

    // Puts piece k at `corner` and runs the drop, as a release there would.
    void dropPieceAt(int k, TwipPoint corner);

    // ---- the board menu and its help
    // Opens the board menu at `globalPos` (a right-click, the Menu key, Shift+F10).
    // `fromKeys` opens it on its first item, as the keys do.
    void openMenu(const QPoint& globalPos, bool fromKeys = false);
    QMenu* menu() const { return menu_.shown(); }
    // The next stage of the hint for the position on the board.
    void hintAsked();
    const BoardHint& hints() const { return hints_; }
    // Sets one of the board menu's ticks and keeps it in the preferences file.
    void setTick(bool Preferences::*tick, bool on);
    const Preferences& preferences() const { return menu_.ticks(); }
    // ---- graded puzzles (board_graded.h)
    // The grade chosen on this board (an index into boardGrades), none for
    // puzzles by level.
    std::optional<int> chosenGrade() const;
    // Chooses a grade, kept in the preferences file, and lays out a puzzle
    // of it (or, for none, a level's puzzle in place of a graded one).
    void chooseGrade(std::optional<int> grade);
    // Whether a graded puzzle waits to be laid out as soon as it is made.
    bool gradedDealPending() const { return gradedPending_; }
    // The help drawn over the grid; null until some help was first shown.
    BoardHelpLayer* helpLayer() const { return helpLayer_; }

    // ---- pencil marks and the same picture picked out (board_pencil.h)
    // The pencil marks drawn in the grid's cells; null until a mark first existed.
    PencilDrawing* pencilDrawing() const { return pencil_; }
    // Toggles picture's mark in the cell under the key cursor, and says so.
    void markKey(int picture);
    void fillMarks();
    void clearMarks();
    // The picture picked out now (0 for none).
    int pickedOut() const { return pickedOut_; }

    // ---- continuing later and pausing (board_keeping.h, board_pause.h)
    const BoardKeeping& keeping() const { return keeping_; }
    // Lays out the board's kept puzzle in place of the one in play, which is
    // kept in its turn: choosing again brings it back.
    void continueKept();
    // What the board menu's Continue lays out, if anything.
    std::optional<KeptPuzzle> puzzleToContinue() const;
    // Pause stops the clock and covers the grid and the tray; any click or
    // key goes on.
    void pause();
    void goOn();
    bool paused() const { return pause_.paused(); }

protected:
    QWidget* createWindow() override;
    void formLoad() override;
    void formUnload() override;

private:
    // Draws the play's new state and does what the input asked for.
    void apply(const PlayEffects& fx);
    void drawKeys();
    void drawLevel();
    // A piece the keys carry goes back to where the play has it.
    void dropLifted();
    void drawHelp();
    void drawPencil();
    // Picks out `picture` (0 for none) as the pointer or the cursor shows it.
    void pickOut(int picture);
    void drawPickedOut();
    // The picture of the piece under the key cursor, while the cursor shows.
    int pictureUnderCursor() const;
    // The picture of the piece the pointer is on at `at`, given or not; else
    // the key cursor's while it shows.
    int pictureAt(QPoint at) const;
    // Says what a toggle of picture's mark in `cell` did.
    void sayMark(int cell, int picture);
    // A summary key (R, C, G, T, K or F1); true when it was one.
    bool summaryKey(QKeyEvent* event);
    // Says `sentence` through the board window's screen reader.
    void say(const QString& sentence);
    void enterFastestTime(int16_t time);
    // A graded puzzle's solve: into its grade's table, and the name asked for.
    void enterGradedTime(int16_t time);
    void exitBoard();
    void dropHint();
    BoardHelpLayer& help();
    // A New Puzzle of the grade chosen: the start made ready, or one laid
    // out as soon as it is made.
    void dealGraded();
    void gradedReady(int grade);

    const BoardVariant& variant_;
    BoardHost& host_;
    BoardPlay play_;
    BoardKeys keys_{play_};
    BoardReading reading_{variant_, play_, keys_};
    BoardPictures pictures_{variant_};
    BoardHint hints_{variant_, play_};
    int shownLifted_ = -1;  // the piece drawn lifted over the cursor

    QColor background_;

    // The board menu and its ticks, and the help they draw over the grid,
    // made on first use so that a board without it stays as it always was.
    BoardMenu menu_;
    GradedDealer dealer_{variant_};
    bool gradedPending_ = false;
    QPointer<BoardHelpLayer> helpLayer_;
    QPointer<PencilDrawing> pencil_;
    int pickedOut_ = 0;

    // An unfinished puzzle kept to continue later, and the pause.
    BoardKeeping keeping_{play_};
    std::optional<KeptPuzzle> replaced_;  // the puzzle a Continue replaced before it was played
    BoardPause pause_{variant_};
};

}  // namespace tessolo
