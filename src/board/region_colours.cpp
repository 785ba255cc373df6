/*
 * Holds the region colours in one constant table, handed out whole as a view or searched by key.
 */
#include "board/region_colours.h"

#include <array>
#include <cstdlib>

namespace tessolo {

namespace {

constexpr std::array<RegionColour, 6> kColours{{
    {{0, 0, 192}, "blue"},
    {{255, 128, 0}, "orange"},
    {{0, 192, 192}, "turquoise"},
    {{0, 192, 0}, "green"},
    {{192, 0, 0}, "red"},
    {{255, 128, 128}, "pink"},
}};

}  // namespace

std::span<const RegionColour> everyRegionColour()
{
    return kColours;
}

const RegionColour& regionColour(std::string_view key)
{
    // The match is exact, case included: "blue" returns the first entry, "Blue" reaches the abort.
    for (const RegionColour& colour : kColours)
        if (colour.key == key)
            return colour;
    std::abort();
}

}  // namespace tessolo
