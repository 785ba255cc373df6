// The front screens' design table: the words made from a board's size, the
// rules screen's pictures, and elements that lie where their window can show
// them, each name once.

#include "board/board_variant.h"
#include "core/game_folder.h"
#include "design/screen_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace tessolo {
namespace {

TEST(ScreenLayout, WordsMadeFromTheBoardSize)
{
    const struct {
        int boardsize;
        const char* size;
        const char* board;
        const char* fastest;
    } cases[] = {
        {0, "4x4", "4x4 Board", "Tessolo 4x4 Fastest Times"},
        {1, "5x5", "5x5 Board", "Tessolo 5x5 Fastest Times"},
        {2, "6x6", "6x6 Board", "Tessolo 6x6 Fastest Times"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sizeCaption(c.boardsize), c.size);
        EXPECT_EQ(boardCaption(c.boardsize), c.board);
        EXPECT_EQ(fastestTimesTitle(c.boardsize), c.fastest);
    }
}

TEST(ScreenLayout, TheRulesScreenShowsEachSizesExample)
{
    const struct {
        int boardsize;
        const char* puzzle;
        const char* solution;
    } cases[] = {
        {0, "images\\4x4puzzle.jpg", "images\\4x4solution.jpg"},
        {1, "images\\5x5puzzle.jpg", "images\\5x5solution.jpg"},
        {2, "images\\6x6puzzle2.jpg", "images\\6x6solution2.jpg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rulePictures(c.boardsize).puzzle, c.puzzle);
        EXPECT_EQ(rulePictures(c.boardsize).solution, c.solution);
    }
    // It opens on the 4x4 board, in the board's own words.
    const ScreenLayout& rules = rulesLayout();
    EXPECT_EQ(rules.at("Image3").text, cases[0].puzzle);
    EXPECT_EQ(rules.at("Image4").text, cases[0].solution);
    EXPECT_EQ(rules.at("Label1_2").text, boardLayout(0).at("Label1_1").text);
    EXPECT_EQ(rules.at("Label1_6").text, "4x4 Board");
}

TEST(ScreenLayout, EveryElementOnceAndInsideItsWindow)
{
    for (const ScreenLayout* screen : {&titleLayout(), &startLayout(), &rulesLayout(), &fastestTimesLayout(),
                                       &boardLayout(0), &boardLayout(1), &boardLayout(2)}) {
        SCOPED_TRACE(std::string(screen->screen));
        std::set<std::string_view> names;
        for (const ElementPlace& element : screen->elements) {
            SCOPED_TRACE(std::string(element.name));
            EXPECT_TRUE(names.insert(element.name).second) << "named twice";
            EXPECT_EQ(&screen->at(element.name), &element);
            // Whole pixels, as every place of the design is.
            const TwipRect r = screen->windowRect(element.name);
            EXPECT_TRUE(r.left % 15 == 0 && r.top % 15 == 0 && r.width % 15 == 0 && r.height % 15 == 0);
            EXPECT_GT(r.width, 0);
            EXPECT_GT(r.height, 0);
            // Every element starts within its window; the designed captions
            // of the panel reach a little past its right edge.
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LT(r.left, screen->width);
            EXPECT_LT(r.top + r.height, screen->height + 1);
            if (element.kind == ElementKind::Picture && !element.text.empty()) {
                EXPECT_TRUE(element.text.starts_with("Images\\") || element.text.starts_with("images\\"))
                    << element.text;
            }
            if (!element.frame.empty()) {
                EXPECT_EQ(screen->at(element.frame).kind, ElementKind::Frame);
            }
        }
    }
}

TEST(ScreenLayout, FramedElementsLieInTheirFrame)
{
    const ScreenLayout& panel = fastestTimesLayout();
    // Level 3's name box and its fifth row, through the third frame at 10200, 720.
    EXPECT_EQ(panel.windowRect("Text1_2"), (TwipRect{10680, 720, 3375, 405}));
    EXPECT_EQ(panel.windowRect("Label9_14"), (TwipRect{14160, 2760, 960, 360}));
    EXPECT_EQ(panel.at("Label9", 14).rect, (TwipRect{3960, 2040, 960, 360}));
    EXPECT_EQ(panel.windowRect("Label2"), panel.at("Label2").rect);
}

TEST(ScreenLayout, WindowsLieWhereThePlacementPutsThem)
{
    const struct {
        QRect screen;
        QPoint title, board, panel;
    } cases[] = {
        {{0, 0, 1024, 768}, {295, 109}, {0, 0}, {5, 1}},
        {{0, 0, 1280, 1024}, {423, 237}, {128, 128}, {133, 129}},
        // On a smaller screen a window overhangs every edge equally.
        {{0, 0, 800, 600}, {183, 25}, {-112, -84}, {-107, -83}},
        {{1024, 0, 1280, 1024}, {1447, 237}, {1152, 128}, {1157, 129}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.width() << "x" << c.screen.height() << "+" << c.screen.left());
        EXPECT_EQ(centredOrigin(c.screen, QSize(434, 550)), c.title);
        EXPECT_EQ(centredOrigin(c.screen, QSize(1024, 768)), c.board);
        EXPECT_EQ(fastestTimesOrigin(c.screen), c.panel);
    }
}

}  // namespace
}  // namespace tessolo

namespace tessolo {
namespace {

// A folder is the game's own when it holds the picture the title shows
// first: the choice of the game folder and the title name the same file.
TEST(ScreenLayout, TheGameFoldersMarkIsTheTitlesPicture)
{
    EXPECT_EQ(titleLayout().at("Image1_0").text, kTitlePicture);
}

}  // namespace
}  // namespace tessolo
