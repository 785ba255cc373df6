// A board as a screen reader hears it: the cursor's place takes the reader's
// focus, what a key did at the cursor is said, the summary keys read a row,
// a column, a region, the clock and the keys, a command says what it changed,
// the verdict is said as it appears, and the notices that say it all leave
// the window's pixels as they were.

#include "board_test_support.h"
#include "key_test_support.h"

#include "board/picture_catalogue.h"
#include "design/picture_words.h"
#include "design/spoken_words.h"
#include "ui/spoken_notices.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <string>

namespace tessolo::testing {
namespace {

class BoardSpeech : public BoardFixture {
protected:
    QWidget* openByKeys(int boardsize = 0)
    {
        open({boardsize, 0, 1, 1});
        QWidget* w = board->window();
        EXPECT_TRUE(waitActive(w));
        key(w, Qt::Key_Shift);  // the cursor shows from the first key on
        return w;
    }
    // What the board said since the last call, each notice as it was asked for.
    QStringList heard()
    {
        QCoreApplication::processEvents();
        const QStringList all = SpokenNotices::of(board->window()).said();
        const QStringList fresh = all.mid(seen_);
        seen_ = static_cast<int>(all.size());
        return fresh;
    }
    std::string picture(int piece) const
    {
        const PictureSet& set = pictureCatalogue(variant().boardsize)[static_cast<std::size_t>(board->play().pictureSet())];
        return std::string(pictureName(set, variant().pictureOf(piece)));
    }
    int firstFree() const
    {
        int cell = 0;
        while (board->play().pieceInCell(cell))
            ++cell;
        return cell;
    }
    int given() const
    {
        int cell = 0;
        while (!board->play().isGiven(cell))
            ++cell;
        return cell;
    }
    void toCell(QWidget* w, int cell)
    {
        const int n = variant().n;
        for (int i = 0; i < n; ++i) {
            key(w, Qt::Key_Left);
            key(w, Qt::Key_Up);
        }
        while (board->keys().cursor().kind == KeyPlace::Kind::Tray)
            key(w, Qt::Key_Down);
        for (int i = 0; i < cell % n; ++i)
            key(w, Qt::Key_Right);
        for (int i = 0; i < cell / n; ++i)
            key(w, Qt::Key_Down);
        ASSERT_EQ(board->keys().cursor(), (KeyPlace{KeyPlace::Kind::Cell, cell}));
    }
    static std::string at(int cell, int n)
    {
        return "row " + std::to_string(cell / n + 1) + ", column " + std::to_string(cell % n + 1);
    }

    int seen_ = 0;
};

bool readerFocused(QWidget* element)
{
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(element);
    return reading && reading->state().focused;
}

TEST_F(BoardSpeech, TheCursorsPlaceIsTheReadersFocus)
{
    QWidget* w = openByKeys();
    const int n = variant().n;
    const int cell = board->keys().cursor().index;
    EXPECT_TRUE(readerFocused(element(QStringLiteral("Image1_%1").arg(cell))));
    key(w, cell % n + 1 < n ? Qt::Key_Right : Qt::Key_Left);
    const int next = board->keys().cursor().index;
    ASSERT_NE(next, cell);
    EXPECT_TRUE(readerFocused(element(QStringLiteral("Image1_%1").arg(next))));
    EXPECT_FALSE(readerFocused(element(QStringLiteral("Image1_%1").arg(cell))));
    // On the tray the reader is on the piece lying at its place, or on the
    // empty place itself; a filled cell's piece is read with its cell.
    for (int i = 0; i < n; ++i)
        key(w, Qt::Key_Up);
    ASSERT_EQ(board->keys().cursor().kind, KeyPlace::Kind::Tray);
    const int place = board->keys().cursor().index;
    QWidget* onPlace = board->play().isHome(place) ? element(QStringLiteral("Image2_%1").arg(place))
                                                    : element(QStringLiteral("Image3_%1").arg(place));
    EXPECT_TRUE(readerFocused(onPlace));
    const int filled = given();
    const std::optional<int> piece = board->play().pieceInCell(filled);
    ASSERT_TRUE(piece);
    QAccessibleInterface* folded = QAccessible::queryAccessibleInterface(element(QStringLiteral("Image2_%1").arg(*piece)));
    ASSERT_NE(folded, nullptr);
    EXPECT_TRUE(folded->state().invisible);
}

TEST_F(BoardSpeech, WhatAKeyDidAtTheCursorIsSaid)
{
    QWidget* w = openByKeys();
    const int n = variant().n;
    const int free = firstFree();
    toCell(w, free);
    heard();
    const int p = board->play().solution().grid.at(free % n, free / n);
    const int piece = *board->play().trayPieceOf(p);
    const std::string name = picture(piece);
    const struct {
        const char* what;
        std::function<void()> keys;
        std::string said;
    } cases[] = {
        {"a digit", [&] { key(w, static_cast<Qt::Key>(Qt::Key_0 + p)); }, name + " in " + at(free, n)},
        {"Delete", [&] { key(w, Qt::Key_Delete); }, name + " sent home"},
        {"undo", [&] { key(w, Qt::Key_Z, Qt::ControlModifier); }, "Undone: " + name + " in " + at(free, n)},
        {"redo", [&] { key(w, Qt::Key_Y, Qt::ControlModifier); }, "Redone: " + name + ", tray place " + std::to_string(piece + 1)},
        {"nothing to redo", [&] { key(w, Qt::Key_Y, Qt::ControlModifier); }, "Nothing to redo"},
        {"a digit on a given cell", [&] { toCell(w, given()); heard(); key(w, Qt::Key_1); },
         "Row " + std::to_string(given() / n + 1) + ", column " + std::to_string(given() % n + 1) + " is given"},
        {"a lift", [&] { toCell(w, free); key(w, static_cast<Qt::Key>(Qt::Key_0 + p)); heard(); key(w, Qt::Key_Space); },
         name + " lifted"},
        {"a drop refused on a given cell", [&] { toCell(w, given()); heard(); key(w, Qt::Key_Space); },
         "Row " + std::to_string(given() / n + 1) + ", column " + std::to_string(given() % n + 1) + " is given"},
        {"Escape", [&] { key(w, Qt::Key_Escape); }, name + " put back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.keys();
        const QStringList said = heard();
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.back().toStdString(), c.said);
    }
}

TEST_F(BoardSpeech, SummaryKeysReadTheBoard)
{
    QWidget* w = openByKeys();
    const int n = variant().n;
    toCell(w, 0);
    heard();
    // The row as it lies, cell by cell, and the pictures it still misses.
    key(w, Qt::Key_R);
    QStringList said = heard();
    ASSERT_EQ(said.size(), 1);
    const std::string row = said.front().toStdString();
    EXPECT_EQ(row.rfind("Row 1: ", 0), 0u) << row;
    int empty = 0;
    for (int c = 0; c < n; ++c)
        empty += board->play().pieceInCell(c) ? 0 : 1;
    int words = 0;
    for (std::size_t at = row.find("empty"); at != std::string::npos; at = row.find("empty", at + 1))
        ++words;
    EXPECT_EQ(words, empty) << row;
    EXPECT_NE(row.find(empty > 0 ? "; missing: " : "; nothing missing"), std::string::npos) << row;

    const struct {
        Qt::Key key;
        std::string starts;
    } cases[] = {
        {Qt::Key_C, "Column 1: "},
        {Qt::Key_G, "The blue quarter: "},
        {Qt::Key_T, "0 seconds on the clock; 4x4 board, level 1"},
        {Qt::Key_K, "Arrows move the cursor"},
        {Qt::Key_F1, "Arrows move the cursor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts);
        key(w, c.key);
        said = heard();
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said.front().toStdString().rfind(c.starts, 0), 0u) << said.front().toStdString();
    }
    // The keys that read leave the board as it was.
    EXPECT_FALSE(board->play().canUndo());
}

// A diagonal reads from the top end its name gives, wherever the cursor
// stands on it.
TEST_F(BoardSpeech, TheDiagonalFromTheTopRightReadsFromTheTopRight)
{
    QWidget* w = openByKeys(1);
    const int n = variant().n;
    std::string expected = "The diagonal from the top right: ";
    for (int r = 0; r < n; ++r) {
        const std::optional<int> k = board->play().pieceInCell(r * n + (n - 1 - r));
        expected += (r > 0 ? ", " : "") + (k ? inSentence(picture(*k)).toStdString() : std::string("empty"));
    }
    toCell(w, (n - 1) * n);  // its bottom left end
    heard();
    key(w, Qt::Key_G);
    const QStringList said = heard();
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said.front().toStdString().rfind(expected + ";", 0), 0u) << said.front().toStdString();
}

TEST_F(BoardSpeech, CommandsAndTheVerdictAreSaid)
{
    open({0, 0, 1, 1});
    heard();
    click(QStringLiteral("Label3_5"));
    EXPECT_EQ(heard().join(QLatin1Char('|')).toStdString(),
              "Select a picture: " + numberWord(variant().pictureSetCount).toStdString() + " picture sets");
    click(QStringLiteral("Label3_5"));
    EXPECT_EQ(heard().join(QLatin1Char('|')).toStdString(), "Picture sets closed");
    click(QStringLiteral("Label3_1"));
    EXPECT_EQ(heard().join(QLatin1Char('|')), startAgainSentence());
    solveByDropping();
    heard();
    ASSERT_TRUE(waitForVerdict());
    const QStringList said = heard();
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said.front(), label(QStringLiteral("Label7"))->text());
    EXPECT_TRUE(said.front().startsWith(QStringLiteral("Correct in ")));
}

// Saying a sentence shows a notice that draws nothing: the board looks as it did.
TEST_F(BoardSpeech, NoticesLeaveThePixelsAsTheyWere)
{
    open({1, 1, 1, 1});
    QWidget* w = board->window();
    const QImage before = w->grab().toImage();
    SpokenNotices::of(w).say(QStringLiteral("A sentence"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->grab().toImage(), before);
}

}  // namespace
}  // namespace tessolo::testing
