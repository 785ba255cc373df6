// Graded puzzles' fastest times: entered as a level's are, kept in a file of
// their own that reads back, and never beside the levels' tables.

#include "storage/graded_times.h"
#include "fastest/fastest_insert.h"
#include "storage/saved_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tessolo {
namespace {

// A missing table comes back as an empty list, so a test that expects times fails on the
// comparison instead of on a null pointer.
std::vector<int16_t> secondsOf(const GradedTimes& times, int boardsize, const char* grade)
{
    std::vector<int16_t> seconds;
    if (const GradedTable* table = times.find(boardsize, grade))
        for (const GradedTime& time : table->times)
            seconds.push_back(time.seconds);
    return seconds;
}

TEST(GradedTimes, EnterAtTheirRankFiveATable)
{
    GradedTimes times;
    EXPECT_EQ(times.find(1, "tricky"), nullptr);
    // Places count from 0, and an equal time goes in ahead of those it ties with: the second 40
    // also gets 1. 90 fills the fifth place, 20 then pushes it out, 95 is too slow for the full
    // table and gets -1, and the last 40 enters at 2 and pushes out 50.
    const struct {
        int16_t seconds;
        int place;
    } entered[] = {{50, 0}, {30, 0}, {40, 1}, {40, 1}, {90, 4}, {20, 0}, {95, -1}, {40, 2}};
    for (const auto& e : entered)
        EXPECT_EQ(enterGradedTime(times, 1, "tricky", e.seconds), e.place) << e.seconds;
    EXPECT_EQ(secondsOf(times, 1, "tricky"), (std::vector<int16_t>{20, 30, 40, 40, 40}));
    // Another board's and another grade's tables are their own.
    EXPECT_EQ(enterGradedTime(times, 2, "tricky", 99), 0);
    EXPECT_EQ(enterGradedTime(times, 1, "gentle", 99), 0);
    EXPECT_EQ(times.tables.size(), 3u);
    // An unknown board or grade is refused with -1, the same answer as for a time that is too
    // slow.
    EXPECT_EQ(enterGradedTime(times, 3, "tricky", 10), -1);
    EXPECT_EQ(enterGradedTime(times, 1, "Not a key", 10), -1);
}

TEST(GradedTimes, TextReadsBackAndBadLinesPassOver)
{
    GradedTimes times;
    enterGradedTime(times, 0, "gentle", 37);
    times.tables[0].times[0].name = QStringLiteral("Zoë Line\nBreak");
    enterGradedTime(times, 2, "fiendish", 122);
    const QByteArray text = gradedTimesText(times);
    // The line break is dropped from the name because an entry is one line; an empty name still
    // leaves the space before it.
    EXPECT_EQ(text, QByteArray("0 gentle 37 Zoë LineBreak\n2 fiendish 122 \n"));
    GradedTimes cleaned = times;
    cleaned.tables[0].times[0].name = QStringLiteral("Zoë LineBreak");
    EXPECT_EQ(parseGradedTimes(text), cleaned);

    // Times come back sorted whatever the order of the lines, and a line without a name still
    // counts. The last line's 0 would rank first, yet the five times already read stay as they
    // are.
    const GradedTimes read = parseGradedTimes("0 gentle 40 B\r\n0 gentle 37 A\n9 gentle 1 X\n0 GENTLE 1 X\n"
                                              "0 gentle -3 X\n0 gentle 12345 X\nrubbish\n1 tricky 5\n"
                                              "0 gentle 1 a\n0 gentle 2 b\n0 gentle 3 c\n0 gentle 0 sixth\n");
    EXPECT_EQ(secondsOf(read, 0, "gentle"), (std::vector<int16_t>{1, 2, 3, 37, 40}));
    EXPECT_EQ(read.find(0, "gentle")->times[3].name, QStringLiteral("A"));
    EXPECT_EQ(secondsOf(read, 1, "tricky"), (std::vector<int16_t>{5}));
}

// The file of its own beside the saved files; "highscore.inf" is not touched.
TEST(GradedTimes, KeptInAFileOfTheirOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(readGradedTimes(dir.path()), GradedTimes{});
    GradedTimes times;
    enterGradedTime(times, 1, "diabolical", 300);
    ASSERT_TRUE(writeGradedTimes(times, dir.path()).ok());
    EXPECT_EQ(readGradedTimes(dir.path()), times);
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QString::fromLatin1(kGradedTimesFile))));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QString::fromLatin1(kHighScoreFile))));
}

}  // namespace
}  // namespace tessolo
