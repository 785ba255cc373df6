#include "design/screen_layout.h"

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/picture_catalogue.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>
#include <cmath>
#include <cstdlib>

namespace tessolo {

namespace {

// 6510 x 8250 twips: the title and start screens.
constexpr int kFrontWidth = 6510;
constexpr int kFrontHeight = 8250;

// The publishers' line at the foot of the title and start screens.
const std::string kNotice = QT_TRANSLATE_NOOP("Design", "Tessolo © Tessolo Games. A picture puzzle for one player.");

std::string level(int index)
{
    return std::to_string(index + 1);
}

// The Fastest Times panel's heading of a level, whole, for a translator.
std::string levelHeading(int index)
{
    static constexpr std::array<const char*, kLevels> headings{
        QT_TRANSLATE_NOOP("Design", "Level 1"), QT_TRANSLATE_NOOP("Design", "Level 2"),
        QT_TRANSLATE_NOOP("Design", "Level 3")};
    return headings[static_cast<std::size_t>(index)];
}

ScreenLayout makeTitle()
{
    return {"Titlefrm", kFrontWidth, kFrontHeight,
            {
                {"Image1_0", ElementKind::Picture, {240, 120, 6000, 2160}, "Images\\tessolo.jpg"},
                {"Image1_1", ElementKind::Picture, {1440, 2760, 3600, 3600}, "Images\\opening3.jpg"},
                {"Image2", ElementKind::Picture, {5220, 6240, 1005, 1425}, "Images\\logo4.jpg"},
                {"Label5", ElementKind::Command, {1560, 7080, 1575, 600}, QT_TRANSLATE_NOOP("Design", "OK")},
                {"Label7", ElementKind::Command, {3360, 7080, 1575, 600}, QT_TRANSLATE_NOOP("Design", "Exit")},
                {"Label2", ElementKind::Caption, {120, 7920, 6255, 255}, kNotice},
            }};
}

ScreenLayout makeStart()
{
    return {"Startplay2", kFrontWidth, kFrontHeight,
                   {
                       {"Image1_0", ElementKind::Picture, {1080, 120, 4170, 1500}, "Images\\tessolo3.jpg"},
                       {"Image2", ElementKind::Picture, {4320, 1800, 1500, 2085}, "Images\\logo2.jpg"},
                       {"Label2_1", ElementKind::Caption, {120, 1620, 3960, 600},
                        QT_TRANSLATE_NOOP("Design", "Board Size")},
                       {"Option1_0", ElementKind::Option, {1200, 2295, 1815, 840}, sizeCaption(0)},
                       {"Option1_1", ElementKind::Option, {1200, 3180, 1815, 840}, sizeCaption(1)},
                       {"Option1_2", ElementKind::Option, {1200, 4065, 1815, 840}, sizeCaption(2)},
                       {"Label6", ElementKind::Command, {3900, 4200, 2295, 555},
                        QT_TRANSLATE_NOOP("Design", "The Rules")},
                       {"Check2", ElementKind::TickBox, {360, 5100, 1575, 375},
                        QT_TRANSLATE_NOOP("Design", "Timers On")},
                       {"Check1", ElementKind::TickBox, {2160, 5100, 1695, 375},
                        QT_TRANSLATE_NOOP("Design", "Play Sound")},
                       {"Check3", ElementKind::TickBox, {4080, 5100, 1935, 375},
                        QT_TRANSLATE_NOOP("Design", "Hide Desktop")},
                       {"Label2_0", ElementKind::Caption, {1440, 5640, 3600, 600},
                        QT_TRANSLATE_NOOP("Design", "Level")},
                       // The level buttons, in the level colours.
                       {"Label1_0", ElementKind::Command, {1440, 6360, 975, 855}, level(0)},
                       {"Label1_1", ElementKind::Command, {2760, 6360, 975, 855}, level(1)},
                       {"Label1_2", ElementKind::Command, {4080, 6360, 975, 855}, level(2)},
                       // The publishers' web link: its caption is the address the game opens.
                       {"Label2_12", ElementKind::Command, {1560, 7500, 3315, 375}, ""},
                       {"Label3_0", ElementKind::Command, {5280, 7500, 735, 375}, QT_TRANSLATE_NOOP("Design", "Exit")},
                       {"Label5", ElementKind::Caption, {0, 7980, 6495, 255}, kNotice},
                   }};
}

ScreenLayout makeRules()
{
    const RulePictures first = rulePictures(0);
    return {"Fandlerules", kGameWindowWidth, kGameWindowHeight,
            {
                {"Option1_0", ElementKind::Option, {360, 360, 2295, 495}, boardCaption(0)},
                {"Option1_1", ElementKind::Option, {360, 840, 2295, 495}, boardCaption(1)},
                {"Option1_2", ElementKind::Option, {360, 1320, 2295, 495}, boardCaption(2)},
                {"Image1_0", ElementKind::Picture, {4800, 120, 4995, 1800}, "Images\\tessolo2.jpg"},
                {"Image2", ElementKind::Picture, {13560, 120, 1500, 2085}, "Images\\logo2.jpg"},
                {"Label1_6", ElementKind::Caption, {360, 2280, 14895, 765}, boardCaption(0)},
                {"Label1_0", ElementKind::Caption, {4920, 2280, 4530, 540},
                 QT_TRANSLATE_NOOP("Design", "The Rules of Tessolo"), "", 30},
                // The rule of the board shown: the board's own words.
                {"Label1_2", ElementKind::Caption, {360, 3000, 14535, 1725}, std::string(boardVariant(0).ruleText)},
                {"Label1_3", ElementKind::Caption, {1320, 4320, 5415, 525}, QT_TRANSLATE_NOOP("Design", "Puzzle")},
                {"Label1_1", ElementKind::Caption, {8280, 4320, 5415, 525}, QT_TRANSLATE_NOOP("Design", "Solution")},
                {"Image3", ElementKind::Picture, {1320, 4920, 5400, 5400}, std::string(first.puzzle)},
                {"Image4", ElementKind::Picture, {8280, 4920, 5400, 5400}, std::string(first.solution)},
                {"Label1_4", ElementKind::Caption, {360, 10620, 11775, 885},
                 QT_TRANSLATE_NOOP("Design", "High scores will only be saved if Tessolo is installed on your hard "
                                             "disk. To install Tessolo run the setup program on the CD-ROM.")},
                {"Label3_0", ElementKind::Command, {13560, 10920, 1695, 495}, QT_TRANSLATE_NOOP("Design", "Exit")},
            }};
}

ScreenLayout makeFastestTimes()
{
    ScreenLayout s{"highscores", 15210, 4050, {}};
    auto& e = s.elements;
    e.push_back({"Label2", ElementKind::Caption, {0, 120, 15240, 600}, fastestTimesTitle(0)});
    e.push_back({"Label3_0", ElementKind::Command, {12960, 120, 1935, 495}, QT_TRANSLATE_NOOP("Design", "Continue")});
    // One frame a level, each with its heading, five rows of name and time
    // (shown as designed until the tables fill them) and the name box.
    static constexpr std::array<int, kLevels> frameLefts{180, 5190, 10200};
    for (int l = 0; l < kLevels; ++l) {
        const std::string index = std::to_string(l);
        const std::string frame = "Frame1_" + index;
        e.push_back({frame, ElementKind::Frame, {frameLefts[static_cast<std::size_t>(l)], 720, 4815, 2535}, ""});
        e.push_back({"Label6_" + index, ElementKind::Caption, {120, 240, 5040, 360}, levelHeading(l), frame});
        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            const std::string k = std::to_string(FastestTimes::kRanks * l + r);
            const int top = 600 + 360 * r;
            e.push_back({"Label8_" + k, ElementKind::Caption, {480, top, 3480, 360},
                         QT_TRANSLATE_NOOP("Design", "Solo Play"), frame});
            e.push_back({"Label9_" + k, ElementKind::Caption, {3960, top, 960, 360}, "88888", frame});
        }
        e.push_back({"Text1_" + index, ElementKind::NameBox, {480, 0, 3375, 405}, "", frame});
    }
    e.push_back({"Label1", ElementKind::Caption, {0, 3360, 15240, 600},
                 QT_TRANSLATE_NOOP("Design", "Type your name in the box")});
    return s;
}

std::string indexed(std::string_view array, int index)
{
    return std::string(array) + "_" + std::to_string(index);
}

// The board's commands Label3(0..5), in the order of the layout's places.
constexpr std::array<std::string_view, 6> kBoardCommands{
    QT_TRANSLATE_NOOP("Design", "Exit"),          QT_TRANSLATE_NOOP("Design", "Start again"),
    QT_TRANSLATE_NOOP("Design", "New Puzzle"),    QT_TRANSLATE_NOOP("Design", "Fastest Times"),
    QT_TRANSLATE_NOOP("Design", "Show solution"), QT_TRANSLATE_NOOP("Design", "Change Pictures")};

ScreenLayout makeBoard(const BoardVariant& v)
{
    ScreenLayout s{v.screenName, kGameWindowWidth, kGameWindowHeight, {}};
    auto& e = s.elements;
    for (std::size_t i = 0; i < v.shapes.size(); ++i)
        e.push_back({indexed("Shape1", static_cast<int>(i)), ElementKind::Shape, v.shapes[i].rect, ""});
    for (int k = 0; k < v.cellCount(); ++k)
        e.push_back({indexed("Image1", k), ElementKind::Picture, v.cellRect(k), ""});
    const BoardLayout& at = v.layout;
    for (std::size_t i = 0; i < at.commands.size(); ++i)
        e.push_back({indexed("Label3", static_cast<int>(i)), ElementKind::Command, at.commands[i].rect,
                     std::string(kBoardCommands[i])});
    e.push_back({"Label2_3", ElementKind::Caption, at.levelHeading.rect, QT_TRANSLATE_NOOP("Design", "Level"), "", 32});
    e.push_back({"Label1_0", ElementKind::Caption, at.levelBox.rect, level(0)});
    e.push_back({"Label2_0", ElementKind::Caption, at.clockHeading.rect, QT_TRANSLATE_NOOP("Design", " Time Taken")});
    e.push_back({"Label2_1", ElementKind::Caption, at.clock.rect, "0"});
    e.push_back({"Label2_2", ElementKind::Caption, at.clockUnit.rect, QT_TRANSLATE_NOOP("Design", "seconds")});
    e.push_back({"Label1_1", ElementKind::Caption, at.ruleText.rect, std::string(v.ruleText)});
    e.push_back({"Label7", ElementKind::Caption, at.verdict.rect, QT_TRANSLATE_NOOP("Design", "Correct Well Done!!!")});
    for (int k = 0; k < v.pictureSetCount; ++k) {
        const TwipPoint corner = at.thumbnails[static_cast<std::size_t>(k)];
        e.push_back({indexed("Image4", k), ElementKind::Picture,
                     {corner.x, corner.y, at.thumbnailSize, at.thumbnailSize}, ""});
    }
    // On 4x4 the banner is the chooser's last picture; elsewhere it has its own name.
    e.push_back({v.bannerInChooser ? indexed("Image4", v.pictureSetCount) : std::string("Image6"),
                 ElementKind::Picture, at.banner, std::string(kBannerFile)});
    for (int k = 0; k < v.cellCount(); ++k)
        e.push_back({indexed("Image2", k), ElementKind::Picture, v.trayRect(k), ""});
    for (int k = 0; k < v.cellCount(); ++k)
        e.push_back({indexed("Image3", k), ElementKind::Picture, v.trayRect(k), ""});
    return s;
}

}  // namespace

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
    const double left = (toTwips(screen.width()) - panel.width) / 2.0;
    const double top = (toTwips(screen.height()) - kGameWindowHeight) / 2.0 + kTwipsPerPixel;
    return {screen.left() + static_cast<int>(std::floor(left / kTwipsPerPixel)),
            screen.top() + static_cast<int>(std::floor(top / kTwipsPerPixel))};
}

const ScreenLayout& boardLayout(int boardsize)
{
    static const std::array<ScreenLayout, kBoardSizes> layouts{makeBoard(boardVariant(0)), makeBoard(boardVariant(1)),
                                                               makeBoard(boardVariant(2))};
    return layouts[static_cast<std::size_t>(boardVariant(boardsize).boardsize)];
}

RulePictures rulePictures(int boardsize)
{
    // The rules screen names the picture folder "images"; the game matches
    // names without regard to case.
    static constexpr std::array<RulePictures, 3> pictures{{
        {"images\\4x4puzzle.jpg", "images\\4x4solution.jpg"},
        {"images\\5x5puzzle.jpg", "images\\5x5solution.jpg"},
        {"images\\6x6puzzle2.jpg", "images\\6x6solution2.jpg"},
    }};
    return pictures[static_cast<std::size_t>(boardVariant(boardsize).boardsize)];
}

std::string sizeCaption(int boardsize)
{
    const std::string n = std::to_string(boardVariant(boardsize).n);
    return n + "x" + n;
}

std::string boardCaption(int boardsize)
{
    // Whole, as a translator sees them: the words may stand either side.
    static constexpr std::array<const char*, kBoardSizes> captions{QT_TRANSLATE_NOOP("Design", "4x4 Board"),
                                                                   QT_TRANSLATE_NOOP("Design", "5x5 Board"),
                                                                   QT_TRANSLATE_NOOP("Design", "6x6 Board")};
    return captions[static_cast<std::size_t>(boardVariant(boardsize).boardsize)];
}

QString designText(std::string_view english)
{
    // The design's strings are whole literals, so each ends in a NUL.
    return QCoreApplication::translate("Design", std::string(english).c_str());
}

QString elementCaption(const ElementPlace& element)
{
    if (element.kind == ElementKind::Picture || element.text.empty())
        return QString::fromStdString(element.text);
    return QCoreApplication::translate("Design", element.text.c_str());
}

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
    static constexpr std::array<const char*, kBoardSizes> titles{
        QT_TRANSLATE_NOOP("Design", "Tessolo 4x4 Fastest Times"),
        QT_TRANSLATE_NOOP("Design", "Tessolo 5x5 Fastest Times"),
        QT_TRANSLATE_NOOP("Design", "Tessolo 6x6 Fastest Times")};
    return titles[static_cast<std::size_t>(boardVariant(boardsize).boardsize)];
}

}  // namespace tessolo
