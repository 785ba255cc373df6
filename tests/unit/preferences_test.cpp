// The preferences file: its text both ways, the defaults when it is missing
// or refused, and a write that replaces it whole beside the saved files.

#include "storage/preferences.h"

#include "core/game_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessolo {
namespace {

TEST(Preferences, TextReadsBackAndUnknownLinesPassOver)
{
    for (const Preferences& p : {Preferences{}, Preferences{true, false}, Preferences{false, true}, Preferences{true, true}})
        EXPECT_EQ(parsePreferences(preferencesText(p)), p);
    EXPECT_EQ(preferencesText({true, false}), QByteArray("[board]\nshow-mistakes=1\noutline-regions=0\n"));

    const struct {
        const char* text;
        Preferences expected;
    } cases[] = {
        {"", {}},
        {"[board]\r\nshow-mistakes = true\r\noutline-regions=1\r\n", {true, true}},
        {"[other]\nshow-mistakes=1\n", {}},                         // another group's key
        {"show-mistakes=1\n[board]\noutline-regions=1\n", {false, true}},  // before any group
        {"[board]\nshow-mistakes=yes please\nvolume=11\n", {}},     // neither on nor known
        {"\xff\xfe garbage\n[board]\noutline-regions=1", {false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsePreferences(c.text), c.expected) << c.text;

    // A grade of graded puzzles by board size: only a chosen one is written,
    // and only a grade's word on a board size there is is read.
    Preferences graded;
    graded.gradedPuzzles[1] = "tricky";
    EXPECT_EQ(preferencesText(graded), QByteArray("[board]\nshow-mistakes=0\noutline-regions=0\ngraded-1=tricky\n"));
    EXPECT_EQ(parsePreferences(preferencesText(graded)), graded);
    EXPECT_EQ(parsePreferences("[board]\ngraded-1=tricky\ngraded-3=gentle\ngraded-0=Gentle!\ngraded-=x\n"), graded);
}

TEST(Preferences, PencilTicksWrittenOnlyAwayFromTheirDefaults)
{
    // Tidying the marks is on unless the file says otherwise.
    EXPECT_TRUE(Preferences{}.tidyMarks);
    EXPECT_TRUE(parsePreferences("[board]\nshow-mistakes=1\n").tidyMarks);
    EXPECT_EQ(preferencesText({}), QByteArray("[board]\nshow-mistakes=0\noutline-regions=0\n"));

    Preferences all;
    all.pencil = true;
    all.tidyMarks = false;
    all.pickOutSame = true;
    EXPECT_EQ(preferencesText(all),
              QByteArray("[board]\nshow-mistakes=0\noutline-regions=0\npencil=1\ntidy-marks=0\npick-out-same=1\n"));
    const struct {
        bool Preferences::*tick;
        bool on;
    } cases[] = {{&Preferences::pencil, true}, {&Preferences::tidyMarks, false}, {&Preferences::pickOutSame, true}};
    for (const auto& c : cases) {
        Preferences one;
        one.*c.tick = c.on;
        EXPECT_EQ(parsePreferences(preferencesText(one)), one);
    }
    EXPECT_EQ(parsePreferences(preferencesText(all)), all);
}

TEST(Preferences, KeptInTheirOwnFileBesideTheSavedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(readPreferences(dir.path()), Preferences{});
    ASSERT_TRUE(writePreferences({true, true}, dir.path()));
    EXPECT_EQ(readPreferences(dir.path()), (Preferences{true, true}));
    ASSERT_TRUE(writePreferences({false, true}, dir.path()));
    EXPECT_EQ(readPreferences(dir.path()), (Preferences{false, true}));
    // Only the one file: no temporary file left, and no saved file made.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(kPreferencesFile)});
}

TEST(Preferences, AGameThatKeepsNothingWritesNoTicks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    setSavedFilesKept(false);
    const bool written = writePreferences({true, true}).ok();
    setSavedFilesKept(true);
    EXPECT_FALSE(written);
    EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(writePreferences({true, true}));
    EXPECT_EQ(readPreferences(), (Preferences{true, true}));
    QDir::setCurrent(home);
}

TEST(Preferences, AFileTheCheckRefusesGivesTheDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QString::fromLatin1(kPreferencesFile));
    // Too large for a settings file, though it starts with a tick on.
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("[board]\nshow-mistakes=1\n");
    big.write(QByteArray(70 * 1024, '#'));
    big.close();
    EXPECT_EQ(readPreferences(dir.path()), Preferences{});
    // A folder in its place is neither read nor replaced.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(kPreferencesFile)));
    EXPECT_EQ(readPreferences(dir.path()), Preferences{});
    EXPECT_FALSE(writePreferences({true, true}, dir.path()));
}

}  // namespace
}  // namespace tessolo
