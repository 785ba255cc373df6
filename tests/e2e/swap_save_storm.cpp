// The player's side of the swapped-names test: saves every file the game
// keeps into one game folder, over and over, as the game's board Exit, board
// menu ticks and unfinished puzzle do, and after every save compares the
// player's own files elsewhere with what they held at the start.
//
//   tessolo_save_storm FOLDER SAVES OWN_FILE...
//
// Prints "saves N written W refused R changed C" and exits 1 when any of the
// player's own files ever changed.

#include "board/board_variant.h"
#include "fastest/fastest_merge.h"
#include "storage/game_save.h"
#include "storage/kept_file.h"
#include "storage/preferences.h"
#include "storage/saved_files.h"
#include "storage/unfinished_file.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QByteArray bytesOf(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: tessolo_save_storm FOLDER SAVES OWN_FILE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const long saves = std::strtol(argv[2], nullptr, 10);
    std::vector<QByteArray> before;
    for (int i = 3; i < argc; ++i)
        before.push_back(bytesOf(argv[i]));

    long written = 0;
    long refused = 0;
    long changed = 0;
    tessolo::GameState state;
    state.soundon = state.timerson = 1;
    state.times.besttime[0][0] = 61;
    state.times.bestname[0][0] = QStringLiteral("Player");
    for (long n = 0; n < saves; ++n) {
        state.boardsize = static_cast<int16_t>(n % 3);
        const bool each[] = {
            tessolo::saveGame(state, tessolo::mergeFastestTimes, folder).ok(),
            tessolo::writePreferences({n % 2 == 0, n % 3 == 0}, folder).ok(),
            tessolo::writeUnfinished(tessolo::BoardSide{tessolo::boardVariant(0).n}, "[puzzle]\nsaved=" + QByteArray::number(n) + "\n", folder),
            tessolo::seedKeptFile(folder, QStringLiteral("lastgame.inf"), "1\r\n1\r\n1\r\n0\r\n"),
        };
        for (const bool ok : each)
            ++(ok ? written : refused);
        for (int i = 3; i < argc; ++i) {
            if (bytesOf(argv[i]) != before[static_cast<std::size_t>(i - 3)]) {
                ++changed;
                std::fprintf(stderr, "after save %ld the player's own %s changed\n", n, argv[i]);
                before[static_cast<std::size_t>(i - 3)] = bytesOf(argv[i]);
            }
        }
    }
    std::printf("saves %ld written %ld refused %ld changed %ld\n", saves, written, refused, changed);
    return changed == 0 ? 0 : 1;
}
