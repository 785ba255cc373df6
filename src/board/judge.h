#pragma once
// The answer check's judgement of a grid: every rule region of the size must
// hold each picture exactly once. The verdict is that of the last failing
// region in the variant's order, so a failing row or column outranks a
// failing diagonal, which outranks a failing quarter or rectangle.

#include "board/board_variant.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tessolo {

// `placed` holds the picture number on each cell (0 for an empty cell),
// indexed r * N + c. No value means the grid is correct.
std::optional<RegionFault> judgeGrid(const BoardVariant& variant, std::span<const int16_t> placed);

// Whether the region's cells hold each picture 1..N exactly once.
bool holdsEveryPictureOnce(const BoardVariant& variant, const RuleRegion& region,
                           std::span<const int16_t> placed);

}  // namespace tessolo
