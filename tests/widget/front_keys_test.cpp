// The front screens and the Fastest Times panel from the keyboard: Tab and
// Shift+Tab in reading order (the size options one stop, at the chosen size,
// with the arrows between them, as on every desktop), Space and Return
// pressing as a click does,
// Escape as the window's way out (but not on the title screen), the element
// each screen gives the focus, and the focus frame, which only a key brings.

#include "front_test_support.h"
#include "key_test_support.h"

#include "fastest/fastest_insert.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/front_elements.h"
#include "screens/front/backdrop.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"
#include "ui/elements.h"

#include "ui/screen_window.h"
#include "ui/spoken_notices.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tessolo::testing {
namespace {

const QColor kYellow(255, 255, 0);

class FrontKeys : public FrontFixture {
protected:
    // Shows the start screen as "OK" leaves it, with the level last played.
    QWidget* showStart(int level = 0)
    {
        gameState().level = static_cast<int16_t>(level);
        registry->start().show();
        QWidget* w = registry->start().window();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    QWidget* showTitle()
    {
        registry->title().show();
        QWidget* w = registry->title().window();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    // The screen's elements in the order Tab reaches them, starting after
    // `from` ("window": the window holds the focus).
    static std::string after(const QStringList& order, const QString& from)
    {
        const qsizetype at = order.indexOf(from);
        return (order.mid(at + 1) + order.mid(0, at + 1)).join(QLatin1Char(' ')).toStdString();
    }
};

TEST_F(FrontKeys, TabWalksEveryElementInReadingOrderAndShiftTabBack)
{
    const struct {
        const char* screen;
        std::function<QWidget*()> show;
        const char* first;  // what has the focus when the screen shows
        QStringList order;
    } screens[] = {
        {"title", [this] { return showTitle(); }, "Label5", {"Label5", "Label7"}},
        {"start", [this] { return showStart(0); }, "Label1_0",
         {"Option1_0", "Label6", "Check2", "Check1", "Label1_0", "Label1_1", "Label1_2", "Label2_12", "Label3_0"}},
        {"start after level 3 on 6x6",
         [this] {
             gameState().boardsize = 2;
             return showStart(2);
         },
         "Label1_2",
         {"Option1_2", "Label6", "Check2", "Check1", "Label1_0", "Label1_1", "Label1_2", "Label2_12", "Label3_0"}},
        {"rules",
         [this] {
             registry->rules().show();
             return registry->rules().window();
         },
         "window", {"Option1_0", "Label3_0"}},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        registry->title().unload();
        registry->start().unload();
        registry->rules().unload();
        QWidget* w = s.show();
        ASSERT_TRUE(waitActive(w));
        EXPECT_EQ(focusName(w).toStdString(), s.first);
        EXPECT_EQ(tabWalk(w, static_cast<int>(s.order.size())), after(s.order, QString::fromLatin1(s.first)));
        // Round once, from the last element reached, the other way.
        QStringList backward = s.order;
        std::reverse(backward.begin(), backward.end());
        const QString from = focusName(w);
        EXPECT_EQ(tabWalk(w, static_cast<int>(backward.size()), true), after(backward, from));
    }
}

TEST_F(FrontKeys, SpaceAndReturnOnTheTitleAreAClickOnOk)
{
    // The click first, to hear what "OK" does; then each key on a fresh game.
    const QStringList keys{"click", "Return", "Space", "Enter"};
    QStringList heard;
    for (const QString& how : keys) {
        SCOPED_TRACE(how.toStdString());
        registry.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gameState() = GameState{};
        gameState().soundon = 1;
        makeRegistry();
        sounds.played.clear();
        QWidget* w = showTitle();
        ASSERT_TRUE(waitActive(w));
        if (how == QLatin1String("click"))
            click(registry->title(), QStringLiteral("Label5"));
        else
            key(w, how == QLatin1String("Return") ? Qt::Key_Return
                   : how == QLatin1String("Space") ? Qt::Key_Space
                                                    : Qt::Key_Enter);
        EXPECT_FALSE(registry->title().isLoaded());
        EXPECT_TRUE(onView(registry->start()));
        EXPECT_TRUE(onView(registry->backdrop()));
        EXPECT_EQ(gameState().hidedesktop, 1);
        // A key opens the start screen with its focus frame on; a click without.
        const auto* start = qobject_cast<const ScreenWindow*>(registry->start().window());
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->keysUsed(), how != QLatin1String("click"));
        if (heard.isEmpty())
            heard = sounds.played;
        EXPECT_EQ(sounds.played, heard);
    }
    EXPECT_FALSE(heard.isEmpty());
}

TEST_F(FrontKeys, HeldOrChordedKeysPressNothing)
{
    QWidget* w = showTitle();
    ASSERT_TRUE(waitActive(w));
    // A key held down from the screen before repeats into this one.
    QTest::simulateEvent(w->windowHandle(), true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QTest::simulateEvent(w->windowHandle(), false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    key(w, Qt::Key_Return, Qt::ControlModifier);
    key(w, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(onView(registry->title()));
    EXPECT_FALSE(registry->start().isLoaded());
}

TEST_F(FrontKeys, ReturnPressesEveryKindOfElementOfTheStartScreen)
{
    const struct {
        const char* element;
        std::function<bool()> done;
    } cases[] = {
        {"Label1_1", [this] { return gameState().level == 1 && !registry->start().isLoaded(); }},
        {"Check2", [] { return gameState().timerson == 1; }},
        {"Check1", [] { return gameState().soundon == 0; }},
        {"Option1_0", [] { return gameState().boardsize == 0; }},
        {"Label6", [this] { return onView(registry->rules()); }},
        {"Label2_12", [this] { return opened.size() == 1; }},
        {"Label3_0",
         [this] { return onView(registry->title()) && registry->title().okCaption() == "Cancel"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        registry.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gameState() = GameState{};
        gameState().soundon = 1;
        opened.clear();
        makeRegistry();
        QWidget* w = showStart();
        ASSERT_TRUE(waitActive(w));
        gameState().boardsize = 1;  // the chosen option says 4x4: only its click sets it
        QWidget* target = element(registry->start(), QString::fromLatin1(c.element));
        ASSERT_NE(target, nullptr);
        // Tab to it, as a player would.
        std::string walked;
        for (int i = 0; i < 12 && w->focusWidget() != target; ++i)
            walked += tabWalk(w, 1) + " ";
        SCOPED_TRACE(walked);
        ASSERT_EQ(focusName(w).toStdString(), c.element);
        key(w, Qt::Key_Return);
        EXPECT_TRUE(c.done());
    }
}

TEST_F(FrontKeys, ArrowsChooseTheSize)
{
    QWidget* w = showStart();
    ASSERT_TRUE(waitActive(w));
    key(w, Qt::Key_Tab);
    key(w, Qt::Key_Tab);  // past the level buttons, the link and "Exit"
    key(w, Qt::Key_Tab);
    key(w, Qt::Key_Tab);
    key(w, Qt::Key_Tab);
    ASSERT_EQ(focusName(w).toStdString(), "Option1_0");
    key(w, Qt::Key_Down);
    EXPECT_EQ(focusName(w).toStdString(), "Option1_1");
    EXPECT_TRUE(element<QRadioButton>(registry->start(), QStringLiteral("Option1_1"))->isChecked());
    EXPECT_EQ(gameState().boardsize, 1);
    key(w, Qt::Key_Down);
    EXPECT_EQ(gameState().boardsize, 2);
    key(w, Qt::Key_Up);
    EXPECT_EQ(gameState().boardsize, 1);
    // The chosen size is the group's stop from now on.
    key(w, Qt::Key_Tab);
    EXPECT_EQ(tabWalk(w, 1, true), "Option1_1");
}

// The rules opened by a key put the focus, and its frame, on the chosen size
// at once, so the arrows choose a size with no Tab first; opened by a click
// the window keeps the focus and shows no frame.
TEST_F(FrontKeys, RulesOpenedByAKeyFocusTheSizes)
{
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "by key" : "by click");
        registry->rules().unload();
        QWidget* w = showStart();
        ASSERT_TRUE(waitActive(w));
        if (byKey) {
            QWidget* link = element(registry->start(), QStringLiteral("Label6"));
            for (int i = 0; i < 12 && w->focusWidget() != link; ++i)
                key(w, Qt::Key_Tab);
            ASSERT_EQ(focusName(w).toStdString(), "Label6");
            key(w, Qt::Key_Return);
        } else {
            click(registry->start(), QStringLiteral("Label6"));
        }
        ASSERT_TRUE(onView(registry->rules()));
        QWidget* rules = registry->rules().window();
        ASSERT_TRUE(waitActive(rules));
        const auto* window = qobject_cast<const ScreenWindow*>(rules);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->keysUsed(), byKey);
        EXPECT_EQ(focusName(rules).toStdString(), byKey ? "Option1_0" : "window");
        if (byKey) {
            key(rules, Qt::Key_Down);
            EXPECT_TRUE(element<QRadioButton>(registry->rules(), QStringLiteral("Option1_1"))->isChecked());
        }
    }
}

// Each size chosen by key says its board's rule, as the screen shows it.
TEST_F(FrontKeys, ChoosingASizeOnTheRulesSaysItsRule)
{
    registry->rules().show();
    QWidget* w = registry->rules().window();
    ASSERT_TRUE(waitActive(w));
    key(w, Qt::Key_Tab);
    ASSERT_EQ(focusName(w).toStdString(), "Option1_0");
    for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        QCoreApplication::processEvents();
        const qsizetype before = SpokenNotices::of(w).said().size();
        key(w, arrow);
        QCoreApplication::processEvents();
        const QStringList said = SpokenNotices::of(w).said().mid(before);
        ASSERT_EQ(said.size(), 1);
        const QString board = element<QLabel>(registry->rules(), QStringLiteral("Label1_6"))->text();
        const QString rule = element<QLabel>(registry->rules(), QStringLiteral("Label1_2"))->text();
        EXPECT_EQ(said.front(), board + QStringLiteral(": ") + rule);
    }
    EXPECT_TRUE(element<QRadioButton>(registry->rules(), QStringLiteral("Option1_1"))->isChecked());
}

TEST_F(FrontKeys, SpaceTicksABoxAsQtDoes)
{
    QWidget* w = showStart();
    ASSERT_TRUE(waitActive(w));
    auto* timers = element<QCheckBox>(registry->start(), QStringLiteral("Check2"));
    while (w->focusWidget() != timers)
        key(w, Qt::Key_Tab);
    key(w, Qt::Key_Space);
    EXPECT_TRUE(timers->isChecked());
    EXPECT_EQ(gameState().timerson, 1);
    key(w, Qt::Key_Space);
    EXPECT_EQ(gameState().timerson, 0);
}

TEST_F(FrontKeys, EscapeIsEachWindowsWayOutButNotTheTitles)
{
    // The title: Escape does nothing, since "Exit" there ends the game.
    QWidget* title = showTitle();
    ASSERT_TRUE(waitActive(title));
    key(title, Qt::Key_Escape);
    EXPECT_TRUE(onView(registry->title()));
    EXPECT_EQ(quits, 0);
    registry->title().unload();

    // The start screen: back to the title, as its "Exit".
    QWidget* start = showStart();
    ASSERT_TRUE(waitActive(start));
    key(start, Qt::Key_Escape);
    EXPECT_FALSE(registry->start().isLoaded());
    EXPECT_TRUE(onView(registry->title()));
    EXPECT_EQ(registry->title().okCaption(), QStringLiteral("Cancel"));

    // The rules, from a focused option too: closed.
    registry->rules().show();
    QWidget* rules = registry->rules().window();
    ASSERT_TRUE(waitActive(rules));
    key(rules, Qt::Key_Tab);
    ASSERT_EQ(focusName(rules).toStdString(), "Option1_0");
    key(rules, Qt::Key_Escape);
    EXPECT_FALSE(registry->rules().isLoaded());
}

TEST_F(FrontKeys, FastestTimesPanelContinuesOnEscapeAndKeepsTheTypedName)
{
    GameState& state = gameState();
    state.boardsize = 1;
    state.level = 2;
    ASSERT_TRUE(insertFastestTime(state.times, FastestTimes::tableIndex(1, 2), 40, state.newrank));
    FastestTimesScreen& panel = registry->fastestTimes();
    panel.openNameEntry(2, state.newrank);
    panel.show();
    QWidget* w = panel.window();
    ASSERT_TRUE(waitActive(w));
    EXPECT_EQ(focusName(w).toStdString(), "Text1_2");
    for (char letter : {'K', 'i', 'm'})
        QTest::keyClick(w->windowHandle(), letter);
    key(w, Qt::Key_Escape);
    EXPECT_FALSE(panel.isLoaded());
    EXPECT_EQ(state.times.bestname[static_cast<std::size_t>(FastestTimes::tableIndex(1, 2))]
                                  [static_cast<std::size_t>(state.newrank)],
              QStringLiteral("Kim"));

    // In view mode Tab finds "Continue", and Return presses it.
    panel.show();
    w = panel.window();
    ASSERT_TRUE(waitActive(w));
    key(w, Qt::Key_Tab);
    EXPECT_EQ(focusName(w).toStdString(), "Label3_0");
    key(w, Qt::Key_Return);
    EXPECT_FALSE(panel.isLoaded());
}

// The name box asks with the time and the rank, Return in it does what
// "Continue" does and the board says the name was kept; in view mode the
// tables are said as the panel opens, their filled rows only with how many
// places are free, and again on R.
TEST_F(FrontKeys, FastestTimesPanelSpeaksItsPromptAndTables)
{
    GameState& state = gameState();
    state.boardsize = 0;
    state.level = 0;
    const auto table = static_cast<std::size_t>(FastestTimes::tableIndex(0, 0));
    ASSERT_TRUE(insertFastestTime(state.times, static_cast<int>(table), 30, state.newrank));
    state.times.bestname[table][0] = QStringLiteral("Ann");
    ASSERT_TRUE(insertFastestTime(state.times, static_cast<int>(table), 42, state.newrank));
    ASSERT_EQ(state.newrank, 1);
    FastestTimesScreen& panel = registry->fastestTimes();
    QWidget board;
    board.show();
    panel.setOwnerWindow(&board);
    panel.openNameEntry(0, state.newrank);
    panel.show();
    QWidget* w = panel.window();
    ASSERT_TRUE(waitActive(w));
    QWidget* box = element(panel, QStringLiteral("Text1_0"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->accessibleName().toStdString(), "42 seconds, second fastest of 4x4 level 1: type your name");
    for (char letter : {'K', 'i', 'm'})
        QTest::keyClick(w->windowHandle(), letter);
    key(w, Qt::Key_Return);
    EXPECT_FALSE(panel.isLoaded());
    EXPECT_EQ(state.times.bestname[table][1], QStringLiteral("Kim"));
    EXPECT_EQ(SpokenNotices::of(&board).said(), QStringList{QStringLiteral("Your name is kept: Kim")});

    // A full table, beside the one with two times and the empty one.
    const auto third = static_cast<std::size_t>(FastestTimes::tableIndex(0, 2));
    for (int i = 0; i < FastestTimes::kRanks; ++i)
        ASSERT_TRUE(insertFastestTime(state.times, static_cast<int>(third), static_cast<int16_t>(50 + i), state.newrank));
    panel.setBackground(QColor(Qt::blue));
    panel.show();
    w = panel.window();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !SpokenNotices::of(w).said().isEmpty(); }, 2000));
    const QStringList lines = SpokenNotices::of(w).said().front().split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{"Fastest times of the 4x4 board", "Level 1: 2 times; 3 places free",
                                  "1. Ann, 30 seconds", "2. Kim, 42 seconds", "Level 2: no times yet",
                                  "Level 3: 5 times", "1. 50 seconds", "2. 51 seconds", "3. 52 seconds",
                                  "4. 53 seconds", "5. 54 seconds", "R reads the times again"}));
    QTest::keyClick(w->windowHandle(), Qt::Key_R);
    ASSERT_TRUE(QTest::qWaitFor([w] { return SpokenNotices::of(w).said().size() == 2; }, 2000));
    EXPECT_EQ(SpokenNotices::of(w).said().back(), SpokenNotices::of(w).said().front());
}

TEST_F(FrontKeys, FocusFrameOnlyAfterAKeyInThatWindow)
{
    QWidget* title = showTitle();
    ASSERT_TRUE(waitActive(title));
    auto* ok = element<CaptionLabel>(registry->title(), QStringLiteral("Label5"));
    auto* exit = element<CaptionLabel>(registry->title(), QStringLiteral("Label7"));
    ASSERT_TRUE(ok->hasFocus());
    const QPoint top(ok->width() / 2, 1);  // clear of the caption, inside the border

    // Focused, before any key: drawn exactly as the unfocused caption.
    const QImage focusedBeforeKeys = ok->grab().toImage();
    title->setFocus();
    EXPECT_EQ(ok->grab().toImage(), focusedBeforeKeys);
    ok->setFocus();

    key(title, Qt::Key_Tab);
    EXPECT_EQ(pixelOf(exit, top), kYellow);
    EXPECT_NE(pixelOf(ok, top), kYellow);
    key(title, Qt::Key_Tab);
    EXPECT_EQ(pixelOf(ok, top), kYellow);
    EXPECT_NE(pixelOf(exit, top), kYellow);

    // The start screen a key opens shows the frame at once: the player is at the keys.
    key(title, Qt::Key_Return);
    QWidget* start = registry->start().window();
    ASSERT_TRUE(waitActive(start));
    auto* level = element<CaptionLabel>(registry->start(), QStringLiteral("Label1_0"));
    ASSERT_TRUE(level->hasFocus());
    EXPECT_EQ(pixelOf(level, top), kYellow);
    key(start, Qt::Key_Tab, Qt::ShiftModifier);
    auto* sound = element<QCheckBox>(registry->start(), QStringLiteral("Check1"));
    ASSERT_TRUE(sound->hasFocus());
    EXPECT_EQ(pixelOf(sound, QPoint(sound->width() / 2, 1)), designColour(kFrontBlue));
    key(start, Qt::Key_Tab);
    EXPECT_EQ(pixelOf(level, top), kYellow);
    EXPECT_EQ(pixelOf(sound, QPoint(sound->width() / 2, 1)), QColor(Qt::white));
}

// The contrast of two colours as the web's accessibility guidelines measure it.
double contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// The focus frame on each level button, in the level colours blue, magenta
// and red, has a line that stands out at least 3:1 from the button beside it.
TEST_F(FrontKeys, TheFocusFrameStandsOutOnEveryLevelColour)
{
    QWidget* start = showStart();
    ASSERT_TRUE(waitActive(start));
    key(start, Qt::Key_Shift);  // any key: the frame shows from here on
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        auto* button = element<CaptionLabel>(registry->start(), QStringLiteral("Label1_%1").arg(level));
        button->setFocus();
        const QImage image = button->grab().toImage();
        const int y = image.height() / 2;
        const QColor own = image.pixelColor(6, y);  // the button's colour, clear of the frame and the digit
        double best = 0;
        for (int x = 1; x <= 3; ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), own));
        EXPECT_GE(best, 3.0) << "on " << own.name().toStdString();
    }
}

}  // namespace
}  // namespace tessolo::testing
