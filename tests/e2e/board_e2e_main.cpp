// Opens the 4x4 board at level 1 with sound and the clock on, as a level
// button would, for the end-to-end test that plays it under a real X server.
// It prints where every piece that is not given must go (window pixels,
// centre of the tray place and of the cell), then READY, and once the answer
// check has shown its verdict, VERDICT and the text on view.

#include "board/board_host.h"
#include "board/board_screen.h"
#include "board/board_variant.h"
#include "core/fonts.h"
#include "core/game_state.h"
#include "core/ui_elements.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

using namespace tessolo;

class PrintingHost final : public BoardHost {
public:
    void closeFastestTimes() override {}
    void showFastestTimes(const QColor&) override { say("HOST showFastestTimes"); }
    void askForName() override { say("HOST askForName"); }
    void showStartScreen() override
    {
        say("HOST showStartScreen");
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    static void say(const QString& line)
    {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    loadGameFonts();
    GameState& game = gameState();
    game.soundon = 1;
    game.timerson = 1;
    game.level = 0;

    PrintingHost host;
    const BoardVariant& v = boardVariant(0);
    BoardScreen board(v, host);
    board.show();

    for (int r = 0; r < v.n; ++r) {
        for (int c = 0; c < v.n; ++c) {
            if (board.start.fixed[static_cast<std::size_t>(r * v.n + c)] == 1)
                continue;
            const int k = v.pieceFor(board.soln.soln.at(c, r), r);
            const QPoint from = toPixelRect(v.trayRect(k)).center();
            const QPoint to = toPixelRect(v.cellRect(r * v.n + c)).center();
            PrintingHost::say(QStringLiteral("PIECE %1 %2 %3 %4 %5")
                                  .arg(k).arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        }
    }
    PrintingHost::say(QStringLiteral("READY"));

    QTimer watch;
    bool told = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!board.isLoaded())
            return;
        auto* verdict = board.window()->findChild<QLabel*>(QStringLiteral("Label7"));
        if (verdict && verdict->isVisible() && !told) {
            told = true;
            PrintingHost::say(QStringLiteral("VERDICT ") + verdict->text());
        } else if (verdict && !verdict->isVisible()) {
            told = false;
        }
    });
    watch.start(50);
    return app.exec();
}
