#pragma once
// A board played from the keyboard, without a window: a cursor over the tray
// places and the cells, a piece lifted from one place and dropped on another,
// a picture put into a cell by its number, a piece sent home, and undo.
//
// The cursor walks the tray row by row and the grid row by row, one place a
// key, and stops at the edges; Up from the grid's top row reaches the nearest
// place of the tray's bottom row, and Down from there goes back to the cell it
// came from. Every move a key makes ends in the play's own drop (moveTo), so
// a key snaps, pushes off and fills the grid exactly as the mouse does, with
// one difference: the keys never leave a piece loose, where only the mouse
// could reach it. A drop on a given cell is refused (the piece stays lifted),
// and a drop on a filled cell sends that cell's piece home first, as a digit
// does; either way one key is one step of the undo history.

#include "board/board_play.h"
#include "core/twips.h"

#include <Qt>

#include <cstdint>
#include <optional>

namespace tessolo {

// A place the cursor can stand on: tray place k (the home of piece k) or cell k.
struct KeyPlace {
    enum class Kind : std::uint8_t { Tray, Cell };
    Kind kind = Kind::Cell;
    int index = 0;
    friend bool operator==(const KeyPlace&, const KeyPlace&) = default;
};

enum class BoardKey : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    Take,     // Space or Return: lift the piece under the cursor, or drop the lifted one
    PutBack,  // Escape: the lifted piece back where it was, or the chooser closed
    Picture,  // a digit 1..N: a tray piece of that picture into the cell
    Clear,    // Delete or Backspace: the cell's piece home to its tray place
    Undo,
    Redo,
};

// The board's key a key press names, with the digit of BoardKey::Picture.
struct KeyCommand {
    BoardKey key;
    int picture = 0;
    friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// Reads a key press as the board's keys: Qt's key code and modifiers (the
// keypad's own flag aside) and whether the key repeats, on a board of
// `n` pictures. Arrows, Delete and the undo keys repeat; a held Space,
// Return, Escape or digit does not lift, drop or fill over and over.
std::optional<KeyCommand> boardKeyFor(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, int n);

// The picture whose pencil mark a key press toggles, if it is a marking
// key: Shift with a key of the digits row, or a plain digit while the
// pencil is on (`pencil`). With Shift a digit key's text differs from one
// layout to the next ("!" here, "1" there), so the digits row is read by
// the key's place on the keyboard, `scanCode` (an X11 key code; 0 where the
// platform gives none, leaving the key's own text).
std::optional<int> markKeyFor(int key, quint32 scanCode, Qt::KeyboardModifiers modifiers, bool autoRepeat, int n,
                              bool pencil);
// The X11 key codes of the digits row's "1" .. "9", in order.
inline constexpr quint32 kDigitRowScanCode1 = 10;

// What a key did: whether the board took it (Escape with nothing lifted and
// the chooser closed is the window's way out), what the play asks of the
// screen, and whether it was refused for a reason a player is told.
struct KeyReply {
    bool taken = false;
    PlayEffects effects;
    enum class Refusal : std::uint8_t { None, GivenCell };
    Refusal refusal = Refusal::None;
};

class BoardKeys {
public:
    explicit BoardKeys(BoardPlay& play);

    KeyPlace cursor() const { return cursor_; }
    // The piece carried by the keys, shown lifted over the cursor's place.
    std::optional<int> lifted() const { return lifted_; }
    // The corner of a place: a tray place's or a cell's.
    TwipPoint corner(KeyPlace place) const;
    TwipRect rect(KeyPlace place) const;

    // After a position laid out anew (a visit, New Puzzle, a picture choice,
    // Start again): nothing lifted, the cursor on the first empty cell in
    // reading order (where it was when the grid is full).
    void layOut();
    // Lets go of a lifted piece without moving it (the mouse took over).
    void dropLift() { lifted_.reset(); }

    // `picture` is the digit of BoardKey::Picture.
    KeyReply press(BoardKey key, int picture = 0);

private:
    // The cell that Up left from the grid's top row, and the tray place it reached.
    struct UpFrom {
        int cell;
        int place;
    };

    std::optional<int> pieceUnderCursor() const;
    void step(BoardKey arrow);
    void walk(BoardKey arrow, const std::optional<UpFrom>& upFrom);
    std::optional<int> trayRowOf(int place) const;
    int trayRowStart(int row) const;
    int nearestInTrayRow(int row, int left) const;
    int nearestInGridRow(int row, int left) const;
    PlayEffects sendHome(int k);

    BoardPlay& play_;
    KeyPlace cursor_;
    std::optional<int> lifted_;
    std::optional<UpFrom> upFrom_;  // while the cursor stays where Up took it
};

}  // namespace tessolo
