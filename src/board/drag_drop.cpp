#include "board/drag_drop.h"

namespace tessolo {

std::optional<TwipPoint> dragTarget(const TwipRect& piece, TwipPoint pointer, int windowWidth, int windowHeight)
{
    const int left = piece.left + pointer.x - piece.width / 2;
    const int right = piece.left + pointer.x + piece.width / 2;
    const int top = piece.top + pointer.y - piece.height / 2;
    const int bottom = piece.top + pointer.y + piece.height / 2;
    if (left < kEdgeMargin || right > windowWidth - kEdgeMargin || top < kEdgeMargin
        || bottom > windowHeight - kEdgeMargin)
        return std::nullopt;
    return TwipPoint{left, top};
}

bool inCaptureZone(TwipPoint corner, const TwipRect& target)
{
    // Twice the distance against the whole size, so odd sizes need no rounding.
    const int dx = 2 * (corner.x - target.left);
    const int dy = 2 * (corner.y - target.top);
    return -target.width < dx && dx < target.width && -target.height < dy && dy < target.height;
}

namespace {

// `value` folded into [low, high] by mirroring at both ends.
int bounce(int value, int low, int high)
{
    if (high <= low)
        return low;
    const int span = high - low;
    int t = (value - low) % (2 * span);
    if (t < 0)
        t += 2 * span;
    return low + (t <= span ? t : 2 * span - t);
}

}  // namespace

TwipPoint withinMargins(TwipPoint corner, int size, int windowWidth, int windowHeight)
{
    return {bounce(corner.x, kEdgeMargin, windowWidth - kEdgeMargin - size),
            bounce(corner.y, kEdgeMargin, windowHeight - kEdgeMargin - size)};
}

DropResult dropPiece(int k, std::span<TwipPoint> pieces, std::span<const TwipRect> cells,
                     std::span<const TwipRect> homes, int windowWidth, int windowHeight)
{
    DropResult result;
    TwipPoint& piece = pieces[static_cast<std::size_t>(k)];
    for (const TwipRect& cell : cells) {
        if (inCaptureZone(piece, cell)) {
            piece = cell.topLeft();
            ++result.clicks;
        }
    }
    // Near any home slot: back to its own one, wherever that is.
    for (const TwipRect& home : homes) {
        if (inCaptureZone(piece, home)) {
            piece = homes[static_cast<std::size_t>(k)].topLeft();
            ++result.clicks;
        }
    }
    // The push-offs run on from where the piece came to rest as if there were
    // no edge; each step's place is then bounced back within the margins.
    TwipPoint unbounded = piece;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (static_cast<int>(i) != k && pieces[i] == piece) {
            unbounded.x += kPushOffRight;
            unbounded.y -= kPushOffUp;
            piece = withinMargins(unbounded, cells[0].width, windowWidth, windowHeight);
        }
    }
    result.filledCells = countFilledCells(pieces, cells);
    return result;
}

int countFilledCells(std::span<const TwipPoint> pieces, std::span<const TwipRect> cells)
{
    int count = 0;
    for (const TwipPoint& piece : pieces)
        for (const TwipRect& cell : cells)
            if (piece == cell.topLeft())
                ++count;
    return count;
}

std::vector<int16_t> placedPictures(const BoardVariant& variant, std::span<const TwipPoint> pieces)
{
    std::vector<int16_t> placed(static_cast<std::size_t>(variant.cellCount()), 0);
    for (int cell = 0; cell < variant.cellCount(); ++cell) {
        const TwipPoint corner = variant.cellRect(cell).topLeft();
        for (std::size_t k = 0; k < pieces.size(); ++k)
            if (pieces[k] == corner)
                placed[static_cast<std::size_t>(cell)] = static_cast<int16_t>(variant.pictureOf(static_cast<int>(k)));
    }
    return placed;
}

}  // namespace tessolo
