#pragma once
// A board on view for the widget tests, with a host that records what the
// board asks of the screens around it and a sink that records the sounds.

#include "board/board_variant.h"
#include "screens/board/board_host.h"
#include "screens/board/board_screen.h"
#include "core/game_state.h"
#include "ui/sound_player.h"
#include "core/twips.h"
#include "ui/elements.h"

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tessolo::testing {

class FakeHost final : public BoardHost {
public:
    void closeFastestTimes() override { calls.append(QStringLiteral("closeFastestTimes")); }
    void showFastestTimes(const QColor& background, std::optional<int> gradedBoard) override
    {
        calls.append(gradedBoard ? QStringLiteral("showFastestTimes graded %1").arg(*gradedBoard)
                                 : QStringLiteral("showFastestTimes"));
        fastestBackground = background;
    }
    void askForName() override { calls.append(QStringLiteral("askForName")); }
    void askForGradedName(int boardsize, int grade, int place) override
    {
        calls.append(QStringLiteral("askForGradedName %1 %2 %3").arg(boardsize).arg(grade).arg(place));
    }
    void showStartScreen() override { calls.append(QStringLiteral("showStartScreen")); }
    void tell(const QString& sentence) override { told.append(sentence); }

    QStringList calls;
    QStringList told;
    QColor fastestBackground;
};

struct BoardOptions {
    int boardsize = 0;
    int level = 0;
    int timerson = 1;
    int soundon = 1;
};

class BoardFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        board.reset();
        setSoundSink(nullptr);
    }

    BoardScreen& open(const BoardOptions& options)
    {
        GameState& game = gameState();
        game = GameState{};
        game.level = static_cast<int16_t>(options.level);
        game.timerson = static_cast<int16_t>(options.timerson);
        game.soundon = static_cast<int16_t>(options.soundon);
        setSoundSink(&sounds);
        board = std::make_unique<BoardScreen>(boardVariant(options.boardsize), host);
        board->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(board->window()));
        sounds.played.clear();
        return *board;
    }

    const BoardVariant& variant() const { return board->variant(); }

    template <typename T = QWidget>
    T* element(const QString& name) const
    {
        T* found = board->window()->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLabel* label(const QString& name) const { return element<QLabel>(name); }
    QTimer* timer(const QString& name) const { return element<QTimer>(name); }

    // The window point (pixels) at the centre of a rectangle in twips.
    static QPoint centreOf(const TwipRect& rect)
    {
        return toPixelRect(rect).center();
    }

    // Drags with the left button through the window's input path, in small
    // steps as a hand does; the press grabs the piece under `from`.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QWindow* w = board->window()->windowHandle();
        QTest::mouseMove(w, from);
        QTest::mousePress(w, button, {}, from);
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(w, from + (to - from) * i / steps);
        QTest::mouseRelease(w, button, {}, to);
    }

    void click(const QString& name)
    {
        QWidget* target = element(name);
        ASSERT_NE(target, nullptr);
        const QPoint at = target->mapTo(board->window(), target->rect().center());
        QTest::mouseClick(board->window()->windowHandle(), Qt::LeftButton, {}, at);
    }

    // Lays out `grid` (picture numbers, r * N + c) by dropping pieces one by
    // one, every piece first sent home; the last drop fills the grid.
    void arrange(const std::vector<int>& grid)
    {
        const BoardVariant& v = variant();
        for (int k = 0; k < v.cellCount(); ++k)
            board->dropPieceAt(k, v.trayRect(k).topLeft());
        std::vector<int> copies(static_cast<std::size_t>(v.n + 1), 0);
        for (int cell = 0; cell < v.cellCount(); ++cell) {
            const int p = grid[static_cast<std::size_t>(cell)];
            const int k = (p - 1) * v.n + copies[static_cast<std::size_t>(p)]++;
            board->dropPieceAt(k, v.cellRect(cell).topLeft());
        }
    }

    // The solution as the player would finish it: every piece not given is
    // dropped into its cell.
    void solveByDropping()
    {
        const BoardVariant& v = variant();
        for (int r = 0; r < v.n; ++r)
            for (int c = 0; c < v.n; ++c)
                if (board->play().startKeys().fixed[static_cast<std::size_t>(r * v.n + c)] == 0)
                    board->dropPieceAt(v.pieceFor(board->play().solution().grid.at(c, r), r), v.cellRect(r * v.n + c).topLeft());
    }

    std::vector<int> solutionGrid() const
    {
        const BoardVariant& v = variant();
        std::vector<int> grid;
        for (int r = 0; r < v.n; ++r)
            for (int c = 0; c < v.n; ++c)
                grid.push_back(board->play().solution().grid.at(c, r));
        return grid;
    }

    // Waits for the answer check that a full grid armed.
    bool waitForVerdict()
    {
        QLabel* verdict = label(QStringLiteral("Label7"));
        return QTest::qWaitFor([verdict] { return verdict->isVisible(); }, 3000);
    }

    int givenCount() const
    {
        int count = 0;
        for (int i = 0; i < variant().cellCount(); ++i)
            count += board->play().startKeys().fixed[static_cast<std::size_t>(i)];
        return count;
    }

    FakeHost host;
    RecordingSoundSink sounds;
    std::unique_ptr<BoardScreen> board;
};

}  // namespace tessolo::testing
