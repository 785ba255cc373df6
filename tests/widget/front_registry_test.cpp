// The screen registry: every screen at most once, made on first use without
// loading, loaded by the first touch of one of its elements, and unloaded
// without losing the screen object.

#include "front_test_support.h"

#include "screens/board/board_screen.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/backdrop.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"

namespace tessolo::testing {
namespace {

using RegistryTest = FrontFixture;

// Follows the screens one registry hands out from first lookup through loading to unloading and
// reuse. A lookup with existing() makes nothing, whereas an accessor such as title() makes its
// screen and returns a reference that stays good after unload(). Loading comes later, when a test
// asks for the window, shows the screen or touches an element. The first test therefore has to do
// its lookups before it calls an accessor.
TEST_F(RegistryTest, MakesEachScreenOnceAndOnlyWhenAskedFor)
{
    const QStringList names{"Titlefrm", "Grey",      "Startplay2", "Fandlerules",
                            "jigsaw",   "jigsaw5x5", "jigsaw6x6",  "highscores"};
    for (const QString& name : names)
        EXPECT_EQ(registry->existing(name), nullptr) << name.toStdString();

    // Each accessor call in this list makes its screen. The order has to match the names above,
    // since the loop pairs them by index: made[5] is board(1), checked against "jigsaw5x5".
    std::vector<Screen*> made{&registry->title(),    &registry->backdrop(), &registry->start(),
                              &registry->rules(),    &registry->board(0),   &registry->board(1),
                              &registry->board(2),   &registry->fastestTimes()};
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(names[static_cast<qsizetype>(i)].toStdString());
        EXPECT_EQ(made[i]->name(), names[static_cast<qsizetype>(i)]);
        EXPECT_EQ(registry->existing(names[static_cast<qsizetype>(i)]), made[i]);
        // Making a screen is not loading it.
        EXPECT_FALSE(made[i]->isLoaded());
    }
    // A second call must give the same object, not a fresh one.
    EXPECT_EQ(&registry->title(), made[0]);
    EXPECT_EQ(&registry->board(1), made[5]);
}

TEST_F(RegistryTest, BoardOfAnUnknownSizeIsTheFourByFour)
{
    // 7 and -1 lie on either side of the sizes 0 to 2, so both ends of the range fall back to the
    // same object.
    EXPECT_EQ(&registry->board(7), &registry->board(0));
    EXPECT_EQ(&registry->board(-1), &registry->board(0));
    EXPECT_EQ(registry->board(0).name(), QStringLiteral("jigsaw"));
}

TEST_F(RegistryTest, TouchingAnElementLoadsTheScreenAndRunsItsLoadStep)
{
    // Written before the first touch of the title, because its load step is what reads it.
    GameState saved;
    saved.soundon = 1;
    saved.boardsize = 2;
    writeSaved(saved);

    TitleScreen& title = registry->title();
    // Raised beforehand, so that the 0 found below can only come from the load step.
    gameState().loadfailed = 1;
    title.setOkCaption(QStringLiteral("Cancel"));
    EXPECT_TRUE(title.isLoaded());
    // The load step ran before the caption changed: the files were read.
    EXPECT_EQ(gameState().soundon, 1);
    EXPECT_EQ(gameState().boardsize, 2);
    EXPECT_EQ(gameState().loadfailed, 0);
    EXPECT_EQ(title.okCaption(), QStringLiteral("Cancel"));
    // Loading builds the window but leaves it hidden until show().
    EXPECT_FALSE(title.window()->isVisible());
}

TEST_F(RegistryTest, UnloadKeepsTheScreenAndTheNextUseLoadsItFromItsDesign)
{
    TitleScreen& title = registry->title();
    title.setOkCaption(QStringLiteral("Cancel"));
    // A QPointer turns null when its widget dies, so it can be tested after the unload.
    QPointer<QWidget> first = title.window();
    title.unload();
    EXPECT_FALSE(title.isLoaded());
    EXPECT_EQ(registry->existing(QStringLiteral("Titlefrm")), &title);
    // Deferred deletes wait for an event loop, and none runs here, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the unloaded window is destroyed";

    // Reading the caption loads it again, as designed.
    EXPECT_EQ(title.okCaption(), QStringLiteral("OK"));
    EXPECT_TRUE(title.isLoaded());
}

TEST_F(RegistryTest, EveryGameWindowIsFramelessWithItsClientSizeAndPlace)
{
    struct Case {
        Screen* screen;
        QRect geometry;  // on the 1024 x 768 test screen
    };
    // The title and start screens are centred: (1024 - 434) / 2 = 295 and (768 - 550) / 2 = 109.
    // The Fastest Times panel is centred only across, (1024 - 1014) / 2 = 5, and sits at the top.
    const std::vector<Case> cases{
        {&registry->title(), {295, 109, 434, 550}},
        {&registry->start(), {295, 109, 434, 550}},
        {&registry->rules(), {0, 0, 1024, 768}},
        {&registry->backdrop(), {0, 0, 1024, 768}},
        {&registry->fastestTimes(), {5, 1, 1014, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen->name().toStdString());
        QWidget* w = c.screen->window();
        EXPECT_TRUE(w->isWindow());
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(w->geometry(), c.geometry);
        // Equal minimum and maximum sizes keep the window from being resized.
        EXPECT_EQ(w->minimumSize(), c.geometry.size());
        EXPECT_EQ(w->maximumSize(), c.geometry.size());
        EXPECT_EQ(w->objectName(), c.screen->name());
    }
}

TEST_F(RegistryTest, BackdropFillsTheScreenInItsBlueAndStaysBehind)
{
    // The backdrop is shown second, when a window would normally come out on top.
    registry->start().show();
    registry->backdrop().show();
    QWidget* backdrop = registry->backdrop().window();
    EXPECT_EQ(backdrop->palette().color(QPalette::Window), QColor(49, 135, 215));
    EXPECT_TRUE(backdrop->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    EXPECT_TRUE(backdrop->isVisible());
    // It has no way out of its own: a close from the window system keeps it.
    backdrop->close();
    EXPECT_TRUE(registry->backdrop().isLoaded());
    // An accepted close would have hidden the window, so being visible means it was refused.
    EXPECT_TRUE(backdrop->isVisible());
}

}  // namespace
}  // namespace tessolo::testing
