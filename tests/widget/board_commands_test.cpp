// The board's commands, the picture chooser and the clock.

#include "board_test_support.h"
#include "design/screen_layout.h"

#include <ostream>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tessolo::testing {
namespace {

// The parameter is the board size, so each test below runs once per size and takes its expected
// positions and counts from variant() instead of fixed numbers.
class BoardCommands : public BoardFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BoardCommands, ShowSolutionThenStartAgain)
{
    BoardScreen& b = open({.boardsize = GetParam(), .level = 1});
    const BoardVariant& v = variant();
    // A piece pushed off somewhere first: it too ends in its cell.
    int loose = 0;
    // Stops at the first piece that is not locked. The search has no upper bound, so it relies on
    // the level leaving at least one piece movable.
    while (b.play().isLocked(loose))
        ++loose;
    b.dropPieceAt(loose, {7000, 2000});

    click("Label3_4");
    EXPECT_EQ(sounds.played.last(), "wav\\METAL2.wav");
    EXPECT_TRUE(label("Label3_2")->isVisible());
    EXPECT_FALSE(label("Label7")->isVisible());
    EXPECT_TRUE(timer("Timer1")->isActive());  // the clock runs on
    // A grid filled by the command is not put up for judging: the answer check stays off and no
    // verdict appears.
    EXPECT_FALSE(timer("Timer2")->isActive());
    // The grid is read column first, while cells are numbered row by row: with n = 4, column 1 of
    // row 2 is at(1, 2) and cell 2 * 4 + 1 = 9. The row is also needed to turn a picture into its
    // piece number.
    for (int r = 0; r < v.n; ++r)
        for (int c = 0; c < v.n; ++c)
            EXPECT_EQ(b.play().piecePosition(v.pieceFor(b.play().solution().grid.at(c, r), r)), v.cellRect(r * v.n + c).topLeft());

    // Mid-game the clock goes on from where it was.
    b.play().setSeconds(37);
    click("Label3_1");
    EXPECT_EQ(sounds.played.last(), "wav\\space.wav");
    EXPECT_TRUE(timer("Timer1")->isActive());
    // At least 37, not exactly 37, because the clock is running and may tick around the click.
    EXPECT_GE(b.play().seconds(), 37);
    EXPECT_TRUE(label("Label3_4")->isVisible());
    for (int r = 0; r < v.n; ++r) {
        for (int c = 0; c < v.n; ++c) {
            const int k = v.pieceFor(b.play().solution().grid.at(c, r), r);
            const bool given = b.play().startKeys().fixed[static_cast<std::size_t>(r * v.n + c)] == 1;
            // Start again sorts the pieces by the start keys: a given cell gets its piece back,
            // locked, and any other piece returns to the tray place with its own number.
            EXPECT_EQ(b.play().piecePosition(k), given ? v.cellRect(r * v.n + c).topLeft() : v.trayRect(k).topLeft());
            EXPECT_EQ(b.play().isLocked(k), given);
            EXPECT_TRUE(element("Image2_" + QString::number(k))->isVisible());
        }
    }
    // The whole list is compared, so the two commands may ask nothing else of the host.
    EXPECT_EQ(host.calls, (QStringList{"closeFastestTimes", "closeFastestTimes"}));
}

TEST_P(BoardCommands, NewPuzzleKeepsSetAndLevel)
{
    BoardScreen& b = open({.boardsize = GetParam(), .level = 2});
    const BoardVariant& v = variant();
    const int16_t set = b.play().pictureSet();
    // A correct solve stops the clock and brings up the verdict, which gives New Puzzle something
    // to reset in the checks below.
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    ASSERT_TRUE(label("Label3_2")->isVisible());
    sounds.played.clear();

    click("Label3_2");
    EXPECT_EQ(sounds.played, QStringList{"wav\\space.wav"});
    EXPECT_EQ(b.play().pictureSet(), set);
    // Levels count from 0 but are shown from 1, so level 2 reads "3".
    EXPECT_EQ(label("Label1_0")->text(), "3");
    EXPECT_EQ(givenCount(), v.patternSize);  // level 3 gives the pattern alone
    EXPECT_FALSE(label("Label7")->isVisible());
    EXPECT_TRUE(label("Label3_4")->isVisible());
    EXPECT_EQ(label("Label2_1")->text(), "0");
    EXPECT_TRUE(timer("Timer1")->isActive());
    for (int k = 0; k < v.cellCount(); ++k) {
        // Finds the cell whose corner the piece lies on, or -1 when it lies on none. After New
        // Puzzle a piece in a cell has to be a locked given one, and a piece outside has to be in
        // its own tray place.
        const int cell = [&] {
            for (int i = 0; i < v.cellCount(); ++i)
                if (b.play().piecePosition(k) == v.cellRect(i).topLeft())
                    return i;
            return -1;
        }();
        if (cell < 0) {
            EXPECT_EQ(b.play().piecePosition(k), v.trayRect(k).topLeft());
        } else {
            EXPECT_TRUE(b.play().isLocked(k) && b.play().startKeys().fixed[static_cast<std::size_t>(cell)] == 1) << k;
        }
    }
}

TEST_P(BoardCommands, ChooserOpensChoosesAndCloses)
{
    BoardScreen& b = open({.boardsize = GetParam(), .level = 0});
    const BoardVariant& v = variant();
    // The banner, where there is one, takes the index just after the last picture set: with 4 sets
    // the choices are Image4_0 to Image4_3 and the banner is Image4_4.
    const int elements = v.pictureSetCount + (v.bannerInChooser ? 1 : 0);
    auto thumbsShown = [&] {
        int shown = 0;
        for (int k = 0; k < elements; ++k)
            shown += element("Image4_" + QString::number(k))->isVisible();
        return shown;
    };
    EXPECT_EQ(thumbsShown(), 0);

    click("Label3_5");
    EXPECT_TRUE(b.play().chooserOpen());
    EXPECT_EQ(label("Label3_5")->text(), "Show Rules");
    EXPECT_EQ(label("Label1_1")->text(), "Select a picture");
    EXPECT_EQ(thumbsShown(), elements);
    EXPECT_EQ(sounds.played, QStringList{"wav\\space.wav"});

    const int choice = v.pictureSetCount - 1;
    // Choosing a picture must neither reveal nor hide New Puzzle, so its state is kept for
    // comparison after the click.
    const QString before = label("Label3_2")->isVisible() ? "shown" : "hidden";
    click("Image4_" + QString::number(choice));
    EXPECT_EQ(b.play().pictureSet(), choice);
    EXPECT_TRUE(b.play().chooserOpen());
    EXPECT_EQ(thumbsShown(), elements);
    // The sound count tracks which clicks did something: 1 after opening, 2 after the choice,
    // still 2 after the banner, 3 after closing.
    EXPECT_EQ(sounds.played.size(), 2);
    EXPECT_EQ(label("Label3_2")->isVisible() ? "shown" : "hidden", before);

    if (v.bannerInChooser) {
        click("Image4_" + QString::number(v.pictureSetCount));
        EXPECT_EQ(b.play().pictureSet(), choice);
        EXPECT_EQ(sounds.played.size(), 2);
    }

    click("Label3_5");
    EXPECT_FALSE(b.play().chooserOpen());
    EXPECT_EQ(label("Label3_5")->text(), "Change Pictures");
    // The rules text has to come back exactly as the layout for this size defines it.
    EXPECT_EQ(label("Label1_1")->text().toStdString(), boardLayout(v.boardsize).at("Label1_1").text);
    EXPECT_EQ(thumbsShown(), 0);
    EXPECT_EQ(sounds.played.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardCommands, ::testing::Range(0, kBoardSizes));

TEST_F(BoardFixture, ChooserClosedAgainAfterLeavingTheBoard)
{
    // Leaving the board saves files under relative names, so the test moves to a temporary folder
    // for that step. It must move back before the folder is removed at the end of the test.
    QTemporaryDir folder;
    const QString home = QDir::currentPath();
    BoardScreen& b = open({.boardsize = 0});
    click("Label3_5");
    ASSERT_TRUE(b.play().chooserOpen());
    QDir::setCurrent(folder.path());
    click("Label3_0");
    // The exit unloaded the board; showing it again must not bring back the open chooser.
    b.show();
    QDir::setCurrent(home);
    EXPECT_FALSE(b.play().chooserOpen());
    EXPECT_EQ(label("Label3_5")->text(), "Change Pictures");
    EXPECT_FALSE(element("Image4_0")->isVisible());
}

TEST_F(BoardFixture, SilentWithSoundOff)
{
    BoardScreen& b = open({.boardsize = 1, .level = 1, .soundon = 0});
    click("Label3_5");
    click("Image4_2");
    click("Label3_4");
    click("Label3_1");
    click("Label3_2");
    EXPECT_TRUE(sounds.played.isEmpty());

    // Drops, the verdict and even the way out stay silent too.
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    // The folder changes only after the assertion above, since a failed ASSERT returns at once and
    // would leave later tests running in the wrong directory.
    QTemporaryDir folder;
    const QString home = QDir::currentPath();
    QDir::setCurrent(folder.path());
    click("Label3_0");
    QDir::setCurrent(home);
    EXPECT_FALSE(b.isLoaded());
    EXPECT_TRUE(sounds.played.isEmpty()) << sounds.played.join(' ').toStdString();
}

struct ClockCase {
    int timerson;
    bool shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClockCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ClockCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << "timerson " << t.timerson;
}

class BoardClock : public BoardFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(BoardClock, ShownAndCountingOnlyWithTimersOn)
{
    const ClockCase& t = GetParam();
    BoardScreen& b = open({.boardsize = 0, .level = 0, .timerson = t.timerson});
    // Label3_3, the Fastest Times command, comes and goes with the clock's own labels.
    for (const char* name : {"Label2_0", "Label2_1", "Label2_2", "Label3_3"})
        EXPECT_EQ(label(name)->isVisible(), t.shown) << name;
    EXPECT_EQ(timer("Timer1")->isActive(), t.shown);
    EXPECT_EQ(timer("Timer1")->interval(), 1000);
    if (!t.shown)
        return;
    EXPECT_EQ(label("Label2_1")->text(), "0");
    // Waits for a real tick; 3000 ms leaves slack over the 1000 ms interval on a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label("Label2_1")->text() == "1"; }, 3000));
    // The clock wraps: a tick at 9999 gives 0, not 10000. Calling the tick directly avoids the
    // wait.
    b.play().setSeconds(9999);
    b.clockTick();
    EXPECT_EQ(label("Label2_1")->text(), "0");
}

INSTANTIATE_TEST_SUITE_P(Timers, BoardClock, ::testing::Values(ClockCase{0, false}, ClockCase{1, true}));

TEST_F(BoardFixture, StartAgainAfterASolveCountsFromZeroEvenWithoutTimers)
{
    BoardScreen& b = open({.boardsize = 0, .level = 2, .timerson = 0});
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_FALSE(timer("Timer1")->isActive());
    click("Label3_1");
    // Start again after a solve starts the timer even with timerson 0; only the display stays
    // hidden. Mid-game it would keep the seconds, here they restart at 0.
    EXPECT_TRUE(timer("Timer1")->isActive());
    EXPECT_EQ(b.play().seconds(), 0);
    EXPECT_FALSE(label("Label2_1")->isVisible());
}

TEST_F(BoardFixture, FastestTimesInTheBoardColour)
{
    open({.boardsize = 2, .level = 1});
    click("Label3_3");
    // The close request comes first, so a table already open is dealt with before the new one is
    // shown.
    EXPECT_EQ(host.calls, (QStringList{"closeFastestTimes", "showFastestTimes"}));
    EXPECT_EQ(host.fastestBackground, QColor(255, 0, 255));
    EXPECT_TRUE(sounds.played.isEmpty());
}

struct ExitCase {
    const char* how;
    bool windowClose;
};

void PrintTo(const ExitCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << t.how;
}

class BoardExit : public BoardFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(BoardExit, SavesShowsTheStartScreenAndUnloads)
{
    QTemporaryDir folder;
    const QString home = QDir::currentPath();
    BoardScreen& b = open({.boardsize = 0, .level = 0});
    gameState().soundon = 1;
    gameState().timerson = 1;
    gameState().boardsize = 2;
    QDir::setCurrent(folder.path());
    // Both ways out share the expectations below, so closing the window must save, call the host
    // and click just as the command does.
    if (GetParam().windowClose)
        b.window()->close();
    else
        click("Label3_0");
    // Looked up while the temporary folder is still current, because the names are relative; the
    // result is asserted after moving back.
    const bool saved = QFile::exists("lastgame.inf") && QFile::exists("highscore.inf");
    QDir::setCurrent(home);

    EXPECT_TRUE(saved);
    EXPECT_FALSE(b.isLoaded());
    // The order counts: the fastest times are closed both before and after the start screen is
    // shown.
    EXPECT_EQ(host.calls, (QStringList{"closeFastestTimes", "showStartScreen", "closeFastestTimes"}));
    EXPECT_EQ(sounds.played, QStringList{"wav\\click.wav"});
}

INSTANTIATE_TEST_SUITE_P(Ways, BoardExit,
                         ::testing::Values(ExitCase{"command", false}, ExitCase{"window closed", true}));

}  // namespace
}  // namespace tessolo::testing
