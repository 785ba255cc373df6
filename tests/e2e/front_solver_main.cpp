// Reads a board from a screenshot the way a player does and works out the
// moves that finish it: which pieces lie in the tray and in the grid (told
// apart by their pictures alone), a completion of the grid that obeys every
// rule of the size, and for each empty cell a tray piece of the right picture.
//
//   tessolo_front_solver SCREENSHOT BOARDSIZE [cells]
// prints one move a line, "fromX fromY toX toY" in screen pixels: the centre
// of a tray piece and the centre of its cell; with "cells", for a player at
// the keyboard, "cell picture": the cell (r * N + c) and the picture number
// (1..N, as the tray orders them) it takes, empty cells in reading order.
// The screenshot is of the whole screen, the board centred on it as the game
// places it. Exit status 1 when the board cannot be read.

#include "board/board_variant.h"
#include "design/screen_layout.h"
#include "core/twips.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

using namespace tessolo;

namespace {

// An element of a board whose window lies at `origin`, on the screen.
QRect pixels(const TwipRect& r, QPoint origin)
{
    return QRect(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)).translated(origin);
}

// The middle half of an element: clear of frames and of the given cells' corner marks.
QRect middle(const QRect& r)
{
    return {r.left() + r.width() / 4, r.top() + r.height() / 4, r.width() / 2, r.height() / 2};
}

double distance(const QImage& image, const QRect& a, const QRect& b)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = image.pixelColor(a.left() + x, a.top() + y);
            const QColor q = image.pixelColor(b.left() + x, b.top() + y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            ++count;
        }
    }
    return sum / (3.0 * count);
}

double distanceToColour(const QImage& image, const QRect& a, const QColor& colour)
{
    double sum = 0;
    int count = 0;
    for (int y = a.top(); y <= a.bottom(); ++y) {
        for (int x = a.left(); x <= a.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            sum += std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green())
                   + std::abs(p.blue() - colour.blue());
            ++count;
        }
    }
    return sum / (3.0 * count);
}

constexpr double kSame = 12;   // mean difference of one picture drawn twice
constexpr double kEmpty = 20;  // mean difference of an empty place from what lies behind it
// How far left of a place the colour behind it is read: beyond the keyboard
// cursor's frame, which reaches 4 pixels out of the place it stands on.
constexpr int kBehind = 6;

bool solve(const BoardVariant& v, std::vector<int>& grid, std::size_t at)
{
    const auto cells = static_cast<std::size_t>(v.cellCount());
    while (at < cells && grid[at] != 0)
        ++at;
    if (at == cells)
        return true;
    const int c = static_cast<int>(at) % v.n;
    const int r = static_cast<int>(at) / v.n;
    for (int p = 1; p <= v.n; ++p) {
        bool allowed = true;
        for (const RuleRegion& region : v.judgeRegions) {
            bool inside = false;
            for (const Cell& cell : region.cells)
                inside = inside || (cell.c == c && cell.r == r);
            if (!inside)
                continue;
            for (const Cell& cell : region.cells) {
                if (grid[static_cast<std::size_t>(cell.r * v.n + cell.c)] == p)
                    allowed = false;
            }
        }
        if (!allowed)
            continue;
        grid[at] = p;
        if (solve(v, grid, at + 1))
            return true;
        grid[at] = 0;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool byCells = argc == 4 && std::string_view(argv[3]) == "cells";
    if (argc != 3 && !byCells) {
        std::fprintf(stderr, "usage: %s SCREENSHOT BOARDSIZE [cells]\n", argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int boardsize = std::atoi(argv[2]);
    const BoardVariant& v = boardVariant(boardsize);
    const int count = v.cellCount();
    const ScreenLayout& board = boardLayout(boardsize);
    const QPoint origin = centredOrigin(image.rect(), QSize(toPixels(board.width), toPixels(board.height)));

    // The tray: which pieces are still there. An empty place shows the window behind it.
    std::vector<bool> inTray(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const QRect place = pixels(v.trayRect(k), origin);
        const QColor behind = image.pixelColor(place.left() - kBehind, place.center().y());
        inTray[static_cast<std::size_t>(k)] = distanceToColour(image, middle(place), behind) > kEmpty;
    }

    // The grid: the picture of each occupied cell, named by a tray piece that
    // shows the same picture; a picture with no copy left in the tray gets a
    // label of its own above N (every copy of it is on the grid already).
    std::vector<int> grid(static_cast<std::size_t>(count), 0);
    std::vector<QRect> unnamed;  // a cell showing each picture not in the tray
    for (int cell = 0; cell < count; ++cell) {
        const QRect place = pixels(v.cellRect(cell), origin);
        const QColor behind = image.pixelColor(place.left() - kBehind, place.center().y());
        if (distanceToColour(image, middle(place), behind) <= kEmpty)
            continue;
        std::optional<int> picture;
        for (int k = 0; k < count && !picture; ++k) {
            if (inTray[static_cast<std::size_t>(k)]
                && distance(image, middle(place), middle(pixels(v.trayRect(k), origin))) < kSame)
                picture = v.pictureOf(k);
        }
        for (std::size_t u = 0; u < unnamed.size() && !picture; ++u) {
            if (distance(image, middle(place), unnamed[u]) < kSame)
                picture = v.n + 1 + static_cast<int>(u);
        }
        if (!picture) {
            unnamed.push_back(middle(place));
            picture = v.n + static_cast<int>(unnamed.size());
        }
        grid[static_cast<std::size_t>(cell)] = *picture;
    }
    if (unnamed.size() > 0) {
        // Relabel the pictures with no copy in the tray to the numbers not used by any tray piece.
        std::vector<int> free;
        for (int p = 1; p <= v.n; ++p) {
            bool seen = false;
            for (int k = 0; k < count; ++k)
                seen = seen || (inTray[static_cast<std::size_t>(k)] && v.pictureOf(k) == p);
            if (!seen)
                free.push_back(p);
        }
        if (free.size() < unnamed.size()) {
            std::fprintf(stderr, "cannot tell the pictures apart\n");
            return 1;
        }
        for (int& value : grid) {
            if (value > v.n)
                value = free[static_cast<std::size_t>(value - v.n - 1)];
        }
    }

    std::vector<int> given = grid;
    if (!solve(v, grid, 0)) {
        std::fprintf(stderr, "no completion of the grid obeys the rules\n");
        return 1;
    }
    std::vector<bool> used(static_cast<std::size_t>(count), false);
    for (int cell = 0; cell < count; ++cell) {
        if (given[static_cast<std::size_t>(cell)] != 0)
            continue;
        int piece = -1;
        for (int k = 0; k < count && piece < 0; ++k) {
            const auto at = static_cast<std::size_t>(k);
            if (inTray[at] && !used[at] && v.pictureOf(k) == grid[static_cast<std::size_t>(cell)])
                piece = k;
        }
        if (piece < 0) {
            std::fprintf(stderr, "no piece in the tray for cell %d\n", cell);
            return 1;
        }
        used[static_cast<std::size_t>(piece)] = true;
        if (byCells) {
            std::printf("%d %d\n", cell, v.pictureOf(piece));
            continue;
        }
        const QPoint from = pixels(v.trayRect(piece), origin).center();
        const QPoint to = pixels(v.cellRect(cell), origin).center();
        std::printf("%d %d %d %d\n", from.x(), from.y(), to.x(), to.y());
    }
    return 0;
}
