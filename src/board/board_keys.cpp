/*
 * Plays a board from the keyboard: boardKeyFor and markKeyFor turn Qt's keys into commands and
 * digits, and press carries a command out on the BoardPlay it was given. Between presses it keeps
 * a cursor on a cell or a tray place, the piece lifted, if there is one, and the cell the cursor
 * last left upwards for the tray. Pieces are moved through BoardPlay alone, and what the moves
 * caused comes back in the reply. layOut drops the lifted piece and the way back when a puzzle is
 * laid out.
 */
#include "board/board_keys.h"

#include <cstdlib>
#include <limits>

namespace tessolo {

namespace {

// Folds a second move's effects into the first's, so one key press reports both. Sounds keep their
// order, a flag set by either stays set, and a fastest time in `more` replaces the earlier one.
void addEffects(PlayEffects& into, const PlayEffects& more)
{
    into.sounds.insert(into.sounds.end(), more.sounds.begin(), more.sounds.end());
    into.newPuzzle = into.newPuzzle || more.newPuzzle;
    into.piecesLaidOut = into.piecesLaidOut || more.piecesLaidOut;
    into.clockRestarted = into.clockRestarted || more.clockRestarted;
    into.chooserToggled = into.chooserToggled || more.chooserToggled;
    if (more.fastestTime)
        into.fastestTime = more.fastestTime;
}

}  // namespace

BoardKeys::BoardKeys(BoardPlay& play) : play_(play) {}

TwipRect BoardKeys::rect(KeyPlace place) const
{
    const BoardVariant& v = play_.variant();
    return place.kind == KeyPlace::Kind::Cell ? v.cellRect(place.index) : v.trayRect(place.index);
}

TwipPoint BoardKeys::corner(KeyPlace place) const
{
    return rect(place).topLeft();
}

void BoardKeys::layOut()
{
    lifted_.reset();
    upFrom_.reset();
    // The cursor starts on the first empty cell in index order. When every cell is filled it stays
    // where it was.
    const int count = play_.variant().cellCount();
    for (int cell = 0; cell < count; ++cell) {
        if (!play_.pieceInCell(cell)) {
            cursor_ = {KeyPlace::Kind::Cell, cell};
            return;
        }
    }
}

std::optional<int> BoardKeys::pieceUnderCursor() const
{
    if (cursor_.kind == KeyPlace::Kind::Cell)
        return play_.pieceInCell(cursor_.index);
    // A tray place and the piece that belongs there share one number, so place 3 holds piece 3 or
    // nothing.
    if (play_.isHome(cursor_.index))
        return cursor_.index;
    return std::nullopt;
}

KeyReply BoardKeys::press(BoardKey key, int picture)
{
    KeyReply reply;
    // Every key counts as taken, even one that changes nothing; the one exception is PutBack with
    // nothing to put back or close.
    reply.taken = true;
    switch (key) {
    case BoardKey::Left:
    case BoardKey::Right:
    case BoardKey::Up:
    case BoardKey::Down:
        step(key);
        break;
    case BoardKey::Take:
        if (lifted_) {
            const int k = *lifted_;
            // Refused before the lift is dropped, so the piece stays lifted and can be put down
            // elsewhere.
            if (cursor_.kind == KeyPlace::Kind::Cell && play_.isGiven(cursor_.index)) {
                reply.refusal = KeyReply::Refusal::GivenCell;
                break;
            }
            lifted_.reset();
            // Putting down may take two moves, the old piece going home and the new one coming in.
            // The count from before both lets joinMovesSince join them.
            const std::size_t before = play_.movesEntered();
            if (cursor_.kind == KeyPlace::Kind::Cell) {
                // A piece set down again in its own cell is the old piece itself and must not be
                // sent home first.
                if (const std::optional<int> old = play_.pieceInCell(cursor_.index); old && *old != k)
                    reply.effects = sendHome(*old);
            }
            addEffects(reply.effects, play_.moveTo(k, corner(cursor_)));
            play_.joinMovesSince(before);
        } else if (const std::optional<int> k = pieceUnderCursor(); k && !play_.isLocked(*k)) {
            lifted_ = k;
        }
        break;
    case BoardKey::PutBack:
        // With nothing lifted Escape closes the chooser, as a second "Change
        // Pictures" does; with that closed too it is the window's way out.
        if (lifted_) {
            // Lifting only noted the piece's number and moved nothing on the board, so forgetting
            // the number is enough to put it back.
            lifted_.reset();
        } else if (play_.chooserOpen()) {
            reply.effects = play_.command(BoardCommand::ToggleChooser);
        } else {
            reply.taken = false;
        }
        break;
    case BoardKey::Picture: {
        if (cursor_.kind != KeyPlace::Kind::Cell)
            break;
        if (play_.isGiven(cursor_.index)) {
            reply.refusal = KeyReply::Refusal::GivenCell;
            break;
        }
        // Looked up before anything changes: when no piece with that picture is to be had, the
        // lifted piece and the one in the cell both stay as they are.
        const std::optional<int> k = play_.trayPieceOf(picture);
        if (!k)
            break;
        lifted_.reset();
        const std::size_t before = play_.movesEntered();
        // A piece already in the cell makes room: it goes home first.
        if (const std::optional<int> old = play_.pieceInCell(cursor_.index); old && !play_.isLocked(*old))
            reply.effects = sendHome(*old);
        addEffects(reply.effects, play_.moveToCell(*k, cursor_.index));
        play_.joinMovesSince(before);
        break;
    }
    case BoardKey::Clear:
        if (cursor_.kind != KeyPlace::Kind::Cell)
            break;
        if (play_.isGiven(cursor_.index)) {
            reply.refusal = KeyReply::Refusal::GivenCell;
            break;
        }
        if (const std::optional<int> k = play_.pieceInCell(cursor_.index); k && !play_.isLocked(*k)) {
            lifted_.reset();
            reply.effects = sendHome(*k);
        }
        break;
    case BoardKey::Undo:
        // Undo and redo may move the very piece that is lifted, so the lift is dropped first.
        lifted_.reset();
        reply.effects = play_.undo();
        break;
    case BoardKey::Redo:
        lifted_.reset();
        reply.effects = play_.redo();
        break;
    }
    return reply;
}

PlayEffects BoardKeys::sendHome(int k)
{
    return play_.moveTo(k, play_.variant().trayRect(k).topLeft());
}

// ---------------------------------------------------------------- the cursor

std::optional<int> BoardKeys::trayRowOf(int place) const
{
    // `first` is the number of the row's first place, as places are numbered on from row to row.
    // With rows of 5 and 4, place 6 is not below 5, then is below 9, so it lies in row 1. A place
    // past the last row gives nullopt.
    int first = 0;
    const std::vector<TrayRow>& rows = play_.variant().trayRows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (place < first + rows[row].count)
            return static_cast<int>(row);
        first += rows[row].count;
    }
    return std::nullopt;
}

int BoardKeys::trayRowStart(int row) const
{
    // Adds up the rows before this one: with rows of 5 and 4, row 1 starts at place 5.
    int first = 0;
    for (int r = 0; r < row; ++r)
        first += play_.variant().trayRows[static_cast<std::size_t>(r)].count;
    return first;
}

int BoardKeys::nearestInTrayRow(int row, int left) const
{
    const BoardVariant& v = play_.variant();
    const int first = trayRowStart(row);
    int best = first;
    int bestDistance = std::numeric_limits<int>::max();
    for (int k = first; k < first + v.trayRows[static_cast<std::size_t>(row)].count; ++k) {
        const int distance = std::abs(v.trayRect(k).left - left);
        // Strictly less, so on a tie the lower number wins: for a left edge of 100, places at 80
        // and 120 are both 20 away and the first is kept.
        if (distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

int BoardKeys::nearestInGridRow(int row, int left) const
{
    const BoardVariant& v = play_.variant();
    // The same search over one row of cells: with n = 4, row 0 tries cells 0 to 3.
    int best = v.n * row;
    int bestDistance = std::numeric_limits<int>::max();
    for (int c = 0; c < v.n; ++c) {
        const int distance = std::abs(v.cellRect(v.n * row + c).left - left);
        if (distance < bestDistance) {
            best = v.n * row + c;
            bestDistance = distance;
        }
    }
    return best;
}

void BoardKeys::step(BoardKey arrow)
{
    // An arrow that meets an edge leaves the cursor, and the way back, as they were.
    const std::optional<UpFrom> upFrom = upFrom_;
    const KeyPlace before = cursor_;
    // Cleared before the walk, so that any step that moves the cursor forgets the way back, unless
    // it is the step up into the tray, which records a new one. walk gets the old value as a copy
    // because the member is empty by then.
    upFrom_.reset();
    walk(arrow, upFrom);
    if (cursor_ == before)
        upFrom_ = upFrom;
}

void BoardKeys::walk(BoardKey arrow, const std::optional<UpFrom>& upFrom)
{
    const BoardVariant& v = play_.variant();
    const int n = v.n;
    // Tray rows and the grid may differ in their number of places, so a step between them goes by
    // the left edge and not by the column.
    const int left = rect(cursor_).left;

    if (cursor_.kind == KeyPlace::Kind::Cell) {
        // Cells are numbered row by row: with n = 4, cell 6 is row 1, column 2, and Down leads to
        // cell 10. The checks on r and c keep Left and Right from wrapping into the next row.
        const int r = cursor_.index / n;
        const int c = cursor_.index % n;
        switch (arrow) {
        case BoardKey::Left:
            if (c > 0)
                --cursor_.index;
            break;
        case BoardKey::Right:
            if (c < n - 1)
                ++cursor_.index;
            break;
        case BoardKey::Down:
            if (r < n - 1)
                cursor_.index += n;
            break;
        case BoardKey::Up:
            if (r > 0) {
                cursor_.index -= n;
            } else {
                // The last tray row is the one that borders the grid: Up from the top cells enters
                // it, and Down from it leads back to them.
                const int place = nearestInTrayRow(static_cast<int>(v.trayRows.size()) - 1, left);
                upFrom_ = UpFrom{cursor_.index, place};
                cursor_ = {KeyPlace::Kind::Tray, place};
            }
            break;
        default:
            break;
        }
        return;
    }

    const int row = trayRowOf(cursor_.index).value_or(0);
    const int first = trayRowStart(row);
    const int last = first + v.trayRows[static_cast<std::size_t>(row)].count - 1;
    switch (arrow) {
    case BoardKey::Left:
        if (cursor_.index > first)
            --cursor_.index;
        break;
    case BoardKey::Right:
        if (cursor_.index < last)
            ++cursor_.index;
        break;
    case BoardKey::Up:
        if (row > 0)
            cursor_.index = nearestInTrayRow(row - 1, left);
        break;
    case BoardKey::Down:
        if (row + 1 < static_cast<int>(v.trayRows.size())) {
            cursor_.index = nearestInTrayRow(row + 1, left);
        } else if (upFrom && upFrom->place == cursor_.index) {
            // Down straight after Up returns to the cell it came from, even where another cell
            // lies nearer. Having gone from cell 2 to place 7, Down gives cell 2 again; after a
            // step aside in the tray the nearest top cell is taken instead.
            cursor_ = {KeyPlace::Kind::Cell, upFrom->cell};
        } else {
            cursor_ = {KeyPlace::Kind::Cell, nearestInGridRow(0, left)};
        }
        break;
    default:
        break;
    }
}

std::optional<int> markKeyFor(int key, quint32 scanCode, Qt::KeyboardModifiers modifiers, bool autoRepeat, int n,
                              bool pencil)
{
    // Qt marks keys of the number pad with a modifier of their own; without it they compare like
    // the others.
    modifiers &= ~Qt::KeypadModifier;
    if (autoRepeat)
        return std::nullopt;
    int digit = 0;
    if (modifiers == Qt::ShiftModifier) {
        // With Shift held, Qt may report the symbol on the key instead of its digit, so the key's
        // position in the digit row is read: two past the first is 3. The key itself is used only
        // when there is no scan code.
        if (scanCode >= kDigitRowScanCode1 && scanCode < kDigitRowScanCode1 + 9)
            digit = static_cast<int>(scanCode - kDigitRowScanCode1) + 1;
        else if (scanCode == 0 && key >= Qt::Key_1 && key <= Qt::Key_9)
            digit = key - Qt::Key_0;
    } else if (modifiers == Qt::NoModifier && pencil && key >= Qt::Key_1 && key <= Qt::Key_9) {
        // With the pencil on, a plain digit is a mark here and a Picture command in boardKeyFor,
        // so whichever is asked first decides.
        digit = key - Qt::Key_0;
    }
    // Zero means no digit was read, and a digit above n has no picture on this board: with n = 4,
    // 5 is refused.
    if (digit < 1 || digit > n)
        return std::nullopt;
    return digit;
}

std::optional<KeyCommand> boardKeyFor(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, int n)
{
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && key == Qt::Key_Z)
        return KeyCommand{BoardKey::Undo};
    if ((modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z)
        || (modifiers == Qt::ControlModifier && key == Qt::Key_Y))
        return KeyCommand{BoardKey::Redo};
    // From here on only bare keys count, so Shift with an arrow, for one, is not a board key.
    if (modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left: return KeyCommand{BoardKey::Left};
    case Qt::Key_Right: return KeyCommand{BoardKey::Right};
    case Qt::Key_Up: return KeyCommand{BoardKey::Up};
    case Qt::Key_Down: return KeyCommand{BoardKey::Down};
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return KeyCommand{BoardKey::Clear};
    default: break;
    }
    // The arrows, clearing, undo and redo are answered above and so repeat while held. The rest
    // act once a press: a held Space would otherwise lift and put down in turn.
    if (autoRepeat)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCommand{BoardKey::Take};
    case Qt::Key_Escape: return KeyCommand{BoardKey::PutBack};
    default: break;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && key - Qt::Key_0 <= n)
        return KeyCommand{BoardKey::Picture, key - Qt::Key_0};
    return std::nullopt;
}

}  // namespace tessolo
