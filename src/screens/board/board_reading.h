#pragma once
// What a board says to a screen reader: the words for what a key or a command
// did, the summaries the reading keys ask for (a row, a column, a region, the
// clock, the keys), the names its pieces and cells are read by as they lie,
// and the place that has the reader's focus while the key cursor shows. The
// words come from the play as it is after the key; the board screen says them.

#include "board/board_keys.h"
#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "core/twips.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace tessolo {

struct BoardElements;
struct GameState;
class PictureElement;

// The pictures of the set on view.
const PictureSet& picturesOnView(const BoardVariant& variant, const BoardPlay& play);

// What a reading key asks for.
enum class BoardSummary { Row, Column, Region, Clock, Keys };
// The summary Qt key `key` asks for (R, C, G, T, K or F1), if it is one.
std::optional<BoardSummary> summaryOfKey(int key);

class BoardReading {
public:
    BoardReading(const BoardVariant& variant, const BoardPlay& play, const BoardKeys& keys);

    // The board as a key found it, to tell what the key changed.
    struct BeforeKey {
        KeyPlace cursor;
        std::optional<int> lifted;
        std::vector<TwipPoint> positions;
        bool chooserOpen = false;
        PencilMarks marks;
    };
    BeforeKey beforeKey() const;
    // What a key did at the cursor, as a player is told it; empty where the
    // reader says it by itself (the place the cursor came to). An arrow that
    // met an edge says so, and the first one into the tray its layout; with
    // `showMistakes` a piece put where its picture repeats says where.
    QString afterKey(const KeyCommand& key, const KeyReply& reply, const BeforeKey& before, bool showMistakes);
    // What command `index` (a BoardCommandLabel) changed, once it has changed it.
    QString afterCommand(int index) const;
    // The picture set chosen from the chooser's thumbnail `index`; empty for the banner.
    QString afterPictures(int index) const;
    // Piece `k` where it lies and the lines it repeats a picture in ("Moustache
    // in row 4, column 2, repeats row 4"), or nothing where it repeats none.
    QString mistakeOfPiece(int k) const;
    // The summary asked for at the cursor; G again at the same cell reads its next region.
    QString summary(BoardSummary what, const GameState& game);
    // A new visit: the tray's layout is told again.
    void newVisit();

    // Names every piece, cell and tray place by what lies there now; with
    // `showMistakes` a cell that repeats a picture says where.
    void nameElements(BoardElements& ui, bool showMistakes) const;
    // The cursor's place takes the reader's focus while the cursor is `shown`.
    void focusCursor(BoardElements& ui, bool shown);
    // The window told a reader of its own focus: the cursor's place takes it back.
    void focusTold() { focusStale_ = true; }

private:
    std::string_view pictureOfPiece(int k) const;
    // The step of the pencil marks that took them from `from` to `to`, in the
    // words it was said in when made; empty where no mark changed.
    QString marksStep(const PencilMarks& from, const PencilMarks& to) const;
    QString placeOfPiece(int k) const;
    QString lineReading(const std::vector<Cell>& cells, const QString& heading) const;

    const BoardVariant& variant_;
    const BoardPlay& play_;
    const BoardKeys& keys_;
    bool trayTold_ = false;      // the tray's layout said this visit
    int regionCell_ = -1;        // the cell G read last, and which of its regions
    std::size_t regionTurn_ = 0;
    QPointer<PictureElement> focused_;  // the cursor's place, as a screen reader has the focus
    bool focusStale_ = false;           // the window's own focus told since
    // What the names were made from, this visit: a key that only moves the
    // cursor, or a drag still in the air, leaves every name as it was.
    struct Named {
        std::vector<TwipPoint> pieces;
        std::vector<bool> locked;
        int pictureSet = -1;
        PencilMarks marks;
        bool showMistakes = false;
        bool operator==(const Named&) const = default;
    };
    mutable std::optional<Named> named_;
};

}  // namespace tessolo
