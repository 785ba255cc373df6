// Entering the times one copy of the game recorded into the tables another
// copy saved meanwhile.

#include "fastest/fastest_merge.h"

#include "fastest/fastest_insert.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace tessolo {
namespace {

// A table written as "10 Ann, 20 Bob, 30": time and name of ranks 1 onwards.
void fill(FastestTimes& times, int table, const char* text)
{
    // Skipping empty parts lets "" stand for an empty table instead of one entry with time 0.
    const QStringList entries = QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < entries.size(); ++i) {
        const QString entry = entries[i].trimmed();
        // Only the first space separates time from name, so a name may hold spaces itself; "20"
        // without one gives a time with an empty name.
        const qsizetype space = entry.indexOf(QLatin1Char(' '));
        times.besttime[table][i] = static_cast<int16_t>(entry.left(space < 0 ? entry.size() : space).toInt());
        times.bestname[table][i] = space < 0 ? QString() : entry.mid(space + 1);
    }
}

// Writes a table back in the form fill reads, so that tables compare as strings. It stops at the
// first time of 0 or after the last rank, so slot 5 never shows here.
QString text(const FastestTimes& times, int table)
{
    QStringList entries;
    for (int i = 0; i < FastestTimes::kRanks && times.besttime[table][i] != 0; ++i) {
        const QString name = times.bestname[table][i];
        entries << (QString::number(times.besttime[table][i]) + (name.isEmpty() ? QString() : " " + name));
    }
    return entries.join(QStringLiteral(", "));
}

TEST(FastestMerge, EntersWhatThisRunRecordedIntoTheTablesOnDisk)
{
    // What counts as recorded is the difference between now and lastSaved, and only that goes into
    // onDisk. With "30 Ann" saved and "30 Ann, 30 Ann" now, one entry is matched and the other is
    // new. A name changed at an unchanged time renames the entry on disk: "20 Ali" turned "20
    // Alice" adds no second 20. As a tie goes ahead of what is there, "20 Second, 20 First" keeps
    // its order only if First is entered before Second.
    const struct {
        const char* name;
        const char* onDisk;
        const char* lastSaved;
        const char* now;
        const char* merged;
    } cases[] = {
        {"nothing recorded: the disk stays", "10 Alice, 30 Old", "30 Old", "30 Old", "10 Alice, 30 Old"},
        {"one recorded beside one saved by another", "10 Alice, 30 Old", "30 Old", "20 Bob, 30 Old",
         "10 Alice, 20 Bob, 30 Old"},
        {"into an empty table", "", "", "25 Bob", "25 Bob"},
        {"a tie with a time on disk ranks first", "20 Alice", "", "20 Bob", "20 Bob, 20 Alice"},
        {"two of one time recorded in turn keep their order", "20 Alice", "", "20 Second, 20 First",
         "20 Second, 20 First, 20 Alice"},
        {"the same time and name again is a second entry", "30 Ann", "30 Ann", "30 Ann, 30 Ann", "30 Ann, 30 Ann"},
        {"pushes the slowest on disk out", "10 A, 20 B, 30 C, 40 D, 50 E", "", "15 Bob",
         "10 A, 15 Bob, 20 B, 30 C, 40 D"},
        {"too slow for the tables on disk", "10 A, 20 B, 30 C, 40 D, 45 E", "", "50 Bob",
         "10 A, 20 B, 30 C, 40 D, 45 E"},
        {"an entry pushed out here stays out", "10 A, 20 B, 30 C, 40 D, 50 E", "10 A, 20 B, 30 C, 40 D, 50 E",
         "5 New, 10 A, 20 B, 30 C, 40 D", "5 New, 10 A, 20 B, 30 C, 40 D"},
        {"named since the last save", "10 Alice, 20", "20", "20 Bob", "10 Alice, 20 Bob"},
        {"a name finished since the last save", "20 Ali, 20 Zed", "20 Ali", "20 Alice", "20 Alice, 20 Zed"},
        {"renamed, but gone from the disk", "1 A, 2 B, 3 C, 4 D, 5 E", "20 Ali", "20 Alice",
         "1 A, 2 B, 3 C, 4 D, 5 E"},
        {"recorded and renamed at one save", "30 Old", "30 Old", "10 New, 30 Renamed", "10 New, 30 Renamed"},
        {"what the disk lost stays lost", "", "30 Old", "20 Bob, 30 Old", "20 Bob"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This table must differ from 0, 8 and 4, which are checked below as tables changed only
        // on disk, only by this run, and by neither.
        const int table = FastestTimes::tableIndex(2, 0);
        FastestTimes onDisk;
        FastestTimes lastSaved;
        FastestTimes now;
        fill(onDisk, table, c.onDisk);
        fill(lastSaved, table, c.lastSaved);
        fill(now, table, c.now);
        // The other tables: one the other copy changed, one this run changed.
        fill(onDisk, 0, "12 Other");
        fill(now, 8, "9 Mine");
        // The value stands in now alone, so the check of slot 5 after the merge can tell where
        // that slot was taken from.
        now.besttime[table][5] = 99;  // pushed out of rank 5 here, never saved

        const FastestTimes merged = mergeFastestTimes(onDisk, lastSaved, now);
        EXPECT_EQ(text(merged, table), QString::fromLatin1(c.merged));
        EXPECT_EQ(text(merged, 0), QStringLiteral("12 Other"));
        EXPECT_EQ(text(merged, 8), QStringLiteral("9 Mine"));
        EXPECT_EQ(text(merged, 4), QString());
        // Slot 5 comes from now, even in the case where the merge itself pushes "50 E" off the
        // last rank.
        EXPECT_EQ(merged.besttime[table][5], 99);
    }
}

// Copy A and copy B start from the same tables; A saves, then B merges into
// what A saved: both times are there, in the order of the insertion rule.
TEST(FastestMerge, TwoCopiesBothKeepTheirTimes)
{
    FastestTimes start;
    fill(start, 0, "40 Old");
    FastestTimes a = start;
    FastestTimes b = start;
    // Each successful insertion overwrites rank, so the name has to be stored at that rank before
    // the next time is inserted.
    int16_t rank = 0;
    ASSERT_TRUE(insertFastestTime(a, 0, 30, rank));
    a.bestname[0][rank] = QStringLiteral("Alice");
    ASSERT_TRUE(insertFastestTime(b, 0, 30, rank));
    b.bestname[0][rank] = QStringLiteral("Bob");
    // 50 is slower than 30 and 40 and lands at rank 2, giving B two new times to merge, one on
    // either side of Old.
    ASSERT_TRUE(insertFastestTime(b, 0, 50, rank));
    b.bestname[0][rank] = QStringLiteral("Bob again");

    // Nobody has saved since the start, so the disk and the last saved tables are the same and
    // only Alice's 30 is new.
    const FastestTimes savedByA = mergeFastestTimes(start, start, a);
    EXPECT_EQ(text(savedByA, 0), QStringLiteral("30 Alice, 40 Old"));
    // B last saw the start tables, so these, not A's result, are its lastSaved. Against them 30
    // Bob and 50 Bob again are new; Bob's 30 then goes ahead of the equal time Alice already has
    // on disk, and 40 Old is not entered twice.
    const FastestTimes savedByB = mergeFastestTimes(savedByA, start, b);
    EXPECT_EQ(text(savedByB, 0), QStringLiteral("30 Bob, 30 Alice, 40 Old, 50 Bob again"));
    // B saving again with nothing new changes nothing.
    EXPECT_EQ(text(mergeFastestTimes(savedByB, savedByB, savedByB), 0), text(savedByB, 0));
}

}  // namespace
}  // namespace tessolo
