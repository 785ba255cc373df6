#pragma once
// Keeping a board's unfinished puzzle to continue later, and the pause.
//
// The puzzle in play is written to its board size's file once it has been
// played on this visit: within a quarter of a second of a settled change (a
// drop, an undo, a command; never during a drag), so that a storm of keys
// writes at most four times a second; at once when the board is left (Exit,
// Escape, the window's close) and when the desktop session ends. A move only
// notes that the board settled; a timer of the visit, four times a second,
// looks whether the puzzle changed and writes it, so that keeping adds next
// to nothing to the move itself. A solved
// puzzle is removed. A puzzle laid out by opening the board and not yet
// played leaves the kept one in place, so that the board menu can continue
// it; the first change of the puzzle in play takes its place.

#include "board/board_play.h"
#include "board/kept_puzzle.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace tessolo {

// How long after a settled change the puzzle is written.
inline constexpr int kKeepDelayMilliseconds = 250;

class BoardKeeping final : public QObject {
    Q_OBJECT
public:
    BoardKeeping(const BoardPlay& play, QObject* parent = nullptr);

    // A new visit, its puzzle laid out: nothing played yet.
    void startVisit();
    // After any input: when the puzzle in play changed (a piece, the
    // histories, the pictures, the help used), it is kept a moment later, or
    // removed at once when `solved`.
    void settled(bool solved);
    // Writes a change still waiting, now.
    void keepNow();
    // The puzzle in play is kept now, with the clock's seconds, if it was
    // played (the desktop session ends).
    void keepPlayed();
    // The visit ends (the board is left): the same, and nothing more is kept.
    void leave();
    // Whether the puzzle in play has been played on this visit.
    bool played() const { return played_; }

    // The kept puzzle of this board, read afresh; a bad file is set aside.
    std::optional<KeptPuzzle> keptPuzzle() const;
    // Whether the file may hold a puzzle other than the one in play: none
    // was written on this visit yet. Only then does the menu offer it.
    bool keptIsOther() const { return !fileInPlay_; }
    // The kept puzzle was laid out in place of the one in play, and counts
    // as played. `fileHoldsIt`: the replaced one was never played, and the
    // file keeps the continued one, whatever happens before its next move;
    // else the file holds the replaced one until then.
    void continued(bool fileHoldsIt);

private:
    // What a change of the puzzle in play changes; the clock's ticks alone
    // are kept with the next change.
    struct Look {
        std::vector<TwipPoint> pieces;
        std::size_t undo = 0;
        std::size_t redo = 0;
        int pictureSet = -1;
        bool hint = false;
        bool offers[2] = {};
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    // Whether the board changed since it last settled.
    void lookAgain();
    void write();

    const BoardPlay& play_;
    QTimer timer_;
    Look last_;
    bool inVisit_ = false;
    bool played_ = false;
    bool settled_ = false;  // the board settled since the last look
    bool waiting_ = false;  // a change not yet written
    bool fileInPlay_ = false;
};

}  // namespace tessolo
