/*
 * Builds the title, start, rules, Fastest Times and board windows as plain tables of elements,
 * placed in twips, and hands them out as shared constant layouts. Each public layout function runs
 * its make function once, on the first call, and keeps the result for the rest of the run. The
 * graded Fastest Times layouts are worked out from the finished levels' layout, and the boards
 * from their variant and design. Readers find an element by name through ScreenLayout::at, and its
 * place in the window through windowRect. Captions are stored in English and translated only when
 * elementCaption, designText or verdictText is called, so a layout does not depend on the
 * language.
 */
#include "design/screen_layout.h"

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "design/board_design.h"
#include "design/element_names.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <cmath>
#include <cstdlib>

namespace tessolo {

namespace {

// 6510 x 8250 twips: the title and start screens.
constexpr int kFrontWidth = 6510;
constexpr int kFrontHeight = 8250;

// The publishers' line at the foot of the title and start screens: one
// centred line, blue, Arial 9 pt.
const std::string kNotice = QT_TRANSLATE_NOOP("Design", "Tessolo © Tessolo Games. A picture puzzle for one player.");
constexpr ElementStyle kNoticeStyle{
    .points = 9, .bold = false, .text = kFrontBlue, .align = TextAlign::TopCentre, .wordWrap = false};

// The front screens' blue words on the white window.
constexpr ElementStyle blueWords(double points, bool bold, TextAlign align = TextAlign::TopLeft, bool wrap = true)
{
    // Designated initialisers must follow the order in which ElementStyle declares its members,
    // here and in the other styles below, or the code does not compile.
    return {.points = points, .bold = bold, .text = kFrontBlue, .align = align, .wordWrap = wrap};
}

// A style whose words may shrink to `minPoints` where a translation would
// not fit at the designed size.
constexpr ElementStyle shrinksTo(ElementStyle style, double minPoints)
{
    // The style came by value, so a shared constant passed in keeps its own minimum.
    style.minPoints = minPoints;
    return style;
}

// Packs the three channels as 0xRRGGBB, the form kRed and kSilver are written in below: red 255
// with green and blue 0 gives 0xFF0000. Each channel must lie in 0 to 255, since a larger one
// would spill into its neighbour. Red and green are widened before the shift so that it is done in
// the colour's own type.
constexpr RgbColour rgbColour(Rgb c)
{
    return static_cast<RgbColour>(c.r) << 16 | static_cast<RgbColour>(c.g) << 8 | c.b;
}

// Levels count from 0 in the code and from 1 on the screen: level(0) is "1".
std::string level(int index)
{
    return std::to_string(index + 1);
}

// The Fastest Times panel's heading of a level, whole, for a translator.
std::string levelHeading(int index)
{
    // A new level needs its heading here too. The array takes its length from kLevels, so a string
    // left out would be a null pointer, from which no std::string can be made.
    static constexpr std::array<const char*, kLevels> headings{
        QT_TRANSLATE_NOOP("Design", "Level 1"), QT_TRANSLATE_NOOP("Design", "Level 2"),
        QT_TRANSLATE_NOOP("Design", "Level 3")};
    // The index is not checked: it must be from 0 to kLevels - 1.
    return headings[static_cast<std::size_t>(index)];
}

// The band across the whole window from `top` down to `bottom`.
TwipRect bandBetween(const ScreenLayout& screen, int top, int bottom)
{
    // A TwipRect holds left, top, width and height, so the lower edge has to be turned into a
    // height. `bottom` must not lie above `top`, or the height comes out negative.
    return {0, top, screen.width, bottom - top};
}

// Declared ahead of its definition because addBoardOptions calls it with arguments that do not
// depend on the template's parameter, so the name must already be known there.
std::string indexed(std::string_view array, int index);

// A caption that names a board ("4x4 Board"), made from its template.
ElementPlace boardCaptionPlace(std::string name, ElementKind kind, TwipRect rect, int boardsize, ElementStyle style,
                               const char* sizeTemplate = kBoardCaptionTemplate)
{
    // The caption is kept in two forms: `text` filled in English, and the template with its
    // number, from which elementCaption makes the translated one. The element holds only a view of
    // the template, so `sizeTemplate` must outlive the layout, as a string literal does.
    // `boardsize` is the board's index, while the number put into the words is the variant's n:
    // index 0 gives 4.
    ElementPlace place{std::move(name), kind, rect, boardWords(sizeTemplate, boardsize), style};
    place.textTemplate = sizeTemplate;
    place.templateNumber = boardVariant(boardsize).n;
    return place;
}

// The board-size options Option1(0..), one for each board, inserted at
// element `at`: the first at `first`, each next one `pitch` below it.
template <typename MakeOption>
void addBoardOptions(ScreenLayout& s, std::size_t at, TwipRect first, int pitch, MakeOption makeOption)
{
    // The options are gathered first and inserted in one go. Inserting them one at a time at the
    // same position would leave them in reverse order.
    std::vector<ElementPlace> options;
    for (int size = 0; size < kBoardSizes; ++size) {
        ElementPlace option = makeOption(size);
        // The name and the rectangle are set here for every option, whatever `makeOption` put
        // there, so callers leave both empty.
        option.name = indexed(names::start::kSizes, size);  // the rules screen's have the same name
        // On the start screen, with the first top at 2295 and a pitch of 885, the tops are 2295,
        // 3180 and 4065.
        option.rect = {first.left, first.top + pitch * size, first.width, first.height};
        options.push_back(std::move(option));
    }
    // Elements from `at` onwards move up by kBoardSizes positions, and references into the list
    // taken before this call are no longer valid.
    s.elements.insert(s.elements.begin() + static_cast<std::ptrdiff_t>(at), options.begin(), options.end());
}

ScreenLayout makeTitle()
{
    return {names::title::kWindow, kFrontWidth, kFrontHeight,
            {
                {std::string(names::title::kNamePicture), ElementKind::Picture, {240, 120, 6000, 2160}, "Images\\tessolo.jpg"},
                {std::string(names::title::kOpening), ElementKind::Picture, {1440, 2760, 3600, 3600}, "Images\\opening3.jpg"},
                {std::string(names::title::kLogo), ElementKind::Picture, {5220, 6240, 1005, 1425}, "Images\\logo4.jpg"},
                {std::string(names::title::kOk), ElementKind::Command, {1560, 7080, 1575, 600}, QT_TRANSLATE_NOOP("Design", "OK"), commandStyle(Face::ArialRounded, 20.25)},
                {std::string(names::title::kExit), ElementKind::Command, {3360, 7080, 1575, 600}, QT_TRANSLATE_NOOP("Design", "Exit"), commandStyle(Face::ArialRounded, 20.25)},
                {std::string(names::title::kNotice), ElementKind::Caption, {120, 7920, 6255, 255}, kNotice, kNoticeStyle},
            }};
}

// Works in three steps whose order matters: the fixed elements, then the size options inserted
// among them, and last the told line, which is measured from the finished list.
ScreenLayout makeStart()
{
    constexpr ElementStyle kStartHeading = blueWords(27.75, true, TextAlign::TopCentre, false);
    constexpr ElementStyle kSizeOption = blueWords(36, true);
    constexpr ElementStyle kTick = blueWords(12, true);
    // Takes the level counted from 0, as levelColour does, so a button's fill follows any change
    // of the level's colour.
    auto levelButton = [](int l) {
        return ElementStyle{.face = Face::Tahoma,
                            .points = 32.25,
                            .fill = rgbColour(levelColour(l)),
                            .align = TextAlign::Centre,
                            .border = true,
                            .wordWrap = false};
    };
    // The first three rows must stay the name picture, the logo and the size heading: the options
    // are inserted at position 3, counted from 0, to come straight after that heading. A row added
    // before them means changing that number as well.
    ScreenLayout s{names::start::kWindow, kFrontWidth, kFrontHeight,
                   {
                       {std::string(names::start::kNamePicture), ElementKind::Picture, {1080, 120, 4170, 1500}, "Images\\tessolo3.jpg"},
                       {std::string(names::start::kLogo), ElementKind::Picture, {4320, 1800, 1500, 2085}, "Images\\logo2.jpg"},
                       {std::string(names::start::kSizeHeading), ElementKind::Caption, {120, 1620, 3960, 600}, QT_TRANSLATE_NOOP("Design", "Board Size"), kStartHeading},
                       {std::string(names::start::kRules), ElementKind::Command, {3900, 4200, 2295, 555}, QT_TRANSLATE_NOOP("Design", "The Rules"), commandStyle(Face::ArialRounded, 18)},
                       {std::string(names::start::kTimersOn), ElementKind::TickBox, {360, 5100, 1575, 375}, QT_TRANSLATE_NOOP("Design", "Timers On"), kTick},
                       {std::string(names::start::kPlaySound), ElementKind::TickBox, {2160, 5100, 1695, 375}, QT_TRANSLATE_NOOP("Design", "Play Sound"), kTick},
                       {std::string(names::start::kHideDesktop), ElementKind::TickBox, {4080, 5100, 1935, 375}, QT_TRANSLATE_NOOP("Design", "Hide Desktop"), kTick},
                       {std::string(names::start::kLevelHeading), ElementKind::Caption, {1440, 5640, 3600, 600}, QT_TRANSLATE_NOOP("Design", "Level"), kStartHeading},
                       // The level buttons, each in the colour its level gives the board.
                       {indexed(names::start::kLevels, 0), ElementKind::Command, {1440, 6360, 975, 855}, level(0), levelButton(0)},
                       {indexed(names::start::kLevels, 1), ElementKind::Command, {2760, 6360, 975, 855}, level(1), levelButton(1)},
                       {indexed(names::start::kLevels, 2), ElementKind::Command, {4080, 6360, 975, 855}, level(2), levelButton(2)},
                       // The publishers' web link: its caption is the address the game opens.
                       {std::string(names::start::kWebLink), ElementKind::Command, {1560, 7500, 3315, 375}, "", commandStyle(Face::Arial, 10)},
                       {std::string(names::start::kExit), ElementKind::Command, {5280, 7500, 735, 375}, QT_TRANSLATE_NOOP("Design", "Exit"), commandStyle(Face::Arial, 12)},
                       {std::string(names::start::kNotice), ElementKind::Caption, {0, 7980, 6495, 255}, kNotice, kNoticeStyle},
                   }};
    // The board sizes, one below the other after the heading.
    addBoardOptions(s, 3, {1200, 2295, 1815, 840}, 885,
                    [](int size) { return ElementPlace{{}, ElementKind::Option, {}, sizeCaption(size), kSizeOption}; });
    // A failed save is told between the level buttons and the web link.
    const TwipRect levels = s.at(names::start::kLevels, 0).rect;
    // The level buttons end at 6360 + 855 = 7215 and the web link starts at 7500, so the band is
    // 285 twips high. Taking both edges from the elements keeps it between them when either is
    // moved, but an element newly placed in that gap would be covered.
    s.toldLine = bandBetween(s, levels.top + levels.height, s.at(names::start::kWebLink).rect.top);
    return s;
}

// The heading, the rule and the two example pictures are those of board 0. No told line is set, so
// it stays empty.
ScreenLayout makeRules()
{
    // Holds both pictures of the example, so that the puzzle and the solution below come from the
    // same board.
    const RulePictures first = rulePictures(0);
    constexpr ElementStyle kOption = blueWords(15.75, true);
    ScreenLayout s{names::rules::kWindow, kGameWindowWidth, kGameWindowHeight,
            {
                {std::string(names::rules::kNamePicture), ElementKind::Picture, {4800, 120, 4995, 1800}, "Images\\tessolo2.jpg"},
                {std::string(names::rules::kLogo), ElementKind::Picture, {13560, 120, 1500, 2085}, "Images\\logo2.jpg"},
                boardCaptionPlace(std::string(names::rules::kBoardName), ElementKind::Caption, {360, 2280, 14895, 765}, 0, blueWords(24, false)),
                {std::string(names::rules::kHeading), ElementKind::Caption, {4920, 2280, 4530, 540}, QT_TRANSLATE_NOOP("Design", "The Rules of Tessolo"),
                 shrinksTo(blueWords(24, false), 22.5)},
                // The rule of the board shown: the board's own words.
                {std::string(names::rules::kRuleText), ElementKind::Caption, {360, 3000, 14535, 1725}, std::string(boardDesign(0).rule),
                 blueWords(18, false)},
                {std::string(names::rules::kPuzzleHeading), ElementKind::Caption, {1320, 4320, 5415, 525}, QT_TRANSLATE_NOOP("Design", "Puzzle"), blueWords(24, false, TextAlign::TopCentre)},
                {std::string(names::rules::kSolutionHeading), ElementKind::Caption, {8280, 4320, 5415, 525}, QT_TRANSLATE_NOOP("Design", "Solution"), blueWords(24, false, TextAlign::TopCentre)},
                {std::string(names::rules::kPuzzle), ElementKind::Picture, {1320, 4920, 5400, 5400}, std::string(first.puzzle)},
                {std::string(names::rules::kSolution), ElementKind::Picture, {8280, 4920, 5400, 5400}, std::string(first.solution)},
                {std::string(names::rules::kInstallNote), ElementKind::Caption, {360, 10620, 11775, 885},
                 QT_TRANSLATE_NOOP("Design", "High scores will only be saved if Tessolo is installed on your hard "
                                             "disk. To install Tessolo run the setup program on the CD-ROM."),
                 blueWords(18, false)},
                {std::string(names::rules::kExit), ElementKind::Command, {13560, 10920, 1695, 495}, QT_TRANSLATE_NOOP("Design", "Exit"), commandStyle(Face::Arial, 18)},
            }};
    // The board sizes, one below the other, first of all.
    addBoardOptions(s, 0, {360, 360, 2295, 495}, 480, [kOption](int size) {
        // Unlike the start screen's bare "4x4", this caption contains a word to translate, so it
        // is made from the template. The empty name and rectangle are filled in by
        // addBoardOptions.
        return boardCaptionPlace({}, ElementKind::Option, {}, size, kOption);
    });
    return s;
}

// The rows and name boxes made here also serve as the pattern for makeFastestGraded, which reads
// their places, sizes, styles and texts. A change to the first level's frame therefore changes the
// graded panels too.
ScreenLayout makeFastestTimes()
{
    // Yellow on red; a row shows silver as designed until the tables fill it.
    constexpr RgbColour kRed = 0xFF0000;
    constexpr RgbColour kSilver = 0xC0C0C0;
    constexpr ElementStyle kHeading{.points = 20.25, .align = TextAlign::TopCentre, .wordWrap = false};
    constexpr ElementStyle kLevelHeading{.points = 12, .align = TextAlign::TopCentre, .wordWrap = false};
    constexpr ElementStyle kRow{.points = 12, .text = kSilver, .wordWrap = false};
    constexpr ElementStyle kFrame{.fill = kRed};
    constexpr ElementStyle kNameBox{.points = 12};

    ScreenLayout s{names::fastest::kWindow, 15210, 4050, {}, kRed};
    auto& e = s.elements;
    e.push_back(boardCaptionPlace(std::string(names::fastest::kTitle), ElementKind::Caption, {0, 120, 15240, 600}, 0, kHeading,
                                  kFastestTimesTitleTemplate));
    e.push_back({std::string(names::fastest::kContinue), ElementKind::Command, {12960, 120, 1935, 495}, QT_TRANSLATE_NOOP("Design", "Continue"), commandStyle(Face::Arial, 18)});
    // One frame a level, each with its heading, five rows of name and time
    // (shown as designed until the tables fill them) and the name box.
    static constexpr std::array<int, kLevels> frameLefts{180, 5190, 10200};
    // The places inside the loop, apart from the frame's own, are measured from the frame's
    // corner, so the three levels share the same numbers and differ only in frameLefts.
    for (int l = 0; l < kLevels; ++l) {
        const std::string index = std::to_string(l);
        // The children refer to their frame by this name, and windowRect looks it up again, so it
        // must be exactly the name the frame itself is given.
        const std::string frame = indexed(names::fastest::kFrames, l);
        e.push_back({frame, ElementKind::Frame, {frameLefts[static_cast<std::size_t>(l)], 720, 4815, 2535}, "", kFrame});
        e.push_back({indexed(names::fastest::kLevelHeadings, l), ElementKind::Caption, {120, 240, 5040, 360}, levelHeading(l), kLevelHeading,
                     frame});
        // Names and times are numbered straight through all the levels, not afresh in each: with
        // five ranks, level 1 and rank 2, both counted from 0, give index 5 * 1 + 2 = 7.
        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            const std::string k = std::to_string(FastestTimes::kRanks * l + r);
            // The five rows start at 600, 960, 1320, 1680 and 2040, so the last ends at 2400,
            // inside the frame's height of 2535.
            const int top = 600 + 360 * r;
            e.push_back({indexed(names::fastest::kNames, FastestTimes::kRanks * l + r), ElementKind::Caption, {480, top, 3480, 360}, QT_TRANSLATE_NOOP("Design", "Solo Play"), kRow, frame});
            e.push_back({indexed(names::fastest::kTimes, FastestTimes::kRanks * l + r), ElementKind::Caption, {3960, top, 960, 360}, "88888", kRow, frame});
        }
        // Lies at the top of the frame, with its left edge in line with the names.
        e.push_back({indexed(names::fastest::kNameBoxes, l), ElementKind::NameBox, {480, 0, 3375, 405}, "", kNameBox, frame});
    }
    e.push_back({std::string(names::fastest::kPrompt), ElementKind::Caption, {0, 3360, 15240, 600}, QT_TRANSLATE_NOOP("Design", "Type your name in the box"), kHeading});
    return s;
}

// Keeps the level panel's outer edges and gaps, works out how wide a frame may be for this board's
// number of grades, and then lays out each grade like the first level with the widths adjusted.
// Frames are narrowed when there are many grades but never made wider than a level's.
ScreenLayout makeFastestGraded(const BoardVariant& v)
{
    // The levels' frames' rows, styles and margins, in a frame a grade.
    const ScreenLayout& levels = fastestTimesLayout();
    const ElementPlace& levelFrame = levels.at(names::fastest::kFrames, 0);
    const ElementPlace& levelHeading = levels.at(names::fastest::kLevelHeadings, 0);
    const ElementPlace& levelName = levels.at(names::fastest::kNames, 0);
    const ElementPlace& levelTime = levels.at(names::fastest::kTimes, 0);
    const ElementPlace& levelBox = levels.at(names::fastest::kNameBoxes, 0);
    // The space between two neighbouring frames: 5190 - 180 - 4815 = 195 twips.
    const int gap = levels.at(names::fastest::kFrames, 1).rect.left - levelFrame.rect.left - levelFrame.rect.width;
    const int first = levelFrame.rect.left;
    // From the left edge of the first frame to the right edge of the last: 10200 + 4815 - 180 =
    // 14835 twips.
    const int room = levels.at(names::fastest::kFrames, kLevels - 1).rect.left + levelFrame.rect.width - first;
    // There must be at least one grade, because the width is divided by this count. Three grades
    // give (14835 - 2 * 195) / 3 = 4815, exactly a level's width; four give 3562 before rounding
    // down to a whole pixel; two would give 7320 and are held at 4815.
    const int count = static_cast<int>(v.grades.size());
    // Whole pixels, so that every place stays a whole number of pixels.
    const int width = std::min(levelFrame.rect.width,
                               (room - gap * (count - 1)) / count / kTwipsPerPixel * kTwipsPerPixel);
    // The frames and the gaps between them, never more than `room`, because the width was rounded
    // down. Two grades use 2 * 4815 + 195 = 9825 twips.
    const int used = count * width + (count - 1) * gap;
    // Centres the row of frames in the room: with two grades half of the spare 5010 is 2505, so
    // they start at 180 + 2505 = 2685 before the rounding to pixels.
    const int left = first + (room - used) / 2 / kTwipsPerPixel * kTwipsPerPixel;
    // Inside a frame, the time keeps its distance from the frame's right edge.
    const int timeLeft = width - (levelFrame.rect.width - levelTime.rect.left);
    // The name takes whatever is left between its own margin and the time, so narrowing a frame
    // shortens the names and not the times. At the full width of 4815 the time starts at 3960 and
    // the name is 3480 wide, as in a level's frame.
    const int nameWidth = timeLeft - levelName.rect.left;

    // Carries the same window name as the levels' layout, as it is the same panel. A search by
    // that name in screenLayoutNamed finds the levels' layout and not this one.
    ScreenLayout s{levels.screen, levels.width, levels.height, {}, levels.background};
    auto& e = s.elements;
    for (int g = 0; g < count; ++g) {
        const std::string frame = indexed(names::fastest::kGradedFrames, g);
        e.push_back({frame, ElementKind::Frame, {left + g * (width + gap), levelFrame.rect.top, width, levelFrame.rect.height}, "",
                     levelFrame.style});
        // The heading keeps its difference from the frame's width, 5040 - 4815 = 225 twips, so its
        // centre stays at the same offset from the frame's. Its text is left empty.
        e.push_back({indexed(names::fastest::kGradedHeadings, g), ElementKind::Caption,
                     {levelHeading.rect.left, levelHeading.rect.top, width + (levelHeading.rect.width - levelFrame.rect.width),
                      levelHeading.rect.height},
                     "", levelHeading.style, frame});
        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            const int k = FastestTimes::kRanks * g + r;
            // Names 0 to kRanks - 1 are the first level's, so the rank alone is enough to find the
            // row's height in the frame.
            const int top = levels.at(names::fastest::kNames, r).rect.top;
            e.push_back({indexed(names::fastest::kGradedNames, k), ElementKind::Caption, {levelName.rect.left, top, nameWidth, levelName.rect.height},
                         levelName.text, levelName.style, frame});
            e.push_back({indexed(names::fastest::kGradedTimes, k), ElementKind::Caption, {timeLeft, top, levelTime.rect.width, levelTime.rect.height},
                         levelTime.text, levelTime.style, frame});
        }
        // The box stays 3480 - 3375 = 105 twips narrower than the names, however narrow the frame
        // becomes.
        e.push_back({indexed(names::fastest::kGradedNameBoxes, g), ElementKind::NameBox,
                     {levelBox.rect.left, levelBox.rect.top, nameWidth - (levelName.rect.width - levelBox.rect.width), levelBox.rect.height},
                     "", levelBox.style, frame});
    }
    return s;
}

// The one place where an array element's name is put together. The make functions name elements
// with it and ScreenLayout::at looks them up with it, so both sides change together.
std::string indexed(std::string_view array, int index)
{
    return std::string(array) + "_" + std::to_string(index);
}

// A board's commands, in the order of BoardCommandLabel.
constexpr std::array<std::string_view, 6> kBoardCommands{
    QT_TRANSLATE_NOOP("Design", "Exit"),          QT_TRANSLATE_NOOP("Design", "Start again"),
    QT_TRANSLATE_NOOP("Design", "New Puzzle"),    QT_TRANSLATE_NOOP("Design", "Fastest Times"),
    QT_TRANSLATE_NOOP("Design", "Show solution"), QT_TRANSLATE_NOOP("Design", "Change Pictures")};

// Lays out one board at level 0, with places from two sources: the variant gives the regions,
// cells and tray, and the board's design gives the tops and corners that differ between boards. No
// element lies in a frame, so each rectangle is already measured in the window, which the told
// line at the end relies on.
ScreenLayout makeBoard(const BoardVariant& v)
{
    // The board's words are in its rounded face, yellow, centred across.
    auto rounded = [](double points, std::optional<RgbColour> fill = std::nullopt, bool border = false) {
        return ElementStyle{
            .face = Face::ArialRounded, .points = points, .fill = fill, .align = TextAlign::TopCentre, .border = border};
    };
    constexpr double kText = 18;
    const BoardDesign& at = boardDesign(v.boardsize);
    // Checked before the thumbnails are laid out, because that loop indexes the places without a
    // check. More places than picture sets are allowed, and the extra ones are not used.
    if (at.thumbnails.size() < static_cast<std::size_t>(v.pictureSetCount))
        std::abort();  // every picture set needs its thumbnail's place

    ScreenLayout s{v.screenName, kGameWindowWidth, kGameWindowHeight, {}, rgbColour(levelColour(0))};
    auto& e = s.elements;
    for (std::size_t i = 0; i < v.shapes.size(); ++i)
        e.push_back({indexed(names::board::kRegions, static_cast<int>(i)), ElementKind::Shape, v.shapes[i].rect, "",
                     {.fill = rgbColour(v.shapes[i].colour)}});
    // Cells, like the thumbnails, pieces and home slots below, are given a place but no picture
    // file.
    for (int k = 0; k < v.cellCount(); ++k)
        e.push_back({indexed(names::board::kCells, k), ElementKind::Picture, v.cellRect(k), ""});
    // Matched by position with kBoardCommands and with the index in each command's name. Moving a
    // row here without moving its caption would put the wrong words on a command.
    const std::array<std::pair<TwipRect, double>, 6> commands{{
        {{13740, 10680, 1245, 555}, kText},                // Exit
        {{1125, 10680, 3345, 555}, kText},                 // Start again
        {{1080, at.newPuzzleTop, 3345, 555}, kText},       // New Puzzle
        {{13200, at.fastestTimesTop, 1785, 1095}, 20.25},  // Fastest Times
        {{1080, at.showSolutionTop, 3345, 555}, kText},    // Show solution
        {{1080, at.changePicturesTop, 3345, 555}, kText},  // Change Pictures
    }};
    for (std::size_t i = 0; i < commands.size(); ++i)
        e.push_back({indexed(names::board::kCommands, static_cast<int>(i)), ElementKind::Command, commands[i].first,
                     std::string(kBoardCommands[i]), commandStyle(Face::ArialRounded, commands[i].second)});
    e.push_back({std::string(names::board::kLevelHeading), ElementKind::Caption, {13200, 4140, 1785, 600}, QT_TRANSLATE_NOOP("Design", "Level"),
                 shrinksTo(rounded(27.75), 24)});
    // The level box wears the level's colour; the board changes it with the level.
    e.push_back({std::string(names::board::kLevelBox), ElementKind::Caption, {13620, 4860, 975, 855}, level(0),
                 {.face = Face::Tahoma,
                  .points = 32.25,
                  .fill = rgbColour(levelColour(0)),
                  .align = TextAlign::Centre,
                  .border = true}});
    // The leading space belongs to the text a translation is looked up by, so removing it would
    // lose the translation.
    e.push_back({std::string(names::board::kClockHeading), ElementKind::Caption, {13200, 6120, 1785, 1275}, QT_TRANSLATE_NOOP("Design", " Time Taken"), rounded(24, kBlack)});
    e.push_back({std::string(names::board::kClock), ElementKind::Caption, {13200, 7320, 1785, 675}, "0", rounded(24, kBlack, true)});
    e.push_back({std::string(names::board::kClockUnit), ElementKind::Caption, {12960, 8040, 2265, 555}, QT_TRANSLATE_NOOP("Design", "seconds"), rounded(21.75, kBlack)});
    e.push_back({std::string(names::board::kRuleText), ElementKind::Caption, at.ruleText, std::string(at.rule), rounded(kText)});
    e.push_back({std::string(names::board::kVerdict), ElementKind::Caption, {5760, at.verdictTop, 6945, 675}, QT_TRANSLATE_NOOP("Design", "Correct Well Done!!!"),
                 rounded(at.verdictPoints, kBlack)});
    constexpr int kThumbnailSize = 1080;
    // Uses the indexes 0 to pictureSetCount - 1, which leaves pictureSetCount itself free for the
    // banner on a board whose banner belongs to the chooser.
    for (int k = 0; k < v.pictureSetCount; ++k) {
        const TwipPoint corner = at.thumbnails[static_cast<std::size_t>(k)];
        e.push_back({indexed(names::board::kThumbnails, k), ElementKind::Picture, {corner.x, corner.y, kThumbnailSize, kThumbnailSize},
                     ""});
    }
    // On 4x4 the banner is the chooser's last picture; elsewhere it has its own name.
    e.push_back({v.bannerInChooser ? indexed(names::board::kThumbnails, v.pictureSetCount) : std::string(names::board::kBanner),
                 ElementKind::Picture, {1680, 9720, 2220, 840}, std::string(kBannerFile)});
    // A piece and the home slot with the same index are given the same tray rectangle, so each
    // piece starts exactly on its slot.
    for (int k = 0; k < v.cellCount(); ++k)
        e.push_back({indexed(names::board::kPieces, k), ElementKind::Picture, v.trayRect(k), ""});
    for (int k = 0; k < v.cellCount(); ++k)
        e.push_back({indexed(names::board::kHomeSlots, k), ElementKind::Picture, v.trayRect(k), ""});
    // A failed save is told below every element, at the window's foot.
    int lowest = 0;
    // Must run after the last element has been added, as one added later would not be counted. The
    // Exit command alone already brings the lowest edge to 10680 + 555 = 11235.
    for (const ElementPlace& element : e)
        lowest = std::max(lowest, element.rect.top + element.rect.height);
    // The band takes what height is left below that edge, so an element that reached the window's
    // foot would leave it no room.
    s.toldLine = bandBetween(s, lowest, s.height);
    return s;
}

}  // namespace

// Searches from the front and returns the first exact match, so a second element of the same name
// could never be found. The reference points into `elements` and holds only while that list is
// unchanged.
const ElementPlace& ScreenLayout::at(std::string_view name) const
{
    for (const ElementPlace& element : elements)
        if (element.name == name)
            return element;
    std::abort();  // no such element in the design
}

const ElementPlace& ScreenLayout::at(std::string_view array, int index) const
{
    return at(indexed(array, index));
}

// Adds the corners of the enclosing frames, however deep they nest, and keeps the element's own
// width and height. In the Fastest Times layout, time 7 lies at 3960, 1320 in a frame at 5190,
// 720, so its place in the window is 9150, 2040. A frame must be in the same layout, or the lookup
// aborts, and must not enclose itself, or this would never end.
TwipRect ScreenLayout::windowRect(std::string_view name) const
{
    const ElementPlace& element = at(name);
    TwipRect rect = element.rect;
    if (!element.frame.empty()) {
        const TwipRect frame = windowRect(element.frame);
        rect.left += frame.left;
        rect.top += frame.top;
    }
    return rect;
}

// Returns the same object at every call, so callers may keep the reference; the language
// guarantees that it is built once even if two threads ask together. The notice text is itself
// built at program start, so another file's static initialiser should not ask for this layout or
// the start screen's.
const ScreenLayout& titleLayout()
{
    static const ScreenLayout layout = makeTitle();
    return layout;
}

const ScreenLayout& startLayout()
{
    static const ScreenLayout layout = makeStart();
    return layout;
}

const ScreenLayout& rulesLayout()
{
    static const ScreenLayout layout = makeRules();
    return layout;
}

const ScreenLayout& fastestTimesLayout()
{
    static const ScreenLayout layout = makeFastestTimes();
    return layout;
}

const ScreenLayout& fastestGradedLayout(int boardsize)
{
    // The first call builds the layouts of all the board sizes, whichever was asked for, and later
    // calls only index the list.
    static const std::vector<ScreenLayout> layouts = [] {
        std::vector<ScreenLayout> made;
        for (int size = 0; size < kBoardSizes; ++size)
            made.push_back(makeFastestGraded(boardVariant(size)));
        return made;
    }();
    // Indexed by the size the variant itself reports, so that must equal its position in the order
    // the layouts were made.
    return layouts[static_cast<std::size_t>(boardVariant(boardsize).boardsize)];
}

// Each length is halved on its own, with the remainder dropped, which is not the same as halving
// the difference: a screen 1080 high and a window 801 high give 540 - 400 = 140, where half the
// difference would be 139. A window 800 high on a screen 600 high gives -100.
QPoint centredOrigin(const QRect& screen, const QSize& window)
{
    const int top = screen.top() + screen.height() / 2 - window.height() / 2;
    const int left = screen.left() + screen.width() / 2 - window.width() / 2;
    return {left, top};
}

QPoint fastestTimesOrigin(const QRect& screen)
{
    // Worked in twips and rounded down, as the panel's own formula is.
    const ScreenLayout& panel = fastestTimesLayout();
    // The left edge uses the panel's own width, while the top below uses the board window's
    // height, because the panel is lined up with the top of a board and not centred by its own
    // height. Dividing by 2.0 keeps the half twip for the rounding.
    const double left = (toTwips(screen.width()) - panel.width) / 2.0;
    const double top = (toTwips(screen.height()) - kGameWindowHeight) / 2.0 + kTwipsPerPixel;
    // floor matters when the window is larger than the screen: -2.5 pixels become -3, where a
    // plain cast would give -2. The screen's own corner is added after the rounding.
    return {screen.left() + static_cast<int>(std::floor(left / kTwipsPerPixel)),
            screen.top() + static_cast<int>(std::floor(top / kTwipsPerPixel))};
}

const ScreenLayout& boardLayout(int boardsize)
{
    // Since every board is made on the first call, a design with too few thumbnail places stops
    // the program then, even if another board was asked for.
    static const std::vector<ScreenLayout> layouts = [] {
        std::vector<ScreenLayout> made;
        for (int size = 0; size < kBoardSizes; ++size)
            made.push_back(makeBoard(boardVariant(size)));
        return made;
    }();
    return layouts[static_cast<std::size_t>(boardVariant(boardsize).boardsize)];
}

// The pointer is to a layout kept for the run and is not the caller's to delete. The names must
// match exactly.
const ScreenLayout* screenLayoutNamed(std::string_view screen)
{
    // Listing the four layouts builds them all before the first comparison, even when the first
    // one matches.
    for (const ScreenLayout* layout : {&titleLayout(), &startLayout(), &rulesLayout(), &fastestTimesLayout()})
        if (layout->screen == screen)
            return layout;
    // Reached only when none of the four matched, so the boards are not built for a search that
    // ends above.
    for (int size = 0; size < kBoardSizes; ++size)
        if (boardLayout(size).screen == screen)
            return &boardLayout(size);
    return nullptr;
}

RulePictures rulePictures(int boardsize)
{
    return boardDesign(boardsize).rulePictures;
}

// Takes the board's index and not the number shown: sizeCaption(1) is "5x5".
std::string sizeCaption(int boardsize)
{
    const std::string n = std::to_string(boardVariant(boardsize).n);
    return n + "x" + n;
}

std::string boardCaption(int boardsize)
{
    return boardWords(kBoardCaptionTemplate, boardsize);
}

QString designText(std::string_view english)
{
    // The design's strings are whole literals, so each ends in a NUL.
    return QCoreApplication::translate("Design", std::string(english).c_str());
}

// Decides by what the element holds: a picture's text is a file path and must not reach the
// translator, an empty text stays empty, and a caption with a template is handled before plain
// words.
QString elementCaption(const ElementPlace& element)
{
    if (element.kind == ElementKind::Picture || element.text.empty())
        return QString::fromStdString(element.text);
    // The template is what translators were given, so it is looked up before the number goes in;
    // the filled text "5x5 Board" would not be found under it. arg replaces both markers of "%1x%1
    // Board" with the same number.
    if (!element.textTemplate.empty())
        return QCoreApplication::translate("Design", std::string(element.textTemplate).c_str())
            .arg(element.templateNumber);
    return QCoreApplication::translate("Design", element.text.c_str());
}

// Takes its words from verdictText, so the two cannot drift apart, and returns them as UTF-8.
std::string verdictCaption(const Verdict& verdict)
{
    return verdictText(verdict).toStdString();
}

QString verdictText(const Verdict& verdict)
{
    // "%n" counts in the player's language: "1 Sekunde", "2 Sekunden". With
    // no translation it reads as the board always wrote it, "1 seconds".
    if (verdict.correct())
        return verdict.timed
                   ? QCoreApplication::translate("Design", "Correct in %n seconds!!!", nullptr, verdict.seconds)
                   : QCoreApplication::translate("Design", "Correct, Well Done!!!");
    // Reached only for a verdict that is not correct, which must then carry a fault, since it is
    // read without a check. A row or column fault has no sentence of its own and leaves the switch
    // for the general one below.
    switch (*verdict.fault) {
    case RegionFault::Quarters: return QCoreApplication::translate("Design", "The Quarters are Wrong!");
    case RegionFault::Rectangles: return QCoreApplication::translate("Design", "The Rectangles are Wrong!");
    case RegionFault::Diagonals: return QCoreApplication::translate("Design", "The Diagonals are Wrong!");
    case RegionFault::RowOrColumn: break;
    }
    return QCoreApplication::translate("Design", "Wrong, Try Again");
}

std::string fastestTimesTitle(int boardsize)
{
    return boardWords(kFastestTimesTitleTemplate, boardsize);
}

}  // namespace tessolo
