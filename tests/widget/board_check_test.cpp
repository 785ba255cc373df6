// The answer check one second after the grid fills, its verdicts and sounds,
// and the fastest times a solve enters.

#include "board_test_support.h"


#include <algorithm>

#include <ostream>

#include <functional>

namespace tessolo::testing {
namespace {

using GridMaker = std::function<std::vector<int>(const BoardVariant&, std::vector<int> solution)>;

std::vector<int> solved(const BoardVariant&, std::vector<int> solution)
{
    return solution;
}

// Two neighbours of the top row exchanged: the row still holds every
// picture, the two columns do not.
std::vector<int> rowSwapped(const BoardVariant&, std::vector<int> solution)
{
    std::swap(solution[0], solution[1]);
    return solution;
}

// Rows and columns right; the other diagonal holds one picture throughout,
// and on 6x6 the rectangles repeat pictures.
std::vector<int> cyclic(const BoardVariant& v, std::vector<int>)
{
    std::vector<int> grid;
    for (int r = 0; r < v.n; ++r)
        for (int c = 0; c < v.n; ++c)
            grid.push_back((c + r) % v.n + 1);
    return grid;
}

struct VerdictCase {
    const char* what;
    int boardsize;
    GridMaker grid;
    const char* message;  // empty: the timed success message
    bool correct;
};

void PrintTo(const VerdictCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << t.what;
}

class AnswerCheck : public BoardFixture, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(AnswerCheck, VerdictOneSecondAfterTheGridFills)
{
    const VerdictCase& t = GetParam();
    BoardScreen& b = open({.boardsize = t.boardsize, .level = 2});
    arrange(t.grid(variant(), solutionGrid()));
    QLabel* verdict = label("Label7");
    QTimer* check = timer("Timer2");
    EXPECT_FALSE(verdict->isVisible());
    EXPECT_TRUE(check->isActive());
    EXPECT_EQ(check->interval(), 1000);
    sounds.played.clear();

    ASSERT_TRUE(waitForVerdict());
    const QString expected = *t.message ? QString::fromLatin1(t.message)
                                        : "Correct in " + label("Label2_1")->text() + " seconds!!!";
    EXPECT_EQ(verdict->text(), expected);
    EXPECT_FALSE(check->isActive());
    EXPECT_EQ(sounds.played, QStringList{t.correct ? "wav\\fanf3.wav" : "wav\\boink.wav"});
    EXPECT_EQ(timer("Timer1")->isActive(), !t.correct);
    EXPECT_EQ(label("Label3_4")->isVisible(), !t.correct);
    if (t.correct) {
        EXPECT_TRUE(label("Label3_2")->isVisible());
        EXPECT_EQ(b.play().seconds(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, AnswerCheck,
    ::testing::Values(VerdictCase{"4x4 solved", 0, solved, "", true},
                      VerdictCase{"6x6 solved", 2, solved, "", true},
                      VerdictCase{"4x4 two columns wrong", 0, rowSwapped, "Wrong, Try Again", false},
                      VerdictCase{"5x5 two columns wrong", 1, rowSwapped, "Wrong, Try Again", false},
                      // Repeats in quarters too, but the diagonal ranks higher.
                      VerdictCase{"4x4 diagonal", 0, cyclic, "The Diagonals are Wrong!", false},
                      VerdictCase{"5x5 diagonal", 1, cyclic, "The Diagonals are Wrong!", false},
                      VerdictCase{"6x6 rectangles", 2, cyclic, "The Rectangles are Wrong!", false}));

TEST_F(BoardFixture, SolvedWithoutTheClockSaysWellDone)
{
    open({.boardsize = 1, .level = 1, .timerson = 0});
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(label("Label7")->text(), "Correct, Well Done!!!");
    EXPECT_TRUE(host.calls.isEmpty());  // no fastest times without the clock
    EXPECT_FALSE(label("Label2_1")->isVisible());
}

TEST_F(BoardFixture, PieceTakenOutDuringTheWaitIsJudgedWrong)
{
    BoardScreen& b = open({.boardsize = 0, .level = 2});
    solveByDropping();
    ASSERT_TRUE(timer("Timer2")->isActive());
    // Take one movable piece back to the tray: the check still runs.
    const BoardVariant& v = variant();
    int cell = 0;
    while (b.play().startKeys().fixed[static_cast<std::size_t>(cell)] == 1)
        ++cell;
    const int k = v.pieceFor(b.play().solution().grid.at(cell % v.n, cell / v.n), cell / v.n);
    b.dropPieceAt(k, v.trayRect(k).topLeft());
    EXPECT_TRUE(label("Label3_4")->isVisible());
    EXPECT_FALSE(label("Label3_2")->isVisible());
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(label("Label7")->text(), "Wrong, Try Again");
}

TEST_F(BoardFixture, ARepeatedFullGridDropKeepsTheFirstDeadline)
{
    BoardScreen& b = open({.boardsize = 0, .level = 0});
    solveByDropping();
    QTimer* check = timer("Timer2");
    ASSERT_TRUE(check->isActive());
    // Until a tenth of the second has gone: a wait started afresh would show more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !check->isActive() || check->remainingTime() <= 900; }, 5000));
    if (!check->isActive())
        GTEST_SKIP() << "the machine let the whole second pass before the check was looked at";
    // A click on a piece of the full grid drops it where it lies: still full.
    const BoardVariant& v = variant();
    int cell = 0;
    while (b.play().startKeys().fixed[static_cast<std::size_t>(cell)] == 1)
        ++cell;
    const int k = v.pieceFor(b.play().solution().grid.at(cell % v.n, cell / v.n), cell / v.n);
    b.dropPieceAt(k, v.cellRect(cell).topLeft());
    ASSERT_TRUE(check->isActive());
    EXPECT_LE(check->remainingTime(), 900);
}

// A check still waiting when a command lays out another position is
// cancelled; commands that leave the position as it is leave it waiting.
struct PendingCheckCase {
    const char* what;
    // The check armed by a wrong grid the player filled, or (with "New Puzzle"
    // on view) by a press on a piece of a shown solution.
    bool afterShownSolution;
    std::vector<const char*> clicks;  // elements clicked while the check waits
    bool cancels;
};

void PrintTo(const PendingCheckCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << t.what;
}

class PendingCheck : public BoardFixture, public ::testing::WithParamInterface<PendingCheckCase> {};

TEST_P(PendingCheck, CancelledByACommandThatLaysOutAPosition)
{
    const PendingCheckCase& t = GetParam();
    BoardScreen& b = open({.boardsize = 0, .level = 0});
    if (t.afterShownSolution) {
        click("Label3_4");
        int movable = 0;
        while (b.play().isLocked(movable))
            ++movable;
        b.dropPieceAt(movable, b.play().piecePosition(movable));
    } else {
        arrange(rowSwapped(variant(), solutionGrid()));
    }
    QTimer* check = timer("Timer2");
    ASSERT_TRUE(check->isActive());
    for (const char* name : t.clicks) {
        ASSERT_TRUE(element(QString::fromLatin1(name))->isVisible()) << name;
        click(QString::fromLatin1(name));
    }
    sounds.played.clear();
    if (!t.cancels) {
        ASSERT_TRUE(waitForVerdict());
        EXPECT_TRUE(label("Label7")->text().startsWith(t.afterShownSolution ? "Correct" : "Wrong"));
        return;
    }
    EXPECT_FALSE(check->isActive());
    // The tick the full grid's deadline would have given: no verdict, no sound, the clock on.
    b.checkTick();
    EXPECT_FALSE(label("Label7")->isVisible());
    EXPECT_FALSE(sounds.played.contains("wav\\boink.wav"));
    EXPECT_FALSE(sounds.played.contains("wav\\fanf3.wav"));
    EXPECT_TRUE(timer("Timer1")->isActive());
    EXPECT_TRUE(host.calls.filter("askForName").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PendingCheck,
    ::testing::Values(PendingCheckCase{"New Puzzle", true, {"Label3_2"}, true},
                      PendingCheckCase{"Start again", false, {"Label3_1"}, true},
                      PendingCheckCase{"Start again after a shown solution", true, {"Label3_1"}, true},
                      PendingCheckCase{"Show solution", false, {"Label3_4"}, true},
                      PendingCheckCase{"a picture choice", false, {"Label3_5", "Image4_3"}, true},
                      PendingCheckCase{"opening the chooser", false, {"Label3_5"}, false},
                      PendingCheckCase{"Fastest Times", false, {"Label3_3"}, false},
                      PendingCheckCase{"Fastest Times after a shown solution", true, {"Label3_3"}, false}));

struct RecordCase {
    const char* what;
    int loadfailed;
    bool showSolutionFirst;
    bool startAgainAfterShowing;
    int recorded;  // times entered by the first solve
};

void PrintTo(const RecordCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << t.what;
}

class FastestTimesEntry : public BoardFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(FastestTimesEntry, OneSolveEntersOnce)
{
    const RecordCase& t = GetParam();
    BoardScreen& b = open({.boardsize = 0, .level = 1});
    gameState().loadfailed = static_cast<int16_t>(t.loadfailed);
    const int table = FastestTimes::tableIndex(0, 1);
    if (t.showSolutionFirst) {
        click("Label3_4");
        if (t.startAgainAfterShowing)
            click("Label3_1");
        else
            for (int k = 0; k < variant().cellCount(); ++k)
                if (!b.play().isLocked(k))
                    b.dropPieceAt(k, variant().trayRect(k).topLeft());
    }
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    ASSERT_TRUE(label("Label7")->text().startsWith("Correct in "));
    const int16_t time = static_cast<int16_t>(label("Label2_1")->text().toInt());
    const auto& times = gameState().times.besttime[static_cast<std::size_t>(table)];
    EXPECT_EQ(host.calls.count("askForName"), t.recorded);
    EXPECT_EQ(times[0], t.recorded ? time : 0);
    EXPECT_EQ(times[1], 0);

    // Pressing a piece of the full grid checks again: fanfare, but no second entry.
    int movable = 0;
    while (b.play().isLocked(movable))
        ++movable;
    const QPoint at = centreOf({b.play().piecePosition(movable).x, b.play().piecePosition(movable).y, 1560, 1560});
    QTest::mouseClick(b.window()->windowHandle(), Qt::LeftButton, {}, at);
    label("Label7")->hide();
    sounds.played.clear();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_TRUE(sounds.played.contains("wav\\fanf3.wav"));
    EXPECT_EQ(host.calls.count("askForName"), t.recorded);
    EXPECT_EQ(times[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Solves, FastestTimesEntry,
                         ::testing::Values(RecordCase{"plain solve", 0, false, false, 1},
                                           RecordCase{"saved files unreadable", 1, false, false, 0},
                                           RecordCase{"after Show solution", 0, true, false, 0},
                                           RecordCase{"Start again keeps it out", 0, true, true, 0}));

TEST_F(BoardFixture, StartAgainAfterASolveEntersAgain)
{
    BoardScreen& b = open({.boardsize = 0, .level = 2});
    const auto& times = gameState().times.besttime[static_cast<std::size_t>(FastestTimes::tableIndex(0, 2))];
    // The clock shows at least `shown` when the grid is judged.
    auto solveShowing = [&](int16_t shown) {
        b.play().setSeconds(static_cast<int16_t>(shown - 1));
        b.clockTick();
        solveByDropping();
        return waitForVerdict();
    };
    ASSERT_TRUE(solveShowing(10));
    ASSERT_EQ(host.calls.count("askForName"), 1);

    click("Label3_1");
    ASSERT_TRUE(solveShowing(20));
    ASSERT_TRUE(label("Label7")->text().startsWith("Correct in "));
    EXPECT_EQ(host.calls.count("askForName"), 2);
    EXPECT_GE(times[0], 10);
    EXPECT_LT(times[0], 20);
    EXPECT_GE(times[1], 20);  // the replay, slower, ranks second
}

TEST_F(BoardFixture, NewPuzzleAfterShowingSolutionEntersAgain)
{
    open({.boardsize = 0, .level = 0});
    click("Label3_4");
    click("Label3_2");
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(host.calls.count("askForName"), 1);
}

}  // namespace
}  // namespace tessolo::testing
