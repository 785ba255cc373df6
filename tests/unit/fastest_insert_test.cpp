/*
 * Checks how insertFastestTime puts a time into one table of five ranks, counted from 0. The cases
 * fill a table, insert one time and compare slots 0 to 5, where slot 5 receives what is pushed out
 * of the last rank. A new time goes ahead of an equal one, times and names move down together, and
 * the new entry's name is left empty for the caller to fill in at the rank handed back.
 */
#include "fastest/fastest_insert.h"

#include <gtest/gtest.h>

#include <array>

namespace tessolo {
namespace {

struct InsertCase {
    const char* name;
    std::array<int16_t, 5> before;
    int16_t t;
    bool found;
    int16_t newrank;                       // -1: unchanged
    std::array<int16_t, 6> after;          // slots 0..5
    std::array<const char*, 6> names;      // slots 0..5
};

TEST(FastestInsert, PlacesTheTimeAtItsRank)
{
    // Names before: slot i holds "a" + i where a time is stored.
    const InsertCase cases[] = {
        {"empty table", {0, 0, 0, 0, 0}, 30, true, 0, {30, 0, 0, 0, 0, 0}, {"", "", "", "", "", ""}},
        {"between two", {10, 20, 0, 0, 0}, 15, true, 1, {10, 15, 20, 0, 0, 0}, {"a", "", "b", "", "", ""}},
        {"slower than a full table", {10, 20, 30, 40, 50}, 60, false, -1, {10, 20, 30, 40, 50, 0},
         {"a", "b", "c", "d", "e", ""}},
        {"tie with rank 5", {10, 20, 30, 40, 50}, 50, true, 4, {10, 20, 30, 40, 50, 50},
         {"a", "b", "c", "d", "", "e"}},
        {"tie with the fastest", {10, 20, 30, 40, 50}, 10, true, 0, {10, 10, 20, 30, 40, 50},
         {"", "a", "b", "c", "d", "e"}},
        {"no time at all", {10, 20, 30, 40, 50}, 0, true, 0, {0, 10, 20, 30, 40, 50},
         {"", "a", "b", "c", "d", "e"}},
        {"after a time of 0 in an empty table", {0, 0, 0, 0, 0}, 25, true, 0, {25, 0, 0, 0, 0, 0},
         {"", "", "", "", "", ""}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        FastestTimes times;
        // The checks below also read the tables just before and after this one, so it must be
        // neither the first nor the last.
        const int table = FastestTimes::tableIndex(1, 2);
        for (int i = 0; i < 5; ++i) {
            times.besttime[table][i] = c.before[i];
            // A stored 0 marks a free slot and gets no name: 10, 20, 0, 0, 0 yields "a", "b" and
            // three empty names.
            if (c.before[i] != 0)
                times.bestname[table][i] = QString(QChar('a' + i));
        }
        times.besttime[table + 1][0] = 99;  // a neighbouring table stays as it is
        // 7 is no rank of the table, so finding it afterwards proves that a refused time leaves
        // newrank alone.
        int16_t newrank = 7;
        EXPECT_EQ(insertFastestTime(times, table, c.t, newrank), c.found);
        EXPECT_EQ(newrank, c.newrank < 0 ? 7 : c.newrank);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(times.besttime[table][i], c.after[i]) << "slot " << i;
            EXPECT_EQ(times.bestname[table][i], QString::fromLatin1(c.names[i])) << "slot " << i;
        }
        EXPECT_EQ(times.besttime[table + 1][0], 99);
        EXPECT_EQ(times.besttime[table - 1][0], 0);
    }
}

TEST(FastestInsert, SameTimeTwiceIsEnteredTwice)
{
    FastestTimes times;
    int16_t newrank = 0;
    ASSERT_TRUE(insertFastestTime(times, 0, 37, newrank));
    times.bestname[0][0] = "Ann";
    ASSERT_TRUE(insertFastestTime(times, 0, 37, newrank));
    EXPECT_EQ(newrank, 0);
    EXPECT_EQ(times.besttime[0][0], 37);
    EXPECT_EQ(times.besttime[0][1], 37);
    // The second 37 takes rank 0 without a name, and "Ann" moves to slot 1 along with her time.
    EXPECT_EQ(times.bestname[0][0], "");
    EXPECT_EQ(times.bestname[0][1], "Ann");
}

TEST(FastestInsert, NoSuchTableTakesNothing)
{
    FastestTimes times;
    int16_t newrank = 3;
    EXPECT_FALSE(insertFastestTime(times, 9, 10, newrank));
    EXPECT_FALSE(insertFastestTime(times, -1, 10, newrank));
    EXPECT_EQ(newrank, 3);
}

}  // namespace
}  // namespace tessolo
