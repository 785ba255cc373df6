#include "board/picture_catalogue.h"

#include "board/board_variant.h"
#include "core/game_state.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace tessolo {

namespace {

// A theme: its folder under Images, the name of its thumbnail's file, and
// what its pictures show to the art that draws them, in the order of the
// theme's files (a board of N pictures takes the first N). The words a player
// reads and hears for them are the design's (design/picture_words.h), found by
// the folder and the picture's number.
struct Theme {
    std::string_view folder;
    std::string_view thumbnail;
    std::array<std::string_view, 6> items;
    bool unsizedOn4x4 = false;  // its 4x4 files carry no board size
};

const std::array<Theme, 10> kThemes{{
    {"polyhedra", "polyhedra", {"greatstell", "greaticos", "smallstell", "tetra10", "tetra5", "greatdodec"}, true},
    {"cards", "cards", {"clubs", "spades", "diamonds", "hearts"}},
    {"dice", "dice", {"1", "2", "3", "4", "5", "6"}},
    {"faces", "faces", {"zumi", "bim", "moustache", "skippy", "scruff"}},
    {"flags", "flags", {"uk", "usa", "sa", "germany", "australia", "france"}},
    {"patterns", "patterns", {"dots", "stripes", "tiles", "triangles", "link"}},
    {"shapes", "shapes", {"polygon", "triangle", "star", "square", "rectangle", "doughnut"}},
    {"vehicles", "vehicles", {"ambulance", "fire", "police", "boat"}},
    // The thumbnails of the numbers and the letters are singular, unlike their folders.
    {"numbers", "number", {"1", "2", "3", "4", "5", "6"}},
    {"letters", "letter", {"A", "B", "C", "D", "E", "F"}},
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
    PictureSet set{t.folder, dir + std::string(t.thumbnail) + ".jpg", {}};
    const auto count = static_cast<std::size_t>(n);
    if (count > t.items.size() || t.items[count - 1].empty())
        std::abort();  // a set with more pictures than its theme has
    for (std::size_t p = 0; p < count; ++p) {
        const std::string_view item = t.items[p];
        std::string file = dir + std::string(item);
        if (!(t.unsizedOn4x4 && n == 4))
            file += (item.size() == 1 ? "-" : "") + size;
        set.pictures.push_back(file + ".jpg");
    }
    return set;
}

std::vector<PictureSet> makeSets(int n, const std::vector<std::string_view>& folders)
{
    std::vector<PictureSet> sets;
    for (std::string_view folder : folders)
        sets.push_back(makeSet(folder, n));
    return sets;
}

// Each board's picture sets, by board size, as its chooser lists them.
const std::array<std::vector<std::string_view>, kBoardSizes> kBoardThemes{{
    {"polyhedra", "cards", "dice", "faces", "flags", "patterns", "shapes", "vehicles"},
    {"dice", "shapes", "patterns", "faces", "flags", "numbers", "letters", "polyhedra"},
    {"dice", "shapes", "flags", "numbers", "letters", "polyhedra"},
}};

}  // namespace

std::span<const PictureSet> pictureCatalogue(int boardsize)
{
    // Made on first use, after the board table (which counts the sets by
    // pictureSetCount): a board has as many pictures as its side.
    static const std::array<std::vector<PictureSet>, kBoardSizes> catalogues = [] {
        std::array<std::vector<PictureSet>, kBoardSizes> made;
        for (int size = 0; size < kBoardSizes; ++size)
            made[static_cast<std::size_t>(size)] =
                makeSets(boardVariant(size).n, kBoardThemes[static_cast<std::size_t>(size)]);
        return made;
    }();
    if (!isBoardSize(boardsize))
        std::abort();
    return catalogues[static_cast<std::size_t>(boardsize)];
}

int pictureSetCount(int boardsize)
{
    if (!isBoardSize(boardsize))
        std::abort();
    return static_cast<int>(kBoardThemes[static_cast<std::size_t>(boardsize)].size());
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
