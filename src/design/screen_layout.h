#pragma once
// Every screen as designed, in one table: each window's size and colour, and
// each element's row: its name, place, caption or picture, face, type size and
// colours (the title, start, rules and Fastest Times screens and the three
// boards). A board's rules (its grid, tray and regions) are its variant's; how
// the board shows them is here. The screens build themselves
// from it, the asset generator draws the pictures at the sizes of the elements
// that show them, and the layout the end-to-end tests and the benchmarks click
// by is written from it.
//
// The words that name a board size ("4x4", "4x4 Board", the Fastest Times
// title) are made here from the board's own size, once for every screen.

#include "core/twips.h"
#include "design/board_design.h"
#include "design/element_style.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessolo {

enum class ElementKind : std::uint8_t {
    Picture,  // an image element; its text is the picture file it shows
    Caption,  // a label
    Command,  // a bordered label that takes a click
    Option,   // a radio option
    TickBox,  // a check box
    Frame,    // a frame other elements lie in
    NameBox,  // the text box a name is typed into
    Shape,    // a filled rectangle: a board's coloured regions
};

struct ElementPlace {
    std::string name;       // its objectName: "Label5", "Image1_0", "Option1_2"
    ElementKind kind;
    TwipRect rect;          // within its window, or within its frame
    std::string text;       // the caption, or the picture's file ("Images\..."); empty where the screen fills it
    ElementStyle style = {};  // its type and colours; a picture has none
    std::string frame = {};   // the frame it lies in; empty for the window itself
    // A caption made from a template of the design ("%1x%1 Board"), which a
    // translator sees whole: `text` holds it filled in English.
    std::string_view textTemplate = {};
    int templateNumber = 0;
};

struct ScreenLayout {
    std::string_view screen;  // the window's objectName: "Titlefrm", "Startplay2", ...
    int width;                // the client area, in twips
    int height;
    std::vector<ElementPlace> elements;
    RgbColour background = kWhite;  // a board's follows its level
    // Where a line telling the player of a failed save lies (ui/told_line.h):
    // a band across the window that no element lies in, so that the line
    // hides nothing. Empty on a screen that is told nothing.
    TwipRect toldLine = {};

    // The element of that name; a name the design lacks is a fault of the
    // caller and aborts.
    const ElementPlace& at(std::string_view name) const;
    // Element `index` of an element array: at("Option1", 2) is "Option1_2".
    const ElementPlace& at(std::string_view array, int index) const;
    // Its rectangle within the window, through its frame.
    TwipRect windowRect(std::string_view name) const;
};

const ScreenLayout& titleLayout();         // Titlefrm
const ScreenLayout& startLayout();         // Startplay2
const ScreenLayout& rulesLayout();         // Fandlerules
const ScreenLayout& fastestTimesLayout();  // highscores, as it shows the 4x4 tables
// The Fastest Times panel's frames for the graded puzzles of a board, one a
// grade (its heading is the grade's name, filled by the panel), laid out as
// the levels' frames and narrowed to fit where a board has more grades than
// three; each row and name box as in a level's frame.
const ScreenLayout& fastestGradedLayout(int boardsize);
// The colour of a Fastest Times row once the tables fill it; it shows silver
// as designed until then.
inline constexpr RgbColour kFastestRowFilled = kYellow;
// A board (jigsaw, jigsaw5x5, jigsaw6x6) as it opens, from its variant: the
// coloured rectangles, the cells, the pieces in their tray places and the home
// slots under them, the commands, the level box, the clock, the rule and the
// verdict, the chooser's thumbnails and the banner, with the captions a board
// opens with (the level box reads level 1) and the banner's picture.
const ScreenLayout& boardLayout(int boardsize);
// The design of the screen whose window has that objectName; null for none.
const ScreenLayout* screenLayoutNamed(std::string_view screen);

// The captions of a board that follow its play: the chooser's command and
// rule line while the chooser is open, and the verdict of a check.
inline constexpr std::string_view kChooserCommandCaption = QT_TRANSLATE_NOOP("Design", "Show Rules");
inline constexpr std::string_view kChooserRuleCaption = QT_TRANSLATE_NOOP("Design", "Select a picture");
struct Verdict;
std::string verdictCaption(const Verdict& verdict);
// The verdict in the player's language (as verdictCaption in English).
QString verdictText(const Verdict& verdict);

// A text of the design (a caption, a command, a board's rule, the words
// above) in the player's language: the translation installed for it, or the
// design's own English. Every such text is marked for the translators with
// QT_TRANSLATE_NOOP("Design", ...) where it is written.
QString designText(std::string_view english);
// An element's caption in the player's language; a picture's file as it is.
QString elementCaption(const ElementPlace& element);

// Where a window of `window` pixels lies, centred on a screen whose place in
// pixels is `screen`: the top first, then the left. On a screen smaller than
// the window it overhangs every edge equally.
QPoint centredOrigin(const QRect& screen, const QSize& window);
// Where the Fastest Times panel lies: centred across, and one pixel below the
// top edge of a centred board.
QPoint fastestTimesOrigin(const QRect& screen);

// The rules screen's example of a board size (design/board_design.h).
RulePictures rulePictures(int boardsize);

// "4x4", "5x5", "6x6": the start screen's size options.
std::string sizeCaption(int boardsize);
// "4x4 Board": the rules screen's options and heading, in English
// (boardText(kBoardCaptionTemplate, size) in the player's language).
std::string boardCaption(int boardsize);
// "Tessolo 4x4 Fastest Times": the Fastest Times panel's title, in English
// (boardText(kFastestTimesTitleTemplate, size) in the player's language).
std::string fastestTimesTitle(int boardsize);

}  // namespace tessolo
