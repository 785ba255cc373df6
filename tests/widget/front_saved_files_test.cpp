// The saved files through the screens: options changed on the start screen
// and a name typed at a new fastest time reach the disk on a board's "Exit",
// and the title screen brought back by the start screen reads them again.

#include "front_test_support.h"

#include "screens/board/board_screen.h"
#include "fastest/fastest_insert.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tessolo::testing {
namespace {

using SavedFilesTest = FrontFixture;

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    return lines;
}

TEST_F(SavedFilesTest, BoardExitSavesWhatTheScreensChangedAndTheTitleReadsItBack)
{
    GameState saved;
    saved.soundon = 1;
    saved.timerson = 0;
    saved.hidedesktop = 0;
    saved.boardsize = 0;
    saved.times.besttime[3][0] = 50;
    saved.times.bestname[3][0] = QStringLiteral("Old");
    writeSaved(saved);

    registry->title().show();
    click(registry->title(), QStringLiteral("Label5"));
    StartScreen& start = registry->start();
    click(start, QStringLiteral("Check2"));       // Timers On
    click(start, QStringLiteral("Option1_1"));    // 5x5
    click(start, QStringLiteral("Label1_0"));     // level 1
    BoardScreen& board = registry->board(1);
    ASSERT_TRUE(onView(board));

    // A new fastest time on this board, with a name typed into the panel.
    GameState& state = gameState();
    ASSERT_TRUE(insertFastestTime(state.times, FastestTimes::tableIndex(1, 0), 20, state.newrank));
    registry->askForName();
    auto* entry = registry->fastestTimes().window()->findChild<QLineEdit*>(QStringLiteral("Text1_0"));
    ASSERT_NE(entry, nullptr);
    entry->setText(QStringLiteral("Nia, \"the fast\""));

    board.commandClicked(0);  // Exit
    EXPECT_FALSE(board.isLoaded());
    EXPECT_FALSE(registry->fastestTimes().isLoaded());
    EXPECT_TRUE(onView(start));
    // Loaded afresh, the start screen shows the options as they are in memory.
    EXPECT_TRUE(element<QCheckBox>(start, QStringLiteral("Check2"))->isChecked());
    EXPECT_TRUE(element<QRadioButton>(start, QStringLiteral("Option1_1"))->isChecked());

    const QList<QByteArray> options = linesOf(readText(QStringLiteral("lastgame.inf")));
    EXPECT_EQ(options, (QList<QByteArray>{"1", "1", "1", "1"}));
    const QList<QByteArray> times = linesOf(readText(QStringLiteral("highscore.inf")));
    ASSERT_EQ(times.size(), 90);
    // Table 3 (5x5 level 1): slot 0 at lines 4 and 13, slot 1 at lines 22 and 31.
    EXPECT_EQ(times[3], "20");
    EXPECT_EQ(times[12], "Nia, \"the fast\"");
    EXPECT_EQ(times[18 + 3], "50");
    EXPECT_EQ(times[18 + 12], "Old");

    // Changed again, then left without a board's "Exit": the title screen
    // brings back what was saved.
    click(start, QStringLiteral("Check1"));     // Play Sound off
    click(start, QStringLiteral("Option1_2"));  // 6x6
    state.times.bestname[3][0] = QStringLiteral("Changed");
    click(start, QStringLiteral("Label3_0"));
    EXPECT_EQ(registry->title().okCaption(), QStringLiteral("Cancel"));
    EXPECT_EQ(state.soundon, 1);
    EXPECT_EQ(state.timerson, 1);
    EXPECT_EQ(state.boardsize, 1);
    EXPECT_EQ(state.times.bestname[3][0], QStringLiteral("Nia, \"the fast\""));
    EXPECT_EQ(state.loadfailed, 0);

    // "Cancel" goes back to the start screen showing them.
    click(registry->title(), QStringLiteral("Label5"));
    EXPECT_TRUE(element<QCheckBox>(registry->start(), QStringLiteral("Check1"))->isChecked());
    EXPECT_TRUE(element<QCheckBox>(registry->start(), QStringLiteral("Check2"))->isChecked());
    EXPECT_TRUE(element<QRadioButton>(registry->start(), QStringLiteral("Option1_1"))->isChecked());
}

// A name typed since the panel's last capture is stored as the board's
// "Exit" closes the panel, before the save: that Exit writes it, and the
// next one, entering nothing new, leaves the tables as they are.
TEST_F(SavedFilesTest, NameTypedJustBeforeExitIsSavedByThatExit)
{
    GameState saved;
    saved.timerson = 1;
    saved.times.besttime[0][0] = 50;
    saved.times.bestname[0][0] = QStringLiteral("Old");
    writeSaved(saved);
    registry->title().show();
    click(registry->title(), QStringLiteral("Label5"));
    click(registry->start(), QStringLiteral("Label1_0"));
    BoardScreen& board = registry->board(0);
    ASSERT_TRUE(onView(board));

    GameState& state = gameState();
    ASSERT_TRUE(insertFastestTime(state.times, FastestTimes::tableIndex(0, 0), 20, state.newrank));
    registry->askForName();
    auto* entry = registry->fastestTimes().window()->findChild<QLineEdit*>(QStringLiteral("Text1_0"));
    ASSERT_NE(entry, nullptr);
    QTest::keyClicks(entry, QStringLiteral("Late"));
    board.commandClicked(0);  // Exit, before the next capture
    EXPECT_EQ(state.times.bestname[0][0], QStringLiteral("Late"));
    const QByteArray first = readText(QStringLiteral("highscore.inf"));
    const QList<QByteArray> times = linesOf(first);
    ASSERT_EQ(times.size(), 90);
    EXPECT_EQ(times[0], "20");
    EXPECT_EQ(times[9], "Late");
    EXPECT_EQ(times[18], "50");
    EXPECT_EQ(times[18 + 9], "Old");
    EXPECT_EQ(times[36], "0");

    click(registry->start(), QStringLiteral("Label1_0"));
    registry->board(0).commandClicked(0);
    EXPECT_EQ(readText(QStringLiteral("highscore.inf")), first);
}

TEST_F(SavedFilesTest, WithoutReadableFilesOptionsStayAsChangedAndExitWritesThem)
{
    registry->title().show();
    EXPECT_EQ(gameState().loadfailed, 1);
    click(registry->title(), QStringLiteral("Label5"));
    StartScreen& start = registry->start();
    // A first run: sound and clock off, 4x4.
    EXPECT_FALSE(element<QCheckBox>(start, QStringLiteral("Check1"))->isChecked());
    EXPECT_FALSE(element<QCheckBox>(start, QStringLiteral("Check2"))->isChecked());
    EXPECT_TRUE(element<QRadioButton>(start, QStringLiteral("Option1_0"))->isChecked());

    click(start, QStringLiteral("Check1"));
    click(start, QStringLiteral("Label3_0"));  // back to the title: nothing to read
    EXPECT_EQ(gameState().soundon, 1);
    EXPECT_EQ(gameState().loadfailed, 1);

    click(registry->title(), QStringLiteral("Label5"));
    click(registry->start(), QStringLiteral("Label1_2"));
    registry->board(0).commandClicked(0);
    EXPECT_EQ(linesOf(readText(QStringLiteral("lastgame.inf"))), (QList<QByteArray>{"1", "0", "1", "0"}));
    EXPECT_EQ(linesOf(readText(QStringLiteral("highscore.inf"))).size(), 90);
    // Read again, the files switch the fastest-time check back on.
    click(registry->start(), QStringLiteral("Label3_0"));
    EXPECT_EQ(gameState().loadfailed, 0);
}

}  // namespace
}  // namespace tessolo::testing
