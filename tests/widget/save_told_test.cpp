// A save that fails is told: once for each thing and reason in a run, in the
// player's words, shown at the foot of the screen on view and said through
// the screen reader; a save that goes through, or a game that keeps nothing
// by choice, tells nothing.

#include "board_test_support.h"

#include "design/save_words.h"
#include "storage/saved_files.h"
#include "storage/preferences.h"
#include "ui/spoken_notices.h"
#include "ui/told_line.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <array>
#include <cerrno>

namespace tessolo::testing {
namespace {

TEST(SaveTold, EachThingAndReasonIsToldOnceInTheGamesWords)
{
    const struct {
        KeptThing what;
        KeptFileResult why;
        QString told;  // empty: nothing told
    } steps[] = {
        {KeptThing::TimesAndOptions, {KeptFileFailure::DiskFull, ENOSPC},
         QStringLiteral("Fastest times and options not kept: the disk is full.")},
        {KeptThing::TimesAndOptions, {KeptFileFailure::DiskFull, ENOSPC}, QString()},  // told already
        {KeptThing::FastestTimes, {KeptFileFailure::DiskFull, ENOSPC},
         QStringLiteral("Options kept, fastest times not: the disk is full.")},
        {KeptThing::BoardOptions, {KeptFileFailure::DiskFull, ENOSPC},
         QStringLiteral("Board options not kept: the disk is full.")},
        {KeptThing::TimesAndOptions, {KeptFileFailure::NotAllowed, EACCES},
         QStringLiteral("Fastest times and options not kept: the folder may not be written.")},
        {KeptThing::FastestTimes, {KeptFileFailure::NotAllowed, EACCES},
         QStringLiteral("Options kept, fastest times not: the folder may not be written.")},
        {KeptThing::TimesAndOptions, {KeptFileFailure::NoFolder, ENOENT},
         QStringLiteral("Fastest times and options not kept: the game folder is gone.")},
        {KeptThing::TimesAndOptions, {KeptFileFailure::Failed, EIO},
         QStringLiteral("Fastest times and options not kept: Input/output error.")},
        {KeptThing::TimesAndOptions, {}, QString()},                                  // written
        {KeptThing::BoardOptions, {KeptFileFailure::NothingKept, 0}, QString()},     // said at the start
    };
    for (const auto& step : steps)
        EXPECT_EQ(notKeptOnce(step.what, step.why), step.told);
}

// An Exit that kept the options but not the tables says only the tables were lost.
TEST(SaveTold, AnExitSaysWhetherTheOptionsWereKept)
{
    SavedFilesResult both{{KeptFileFailure::DiskFull, ENOSPC}};
    EXPECT_EQ(notKeptAtExit(both), KeptThing::TimesAndOptions);
    SavedFilesResult timesOnly{{KeptFileFailure::DiskFull, ENOSPC}, true};
    EXPECT_EQ(notKeptAtExit(timesOnly), KeptThing::FastestTimes);
}

class FailedSave : public BoardFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        home = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(home);
        BoardFixture::TearDown();
    }
    QTemporaryDir folder;
    QString home;
};

// A folder where "lastgame.inf" should be: the Exit goes to the start screen
// all the same, and the start screen is told why nothing was kept, once.
TEST_F(FailedSave, ABoardsExitTellsTheStartScreenOnce)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("lastgame.inf")));
    const QString told = QStringLiteral("Fastest times and options not kept: the file's name is taken.");
    for (int visit = 0; visit < 2; ++visit) {
        open({.boardsize = 0, .level = 0});
        click(QStringLiteral("Label3_0"));
        EXPECT_FALSE(board->isLoaded());
        EXPECT_TRUE(host.calls.contains(QStringLiteral("showStartScreen")));
        EXPECT_EQ(host.told, QStringList{told});
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("lastgame.inf"))).isDir());
}

// A folder where "highscore.inf" should be: the options are kept, and the
// player is told only the fastest times were not.
TEST_F(FailedSave, AnExitThatKeptTheOptionsSaysOnlyTheTimesWereLost)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("highscore.inf")));
    open({.boardsize = 1, .level = 0, .timerson = 1});
    click(QStringLiteral("Label3_0"));
    EXPECT_EQ(host.told, QStringList{QStringLiteral("Options kept, fastest times not: the file's name is taken.")});
    GameState read;
    read.soundon = read.timerson = read.hidedesktop = read.boardsize = -1;
    readSavedFiles(read, folder.path());
    const GameState& now = gameState();
    EXPECT_EQ((std::array{read.soundon, read.timerson, read.hidedesktop, read.boardsize}),
              (std::array{now.soundon, now.timerson, now.hidedesktop, now.boardsize}));
}

// A tick that cannot be kept is told on the board itself: a line shown at
// its foot and said through the reader.
TEST_F(FailedSave, ATickThatCannotBeKeptIsShownAndSaid)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(kPreferencesFile)));
    open({.boardsize = 1, .level = 0});
    board->setTick(&Preferences::showMistakes, true);
    const QString told = QStringLiteral("Board options not kept: the file's name is taken.");
    auto* line = board->window()->findChild<QLabel*>(QStringLiteral("ToldLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), told);
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_TRUE(toldLineBand(board->window()).contains(line->geometry()));
    EXPECT_EQ(SpokenNotices::of(board->window()).said().count(told), 1);
    // Once: the next tick that fails the same way says nothing more.
    board->setTick(&Preferences::showMistakes, false);
    EXPECT_EQ(SpokenNotices::of(board->window()).said().count(told), 1);
}

// With nothing wrong, nothing is told and nothing more is on the screen.
TEST_F(FailedSave, ASaveThatGoesThroughTellsNothing)
{
    open({.boardsize = 2, .level = 0});
    board->setTick(&Preferences::showMistakes, true);
    EXPECT_EQ(board->window()->findChild<QLabel*>(QStringLiteral("ToldLine")), nullptr);
    click(QStringLiteral("Label3_0"));
    EXPECT_TRUE(host.told.isEmpty());
    EXPECT_TRUE(QFile::exists(QStringLiteral("lastgame.inf")));
}

}  // namespace
}  // namespace tessolo::testing
