// The Fastest Times panel: the rows of the chosen size, view mode from the
// board's command, name entry after a new fastest time, and the name capture.

#include "front_test_support.h"

#include "board/graded_puzzle.h"
#include "design/hint_words.h"
#include "screens/board/board_elements.h"
#include "screens/board/board_screen.h"
#include "fastest/fastest_insert.h"
#include "screens/fastest/fastest_times_screen.h"
#include "ui/elements.h"

#include <QFrame>
#include <QLineEdit>
#include <QTimer>

namespace tessolo::testing {
namespace {

// Drives the Fastest Times panel through the registry and compares two things: what its widgets
// show, found by object name, and what the game state's tables hold. The usual path is that a time
// is inserted and its rank noted in the state, askForName() opens the box over that row, and the
// typed text is copied into the table by a timer tick or as the panel closes. Widgets and tables
// can differ on purpose, because an open panel keeps the rows it was loaded with. Tests that
// change the size or the tables therefore close the panel first, or expect the old rows.
class FastestTest : public FrontFixture {
protected:
    FastestTimesScreen& panel() { return registry->fastestTimes(); }
    // Levels and ranks count from 0 and the rows are numbered straight through, five to a level:
    // level 2, rank 1 is Label8_11.
    CaptionLabel* name(int level, int rank)
    {
        return element<CaptionLabel>(panel(), QStringLiteral("Label8_%1").arg(5 * level + rank));
    }
    // Uses the same number as name(), so Label8_11 and Label9_11 are the two halves of one row.
    CaptionLabel* time(int level, int rank)
    {
        return element<CaptionLabel>(panel(), QStringLiteral("Label9_%1").arg(5 * level + rank));
    }
    // There is one box to a level, not one to a row; name entry has to place it over the row that
    // was won.
    QLineEdit* box(int level) { return element<QLineEdit>(panel(), QStringLiteral("Text1_%1").arg(level)); }
    QTimer* capture() { return element<QTimer>(panel(), QStringLiteral("Timer1")); }

    // A new time t for the table of (size, level), as the board's check enters it.
    void newTime(int size, int level, int16_t t)
    {
        GameState& state = gameState();
        // askForName() takes no arguments, so size, level and the rank written to newrank must be
        // in the state before it is called.
        state.boardsize = static_cast<int16_t>(size);
        state.level = static_cast<int16_t>(level);
        // A failed ASSERT in a helper returns from the helper alone; the calling test would go on
        // with a table that lacks the new time.
        ASSERT_TRUE(insertFastestTime(state.times, FastestTimes::tableIndex(size, level), t, state.newrank));
    }

    QString storedName(int size, int level, int rank) const
    {
        // Reads the table in the game state, not the label on the panel, so it shows what was
        // really stored.
        return gameState().times.bestname[static_cast<std::size_t>(FastestTimes::tableIndex(size, level))]
                                         [static_cast<std::size_t>(rank)];
    }

    bool waitForStored(int size, int level, int rank, const QString& expected)
    {
        // qWaitFor runs the event loop while it waits, which is what lets the capture timer tick.
        // It returns as soon as the names match, and gives up with false after two seconds, about
        // twenty ticks.
        return QTest::qWaitFor([&] { return storedName(size, level, rank) == expected; }, 2000);
    }
};

TEST_F(FastestTest, ShowsTheTablesOfTheChosenSize)
{
    GameState& state = gameState();
    for (int s = 0; s < 3; ++s) {
        for (int l = 0; l < 3; ++l) {
            const auto table = static_cast<std::size_t>(FastestTimes::tableIndex(s, l));
            // A different number of rows in each table; the last one a time of 0.
            for (int r = 0; r <= l + 1; ++r) {
                // The formula gives every time on view a number of its own, so a row taken from
                // the wrong table shows up. Size 1, level 2 gets 17, 18, 19 and 20, of which the
                // 20 is zeroed below.
                state.times.besttime[table][static_cast<std::size_t>(r)] = static_cast<int16_t>(10 * s + 3 * l + r + 1);
                state.times.bestname[table][static_cast<std::size_t>(r)] = QStringLiteral("P%1%2%3").arg(s).arg(l).arg(r);
            }
            // A time of 0 stands for no time: the row keeps its name but its time must be hidden.
            // For level 2 that is rank 3, named P123 at size 1.
            state.times.besttime[table][static_cast<std::size_t>(l + 1)] = 0;
        }
    }
    const char* titles[] = {"Tessolo 4x4 Fastest Times", "Tessolo 5x5 Fastest Times", "Tessolo 6x6 Fastest Times"};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(titles[s]);
        // The rows are filled when the panel loads, so it has to be unloaded before the next size
        // can show.
        panel().unload();
        state.boardsize = static_cast<int16_t>(s);
        panel().show();
        EXPECT_EQ(element<CaptionLabel>(panel(), QStringLiteral("Label2"))->text(), QString::fromLatin1(titles[s]));
        for (int l = 0; l < 3; ++l) {
            for (int r = 0; r < 5; ++r) {
                SCOPED_TRACE(::testing::Message() << "level " << l << " rank " << r);
                // For level 1, ranks 0 to 2 have names but only ranks 0 and 1 have times; ranks 3
                // and 4 were not filled and must read as empty text.
                const bool named = r <= l + 1;
                const bool timed = r <= l;
                EXPECT_TRUE(name(l, r)->isVisible()) << "every name is shown, empty ones too";
                EXPECT_EQ(name(l, r)->text(), named ? QStringLiteral("P%1%2%3").arg(s).arg(l).arg(r) : QString());
                EXPECT_EQ(time(l, r)->isVisible(), timed);
                if (timed) {
                    EXPECT_EQ(time(l, r)->text(), QString::number(10 * s + 3 * l + r + 1));
                }
                EXPECT_EQ(name(l, r)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
            }
        }
    }
}

TEST_F(FastestTest, NamesThatLookLikeMarkupAreShownAsWritten)
{
    const QString names[] = {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=\"Images/tessolo.jpg\">"),
                             QStringLiteral("&amp; <i>")};
    GameState& state = gameState();
    for (int r = 0; r < 3; ++r) {
        state.times.besttime[0][static_cast<std::size_t>(r)] = static_cast<int16_t>(r + 1);
        state.times.bestname[0][static_cast<std::size_t>(r)] = names[r];
    }
    panel().show();
    for (int r = 0; r < 3; ++r) {
        // text() gives back the string as set even when a label renders it as rich text, so the
        // format has to be checked too. Left to guess, a Qt label would take the first name for
        // markup and draw a bold x.
        EXPECT_EQ(name(0, r)->textFormat(), Qt::PlainText);
        EXPECT_EQ(name(0, r)->text(), names[r]);
    }
}

TEST_F(FastestTest, ViewModeTakesTheBoardsColourAndNoName)
{
    GameState& state = gameState();
    state.times.besttime[0][0] = 12;
    state.times.bestname[0][0] = QStringLiteral("Ann");
    const QColor magenta(255, 0, 255);
    // With nullopt the panel opens on the levels' tables, whose three frames are checked below.
    registry->showFastestTimes(magenta, std::nullopt);

    EXPECT_TRUE(onView(panel()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(element<QFrame>(panel(), QStringLiteral("Frame1_%1").arg(i))->palette().color(QPalette::Window),
                  magenta);
        EXPECT_FALSE(box(i)->isVisible());
    }
    EXPECT_EQ(panel().window()->palette().color(QPalette::Window), magenta);
    EXPECT_FALSE(element<CaptionLabel>(panel(), QStringLiteral("Label1"))->isVisible());
    // The capture copies the box even when it is empty, so a timer running in view mode could wipe
    // a stored name. The check for "Ann" after Continue covers the same danger.
    EXPECT_FALSE(capture()->isActive());

    click(panel(), QStringLiteral("Label3_0"));
    EXPECT_FALSE(panel().isLoaded());
    EXPECT_EQ(state.times.bestname[0][0], QStringLiteral("Ann"));
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(FastestTest, NameEntryPutsTheBoxOverTheNewRow)
{
    struct Case {
        int size, level;
        std::vector<int16_t> before;
        int16_t t;
        int rank;
    };
    // The cases are an empty table, a time that lands between two others, and a full table whose
    // last time is equalled: the new 50 takes rank 4 from the old 50.
    const Case cases[] = {
        {0, 0, {}, 40, 0},
        {1, 2, {10, 20}, 15, 1},
        {2, 1, {10, 20, 30, 40, 50}, 50, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.size << " level " << c.level << " t " << c.t);
        // Each case needs a panel that is not already open, since an open one would keep the rows
        // and colour of the case before.
        makeRegistry();
        gameState() = GameState{};
        const auto table = static_cast<std::size_t>(FastestTimes::tableIndex(c.size, c.level));
        for (std::size_t r = 0; r < c.before.size(); ++r) {
            gameState().times.besttime[table][r] = c.before[r];
            gameState().times.bestname[table][r] = QStringLiteral("old%1").arg(r);
        }
        newTime(c.size, c.level, c.t);
        // The rank is settled before the panel opens; the box, row and label checks below all
        // count on it.
        ASSERT_EQ(gameState().newrank, c.rank);
        registry->askForName();

        EXPECT_TRUE(onView(panel()));
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(box(l)->isVisible(), l == c.level) << l;
        QLineEdit* entry = box(c.level);
        // The design has 15 twips to a pixel, so 60 twips come to 4 pixels.
        EXPECT_EQ(entry->y(), name(c.level, c.rank)->y() - 4);  // 60 twips above the row's name
        EXPECT_EQ(entry->x(), name(c.level, c.rank)->x());
        EXPECT_TRUE(entry->text().isEmpty());
        EXPECT_TRUE(element<CaptionLabel>(panel(), QStringLiteral("Label1"))->isVisible());
        EXPECT_EQ(element<CaptionLabel>(panel(), QStringLiteral("Label1"))->text(),
                  QStringLiteral("Type your name in the box"));
        EXPECT_TRUE(capture()->isActive());
        EXPECT_EQ(capture()->interval(), 100);
        // The panel keeps its design red in name entry.
        EXPECT_EQ(panel().window()->palette().color(QPalette::Window), QColor(255, 0, 0));
        // The row under the box shows the new time with its empty name.
        EXPECT_EQ(time(c.level, c.rank)->text(), QString::number(c.t));
        // In the second case rank 1 held "old1" before the insert, so an empty label here shows
        // that the new row did not inherit the name it pushed down.
        EXPECT_TRUE(name(c.level, c.rank)->text().isEmpty());
    }
}

TEST_F(FastestTest, CaptureFollowsTheTypingAndContinueKeepsIt)
{
    newTime(1, 2, 33);
    registry->askForName();
    QLineEdit* entry = box(2);
    // A widget has keyboard focus only while its window is active, so the focus check must wait
    // for the window system.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel().window()));
    EXPECT_TRUE(entry->hasFocus());

    QTest::keyClicks(entry, QStringLiteral("Bea"));
    EXPECT_TRUE(waitForStored(1, 2, 0, QStringLiteral("Bea"))) << "the capture stores within a tenth of a second";
    QTest::keyClicks(entry, QStringLiteral(" Lopez with a very long name indeed"));
    // The limit cuts typing off, not just storing: "Bea" and the next 22 characters make 25, which
    // ends the name at "very lon".
    EXPECT_EQ(entry->text().size(), 25);

    // No wait for a tick comes between the typing and this click, so the full name must be stored
    // by Continue itself.
    click(panel(), QStringLiteral("Label3_0"));
    EXPECT_FALSE(panel().isLoaded());
    EXPECT_EQ(storedName(1, 2, 0), QStringLiteral("Bea Lopez with a very lon"));
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(FastestTest, EmptyNameIsStoredEmptyAndControlCharactersNeverEnter)
{
    newTime(0, 0, 20);
    // Put in after the insert, so that an empty result can only come from the capture writing the
    // empty box over it.
    gameState().times.bestname[0][0] = QStringLiteral("stale");
    registry->askForName();
    EXPECT_TRUE(waitForStored(0, 0, 0, QString()));

    // setText() puts the whole string in at once, a way in that does not pass through key presses.
    box(0)->setText(QStringLiteral("Ann\r\nBob\tX"));
    panel().continueClicked();
    const QString stored = storedName(0, 0, 0);
    for (QChar ch : stored)
        EXPECT_FALSE(ch.category() == QChar::Other_Control) << int(ch.unicode());
    // Only the two ends are checked, so the control characters may be dropped or replaced, as long
    // as the text around them stays.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("Ann")));
    EXPECT_TRUE(stored.endsWith(QStringLiteral("X")));
}

TEST_F(FastestTest, NameSurvivesABoardCommandThatClosesThePanel)
{
    gameState().timerson = 1;
    BoardScreen& board = registry->board(0);
    board.show();
    newTime(0, 0, 25);
    registry->askForName();
    // Waiting here also makes sure that the native window exists before windowHandle() is asked
    // for its parent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel().window()));
    // The panel stays above the board it lies over.
    EXPECT_EQ(panel().window()->windowHandle()->transientParent(), board.window()->windowHandle());
    QTest::keyClicks(box(0), QStringLiteral("Cy"));
    // "New Puzzle" straight after typing, before the next capture tick.
    board.commandClicked(2);
    EXPECT_FALSE(panel().isLoaded());
    // Nothing here presses Continue, so the name has to be stored by the closing of the panel,
    // whatever closes it.
    EXPECT_EQ(storedName(0, 0, 0), QStringLiteral("Cy"));
    EXPECT_TRUE(board.isLoaded());
}

TEST_F(FastestTest, AnOpenPanelGetsTheNameBoxWithoutReloading)
{
    GameState& state = gameState();
    state.times.besttime[0][0] = 30;
    state.times.bestname[0][0] = QStringLiteral("Dee");
    const QColor blue(0, 0, 255);
    registry->showFastestTimes(blue, std::nullopt);
    // Kept to compare with later: the same window after askForName() means that the panel was not
    // built again.
    QWidget* opened = panel().window();

    newTime(0, 0, 12);  // Dee moves to rank 2
    registry->askForName();
    EXPECT_EQ(panel().window(), opened);
    // The rows are not refreshed while the panel is open.
    EXPECT_EQ(name(0, 0)->text(), QStringLiteral("Dee"));
    EXPECT_EQ(time(0, 0)->text(), QStringLiteral("30"));
    // A panel opened for name entry would be red; this one keeps the blue it was opened with,
    // along with its old rows. The table already has 12 at rank 0 while the label under the box
    // still reads "Dee".
    EXPECT_EQ(element<QFrame>(panel(), QStringLiteral("Frame1_0"))->palette().color(QPalette::Window), blue);
    EXPECT_TRUE(box(0)->isVisible());
    EXPECT_TRUE(capture()->isActive());
}

// A graded puzzle's solve: its time enters its grade's own table (never a
// level's), the panel shows the board's graded tables, a frame a grade,
// with the name box over the new row, and the name typed is kept there. The
// board's "Fastest Times" shows the same tables while a graded puzzle is
// played, and the levels' tables again once "By level" is chosen.
TEST_F(FastestTest, AGradedSolveIsNamedInItsGradesTable)
{
    GameState& state = gameState();
    state.timerson = 1;
    state.boardsize = 1;
    state.level = 2;
    BoardScreen& board = registry->board(1);
    board.show();
    const BoardVariant& v = board.variant();
    const int grade = 1;
    board.chooseGrade(grade);
    // The deal is not ready when chooseGrade() returns. Both conditions are needed: nothing still
    // pending, and the puzzle in play being of the chosen grade. The long limit allows for a slow
    // search.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board.gradedDealPending() && board.play().grade() == grade; }, 60000));
    // With 5 seconds already in the table, the solve comes second, so the rows to look at below
    // are numbered 5 * 1 + 1 = 6.
    enterGradedTime(state.graded, 1, boardGrades(v)[grade].key.data(), 5);  // a faster time, from before
    board.play().setSeconds(41);
    // Solves the puzzle by dropping the right piece on every cell that is not given. Cells count
    // along the rows, so row 2, column 3 of the 5x5 board is cell 13, while the solution's grid
    // takes the column first.
    for (int r = 0; r < v.n; ++r)
        for (int c = 0; c < v.n; ++c)
            if (!board.play().isGiven(r * v.n + c))
                board.dropPieceAt(v.pieceFor(board.play().solution().grid.at(c, r), r), v.cellRect(r * v.n + c).topLeft());
    // Nothing in the test opens the panel: the last piece completes the puzzle and the board asks
    // for the name itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().isLoaded() && panel().inNameEntry(); }, 5000));
    // Read from the board instead of taken as 41, since the clock may move on while the pieces are
    // dropped.
    const int16_t seconds = board.play().clockFace();
    EXPECT_EQ(state.times.besttime, FastestTimes{}.besttime);  // no level's table took it

    EXPECT_EQ(panel().gradedBoard(), 1);
    // The levels' frames must not exist at all here; being hidden would not be enough.
    EXPECT_EQ(panel().window()->findChild<QFrame*>(QStringLiteral("Frame1_0")), nullptr);
    const int grades = static_cast<int>(boardGrades(v).size());
    for (int g = 0; g < grades; ++g) {
        EXPECT_EQ(element<CaptionLabel>(panel(), QStringLiteral("GradedHeading_%1").arg(g))->text(),
                  gradeName(boardGrades(v)[static_cast<std::size_t>(g)].key));
        EXPECT_EQ(element<QLineEdit>(panel(), QStringLiteral("GradedNameBox_%1").arg(g))->isVisible(), g == grade);
    }
    // Four grades side by side within the panel.
    const QFrame* last = element<QFrame>(panel(), QStringLiteral("GradedFrame_%1").arg(grades - 1));
    EXPECT_LE(last->geometry().right(), panel().window()->width());
    QLineEdit* entry = element<QLineEdit>(panel(), QStringLiteral("GradedNameBox_%1").arg(grade));
    const CaptionLabel* row = element<CaptionLabel>(panel(), QStringLiteral("GradedName_%1").arg(5 * grade + 1));
    EXPECT_EQ(entry->y(), row->y() - 4);
    EXPECT_EQ(element<CaptionLabel>(panel(), QStringLiteral("GradedTime_%1").arg(5 * grade + 1))->text(),
              QString::number(seconds));
    EXPECT_EQ(entry->accessibleName(),
              QStringLiteral("%1 seconds, second fastest of 5x5 Tricky graded puzzles: type your name").arg(seconds));
    QTest::keyClicks(entry, QStringLiteral("Be"));
    // Points into the game state itself, so the same pointer later shows what the closing panel
    // wrote.
    const GradedTable* table = state.graded.find(1, boardGrades(v)[grade].key.data());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->times[1].name == QStringLiteral("Be"); }, 2000));
    // A letter typed just before a board command is kept as the panel goes.
    QTest::keyClicks(entry, QStringLiteral("a"));
    board.commandClicked(kStartAgain);
    EXPECT_FALSE(panel().isLoaded());
    // The earlier time was entered without a name and must stay so; only the second row gains the
    // final "a".
    EXPECT_EQ(table->times, (std::vector<GradedTime>{{5, {}}, {seconds, QStringLiteral("Bea")}}));

    // The board's command while the graded puzzle is on it.
    board.commandClicked(kFastestTimes);
    ASSERT_TRUE(panel().isLoaded());
    EXPECT_FALSE(panel().inNameEntry());
    EXPECT_EQ(element<CaptionLabel>(panel(), QStringLiteral("GradedName_%1").arg(5 * grade + 1))->text(),
              QStringLiteral("Bea"));
    // The grade has two times, so its third row, number 7, is free and shows no time.
    EXPECT_FALSE(element<CaptionLabel>(panel(), QStringLiteral("GradedTime_%1").arg(5 * grade + 2))->isVisible());
    const QStringList reading = panel().tablesSentence().split(QLatin1Char('\n'));
    // Only the first six lines are compared, up to the third grade. A time without a name reads as
    // its seconds alone, and times and free places add up to five.
    EXPECT_EQ(reading.mid(0, 6), (QStringList{"Fastest times of graded puzzles on the 5x5 board",
                                              "Gentle: no times yet", "Tricky: 2 times; 3 places free",
                                              "1. 5 seconds", QStringLiteral("2. Bea, %1 seconds").arg(seconds),
                                              "Fiendish: no times yet"}));
    EXPECT_EQ(element<QFrame>(panel(), QStringLiteral("GradedFrame_1"))->accessibleName(), QStringLiteral("Tricky"));

    // By level again: the levels' tables as they always were.
    board.chooseGrade(std::nullopt);
    board.commandClicked(kFastestTimes);
    ASSERT_TRUE(panel().isLoaded());
    EXPECT_NE(panel().window()->findChild<QFrame*>(QStringLiteral("Frame1_0")), nullptr);
    EXPECT_EQ(panel().window()->findChild<QFrame*>(QStringLiteral("GradedFrame_0")), nullptr);
    EXPECT_TRUE(panel().tablesSentence().startsWith(QStringLiteral("Fastest times of the 5x5 board\nLevel 1")));
}

// In view mode Page Down turns from the levels' tables to the graded
// puzzles' of the chosen size, in the panel's colour, and Page Up back; the
// levels' reading names the key once a graded table exists.
TEST_F(FastestTest, PageDownTurnsToTheGradedTablesAndPageUpBack)
{
    GameState& state = gameState();
    state.boardsize = 2;
    const QColor magenta(255, 0, 255);
    registry->showFastestTimes(magenta, std::nullopt);
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel().window()));
    EXPECT_FALSE(panel().tablesSentence().contains(QStringLiteral("Page Down")));
    // The return value is the rank, 0 in a table that was empty. The name goes in separately, as
    // it does after a real solve.
    ASSERT_EQ(enterGradedTime(state.graded, 2, "tricky", 77), 0);
    state.graded.find(2, "tricky")->times[0].name = QStringLiteral("Kai");
    // The panel may turn its page after the key press returns, hence the wait. isLoaded() is
    // tested first so that the window is looked at only when there is one; an empty optional means
    // the levels' tables.
    const auto turned = [this](std::optional<int> board) {
        return QTest::qWaitFor([&] { return panel().isLoaded() && panel().gradedBoard() == board
                                            && panel().window()->isVisible(); }, 3000);
    };
    // The panel was not reopened since the graded time went in, so the sentence must be made from
    // the current tables at each call.
    EXPECT_TRUE(panel().tablesSentence().contains(QStringLiteral("\nPage Down shows the graded puzzles' times\n")));

    QTest::keyClick(panel().window(), Qt::Key_PageDown);
    ASSERT_TRUE(turned(2));
    // Tricky is grade 1, so its first row is number 5.
    EXPECT_EQ(element<CaptionLabel>(panel(), QStringLiteral("GradedName_5"))->text(), QStringLiteral("Kai"));
    EXPECT_EQ(element<QFrame>(panel(), QStringLiteral("GradedFrame_2"))->palette().color(QPalette::Window), magenta);
    EXPECT_TRUE(panel().tablesSentence().startsWith(QStringLiteral(
        "Fastest times of graded puzzles on the 6x6 board\nGentle: no times yet\nTricky: 1 time; 4 places free\n"
        "1. Kai, 77 seconds\nFiendish: no times yet\nPage Up shows the levels' times")));
    QTest::keyClick(panel().window(), Qt::Key_PageDown);  // already there
    QTest::keyClick(panel().window(), Qt::Key_PageUp);
    ASSERT_TRUE(turned(std::nullopt));
    EXPECT_EQ(element<QFrame>(panel(), QStringLiteral("Frame1_0"))->palette().color(QPalette::Window), magenta);

    // Name entry turns no page: the name box takes the keys.
    newTime(2, 0, 30);
    registry->askForName();
    QTest::keyClick(panel().window(), Qt::Key_PageDown);
    // Lets a page turn that was put off happen now; without it the checks below could pass too
    // early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel().gradedBoard().has_value());
    EXPECT_TRUE(panel().inNameEntry());
}

TEST_F(FastestTest, CloseFromTheWindowSystemIsContinue)
{
    newTime(2, 0, 9);
    registry->askForName();
    box(0)->setText(QStringLiteral("Eve"));
    // Closes the window directly, with no tick after setText(), so the close itself must store
    // "Eve".
    panel().window()->close();
    EXPECT_FALSE(panel().isLoaded());
    EXPECT_EQ(storedName(2, 0, 0), QStringLiteral("Eve"));
}

}  // namespace
}  // namespace tessolo::testing
