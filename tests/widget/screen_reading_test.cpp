// What a screen reader finds on every screen, through Qt's accessibility
// interfaces: each element's role and name, the press action of commands and
// level buttons (a press that does what a click does), the toggle of tick
// boxes and options, the Fastest Times rows read as one line each, and the
// verdict read as an alert (the end-to-end test hears a reader told of it).

#include "board_test_support.h"
#include "front_test_support.h"
#include "key_test_support.h"

#include "board/picture_catalogue.h"
#include "design/picture_words.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"

#include "ui/screen_window.h"
#include "ui/spoken_notices.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <optional>
#include <vector>

namespace tessolo::testing {
namespace {

// Qt's own cache owns the interface, so nothing here deletes it. A null widget gives a null
// interface, and either one only records a failure: gtest's ASSERT macros can't be used in a
// function that returns a value. The caller therefore has to test the result before using it.
QAccessibleInterface* readerOf(QWidget* widget)
{
    QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    EXPECT_NE(iface, nullptr);
    return iface;
}

// `iface` must not be null. An element with no actions at all may have no action interface, which
// counts as not offering `action`.
bool offers(QAccessibleInterface* iface, const QString& action)
{
    QAccessibleActionInterface* actions = iface->actionInterface();
    return actions && actions->actionNames().contains(action);
}

bool canPress(QAccessibleInterface* iface)
{
    return offers(iface, QAccessibleActionInterface::pressAction());
}

// The one action an element is expected to offer. None is a check too: expectReadings then fails
// an element that offers either a press or a toggle.
enum class Act { None, Press, Toggle };

// Goes through the action interface as a reader does, with no mouse event. A failed ASSERT here
// leaves only this helper and the calling test runs on, so the tests check the effect of each
// press themselves.
void press(QWidget* widget)
{
    QAccessibleInterface* iface = readerOf(widget);
    // The null test has to come first, since canPress dereferences the interface.
    ASSERT_TRUE(iface && canPress(iface));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// One element's expected reading. The strings are borrowed, not copied, so whatever they point
// into has to outlive the call to expectReadings.
struct Expected {
    const char* element;  // "" for the window
    QAccessible::Role role;
    const char* name;
    Act act = Act::None;
    // Left null, the description isn't checked at all; "" would demand an empty one.
    const char* description = nullptr;
};

// Looks each element up by object name and compares what its interface says with the reading. A
// missing widget or interface ends the whole list there, while a wrong role, name or action is
// recorded and the next reading is still checked.
void expectReadings(QWidget* window, const std::vector<Expected>& readings)
{
    for (const Expected& r : readings) {
        SCOPED_TRACE(*r.element ? r.element : "the window");
        // An empty name has the terminating zero as its first character, so `*r.element` is false
        // and the window itself is read.
        QWidget* widget = *r.element ? window->findChild<QWidget*>(QString::fromLatin1(r.element)) : window;
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* iface = readerOf(widget);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), r.role);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), r.name);
        // Both actions are compared as equalities, so an unexpected one fails just as a missing
        // one does. A tick box, for example, must offer the toggle and must not offer the press.
        EXPECT_EQ(canPress(iface), r.act == Act::Press);
        EXPECT_EQ(offers(iface, QAccessibleActionInterface::toggleAction()), r.act == Act::Toggle);
        if (r.description) {
            EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), r.description);
        }
    }
}

using Role = QAccessible::Role;

class FrontReading : public FrontFixture {};

TEST_F(FrontReading, EveryElementOfTheFrontScreensHasARoleAndAName)
{
    registry->title().show();
    expectReadings(registry->title().window(),
                   {
                       {"", Role::Window, "Tessolo"},
                       {"Label5", Role::Button, "OK", Act::Press},
                       {"Label7", Role::Button, "Exit", Act::Press},
                       {"Image1_0", Role::Graphic, "Tessolo, the picture logic puzzle"},
                       {"Image1_1", Role::Graphic, "A board of playing cards, one card being dragged in"},
                       {"Image2", Role::Graphic, "Tessolo Games"},
                       {"Label2", Role::StaticText, "Tessolo \u00A9 Tessolo Games. A picture puzzle for one player."},
                   });

    registry->start().show();
    expectReadings(registry->start().window(),
                   {
                       {"", Role::Window, "Tessolo: choose a board"},
                       {"Label1_0", Role::Button, "1", Act::Press, "Level 1"},
                       {"Label1_2", Role::Button, "3", Act::Press, "Level 3"},
                       {"Label6", Role::Button, "The Rules", Act::Press},
                       {"Label2_12", Role::Link, "www.example.com/tessolo", Act::Press},
                       {"Label3_0", Role::Button, "Exit", Act::Press},
                       {"Check1", Role::CheckBox, "Play Sound", Act::Toggle},
                       {"Check2", Role::CheckBox, "Timers On", Act::Toggle},
                       {"Option1_1", Role::RadioButton, "5x5", Act::Toggle},
                       {"Label2_1", Role::StaticText, "Board Size"},
                       {"Image2", Role::Graphic, "Tessolo Games"},
                   });

    RulesScreen& rules = registry->rules();
    rules.show();
    const std::vector<Expected> rulesReadings{
        {"", Role::Window, "The Rules of Tessolo"},
        {"Label3_0", Role::Button, "Exit", Act::Press},
        {"Option1_0", Role::RadioButton, "4x4 Board", Act::Toggle},
        {"Image3", Role::Graphic, "A puzzle on the 4x4 Board"},
        {"Image4", Role::Graphic, "Its solution"},
    };
    expectReadings(rules.window(), rulesReadings);
    // Sizes count from 0 for the 4x4 board, so 2 is the 6x6 one. The picture's name has to follow
    // the choice while the screen stays open.
    rules.sizeClicked(2);
    expectReadings(rules.window(), {{"Image3", Role::Graphic, "A puzzle on the 6x6 Board"}});
}

TEST_F(FrontReading, APressFromAReaderIsAClick)
{
    registry->title().show();
    press(element(registry->title(), QStringLiteral("Label5")));
    EXPECT_FALSE(registry->title().isLoaded());
    EXPECT_TRUE(onView(registry->start()));

    // The title brought back says "Cancel", and a reader hears it so.
    press(element(registry->start(), QStringLiteral("Label3_0")));
    // An ASSERT, because the reading and the press that follow both need the title on view.
    ASSERT_TRUE(onView(registry->title()));
    expectReadings(registry->title().window(), {{"Label5", Role::Button, "Cancel", Act::Press}});
    press(element(registry->title(), QStringLiteral("Label5")));

    press(element(registry->start(), QStringLiteral("Label6")));
    EXPECT_TRUE(onView(registry->rules()));
    press(element(registry->rules(), QStringLiteral("Label3_0")));
    EXPECT_FALSE(registry->rules().isLoaded());

    press(element(registry->start(), QStringLiteral("Label1_2")));
    // Levels count from 0 in the game's state: the button Label1_2 reads "3", is described as
    // "Level 3" and sets level 2.
    EXPECT_EQ(gameState().level, 2);
    EXPECT_FALSE(registry->start().isLoaded());

    // A caption that is no command has nothing to press.
    registry->title().show();
    QAccessibleInterface* notice = readerOf(element(registry->title(), QStringLiteral("Label2")));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(canPress(notice));
}

TEST_F(FrontReading, FastestTimesRowsReadAsOneLineEach)
{
    GameState& state = gameState();
    // The state is filled before the panel is shown, so that the rows read below come from these
    // times. The board size matches the first argument of tableIndex.
    state.boardsize = 1;
    const auto table = static_cast<std::size_t>(FastestTimes::tableIndex(1, 0));
    state.times.besttime[table][0] = 42;
    state.times.bestname[table][0] = QStringLiteral("Ann");
    // The second row covers two edge cases at once: one second is read in the singular, and an
    // empty name drops out together with its comma, giving "2. 1 second". The third row isn't set
    // here and has to read "3. Empty".
    state.times.besttime[table][1] = 1;
    state.times.bestname[table][1] = QString();
    FastestTimesScreen& panel = registry->fastestTimes();
    panel.show();
    expectReadings(panel.window(), {
                                       {"", Role::Window, "Tessolo Fastest Times"},
                                       {"Label8_0", Role::StaticText, "1. Ann, 42 seconds"},
                                       {"Label8_1", Role::StaticText, "2. 1 second"},
                                       {"Label8_2", Role::StaticText, "3. Empty"},
                                       {"Label3_0", Role::Button, "Continue", Act::Press},
                                       {"Frame1_0", Role::Border, "Level 1"},
                                       {"Text1_0", Role::EditableText, "Your name"},
                                   });
    // The time is read in its row, so a reader passes its own label by.
    for (const char* time : {"Label9_0", "Label9_1"}) {
        QAccessibleInterface* iface = readerOf(element(panel, QString::fromLatin1(time)));
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->state().invisible) << time;
    }
    QAccessibleInterface* row = readerOf(element(panel, QStringLiteral("Label8_0")));
    ASSERT_NE(row, nullptr);
    // The counterpart of the check above: the row itself is not invisible, so the times' state
    // can't come merely from a panel that is hidden as a whole.
    EXPECT_FALSE(row->state().invisible);
}

// The parameter is the board size's index, and adding 4 gives the squares along a side: 0 stands
// for 4x4.
class BoardReading : public BoardFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BoardReading, CommandsAndThumbnailsAreButtonsAndTheTextsRead)
{
    open({GetParam(), 1, 1, 1});
    QWidget* w = board->window();
    const std::span<const PictureSet> sets = pictureCatalogue(GetParam());
    // These strings are named locals because the readings keep only their c_str() pointers, which
    // must stay valid until expectReadings returns.
    const std::string firstSet(pictureSetName(sets[0]));
    // Needs at least one picture set for the size: with none, `size() - 1` would wrap round to a
    // huge index.
    const std::string lastSet(pictureSetName(sets[sets.size() - 1]));
    const std::string boardName = "Tessolo " + std::to_string(GetParam() + 4) + "x" + std::to_string(GetParam() + 4) + " board";
    // Thumbnails are numbered from 0, so with five sets the last would be Image4_4.
    const std::string lastThumb = "Image4_" + std::to_string(sets.size() - 1);
    expectReadings(w, {
                          {"", Role::Window, boardName.c_str()},
                          {"Label3_0", Role::Button, "Exit", Act::Press},
                          {"Label3_1", Role::Button, "Start again", Act::Press},
                          {"Label3_2", Role::Button, "New Puzzle", Act::Press},
                          {"Label3_3", Role::Button, "Fastest Times", Act::Press},
                          {"Label3_4", Role::Button, "Show solution", Act::Press},
                          {"Label3_5", Role::Button, "Change Pictures", Act::Press},
                          {"Image4_0", Role::Button, firstSet.c_str(), Act::Press},
                          {lastThumb.c_str(), Role::Button, lastSet.c_str(), Act::Press},
                          {"Label1_0", Role::StaticText, "2"},
                          {"Label2_1", Role::StaticText, "0"},
                          {"Label7", Role::AlertMessage, "Correct Well Done!!!"},
                      });

    // "Change Pictures" reads "Show Rules" while the chooser is open.
    press(element(QStringLiteral("Label3_5")));
    expectReadings(w, {{"Label3_5", Role::Button, "Show Rules", Act::Press}});
    // A thumbnail pressed by a reader chooses its set.
    press(element(QStringLiteral("Image4_0")));
    EXPECT_EQ(board->play().pictureSet(), 0);
}

TEST_P(BoardReading, TheVerdictReadsAsAnAlertOnceItShows)
{
    open({GetParam(), 0, 0, 0});
    // Fetched once and kept: the same interface has to report the verdict hidden now and on view
    // after the puzzle is solved.
    QAccessibleInterface* verdict = readerOf(element(QStringLiteral("Label7")));
    ASSERT_NE(verdict, nullptr);
    EXPECT_TRUE(verdict->state().invisible);
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_FALSE(verdict->state().invisible);
    EXPECT_EQ(verdict->role(), Role::AlertMessage);
    // The comma matters. Before any verdict the element reads "Correct Well Done!!!", as the test
    // above expects, so this also proves that solving the puzzle set new words.
    EXPECT_EQ(verdict->text(QAccessible::Name).toStdString(), "Correct, Well Done!!!");
}

// Range leaves out its end, so the indices run from 0 to kBoardSizes - 1.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardReading, ::testing::Range(0, kBoardSizes),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param + 4) + "x" + std::to_string(info.param + 4);
                         });

// A reader is never told of a new name (Qt sends it an object in the name's
// place, which Orca speaks as "bad content"): a widget with the keys says
// its new name instead, and any other stays silent, a window included. The
// offscreen platform has no reader, so the game's handler of accessibility
// updates is handed the name changes itself.
TEST(NameChanges, AWidgetWithTheKeysSaysItsNewNameAndNoOtherSpeaks)
{
    ScreenWindow window(QSize(300, 200), Qt::white);
    // The window owns both children through Qt's parent link and deletes them when it goes out of
    // scope.
    auto* box = new QLineEdit(&window);
    auto* tick = new QCheckBox(QStringLiteral("Play Sound"), &window);
    tick->move(0, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    // Everything below depends on the box having the keys, since that decides which new name is
    // spoken.
    ASSERT_TRUE(box->hasFocus());
    // Qt hands out the current handler only as the return value of installing another. Null is
    // installed to get it, and the next line puts it straight back.
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    ASSERT_NE(handler, nullptr) << "the game reads its own updates";

    // The names are changed before the events are handed over, because an event carries only the
    // object and the kind of change, not the new name.
    box->setAccessibleName(QStringLiteral("7 seconds, fastest of 4x4 level 1: type your name"));
    tick->setAccessibleName(QStringLiteral("Sound"));
    window.setAccessibleName(QStringLiteral("Tessolo renamed"));
    // The casts give the list a single element type; the three different pointer types would not
    // deduce one.
    for (QWidget* renamed : {static_cast<QWidget*>(box), static_cast<QWidget*>(tick), static_cast<QWidget*>(&window)}) {
        QAccessibleEvent event(renamed, QAccessible::NameChanged);
        handler(&event);
    }
    // Lets anything the handler queued run first, so that a notice spoken late is counted, whether
    // wanted or not.
    QCoreApplication::processEvents();
    // The whole list is compared, so a word from the tick box or the window, or the box's name
    // said twice, would fail too.
    EXPECT_EQ(SpokenNotices::of(&window).said(),
              QStringList{QStringLiteral("7 seconds, fastest of 4x4 level 1: type your name")});
}

}  // namespace
}  // namespace tessolo::testing
