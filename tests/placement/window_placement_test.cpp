// Where every window of the game lands on a screen of 1024 x 768, 1280 x 1024
// and 800 x 600 pixels. The same test runs once per screen (CTest names it by
// the screen); it checks the rows of the screen it finds and fails on any other.
//
// Boards and the rules screen are centred at 1024 x 768; the title and start
// screens are centred at their own size; the Fastest Times panel is centred
// across and lies one pixel below the top of a centred board. On a screen
// smaller than a window, the window overhangs both edges equally.

#include "../widget/front_test_support.h"

#include "screens/board/board_screen.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/backdrop.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <functional>

namespace tessolo::testing {
namespace {

struct Placement {
    QSize screen;
    const char* window;
    QRect expected;  // pixels, on that screen
};

const Placement kPlacements[] = {
    {{1024, 768}, "jigsaw", {0, 0, 1024, 768}},
    {{1024, 768}, "jigsaw5x5", {0, 0, 1024, 768}},
    {{1024, 768}, "jigsaw6x6", {0, 0, 1024, 768}},
    {{1024, 768}, "Fandlerules", {0, 0, 1024, 768}},
    {{1024, 768}, "Titlefrm", {295, 109, 434, 550}},
    {{1024, 768}, "Startplay2", {295, 109, 434, 550}},
    {{1024, 768}, "highscores", {5, 1, 1014, 270}},
    {{1024, 768}, "Grey", {0, 0, 1024, 768}},

    {{1280, 1024}, "jigsaw", {128, 128, 1024, 768}},
    {{1280, 1024}, "jigsaw5x5", {128, 128, 1024, 768}},
    {{1280, 1024}, "jigsaw6x6", {128, 128, 1024, 768}},
    {{1280, 1024}, "Fandlerules", {128, 128, 1024, 768}},
    {{1280, 1024}, "Titlefrm", {423, 237, 434, 550}},
    {{1280, 1024}, "Startplay2", {423, 237, 434, 550}},
    {{1280, 1024}, "highscores", {133, 129, 1014, 270}},
    {{1280, 1024}, "Grey", {0, 0, 1280, 1024}},

    {{800, 600}, "jigsaw", {-112, -84, 1024, 768}},
    {{800, 600}, "jigsaw5x5", {-112, -84, 1024, 768}},
    {{800, 600}, "jigsaw6x6", {-112, -84, 1024, 768}},
    {{800, 600}, "Fandlerules", {-112, -84, 1024, 768}},
    {{800, 600}, "Titlefrm", {183, 25, 434, 550}},
    {{800, 600}, "Startplay2", {183, 25, 434, 550}},
    {{800, 600}, "highscores", {-107, -83, 1014, 270}},
    {{800, 600}, "Grey", {0, 0, 800, 600}},
};

// "Hide Desktop" is offered only where the game windows leave desktop showing.
const struct {
    QSize screen;
    bool hideDesktopOffered;
} kHideDesktop[] = {{{1024, 768}, false}, {{1280, 1024}, true}, {{800, 600}, false}};

class Placements : public FrontFixture {
protected:
    static QSize screenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

    Screen& screenNamed(const char* name)
    {
        const QString n = QString::fromLatin1(name);
        if (n == "jigsaw")
            return registry->board(0);
        if (n == "jigsaw5x5")
            return registry->board(1);
        if (n == "jigsaw6x6")
            return registry->board(2);
        if (n == "Fandlerules")
            return registry->rules();
        if (n == "Titlefrm")
            return registry->title();
        if (n == "Startplay2")
            return registry->start();
        if (n == "Grey")
            return registry->backdrop();
        return registry->fastestTimes();
    }
};

TEST_F(Placements, EveryWindowWhereItsScreenPutsIt)
{
    const QSize screen = screenSize();
    int checked = 0;
    for (const Placement& p : kPlacements) {
        if (p.screen != screen)
            continue;
        SCOPED_TRACE(::testing::Message() << p.window << " on " << screen.width() << "x" << screen.height());
        Screen& s = screenNamed(p.window);
        s.show();
        QWidget* w = s.window();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(p.window));
        EXPECT_EQ(w->geometry(), p.expected);
        // Centred: as much room (or overhang) on the left as on the right, and
        // above as below, except the panel that hangs from the board's top.
        const QRect at = w->geometry();
        EXPECT_EQ(at.left(), screen.width() - (at.left() + at.width()));
        if (QString::fromLatin1(p.window) != "highscores") {
            EXPECT_EQ(at.top(), screen.height() - (at.top() + at.height()));
        }
        s.unload();
        ++checked;
    }
    EXPECT_EQ(checked, 8) << "no placements written for a screen of " << screen.width() << "x" << screen.height();
}

TEST_F(Placements, HideDesktopOfferedOnlyOnAWiderScreen)
{
    const QSize screen = screenSize();
    int checked = 0;
    for (const auto& h : kHideDesktop) {
        if (h.screen != screen)
            continue;
        registry->start().show();
        QWidget* box = element(registry->start(), QStringLiteral("Check3"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isVisible(), h.hideDesktopOffered);
        ++checked;
    }
    EXPECT_EQ(checked, 1) << "no row for a screen of " << screen.width() << "x" << screen.height();
}

}  // namespace
}  // namespace tessolo::testing
