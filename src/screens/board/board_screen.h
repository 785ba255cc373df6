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
#include "screens/board/board_keeping.h"
#include "core/twips.h"
#include "storage/preferences.h"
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
class QMenu;
class QTimer;

namespace tessolo {

class BoardHelpLayer;
class CaptionLabel;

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

    // ---- the board menu and its help
    // Opens the board menu at `globalPos` (a right-click, the Menu key, Shift+F10).
    void openMenu(const QPoint& globalPos, bool fromKeys = false);
    QMenu* menu() const;
    // Hint: the next stage of the hint for the position on the board; the
    // first points at where to look, the second gives the reason, the third
    // does it. A new position starts again at the first.
    void hintAsked();
    int hintStage() const { return hintStage_; }
    const std::optional<Hint>& shownHint() const { return hint_; }
    // The hint's words on view (empty when none), and the cells its pointer marks.
    QString hintText() const;
    void setShowMistakes(bool on);
    void setOutlineRegions(bool on);
    const Preferences& preferences() const { return preferences_; }
    // The help drawn over the grid; null until some help was first shown.
    BoardHelpLayer* helpLayer() const;

    // ---- continuing later and pausing (board_keeping.h)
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
    bool paused() const { return paused_; }

protected:
    QWidget* createWindow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    void drawLevel();
    void nameElements();
    void giveCursorToReader(bool shown);
    // Says `sentence` through the board window's screen reader.
    void say(const QString& sentence);
    // Plays one of the board's keys, from the keyboard or the menu, and says
    // what it did; false when the key is not taken.
    bool playKey(const KeyCommand& key);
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
    void drawHelp();
    void dropHint();
    void showHintText(const QString& text);
    void endPointer();
    BoardHelpLayer& help();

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

    // An unfinished puzzle kept to continue later, and the pause.
    BoardKeeping keeping_{play_};
    std::optional<KeptPuzzle> replaced_;  // the puzzle a Continue replaced before it was played
    QPointer<CaptionLabel> pausePanel_;
    bool paused_ = false;

    // The board menu's help: the ticks (kept in the preferences file), the
    // hint on view and its stage, made on first use so that a board without
    // them stays as it always was.
    Preferences preferences_;
    QPointer<QMenu> menu_;
    QPointer<BoardHelpLayer> helpLayer_;
    QPointer<CaptionLabel> hintLabel_;
    QPointer<QTimer> pointerTimer_;
    std::optional<Hint> hint_;
    std::vector<int16_t> hintPosition_;
    int hintStage_ = 0;
    bool firstHint_ = false;  // the hint on view is the puzzle's first: it carries the note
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
