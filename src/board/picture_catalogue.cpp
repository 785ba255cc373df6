#include "board/picture_catalogue.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdlib>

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

std::vector<std::string_view> firstNames(std::span<const std::string_view> names, std::size_t count)
{
    if (count > names.size())
        std::abort();  // a set with more pictures than its theme has names
    return {names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Made on first use, so that the board table, made on its own first use,
// never sees a catalogue not yet made.
const std::vector<PictureSet>& sets4x4()
{
    static const std::vector<PictureSet> sets{
        {"polyhedra", QT_TRANSLATE_NOOP("Pictures", "Polyhedra"), "Images\\polyhedra\\polyhedra.jpg",
         {"Images\\polyhedra\\greatstell.jpg", "Images\\polyhedra\\greaticos.jpg",
          "Images\\polyhedra\\smallstell.jpg", "Images\\polyhedra\\tetra10.jpg"},
         firstNames(kPolyhedraNames, 4)},
        {"cards", QT_TRANSLATE_NOOP("Pictures", "Playing cards"), "Images\\cards\\cards.jpg",
         {"Images\\cards\\clubs4x4.jpg", "Images\\cards\\spades4x4.jpg", "Images\\cards\\diamonds4x4.jpg",
          "Images\\cards\\hearts4x4.jpg"},
         firstNames(kCardNames, 4)},
        {"dice", QT_TRANSLATE_NOOP("Pictures", "Dice"), "Images\\dice\\dice.jpg",
         {"Images\\dice\\1-4x4.jpg", "Images\\dice\\2-4x4.jpg", "Images\\dice\\3-4x4.jpg", "Images\\dice\\4-4x4.jpg"},
         firstNames(kDiceNames, 4)},
        {"faces", QT_TRANSLATE_NOOP("Pictures", "Faces"), "Images\\faces\\faces.jpg",
         {"Images\\faces\\zumi4x4.jpg", "Images\\faces\\bim4x4.jpg", "Images\\faces\\moustache4x4.jpg",
          "Images\\faces\\skippy4x4.jpg"},
         firstNames(kFaceNames, 4)},
        {"flags", QT_TRANSLATE_NOOP("Pictures", "Flags"), "Images\\flags\\flags.jpg",
         {"Images\\flags\\uk4x4.jpg", "Images\\flags\\usa4x4.jpg", "Images\\flags\\sa4x4.jpg",
          "Images\\flags\\germany4x4.jpg"},
         firstNames(kFlagNames, 4)},
        {"patterns", QT_TRANSLATE_NOOP("Pictures", "Patterns"), "Images\\patterns\\patterns.jpg",
         {"Images\\patterns\\dots4x4.jpg", "Images\\patterns\\stripes4x4.jpg", "Images\\patterns\\tiles4x4.jpg",
          "Images\\patterns\\triangles4x4.jpg"},
         firstNames(kPatternNames, 4)},
        {"shapes", QT_TRANSLATE_NOOP("Pictures", "Shapes"), "Images\\shapes\\shapes.jpg",
         {"Images\\shapes\\polygon4x4.jpg", "Images\\shapes\\triangle4x4.jpg", "Images\\shapes\\star4x4.jpg",
          "Images\\shapes\\square4x4.jpg"},
         firstNames(kShapeNames, 4)},
        {"vehicles", QT_TRANSLATE_NOOP("Pictures", "Vehicles"), "Images\\vehicles\\vehicles.jpg",
         {"Images\\vehicles\\ambulance4x4.jpg", "Images\\vehicles\\fire4x4.jpg", "Images\\vehicles\\police4x4.jpg",
          "Images\\vehicles\\boat4x4.jpg"},
         firstNames(kVehicleNames, 4)},
    };
    return sets;
}

const std::vector<PictureSet>& sets5x5()
{
    static const std::vector<PictureSet> sets{
        {"dice", QT_TRANSLATE_NOOP("Pictures", "Dice"), "Images\\dice\\dice.jpg",
         {"Images\\dice\\1-5x5.jpg", "Images\\dice\\2-5x5.jpg", "Images\\dice\\3-5x5.jpg", "Images\\dice\\4-5x5.jpg",
          "Images\\dice\\5-5x5.jpg"},
         firstNames(kDiceNames, 5)},
        {"shapes", QT_TRANSLATE_NOOP("Pictures", "Shapes"), "Images\\shapes\\shapes.jpg",
         {"Images\\shapes\\polygon5x5.jpg", "Images\\shapes\\triangle5x5.jpg", "Images\\shapes\\star5x5.jpg",
          "Images\\shapes\\square5x5.jpg", "Images\\shapes\\rectangle5x5.jpg"},
         firstNames(kShapeNames, 5)},
        {"patterns", QT_TRANSLATE_NOOP("Pictures", "Patterns"), "Images\\patterns\\patterns.jpg",
         {"Images\\patterns\\dots5x5.jpg", "Images\\patterns\\stripes5x5.jpg", "Images\\patterns\\tiles5x5.jpg",
          "Images\\patterns\\triangles5x5.jpg", "Images\\patterns\\link5x5.jpg"},
         firstNames(kPatternNames, 5)},
        {"faces", QT_TRANSLATE_NOOP("Pictures", "Faces"), "Images\\faces\\faces.jpg",
         {"Images\\faces\\zumi5x5.jpg", "Images\\faces\\bim5x5.jpg", "Images\\faces\\moustache5x5.jpg",
          "Images\\faces\\skippy5x5.jpg", "Images\\faces\\scruff5x5.jpg"},
         firstNames(kFaceNames, 5)},
        {"flags", QT_TRANSLATE_NOOP("Pictures", "Flags"), "Images\\flags\\flags.jpg",
         {"Images\\flags\\uk5x5.jpg", "Images\\flags\\usa5x5.jpg", "Images\\flags\\sa5x5.jpg",
          "Images\\flags\\germany5x5.jpg", "Images\\flags\\australia5x5.jpg"},
         firstNames(kFlagNames, 5)},
        {"numbers", QT_TRANSLATE_NOOP("Pictures", "Numbers"), "Images\\numbers\\number.jpg",
         {"Images\\numbers\\1-5x5.jpg", "Images\\numbers\\2-5x5.jpg", "Images\\numbers\\3-5x5.jpg",
          "Images\\numbers\\4-5x5.jpg", "Images\\numbers\\5-5x5.jpg"},
         firstNames(kNumberNames, 5)},
        {"letters", QT_TRANSLATE_NOOP("Pictures", "Letters"), "Images\\letters\\letter.jpg",
         {"Images\\letters\\A-5x5.jpg", "Images\\letters\\B-5x5.jpg", "Images\\letters\\C-5x5.jpg",
          "Images\\letters\\D-5x5.jpg", "Images\\letters\\E-5x5.jpg"},
         firstNames(kLetterNames, 5)},
        {"polyhedra", QT_TRANSLATE_NOOP("Pictures", "Polyhedra"), "Images\\polyhedra\\polyhedra.jpg",
         {"Images\\polyhedra\\greatstell5x5.jpg", "Images\\polyhedra\\greaticos5x5.jpg",
          "Images\\polyhedra\\smallstell5x5.jpg", "Images\\polyhedra\\tetra105x5.jpg",
          "Images\\polyhedra\\tetra55x5.jpg"},
         firstNames(kPolyhedraNames, 5)},
    };
    return sets;
}

const std::vector<PictureSet>& sets6x6()
{
    static const std::vector<PictureSet> sets{
        {"dice", QT_TRANSLATE_NOOP("Pictures", "Dice"), "Images\\dice\\dice.jpg",
         {"Images\\dice\\1-6x6.jpg", "Images\\dice\\2-6x6.jpg", "Images\\dice\\3-6x6.jpg", "Images\\dice\\4-6x6.jpg",
          "Images\\dice\\5-6x6.jpg", "Images\\dice\\6-6x6.jpg"},
         firstNames(kDiceNames, 6)},
        {"shapes", QT_TRANSLATE_NOOP("Pictures", "Shapes"), "Images\\shapes\\shapes.jpg",
         {"Images\\shapes\\polygon6x6.jpg", "Images\\shapes\\triangle6x6.jpg", "Images\\shapes\\star6x6.jpg",
          "Images\\shapes\\square6x6.jpg", "Images\\shapes\\rectangle6x6.jpg", "Images\\shapes\\doughnut6x6.jpg"},
         firstNames(kShapeNames, 6)},
        {"flags", QT_TRANSLATE_NOOP("Pictures", "Flags"), "Images\\flags\\flags.jpg",
         {"Images\\flags\\uk6x6.jpg", "Images\\flags\\usa6x6.jpg", "Images\\flags\\sa6x6.jpg",
          "Images\\flags\\germany6x6.jpg", "Images\\flags\\australia6x6.jpg", "Images\\flags\\france6x6.jpg"},
         firstNames(kFlagNames, 6)},
        {"numbers", QT_TRANSLATE_NOOP("Pictures", "Numbers"), "Images\\numbers\\number.jpg",
         {"Images\\numbers\\1-6x6.jpg", "Images\\numbers\\2-6x6.jpg", "Images\\numbers\\3-6x6.jpg",
          "Images\\numbers\\4-6x6.jpg", "Images\\numbers\\5-6x6.jpg", "Images\\numbers\\6-6x6.jpg"},
         firstNames(kNumberNames, 6)},
        {"letters", QT_TRANSLATE_NOOP("Pictures", "Letters"), "Images\\letters\\letter.jpg",
         {"Images\\letters\\A-6x6.jpg", "Images\\letters\\B-6x6.jpg", "Images\\letters\\C-6x6.jpg",
          "Images\\letters\\D-6x6.jpg", "Images\\letters\\E-6x6.jpg", "Images\\letters\\F-6x6.jpg"},
         firstNames(kLetterNames, 6)},
        {"polyhedra", QT_TRANSLATE_NOOP("Pictures", "Polyhedra"), "Images\\polyhedra\\polyhedra.jpg",
         {"Images\\polyhedra\\greatstell6x6.jpg", "Images\\polyhedra\\greaticos6x6.jpg",
          "Images\\polyhedra\\smallstell6x6.jpg", "Images\\polyhedra\\tetra106x6.jpg",
          "Images\\polyhedra\\tetra56x6.jpg", "Images\\polyhedra\\greatdodec6x6.jpg"},
         firstNames(kPolyhedraNames, 6)},
    };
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

namespace {

// What the pictures of each theme are to the art that draws them, in the
// order of the theme's files; a board of N pictures takes the first N.
struct ThemeItems {
    std::string_view theme;
    std::array<std::string_view, 6> items;
};

constexpr std::array<ThemeItems, 10> kThemeItems{{
    {"polyhedra", {"greatstell", "greaticos", "smallstell", "tetra10", "tetra5", "greatdodec"}},
    {"cards", {"clubs", "spades", "diamonds", "hearts"}},
    {"dice", {"1", "2", "3", "4", "5", "6"}},
    {"faces", {"zumi", "bim", "moustache", "skippy", "scruff"}},
    {"flags", {"uk", "usa", "sa", "germany", "australia", "france"}},
    {"patterns", {"dots", "stripes", "tiles", "triangles", "link"}},
    {"shapes", {"polygon", "triangle", "star", "square", "rectangle", "doughnut"}},
    {"vehicles", {"ambulance", "fire", "police", "boat"}},
    {"numbers", {"1", "2", "3", "4", "5", "6"}},
    {"letters", {"A", "B", "C", "D", "E", "F"}},
}};

}  // namespace

std::string_view pictureItem(const PictureSet& set, int picture)
{
    if (picture < 1 || picture > static_cast<int>(set.pictures.size()))
        return {};
    for (const ThemeItems& theme : kThemeItems)
        if (theme.theme == set.theme)
            return theme.items[static_cast<std::size_t>(picture - 1)];
    return {};
}

}  // namespace tessolo
