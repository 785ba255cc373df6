// Every element of a freshly loaded board, against its design written out by
// hand: name, place and size in twips, font, text, colours and whether it is
// on view. Nothing here is read from the game's own tables, so a number moved
// in one of them shows up.

#include "board_test_support.h"
#include "corner_colour.h"
#include "design_twips.h"
#include "rule_texts.h"

#include <ostream>
#include <string>

namespace tessolo::testing {
namespace {

const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);

struct LevelLook {
    const char* text;
    QColor colour;
};
// Indexed by the zero-based level of a LoadCase: level 0 reads "1" on blue, level 2 reads "3" on
// red. One entry serves both tests, as the text of Label1_0 and as the window colour, so the order
// here must stay that of the levels.
const LevelLook kLevels[3] = {{"1", QColor(0, 0, 255)}, {"2", QColor(255, 0, 255)}, {"3", QColor(255, 0, 0)}};

// AsWritten takes the caption's own text field. The other two leave that field null, because the
// expected words depend on the level or the board size and are picked while the test runs.
enum class Text { AsWritten, LevelNumber, RuleOfTheSize };
// None and LevelColour are checked alike: both expect the level's colour at the caption's corner.
// Only Black expects something else.
enum class Fill { None, Black, LevelColour };
// Never means hidden straight after a load, whatever the timers setting. It says nothing of later
// play.
enum class Shown { Always, WithTimersOn, Never };

struct CaptionDesign {
    const char* name;
    Text source;
    const char* text;
    // Left, top, width and height, with the column picked by boardsize 0, 1 or 2. At 15 twips to
    // the pixel, a height of 555 is 37 pixels.
    Twips rect[3];  // 4x4, 5x5, 6x6
    int pixels[3];  // font size: points x 4/3
    // Compared as a prefix of the label's first font family, so a longer name that begins with
    // this one also passes.
    const char* family;
    Fill fill;
    Shown shown;
};

// All board captions are bold yellow; commands are yellow on black.
const CaptionDesign kCaptions[] = {
    {"Label3_0", Text::AsWritten, "Exit",
     {{13740, 10680, 1245, 555}, {13740, 10680, 1245, 555}, {13740, 10680, 1245, 555}},
     {24, 24, 24}, "Quicksand", Fill::Black, Shown::Always},
    {"Label3_1", Text::AsWritten, "Start again",
     {{1125, 10680, 3345, 555}, {1125, 10680, 3345, 555}, {1125, 10680, 3345, 555}},
     {24, 24, 24}, "Quicksand", Fill::Black, Shown::Always},
    {"Label3_2", Text::AsWritten, "New Puzzle",
     {{1080, 4920, 3345, 555}, {1080, 5040, 3345, 555}, {1080, 4740, 3345, 555}},
     {24, 24, 24}, "Quicksand", Fill::Black, Shown::Always},
    {"Label3_3", Text::AsWritten, "Fastest Times",
     {{13200, 8880, 1785, 1095}, {13200, 9120, 1785, 1095}, {13200, 9000, 1785, 1095}},
     {27, 27, 27}, "Quicksand", Fill::Black, Shown::WithTimersOn},
    {"Label3_4", Text::AsWritten, "Show solution",
     {{1080, 4080, 3345, 555}, {1080, 4200, 3345, 555}, {1080, 3960, 3345, 555}},
     {24, 24, 24}, "Quicksand", Fill::Black, Shown::Always},
    {"Label3_5", Text::AsWritten, "Change Pictures",
     {{1080, 5760, 3345, 555}, {1080, 5880, 3345, 555}, {1080, 5520, 3345, 555}},
     {24, 24, 24}, "Quicksand", Fill::Black, Shown::Always},
    {"Label2_3", Text::AsWritten, "Level",
     {{13200, 4140, 1785, 600}, {13200, 4140, 1785, 600}, {13200, 4140, 1785, 600}},
     {37, 37, 37}, "Quicksand", Fill::None, Shown::Always},
    {"Label1_0", Text::LevelNumber, nullptr,
     {{13620, 4860, 975, 855}, {13620, 4860, 975, 855}, {13620, 4860, 975, 855}},
     {43, 43, 43}, "Tahoma", Fill::LevelColour, Shown::Always},
    // The clock and the verdict are yellow on black: the design gives them no
    // colour of their own, and yellow must read on every level colour.
    {"Label2_0", Text::AsWritten, " Time Taken",
     {{13200, 6120, 1785, 1275}, {13200, 6120, 1785, 1275}, {13200, 6120, 1785, 1275}},
     {32, 32, 32}, "Quicksand", Fill::Black, Shown::WithTimersOn},
    {"Label2_1", Text::AsWritten, "0",
     {{13200, 7320, 1785, 675}, {13200, 7320, 1785, 675}, {13200, 7320, 1785, 675}},
     {32, 32, 32}, "Quicksand", Fill::Black, Shown::WithTimersOn},
    {"Label2_2", Text::AsWritten, "seconds",
     {{12960, 8040, 2265, 555}, {12960, 8040, 2265, 555}, {12960, 8040, 2265, 555}},
     {29, 29, 29}, "Quicksand", Fill::Black, Shown::WithTimersOn},
    // The free rounded face runs wider than the designed one: the rule text is
    // made smaller only as far as it must to fit its label (18 pt is 24 px).
    {"Label1_1", Text::RuleOfTheSize, nullptr,
     {{300, 6540, 4905, 4155}, {180, 6600, 5265, 3075}, {300, 6240, 4785, 3435}},
     {24, 23, 22}, "Quicksand", Fill::None, Shown::Always},
    {"Label7", Text::AsWritten, "Correct Well Done!!!",
     {{5760, 3480, 6945, 675}, {5760, 3240, 6945, 675}, {5760, 3525, 6945, 675}},
     {35, 35, 32}, "Quicksand", Fill::Black, Shown::Never},
};

struct Shape {
    Twips rect;
    QColor colour;
};

// One row of tray places. The counts of a board's rows add up to n * n, one place for each piece:
// 11 + 11 + 3 is 25 on the 5x5 board. All rows start at the same trayLeft.
struct TrayRow {
    int count, top;
};

struct BoardDesign {
    const char* screen;
    // The pitch is larger than the cell, and the difference is the gap between neighbours: 1800 -
    // 1560 leaves 240 twips, or 16 pixels, on the 4x4 board.
    int n, cell, pitch;  // cell k at 5760 + pitch * c, 4200 + pitch * r
    std::vector<TrayRow> tray;
    int trayLeft, trayPitch;
    std::vector<Shape> shapes;  // Shape1(i)
    // Side of the square mark in twips: 240 gives 16 pixels, 150 gives 10.
    int mark;
    std::vector<QPoint> thumbnails;  // Image4(k), 1080 x 1080, twips
    // The object name differs by board. On the 4x4 board it carries the number after the eight
    // thumbnails, Image4_0 to Image4_7, and there it is also hidden at load.
    const char* banner;
    bool bannerShown;
};

const std::vector<QPoint> kEightThumbnails{{240, 7080}, {1560, 7080}, {2880, 7080}, {4200, 7080},
                                           {240, 8400}, {1560, 8400}, {2880, 8400}, {4200, 8400}};

// Indexed by boardsize, in the same order as the rect and pixels columns of kCaptions. A board
// added to one table needs its entry in the other.
const BoardDesign kBoards[3] = {
    {"jigsaw", 4, 1560, 1800, {{8, 240}, {8, 1920}}, 1080, 1680,
     {{{5640, 4080, 3615, 3615}, QColor(0, 0, 192)},
      {{9240, 4080, 3615, 3615}, QColor(0, 192, 192)},
      {{5640, 7680, 3615, 3615}, QColor(255, 128, 0)},
      {{9240, 7680, 3615, 3615}, QColor(0, 192, 0)}},
     240, kEightThumbnails, "Image4_8", false},
    {"jigsaw5x5", 5, 1140, 1440, {{11, 120}, {11, 1440}, {3, 2760}}, 360, 1320,
     {{{5640, 4080, 7155, 7155}, QColor(0, 0, 192)}},
     240, kEightThumbnails, "Image6", true},
    {"jigsaw6x6", 6, 1020, 1200, {{12, 120}, {12, 1320}, {12, 2520}}, 480, 1200,
     {{{5640, 4080, 3645, 2445}, QColor(255, 128, 0)},
      {{9240, 4080, 3645, 2445}, QColor(0, 192, 192)},
      {{5640, 6480, 3645, 2445}, QColor(0, 192, 0)},
      {{9240, 6480, 3645, 2445}, QColor(192, 0, 0)},
      {{5640, 8880, 3645, 2445}, QColor(255, 128, 128)},
      {{9240, 8880, 3645, 2445}, QColor(0, 0, 192)}},
     150, {{240, 6840}, {1560, 6840}, {2880, 6840}, {4200, 6840}, {1560, 8160}, {2880, 8160}}, "Image6", true},
};

// Pieces fill the tray row by row. For piece 13 on the 5x5 board, the first row holds 0 to 10, so
// first becomes 11 and the piece is third in the second row: left 360 + 1320 * 2 = 3000, top 1440.
Twips trayPlace(const BoardDesign& d, int piece)
{
    int first = 0;
    for (const TrayRow& row : d.tray) {
        if (piece < first + row.count)
            return {d.trayLeft + d.trayPitch * (piece - first), row.top, d.cell, d.cell};
        first += row.count;
    }
    // Reached only when the rows hold fewer places than the piece number needs. The failure is
    // recorded without stopping, since a fatal assertion cannot be used in a function that returns
    // a value.
    ADD_FAILURE() << "no tray place for piece " << piece;
    return {};
}

// Cells are numbered along the rows from the top left. On the 6x6 board k = 8 is column 2 of row
// 1, so left is 5760 + 2400 = 8160 and top is 4200 + 1200 = 5400.
Twips cellPlace(const BoardDesign& d, int k)
{
    return {5760 + d.pitch * (k % d.n), 4200 + d.pitch * (k / d.n), d.cell, d.cell};
}

// All three are plain numbers from zero: boardsize 0 is the 4x4 board, level 0 is shown as 1, and
// timerson is 1 for on.
struct LoadCase {
    int boardsize;
    int level;
    int timerson;
};

// The gap lets one wording serve two uses. GoogleTest takes only letters, digits and underscores
// in a test name, so {1, 2, 1} becomes 5x5_level3_timersOn there, while printed output has spaces.
std::string describe(const LoadCase& t, const char* gap)
{
    return std::to_string(t.boardsize + 4) + "x" + std::to_string(t.boardsize + 4) + gap + "level" +
           std::to_string(t.level + 1) + gap + (t.timerson == 1 ? "timersOn" : "timersOff");
}

std::string caseName(const ::testing::TestParamInfo<LoadCase>& info)
{
    return describe(info.param, "_");
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LoadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LoadCase& t, std::ostream* out)
{
    *out << describe(t, " ");
}

class BoardDesignAtLoad : public BoardFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(BoardDesignAtLoad, CaptionsAsDesigned)
{
    const LoadCase& t = GetParam();
    open({.boardsize = t.boardsize, .level = t.level, .timerson = t.timerson});
    const LevelLook& level = kLevels[t.level];
    const auto size = static_cast<std::size_t>(t.boardsize);

    for (const CaptionDesign& d : kCaptions) {
        SCOPED_TRACE(d.name);
        auto* caption = element<CaptionLabel>(QString::fromLatin1(d.name));
        // Stops the test here, because every check below dereferences the caption.
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->geometry(), onScreen(d.rect[size]));
        EXPECT_EQ(caption->font().pixelSize(), d.pixels[size]);
        EXPECT_TRUE(caption->font().bold());
        EXPECT_TRUE(caption->font().families().first().startsWith(QLatin1String(d.family)))
            << caption->font().families().first().toStdString();
        const QString text = d.source == Text::LevelNumber     ? QString::fromLatin1(level.text)
                             : d.source == Text::RuleOfTheSize ? QString::fromLatin1(kExpectedRuleText[size])
                                                               : QString::fromLatin1(d.text);
        EXPECT_EQ(caption->text(), text);
        EXPECT_EQ(caption->textFormat(), Qt::PlainText);
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), kYellow);
        // Without a fill of its own a caption shows the window's level colour.
        EXPECT_EQ(cornerColour(caption), d.fill == Fill::Black ? kBlack : level.colour);
        // A widget counts as visible in Qt only when its parents are shown too, so this also
        // relies on the board's window being on view.
        const bool shown = d.shown == Shown::Always || (d.shown == Shown::WithTimersOn && t.timerson == 1);
        EXPECT_EQ(caption->isVisible(), shown);
    }
}

TEST_P(BoardDesignAtLoad, WindowRegionsCellsTrayAndChooserAsDesigned)
{
    const LoadCase& t = GetParam();
    BoardScreen& b = open({.boardsize = t.boardsize, .level = t.level, .timerson = t.timerson});
    const BoardDesign& d = kBoards[t.boardsize];
    QWidget* w = b.window();

    EXPECT_EQ(w->objectName(), QString::fromLatin1(d.screen));
    EXPECT_EQ(w->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(w->palette().color(QPalette::Window), kLevels[t.level].colour);

    for (std::size_t i = 0; i < d.shapes.size(); ++i) {
        QWidget* shape = element(QStringLiteral("Shape1_%1").arg(i));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->geometry(), onScreen(d.shapes[i].rect)) << "Shape1_" << i;
        EXPECT_EQ(shape->palette().color(QPalette::Window), d.shapes[i].colour) << "Shape1_" << i;
        EXPECT_TRUE(shape->isVisible());
    }
    // The number just past the last region must not exist, which catches a region too many as the
    // loop above catches one missing.
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Shape1_%1").arg(d.shapes.size())), nullptr);

    const int count = d.n * d.n;
    int inCells = 0;
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(::testing::Message() << "k " << k);
        const QString n = QString::number(k);
        QWidget* cell = element("Image1_" + n);
        QWidget* home = element("Image3_" + n);
        QWidget* piece = element("Image2_" + n);
        QWidget* mark = element("Image5_" + n);
        // The four widgets with number k are the cell, its tray place, the piece and the mark. All
        // must exist before any is dereferenced.
        ASSERT_TRUE(cell && home && piece && mark);
        EXPECT_EQ(cell->geometry(), onScreen(cellPlace(d, k)));
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(home->geometry(), onScreen(trayPlace(d, k)));
        EXPECT_TRUE(home->isVisible());
        EXPECT_EQ(mark->size(), QSize(d.mark / 15, d.mark / 15));
        // A piece is in its tray place, or given in a cell with its mark on view.
        EXPECT_TRUE(piece->isVisible());
        EXPECT_EQ(piece->size(), QSize(d.cell / 15, d.cell / 15));
        // Which pieces are given, and where, is not fixed by the design, so any cell is accepted,
        // not just cell k. The comparison covers size as well as place.
        if (piece->geometry() != onScreen(trayPlace(d, k))) {
            bool inACell = false;
            for (int c = 0; c < count; ++c)
                inACell = inACell || piece->geometry() == onScreen(cellPlace(d, c));
            EXPECT_TRUE(inACell) << "piece " << k << " at " << piece->x() << "," << piece->y();
            ++inCells;
        }
    }
    int marksShown = 0;
    for (int k = 0; k < count; ++k)
        marksShown += element("Image5_" + QString::number(k))->isVisible();
    // Compares totals only: as many marks on view as pieces lying in cells.
    EXPECT_EQ(marksShown, inCells);
    // A fresh board gives at least one piece. This also keeps the comparison above from passing
    // with zero on both sides.
    EXPECT_GT(inCells, 0);
    EXPECT_EQ(w->findChild<QWidget*>("Image1_" + QString::number(count)), nullptr);
    EXPECT_EQ(w->findChild<QWidget*>("Image2_" + QString::number(count)), nullptr);

    for (std::size_t k = 0; k < d.thumbnails.size(); ++k) {
        QWidget* thumb = element(QStringLiteral("Image4_%1").arg(k));
        ASSERT_NE(thumb, nullptr);
        EXPECT_EQ(thumb->geometry(), onScreen({d.thumbnails[k].x(), d.thumbnails[k].y(), 1080, 1080})) << k;
        // The thumbnails exist from the load but stay hidden until the chooser is opened.
        EXPECT_FALSE(thumb->isVisible()) << k;
    }
    QWidget* banner = element(QString::fromLatin1(d.banner));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->geometry(), onScreen({1680, 9720, 2220, 840}));
    EXPECT_EQ(banner->isVisible(), d.bannerShown);

    // The clock runs from the load only with Timers On; the check waits for a full grid.
    QTimer* clock = timer("Timer1");
    QTimer* check = timer("Timer2");
    ASSERT_TRUE(clock && check);
    EXPECT_EQ(clock->interval(), 1000);
    EXPECT_EQ(clock->isActive(), t.timerson == 1);
    EXPECT_EQ(check->interval(), 1000);
    EXPECT_FALSE(check->isActive());
}

// Six of the eighteen combinations: each board size and each level appears once with the timers
// off and once with them on.
INSTANTIATE_TEST_SUITE_P(Boards, BoardDesignAtLoad,
                         ::testing::Values(LoadCase{0, 0, 0}, LoadCase{0, 1, 1}, LoadCase{1, 1, 0},
                                           LoadCase{1, 2, 1}, LoadCase{2, 2, 0}, LoadCase{2, 0, 1}),
                         caseName);

}  // namespace
}  // namespace tessolo::testing
