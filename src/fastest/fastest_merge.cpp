#include "fastest/fastest_merge.h"

#include "fastest/fastest_insert.h"

#include <array>
#include <vector>

namespace tessolo {

FastestTimes mergeFastestTimes(const FastestTimes& onDisk, const FastestTimes& lastSaved, const FastestTimes& now)
{
    constexpr auto kRanks = static_cast<std::size_t>(FastestTimes::kRanks);
    FastestTimes merged = onDisk;
    for (std::size_t k = 0; k < static_cast<std::size_t>(FastestTimes::kTables); ++k) {
        const auto& nowTime = now.besttime[k];
        const auto& nowName = now.bestname[k];
        const auto& savedTime = lastSaved.besttime[k];
        const auto& savedName = lastSaved.bestname[k];

        // Entries of `now` that `lastSaved` holds as they are; the others in slot order.
        std::array<bool, kRanks> savedMatched{};
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < kRanks; ++i) {
            if (nowTime[i] == 0)
                continue;  // an empty slot
            bool found = false;
            for (std::size_t j = 0; j < kRanks && !found; ++j) {
                if (!savedMatched[j] && savedTime[j] == nowTime[i] && savedName[j] == nowName[i])
                    savedMatched[j] = found = true;
            }
            if (!found)
                changed.push_back(i);
        }

        // A changed entry whose time an unmatched saved entry has is that entry, renamed.
        std::array<bool, kRanks> diskRenamed{};
        std::vector<std::size_t> recorded;
        for (const std::size_t i : changed) {
            std::size_t j = 0;
            while (j < kRanks && (savedMatched[j] || savedTime[j] != nowTime[i]))
                ++j;
            if (j == kRanks) {
                recorded.push_back(i);
                continue;
            }
            savedMatched[j] = true;
            for (std::size_t d = 0; d < kRanks; ++d) {
                if (!diskRenamed[d] && merged.besttime[k][d] == savedTime[j] && merged.bestname[k][d] == savedName[j]) {
                    merged.bestname[k][d] = nowName[i];
                    diskRenamed[d] = true;
                    break;
                }
            }
        }

        // From the slowest up: of two equal times the later one recorded
        // stands higher, and it is entered later.
        for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
            int16_t rank = 0;
            if (insertFastestTime(merged, static_cast<int>(k), nowTime[*it], rank))
                merged.bestname[k][static_cast<std::size_t>(rank)] = nowName[*it];
        }

        for (std::size_t slot = kRanks; slot < static_cast<std::size_t>(FastestTimes::kSlots); ++slot) {
            merged.besttime[k][slot] = nowTime[slot];
            merged.bestname[k][slot] = nowName[slot];
        }
    }
    return merged;
}

}  // namespace tessolo
