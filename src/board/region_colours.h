#pragma once
// The colours of the boards' coloured regions (the quarters, the rectangles,
// the field behind a board without either), one entry each: the colour a
// region is drawn in and the key its words are found by. The rules hand out
// the key; the design (design/region_words.h) turns it into the words a
// player reads and hears. A new colour is one entry here and its words there.

#include <cstdint>
#include <span>
#include <string_view>

namespace tessolo {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A region's colour, and the key of the words a player names it by.
struct RegionColour {
    Rgb rgb;
    std::string_view key;  // "blue", "turquoise"
};

// Every colour a region may have, in the order the title's letter tiles take
// them.
std::span<const RegionColour> everyRegionColour();

// The colour of that key; a key of no colour is a fault of the boards' table
// and aborts.
const RegionColour& regionColour(std::string_view key);

}  // namespace tessolo
