#include "fastest/fastest_insert.h"

#include <algorithm>
#include <utility>

namespace tessolo {

bool insertFastestTime(FastestTimes& times, int table, int16_t t, int16_t& newrank)
{
    if (table < 0 || table >= FastestTimes::kTables)
        return false;
    auto& besttime = times.besttime[static_cast<std::size_t>(table)];
    auto& bestname = times.bestname[static_cast<std::size_t>(table)];

    // From rank 5 up: the new time climbs past every empty slot and every time
    // not faster than itself, pushing each one down a place. The climb never
    // stops early; slot 5 takes whatever falls out of rank 5.
    bool found = false;
    for (int j = FastestTimes::kRanks - 1; j >= 0; --j) {
        const auto slot = static_cast<std::size_t>(j);
        if (!(t <= besttime[slot] || besttime[slot] == 0))
            continue;
        found = true;
        newrank = static_cast<int16_t>(j);
        besttime[slot + 1] = besttime[slot];
        besttime[slot] = t;
        bestname[slot + 1] = std::move(bestname[slot]);
        bestname[slot] = QString();
    }
    return found;
}

int enterGradedTime(GradedTimes& times, int boardsize, QByteArrayView grade, int16_t seconds)
{
    if (!isBoardSize(boardsize) || !isGradeKey(grade) || seconds < 0)
        return -1;
    // A table is made only for a time that enters it: a full one is there.
    GradedTable& table = times.tableOf(boardsize, grade);
    const auto at = std::find_if(table.times.begin(), table.times.end(),
                                 [&](const GradedTime& kept) { return kept.seconds >= seconds; });
    const auto place = static_cast<int>(at - table.times.begin());
    if (place >= kGradedPlaces)
        return -1;
    table.times.insert(at, {seconds, {}});
    if (table.times.size() > static_cast<std::size_t>(kGradedPlaces))
        table.times.pop_back();
    return place;
}

}  // namespace tessolo
