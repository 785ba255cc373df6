// The start screen: its options and their sounds, the size options, the
// level buttons opening the board of the chosen size, the rules, the web link
// and "Exit" back to the title screen.

#include "front_test_support.h"

#include "screens/board/board_screen.h"
#include "screens/front/backdrop.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"
#include "ui/elements.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSettings>

#include <sys/stat.h>

namespace tessolo::testing {
namespace {

// Drives the start screen through real mouse clicks and checks the game state, the screens on
// view, the recorded sounds and the addresses opened. A test usually calls openStart, which puts
// options into the shared game state and shows the screen, then clicks elements found by name and
// reads the results back from that state, the registry and the sink. Tests that loop over cases
// unload the screen or build a new registry between passes, because the registry, the sound list
// and the opened addresses live as long as the fixture. Settings tests write their file before the
// screen is opened.
class StartTest : public FrontFixture {
protected:
    StartScreen& openStart(int soundon = 1, int timerson = 0, int hidedesktop = 1, int boardsize = 0)
    {
        // The options have to be in memory before the screen is shown, since loading takes the
        // boxes and the size from there.
        GameState& state = gameState();
        state.soundon = static_cast<int16_t>(soundon);
        state.timerson = static_cast<int16_t>(timerson);
        state.hidedesktop = static_cast<int16_t>(hidedesktop);
        state.boardsize = static_cast<int16_t>(boardsize);
        StartScreen& start = registry->start();
        start.show();
        // Forget what was played up to here, so a test counts only the sounds of its own clicks.
        sounds.played.clear();
        return start;
    }
    // Looked up afresh on every call, because unloading the screen or replacing the registry
    // leaves an earlier pointer stale. An unknown name records a failure and gives null.
    QCheckBox* box(const char* name) { return element<QCheckBox>(registry->start(), QString::fromLatin1(name)); }
    QRadioButton* size(int i) { return element<QRadioButton>(registry->start(), QStringLiteral("Option1_%1").arg(i)); }
};

TEST_F(StartTest, LoadShowsTheOptionsInMemoryWithoutChangingThem)
{
    struct Case {
        int soundon, timerson, hidedesktop, boardsize;
        int shownSize;
    };
    // The last row holds values outside the usual ones: 2 and 7 leave their boxes unticked, since
    // only exactly 1 ticks, and size 9 is shown as the first option. Memory must still hold 2, 7
    // and 9 afterwards, so showing a value must not write it back.
    const Case cases[] = {{1, 1, 0, 2, 2}, {0, 0, 1, 1, 1}, {1, 0, 1, 0, 0}, {2, 7, 0, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.soundon << c.timerson << c.hidedesktop << c.boardsize);
        // Without this the screen would still be loaded from the row before, and the test is about
        // what a fresh load shows.
        registry->start().unload();
        openStart(c.soundon, c.timerson, c.hidedesktop, c.boardsize);
        EXPECT_EQ(box("Check1")->isChecked(), c.soundon == 1);
        EXPECT_EQ(box("Check2")->isChecked(), c.timerson == 1);
        EXPECT_EQ(box("Check3")->isChecked(), c.hidedesktop == 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(size(i)->isChecked(), i == c.shownSize) << i;
        const GameState& state = gameState();
        EXPECT_EQ(state.soundon, c.soundon);
        EXPECT_EQ(state.timerson, c.timerson);
        EXPECT_EQ(state.hidedesktop, c.hidedesktop);
        EXPECT_EQ(state.boardsize, c.boardsize);
    }
}

TEST_F(StartTest, HideDesktopIsNotOfferedOnAScreenNoWiderThanTheGame)
{
    openStart();
    // This relies on the test display being no wider than the game window; on a wider one the
    // expectation would not hold.
    EXPECT_FALSE(box("Check3")->isVisible());
    EXPECT_TRUE(box("Check1")->isVisible());
    EXPECT_TRUE(box("Check2")->isVisible());
}

TEST_F(StartTest, BoxesSetTheirOptionAndClick)
{
    struct Case {
        const char* box;
        int soundon;        // before the click
        bool tickedBefore;
        int16_t GameState::*field;
        int expected;       // the field after the click
        bool clicks;
    };
    // The same change of Check2 from off to on appears with sound on and with sound off, and only
    // the first is heard. Check1 going from 1 to 0 is heard although sound is off afterwards.
    const Case cases[] = {
        // Play Sound clicks only when it is turned off.
        {"Check1", 1, true, &GameState::soundon, 0, true},
        {"Check1", 0, false, &GameState::soundon, 1, false},
        {"Check2", 1, false, &GameState::timerson, 1, true},
        {"Check2", 1, true, &GameState::timerson, 0, true},
        {"Check2", 0, false, &GameState::timerson, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << " soundon " << c.soundon << " ticked " << c.tickedBefore);
        registry->start().unload();
        openStart(c.soundon, c.tickedBefore ? 1 : 0);
        // Check1 is ticked from soundon, so a row's two columns must agree; for Check2 the tick is
        // passed to openStart directly.
        if (std::string(c.box) == "Check1") {
            ASSERT_EQ(box("Check1")->isChecked(), c.tickedBefore);
        }
        click(box(c.box));
        EXPECT_EQ(gameState().*c.field, c.expected);
        EXPECT_EQ(sounds.played, c.clicks ? QStringList{"wav\\click1.wav"} : QStringList{});
    }
}

TEST_F(StartTest, HideDesktopRemovesAndBringsBackTheBackdrop)
{
    for (int soundon : {1, 0}) {
        SCOPED_TRACE(::testing::Message() << "soundon " << soundon);
        // A new registry for each pass, so the second starts with its own backdrop and start
        // screen.
        makeRegistry();
        registry->backdrop().show();
        StartScreen& start = openStart(soundon, 0, 1);
        QCheckBox* hide = box("Check3");
        // The click travels through the window at the element's position, so a hidden box would
        // not receive it.
        hide->show();  // as on a screen wider than the game window

        click(hide);
        EXPECT_EQ(gameState().hidedesktop, 0);
        EXPECT_FALSE(registry->backdrop().isLoaded());
        EXPECT_TRUE(onView(start));

        click(hide);
        EXPECT_EQ(gameState().hidedesktop, 1);
        EXPECT_TRUE(onView(registry->backdrop()));
        EXPECT_TRUE(onView(start));
        const QStringList clicks = soundon == 1 ? QStringList{"wav\\click1.wav", "wav\\click1.wav"} : QStringList{};
        EXPECT_EQ(sounds.played, clicks);
    }
}

TEST_F(StartTest, SizeOptionSetsTheBoardSizeSilently)
{
    openStart();
    // Memory starts at size 0, so beginning with 2 makes every click a real change, and 1 is
    // reached both from above and from below.
    for (int i : {2, 1, 0, 1}) {
        click(size(i));
        EXPECT_EQ(gameState().boardsize, i);
    }
    // openStart leaves sound on by default, so an empty list means the size options themselves are
    // silent.
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(StartTest, OptionsAndBoxesTakeAClickAnywhereOnThem)
{
    openStart(0, 0);
    for (int i : {2, 0, 1}) {
        clickCorner(size(i));
        EXPECT_TRUE(size(i)->isChecked()) << i;
        EXPECT_EQ(gameState().boardsize, i);
    }
    clickCorner(box("Check2"));
    EXPECT_EQ(gameState().timerson, 1);
    clickCorner(box("Check1"));
    EXPECT_EQ(gameState().soundon, 1);
}

TEST_F(StartTest, LevelButtonOpensTheBoardOfTheChosenSize)
{
    for (int s = 0; s < 3; ++s) {
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE(::testing::Message() << "size " << s << " level " << level);
            makeRegistry();
            // Memory always starts at size 0, so the board that opens must follow the click on the
            // option: with s = 1 and level 2, Label1_2 has to open board 1.
            openStart(1, 0, 1, 0);
            click(size(s));
            click(registry->start(), QStringLiteral("Label1_%1").arg(level));
            EXPECT_EQ(gameState().level, level);
            EXPECT_TRUE(onView(registry->board(s)));
            // Asks whether the other boards are loaded, not just visible, so one loaded but hidden
            // would fail too.
            for (int other = 0; other < 3; ++other) {
                if (other != s) {
                    EXPECT_FALSE(registry->board(other).isLoaded()) << other;
                }
            }
            EXPECT_FALSE(registry->start().isLoaded());
            // Laying out the first puzzle is silent: the button's click is the only sound.
            EXPECT_EQ(sounds.played, QStringList{"wav\\click.wav"});
        }
    }
}

TEST_F(StartTest, RulesOpenOverTheStartScreenOnce)
{
    StartScreen& start = openStart(1);
    click(start, QStringLiteral("Label6"));
    EXPECT_TRUE(onView(registry->rules()));
    EXPECT_TRUE(onView(start));
    QWidget* rules = registry->rules().window();

    // The click goes straight to the start screen's own window, so the rules lying over it do not
    // take it. It is heard again although nothing new is loaded.
    click(start, QStringLiteral("Label6"));
    EXPECT_EQ(registry->rules().window(), rules) << "the open rules screen is not loaded twice";
    EXPECT_EQ(sounds.played, (QStringList{"wav\\click.wav", "wav\\click.wav"}));
}

TEST_F(StartTest, ExitBringsBackTheTitleAsCancelWithTheSavedOptions)
{
    GameState saved;
    saved.soundon = 1;
    saved.timerson = 1;
    saved.boardsize = 2;
    writeSaved(saved);
    registry->backdrop().show();
    // Each of the three options checked below differs from its saved value (0, 0, 0 against 1, 1,
    // 2), so a match can only come from reading the file.
    StartScreen& start = openStart(0, 0, 1, 0);  // changed since the save
    click(start, QStringLiteral("Label3_0"));

    EXPECT_FALSE(start.isLoaded());
    EXPECT_TRUE(onView(registry->title()));
    EXPECT_EQ(registry->title().okCaption(), QStringLiteral("Cancel"));
    EXPECT_TRUE(onView(registry->backdrop()));
    EXPECT_EQ(gameState().soundon, 1);
    EXPECT_EQ(gameState().timerson, 1);
    EXPECT_EQ(gameState().boardsize, 2);
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(StartTest, CloseFromTheWindowSystemIsExit)
{
    StartScreen& start = openStart();
    // No saved files exist in this test, so the title must come on view even when it has nothing
    // to read.
    start.window()->close();
    EXPECT_FALSE(start.isLoaded());
    EXPECT_TRUE(onView(registry->title()));
    EXPECT_EQ(quits, 0);
}

TEST_F(StartTest, WebLinkOpensOnlyAnHttpAddress)
{
    struct Case {
        const char* setting;  // nullptr: no settings file
        const char* opened;
    };
    // Written out here, while the next test asks StartScreen for its default, so a change of that
    // default must be made here as well.
    const char* fallback = "https://www.example.com/tessolo";
    // A setting is used only with an http or https scheme, in either case, and a host. The row
    // with a user name before the host gives the default address, and so does a bare host without
    // a scheme.
    const Case cases[] = {
        {nullptr, fallback},
        {"http://games.example.org/tessolo", "http://games.example.org/tessolo"},
        {"HTTPS://games.example.org/", "https://games.example.org/"},
        {"file:///etc/passwd", fallback},
        {"javascript:alert(1)", fallback},
        {"ftp://games.example.org/", fallback},
        {"https://www.bank.example@evil.example/", fallback},
        {"https://", fallback},
        {"games.example.org", fallback},
        {"", fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(no setting)");
        QFile::remove(path(QStringLiteral("tessolo.ini")));
        if (c.setting) {
            // The block matters: QSettings writes its changes at the latest when destroyed, so the
            // file is on disk before the screen opens.
            QSettings settings(path(QStringLiteral("tessolo.ini")), QSettings::IniFormat);
            settings.setValue(QStringLiteral("publisher/address"), QString::fromLatin1(c.setting));
        }
        opened.clear();
        makeRegistry();
        StartScreen& start = openStart();
        auto* link = element<CaptionLabel>(start, QStringLiteral("Label2_12"));
        click(link);
        // Stops the test here if nothing was opened, since the next line reads the first entry.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl(QString::fromLatin1(c.opened)));
        // The link shows the address it opens.
        EXPECT_TRUE(QString::fromLatin1(c.opened).contains(link->text())) << link->text().toStdString();
        EXPECT_TRUE(sounds.played.isEmpty());
    }
}

// "tessolo.ini" goes through the same check as every file: over 64 KiB, or
// anything but a plain file, it counts as missing and the default address is
// opened; a link to a plain file is followed.
TEST_F(StartTest, SettingsFileOverItsLimitOrNoPlainFileGivesTheDefaultAddress)
{
    const QByteArray setting = "[publisher]\naddress=https://games.example.org/\n";
    const QString own = QStringLiteral("https://games.example.org/");
    const QString fallback = StartScreen::defaultWebAddress().toString();
    const qint64 limit = 64 * 1024;
    // Fills up to exactly the given size with an INI comment line. The setting and "; " take 49
    // bytes, so for 65536 it adds 65486 times 'x' and a line end. The address stays at the front,
    // so reading just the first part of an oversized file would still find it; the default shows
    // that the whole file is refused. The size must be at least 50.
    const auto padded = [&](qint64 size) {
        QByteArray bytes = setting + "; ";
        bytes += QByteArray(size - bytes.size() - 1, 'x') + "\n";
        return bytes;
    };
    enum class Place { Plain, Link, Pipe, Folder };
    const struct {
        const char* what;
        Place place;
        QByteArray bytes;
        QString opened;
    } cases[] = {
        {"the address", Place::Plain, setting, own},
        {"at the limit", Place::Plain, padded(limit), own},
        {"one byte over", Place::Plain, padded(limit + 1), fallback},
        {"two megabytes", Place::Plain, padded(2 * 1024 * 1024), fallback},
        {"a link to the file", Place::Link, setting, own},
        {"a pipe", Place::Pipe, QByteArray(), fallback},
        {"a folder", Place::Folder, QByteArray(), fallback},
    };
    const QString ini = path(QStringLiteral("tessolo.ini"));
    const QString real = path(QStringLiteral("real.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // What the last row left may be a file, link, pipe or folder. QFile::remove does not take
        // a folder and rmdir takes nothing else, so both are tried and their results ignored.
        // Removing a link leaves its target, which is why real.ini goes separately.
        QFile::remove(ini);
        QDir(folder.path()).rmdir(QStringLiteral("tessolo.ini"));
        QFile::remove(real);
        if (c.place == Place::Plain || c.place == Place::Link) {
            QFile file(c.place == Place::Plain ? ini : real);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
            file.close();
            if (c.place == Place::Link) {
                ASSERT_TRUE(QFile::link(real, ini));
            }
        } else if (c.place == Place::Pipe) {
            // Nothing ever writes to this pipe, so a plain blocking open for reading would hang
            // the test instead of failing it.
            ASSERT_EQ(mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tessolo.ini")));
        }
        opened.clear();
        makeRegistry();
        click(element<CaptionLabel>(openStart(), QStringLiteral("Label2_12")));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl(c.opened));
    }
    QFile::remove(ini);
    QDir(folder.path()).rmdir(QStringLiteral("tessolo.ini"));
}

TEST_F(StartTest, HeadingsOpenNothing)
{
    StartScreen& start = openStart();
    click(start, QStringLiteral("Label2_0"));
    click(start, QStringLiteral("Label2_1"));
    // The headings share the Label2 name group with the web link, Label2_12, so this shows that
    // only the link reacts.
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace tessolo::testing
