/*
 * Turns the state of the play and the key cursor into the sentences and element names a screen
 * reader gets. For a key, the caller takes beforeKey() first, lets the key act, and then calls
 * afterKey(), which finds what happened by comparing that copy with the play as it now is.
 * Summaries and names are worked out from the present state alone, with a little memory beside
 * them: which region was read last, whether the tray was described, and what the names were last
 * made from. newVisit() clears that memory, and must run before the elements of a new window are
 * named.
 */
#include "screens/board/board_reading.h"

#include "core/game_state.h"
#include "design/hint_words.h"
#include "design/picture_words.h"
#include "design/place_names.h"
#include "design/spoken_words.h"
#include "screens/board/board_elements.h"
#include "screens/board/board_window.h"
#include "ui/element_reading.h"
#include "ui/elements.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace tessolo {

// A set number outside the catalogue gives the nearest set in it. The catalogue must hold at least
// one set, since the upper bound is its size less one.
const PictureSet& picturesOnView(const BoardVariant& variant, const BoardPlay& play)
{
    const std::span<const PictureSet> sets = pictureCatalogue(variant.boardsize);
    return sets[static_cast<std::size_t>(std::clamp<int>(play.pictureSet(), 0, static_cast<int>(sets.size()) - 1))];
}

// Looks at the key alone; the caller has to rule out modifiers and auto-repeat first.
std::optional<BoardSummary> summaryOfKey(int key)
{
    switch (key) {
    case Qt::Key_R: return BoardSummary::Row;
    case Qt::Key_C: return BoardSummary::Column;
    case Qt::Key_G: return BoardSummary::Region;
    case Qt::Key_T: return BoardSummary::Clock;
    case Qt::Key_K:
    case Qt::Key_F1: return BoardSummary::Keys;
    default: return std::nullopt;
    }
}

BoardReading::BoardReading(const BoardVariant& variant, const BoardPlay& play, const BoardKeys& keys)
    : variant_(variant), play_(play), keys_(keys)
{
}

std::string_view BoardReading::pictureOfPiece(int k) const
{
    return pictureName(picturesOnView(variant_, play_), variant_.pictureOf(k));
}

// Only a piece lying in a cell can repeat a picture, so one in the tray gives an empty string. The
// cell's index is row times n plus column: with n = 4, row 3 and column 1 (from 0) make 13.
QString BoardReading::mistakeOfPiece(int k) const
{
    const PiecePlace place = piecePlace(variant_, play_.piecePositions(), k);
    if (place.kind != PiecePlace::Kind::Cell)
        return {};
    const std::vector<int> groups =
        groupsRepeatingAt(variant_, play_.placed(), place.cell.r * variant_.n + place.cell.c);
    return groups.empty() ? QString() : placeOfPiece(k) + QStringLiteral(", ") + mistakeWords(variant_, groups);
}

QString BoardReading::placeOfPiece(int k) const
{
    const PiecePlace place = piecePlace(variant_, play_.piecePositions(), k);
    if (place.kind == PiecePlace::Kind::Cell)
        return placedSentence(pictureOfPiece(k), place.cell);
    return QString::fromStdString(pieceName(pictureOfPiece(k), place, play_.isLocked(k)));
}

// Positions and marks are copied, because the play changes its own: a reference would show the
// state after the key and no difference would be found.
BoardReading::BeforeKey BoardReading::beforeKey() const
{
    return {keys_.cursor(), keys_.lifted(), {play_.piecePositions().begin(), play_.piecePositions().end()},
            play_.chooserOpen(), play_.marks()};
}

// regionTurn_ needs no reset: -1 matches no cell, so the next region summary starts at turn 0.
void BoardReading::newVisit()
{
    trayTold_ = false;
    regionCell_ = -1;
    named_.reset();  // the window's elements are new
}

// The checks run from the most specific outcome down: a chooser that closed, a refusal by a given
// cell, and then the key itself, judged mostly by which pieces changed position.
QString BoardReading::afterKey(const KeyCommand& key, const KeyReply& reply, const BeforeKey& before,
                               bool showMistakes)
{
    regionCell_ = -1;  // G starts again from a cell's first region
    // A key that closes the chooser says only that.
    if (before.chooserOpen && !play_.chooserOpen())
        return chooserClosedSentence();
    const KeyPlace cursor = keys_.cursor();
    const Cell cell{cursor.index % variant_.n, cursor.index / variant_.n};
    if (reply.refusal == KeyReply::Refusal::GivenCell)
        return givenCellSentence(cell);
    // The pieces the key moved, where they lie now: the one it put last first.
    std::vector<int> moved;
    for (int k = 0; k < variant_.cellCount(); ++k)
        if (play_.piecePosition(k) != before.positions[static_cast<std::size_t>(k)])
            moved.push_back(k);
    // Pieces were collected in rising number and are described from the end: if 3 and 9 moved, 9
    // comes first, then 3, parted by a semicolon.
    auto movedPieces = [&](auto describe) {
        QStringList parts;
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            parts << describe(*it);
        return parts.join(QStringLiteral("; "));
    };
    // A piece sent home is told as such and not checked for mistakes. Elsewhere the mistake
    // sentence already begins with the piece's place, so it replaces the plain one.
    auto putOrHome = [this, showMistakes](int k) {
        if (play_.isHome(k))
            return sentHomeSentence(pictureOfPiece(k));
        const QString mistake = showMistakes ? mistakeOfPiece(k) : QString();
        return mistake.isEmpty() ? placeOfPiece(k) : mistake;
    };
    const std::optional<int> liftedBefore = before.lifted;
    switch (key.key) {
    case BoardKey::Left:
    case BoardKey::Right:
    case BoardKey::Up:
    case BoardKey::Down: {
        // The reader says the place the cursor came to; an arrow that found
        // none further that way says the edge it met.
        if (cursor == before.cursor) {
            // Indexed by the key's own value, so BoardKey has to keep Left, Right, Up and Down as
            // 0 to 3 in this order: Up is 2 and picks Top.
            static constexpr EdgeSide sides[] = {EdgeSide::Left, EdgeSide::Right, EdgeSide::Top, EdgeSide::Bottom};
            return edgeSentence(sides[static_cast<std::size_t>(key.key)], cursor.kind == KeyPlace::Kind::Tray);
        }
        // Only a step from a cell into the tray counts, and only the first of the visit; later
        // ones fall through to the empty string.
        if (cursor.kind == KeyPlace::Kind::Tray && before.cursor.kind == KeyPlace::Kind::Cell && !trayTold_) {
            trayTold_ = true;
            return trayLayoutSentence(variant_);
        }
        return {};
    }
    case BoardKey::Take:
        // Take lifts or puts down, told apart by what was lifted before. Nothing before and
        // something now is a lift; nothing at either time means the cursor had no piece to take.
        // With a piece lifted before, unchanged positions mean it went back, and changed ones are
        // told piece by piece.
        if (!liftedBefore && keys_.lifted())
            return liftedSentence(pictureOfPiece(*keys_.lifted()));
        if (!liftedBefore) {
            if (cursor.kind == KeyPlace::Kind::Cell && play_.isGiven(cursor.index))
                return givenCellSentence(cell);
            return nothingHereSentence();
        }
        if (moved.empty())
            return putBackSentence(pictureOfPiece(*liftedBefore));
        return movedPieces(putOrHome);
    case BoardKey::PutBack:
        return liftedBefore ? putBackSentence(pictureOfPiece(*liftedBefore)) : QString();
    case BoardKey::Picture:
        if (moved.empty())
            return noPictureLeftSentence(pictureName(picturesOnView(variant_, play_), key.picture));
        return movedPieces(putOrHome);
    case BoardKey::Clear:
        if (moved.empty())
            return QString::fromStdString(emptyCellName(variant_, cell));
        return movedPieces(putOrHome);
    case BoardKey::Undo:
        // With no piece moved, the step may have been one of pencil marks. It is compared
        // backwards, from now to before, to get the words of the step that was undone: taking back
        // a new mark is told as undoing "marked", not as an unmarking.
        if (moved.empty()) {
            const QString step = marksStep(play_.marks(), before.marks);
            return step.isEmpty() ? nothingToUndoSentence() : undoneSentence(step);
        }
        return undoneSentence(movedPieces([this](int k) { return placeOfPiece(k); }));
    case BoardKey::Redo:
        if (moved.empty()) {
            // Redo repeats the step, so here the comparison runs forwards, from before to now.
            const QString step = marksStep(before.marks, play_.marks());
            return step.isEmpty() ? nothingToRedoSentence() : redoneSentence(step);
        }
        return redoneSentence(movedPieces([this](int k) { return placeOfPiece(k); }));
    }
    return {};
}

QString BoardReading::marksStep(const PencilMarks& from, const PencilMarks& to) const
{
    int changes = 0;
    int added = 0;
    int lastCell = 0;
    int lastPicture = 0;
    // Stops at the shorter of the two, so marks of unequal cell counts are compared only where
    // both have cells.
    for (int cell = 0; cell < from.cellCount() && cell < to.cellCount(); ++cell)
        for (int picture = 1; picture <= variant_.n; ++picture)  // pictures count from 1
            if (from.has(cell, picture) != to.has(cell, picture)) {
                ++changes;
                // A net count of which only the sign matters: five marks filled in give 5, five
                // cleared give -5.
                added += to.has(cell, picture) ? 1 : -1;
                lastCell = cell;
                lastPicture = picture;
            }
    if (changes == 0)
        return {};
    // With a single change, the last cell and picture noted are that change. With n = 4, cell 6 is
    // column 2, row 1, counted from 0.
    if (changes == 1) {
        const std::string_view name = pictureName(picturesOnView(variant_, play_), lastPicture);
        const Cell at{lastCell % variant_.n, lastCell / variant_.n};
        return to.has(lastCell, lastPicture) ? markedSentence(name, at) : unmarkedSentence(name, at);
    }
    // Many marks in one step are a fill or a clear.
    return added > 0 ? marksFilledSentence() : marksClearedSentence();
}

// Has to be called after the command has acted, because the chooser's sentence depends on whether
// it is open now. Commands without a sentence here give an empty string.
QString BoardReading::afterCommand(int index) const
{
    switch (index) {
    case kStartAgain: return startAgainSentence();
    case kNewPuzzle: return newPuzzleSentence();
    case kShowSolution: return solutionShownSentence();
    case kChangePictures:
        return play_.chooserOpen() ? chooserOpenedSentence(variant_.pictureSetCount) : chooserClosedSentence();
    default: return {};
    }
}

QString BoardReading::afterPictures(int index) const
{
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    if (index < 0 || index >= variant_.pictureSetCount || index >= static_cast<int>(sets.size()))
        return {};
    return picturesChosenSentence(pictureSetName(sets[static_cast<std::size_t>(index)]));
}

// Keeps the order of `cells` as the order of reading. An empty cell adds an empty entry, so it is
// still told in its turn, and a repeated picture is listed each time it occurs.
QString BoardReading::lineReading(const std::vector<Cell>& cells, const QString& heading) const
{
    // What each cell holds, in order, and the pictures none of them holds.
    std::vector<std::optional<std::string_view>> contents;
    // Pictures count from 1, so there is one entry more than n and entry 0 stays unused. With n =
    // 4 and pictures 1 and 3 present, 2 and 4 are missing.
    std::vector<bool> present(static_cast<std::size_t>(variant_.n + 1), false);
    for (const Cell& at : cells) {
        const std::optional<int> k = play_.pieceInCell(at.r * variant_.n + at.c);
        if (k) {
            contents.emplace_back(pictureOfPiece(*k));
            present[static_cast<std::size_t>(variant_.pictureOf(*k))] = true;
        } else {
            contents.emplace_back(std::nullopt);
        }
    }
    const PictureSet& set = picturesOnView(variant_, play_);
    std::vector<std::string_view> missing;
    for (int p = 1; p <= variant_.n; ++p)
        if (!present[static_cast<std::size_t>(p)])
            missing.push_back(pictureName(set, p));
    return lineSummary(heading, contents, missing);
}

// Clock and keys are answered wherever the cursor is; row, column and region need it on a cell.
// Asking for anything but a region makes the next region summary start from the first again.
QString BoardReading::summary(BoardSummary what, const GameState& game)
{
    if (what != BoardSummary::Region)
        regionCell_ = -1;
    const KeyPlace cursor = keys_.cursor();
    const int n = variant_.n;
    // Holds a real cell only when the cursor is on one; the tray is turned away below before this
    // is used.
    const Cell at{cursor.index % n, cursor.index / n};
    switch (what) {
    case BoardSummary::Clock:
        return play_.clockVisible() ? clockSentence(play_.clockFace(), game.level, variant_.boardsize)
                                    : noClockSentence(game.level, variant_.boardsize);
    case BoardSummary::Keys: {
        std::vector<std::string_view> pictures;
        for (int p = 1; p <= n; ++p)
            pictures.push_back(pictureName(picturesOnView(variant_, play_), p));
        // One arg() call with all four texts fills the places in a single pass, so a percent sign
        // and digit inside a sentence is not taken for a place.
        return QStringLiteral("%1 %2. %3 %4")
            .arg(boardKeysSentence(n), digitsSentence(pictures), regionsAgainSentence(), pencilKeysSentence(n));
    }
    case BoardSummary::Row:
    case BoardSummary::Column:
    case BoardSummary::Region:
        break;
    }
    if (cursor.kind != KeyPlace::Kind::Cell)
        return inTraySentence();
    if (what == BoardSummary::Row || what == BoardSummary::Column) {
        const bool row = what == BoardSummary::Row;
        std::vector<Cell> line;
        for (int i = 0; i < n; ++i)
            line.push_back(row ? Cell{i, at.r} : Cell{at.c, i});
        return lineReading(line, row ? rowHeading(at.r) : columnHeading(at.c));
    }
    // The cursor's coloured region, then on each press again the next region
    // it lies in (a diagonal, the other diagonal).
    const std::vector<const RuleRegion*> regions = regionsToRead(variant_, at);
    // Must come before regionCell_ is set, as it compares with the cell read last. In a cell of
    // two regions, repeated presses give turns 0, 1, 0; the test for an empty list also keeps the
    // remainder from dividing by zero.
    regionTurn_ = regionCell_ == cursor.index && !regions.empty() ? (regionTurn_ + 1) % regions.size() : 0;
    regionCell_ = cursor.index;
    if (regions.empty())
        return noRegionSentence(at);
    const RuleRegion& region = *regions[regionTurn_];
    return lineReading(inReadingOrder(region.cells), regionHeading(variant_, region));
}

void BoardReading::nameElements(BoardElements& ui, bool showMistakes) const
{
    // Everything the names depend on has to be in this snapshot: a new influence left out of Named
    // would leave old names standing, because an equal snapshot ends the method early.
    Named now{{play_.piecePositions().begin(), play_.piecePositions().end()}, {}, play_.pictureSet(), play_.marks(),
              showMistakes};
    for (int k = 0; k < variant_.cellCount(); ++k)
        now.locked.push_back(play_.isLocked(k));
    if (named_ == now)
        return;
    named_ = std::move(now);
    // The words a screen reader says for every piece and cell, as they lie now.
    const BoardWords words = boardWords(play_);
    // Sets a name only where it differs, so a reader is not told of changes in elements that read
    // as before.
    auto rename = [](QWidget* element, const std::string& name) {
        const QString text = QString::fromStdString(name);
        if (element->accessibleName() != text)
            element->setAccessibleName(text);
    };
    for (std::size_t k = 0; k < words.pieces.size(); ++k) {
        PieceElement* piece = ui.pieces[k];
        rename(piece, words.pieces[k]);
        piece->setReading(words.pieceInCell[k] ? Reading::Folded : Reading::Place);
        PictureElement* home = ui.homeSlots[k];
        // A tray place without words is folded and keeps its old name, which is replaced once it
        // has words again.
        home->setReading(words.trayPlaces[k].empty() ? Reading::Folded : Reading::Place);
        if (!words.trayPlaces[k].empty())
            rename(home, words.trayPlaces[k]);
    }
    for (std::size_t cell = 0; cell < words.cells.size(); ++cell) {
        std::string name = words.cells[cell];
        // A marked mistake is read with the cell, as it is seen there.
        if (showMistakes) {
            const std::vector<int> groups = groupsRepeatingAt(variant_, play_.placed(), static_cast<int>(cell));
            if (!groups.empty())
                name += ", " + mistakeWords(variant_, groups).toStdString();
        }
        rename(ui.cells[cell], name);
    }
}

// Moves the reader's focus in three steps: find the place, give up if nothing changed, then
// release the old element and claim the new. With `shown` false the place stays null, which only
// releases the old one.
void BoardReading::focusCursor(BoardElements& ui, bool shown)
{
    // The cursor's place is the screen reader's focus while the cursor shows:
    // a cell, a piece at its tray place, or an empty tray place.
    PictureElement* place = nullptr;
    if (shown) {
        const KeyPlace at = keys_.cursor();
        const auto index = static_cast<std::size_t>(at.index);
        // A tray place is read by its piece only while that piece is home and not lifted;
        // otherwise the empty slot stands for it. With nothing lifted, the empty optional differs
        // from every index, so the comparison holds.
        if (at.kind == KeyPlace::Kind::Cell)
            place = ui.cells[index];
        else if (play_.isHome(at.index) && keys_.lifted() != at.index)
            place = ui.pieces[index];
        else
            place = ui.homeSlots[index];
    }
    // The same place is claimed again when the window's own focus was told since, as that took the
    // reader away from it.
    if (place == focused_ && !focusStale_)
        return;
    focusStale_ = false;
    // focused_ turns null by itself when its element is destroyed, so an element of a closed
    // window is not touched here.
    if (focused_)
        focused_->setReaderFocused(false);
    focused_ = place;
    if (!place)
        return;
    place->setReaderFocused(true);
    // Told once the game is back in its event loop, after any focus change
    // of the window's own that Qt tells of as the key or click ends.
    QTimer::singleShot(0, place, [this, place] {
        // The cursor may have moved on before this runs, so a call queued for a place it has left
        // does nothing.
        if (place == focused_)
            giveReaderFocus(place);
    });
}

}  // namespace tessolo
