#pragma once
// The picture sets of each board size, as data, their files named from the
// themes' own table. Set k of a size is also the
// index of its thumbnail in that board's chooser. File p of a set
// is the picture of picture number p. The words for a set and its pictures
// are the design's (design/picture_words.h): the rules hand out the theme
// and the picture's number.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessolo {

struct PictureSet {
    std::string_view theme;      // the folder under Images, e.g. "dice"
    std::string thumbnail;       // e.g. "Images\\dice\\dice.jpg"
    std::vector<std::string> pictures;           // N files, picture 1 first
};

// The catalogue of board size 0 (4x4), 1 (5x5) or 2 (6x6): 8, 8 or 6 sets.
std::span<const PictureSet> pictureCatalogue(int boardsize);
// How many sets that catalogue holds, known before any is made.
int pictureSetCount(int boardsize);


// What picture number `picture` (1..N) of `set` shows, as the art that draws
// it names it: "1" for the dice's one, "clubs", "tetra10". Empty out of range
// or for a theme without art.
std::string_view pictureItem(const PictureSet& set, int picture);

// The banner shown beside the chooser.
inline constexpr std::string_view kBannerFile = "Images\\tessolo4.jpg";

}  // namespace tessolo
