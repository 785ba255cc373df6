// Counts the instructions of keeping an unfinished puzzle, under callgrind:
// on one board, MOVES moves of a piece between its tray place and a free
// cell, each a real drop. Only the part named by MODE is counted:
//   move   the move alone (BoardPlay::moveTo)
//   kept   the move and the keeping the board does after it (BoardKeeping::settled)
//   write  the writing of the kept file that follows a quarter of a second later
//   valgrind --tool=callgrind --collect-atstart=no tessolo_keep_count BOARDSIZE MODE MOVES
// After each move the waiting write is done, uncounted (but in "write"), as
// the board's timer would, so that every move starts from a settled board.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "core/game_state.h"
#include "screens/board/board_keeping.h"
#include "storage/unfinished_file.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    using namespace tessolo;
    if (argc != 4 || !isBoardSize(std::atoi(argv[1]))) {
        std::fprintf(stderr, "usage: %s BOARDSIZE move|kept|write MOVES\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const int boardsize = std::atoi(argv[1]);
    const bool countKeep = std::strcmp(argv[2], "kept") == 0;
    const bool countWrite = std::strcmp(argv[2], "write") == 0;
    const int moves = std::max(1, std::atoi(argv[3]));
    QTemporaryDir folder;
    setUnfinishedFolder(folder.path());

    GameState game;
    game.timerson = 1;
    game.level = 1;
    const BoardVariant& variant = boardVariant(boardsize);
    BoardPlay play(variant, game);
    play.load();
    BoardKeeping keeping(play);
    keeping.startVisit();
    int cell = 0;
    while (play.isGiven(cell))
        ++cell;
    int piece = 0;
    while (!play.isHome(piece))
        ++piece;
    const TwipPoint places[2] = {variant.cellRect(cell).topLeft(), variant.trayRect(piece).topLeft()};
    long checksum = 0;
    for (int i = 0; i < moves; ++i) {
        CALLGRIND_TOGGLE_COLLECT;
        const PlayEffects fx = play.moveTo(piece, places[i % 2]);
        if (countKeep)
            keeping.settled(false);
        CALLGRIND_TOGGLE_COLLECT;
        if (!countKeep)
            keeping.settled(false);
        checksum += static_cast<long>(fx.sounds.size());
        if (countWrite)
            CALLGRIND_TOGGLE_COLLECT;
        keeping.keepNow();
        if (countWrite)
            CALLGRIND_TOGGLE_COLLECT;
    }
    std::printf("moves %d checksum %ld kept %d\n", moves, checksum, unfinishedExists(BoardSide{variant.n}) ? 1 : 0);
    return unfinishedExists(BoardSide{variant.n}) ? 0 : 1;
}
