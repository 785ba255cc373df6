#include "fastest/fastest_merge.h"

#include "fastest/fastest_insert.h"

#include <utility>
#include <vector>

namespace tessolo {

namespace {

// What changed in one table from the entries as last saved to the entries now.
struct TableChanges {
    std::vector<std::pair<TimeEntry, QString>> renamed;  // an entry as saved, and its name now
    std::vector<TimeEntry> recorded;                     // entries this run recorded, fastest first
};

TableChanges changesSince(const std::vector<TimeEntry>& lastSaved, const std::vector<TimeEntry>& now)
{
    // Entries of `now` that `lastSaved` holds as they are; the others in order.
    std::vector<bool> savedMatched(lastSaved.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < now.size(); ++i) {
        bool found = false;
        for (std::size_t j = 0; j < lastSaved.size() && !found; ++j) {
            if (!savedMatched[j] && lastSaved[j] == now[i])
                savedMatched[j] = found = true;
        }
        if (!found)
            changed.push_back(i);
    }
    // A changed entry whose time an unmatched saved entry has is that entry, renamed.
    TableChanges changes;
    for (const std::size_t i : changed) {
        std::size_t j = 0;
        while (j < lastSaved.size() && (savedMatched[j] || lastSaved[j].seconds != now[i].seconds))
            ++j;
        if (j == lastSaved.size()) {
            changes.recorded.push_back(now[i]);
            continue;
        }
        savedMatched[j] = true;
        changes.renamed.emplace_back(lastSaved[j], now[i].name);
    }
    return changes;
}

// Enters `changes` into one table as it is on disk. `Disk` gives the table's
// entries (count, entry), renames one, and enters a time by the table's own
// rule of insertion.
template <class Disk>
void enterChanges(Disk& disk, const TableChanges& changes)
{
    std::vector<bool> renamed(static_cast<std::size_t>(disk.count()));
    for (const auto& [was, name] : changes.renamed) {
        for (int d = 0; d < disk.count(); ++d) {
            if (!renamed[static_cast<std::size_t>(d)] && disk.entry(d) == was) {
                disk.rename(d, name);
                renamed[static_cast<std::size_t>(d)] = true;
                break;
            }
        }
    }
    // From the slowest up: of two equal times the later one recorded stands
    // higher, and it is entered later.
    for (auto it = changes.recorded.rbegin(); it != changes.recorded.rend(); ++it)
        disk.enter(*it);
}

// A level's table, ranks 1 to 5; a time of 0 is an empty slot.
struct LevelTable {
    FastestTimes& times;
    std::size_t k;

    static std::vector<TimeEntry> entries(const FastestTimes& times, std::size_t k)
    {
        std::vector<TimeEntry> kept;
        for (std::size_t slot = 0; slot < static_cast<std::size_t>(FastestTimes::kRanks); ++slot)
            if (times.besttime[k][slot] != 0)
                kept.push_back({times.besttime[k][slot], times.bestname[k][slot]});
        return kept;
    }
    int count() const { return FastestTimes::kRanks; }
    TimeEntry entry(int d) const
    {
        return {times.besttime[k][static_cast<std::size_t>(d)], times.bestname[k][static_cast<std::size_t>(d)]};
    }
    void rename(int d, const QString& name) { times.bestname[k][static_cast<std::size_t>(d)] = name; }
    void enter(const TimeEntry& recorded)
    {
        int16_t rank = 0;
        if (insertFastestTime(times, static_cast<int>(k), recorded.seconds, rank))
            times.bestname[k][static_cast<std::size_t>(rank)] = recorded.name;
    }
};

// A graded puzzle's table, by board size and grade; none until a time enters it.
struct GradedTableOnDisk {
    GradedTimes& times;
    int boardsize;
    QByteArray grade;

    const std::vector<GradedTime>* entries() const
    {
        const GradedTable* table = std::as_const(times).find(boardsize, grade);
        return table ? &table->times : nullptr;
    }
    int count() const { return entries() ? static_cast<int>(entries()->size()) : 0; }
    TimeEntry entry(int d) const { return (*entries())[static_cast<std::size_t>(d)]; }
    void rename(int d, const QString& name) { times.find(boardsize, grade)->times[static_cast<std::size_t>(d)].name = name; }
    void enter(const TimeEntry& recorded)
    {
        const int place = enterGradedTime(times, boardsize, grade, recorded.seconds);
        if (place >= 0)
            rename(place, recorded.name);
    }
};

}  // namespace

FastestTimes mergeFastestTimes(const FastestTimes& onDisk, const FastestTimes& lastSaved, const FastestTimes& now)
{
    FastestTimes merged = onDisk;
    for (std::size_t k = 0; k < static_cast<std::size_t>(FastestTimes::kTables); ++k) {
        LevelTable disk{merged, k};
        enterChanges(disk, changesSince(LevelTable::entries(lastSaved, k), LevelTable::entries(now, k)));
        for (std::size_t slot = FastestTimes::kRanks; slot < static_cast<std::size_t>(FastestTimes::kSlots); ++slot) {
            merged.besttime[k][slot] = now.besttime[k][slot];
            merged.bestname[k][slot] = now.bestname[k][slot];
        }
    }
    return merged;
}

GradedTimes mergeGradedTimes(const GradedTimes& onDisk, const GradedTimes& lastSaved, const GradedTimes& now)
{
    GradedTimes merged = onDisk;
    for (const GradedTable& table : now.tables) {
        const GradedTable* saved = lastSaved.find(table.boardsize, table.grade);
        GradedTableOnDisk disk{merged, table.boardsize, table.grade};
        enterChanges(disk, changesSince(saved ? saved->times : std::vector<GradedTime>{}, table.times));
    }
    return merged;
}

}  // namespace tessolo
