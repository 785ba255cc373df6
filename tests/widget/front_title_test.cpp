// The title screen: the guarded load step that reads the saved files, "OK",
// "Cancel" and the picture clicks that open the game, and "Exit".

#include "front_test_support.h"

#include "screens/front/backdrop.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"
#include "ui/elements.h"

#include <QCheckBox>
#include <QRadioButton>

namespace tessolo::testing {
namespace {

using TitleTest = FrontFixture;

TEST_F(TitleTest, LoadStepReadsBothSavedFiles)
{
    GameState saved;
    saved.soundon = 1;
    saved.timerson = 1;
    saved.hidedesktop = 0;
    saved.boardsize = 2;
    saved.times.besttime[4][0] = 37;
    saved.times.bestname[4][0] = QStringLiteral("Ann");
    writeSaved(saved);
    gameState().loadfailed = 1;

    registry->title().show();
    const GameState& state = gameState();
    EXPECT_EQ(state.soundon, 1);
    EXPECT_EQ(state.timerson, 1);
    EXPECT_EQ(state.boardsize, 2);
    EXPECT_EQ(state.times.besttime[4][0], 37);
    EXPECT_EQ(state.times.bestname[4][0], QStringLiteral("Ann"));
    EXPECT_EQ(state.loadfailed, 0);
    EXPECT_TRUE(element<PictureElement>(registry->title(), QStringLiteral("Image1_0"))->hasPicture());
}

// A picture or a saved file that fails switches the fastest-time check off;
// whatever of the saved files can be read is read all the same, so that the
// next save keeps it.
TEST_F(TitleTest, AFailureSwitchesFastestTimesOffButTheSavedFilesAreRead)
{
    struct Case {
        const char* what;
        const char* missing;  // a picture or a saved file
        bool optionsRead;
        bool tablesRead;
    };
    const Case cases[] = {
        {"title picture", "Images\\tessolo.jpg", true, true},
        {"opening picture", "Images\\opening3.jpg", true, true},
        {"logo", "Images\\logo4.jpg", true, true},
        {"options file", "lastgame.inf", false, true},
        {"fastest times file", "highscore.inf", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState saved;
        saved.soundon = 1;
        saved.boardsize = 1;
        saved.times.besttime[7][4] = 321;
        saved.times.bestname[7][4] = QStringLiteral("Kept");
        writeSaved(saved);
        for (const FrontPictureFile& file : frontPictureFiles())
            writePicture(QString::fromLatin1(file.gameName), file.colour);
        QFile::remove(resolveGameFile(QString::fromLatin1(c.missing)));

        registry->title().unload();
        gameState() = GameState{};
        registry->title().show();
        EXPECT_EQ(gameState().loadfailed, 1);
        EXPECT_EQ(gameState().soundon, c.optionsRead ? 1 : 0);
        EXPECT_EQ(gameState().boardsize, c.optionsRead ? 1 : 0);
        EXPECT_EQ(gameState().times.besttime[7][4], c.tablesRead ? 321 : 0);
        EXPECT_EQ(gameState().times.bestname[7][4], c.tablesRead ? QStringLiteral("Kept") : QString());
        // The screen opens all the same.
        EXPECT_TRUE(onView(registry->title()));
    }
}

TEST_F(TitleTest, OkCancelAndThePicturesOpenTheGame)
{
    struct Case {
        const char* element;
        bool cancel;  // the title brought back by the start screen's "Exit"
        int soundon;
    };
    const Case cases[] = {
        {"Label5", false, 1}, {"Label5", true, 1}, {"Image1_0", false, 1},
        {"Image1_1", false, 0}, {"Label5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + (c.cancel ? " as Cancel" : "") + " soundon " +
                     std::to_string(c.soundon));
        GameState saved;
        saved.soundon = static_cast<int16_t>(c.soundon);
        saved.hidedesktop = 0;  // whatever the file says, the game hides the desktop
        writeSaved(saved);
        makeRegistry();
        sounds.played.clear();

        TitleScreen& title = registry->title();
        if (c.cancel)
            title.setOkCaption(QStringLiteral("Cancel"));
        title.show();
        click(title, QString::fromLatin1(c.element));

        EXPECT_EQ(gameState().hidedesktop, 1);
        EXPECT_TRUE(onView(registry->backdrop()));
        EXPECT_TRUE(onView(registry->start()));
        EXPECT_FALSE(title.isLoaded());
        EXPECT_EQ(sounds.played, c.soundon == 1 ? QStringList{"wav\\click.wav"} : QStringList{});
        // The start screen shows the box ticked (it is hidden on this screen).
        EXPECT_TRUE(element<QCheckBox>(registry->start(), QStringLiteral("Check3"))->isChecked());
    }
}

TEST_F(TitleTest, ExitEndsTheGameAtOnceWithoutSavingOrSound)
{
    GameState saved;
    saved.soundon = 1;
    writeSaved(saved);
    const QByteArray options = readText(QStringLiteral("lastgame.inf"));

    registry->title().show();
    gameState().timerson = 1;  // changed since the last save
    click(registry->title(), QStringLiteral("Label7"));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_EQ(readText(QStringLiteral("lastgame.inf")), options);
}

TEST_F(TitleTest, CloseFromTheWindowSystemIsExit)
{
    registry->title().show();
    registry->title().window()->close();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace tessolo::testing
