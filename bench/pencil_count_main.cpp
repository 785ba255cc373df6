// Counts the instructions of a drag and of a key on a board with pencil
// marks, under callgrind, against the same on the board without them: the
// real board screen on Qt's offscreen platform, one puzzle, the same steps
// first with no marks (dumped as "plain"), then with every empty cell marked
// with what its lines allow (dumped as "marked"). Only the MOVES counted
// steps are collected, each one pointer move of a piece dragged over the
// grid's empty cells, a pixel at a time back and forth over 60 pixels as the
// game's own drag figure moves ("drag"), or one arrow key walking the cursor
// ("key"), each with the painting it causes.
//   valgrind --tool=callgrind --collect-atstart=no tessolo_pencil_count BOARDSIZE drag|key MOVES
// MOVES is best a multiple of twice the board's side, so that the cursor
// comes back to where it started. The unfinished puzzle is kept in a folder
// of the run's own, and each phase starts once the keeping of what came
// before it (the marks filled in) has been written, uncounted.

#include "board/board_variant.h"
#include "core/game_state.h"
#include "core/twips.h"
#include "screens/board/board_host.h"
#include "screens/board/board_keeping.h"
#include "screens/board/board_screen.h"
#include "storage/unfinished_file.h"
#include "ui/elements.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class NoHost final : public tessolo::BoardHost {
public:
    void closeFastestTimes() override {}
    void showFastestTimes(const QColor&, std::optional<int>) override {}
    void askForName() override {}
    void askForGradedName(int, int, int) override {}
    void showStartScreen() override {}
    void tell(const QString&) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace tessolo;
    if (argc != 4 || !isBoardSize(std::atoi(argv[1]))) {
        std::fprintf(stderr, "usage: %s BOARDSIZE drag|key MOVES\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir kept;
    setUnfinishedFolder(kept.path());
    const int boardsize = std::atoi(argv[1]);
    const bool drag = std::strcmp(argv[2], "drag") == 0;
    const int moves = std::max(1, std::atoi(argv[3]));

    GameState& game = gameState();
    game = GameState{};
    game.timerson = 1;
    game.soundon = 0;
    NoHost host;
    const BoardVariant& v = boardVariant(boardsize);
    BoardScreen board(v, host);
    board.show();
    QWidget* window = board.window();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    window->activateWindow();
    QCoreApplication::processEvents();
    QWindow* handle = window->windowHandle();

    // The empty cells' centres, walked in turn.
    std::vector<QPoint> stops;
    for (int cell = 0; cell < v.cellCount(); ++cell)
        if (!board.play().pieceInCell(cell))
            stops.push_back(toPixelRect(v.cellRect(cell)).center());
    if (stops.size() < 2)
        return 1;
    if (drag) {
        int k = 0;
        while (!board.play().isHome(k))
            ++k;
        const QPoint from = toPixelRect(v.trayRect(k)).center();
        QTest::mouseMove(handle, from);
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, stops[0]);
        QCoreApplication::processEvents();
    } else {
        QTest::keyClick(handle, Qt::Key_Left);  // the cursor shows on the first key
        QCoreApplication::processEvents();
    }
    for (const char* phase : {"plain", "marked"}) {
        if (std::strcmp(phase, "marked") == 0) {
            board.fillMarks();
            if (drag)
                QTest::mouseMove(handle, stops[0]);
        }
        // The keeping's timer writes what changed within a quarter of a second.
        QTest::qWait(3 * kKeepDelayMilliseconds);
        QCoreApplication::processEvents();
        int offset = 0, step = 1;
        for (int i = 0; i < moves; ++i) {
            CALLGRIND_TOGGLE_COLLECT;
            if (drag) {
                if (offset + step > 60 || offset + step < 0)
                    step = -step;
                offset += step;
                QTest::mouseMove(handle, stops[0] + QPoint(offset, 0));
            } else {
                QTest::keyClick(handle, i / v.n % 2 ? Qt::Key_Left : Qt::Key_Right);
            }
            QCoreApplication::processEvents();
            CALLGRIND_TOGGLE_COLLECT;
        }
        CALLGRIND_DUMP_STATS_AT(phase);
        CALLGRIND_ZERO_STATS;
    }
    return 0;
}
