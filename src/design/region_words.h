#pragma once
// The words a player reads and hears for a coloured region (a quarter or a
// rectangle), one entry for each colour of board/region_colours.h, found by
// the colour's key. Place names, hints and the screen reader's headings all
// take them from here; a colour with no words of its own is "coloured".

#include "board/board_variant.h"

#include <QString>

#include <string_view>
#include <vector>

namespace tessolo {

// How a region's name stands in a sentence.
enum class RegionForm : std::uint8_t {
    Bare,      // "blue quarter", after a cell's place
    Definite,  // "the blue quarter", inside a sentence
    Heading,   // "The blue quarter", opening one
};

// The region of that colour and kind (a quarter, else a rectangle), in the
// player's language; the colour's word agrees with the region's.
QString regionWords(std::string_view colourKey, RegionFault fault, RegionForm form);

// Whether the colour has words of its own, not the "coloured" of a colour
// without them.
bool hasRegionWords(std::string_view colourKey);

// The English of each of a colour's words, as its translations are found
// (context "Places", beside the names of the other places); empty for a colour without words of its own.
std::vector<const char*> regionWordSources(std::string_view colourKey);

}  // namespace tessolo
