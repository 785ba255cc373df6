// The title, start, rules and Fastest Times screens as loaded, against their
// design written out by hand (names, places in twips, fonts, texts, colours,
// what is on view and which picture shows where); the level buttons against
// the level colours the boards take; and the rules screen's texts against the
// boards' texts.

#include "corner_colour.h"
#include "design_twips.h"
#include "front_test_support.h"
#include "rule_texts.h"

#include "screens/board/board_screen.h"
#include "ui/elements.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>

#include <optional>
#include <vector>

namespace tessolo::testing {
namespace {

// Holds the expected look of four screens as tables of elements and compares the loaded widgets
// with them. A test shows a screen first and then hands it to expectDesign, which finds each
// listed element by name, turns its twips into pixels and checks what its kind calls for. What
// depends on the game state is checked apart from the tables: the rows of the Fastest Times panel,
// the level colour carried from the start screen to a board, and the rule text shared by the rules
// screen and the boards.
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kMagenta(255, 0, 255);
constexpr const char* kArial = "Liberation Sans";
constexpr const char* kRounded = "Quicksand";
constexpr const char* kTahoma = "Tahoma";
const char* const kNotice = "Tessolo \u00A9 Tessolo Games. A picture puzzle for one player.";

// Selects the branch of expectDesign, and with it the widget class an element must have and the
// fields of its design that are read.
enum class Kind { Caption, Picture, Button, Frame, NameBox };

// One row of a design table. The fields are filled by position, so their order matters to all the
// tables below. Not every kind reads them all: a picture uses text as its file name and ignores
// the font, a frame is checked for its fill, and a name box for its font but not its ink. Place
// and visibility are checked for every kind.
struct ElementDesign {
    const char* name;
    Kind kind;
    Twips rect;            // within the window, or within its frame
    const char* text;      // a caption, or the picture file an image shows
    // For example 12 points make 16 pixels, and 20 points make 26.67, written as 27.
    int pixels = 0;        // font size: points x 4/3
    const char* family = nullptr;
    bool bold = false;
    QColor ink{};          // text colour
    // Empty on a caption means that the window's background shows through. A frame has to have
    // one, since an empty value equals no colour. It is not read for buttons, pictures and name
    // boxes.
    std::optional<QColor> fill{};
    // Compared with isVisible(), which is also false when a parent is hidden. The window must
    // therefore be on show before a design is checked.
    bool shown = true;
};

// The size is in pixels, unlike the places of the elements. At 15 twips to the pixel, the start
// screen's notice of 6495 twips is 433 pixels wide in a window of 434.
struct ScreenDesign {
    const char* screen;
    QSize size;
    QColor background;
    std::vector<ElementDesign> elements;
};

// The notice at the foot of the title and start screens, and the fonts of the
// start screen's own "The Rules", "Exit" and web link, are not designed: these
// are the game's own choices.
const ScreenDesign kTitle{
    "Titlefrm", {434, 550}, kWhite,
    {
        {"Image1_0", Kind::Picture, {240, 120, 6000, 2160}, "Images\\tessolo.jpg"},
        {"Image1_1", Kind::Picture, {1440, 2760, 3600, 3600}, "Images\\opening3.jpg"},
        {"Image2", Kind::Picture, {5220, 6240, 1005, 1425}, "Images\\logo4.jpg"},
        {"Label5", Kind::Caption, {1560, 7080, 1575, 600}, "OK", 27, kRounded, true, kYellow, kBlack},
        {"Label7", Kind::Caption, {3360, 7080, 1575, 600}, "Exit", 27, kRounded, true, kYellow, kBlack},
        {"Label2", Kind::Caption, {120, 7920, 6255, 255}, kNotice, 12, kArial, false, kBlue, std::nullopt},
    }};

// The three level captions carry blue, magenta and red as their fill, the colours that
// LevelButtonsWearTheColourTheirBoardTakes follows on to the boards. Check3 spells out an empty
// fill just to reach the shown field after it.
const ScreenDesign kStart{
    "Startplay2", {434, 550}, kWhite,
    {
        {"Image1_0", Kind::Picture, {1080, 120, 4170, 1500}, "Images\\tessolo3.jpg"},
        {"Image2", Kind::Picture, {4320, 1800, 1500, 2085}, "Images\\logo2.jpg"},
        {"Label2_1", Kind::Caption, {120, 1620, 3960, 600}, "Board Size", 37, kArial, true, kBlue, std::nullopt},
        {"Option1_0", Kind::Button, {1200, 2295, 1815, 840}, "4x4", 48, kArial, true, kBlue},
        {"Option1_1", Kind::Button, {1200, 3180, 1815, 840}, "5x5", 48, kArial, true, kBlue},
        {"Option1_2", Kind::Button, {1200, 4065, 1815, 840}, "6x6", 48, kArial, true, kBlue},
        {"Label6", Kind::Caption, {3900, 4200, 2295, 555}, "The Rules", 24, kRounded, true, kYellow, kBlack},
        {"Check2", Kind::Button, {360, 5100, 1575, 375}, "Timers On", 16, kArial, true, kBlue},
        {"Check1", Kind::Button, {2160, 5100, 1695, 375}, "Play Sound", 16, kArial, true, kBlue},
        // Offered only on a screen wider than the game window (this one is 1024 wide).
        {"Check3", Kind::Button, {4080, 5100, 1935, 375}, "Hide Desktop", 16, kArial, true, kBlue, {}, false},
        {"Label2_0", Kind::Caption, {1440, 5640, 3600, 600}, "Level", 37, kArial, true, kBlue, std::nullopt},
        {"Label1_0", Kind::Caption, {1440, 6360, 975, 855}, "1", 43, kTahoma, true, kYellow, kBlue},
        {"Label1_1", Kind::Caption, {2760, 6360, 975, 855}, "2", 43, kTahoma, true, kYellow, kMagenta},
        {"Label1_2", Kind::Caption, {4080, 6360, 975, 855}, "3", 43, kTahoma, true, kYellow, kRed},
        {"Label2_12", Kind::Caption, {1560, 7500, 3315, 375}, "www.example.com/tessolo", 13, kArial, true, kYellow,
         kBlack},
        {"Label3_0", Kind::Caption, {5280, 7500, 735, 375}, "Exit", 16, kArial, true, kYellow, kBlack},
        {"Label5", Kind::Caption, {0, 7980, 6495, 255}, kNotice, 12, kArial, false, kBlue, std::nullopt},
    }};

// Describes the screen as it loads, with 4x4 chosen, so the heading, the rule and both pictures
// are those of the smallest board. The other two sizes are reached by clicks in
// RulesScreenAndBoardsShowTheSameRules.
const ScreenDesign kRules{
    "Fandlerules", {1024, 768}, kWhite,
    {
        {"Option1_0", Kind::Button, {360, 360, 2295, 495}, "4x4 Board", 21, kArial, true, kBlue},
        {"Option1_1", Kind::Button, {360, 840, 2295, 495}, "5x5 Board", 21, kArial, true, kBlue},
        {"Option1_2", Kind::Button, {360, 1320, 2295, 495}, "6x6 Board", 21, kArial, true, kBlue},
        {"Image1_0", Kind::Picture, {4800, 120, 4995, 1800}, "Images\\tessolo2.jpg"},
        {"Image2", Kind::Picture, {13560, 120, 1500, 2085}, "Images\\logo2.jpg"},
        {"Label1_6", Kind::Caption, {360, 2280, 14895, 765}, "4x4 Board", 32, kArial, false, kBlue, std::nullopt},
        {"Label1_0", Kind::Caption, {4920, 2280, 4530, 540}, "The Rules of Tessolo", 32, kArial, false, kBlue,
         std::nullopt},
        {"Label1_2", Kind::Caption, {360, 3000, 14535, 1725}, kExpectedRuleText[0], 24, kArial, false, kBlue,
         std::nullopt},
        {"Label1_3", Kind::Caption, {1320, 4320, 5415, 525}, "Puzzle", 32, kArial, false, kBlue, std::nullopt},
        {"Label1_1", Kind::Caption, {8280, 4320, 5415, 525}, "Solution", 32, kArial, false, kBlue, std::nullopt},
        {"Image3", Kind::Picture, {1320, 4920, 5400, 5400}, "Images\\4x4puzzle.jpg"},
        {"Image4", Kind::Picture, {8280, 4920, 5400, 5400}, "Images\\4x4solution.jpg"},
        {"Label1_4", Kind::Caption, {360, 10620, 11775, 885},
         "High scores will only be saved if Tessolo is installed on your hard disk. To install Tessolo run the "
         "setup program on the CD-ROM.",
         24, kArial, false, kBlue, std::nullopt},
        {"Label3_0", Kind::Caption, {13560, 10920, 1695, 495}, "Exit", 24, kArial, true, kYellow, kBlack},
    }};

// The rows of the panel come from the tables, so only their places are listed here.
const ScreenDesign kFastest{
    "highscores", {1014, 270}, kRed,
    {
        {"Label2", Kind::Caption, {0, 120, 15240, 600}, "Tessolo 5x5 Fastest Times", 27, kArial, true, kYellow,
         std::nullopt},
        {"Label3_0", Kind::Caption, {12960, 120, 1935, 495}, "Continue", 24, kArial, true, kYellow, kBlack},
        {"Frame1_0", Kind::Frame, {180, 720, 4815, 2535}, nullptr, 0, nullptr, false, {}, kRed},
        {"Frame1_1", Kind::Frame, {5190, 720, 4815, 2535}, nullptr, 0, nullptr, false, {}, kRed},
        {"Frame1_2", Kind::Frame, {10200, 720, 4815, 2535}, nullptr, 0, nullptr, false, {}, kRed},
        {"Label6_0", Kind::Caption, {120, 240, 5040, 360}, "Level 1", 16, kArial, true, kYellow, std::nullopt},
        {"Label6_1", Kind::Caption, {120, 240, 5040, 360}, "Level 2", 16, kArial, true, kYellow, std::nullopt},
        {"Label6_2", Kind::Caption, {120, 240, 5040, 360}, "Level 3", 16, kArial, true, kYellow, std::nullopt},
        {"Text1_0", Kind::NameBox, {480, 0, 3375, 405}, "", 16, kArial, true, {}, {}, false},
        {"Text1_1", Kind::NameBox, {480, 0, 3375, 405}, "", 16, kArial, true, {}, {}, false},
        {"Text1_2", Kind::NameBox, {480, 0, 3375, 405}, "", 16, kArial, true, {}, {}, false},
        {"Label1", Kind::Caption, {0, 3360, 15240, 600}, "Type your name in the box", 27, kArial, true, kYellow,
         std::nullopt, false},
    }};

// Adds the comparison helpers to the fixture. They report through the test macros, so a mismatch
// is recorded against the test that called them.
class FrontDesign : public FrontFixture {
protected:
    // Finds the colour listed for a picture file, ignoring case in the name. ADD_FAILURE does not
    // leave the function, so a name that is not listed goes on to return an invalid colour, which
    // near() turns down as well.
    static QColor colourOf(const char* gameName)
    {
        for (const FrontPictureFile& file : frontPictureFiles())
            if (QString::fromLatin1(file.gameName).compare(QString::fromLatin1(gameName), Qt::CaseInsensitive) == 0)
                return file.colour;
        ADD_FAILURE() << "no colour for " << gameName;
        return {};
    }

    // Each channel may differ by up to 11: 255 and 244 match, 255 and 243 do not. Validity is
    // tested first because an invalid colour reads as 0, 0, 0 and would otherwise pass for black.
    static bool near(const QColor& a, const QColor& b)
    {
        return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) < 12 &&
               std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
    }

    static void expectFont(const QFont& font, const ElementDesign& d)
    {
        EXPECT_EQ(font.pixelSize(), d.pixels);
        EXPECT_EQ(font.bold(), d.bold);
        // A prefix is enough, so a family name with something added after the design's name still
        // passes.
        EXPECT_TRUE(font.families().first().startsWith(QLatin1String(d.family)))
            << font.families().first().toStdString();
    }

    // Needs a screen that is already shown. It works from the table to the screen: a widget
    // missing from the screen fails, while a widget missing from the table goes unnoticed, which
    // is how the panel's rows can be left out. A failed ASSERT ends this function and skips the
    // elements that follow, but the calling test carries on.
    void expectDesign(Screen& screen, const ScreenDesign& design)
    {
        QWidget* w = screen.window();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(design.screen));
        EXPECT_EQ(w->size(), design.size);
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(w->palette().color(QPalette::Window), design.background);
        for (const ElementDesign& d : design.elements) {
            SCOPED_TRACE(::testing::Message() << design.screen << " " << d.name);
            QWidget* e = element(screen, QString::fromLatin1(d.name));
            ASSERT_NE(e, nullptr);
            // geometry() is relative to the parent, which is why elements inside a frame are
            // listed by their place within it.
            EXPECT_EQ(e->geometry(), onScreen(d.rect));
            EXPECT_EQ(e->isVisible(), d.shown);
            switch (d.kind) {
            case Kind::Caption: {
                // The cast gives null for a widget of another class, so this also checks the type
                // of the element.
                auto* caption = qobject_cast<CaptionLabel*>(e);
                ASSERT_NE(caption, nullptr);
                EXPECT_EQ(caption->text(), QString::fromUtf8(d.text));
                EXPECT_EQ(caption->textFormat(), Qt::PlainText);
                expectFont(caption->font(), d);
                EXPECT_EQ(caption->palette().color(QPalette::WindowText), d.ink);
                // Without a fill of its own a caption shows the window's background.
                EXPECT_EQ(cornerColour(caption), d.fill.value_or(design.background));
                break;
            }
            case Kind::Button: {
                auto* button = qobject_cast<QAbstractButton*>(e);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), QString::fromUtf8(d.text));
                expectFont(button->font(), d);
                EXPECT_EQ(button->palette().color(QPalette::WindowText), d.ink);
                // Which of the two palette roles paints a button's text depends on the style and
                // the kind of button, so both have to carry the ink.
                EXPECT_EQ(button->palette().color(QPalette::ButtonText), d.ink);
                break;
            }
            case Kind::Picture: {
                auto* picture = qobject_cast<PictureElement*>(e);
                ASSERT_NE(picture, nullptr);
                // Without a picture there is no centre pixel to read below.
                ASSERT_TRUE(picture->hasPicture());
                const QImage image = picture->picture().toImage();
                // One pixel from the centre identifies the picture: it is compared with the colour
                // listed for the expected file.
                EXPECT_TRUE(near(image.pixelColor(image.width() / 2, image.height() / 2), colourOf(d.text)))
                    << d.text;
                break;
            }
            case Kind::Frame:
                EXPECT_EQ(e->palette().color(QPalette::Window), d.fill);
                // Without this flag a child widget does not paint its palette's background, and
                // the colour checked above would not be seen.
                EXPECT_TRUE(e->autoFillBackground());
                break;
            case Kind::NameBox: {
                auto* box = qobject_cast<QLineEdit*>(e);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->text(), QString());
                // 25 characters (fastest_names_test.cpp counts them as a player sees them).
                box->insert(QString(30, QLatin1Char('x')));
                EXPECT_EQ(box->text(), QString(25, QLatin1Char('x')));
                // Leaves the box empty again, as it was when the panel loaded.
                box->clear();
                expectFont(box->font(), d);
                break;
            }
            }
        }
    }
};

TEST_F(FrontDesign, TitleScreen)
{
    // Loads the screen and puts it on view; the visibility checks in expectDesign would fail
    // otherwise.
    registry->title().show();
    expectDesign(registry->title(), kTitle);
}

TEST_F(FrontDesign, StartScreen)
{
    // The saved options as a first run finds them: all off, 4x4.
    registry->start().show();
    expectDesign(registry->start(), kStart);
    Screen& start = registry->start();
    // The tables hold no checked state, so the options in force are compared separately.
    EXPECT_TRUE(element<QAbstractButton>(start, QStringLiteral("Option1_0"))->isChecked());
    EXPECT_FALSE(element<QAbstractButton>(start, QStringLiteral("Check1"))->isChecked());
    EXPECT_FALSE(element<QAbstractButton>(start, QStringLiteral("Check2"))->isChecked());
}

TEST_F(FrontDesign, RulesScreen)
{
    registry->rules().show();
    expectDesign(registry->rules(), kRules);
    // The chosen option has to agree with the 4x4 texts and pictures that kRules lists.
    EXPECT_TRUE(element<QAbstractButton>(registry->rules(), QStringLiteral("Option1_0"))->isChecked());
}

TEST_F(FrontDesign, FastestTimesScreen)
{
    // 5x5: level 1 with two times, level 2 with a name but a time of 0, level 3 empty.
    GameState& state = gameState();
    // Selects the 5x5 tables and the title that kFastest expects.
    state.boardsize = 1;
    const struct {
        int level, rank;
        const char* name;
        int16_t time;
    } entries[] = {{0, 0, "Ann", 12}, {0, 1, "Bob", 30}, {1, 0, "Cy", 0}};
    // Rows not listed here stay empty. Cy is the row that separates the two rules: its name is
    // shown, its time of 0 is not.
    for (const auto& e : entries) {
        const auto table = static_cast<std::size_t>(FastestTimes::tableIndex(1, e.level));
        state.times.bestname[table][static_cast<std::size_t>(e.rank)] = QString::fromLatin1(e.name);
        state.times.besttime[table][static_cast<std::size_t>(e.rank)] = e.time;
    }
    FastestTimesScreen& panel = registry->fastestTimes();
    panel.show();
    expectDesign(panel, kFastest);

    for (int level = 0; level < 3; ++level) {
        const QString frame = QStringLiteral("Frame1_%1").arg(level);
        // The level captions have the same place in all three frames, so their geometry cannot
        // show that one sits in the wrong frame. Only the parent can.
        EXPECT_EQ(element(panel, QStringLiteral("Label6_%1").arg(level))->parentWidget()->objectName(), frame);
        EXPECT_EQ(element(panel, QStringLiteral("Text1_%1").arg(level))->parentWidget()->objectName(), frame);
        for (int rank = 0; rank < 5; ++rank) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " rank " << rank);
            // Numbers the rows across the levels: level 1, rank 0 is row 5, and the last row is
            // 14.
            const int k = 5 * level + rank;
            auto* name = element<CaptionLabel>(panel, QStringLiteral("Label8_%1").arg(k));
            auto* time = element<CaptionLabel>(panel, QStringLiteral("Label9_%1").arg(k));
            ASSERT_TRUE(name && time);
            EXPECT_EQ(name->parentWidget()->objectName(), frame);
            EXPECT_EQ(time->parentWidget()->objectName(), frame);
            // Rows follow one another without a gap, 360 twips or 24 pixels each: rank 4 starts at
            // 600 + 1440 = 2040 twips, which is pixel 136. The name column ends at 3960, exactly
            // where the time column begins.
            EXPECT_EQ(name->geometry(), onScreen({480, 600 + 360 * rank, 3480, 360}));
            EXPECT_EQ(time->geometry(), onScreen({3960, 600 + 360 * rank, 960, 360}));
            QString expectedName;
            // Stays 0 for a row without an entry, and the search below replaces it for the listed
            // ones.
            int expectedTime = 0;
            for (const auto& e : entries) {
                if (e.level == level && e.rank == rank) {
                    expectedName = QString::fromLatin1(e.name);
                    expectedTime = e.time;
                }
            }
            EXPECT_EQ(name->text(), expectedName);
            // Holds for hidden labels too: an unused row carries the text 0 and is merely kept off
            // the screen.
            EXPECT_EQ(time->text(), QString::number(expectedTime));
            EXPECT_TRUE(name->isVisible());
            EXPECT_EQ(time->isVisible(), expectedTime > 0);
            EXPECT_EQ(name->palette().color(QPalette::WindowText), kYellow);
            EXPECT_EQ(time->palette().color(QPalette::WindowText), kYellow);
            EXPECT_EQ(name->font().pixelSize(), 16);
            EXPECT_TRUE(name->font().bold());
        }
    }
    // The timer belongs to the panel from loading on, with its interval set, but it stays idle
    // while the panel is only viewed.
    QTimer* capture = element<QTimer>(panel, QStringLiteral("Timer1"));
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->interval(), 100);
    EXPECT_FALSE(capture->isActive());
}

// Each level button wears the level's colour, and the board it opens takes
// that colour for its background and its level box.
TEST_F(FrontDesign, LevelButtonsWearTheColourTheirBoardTakes)
{
    // The same pairs of level and colour are expected for all three board sizes, which makes nine
    // passes in all.
    const struct {
        int level;
        const char* text;
        QColor colour;
    } levels[] = {{0, "1", kBlue}, {1, "2", kMagenta}, {2, "3", kRed}};
    for (int size = 0; size < 3; ++size) {
        for (const auto& l : levels) {
            SCOPED_TRACE(::testing::Message() << "board " << size << " level " << l.text);
            // Set before the start screen is shown, so that the click on a level opens the board
            // of this size.
            gameState().boardsize = static_cast<int16_t>(size);
            registry->start().show();
            auto* button = element<CaptionLabel>(registry->start(), QStringLiteral("Label1_%1").arg(l.level));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QString::fromLatin1(l.text));
            EXPECT_EQ(cornerColour(button), l.colour);
            // Opens the board as a player would, through the level button. The test does not set
            // the level or the colour itself.
            clickCorner(button);

            BoardScreen& board = registry->board(size);
            // Stops here if the click opened another board or none, since the checks below read
            // this board's window.
            ASSERT_TRUE(onView(board));
            EXPECT_EQ(board.window()->palette().color(QPalette::Window), l.colour);
            // Element names are unique within a screen only: on the start screen Label1_0 is the
            // button for level 1, on a board it is the level box.
            auto* box = element<CaptionLabel>(board, QStringLiteral("Label1_0"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QString::fromLatin1(l.text));
            EXPECT_EQ(cornerColour(box), l.colour);
            // Closed so that on the next pass the board is on view only if that pass's own click
            // opened it.
            board.unload();
        }
    }
}

// The rules screen and the boards say the same rule, word for word.
TEST_F(FrontDesign, RulesScreenAndBoardsShowTheSameRules)
{
    const struct {
        const char* name;
        const char* puzzle;
        const char* solution;
    } sizes[] = {
        {"4x4 Board", "Images\\4x4puzzle.jpg", "Images\\4x4solution.jpg"},
        {"5x5 Board", "Images\\5x5puzzle.jpg", "Images\\5x5solution.jpg"},
        {"6x6 Board", "Images\\6x6puzzle2.jpg", "Images\\6x6solution2.jpg"},
    };
    RulesScreen& rules = registry->rules();
    // Shown once and then switched by clicks, so the second and third passes also prove that the
    // previous size's texts and pictures are replaced.
    rules.show();
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(sizes[size].name);
        const QString rule = QString::fromLatin1(kExpectedRuleText[size]);
        // On the first pass this option is already chosen, and clicking it again must leave the
        // 4x4 content in place.
        click(element(rules, QStringLiteral("Option1_%1").arg(size)));
        EXPECT_EQ(element<CaptionLabel>(rules, QStringLiteral("Label1_6"))->text(),
                  QString::fromLatin1(sizes[size].name));
        EXPECT_EQ(element<CaptionLabel>(rules, QStringLiteral("Label1_2"))->text(), rule);
        const std::pair<const char*, const char*> pictures[] = {{"Image3", sizes[size].puzzle},
                                                                {"Image4", sizes[size].solution}};
        // The puzzle and the solution are checked separately, so a screen that swapped the two
        // would fail.
        for (const auto& [image, file] : pictures) {
            const QImage shown = element<PictureElement>(rules, QString::fromLatin1(image))->picture().toImage();
            EXPECT_TRUE(near(shown.pixelColor(shown.width() / 2, shown.height() / 2), colourOf(file))) << file;
        }

        BoardScreen& board = registry->board(size);
        // Opened directly and not through the start screen, since the rule depends on the size of
        // the board alone here.
        board.show();
        auto* boardRule = element<CaptionLabel>(board, QStringLiteral("Label1_1"));
        ASSERT_NE(boardRule, nullptr);
        EXPECT_EQ(boardRule->text(), rule);
        // The chooser borrows the label and gives the rule back when it closes.
        click(board, QStringLiteral("Label3_5"));
        EXPECT_EQ(boardRule->text(), QStringLiteral("Select a picture"));
        // The same caption opens and closes the chooser. This second click closes it without a
        // picture having been picked.
        click(board, QStringLiteral("Label3_5"));
        EXPECT_EQ(boardRule->text(), rule);
        // Compares the two screens directly, after the board has had to put its text back.
        EXPECT_EQ(boardRule->text(), element<CaptionLabel>(rules, QStringLiteral("Label1_2"))->text());
        // Each size has its own board, so this one is closed before the next one opens.
        board.unload();
    }
}

}  // namespace
}  // namespace tessolo::testing
