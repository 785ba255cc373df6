#include "board/judge.h"

namespace tessolo {

bool holdsEveryPictureOnce(const BoardVariant& variant, const RuleRegion& region,
                           std::span<const int16_t> placed)
{
    // N cells each holding a different picture 1..N hold every picture once.
    unsigned seen = 0;
    for (const Cell& cell : region.cells) {
        const auto k = static_cast<std::size_t>(cell.r * variant.n + cell.c);
        const int p = k < placed.size() ? placed[k] : 0;  // a cell off the grid counts as empty
        if (p < 1 || p > variant.n || (seen & (1u << p)) != 0)
            return false;
        seen |= 1u << p;
    }
    return static_cast<int>(region.cells.size()) == variant.n;
}

std::optional<RegionFault> judgeGrid(const BoardVariant& variant, std::span<const int16_t> placed)
{
    // Every region is tested, also after a failure: the last failing one in the
    // variant's order gives the verdict.
    std::optional<RegionFault> verdict;
    for (const RuleRegion& region : variant.judgeRegions) {
        if (!holdsEveryPictureOnce(variant, region, placed))
            verdict = region.fault;
    }
    return verdict;
}

}  // namespace tessolo
