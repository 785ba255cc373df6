#include "board/picture_catalogue.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace tessolo {

namespace {

// What the pictures of each theme show, in the order of the theme's files, as
// a player would name them aloud. A board of N pictures takes the first N.
constexpr std::string_view kPolyhedraNames[]{"Great stellated dodecahedron", "Great icosahedron",
                                              "Small stellated dodecahedron", "Ten tetrahedra",
                                              "Five tetrahedra",              "Great dodecahedron"};
constexpr std::string_view kCardNames[]{"Ace of clubs", "Ace of spades", "Ace of diamonds", "Ace of hearts"};
constexpr std::string_view kDiceNames[]{"One", "Two", "Three", "Four", "Five", "Six"};
constexpr std::string_view kFaceNames[]{"Zumi", "Bim", "Moustache", "Skippy", "Scruff"};
constexpr std::string_view kFlagNames[]{"British flag", "American flag", "South African flag",
                                        "German flag",  "Australian flag", "French flag"};
constexpr std::string_view kPatternNames[]{"Red dots", "Blue stripes", "Green tiles", "Orange triangles",
                                           "Silver chain"};
constexpr std::string_view kShapeNames[]{"Blue hexagon", "Green triangle",   "Yellow star",
                                         "Red square",   "Purple rectangle", "Orange ring"};
constexpr std::string_view kVehicleNames[]{"Ambulance", "Fire engine", "Police car", "Sailing boat"};
constexpr std::string_view kNumberNames[]{"Number 1", "Number 2", "Number 3",
                                          "Number 4", "Number 5", "Number 6"};
constexpr std::string_view kLetterNames[]{"Letter A", "Letter B", "Letter C",
                                          "Letter D", "Letter E", "Letter F"};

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
    {"polyhedra", "Polyhedra", "polyhedra", {"greatstell", "greaticos", "smallstell", "tetra10", "tetra5", "greatdodec"},
     kPolyhedraNames, true},
    {"cards", "Playing cards", "cards", {"clubs", "spades", "diamonds", "hearts"}, kCardNames},
    {"dice", "Dice", "dice", {"1", "2", "3", "4", "5", "6"}, kDiceNames},
    {"faces", "Faces", "faces", {"zumi", "bim", "moustache", "skippy", "scruff"}, kFaceNames},
    {"flags", "Flags", "flags", {"uk", "usa", "sa", "germany", "australia", "france"}, kFlagNames},
    {"patterns", "Patterns", "patterns", {"dots", "stripes", "tiles", "triangles", "link"}, kPatternNames},
    {"shapes", "Shapes", "shapes", {"polygon", "triangle", "star", "square", "rectangle", "doughnut"}, kShapeNames},
    {"vehicles", "Vehicles", "vehicles", {"ambulance", "fire", "police", "boat"}, kVehicleNames},
    // The thumbnails of the numbers and the letters are singular, unlike their folders.
    {"numbers", "Numbers", "number", {"1", "2", "3", "4", "5", "6"}, kNumberNames},
    {"letters", "Letters", "letter", {"A", "B", "C", "D", "E", "F"}, kLetterNames},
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
