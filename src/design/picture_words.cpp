/*
 * Finds the English words for a picture set and its pictures in one constant table keyed by theme.
 * Both public functions look the theme up through wordsOf and return views of string literals,
 * which stay valid for the whole run. The words are marked for extraction but not translated here:
 * the caller looks them up in the context "Pictures". A theme or a picture without words gives an
 * empty view, not an error.
 */
#include "design/picture_words.h"

#include <QtGlobal>

#include <array>

namespace tessolo {

namespace {

// Each theme's name as a player says it, and what its pictures show, as a
// player would name them aloud, in the order of the theme's files (a board
// of N pictures takes the first N).
struct ThemeWords {
    // Compared with PictureSet::theme exactly, case included, so a theme spelled differently there
    // loses its names.
    std::string_view theme;
    const char* name;
    // Picture number p stands at index p - 1. A theme with fewer than six names leaves the
    // remaining slots null: "cards" fills indexes 0 to 3, and 4 and 5 are null, which pictureName
    // tests for.
    std::array<const char*, 6> pictures;
};

// The order of the themes doesn't matter, as they are found by key, but the order inside a theme
// does: swapping two names gives both pictures the wrong words. A new theme also needs the array's
// count raised. Changing an English text here changes the key its translations are found by.
const std::array<ThemeWords, 10> kThemeWords{{
    {"polyhedra",
     QT_TRANSLATE_NOOP("Pictures", "Polyhedra"),
     {QT_TRANSLATE_NOOP("Pictures", "Great stellated dodecahedron"),
      QT_TRANSLATE_NOOP("Pictures", "Great icosahedron"),
      QT_TRANSLATE_NOOP("Pictures", "Small stellated dodecahedron"),
      QT_TRANSLATE_NOOP("Pictures", "Ten tetrahedra"),
      QT_TRANSLATE_NOOP("Pictures", "Five tetrahedra"),
      QT_TRANSLATE_NOOP("Pictures", "Great dodecahedron")}},
    {"cards",
     QT_TRANSLATE_NOOP("Pictures", "Playing cards"),
     {QT_TRANSLATE_NOOP("Pictures", "Ace of clubs"),
      QT_TRANSLATE_NOOP("Pictures", "Ace of spades"),
      QT_TRANSLATE_NOOP("Pictures", "Ace of diamonds"),
      QT_TRANSLATE_NOOP("Pictures", "Ace of hearts")}},
    {"dice",
     QT_TRANSLATE_NOOP("Pictures", "Dice"),
     {QT_TRANSLATE_NOOP("Pictures", "One"),
      QT_TRANSLATE_NOOP("Pictures", "Two"),
      QT_TRANSLATE_NOOP("Pictures", "Three"),
      QT_TRANSLATE_NOOP("Pictures", "Four"),
      QT_TRANSLATE_NOOP("Pictures", "Five"),
      QT_TRANSLATE_NOOP("Pictures", "Six")}},
    {"faces",
     QT_TRANSLATE_NOOP("Pictures", "Faces"),
     {QT_TRANSLATE_NOOP("Pictures", "Zumi"),
      QT_TRANSLATE_NOOP("Pictures", "Bim"),
      QT_TRANSLATE_NOOP("Pictures", "Moustache"),
      QT_TRANSLATE_NOOP("Pictures", "Skippy"),
      QT_TRANSLATE_NOOP("Pictures", "Scruff")}},
    {"flags",
     QT_TRANSLATE_NOOP("Pictures", "Flags"),
     {QT_TRANSLATE_NOOP("Pictures", "British flag"),
      QT_TRANSLATE_NOOP("Pictures", "American flag"),
      QT_TRANSLATE_NOOP("Pictures", "South African flag"),
      QT_TRANSLATE_NOOP("Pictures", "German flag"),
      QT_TRANSLATE_NOOP("Pictures", "Australian flag"),
      QT_TRANSLATE_NOOP("Pictures", "French flag")}},
    {"patterns",
     QT_TRANSLATE_NOOP("Pictures", "Patterns"),
     {QT_TRANSLATE_NOOP("Pictures", "Red dots"),
      QT_TRANSLATE_NOOP("Pictures", "Blue stripes"),
      QT_TRANSLATE_NOOP("Pictures", "Green tiles"),
      QT_TRANSLATE_NOOP("Pictures", "Orange triangles"),
      QT_TRANSLATE_NOOP("Pictures", "Silver chain")}},
    {"shapes",
     QT_TRANSLATE_NOOP("Pictures", "Shapes"),
     {QT_TRANSLATE_NOOP("Pictures", "Blue hexagon"),
      QT_TRANSLATE_NOOP("Pictures", "Green triangle"),
      QT_TRANSLATE_NOOP("Pictures", "Yellow star"),
      QT_TRANSLATE_NOOP("Pictures", "Red square"),
      QT_TRANSLATE_NOOP("Pictures", "Purple rectangle"),
      QT_TRANSLATE_NOOP("Pictures", "Orange ring")}},
    {"vehicles",
     QT_TRANSLATE_NOOP("Pictures", "Vehicles"),
     {QT_TRANSLATE_NOOP("Pictures", "Ambulance"),
      QT_TRANSLATE_NOOP("Pictures", "Fire engine"),
      QT_TRANSLATE_NOOP("Pictures", "Police car"),
      QT_TRANSLATE_NOOP("Pictures", "Sailing boat")}},
    {"numbers",
     QT_TRANSLATE_NOOP("Pictures", "Numbers"),
     {QT_TRANSLATE_NOOP("Pictures", "Number 1"),
      QT_TRANSLATE_NOOP("Pictures", "Number 2"),
      QT_TRANSLATE_NOOP("Pictures", "Number 3"),
      QT_TRANSLATE_NOOP("Pictures", "Number 4"),
      QT_TRANSLATE_NOOP("Pictures", "Number 5"),
      QT_TRANSLATE_NOOP("Pictures", "Number 6")}},
    {"letters",
     QT_TRANSLATE_NOOP("Pictures", "Letters"),
     {QT_TRANSLATE_NOOP("Pictures", "Letter A"),
      QT_TRANSLATE_NOOP("Pictures", "Letter B"),
      QT_TRANSLATE_NOOP("Pictures", "Letter C"),
      QT_TRANSLATE_NOOP("Pictures", "Letter D"),
      QT_TRANSLATE_NOOP("Pictures", "Letter E"),
      QT_TRANSLATE_NOOP("Pictures", "Letter F")}},
}};

// The pointer leads into the constant table, so it may be kept; null means the theme has no entry,
// and both callers test for that.
const ThemeWords* wordsOf(std::string_view theme)
{
    for (const ThemeWords& words : kThemeWords)
        if (words.theme == theme)
            return &words;
    return nullptr;
}

}  // namespace

std::string_view pictureSetName(const PictureSet& set)
{
    const ThemeWords* words = wordsOf(set.theme);
    return words ? std::string_view(words->name) : std::string_view();
}

// For "dice", picture 3 reads index 2 and gives "Three"; picture 0, or 7 in a set of six, gives an
// empty view.
std::string_view pictureName(const PictureSet& set, int picture)
{
    const ThemeWords* words = wordsOf(set.theme);
    // The upper bound is the set's own number of pictures, not the table's six slots, so a board
    // that uses fewer pictures doesn't name the ones beyond it. The index below relies on a set
    // having no more than six.
    if (!words || picture < 1 || picture > static_cast<int>(set.pictures.size()))
        return {};
    // Null when the set has more pictures than its theme has names; a string_view must not be
    // built from a null pointer, hence the test below.
    const char* name = words->pictures[static_cast<std::size_t>(picture - 1)];
    return name ? std::string_view(name) : std::string_view();
}

}  // namespace tessolo
