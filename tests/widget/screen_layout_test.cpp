// The design table against the screens as loaded: every element it lists is
// the element of that name at that place, in its frame, showing its caption.
// The layout the end-to-end tests click by is written from the same table.

#include "front_test_support.h"

#include "design/screen_layout.h"
#include "screens/board/board_screen.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"
#include "ui/elements.h"

#include <QAbstractButton>

namespace tessolo::testing {
namespace {

class ScreenLayoutTest : public FrontFixture {
protected:
    // Pieces the board gives at the start lie in their cells, not in the tray.
    void expectLayout(Screen& screen, const ScreenLayout& layout, bool texts, bool piecesMayBeGiven = false)
    {
        QWidget* w = screen.window();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(layout.screen.data(), layout.screen.size()));
        EXPECT_EQ(w->size(), QSize(toPixels(layout.width), toPixels(layout.height)));
        for (const ElementPlace& e : layout.elements) {
            const QString name = QString::fromStdString(e.name);
            SCOPED_TRACE(name.toStdString());
            QWidget* widget = element(screen, name);
            ASSERT_NE(widget, nullptr);
            const QString parent = e.frame.empty() ? w->objectName()
                                                   : QString::fromLatin1(e.frame.data(), e.frame.size());
            EXPECT_EQ(widget->parentWidget()->objectName(), parent);
            if (piecesMayBeGiven && e.name.starts_with("Image2_") && widget->geometry() != toPixelRect(e.rect)) {
                bool inCell = false;
                for (const ElementPlace& cell : layout.elements)
                    inCell = inCell || (cell.name.starts_with("Image1_") && widget->geometry() == toPixelRect(cell.rect));
                EXPECT_TRUE(inCell) << "neither in the tray nor in a cell";
                continue;
            }
            EXPECT_EQ(widget->geometry(), toPixelRect(e.rect));
            const TwipRect inWindow = layout.windowRect(e.name);
            EXPECT_EQ(QRect(widget->mapTo(w, QPoint(0, 0)), widget->size()), toPixelRect(inWindow));
            if (!texts || e.text.empty() || e.kind == ElementKind::Picture)
                continue;
            QString shown;
            if (auto* caption = qobject_cast<QLabel*>(widget))
                shown = caption->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                shown = button->text();
            EXPECT_EQ(shown, QString::fromStdString(e.text));
        }
    }
};

TEST_F(ScreenLayoutTest, FrontScreensAreTheirDesign)
{
    registry->title().show();
    expectLayout(registry->title(), titleLayout(), true);
    registry->start().show();
    expectLayout(registry->start(), startLayout(), true);
    registry->rules().show();
    expectLayout(registry->rules(), rulesLayout(), true);
}

TEST_F(ScreenLayoutTest, FastestTimesPanelIsItsDesign)
{
    // The rows show the tables, so only the places are the design's.
    FastestTimesScreen& panel = registry->fastestTimes();
    panel.show();
    expectLayout(panel, fastestTimesLayout(), false);
    EXPECT_EQ(element<CaptionLabel>(panel, QStringLiteral("Label2"))->text(),
              QString::fromStdString(fastestTimesLayout().at("Label2").text));
}

TEST_F(ScreenLayoutTest, BoardsAreTheirLayout)
{
    gameState().timerson = 1;
    for (int size = 0; size < kBoardSizes; ++size) {
        SCOPED_TRACE(size);
        BoardScreen& board = registry->board(size);
        board.show();
        expectLayout(board, boardLayout(size), true, true);
        board.unload();
    }
}

}  // namespace
}  // namespace tessolo::testing
