#pragma once
// The picture sets of each board size, as data. Set k of a size is also the
// index of its thumbnail in that board's chooser (Image4(k)). File p of a set
// is the picture of picture number p.

#include <span>
#include <string_view>
#include <vector>

namespace tessolo {

struct PictureSet {
    std::string_view theme;      // the folder under Images, e.g. "dice"
    std::string_view thumbnail;  // e.g. "Images\\dice\\dice.jpg"
    std::vector<std::string_view> pictures;  // N files, picture 1 first
};

// The catalogue of board size 0 (4x4), 1 (5x5) or 2 (6x6): 8, 8 or 6 sets.
std::span<const PictureSet> pictureCatalogue(int boardsize);

// The banner shown beside the chooser.
inline constexpr std::string_view kBannerFile = "Images\\tessolo4.jpg";

}  // namespace tessolo
