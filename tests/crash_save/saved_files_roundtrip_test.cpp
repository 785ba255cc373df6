// Saved files of every awkward shape, through the same check the fuzzer
// runs: reading never fails unsoundly, and whatever the game accepted reads
// back the same after it saved it. Inputs the fuzzer ever broke the game
// with lie in fuzz_cases/ and are run here too.

#include "saved_files_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <ostream>
#include <string>

namespace tessolo {
namespace {

// A "highscore.inf" whose 45 names are all `name`.
QByteArray highScoreNamed(const QByteArray& name)
{
    QByteArray file;
    for (int slot = 0; slot < 5; ++slot) {
        for (int t = 0; t < 9; ++t)
            file += QByteArray::number(10 * slot + t + 1) + "\r\n";
        for (int t = 0; t < 9; ++t)
            file += name + "\r\n";
    }
    return file;
}

struct Case {
    const char* what;
    int mode;  // 0 lastgame.inf, 1 highscore.inf (the other file good)
    QByteArray bytes;
    int loadfailed;
};

// A case prints as what it is, not as the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// A case's test name: what it is, in letters, digits and underscores, the same
// in every build.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    const char* what = info.param.what;
    for (const char* p = what; *p; ++p) {
        const bool negative = *p == '-' && (p == what || p[-1] == ' ') && std::isdigit(static_cast<unsigned char>(p[1]));
        if (negative)
            name += "minus_";
        else if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

class SavedFilesRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(SavedFilesRoundTrip, ReadsSoundlyAndSavesBackTheSame)
{
    const Case& c = GetParam();
    QTemporaryDir readFolder, writeFolder;
    const QByteArray input = fuzzcheck::joinInput(c.mode, c.bytes, c.bytes);
    const char* fault = fuzzcheck::check(input, readFolder.path(), writeFolder.path());
    EXPECT_EQ(fault, nullptr) << c.what << ": " << fault;

    GameState state;
    readSavedFiles(state, readFolder.path());
    EXPECT_EQ(state.loadfailed, c.loadfailed) << c.what;
}

QByteArray repeated(const char* unit, int times) { return QByteArray(unit).repeated(times); }

// 45 names of 1400 bytes and the times just fill 64 KiB; one more byte is too much.
QByteArray sizedHighScore(qsizetype size)
{
    QByteArray file = highScoreNamed(QByteArray(1400, 'n'));
    file.insert(0, QByteArray(size - file.size(), ' '));  // spaces around a number are allowed
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    AwkwardFiles, SavedFilesRoundTrip,
    ::testing::Values(
        Case{"a name that is not UTF-8 (Windows-1252)", 1, highScoreNamed("Ren\xe9" "e \x80\x93\x9d"), 0},
        Case{"half a surrogate pair in UTF-8", 1, highScoreNamed("a\xed\xa0\x80z"), 0},
        Case{"an overlong UTF-8 slash", 1, highScoreNamed("a\xc0\xafz"), 0},
        Case{"NUL, control and DEL bytes in a name", 1, highScoreNamed(QByteArray("a\0b\x01" "c\x7f" "d", 7)), 0},
        Case{"a lone CR inside a name", 1, highScoreNamed("ab\rcd"), 0},
        Case{"U+2028 and U+0085 in a name", 1, highScoreNamed("a\xe2\x80\xa8" "b\xc2\x85" "c"), 0},
        Case{"a byte-order mark before a name", 1, highScoreNamed("\xef\xbb\xbfname"), 0},
        Case{"names far longer than the name box, of four-byte characters", 1,
             highScoreNamed(repeated("\xf0\x9f\x99\x82", 340)), 0},
        Case{"names of 299 characters, the last cut in half at the limit", 1,
             highScoreNamed("x" + repeated("\xf0\x9f\x99\x82", 298)), 0},
        Case{"a file of exactly 64 KiB", 1, sizedHighScore(64 * 1024), 0},
        Case{"a file one byte over 64 KiB", 1, sizedHighScore(64 * 1024 + 1), 1},
        Case{"a board size of 7", 0, "1\r\n1\r\n1\r\n7\r\n", 0},
        Case{"a board size of -1", 0, "1\r\n1\r\n1\r\n-1\r\n", 0},
        Case{"the largest and smallest 16-bit options", 0, "32767\r\n-32768\r\n0\r\n2\r\n", 0},
        Case{"an option one past the 16-bit range", 0, "32768\r\n1\r\n1\r\n0\r\n", 1},
        Case{"lines after the last value", 0, "1\r\n0\r\n1\r\n1\r\nmore\r\n", 0},
        Case{"no line end after the last value", 0, "1\r\n0\r\n1\r\n1", 0},
        Case{"an empty file", 0, "", 1}),
    caseName);

// Every input the fuzzer ever found a fault with.
TEST(SavedFilesFuzzCases, EveryFoundInputIsHandledSoundly)
{
    QDirIterator it(QStringLiteral(TESSOLO_FUZZ_CASES), QDir::Files);
    if (!it.hasNext())
        GTEST_SKIP() << "the fuzzer has found no faulty input yet";
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        QTemporaryDir readFolder, writeFolder;
        const char* fault = fuzzcheck::check(file.readAll(), readFolder.path(), writeFolder.path());
        EXPECT_EQ(fault, nullptr) << qPrintable(file.fileName()) << ": " << fault;
    }
}

}  // namespace
}  // namespace tessolo
