#include "board/picture_catalogue.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace tessolo {

namespace {

// What the pictures of each theme show, in the order of the theme's files, as
// a player would name them aloud. A board of N pictures takes the first N.
constexpr std::string_view kPolyhedraNames[]{
    QT_TRANSLATE_NOOP("Pictures", "Great stellated dodecahedron"),
    QT_TRANSLATE_NOOP("Pictures", "Great icosahedron"),
    QT_TRANSLATE_NOOP("Pictures", "Small stellated dodecahedron"),
    QT_TRANSLATE_NOOP("Pictures", "Ten tetrahedra"),
    QT_TRANSLATE_NOOP("Pictures", "Five tetrahedra"),
    QT_TRANSLATE_NOOP("Pictures", "Great dodecahedron")};
constexpr std::string_view kCardNames[]{
    QT_TRANSLATE_NOOP("Pictures", "Ace of clubs"),
    QT_TRANSLATE_NOOP("Pictures", "Ace of spades"),
    QT_TRANSLATE_NOOP("Pictures", "Ace of diamonds"),
    QT_TRANSLATE_NOOP("Pictures", "Ace of hearts")};
constexpr std::string_view kDiceNames[]{
    QT_TRANSLATE_NOOP("Pictures", "One"),
    QT_TRANSLATE_NOOP("Pictures", "Two"),
    QT_TRANSLATE_NOOP("Pictures", "Three"),
    QT_TRANSLATE_NOOP("Pictures", "Four"),
    QT_TRANSLATE_NOOP("Pictures", "Five"),
    QT_TRANSLATE_NOOP("Pictures", "Six")};
constexpr std::string_view kFaceNames[]{
    QT_TRANSLATE_NOOP("Pictures", "Zumi"),
    QT_TRANSLATE_NOOP("Pictures", "Bim"),
    QT_TRANSLATE_NOOP("Pictures", "Moustache"),
    QT_TRANSLATE_NOOP("Pictures", "Skippy"),
    QT_TRANSLATE_NOOP("Pictures", "Scruff")};
constexpr std::string_view kFlagNames[]{
    QT_TRANSLATE_NOOP("Pictures", "British flag"),
    QT_TRANSLATE_NOOP("Pictures", "American flag"),
    QT_TRANSLATE_NOOP("Pictures", "South African flag"),
    QT_TRANSLATE_NOOP("Pictures", "German flag"),
    QT_TRANSLATE_NOOP("Pictures", "Australian flag"),
    QT_TRANSLATE_NOOP("Pictures", "French flag")};
constexpr std::string_view kPatternNames[]{
    QT_TRANSLATE_NOOP("Pictures", "Red dots"),
    QT_TRANSLATE_NOOP("Pictures", "Blue stripes"),
    QT_TRANSLATE_NOOP("Pictures", "Green tiles"),
    QT_TRANSLATE_NOOP("Pictures", "Orange triangles"),
    QT_TRANSLATE_NOOP("Pictures", "Silver chain")};
constexpr std::string_view kShapeNames[]{
    QT_TRANSLATE_NOOP("Pictures", "Blue hexagon"),
    QT_TRANSLATE_NOOP("Pictures", "Green triangle"),
    QT_TRANSLATE_NOOP("Pictures", "Yellow star"),
    QT_TRANSLATE_NOOP("Pictures", "Red square"),
    QT_TRANSLATE_NOOP("Pictures", "Purple rectangle"),
    QT_TRANSLATE_NOOP("Pictures", "Orange ring")};
constexpr std::string_view kVehicleNames[]{
    QT_TRANSLATE_NOOP("Pictures", "Ambulance"),
    QT_TRANSLATE_NOOP("Pictures", "Fire engine"),
    QT_TRANSLATE_NOOP("Pictures", "Police car"),
    QT_TRANSLATE_NOOP("Pictures", "Sailing boat")};
constexpr std::string_view kNumberNames[]{
    QT_TRANSLATE_NOOP("Pictures", "Number 1"),
    QT_TRANSLATE_NOOP("Pictures", "Number 2"),
    QT_TRANSLATE_NOOP("Pictures", "Number 3"),
    QT_TRANSLATE_NOOP("Pictures", "Number 4"),
    QT_TRANSLATE_NOOP("Pictures", "Number 5"),
    QT_TRANSLATE_NOOP("Pictures", "Number 6")};
constexpr std::string_view kLetterNames[]{
    QT_TRANSLATE_NOOP("Pictures", "Letter A"),
    QT_TRANSLATE_NOOP("Pictures", "Letter B"),
    QT_TRANSLATE_NOOP("Pictures", "Letter C"),
    QT_TRANSLATE_NOOP("Pictures", "Letter D"),
    QT_TRANSLATE_NOOP("Pictures", "Letter E"),
    QT_TRANSLATE_NOOP("Pictures", "Letter F")};

// A theme: its folder under Images, the set's name as a player says it, the
// name of its thumbnail's file, what its pictures show to the art that draws
// them (in the order of the theme's files; a board of N pictures takes the
// first N) and what a player calls them.
struct Theme {
    std::string_view folder;
    std::string_view name;
    std::string_view thumbnail;
    std::array<std::string_view, 6> items;
    std::span<const std::string_view> pictureNames;
    bool unsizedOn4x4 = false;  // its 4x4 files carry no board size
};

const std::array<Theme, 10> kThemes{{
    {"polyhedra", QT_TRANSLATE_NOOP("Pictures", "Polyhedra"), "polyhedra", {"greatstell", "greaticos", "smallstell", "tetra10", "tetra5", "greatdodec"},
     kPolyhedraNames, true},
    {"cards", QT_TRANSLATE_NOOP("Pictures", "Playing cards"), "cards", {"clubs", "spades", "diamonds", "hearts"}, kCardNames},
    {"dice", QT_TRANSLATE_NOOP("Pictures", "Dice"), "dice", {"1", "2", "3", "4", "5", "6"}, kDiceNames},
    {"faces", QT_TRANSLATE_NOOP("Pictures", "Faces"), "faces", {"zumi", "bim", "moustache", "skippy", "scruff"}, kFaceNames},
    {"flags", QT_TRANSLATE_NOOP("Pictures", "Flags"), "flags", {"uk", "usa", "sa", "germany", "australia", "france"}, kFlagNames},
    {"patterns", QT_TRANSLATE_NOOP("Pictures", "Patterns"), "patterns", {"dots", "stripes", "tiles", "triangles", "link"}, kPatternNames},
    {"shapes", QT_TRANSLATE_NOOP("Pictures", "Shapes"), "shapes", {"polygon", "triangle", "star", "square", "rectangle", "doughnut"}, kShapeNames},
    {"vehicles", QT_TRANSLATE_NOOP("Pictures", "Vehicles"), "vehicles", {"ambulance", "fire", "police", "boat"}, kVehicleNames},
    // The thumbnails of the numbers and the letters are singular, unlike their folders.
    {"numbers", QT_TRANSLATE_NOOP("Pictures", "Numbers"), "number", {"1", "2", "3", "4", "5", "6"}, kNumberNames},
    {"letters", QT_TRANSLATE_NOOP("Pictures", "Letters"), "letter", {"A", "B", "C", "D", "E", "F"}, kLetterNames},
}};

const Theme& theme(std::string_view folder)
{
    for (const Theme& t : kThemes)
        if (t.folder == folder)
            return t;
    std::abort();  // a set of a theme the table lacks
}

// The set of a theme on a board of n pictures. A picture's file is its item
// and the board's size ("star4x4.jpg"), with a dash after a one-character
// item ("1-5x5.jpg", "A-6x6.jpg").
PictureSet makeSet(std::string_view folder, int n)
{
    const Theme& t = theme(folder);
    const std::string dir = "Images\\" + std::string(t.folder) + "\\";
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    PictureSet set{t.folder, t.name, dir + std::string(t.thumbnail) + ".jpg", {}, {}};
    const auto count = static_cast<std::size_t>(n);
    if (count > t.pictureNames.size())
        std::abort();  // a set with more pictures than its theme has names
    for (std::size_t p = 0; p < count; ++p) {
        const std::string_view item = t.items[p];
        std::string file = dir + std::string(item);
        if (!(t.unsizedOn4x4 && n == 4))
            file += (item.size() == 1 ? "-" : "") + size;
        set.pictures.push_back(file + ".jpg");
        set.pictureNames.push_back(t.pictureNames[p]);
    }
    return set;
}

std::vector<PictureSet> makeSets(int n, std::initializer_list<std::string_view> folders)
{
    std::vector<PictureSet> sets;
    for (std::string_view folder : folders)
        sets.push_back(makeSet(folder, n));
    return sets;
}

// Made on first use, so that the board table, made on its own first use,
// never sees a catalogue not yet made.
const std::vector<PictureSet>& sets4x4()
{
    static const std::vector<PictureSet> sets =
        makeSets(4, {"polyhedra", "cards", "dice", "faces", "flags", "patterns", "shapes", "vehicles"});
    return sets;
}

const std::vector<PictureSet>& sets5x5()
{
    static const std::vector<PictureSet> sets =
        makeSets(5, {"dice", "shapes", "patterns", "faces", "flags", "numbers", "letters", "polyhedra"});
    return sets;
}

const std::vector<PictureSet>& sets6x6()
{
    static const std::vector<PictureSet> sets =
        makeSets(6, {"dice", "shapes", "flags", "numbers", "letters", "polyhedra"});
    return sets;
}

}  // namespace

std::span<const PictureSet> pictureCatalogue(int boardsize)
{
    switch (boardsize) {
    case 0: return sets4x4();
    case 1: return sets5x5();
    case 2: return sets6x6();
    }
    std::abort();
}

std::string_view pictureName(const PictureSet& set, int picture)
{
    if (picture < 1 || picture > static_cast<int>(set.pictureNames.size()))
        return {};
    return set.pictureNames[static_cast<std::size_t>(picture - 1)];
}

std::string_view pictureItem(const PictureSet& set, int picture)
{
    if (picture < 1 || picture > static_cast<int>(set.pictures.size()))
        return {};
    for (const Theme& t : kThemes)
        if (t.folder == set.theme)
            return t.items[static_cast<std::size_t>(picture - 1)];
    return {};
}

}  // namespace tessolo
