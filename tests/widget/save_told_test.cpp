// A save that fails is told: once for each thing and reason in a run, in the
// player's words, shown at the foot of the screen on view and said through
// the screen reader; a save that goes through, or a game that keeps nothing
// by choice, tells nothing.

#include "board_test_support.h"

#include "design/save_words.h"
#include "storage/preferences.h"
#include "ui/spoken_notices.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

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
         QStringLiteral("The fastest times and options could not be kept: the disk is full.")},
        {KeptThing::TimesAndOptions, {KeptFileFailure::DiskFull, ENOSPC}, QString()},  // told already
        {KeptThing::BoardOptions, {KeptFileFailure::DiskFull, ENOSPC},
         QStringLiteral("The board options could not be kept: the disk is full.")},
        {KeptThing::TimesAndOptions, {KeptFileFailure::NotAllowed, EACCES},
         QStringLiteral("The fastest times and options could not be kept: the game folder may not be written.")},
        {KeptThing::TimesAndOptions, {KeptFileFailure::Failed, EIO},
         QStringLiteral("The fastest times and options could not be kept: the system said: Input/output error.")},
        {KeptThing::TimesAndOptions, {}, QString()},                                  // written
        {KeptThing::BoardOptions, {KeptFileFailure::NothingKept, 0}, QString()},     // said at the start
    };
    for (const auto& step : steps)
        EXPECT_EQ(notKeptOnce(step.what, step.why), step.told);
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
    const QString told = QStringLiteral(
        "The fastest times and options could not be kept: something that is not the game's file stands in its place.");
    for (int visit = 0; visit < 2; ++visit) {
        open({.boardsize = 0, .level = 0});
        click(QStringLiteral("Label3_0"));
        EXPECT_FALSE(board->isLoaded());
        EXPECT_TRUE(host.calls.contains(QStringLiteral("showStartScreen")));
        EXPECT_EQ(host.told, QStringList{told});
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("lastgame.inf"))).isDir());
}

// A tick that cannot be kept is told on the board itself: a line shown at
// its foot and said through the reader.
TEST_F(FailedSave, ATickThatCannotBeKeptIsShownAndSaid)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(kPreferencesFile)));
    open({.boardsize = 1, .level = 0});
    board->setTick(&Preferences::showMistakes, true);
    const QString told = QStringLiteral(
        "The board options could not be kept: something that is not the game's file stands in its place.");
    auto* line = board->window()->findChild<QLabel*>(QStringLiteral("ToldLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), told);
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_EQ(line->geometry().bottom(), board->window()->height() - 1);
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
