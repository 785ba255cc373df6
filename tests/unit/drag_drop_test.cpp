// The rules of dragging and dropping, on rectangles in twips, without a window.

#include "board/board_variant.h"
#include "board/drag_drop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace tessolo {
namespace {

struct SnapCase {
    int boardsize;
    int dx, dy;  // offset of the dropped corner from cell 5's corner
    bool snaps;
};

void PrintTo(const SnapCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << "size " << t.boardsize << " offset " << t.dx << "," << t.dy;
}

class SnapZone : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapZone, CornerMustLieStrictlyWithinHalfACell)
{
    const SnapCase& t = GetParam();
    const BoardVariant& v = boardVariant(t.boardsize);
    const TwipRect cell = v.cellRect(5);
    EXPECT_EQ(inCaptureZone({cell.left + t.dx, cell.top + t.dy}, cell), t.snaps);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SnapZone,
                         ::testing::Values(SnapCase{0, 780, 0, false}, SnapCase{0, -780, 0, false},
                                           SnapCase{0, 0, 780, false}, SnapCase{0, 0, -780, false},
                                           SnapCase{0, 765, 0, true}, SnapCase{0, -765, 0, true},
                                           SnapCase{0, 0, 765, true}, SnapCase{0, 765, -765, true},
                                           SnapCase{1, 570, 0, false}, SnapCase{1, 555, 0, true},
                                           SnapCase{1, 0, -570, false}, SnapCase{1, 0, -555, true},
                                           SnapCase{2, 510, 0, false}, SnapCase{2, 495, 0, true},
                                           SnapCase{2, 0, 510, false}, SnapCase{2, 0, 495, true}));

struct MarginCase {
    const char* side;
    TwipPoint pointer;  // relative to a 4x4 piece at (3000, 3000)
    bool accepted;
};

void PrintTo(const MarginCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << t.side;
}

class DragMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(DragMargin, WholeMoveRefusedNearerThanTheMargin)
{
    const MarginCase& t = GetParam();
    const TwipRect piece{3000, 3000, 1560, 1560};
    const std::optional<TwipPoint> to = dragTarget(piece, t.pointer, 15360, 11520);
    ASSERT_EQ(to.has_value(), t.accepted) << t.side;
    if (to) {
        EXPECT_EQ(*to, (TwipPoint{piece.left + t.pointer.x - 780, piece.top + t.pointer.y - 780}));
    }
}

// Left edge at 120 is the nearest allowed; 105 is one pixel too near. The
// other sides likewise at 15360 - 120 and 11520 - 120.
INSTANTIATE_TEST_SUITE_P(
    Edges, DragMargin,
    ::testing::Values(MarginCase{"left at 120", {120 + 780 - 3000, 780}, true},
                      MarginCase{"left at 105", {105 + 780 - 3000, 780}, false},
                      MarginCase{"right at width-120", {15240 - 780 - 3000, 780}, true},
                      MarginCase{"right at width-105", {15255 - 780 - 3000, 780}, false},
                      MarginCase{"top at 120", {780, 120 + 780 - 3000}, true},
                      MarginCase{"top at 105", {780, 105 + 780 - 3000}, false},
                      MarginCase{"bottom at height-120", {780, 11400 - 780 - 3000}, true},
                      MarginCase{"bottom at height-105", {780, 11415 - 780 - 3000}, false},
                      MarginCase{"left too near, top fine", {105 + 780 - 3000, 2000}, false},
                      MarginCase{"inside", {-2000, 4000}, true}));

struct DropFixture : ::testing::Test {
    const BoardVariant& v = boardVariant(0);
    std::vector<TwipPoint> pieces;
    std::vector<TwipRect> cells, homes;
    void SetUp() override
    {
        for (int k = 0; k < v.cellCount(); ++k) {
            cells.push_back(v.cellRect(k));
            homes.push_back(v.trayRect(k));
            pieces.push_back(v.trayRect(k).topLeft());
        }
    }
};

TEST_F(DropFixture, SnapsIntoTheCellNearItsCorner)
{
    pieces[9] = {cells[6].left + 765, cells[6].top - 765};
    const DropResult r = dropPiece(9, pieces, cells, homes);
    EXPECT_EQ(pieces[9], cells[6].topLeft());
    EXPECT_EQ(r.clicks, 1);
    EXPECT_EQ(r.filledCells, 1);
}

TEST_F(DropFixture, BetweenZonesStaysWhereLetGo)
{
    const TwipPoint between{cells[6].left + 900, cells[6].top};
    pieces[9] = between;
    const DropResult r = dropPiece(9, pieces, cells, homes);
    EXPECT_EQ(pieces[9], between);
    EXPECT_EQ(r.clicks, 0);
    EXPECT_EQ(r.filledCells, 0);
}

TEST_F(DropFixture, NearAnotherHomeSlotGoesToItsOwn)
{
    pieces[9] = {homes[3].left + 300, homes[3].top + 300};
    const DropResult r = dropPiece(9, pieces, cells, homes);
    EXPECT_EQ(pieces[9], homes[9].topLeft());
    // Its own home lies in its own zone again: a second click, as the game plays it.
    EXPECT_EQ(r.clicks, 2);
}

TEST_F(DropFixture, OnAnOccupiedCellIsPushedOffUpAndRight)
{
    pieces[0] = cells[6].topLeft();
    pieces[9] = {cells[6].left + 100, cells[6].top + 100};
    const DropResult r = dropPiece(9, pieces, cells, homes);
    EXPECT_EQ(pieces[0], cells[6].topLeft());
    EXPECT_EQ(pieces[9], (TwipPoint{cells[6].left + 600, cells[6].top - 600}));
    EXPECT_EQ(r.clicks, 1);
    EXPECT_EQ(r.filledCells, 1);
}

TEST_F(DropFixture, PlacedPicturesReadFromThePieceGroups)
{
    pieces[0] = cells[0].topLeft();   // picture 1
    pieces[7] = cells[5].topLeft();   // picture 2
    pieces[15] = cells[15].topLeft();  // picture 4
    const std::vector<int16_t> placed = placedPictures(v, pieces);
    std::vector<int16_t> expected(16, 0);
    expected[0] = 1;
    expected[5] = 2;
    expected[15] = 4;
    EXPECT_EQ(placed, expected);
}


// Eight pieces dropped one after another on one spot: each new one is pushed
// off the pieces already there, and none may leave the margins a drag keeps.
struct PileCase {
    const char* what;
    int boardsize;
    TwipPoint spot;       // where the first piece lies and every other is let go
    TwipPoint firstPush;  // where the second piece comes to rest
};

void PrintTo(const PileCase& t, std::ostream* out)
{
    std::ostream& os = *out;
    os << t.what;
}

class PushOffPile : public ::testing::TestWithParam<PileCase> {};

TEST_P(PushOffPile, EveryPieceStaysWithinTheMargins)
{
    const PileCase& t = GetParam();
    const BoardVariant& v = boardVariant(t.boardsize);
    std::vector<TwipPoint> pieces;
    std::vector<TwipRect> cells, homes;
    for (int k = 0; k < v.cellCount(); ++k) {
        cells.push_back(v.cellRect(k));
        homes.push_back(v.trayRect(k));
        pieces.push_back(v.trayRect(k).topLeft());
    }
    const int size = v.cellSize;
    auto inside = [&](TwipPoint p) {
        return p.x >= kEdgeMargin && p.x + size <= kGameWindowWidth - kEdgeMargin && p.y >= kEdgeMargin
               && p.y + size <= kGameWindowHeight - kEdgeMargin;
    };
    ASSERT_TRUE(inside(t.spot));
    pieces[0] = t.spot;
    for (int k = 1; k < 8; ++k) {
        pieces[static_cast<std::size_t>(k)] = t.spot;
        dropPiece(k, pieces, cells, homes);
        SCOPED_TRACE(::testing::Message() << "after piece " << k);
        if (k == 1) {
            EXPECT_EQ(pieces[1], t.firstPush);
        }
        EXPECT_EQ(pieces[0], t.spot);  // the first piece keeps its spot
        EXPECT_NE(pieces[static_cast<std::size_t>(k)], t.spot);
        for (int i = 0; i <= k; ++i)
            EXPECT_TRUE(inside(pieces[static_cast<std::size_t>(i)]))
                << "piece " << i << " at " << pieces[static_cast<std::size_t>(i)].x << ","
                << pieces[static_cast<std::size_t>(i)].y;
    }
    // And they fan out: no two of the eight on one spot.
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j)
            EXPECT_NE(pieces[static_cast<std::size_t>(i)], pieces[static_cast<std::size_t>(j)]) << i << " and " << j;
}

// Away from the edges the push-off is 600 right and 600 up as ever; the top
// right cells and spots let go at the margin turn it round.
INSTANTIATE_TEST_SUITE_P(
    Spots, PushOffPile,
    ::testing::Values(PileCase{"4x4 cell 0", 0, {5760, 4200}, {6360, 3600}},
                      PileCase{"4x4 cell 3", 0, {11160, 4200}, {11760, 3600}},
                      PileCase{"5x5 cell 4", 1, {11520, 4200}, {12120, 3600}},
                      PileCase{"6x6 cell 5", 2, {11760, 4200}, {12360, 3600}},
                      PileCase{"4x4 let go in the top right corner", 0, {13680, 120}, {13080, 720}},
                      PileCase{"4x4 let go at the top edge", 0, {300, 120}, {900, 720}}));

TEST(PushOff, BouncesOffTheMarginsAsABallOffAWall)
{
    // A 1560 piece in the board window: corners from 120 to 13680 across and
    // from 120 to 9840 down.
    const struct {
        TwipPoint corner, expected;
    } cases[] = {
        {{120, 120}, {120, 120}},        // on the margins: left as it is
        {{13680, 9840}, {13680, 9840}},
        {{14280, -480}, {13080, 720}},  // beyond the right and the top
        {{13695, 105}, {13665, 135}},    // one pixel beyond each
        {{105, 9855}, {135, 9825}},      // beyond the left and the bottom
        {{13680 + 13560 + 600, 3000}, {720, 3000}},  // beyond both ends across: back again
    };
    for (const auto& c : cases)
        EXPECT_EQ(withinMargins(c.corner, 1560, 15360, 11520), c.expected) << c.corner.x << "," << c.corner.y;
    // A wider window leaves room to the right.
    EXPECT_EQ(withinMargins({14280, 3000}, 1560, 16000, 11520), (TwipPoint{14280, 3000}));
}

}  // namespace
}  // namespace tessolo
