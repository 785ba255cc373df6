// A board opened with a grade chosen on an earlier run shows a puzzle of
// that grade from its first paint: the start kept from the last run, one
// made at once where the grade is quick to make, and otherwise a cover that
// says a puzzle is being dealt, never a level's puzzle. The start the dealer
// makes next is kept for the run after.

#include "board_help_support.h"

#include "board/graded_puzzle.h"
#include "board/kept_puzzle.h"
#include "core/random_source.h"
#include "storage/preferences.h"
#include "storage/unfinished_file.h"

#include <QFile>

namespace tessolo::testing {
namespace {

class GradedFirstVisit : public BoardHelpFixture {
protected:
    // The grade chosen on the last run, as its preferences file keeps it.
    void chooseBefore(int boardsize, int grade)
    {
        Preferences preferences;
        preferences.gradedPuzzles[static_cast<std::size_t>(boardsize)] =
            QByteArray::fromStdString(std::string(boardGrades(boardVariant(boardsize))[static_cast<std::size_t>(grade)].key));
        ASSERT_TRUE(writePreferences(preferences));
    }
    static int hardest(int boardsize) { return static_cast<int>(boardGrades(boardVariant(boardsize)).size()) - 1; }
    QLabel* cover() const { return board->window()->findChild<QLabel*>(QStringLiteral("PausePanel")); }
    bool covered() const { return cover() && cover()->isVisible(); }
    // The start kept for the next run, read as the board reads it.
    std::optional<KeptGradedStart> keptNext() const
    {
        std::optional<KeptGradedStart> kept;
        readNextGraded(BoardSide{boardVariant(GetParam()).n}, [&](QByteArrayView text) {
            kept = parseKeptGradedStart(text, boardVariant(GetParam()));
            return kept.has_value();
        });
        return kept;
    }
};

// With a start kept from the last run, the first paint shows it, and the
// dealer's next start takes its place in the file.
TEST_P(GradedFirstVisit, AKeptStartIsLaidOutBeforeTheFirstPaint)
{
    const int grade = hardest(GetParam());
    chooseBefore(GetParam(), grade);
    SeededRandom random(77u);
    const KeptGradedStart kept{grade, makeGradedStart(boardVariant(GetParam()), random, grade)};
    ASSERT_TRUE(writeNextGraded(BoardSide{boardVariant(GetParam()).n}, keptGradedStartText(boardVariant(GetParam()), kept)));

    openActive(GetParam());
    EXPECT_FALSE(board->gradedDealPending());
    EXPECT_FALSE(covered());
    ASSERT_EQ(board->play().grade(), grade);
    EXPECT_EQ(board->play().solution().grid, kept.start.solution);
    for (int cell = 0; cell < variant().cellCount(); ++cell)
        EXPECT_EQ(board->play().isGiven(cell), kept.start.givens[static_cast<std::size_t>(cell)] != 0) << cell;
    // Laid out, it is no longer kept; the next one is, once made.
    ASSERT_TRUE(QTest::qWaitFor([this] { return keptNext().has_value(); }, 60000));
    const std::optional<KeptGradedStart> next = keptNext();
    EXPECT_EQ(next->grade, grade);
    EXPECT_TRUE(isOfGrade(variant(), next->start.givens, grade));
    // New Puzzle lays out that one at once, and the file waits for the one after.
    board->commandClicked(kNewPuzzle);
    EXPECT_FALSE(board->gradedDealPending());
    EXPECT_EQ(board->play().solution().grid, next->start.solution);
    EXPECT_FALSE(keptNext().has_value());
}

// With none kept, a grade as quick as a level's puzzle is made at once;
// a harder one covers the tray and the grid with "Dealing a ... puzzle…"
// until it is made: no level's puzzle is ever on view, and the cover takes
// no click or key.
TEST_P(GradedFirstVisit, WithNoneKeptTheGentlestIsMadeAtOnceAndAHarderOneCoversTheBoard)
{
    chooseBefore(GetParam(), 0);
    openActive(GetParam());
    EXPECT_FALSE(board->gradedDealPending());
    EXPECT_FALSE(covered());
    EXPECT_EQ(board->play().grade(), 0);
    board.reset();
    ASSERT_TRUE(removeNextGraded(BoardSide{boardVariant(GetParam()).n}));

    const int grade = hardest(GetParam());
    if (grade == 0)
        return;  // the 4x4 board has only its gentlest grade
    chooseBefore(GetParam(), grade);
    QWidget* w = openActive(GetParam());
    if (!board->gradedDealPending()) {
        // Made before the window showed, on a very quick machine: laid out.
        EXPECT_EQ(board->play().grade(), grade);
        return;
    }
    ASSERT_TRUE(covered());
    const QString words = QStringLiteral("Dealing a %1 puzzle…")
                              .arg(QString::fromLatin1(boardGrades(variant())[static_cast<std::size_t>(grade)].key.data()));
    EXPECT_EQ(cover()->text().toLower(), words.toLower());
    // Every piece lies under the cover.
    const QRect covering = cover()->geometry();
    for (int k = 0; k < variant().cellCount(); ++k) {
        const QRect piece = toPixelRect(variant().cellRect(k));
        EXPECT_TRUE(covering.contains(piece)) << "cell " << k;
        EXPECT_TRUE(covering.contains(toPixelRect(variant().trayRect(k)))) << "tray place " << k;
    }
    const std::vector<TwipPoint> before = [this] {
        std::vector<TwipPoint> at;
        for (int k = 0; k < variant().cellCount(); ++k)
            at.push_back(board->play().piecePosition(k));
        return at;
    }();
    QTest::keyClick(w, Qt::Key_P);
    drag(centreOf(variant().trayRect(0)), centreOf(variant().cellRect(0)));
    if (board->gradedDealPending()) {
        EXPECT_TRUE(covered()) << "a key or click took the cover away";
        for (int k = 0; k < variant().cellCount(); ++k)
            EXPECT_EQ(board->play().piecePosition(k), before[static_cast<std::size_t>(k)]) << k;
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !board->gradedDealPending(); }, 60000));
    EXPECT_FALSE(covered());
    EXPECT_EQ(board->play().grade(), grade);
    std::vector<int16_t> givens(static_cast<std::size_t>(variant().cellCount()), 0);
    for (int cell = 0; cell < variant().cellCount(); ++cell)
        if (board->play().isGiven(cell))
            givens[static_cast<std::size_t>(cell)] = board->play().solution().grid.cells[static_cast<std::size_t>(cell)];
    EXPECT_TRUE(isOfGrade(variant(), givens, grade));
}

// A graded puzzle left unfinished is kept through the next opening of its
// board with the grade still chosen: the start laid out then is not played,
// so it replaces nothing.
TEST_P(GradedFirstVisit, AnUnfinishedGradedPuzzleOutlastsTheNextOpening)
{
    setUnfinishedFolder(folder.path());
    struct Unset {
        ~Unset() { setUnfinishedFolder(QString()); }
    } unset;
    chooseBefore(GetParam(), 0);
    openActive(GetParam());
    ASSERT_EQ(board->play().grade(), 0);
    int cell = 0;
    while (board->play().isGiven(cell) || board->play().pieceInCell(cell))
        ++cell;
    int k = 0;
    while (!board->play().isHome(k))
        ++k;
    board->dropPieceAt(k, variant().cellRect(cell).topLeft());
    click(QStringLiteral("Label3_0"));  // "Exit" keeps it
    ASSERT_FALSE(board->isLoaded());
    const QString name = folder.filePath(unfinishedFileName(BoardSide{boardVariant(GetParam()).n}));
    auto keptBytes = [&name] {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray kept = keptBytes();
    ASSERT_TRUE(kept.contains("grade=")) << kept.toStdString();

    board.reset();
    openActive(GetParam());
    ASSERT_TRUE(board->puzzleToContinue().has_value());
    click(QStringLiteral("Label3_0"));
    EXPECT_EQ(keptBytes(), kept) << "the opening's graded start replaced the kept puzzle";
}

// The cover of a puzzle being dealt goes with the visit: the board left
// and opened again while none is ready covers again (or lays out the one
// made meanwhile), never a level's puzzle; "By level" chosen under the
// cover lays out a level's puzzle in the open.
TEST_P(GradedFirstVisit, TheDealingCoverGoesWithTheVisitAndWithByLevel)
{
    const int grade = hardest(GetParam());
    if (grade == 0)
        return;  // the 4x4 board has only its gentlest grade, made at once
    chooseBefore(GetParam(), grade);
    openActive(GetParam());
    const auto coveredOrDealt = [&] { return covered() || board->play().grade() == grade; };
    EXPECT_TRUE(coveredOrDealt());
    board->commandClicked(kExit);
    ASSERT_FALSE(board->isLoaded());
    ASSERT_TRUE(removeNextGraded(BoardSide{boardVariant(GetParam()).n}));
    board->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board->window()));
    EXPECT_TRUE(coveredOrDealt()) << "a level's puzzle on view on the board's next visit";
    if (board->gradedDealPending()) {
        board->chooseGrade(std::nullopt);
        EXPECT_FALSE(covered());
        EXPECT_FALSE(board->gradedDealPending());
        EXPECT_FALSE(board->play().grade().has_value());
        EXPECT_TRUE(timer(QStringLiteral("Timer1"))->isActive()) << "the clock of the level's puzzle";
    }
}

INSTANTIATE_TEST_SUITE_P(EachBoard, GradedFirstVisit, ::testing::Range(0, kBoardSizes), boardName);

}  // namespace
}  // namespace tessolo::testing
