#pragma once
// A board whose menu and help are asked for: opened active on a board size,
// in a folder of the test's own, since the ticks are written beside the
// saved files.

#include "board_test_support.h"
#include "key_test_support.h"

#include "screens/board/board_help.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include <set>

namespace tessolo::testing {

class BoardHelpFixture : public BoardFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // The ticks are written beside the saved files: in a folder of the test's own.
        ASSERT_TRUE(folder.isValid());
        home = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override
    {
        BoardFixture::TearDown();
        QDir::setCurrent(home);
    }
    QWidget* openActive(int boardsize, int timerson = 1)
    {
        open({boardsize, 0, timerson, 0});
        QWidget* w = board->window();
        EXPECT_TRUE(waitActive(w));
        return w;
    }
    QAction* action(const char* name)
    {
        EXPECT_NE(board->menu(), nullptr);
        return board->menu() ? board->menu()->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    }
    // Ticks an item of the board menu, opened by a right-click on the background.
    void tick(const char* name, bool on)
    {
        QTest::mouseClick(board->window()->windowHandle(), Qt::RightButton, {}, QPoint(1010, 300));
        ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
        QAction* item = action(name);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isCheckable());
        if (item->isChecked() != on)
            item->trigger();
        board->menu()->close();
    }
    // The cells that share a row, column or region with a piece of their picture.
    std::set<int> repeating() const
    {
        const std::vector<int16_t> placed = board->play().placed();
        std::set<int> cells;
        for (const RuleRegion& region : variant().judgeRegions)
            for (const Cell& a : region.cells)
                for (const Cell& b : region.cells) {
                    const int ka = a.r * variant().n + a.c, kb = b.r * variant().n + b.c;
                    if (ka != kb && placed[static_cast<std::size_t>(ka)] != 0 &&
                        placed[static_cast<std::size_t>(ka)] == placed[static_cast<std::size_t>(kb)])
                        cells.insert(ka);
                }
        return cells;
    }
    QImage look() const { return board->window()->grab().toImage(); }

    QTemporaryDir folder;
    QString home;
};

inline std::string boardName(const ::testing::TestParamInfo<int>& info)
{
    return std::string(boardVariant(info.param).screenName);
}

}  // namespace tessolo::testing
