// Pencil marks and the same picture picked out on a real board: nothing is
// made or drawn until a mark exists; a Ctrl-drop and Shift with a digit (by
// its key's place, or by its text where the platform gives no place) mark
// the picture, the pencil tick makes a plain drop or digit do the same; the
// miniatures lie in their picture's slot at device pixels, drawn by their
// cells under the pieces, with the cell's region colour showing; a placed piece takes them away; the
// picked-out picture's pieces and marks get a black and white frame. The same
// tests run at scale 2 (the PencilMarksAtScale2 test of CMakeLists.txt).

#include "board_help_support.h"

#include "screens/board/board_pencil.h"
#include "screens/board/board_window.h"
#include "ui/spoken_notices.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cmath>

namespace tessolo::testing {
namespace {

class PencilMarks : public BoardHelpFixture {
protected:
    qreal ratio() const { return board->window()->devicePixelRatioF(); }
    // A window rectangle in the device pixels of look().
    QRect device(const QRect& r) const
    {
        const qreal d = ratio();
        return QRectF(r.left() * d, r.top() * d, r.width() * d, r.height() * d).toAlignedRect();
    }
    // The first empty cell and a tray piece of a picture its lines do not hold yet.
    std::pair<int, int> emptyCellAndPiece() const
    {
        const BoardVariant& v = variant();
        for (int cell = 0; cell < v.cellCount(); ++cell)
            if (!board->play().pieceInCell(cell))
                for (int k = 0; k < v.cellCount(); ++k)
                    if (board->play().isHome(k))
                        return {cell, k};
        return {-1, -1};
    }
    void ctrlDrop(int k, int cell, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QWindow* w = board->window()->windowHandle();
        const QPoint from = centreOf(variant().trayRect(k));
        const QPoint to = centreOf(variant().cellRect(cell));
        QTest::mouseMove(w, from);
        QTest::mousePress(w, Qt::LeftButton, modifiers, from);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(w, from + (to - from) * i / 8);
        QTest::mouseRelease(w, Qt::LeftButton, modifiers, to);
    }
    // A digit key as the X11 keyboard sends it: its text, and its key's place.
    void digitKey(int digit, Qt::KeyboardModifiers modifiers, int qtKey)
    {
        QWidget* target = board->window()->focusWidget() ? board->window()->focusWidget() : board->window();
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, kDigitRowScanCode1 + static_cast<quint32>(digit - 1), 0,
                        0);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, kDigitRowScanCode1 + static_cast<quint32>(digit - 1),
                          0, 0);
        QCoreApplication::sendEvent(target, &release);
    }
    QString said() const
    {
        const QStringList& all = SpokenNotices::of(board->window()).said();
        return all.isEmpty() ? QString() : all.back();
    }
};

TEST_P(PencilMarks, NothingIsMadeUntilAMarkAndClearingLeavesEveryPixelAsBefore)
{
    openActive(GetParam());
    const QImage plain = look();
    EXPECT_EQ(board->pencilDrawing(), nullptr);
    const auto [cell, k] = emptyCellAndPiece();
    ASSERT_GE(cell, 0);
    ctrlDrop(k, cell);
    const int p = variant().pictureOf(k);
    // The piece went home; its picture's mark is in the cell, one undo step.
    EXPECT_TRUE(board->play().isHome(k));
    EXPECT_FALSE(board->play().pieceInCell(cell));
    EXPECT_TRUE(board->play().marks().has(cell, p));
    ASSERT_NE(board->pencilDrawing(), nullptr);
    EXPECT_TRUE(said().contains(QStringLiteral("marked in row %1, column %2")
                                    .arg(cell / variant().n + 1)
                                    .arg(cell % variant().n + 1)))
        << said().toStdString();
    EXPECT_NE(look(), plain);
    // Undone (from the menu, so that no key shows the cursor), the mark goes
    // and the grid looks exactly as before.
    QRect cells;
    for (int c = 0; c < variant().cellCount(); ++c)
        cells = cells.united(toPixelRect(variant().cellRect(c)));
    const QRect grid = device(cells);
    board->playKey({BoardKey::Undo});
    EXPECT_TRUE(board->play().marks().none());
    EXPECT_EQ(look().copy(grid), plain.copy(grid));
    board->playKey({BoardKey::Redo});
    EXPECT_TRUE(board->play().marks().has(cell, p));
    // Ctrl-dropped again, the mark goes.
    ctrlDrop(k, cell);
    EXPECT_TRUE(board->play().marks().none());
    EXPECT_TRUE(said().contains(QStringLiteral("unmarked"))) << said().toStdString();
    EXPECT_EQ(look().copy(grid), plain.copy(grid));
}

TEST_P(PencilMarks, ShiftWithADigitMarksTheCursorsCellByTheKeysPlaceOrByItsText)
{
    openActive(GetParam());
    key(board->window(), Qt::Key_Shift);  // any first key shows the cursor, on the first empty cell
    ASSERT_EQ(board->keys().cursor().kind, KeyPlace::Kind::Cell);
    const int cell = board->keys().cursor().index;
    ASSERT_FALSE(board->play().pieceInCell(cell));
    digitKey(1, Qt::ShiftModifier, Qt::Key_Exclam);  // Shift+1 on a US layout
    digitKey(2, Qt::ShiftModifier, Qt::Key_QuoteDbl);  // Shift+2 on a German one
    key(board->window(), Qt::Key_3, Qt::ShiftModifier);  // no key place given: by its text
    EXPECT_EQ(board->play().marks().at(cell), tessolo::PencilMarks::Pictures(0b1110));
    EXPECT_TRUE(said().contains(QStringLiteral("marked in row"))) << said().toStdString();
    // The cell reads its marks after its place, in their pictures' order.
    const QString reading = element(QStringLiteral("Image1_%1").arg(cell))->accessibleName();
    const QString place = QStringLiteral("Row %1, column %2, empty").arg(cell / variant().n + 1).arg(cell % variant().n + 1);
    EXPECT_TRUE(reading.startsWith(place)) << reading.toStdString();
    const qsizetype marked = reading.indexOf(QStringLiteral(", marked: "));
    ASSERT_GT(marked, 0) << reading.toStdString();
    EXPECT_EQ(reading.mid(marked + 10).count(QStringLiteral(", ")), 2) << reading.toStdString();
    // A plain digit places a piece, as it always did (of a picture the tray
    // still holds); marks go with it.
    int spare = 1;
    while (spare <= variant().n && !board->play().trayPieceOf(spare))
        ++spare;
    ASSERT_LE(spare, variant().n);
    key(board->window(), static_cast<Qt::Key>(Qt::Key_0 + spare));
    ASSERT_TRUE(board->play().pieceInCell(cell));
    EXPECT_EQ(board->play().marks().at(cell), 0u);
    // Undone, the marks are back; with the pencil on, a plain digit marks.
    key(board->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board->play().marks().at(cell), tessolo::PencilMarks::Pictures(0b1110));
    tick("Pencil", true);
    ASSERT_TRUE(board->preferences().pencil);
    ASSERT_TRUE(waitActive(board->window()));
    key(board->window(), Qt::Key_4);
    EXPECT_FALSE(board->play().pieceInCell(cell));
    EXPECT_TRUE(board->play().marks().has(cell, 4));
    // A mark's step undone and redone is said as the step it was.
    const QString step = QStringLiteral("marked in row %1, column %2").arg(cell / variant().n + 1).arg(cell % variant().n + 1);
    key(board->window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(board->play().marks().has(cell, 4));
    EXPECT_TRUE(said().startsWith(QStringLiteral("Undone: ")) && said().endsWith(step)) << said().toStdString();
    key(board->window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(board->play().marks().has(cell, 4));
    EXPECT_TRUE(said().startsWith(QStringLiteral("Redone: ")) && said().endsWith(step)) << said().toStdString();
    // ... and a plain drop marks too.
    const auto [empty, k] = emptyCellAndPiece();
    const bool had = board->play().marks().has(empty, variant().pictureOf(k));
    drag(centreOf(variant().trayRect(k)), centreOf(variant().cellRect(empty)));
    EXPECT_TRUE(board->play().isHome(k));
    EXPECT_NE(board->play().marks().has(empty, variant().pictureOf(k)), had);
}

// In the game folder, with the real pictures on the pieces (no tick is written).
class PencilDrawing : public PencilMarks {
protected:
    void SetUp() override {}
    void TearDown() override { BoardFixture::TearDown(); }
};

TEST_P(PencilDrawing, MiniaturesLieInTheirSlotsUnderThePiecesWithTheRegionShowing)
{
    openActive(GetParam());
    const QImage plain = look();
    const BoardVariant& v = variant();
    board->fillMarks();
    ASSERT_NE(board->pencilDrawing(), nullptr);
    const tessolo::PencilDrawing& drawing = *board->pencilDrawing();
    const QImage marked = look();
    const QSize grid = tessolo::PencilDrawing::slotGrid(v.n);
    ASSERT_GE(grid.width() * grid.height(), v.n);
    int checked = 0;
    for (int cell = 0; cell < v.cellCount(); ++cell) {
        if (board->play().pieceInCell(cell))
            continue;
        ASSERT_NE(board->play().marks().at(cell), 0u) << cell;
        const QRect cellRect = device(toPixelRect(v.cellRect(cell)));
        for (int p = 1; p <= v.n; ++p) {
            const QRect slot = device(drawing.slotRect(cell, p));
            // Readable: at least 16 device pixels a side at scale 1, twice that at scale 2.
            EXPECT_GE(slot.width(), static_cast<int>(16 * ratio())) << "cell " << cell;
            EXPECT_TRUE(cellRect.contains(slot)) << "cell " << cell << " picture " << p;
            if (!board->play().marks().has(cell, p)) {
                EXPECT_EQ(marked.copy(slot), plain.copy(slot)) << "cell " << cell << " picture " << p;
                continue;
            }
            EXPECT_NE(marked.copy(slot), plain.copy(slot)) << "cell " << cell << " picture " << p;
            ++checked;
        }
        // The cell's region colour still shows around and between the marks.
        const QImage was = plain.copy(cellRect), now = marked.copy(cellRect);
        int same = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                same += now.pixel(x, y) == was.pixel(x, y);
        EXPECT_GT(same, now.width() * now.height() / 5) << "cell " << cell;
    }
    EXPECT_GT(checked, 0);

    // Under every piece: a piece held over a marked cell covers its marks.
    int cell = 0;
    while (board->play().pieceInCell(cell))
        ++cell;
    int k = 0;
    while (!board->play().isHome(k))
        ++k;
    QWindow* w = board->window()->windowHandle();
    const QPoint from = centreOf(v.trayRect(k)), to = centreOf(v.cellRect(cell));
    QTest::mouseMove(w, from);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(w, from + (to - from) * i / 8);
    PieceElement* piece = board->window()->findChild<PieceElement*>(QStringLiteral("Image2_%1").arg(k));
    ASSERT_NE(piece, nullptr);
    const QRect held = device(piece->geometry());
    const QImage over = look().copy(held);
    // Cleared while the piece is held, the board under it looks the same
    // (where the game folder has the pictures: a piece without one hides nothing).
    board->clearMarks();
    EXPECT_TRUE(board->play().marks().none());
    if (piece->hasPicture()) {
        EXPECT_EQ(look().copy(held), over);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
    ASSERT_EQ(board->play().pieceInCell(cell), k);
    // A piece placed takes its cell's marks away.
    board->fillMarks();
    // (The piece just dropped may leave some cell no picture at all.)
    int other = 0;
    while (other < v.cellCount() && board->play().marks().at(other) == 0)
        ++other;
    ASSERT_LT(other, v.cellCount());
    int spare = 0;
    while (!board->play().isHome(spare))
        ++spare;
    board->dropPieceAt(spare, v.cellRect(other).topLeft());
    ASSERT_EQ(board->play().pieceInCell(other), spare);
    EXPECT_EQ(board->play().marks().at(other), 0u);
}

// The relative luminance and contrast ratio of two colours, as readers of
// colour contrast define them.
double luminance(QColor c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_P(PencilMarks, PointingAtAPieceFramesEveryPieceAndMarkOfItsPicture)
{
    openActive(GetParam());
    const BoardVariant& v = variant();
    board->fillMarks();
    const QImage before = look();
    // Not asked for: pointing picks nothing out. A tray piece whose picture
    // the grid already shows.
    const std::vector<int16_t> given = board->play().placed();
    int k = 0;
    while (!board->play().isHome(k) ||
           std::find(given.begin(), given.end(), static_cast<int16_t>(v.pictureOf(k))) == given.end())
        ++k;
    QWindow* w = board->window()->windowHandle();
    QTest::mouseMove(w, centreOf(v.trayRect(k)));
    EXPECT_EQ(board->pickedOut(), 0);
    tick("PickOutSame", true);
    QTest::mouseMove(w, centreOf(v.trayRect(k)) + QPoint(1, 1));
    const int p = v.pictureOf(k);
    ASSERT_EQ(board->pickedOut(), p);
    ASSERT_NE(board->helpLayer(), nullptr);
    std::vector<int> cells;
    const std::vector<int16_t> placed = board->play().placed();
    for (int cell = 0; cell < v.cellCount(); ++cell)
        if (placed[static_cast<std::size_t>(cell)] == p)
            cells.push_back(cell);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(board->helpLayer()->pickedOut(), cells);
    const QImage framed = look();
    const qreal d = ratio();
    auto at = [&](QPoint pixel) { return framed.pixelColor(QPointF(pixel * d).toPoint()); };
    // A black rim with a white one inside it, on each piece of the picture.
    for (int cell : cells) {
        const QRect r = toPixelRect(v.cellRect(cell));
        EXPECT_EQ(at(r.topLeft()), QColor(Qt::black)) << cell;
        EXPECT_EQ(at(r.topLeft() + QPoint(BoardHelpLayer::kPickedOutWidth, BoardHelpLayer::kPickedOutWidth + 4)),
                  QColor(Qt::white))
            << cell;
    }
    // ... and around each of its marks.
    const tessolo::PencilDrawing& drawing = *board->pencilDrawing();
    int marks = 0;
    for (int cell = 0; cell < v.cellCount(); ++cell) {
        const QRect slot = drawing.slotRect(cell, p);
        if (board->play().pieceInCell(cell))
            continue;
        if (!board->play().marks().has(cell, p)) {
            const QRect around = device(slot.adjusted(-2, -2, 2, 2));
            EXPECT_EQ(framed.copy(around), before.copy(around)) << cell;
            continue;
        }
        ++marks;
        EXPECT_EQ(at(slot.topLeft() - QPoint(2, 2)), QColor(Qt::black)) << cell;
        EXPECT_EQ(at(slot.topLeft() + QPoint(4, -1)), QColor(Qt::white)) << cell;
    }
    EXPECT_GT(marks, 0);
    // The frame stands out on every level's colour by one of its two rims.
    for (int level = 0; level < kLevels; ++level) {
        const QColor colour = toColour(levelColour(level));
        EXPECT_GE(std::max(contrast(colour, Qt::black), contrast(colour, Qt::white)), 3.0) << level;
    }
    // The key cursor on a piece picks out its picture too.
    key(board->window(), Qt::Key_Right);
    const int q = board->keys().cursor().kind == KeyPlace::Kind::Cell
                      ? (board->play().pieceInCell(board->keys().cursor().index)
                             ? v.pictureOf(*board->play().pieceInCell(board->keys().cursor().index))
                             : 0)
                      : (board->play().isHome(board->keys().cursor().index)
                             ? v.pictureOf(board->keys().cursor().index)
                             : 0);
    EXPECT_EQ(board->pickedOut(), q);
    // Unticked, every frame goes.
    tick("PickOutSame", false);
    EXPECT_EQ(board->pickedOut(), 0);
    EXPECT_TRUE(board->helpLayer()->pickedOut().empty());
    // Ticked again by keys with the cursor still on its piece, it is picked
    // out at once, the pointer never moving.
    key(board->window(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return board->menu() && board->menu()->isVisible(); }, 3000));
    action("PickOutSame")->trigger();
    board->menu()->close();
    EXPECT_EQ(board->pickedOut(), q);
}

TEST_P(PencilMarks, PointingAtAGivenPiecePicksItsPictureOutAndLeavesItWhereItIs)
{
    openActive(GetParam());
    const BoardVariant& v = variant();
    int given = 0;
    while (given < v.cellCount() && !board->play().isLocked(given))
        ++given;
    ASSERT_LT(given, v.cellCount());
    const TwipPoint at = board->play().piecePosition(given);
    const PieceElement* piece = board->window()->findChild<PieceElement*>(QStringLiteral("Image2_%1").arg(given));
    ASSERT_NE(piece, nullptr);
    const QRect r = piece->geometry();
    // Its middle, and each corner (one of them under the given cell's mark).
    const std::vector<QPoint> points{r.center(), r.topLeft() + QPoint(2, 2), r.topRight() + QPoint(-2, 2),
                                     r.bottomLeft() + QPoint(2, -2), r.bottomRight() + QPoint(-2, -2)};
    QWindow* w = board->window()->windowHandle();
    const QPoint background(1010, 300);

    // Not asked for: pointing at it changes nothing at all.
    QTest::mouseMove(w, background);
    const QImage before = look();
    for (const QPoint& point : points) {
        QTest::mouseMove(w, point);
        EXPECT_EQ(board->pickedOut(), 0);
    }
    EXPECT_EQ(board->helpLayer(), nullptr);
    EXPECT_EQ(look(), before);

    tick("PickOutSame", true);
    const int p = v.pictureOf(given);
    std::vector<int> cells;
    const std::vector<int16_t> placed = board->play().placed();
    for (int cell = 0; cell < v.cellCount(); ++cell)
        if (placed[static_cast<std::size_t>(cell)] == p)
            cells.push_back(cell);
    for (const QPoint& point : points) {
        QTest::mouseMove(w, background);
        ASSERT_EQ(board->pickedOut(), 0);
        QTest::mouseMove(w, point);
        EXPECT_EQ(board->pickedOut(), p) << point.x() << "," << point.y();
        ASSERT_NE(board->helpLayer(), nullptr);
        EXPECT_EQ(board->helpLayer()->pickedOut(), cells);
    }
    // Still given: a drag from it leaves it where it lies.
    drag(r.center(), r.center() + QPoint(r.width(), r.height()));
    EXPECT_EQ(board->play().piecePosition(given), at);
    EXPECT_EQ(piece->geometry(), r);
    EXPECT_TRUE(board->play().isLocked(given));
    // Off it, onto an empty cell, nothing is picked out any more.
    int empty = 0;
    while (board->play().pieceInCell(empty))
        ++empty;
    QTest::mouseMove(w, r.center());
    ASSERT_EQ(board->pickedOut(), p);
    QTest::mouseMove(w, centreOf(v.cellRect(empty)));
    EXPECT_EQ(board->pickedOut(), 0);
    EXPECT_TRUE(board->helpLayer()->pickedOut().empty());
}

INSTANTIATE_TEST_SUITE_P(Boards, PencilMarks, ::testing::Range(0, kBoardSizes), boardName);
INSTANTIATE_TEST_SUITE_P(Boards, PencilDrawing, ::testing::Range(0, kBoardSizes), boardName);

}  // namespace
}  // namespace tessolo::testing
