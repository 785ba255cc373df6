#pragma once
// The file of a board's unfinished puzzle, beside the saved files: one file
// for each board, named by its side ("tessolo-unfinished-4x4.ini"), so that a
// move on one board rewrites only that board's file and two copies of the
// game playing different sizes never meet. Its text is the rules' (board/kept_puzzle.h);
// here it is only read, written and set aside.
//
// Read through the check every saved file goes through; written whole or not
// at all, as every saved file is (a temporary file renamed over it), so a
// crash at any moment leaves the last text written or the one before. A file
// that fails the check or whose text the reader refuses is moved aside as
// "...ini.damaged" and the board plays a new puzzle.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace tessolo {

// A board as its kept files name it: by its side, which its row of the
// rules' board table gives (BoardSide{variant.n}). A type of its own, so that
// a board size's index can never be taken for a side.
struct BoardSide {
    int n;
};

// Where the files lie when no folder is named: the working folder (beside
// the saved files), unless a folder is set here. Tests that play many boards
// at once in one game folder each keep their puzzles apart this way.
void setUnfinishedFolder(const QString& folder);

// "tessolo-unfinished-4x4.ini" for the board of side 4, and so on.
QString unfinishedFileName(BoardSide board);

// The text of `board`'s file in `folder` (see above when
// empty), when it passes the file check and `readable` takes it. A file
// there that fails either is moved aside and none is returned. A game that
// keeps no saved files reads none either.
std::optional<QByteArray> readUnfinished(BoardSide board, const std::function<bool(QByteArrayView)>& readable,
                                         const QString& folder = {});

// Whether a file of that name stands there at all, looked at without
// reading it (the board menu offers to continue only then).
bool unfinishedExists(BoardSide board, const QString& folder = {});

// Replaces the file with `text`; removes it. In the working folder of a game
// that keeps no saved files, neither touches anything.
bool writeUnfinished(BoardSide board, const QByteArray& text, const QString& folder = {});
bool removeUnfinished(BoardSide board, const QString& folder = {});

// The same for a board's graded start made ready and not yet laid out
// ("tessolo-graded-next-4x4.ini"), whose text is the rules' too; a start of
// the grade chosen, kept so that the board's first visit of a later run
// lays it out at once.
QString nextGradedFileName(BoardSide board);
std::optional<QByteArray> readNextGraded(BoardSide board, const std::function<bool(QByteArrayView)>& readable,
                                         const QString& folder = {});
bool writeNextGraded(BoardSide board, const QByteArray& text, const QString& folder = {});
bool removeNextGraded(BoardSide board, const QString& folder = {});

}  // namespace tessolo
