// A hint's three stages on a real board (pointer, reason, the piece placed in
// one undo step) and no fastest time after a hinted solve.

#include "board_help_support.h"

#include "board/hint_solver.h"
#include "board/picture_catalogue.h"
#include "design/hint_words.h"
#include "ui/spoken_notices.h"

namespace tessolo::testing {
namespace {

using BoardHintStages = BoardHelpFixture;

TEST_P(BoardHintStages, AHintInThreeStagesPlacesThePieceInOneUndoStep)
{
    QWidget* w = openActive(GetParam());
    const std::optional<Hint> expected = board->play().hint();
    ASSERT_TRUE(expected);
    const int n = variant().n;
    const int cell = expected->cell.r * n + expected->cell.c;
    QLabel* rules = label(QStringLiteral("Label1_1"));
    const PictureSet& set = pictureCatalogue(variant().boardsize)[static_cast<std::size_t>(board->play().pictureSet())];

    key(w, Qt::Key_H);
    QLabel* hint = label(QStringLiteral("HintText"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(board->hints().stage(), 1);
    EXPECT_EQ(hint->text(), withTimeNote(hintPointer(variant(), *expected), true));
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Look at ")));
    EXPECT_TRUE(hint->text().contains(hintTimeNote()));
    EXPECT_EQ(hint->accessibleName(), hint->text());
    // Told to a screen reader as it appears.
    const QStringList& said = SpokenNotices::of(w).said();
    EXPECT_TRUE(said.contains(hint->text()));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(rules->isVisible());
    // The pointer marks the place to look, then goes by itself.
    ASSERT_NE(board->helpLayer(), nullptr);
    const std::vector<int> pointed = board->helpLayer()->pointer();
    EXPECT_NE(std::find(pointed.begin(), pointed.end(), cell), pointed.end());
    EXPECT_EQ(pointed.size(), expected->pointsAtGroup() ? static_cast<std::size_t>(n) : 1u);
    // Nothing of the hint covers the grid: the label lies left of it.
    EXPECT_LT(hint->geometry().right(), toPixels(variant().shapes.front().rect.left));
    EXPECT_TRUE(QTest::qWaitFor([this] { return board->helpLayer()->pointer().empty(); }, 8000));

    key(w, Qt::Key_H);
    EXPECT_EQ(board->hints().stage(), 2);
    // The note is told once, with where to look: the reason comes alone.
    EXPECT_EQ(hint->text(), hintReason(variant(), set, *expected));
    EXPECT_EQ(said.filter(hintTimeNote()).size(), 1);
    EXPECT_EQ(hint->accessibleName(), hint->text());
    EXPECT_FALSE(board->play().pieceInCell(cell));

    key(w, Qt::Key_H);
    const std::optional<int> placed = board->play().pieceInCell(cell);
    ASSERT_TRUE(placed);
    EXPECT_EQ(variant().pictureOf(*placed), expected->picture);
    EXPECT_TRUE(said.contains(hintReason(variant(), set, *expected)));
    EXPECT_EQ(said.back(), hintDoneSentence(set, *expected));
    EXPECT_EQ(board->play().history().size(), 1u);
    EXPECT_EQ(board->hints().stage(), 0);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(rules->isVisible());
    // The next hint is a new one, without the note.
    key(w, Qt::Key_H);
    EXPECT_FALSE(hint->text().contains(hintTimeNote()));
    // The chooser takes the hint's place.
    click(QStringLiteral("Label3_5"));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(board->hints().stage(), 0);
    click(QStringLiteral("Label3_5"));
    ASSERT_TRUE(waitActive(w));
    key(w, Qt::Key_H);
    EXPECT_TRUE(hint->isVisible());
    // Undo takes the placed piece back in one step and drops the hint on view.
    key(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(board->play().pieceInCell(cell));
    EXPECT_FALSE(hint->isVisible());
}

TEST_P(BoardHintStages, AHintedSolveRecordsNoFastestTime)
{
    QWidget* w = openActive(GetParam());
    // Unhinted, a solve asks for a name.
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_EQ(host.calls.count(QStringLiteral("askForName")), 1);
    click(QStringLiteral("Label3_2"));  // New Puzzle
    ASSERT_TRUE(waitActive(w));
    key(w, Qt::Key_H);
    EXPECT_FALSE(board->play().mayRecordTime());
    solveByDropping();
    ASSERT_TRUE(waitForVerdict());
    EXPECT_TRUE(board->play().verdict()->correct());
    EXPECT_EQ(host.calls.count(QStringLiteral("askForName")), 1);
}

INSTANTIATE_TEST_SUITE_P(EachBoard, BoardHintStages, ::testing::Range(0, kBoardSizes), boardName);

}  // namespace
}  // namespace tessolo::testing
