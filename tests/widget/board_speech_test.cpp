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
#include <QDir>
#include <QTemporaryDir>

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
    // For a test that writes the ticks or the saved files: a folder of its own.
    void inOwnFolder()
    {
        ASSERT_TRUE(folder_.isValid());
        home_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }
    void TearDown() override
    {
        BoardFixture::TearDown();
        if (!home_.isEmpty())
            QDir::setCurrent(home_);
    }

    int seen_ = 0;
    QTemporaryDir folder_;
    QString home_;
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
        {"redo", [&] { key(w, Qt::Key_Y, Qt::ControlModifier); }, "Redone: " + name + ", digit " + std::to_string(p) + ", tray place " + std::to_string(piece + 1)},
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

namespace tessolo::testing {
namespace {

// An arrow with nowhere further to go says which edge it met; the tray's
// layout is said once, as the cursor first comes into it; K names the
// picture each digit puts.
TEST_F(BoardSpeech, EdgesTheTraysLayoutAndTheDigitsPicturesAreSaid)
{
    QWidget* w = openByKeys();
    const int n = variant().n;
    toCell(w, 0);
    EXPECT_EQ(heard().count(QStringLiteral("The tray: 2 rows of 8")), 1) << "told as the cursor first comes into the tray";
    const struct {
        int cell;
        Qt::Key key;
        const char* said;
    } edges[] = {
        {0, Qt::Key_Left, "Left edge"},
        {n - 1, Qt::Key_Right, "Right edge"},
        {n * n - 1, Qt::Key_Down, "Bottom edge"},
    };
    for (const auto& e : edges) {
        toCell(w, e.cell);
        heard();
        key(w, e.key);
        EXPECT_EQ(heard(), QStringList{QString::fromLatin1(e.said)}) << e.said;
        EXPECT_EQ(board->keys().cursor(), (KeyPlace{KeyPlace::Kind::Cell, e.cell})) << e.said;
    }
    toCell(w, 0);
    key(w, Qt::Key_Up);
    ASSERT_EQ(board->keys().cursor().kind, KeyPlace::Kind::Tray);
    while (board->keys().cursor().kind == KeyPlace::Kind::Tray && board->keys().cursor().index >= 8)
        key(w, Qt::Key_Up);
    heard();
    key(w, Qt::Key_Up);
    EXPECT_EQ(heard(), QStringList{QStringLiteral("Top of the tray")}) << "and the layout is not told again";
    for (int i = 0; i < 8; ++i)
        key(w, Qt::Key_Left);
    EXPECT_EQ(heard().back(), QStringLiteral("Left end of the tray"));

    key(w, Qt::Key_K);
    const QStringList k = heard();
    ASSERT_EQ(k.size(), 1);
    QStringList digits;
    for (int p = 1; p <= n; ++p) {
        QString name = QString::fromUtf8(std::string(pictureName(
            pictureCatalogue(0)[static_cast<std::size_t>(board->play().pictureSet())], p)).c_str());
        name[0] = name[0].toLower();
        digits << QStringLiteral("%1 %2").arg(p).arg(name);
    }
    EXPECT_TRUE(k.front().contains(QStringLiteral("Digits: ") + digits.join(QStringLiteral(", "))))
        << k.front().toStdString();
    EXPECT_TRUE(k.front().contains(QStringLiteral("G again reads the next region"))) << k.front().toStdString();
}

// With Show mistakes ticked, a piece that repeats a picture is said to as it
// goes in; a digit whose pictures are all placed names the picture and how
// to free one.
TEST_F(BoardSpeech, AMistakeIsSaidAsItIsMadeAndADigitWithNonePlacedSaysHowToFreeOne)
{
    // The tick is written beside the saved files: in a folder of the test's own.
    inOwnFolder();
    QWidget* w = openByKeys();
    board->setTick(&Preferences::showMistakes, true);
    const int n = variant().n;
    // A free cell in a row that holds a given piece: that piece's picture repeats there.
    int cell = -1, picture = 0;
    for (int c = 0; c < n * n && cell < 0; ++c) {
        if (board->play().pieceInCell(c))
            continue;
        for (int i = 0; i < n; ++i)
            if (const int other = (c / n) * n + i;
                board->play().isGiven(other) && board->play().trayPieceOf(board->play().placed()[static_cast<std::size_t>(other)])) {
                cell = c;
                picture = board->play().placed()[static_cast<std::size_t>(other)];
                break;
            }
    }
    ASSERT_GE(cell, 0);
    toCell(w, cell);
    heard();
    key(w, static_cast<Qt::Key>(Qt::Key_0 + picture));
    const QStringList said = heard();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().contains(QStringLiteral(" in %1, repeats its picture in row %2")
                                          .arg(QString::fromStdString(at(cell, n)))
                                          .arg(cell / n + 1)))
        << said.front().toStdString();

    // Every piece of that picture into the grid, then the digit once more.
    QString last;
    for (int c = 0; c < n * n && !last.startsWith(QStringLiteral("No ")); ++c) {
        if (board->play().pieceInCell(c))
            continue;
        toCell(w, c);
        heard();
        key(w, static_cast<Qt::Key>(Qt::Key_0 + picture));
        last = heard().value(0);
    }
    QString name = QString::fromUtf8(std::string(pictureName(
        pictureCatalogue(0)[static_cast<std::size_t>(board->play().pictureSet())], picture)).c_str());
    name[0] = name[0].toLower();
    EXPECT_EQ(last, QStringLiteral("No %1 left in the tray; Delete on a placed one sends it home").arg(name));
}

// With Show mistakes ticked, a piece the pointer puts where it repeats a
// picture is said as one put by keys is; without the tick, or back in the
// tray, a drop says nothing.
TEST_F(BoardSpeech, AMistakeMadeWithThePointerIsSaidWithShowMistakesOnly)
{
    inOwnFolder();
    open({0, 0, 1, 1});
    const BoardVariant& v = variant();
    const int n = v.n;
    // A free cell in a row that holds a given piece whose picture has a piece left in the tray.
    int cell = -1, piece = -1;
    for (int c = 0; c < n * n && cell < 0; ++c) {
        if (board->play().pieceInCell(c))
            continue;
        for (int i = 0; i < n && cell < 0; ++i)
            if (const int other = (c / n) * n + i; board->play().isGiven(other))
                if (const std::optional<int> k = board->play().trayPieceOf(board->play().placed()[static_cast<std::size_t>(other)])) {
                    cell = c;
                    piece = *k;
                }
    }
    ASSERT_GE(cell, 0);
    const QPoint home = centreOf(v.trayRect(piece));
    const QPoint into = centreOf(v.cellRect(cell));

    heard();
    drag(home, into);
    ASSERT_TRUE(board->play().pieceInCell(cell));
    EXPECT_EQ(heard(), QStringList{}) << "a drop said something with Show mistakes off";
    drag(into, home);
    ASSERT_FALSE(board->play().pieceInCell(cell));

    board->setTick(&Preferences::showMistakes, true);
    heard();
    drag(home, into);
    ASSERT_TRUE(board->play().pieceInCell(cell));
    const QStringList said = heard();
    ASSERT_EQ(said.size(), 1) << said.join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(said.front().contains(QStringLiteral(" in %1, repeats its picture in row %2")
                                          .arg(QString::fromStdString(at(cell, n)))
                                          .arg(cell / n + 1)))
        << said.front().toStdString();
    drag(into, home);
    EXPECT_EQ(heard(), QStringList{}) << "a piece sent home by the pointer was said";
}

// G on a cell in several regions reads each in turn: the 4x4 corner's
// quarter then its diagonal, the 5x5 centre's two diagonals.
TEST_F(BoardSpeech, GReadsEachRegionOfACellInTurn)
{
    const struct {
        int boardsize;
        int cell;
        std::vector<const char*> headings;
    } cases[] = {
        {0, 0, {"The blue quarter: ", "The diagonal from the top left: ", "The blue quarter: "}},
        {1, 12, {"The diagonal from the top left: ", "The diagonal from the top right: ",
                 "The diagonal from the top left: "}},
    };
    for (const auto& c : cases) {
        QWidget* w = openByKeys(c.boardsize);
        toCell(w, c.cell);
        heard();
        for (const char* heading : c.headings) {
            key(w, Qt::Key_G);
            const QString said = heard().value(0);
            EXPECT_TRUE(said.startsWith(QString::fromLatin1(heading))) << heading << " / " << said.toStdString();
        }
        // Moved away and back, G starts again from the first.
        key(w, Qt::Key_Right);
        key(w, Qt::Key_Left);
        heard();
        key(w, Qt::Key_G);
        EXPECT_TRUE(heard().value(0).startsWith(QString::fromLatin1(c.headings.front())));
        board.reset();
        seen_ = 0;
    }
}

// Escape puts a lifted piece back first and only then leaves, and the
// puzzle left is kept: the next visit says so. H on a full, right grid says
// why it does nothing.
TEST_F(BoardSpeech, EscapePutsBackFirstAndThePuzzleLeftIsKept)
{
    inOwnFolder();  // leaving the board saves the game and keeps the puzzle
    QWidget* w = openByKeys();
    const int n = variant().n;
    const int free = firstFree();
    toCell(w, free);
    key(w, static_cast<Qt::Key>(Qt::Key_0 + board->play().solution().grid.at(free % n, free / n)));
    key(w, Qt::Key_Space);
    ASSERT_TRUE(board->keys().lifted());
    heard();
    key(w, Qt::Key_Escape);
    EXPECT_FALSE(board->keys().lifted());
    EXPECT_TRUE(heard().value(0).endsWith(QStringLiteral(" put back")));
    ASSERT_TRUE(board->isLoaded());
    key(w, Qt::Key_Escape);
    EXPECT_FALSE(board->isLoaded());
    board.reset();
    seen_ = 0;
    openByKeys();
    const QStringList said = heard();
    EXPECT_TRUE(said.filter(QStringLiteral("An unfinished puzzle is kept: ")).size() == 1) << said.join('|').toStdString();

    board->commandClicked(kShowSolution);
    heard();
    key(board->window(), Qt::Key_H);
    EXPECT_EQ(heard(), QStringList{QStringLiteral("The grid is full and right: there is nothing to hint")});
}

}  // namespace
}  // namespace tessolo::testing

namespace tessolo::testing {
namespace {

// A grid full but wrong in a column: after "Wrong, Try Again" the first line
// that repeats a picture is said, and which picture.
TEST_F(BoardSpeech, AWrongLineIsSaidAfterTheVerdict)
{
    QWidget* w = openByKeys();
    const int n = variant().n;
    // Two free cells in one row: their pictures swapped leave the row right
    // and two columns each with a picture twice.
    int a = -1, b = -1;
    for (int r = 0; r < n && b < 0; ++r) {
        a = b = -1;
        for (int c = 0; c < n; ++c)
            if (!board->play().pieceInCell(r * n + c))
                (a < 0 ? a : b) = r * n + c;
    }
    ASSERT_GE(b, 0) << "no row with two free cells";
    auto solved = [&](int cell) { return board->play().solution().grid.at(cell % n, cell / n); };
    for (int cell = 0; cell < n * n; ++cell) {
        if (board->play().pieceInCell(cell))
            continue;
        toCell(w, cell);
        const int picture = cell == a ? solved(b) : cell == b ? solved(a) : solved(cell);
        key(w, static_cast<Qt::Key>(Qt::Key_0 + picture));
    }
    heard();
    ASSERT_TRUE(waitForVerdict());
    const QStringList said = heard();
    const qsizetype verdict = said.indexOf(QStringLiteral("Wrong, Try Again"));
    ASSERT_GE(verdict, 0) << said.join('|').toStdString();
    ASSERT_GT(said.size(), verdict + 1);
    const int first = std::min(a % n, b % n) + 1;
    EXPECT_TRUE(said[verdict + 1].startsWith(QStringLiteral("Column %1 holds ").arg(first)))
        << said[verdict + 1].toStdString();
    EXPECT_TRUE(said[verdict + 1].endsWith(QStringLiteral(" twice"))) << said[verdict + 1].toStdString();
}

}  // namespace
}  // namespace tessolo::testing
