#include "storage/saved_files.h"

#include "storage/game_save.h"
#include "storage/kept_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <random>

namespace tessolo {
namespace {

class SavedFiles : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Opening for writing only also truncates, so a second put replaces the file. A failed assert
    // leaves just this function; the calling test goes on.
    void put(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened gives "<missing>", which keeps it apart from an empty file;
    // both turn up in the tests below.
    QByteArray get(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A state whose every field shows whether the reading reached it.
    static GameState marked()
    {
        // The markers are values the test files do not hold: the times from scores() end at 409,
        // well short of 777. The board size is a valid one, 2, because any other would not survive
        // as a marker in a state that is saved again.
        GameState state;
        state.soundon = state.timerson = state.hidedesktop = 9;
        state.boardsize = 2;
        for (auto& table : state.times.besttime)
            table.fill(777);
        for (auto& table : state.times.bestname)
            table.fill("old");
        return state;
    }

    // The lines are sound, timer, hidden desktop and board size, in that order. They are taken as
    // text so that a test can put something that is no number on a line.
    static QByteArray options(const char* a, const char* b, const char* c, const char* d)
    {
        return QByteArray(a) + "\r\n" + b + "\r\n" + c + "\r\n" + d + "\r\n";
    }

    // 90 lines: the time of slot i of table k is 100 i + k + 1, its name "n<i><k>".
    static QByteArray scores(int lines = 90)
    {
        QByteArray out;
        for (int i = 0; i < 5; ++i) {
            for (int k = 0; k < FastestTimes::kTables; ++k)
                out += QByteArray::number(100 * i + k + 1) + "\r\n";
            for (int k = 0; k < FastestTimes::kTables; ++k)
                out += "n" + QByteArray::number(i) + QByteArray::number(k) + "\r\n";
        }
        const QList<QByteArray> all = out.split('\n');
        return all.mid(0, lines).join('\n') + (lines > 0 ? "\n" : "");
    }

    QTemporaryDir dir;
};

// Five blocks of nine zero times and nine empty names: 5 * (9 * 3 + 9 * 2) = 225 bytes.
QByteArray defaultScores()
{
    QByteArray block = QByteArray("0\r\n").repeated(9) + QByteArray("\r\n").repeated(9);
    return block.repeated(5);
}

TEST_F(SavedFiles, DefaultStateWritesTheExactBytes)
{
    // The board size stays at its default, which is the 0 on the fourth line.
    GameState state;
    state.soundon = state.timerson = state.hidedesktop = 1;
    ASSERT_TRUE(writeSavedFiles(state, dir.path()));
    EXPECT_EQ(get("lastgame.inf"), QByteArray("1\r\n1\r\n1\r\n0\r\n"));
    EXPECT_EQ(get("highscore.inf"), defaultScores());
    EXPECT_EQ(get("highscore.inf").count("\r\n"), 90);
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(SavedFiles, TablesGoToTheirLines)
{
    GameState state;
    // The values sit away from the start so that swapping table and slot would show. Slots 0 to 2
    // take 54 lines, so table 7 in slot 3 is at index 61 from 0; the name at slot 4 of table 2 is
    // at 72 + 9 + 2 = 83.
    state.times.besttime[FastestTimes::tableIndex(2, 1)][3] = -42;  // table 7, slot 3
    state.times.bestname[FastestTimes::tableIndex(0, 2)][4] = "Zed";  // table 2, slot 4
    ASSERT_TRUE(writeSavedFiles(state, dir.path()));
    const QList<QByteArray> lines = get("highscore.inf").split('\n');
    ASSERT_EQ(lines.size(), 91);  // the last line end leaves an empty piece
    EXPECT_EQ(lines[18 * 3 + 7], "-42\r");       // line 18 i + 1 + k, from 1
    EXPECT_EQ(lines[18 * 4 + 9 + 2], "Zed\r");   // line 18 i + 10 + k, from 1
}

TEST_F(SavedFiles, RoundTripKeepsEveryValueAndByte)
{
    GameState state;
    state.soundon = 1;
    state.timerson = 0;
    state.hidedesktop = 1;
    state.boardsize = 2;
    const QString names[] = {
        "Smith, John", "\"Quoted\"", "  spaces both ends  ", "", "Zoë Ørsted", "東京", "🎲 dice",
        "a'b;c", "-1",
    };
    int n = 0;
    for (int k = 0; k < FastestTimes::kTables; ++k)
        for (int i = 0; i < 5; ++i) {
            state.times.besttime[k][i] = static_cast<int16_t>(k * 1000 + i * 7 - 32768 * (k == 8 && i == 4));
            state.times.bestname[k][i] = names[(n++) % 9];
        }
    state.times.besttime[0][0] = 32767;
    ASSERT_TRUE(writeSavedFiles(state, dir.path()));
    const QByteArray first = get("highscore.inf");

    GameState back = marked();
    readSavedFiles(back, dir.path());
    EXPECT_EQ(back.loadfailed, 0);
    EXPECT_EQ(back.soundon, 1);
    EXPECT_EQ(back.timerson, 0);
    EXPECT_EQ(back.hidedesktop, 1);
    EXPECT_EQ(back.boardsize, 2);
    for (int k = 0; k < FastestTimes::kTables; ++k)
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(back.times.besttime[k][i], state.times.besttime[k][i]) << k << " " << i;
            EXPECT_EQ(back.times.bestname[k][i], state.times.bestname[k][i]) << k << " " << i;
        }
    // Slots that are not saved are not read.
    EXPECT_EQ(back.times.besttime[0][5], 777);

    ASSERT_TRUE(writeSavedFiles(back, dir.path()));
    EXPECT_EQ(get("highscore.inf"), first);
}

TEST_F(SavedFiles, ReadsOptionsAndTables)
{
    put("lastgame.inf", options("1", "1", "0", "2"));
    put("highscore.inf", scores());
    GameState state = marked();
    // Set beforehand to show that a good reading clears an earlier failure.
    state.loadfailed = 1;
    readSavedFiles(state, dir.path());
    EXPECT_EQ(state.loadfailed, 0);
    EXPECT_EQ(state.soundon, 1);
    EXPECT_EQ(state.timerson, 1);
    EXPECT_EQ(state.hidedesktop, 0);
    EXPECT_EQ(state.boardsize, 2);
    // Slot 4 of table 8 is 100 * 4 + 8 + 1 = 409. The arrays are indexed table first, while the
    // names are spelled slot first, so bestname[3][2] is "n23".
    EXPECT_EQ(state.times.besttime[8][4], 409);
    EXPECT_EQ(state.times.bestname[8][4], "n48");
    EXPECT_EQ(state.times.besttime[0][0], 1);
    EXPECT_EQ(state.times.bestname[3][2], "n23");
}

// The value counts only where ok is true; a refused line leaves the field as it was.
struct IntegerLine {
    const char* text;
    bool ok;
    int16_t value;
};

// The first line of "lastgame.inf" holds each text; the other lines are good.
TEST_F(SavedFiles, IntegerLines)
{
    // Spaces around the number, leading zeros and a minus sign are accepted. A plus sign, a tab, a
    // decimal point or anything after the number is refused, and so is a value outside -32768 to
    // 32767, which is not clipped or wrapped.
    const IntegerLine cases[] = {
        {"1", true, 1}, {"  1  ", true, 1}, {"-32768", true, -32768}, {"32767", true, 32767},
        {"007", true, 7}, {"-0", true, 0},
        {"", false, 0}, {"   ", false, 0}, {"32768", false, 0}, {"-32769", false, 0},
        {"99999999999999999999", false, 0}, {"+1", false, 0}, {"1x", false, 0}, {"1 2", false, 0},
        {"x", false, 0}, {"-", false, 0}, {"1.0", false, 0}, {"\t1", false, 0},
    };
    put("highscore.inf", scores());
    for (const IntegerLine& c : cases) {
        SCOPED_TRACE(c.text);
        put("lastgame.inf", options(c.text, "0", "0", "1"));
        GameState state = marked();
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.loadfailed, c.ok ? 0 : 1);
        // A refused line must leave the 9 in place, not put a 0 there.
        EXPECT_EQ(state.soundon, c.ok ? c.value : 9);
        // A failure stops the reading of the options at once...
        EXPECT_EQ(state.timerson, c.ok ? 0 : 9);
        // ...and the tables are read all the same.
        EXPECT_EQ(state.times.besttime[0][0], 1);
    }
}

TEST_F(SavedFiles, LineEndsOtherThanCrLf)
{
    // Each line ends at its LF, with or without a CR before it, so this reads as 1, 0, 1, 1. The
    // last value counts although the file stops right after it.
    put("lastgame.inf", "1\n0\r\n1\n1");  // bare LF, no end on the last line
    put("highscore.inf", scores().replace("\r\n", "\n"));
    GameState state = marked();
    readSavedFiles(state, dir.path());
    EXPECT_EQ(state.loadfailed, 0);
    EXPECT_EQ(state.soundon, 1);
    EXPECT_EQ(state.timerson, 0);
    EXPECT_EQ(state.boardsize, 1);
    EXPECT_EQ(state.times.bestname[8][4], "n48");
}

TEST_F(SavedFiles, BoardSizeOutsideTheSizesReadsAsFourByFour)
{
    put("highscore.inf", scores());
    // Each of these is a good 16-bit number, so the line itself does not fail: the size falls back
    // to 0 and loadfailed stays 0. The marker was 2, which shows that the 0 was really set.
    for (const char* size : {"7", "-1", "3", "32767"}) {
        SCOPED_TRACE(size);
        put("lastgame.inf", options("1", "1", "1", size));
        GameState state = marked();
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.boardsize, 0);
        EXPECT_EQ(state.loadfailed, 0);
    }
}

TEST_F(SavedFiles, CutShortKeepsWhatWasRead)
{
    put("lastgame.inf", options("1", "0", "1", "1"));
    put("highscore.inf", scores(30));
    GameState state = marked();
    readSavedFiles(state, dir.path());
    EXPECT_EQ(state.loadfailed, 1);
    EXPECT_EQ(state.soundon, 1);
    // Lines 1..30: slot 0 whole, slot 1's times and its first three names.
    for (int k = 0; k < FastestTimes::kTables; ++k) {
        EXPECT_EQ(state.times.besttime[k][0], k + 1);
        EXPECT_EQ(state.times.bestname[k][0], QString("n0%1").arg(k));
        EXPECT_EQ(state.times.besttime[k][1], 101 + k);
        EXPECT_EQ(state.times.bestname[k][1], k < 3 ? QString("n1%1").arg(k) : QString("old"));
        EXPECT_EQ(state.times.besttime[k][2], 777);
    }
}

TEST_F(SavedFiles, MissingOrUnreadableFiles)
{
    // Either file missing is enough for loadfailed, but each file's values depend on that file
    // alone. A folder under the name of the options file counts the same as no file.
    const struct {
        const char* name;
        bool lastgame;  // present and good
        bool highscore;
        bool lastgameIsFolder;
        bool optionsRead;
    } cases[] = {
        {"no files", false, false, false, false},
        {"no options file: the tables are read all the same", false, true, false, false},
        {"no tables", true, false, false, true},
        {"a folder in place of the options file", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case, so that no file from an earlier case makes up for a
        // missing one.
        QTemporaryDir here;
        if (c.lastgame) {
            QFile f(here.filePath("lastgame.inf"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(options("1", "1", "1", "1"));
        }
        if (c.lastgameIsFolder) {
            ASSERT_TRUE(QDir(here.path()).mkdir("lastgame.inf"));
        }
        if (c.highscore) {
            QFile f(here.filePath("highscore.inf"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(scores());
        }
        GameState state = marked();
        readSavedFiles(state, here.path());
        EXPECT_EQ(state.loadfailed, 1);
        EXPECT_EQ(state.soundon, c.optionsRead ? 1 : 9);
        EXPECT_EQ(state.times.besttime[0][0], c.highscore ? 1 : 777);
        EXPECT_EQ(state.times.bestname[8][4], c.highscore ? "n48" : "old");
    }
}

// An options file cut short (or garbage, or too big) no longer costs the
// tables: they are read, the check stays off, and what memory holds after
// the reading is what the next save starts from.
TEST_F(SavedFiles, TablesAreReadWhateverHappenedToTheOptions)
{
    const struct {
        const char* name;
        QByteArray lastGame;
        int soundon;
    } cases[] = {
        {"cut to two lines", "1\r\n1\r\n", 1},
        {"garbage", "\xff\x00\r\nzz", 9},
        {"over the limit", options("1", "1", "1", "1") + QByteArray(kMaxSavedFileSize, '\n'), 9},
        {"empty", "", 9},
    };
    put("highscore.inf", scores());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put("lastgame.inf", c.lastGame);
        GameState state = marked();
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.loadfailed, 1);
        EXPECT_EQ(state.soundon, c.soundon);
        EXPECT_EQ(state.boardsize, 2);
        EXPECT_EQ(state.times.besttime[0][0], 1);
        EXPECT_EQ(state.times.bestname[8][4], "n48");
        for (int k = 0; k < FastestTimes::kTables; ++k)
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(state.timesOnDisk.besttime[k][i], state.times.besttime[k][i]);
        // Saved again, no time is lost.
        ASSERT_TRUE(writeSavedFiles(state, dir.path()));
        EXPECT_EQ(get("highscore.inf"), scores());
    }
}

TEST_F(SavedFiles, NamesFromElsewhere)
{
    // A name is read as UTF-8 only if all its bytes are valid UTF-8, otherwise as Windows-1252.
    // Bytes with no character there, such as 0x81, and control characters are dropped. One literal
    // is split in two because a "c" straight after \x01 would be taken as another hex digit.
    const struct {
        const char* name;
        QByteArray bytes;
        QString read;
    } cases[] = {
        {"UTF-8", "Ren\xc3\xa9 \xe2\x82\xac", QString::fromUtf8("René €")},
        {"Windows-1252", "Ren\xe9 \x80 \x93x\x94", QString::fromUtf8("René € “x”")},
        {"undefined Windows-1252 byte", "a\x81z\xff", QString::fromUtf8("azÿ")},
        {"overlong UTF-8 is no UTF-8", "\xc0\xaf", QString::fromUtf8("À¯")},
        {"control characters", "a\tb\x01" "c\x7f", "abc"},
        {"a lone CR inside", "left\rright", "leftright"},
    };
    put("lastgame.inf", options("0", "0", "0", "0"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray file = scores();
        // "n00" with its line end is found once, as the first name of table 0, so only that line
        // changes.
        file.replace("n00\r\n", c.bytes + "\r\n");
        put("highscore.inf", file);
        GameState state = marked();
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.loadfailed, 0);
        EXPECT_EQ(state.times.bestname[0][0], c.read);
        // The next name must still be on its own line: a CR inside the name before it must not
        // count as a line end.
        EXPECT_EQ(state.times.bestname[1][0], "n01");
    }
}

// A name whose last byte could begin a UTF-8 sequence (é is 0xE9 in
// Windows-1252, and 0xE0..0xEF begins three bytes of UTF-8) is no UTF-8: its
// last letter is kept. Each name stands on a middle line and on the last line
// of the file, that one without its line end.
TEST_F(SavedFiles, NamesEndingInEveryKindOfByte)
{
    // One incomplete sequence turns the whole name into Windows-1252: 0xE2 0x82 at the end reads
    // as "â‚", two letters, and not as a broken or shortened character.
    const struct {
        const char* name;
        QByteArray bytes;
        QString read;
    } cases[] = {
        {"plain letter", "Jose", "Jose"},
        {"Windows-1252 in 0x80..0xBF, never a first byte", "Caf\x80", QString::fromUtf8("Caf€")},
        {"Windows-1252 0xC0, 0xC1: never UTF-8", "Jos\xc1", QString::fromUtf8("JosÁ")},
        {"Windows-1252 in 0xC2..0xDF, the first of two", "Stra\xdf", QString::fromUtf8("Straß")},
        {"Windows-1252 0xC3, the first of two", "Jos\xc3", QString::fromUtf8("JosÃ")},
        {"Windows-1252 in 0xE0..0xEF, the first of three", "Jos\xe9", QString::fromUtf8("José")},
        {"Windows-1252 0xEB, the first of three", "Zo\xeb", QString::fromUtf8("Zoë")},
        {"Windows-1252 in 0xF0..0xF4, the first of four", "Nu\xf1", QString::fromUtf8("Nuñ")},
        {"Windows-1252 in 0xF5..0xFF, never UTF-8", "M\xfc", QString::fromUtf8("Mü")},
        {"two bytes of three", "x\xe2\x82", QString::fromUtf8("xâ‚")},
        {"three bytes of four", "x\xf0\x9f\x8e", QString::fromUtf8("xðŸŽ")},
        {"UTF-8 of two bytes", "Jos\xc3\xa9", QString::fromUtf8("José")},
        {"UTF-8 of three bytes", "x\xe2\x82\xac", QString::fromUtf8("x€")},
        {"UTF-8 of four bytes", "x\xf0\x9f\x8e\xb2", QString::fromUtf8("x🎲")},
    };
    put("lastgame.inf", options("0", "0", "0", "0"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray file = scores();
        file.replace("n00\r\n", c.bytes + "\r\n");
        // This replaces the last name and its line end too, so the file stops on the name's last
        // byte. A decoder that looks one byte ahead finds nothing there.
        file.replace("n48\r\n", c.bytes);
        put("highscore.inf", file);
        GameState state = marked();
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.loadfailed, 0);
        EXPECT_EQ(state.times.bestname[0][0], c.read);
        EXPECT_EQ(state.times.bestname[1][0], "n01");
        EXPECT_EQ(state.times.bestname[8][4], c.read);
        // What was read is saved as it reads.
        ASSERT_TRUE(writeSavedFiles(state, dir.path()));
        GameState back;
        readSavedFiles(back, dir.path());
        EXPECT_EQ(back.times.bestname[0][0], c.read);
    }
}

TEST_F(SavedFiles, NamesNeverBreakTheLines)
{
    GameState state;
    // The breaks are taken out, not turned into spaces. One left in a name would push the
    // following lines down by one, and a name would then stand where a time is expected.
    state.times.bestname[0][0] = "two\r\nlines";
    // Two breaks outside ASCII, the paragraph separator and the next-line control, have to go as
    // well.
    state.times.bestname[4][2] = QString("para") + QChar(0x2029) + "graph" + QChar(0x0085);
    ASSERT_TRUE(writeSavedFiles(state, dir.path()));
    const QByteArray bytes = get("highscore.inf");
    EXPECT_EQ(bytes.count('\n'), 90);
    EXPECT_EQ(bytes.count('\r'), 90);
    GameState back;
    readSavedFiles(back, dir.path());
    EXPECT_EQ(back.loadfailed, 0);
    EXPECT_EQ(back.times.bestname[0][0], "twolines");
    EXPECT_EQ(back.times.bestname[4][2], "paragraph");
}

TEST(CleanPlayerName, KeepsPrintableTextWhole)
{
    const QString emoji = QString::fromUtf8("🎲");
    // The length limit counts whole characters, not 16-bit units: a die takes two units, and still
    // kMaxNameLength of them are kept. A half of such a pair without its partner is dropped, as in
    // the case with "b" standing between the halves.
    const struct {
        const char* name;
        QString in;
        QString out;
    } cases[] = {
        {"plain", "  Ann, \"Bo\"  ", "  Ann, \"Bo\"  "},
        {"controls and separators", QString("a\nb\r\tc") + QChar(0x2028) + QChar(0x9f) + "d", "abcd"},
        {"characters beyond 16 bits", emoji + "x", emoji + "x"},
        {"half a character", QString("a") + QChar(0xd83c) + "b" + QChar(0xdfb2), "ab"},
        {"longest name", QString(300, 'x'), QString(kMaxNameLength, 'x')},
        {"longest name of wide characters", emoji.repeated(300), emoji.repeated(kMaxNameLength)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cleanPlayerName(c.in), c.out) << c.name;
    }
}

TEST_F(SavedFiles, LongestNamesStillReadBack)
{
    GameState state;
    // Far over the name limit and four bytes a character in UTF-8, so the names are cut on writing
    // and the file comes out close to its largest.
    for (auto& table : state.times.bestname)
        table.fill(QString::fromUtf8("🎲").repeated(1000));
    ASSERT_TRUE(writeSavedFiles(state, dir.path()));
    // The reader refuses a file over this size, so the longest names must fit, or the game could
    // not read its own tables. Raising kMaxNameLength has to keep this true.
    EXPECT_LE(get("highscore.inf").size(), kMaxSavedFileSize);
    GameState back;
    readSavedFiles(back, dir.path());
    EXPECT_EQ(back.loadfailed, 0);
    // size() counts 16-bit units, and each die is two of them.
    EXPECT_EQ(back.times.bestname[8][4].size(), 2 * kMaxNameLength);
}

// Both saved files as written before a reading, and what the reading gives:
// whether it failed, and, where the reading should or should not have reached
// them, the options' first field and the first table's first time (0: not
// looked at).
struct ReadCase {
    const char* what;
    QByteArray lastGame;
    QByteArray highScore;
    // This one is compared in each case, so a 0 here means that the reading must succeed, not that
    // it is passed over.
    int16_t loadfailed;
    int16_t soundon;
    int16_t firstTime;
};

// Puts both files of a case on disk, reads them into a marked state and compares only what the
// case asks for. An expected 9 or 777 says that the reading must not have reached that field.
class SavedFilesReading : public SavedFiles {
protected:
    void expectReading(const ReadCase& c)
    {
        SCOPED_TRACE(c.what);
        put("lastgame.inf", c.lastGame);
        put("highscore.inf", c.highScore);
        GameState state = marked();
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.loadfailed, c.loadfailed);
        if (c.soundon != 0) {
            EXPECT_EQ(state.soundon, c.soundon);
        }
        if (c.firstTime != 0) {
            EXPECT_EQ(state.times.besttime[0][0], c.firstTime);
        }
    }
};

TEST_F(SavedFilesReading, GarbageFails)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 gen(12345);
    QByteArray garbage;
    for (int i = 0; i < 4000; ++i)
        garbage.append(static_cast<char>(gen() & 0xff));
    // Without this, the random bytes could by chance begin with a digit and a line end, and the
    // first line would be read.
    garbage.prepend("\x01\xfe");  // never a number, whatever follows
    const ReadCase cases[] = {
        {"garbage tables", options("1", "1", "1", "1"), garbage, 1, 1, 777},
        {"garbage options", garbage, garbage, 1, 9, 0},
    };
    for (const ReadCase& c : cases)
        expectReading(c);
}

TEST_F(SavedFilesReading, FileOverTheLimitIsRefusedUnread)
{
    // Good lines to the exact limit read; one byte more is refused.
    const QByteArray good = scores();
    // The filler brings the file to exactly kMaxSavedFileSize. It stands after the 90th line,
    // where the reader no longer looks, so the file at the limit still reads without a failure.
    const QByteArray fill = QByteArray(static_cast<qsizetype>(kMaxSavedFileSize) - good.size(), '#');
    // "0\r\n" is three bytes, so this is just under 10 MiB of lines that would each read as a
    // time. The first time staying at 777 shows that none was taken.
    const QByteArray huge = QByteArray("0\r\n").repeated(10 * 1024 * 1024 / 3);
    const QByteArray goodOptions = options("1", "1", "1", "1");
    const ReadCase cases[] = {
        {"tables at the limit", goodOptions, good + fill, 0, 0, 0},
        {"tables a byte over", goodOptions, good + fill + "#", 1, 1, 777},
        {"tables of good lines far over", goodOptions, huge, 1, 0, 777},
        {"options far over", goodOptions + QByteArray(10 * 1024 * 1024, '\n'), huge, 1, 9, 0},
    };
    for (const ReadCase& c : cases)
        expectReading(c);
}

TEST_F(SavedFiles, PipeInPlaceOfAFileIsRefusedWithoutWaiting)
{
    put("lastgame.inf", options("1", "1", "1", "1"));
    // Opening a pipe for reading normally waits until something opens it for writing, and here
    // nothing does.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("highscore.inf")).constData(), 0600), 0);
    GameState state = marked();
    // Read on another thread with a time limit, so a reading that waits becomes a failed test and
    // not a hung run.
    auto reading = std::async(std::launch::async, [&] { readSavedFiles(state, dir.path()); });
    const bool finished = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // A stuck reading must be let go before the test ends, because the future from std::async
    // waits for its thread when it is destroyed.
    if (!finished) {
        // Free the stuck reading: a writer that comes and goes gives it an end of file.
        QFile writer(path("highscore.inf"));
        (void)writer.open(QIODevice::WriteOnly);
        writer.close();
        reading.wait();
    }
    EXPECT_TRUE(finished) << "the reading waited on a pipe";
    EXPECT_EQ(state.loadfailed, 1);
    EXPECT_EQ(state.soundon, 1);
    EXPECT_EQ(state.times.besttime[0][0], 777);
}

TEST_F(SavedFiles, WritingReplacesLongerFilesWhole)
{
    // Both are much longer than what replaces them, 12 and 225 bytes, so writing over the start
    // without cutting the rest would leave a tail of junk.
    put("lastgame.inf", QByteArray(5000, 'x'));
    put("highscore.inf", QByteArray(50000, 'y'));
    GameState state;
    ASSERT_TRUE(writeSavedFiles(state, dir.path()));
    EXPECT_EQ(get("lastgame.inf"), QByteArray("0\r\n0\r\n0\r\n0\r\n"));
    EXPECT_EQ(get("highscore.inf"), defaultScores());
}

// Tests run as root, so a folder cannot be made unwritable by its mode:
// a regular file or a folder stands where the path needs the other.
TEST_F(SavedFiles, FailedWritingLeavesOldFilesAlone)
{
    GameState state;
    state.soundon = 1;

    // The game folder is a regular file: nothing can be made in it.
    put("notafolder", "plain");
    EXPECT_FALSE(writeSavedFiles(state, path("notafolder")));
    EXPECT_EQ(get("notafolder"), QByteArray("plain"));

    // The options file cannot be replaced: the tables are not written.
    QTemporaryDir first;
    ASSERT_TRUE(QDir(first.path()).mkdir("lastgame.inf"));
    {
        QFile old(first.filePath("highscore.inf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old scores");
    }
    EXPECT_FALSE(writeSavedFiles(state, first.path()));
    {
        QFile old(first.filePath("highscore.inf"));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old scores"));
    }
    // Just the folder and the old scores: the failed save left neither a temporary file nor a copy
    // behind.
    EXPECT_EQ(QDir(first.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);

    // The tables cannot be replaced: the options are, the failure is reported.
    QTemporaryDir second;
    ASSERT_TRUE(QDir(second.path()).mkdir("highscore.inf"));
    // False means that not everything was saved, not that nothing was: the options are already on
    // disk by then.
    EXPECT_FALSE(writeSavedFiles(state, second.path()));
    QFile options(second.filePath("lastgame.inf"));
    ASSERT_TRUE(options.open(QIODevice::ReadOnly));
    EXPECT_EQ(options.readAll(), QByteArray("1\r\n0\r\n0\r\n0\r\n"));
    EXPECT_EQ(QDir(second.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

// What a save says it wrote, for the words the player is told: whether the
// options went to the disk even where the tables did not, by the file
// write and by the whole save of a board's Exit alike.
TEST_F(SavedFiles, SaysWhetherTheOptionsWereWritten)
{
    const struct {
        const char* what;
        const char* inTheWay;  // a folder of this name stands in the game folder; null: none
        bool noFolder;         // the game folder itself is missing
        KeptFileFailure failure;
        bool optionsWritten;
    } cases[] = {
        {"both written", nullptr, false, KeptFileFailure::None, true},
        {"lastgame.inf in the way", "lastgame.inf", false, KeptFileFailure::NotAFile, false},
        {"highscore.inf in the way", "highscore.inf", false, KeptFileFailure::NotAFile, true},
        {"no game folder", nullptr, true, KeptFileFailure::NoFolder, false},
    };
    GameState state;
    state.soundon = 1;
    for (const auto& c : cases) {
        for (const bool wholeSave : {false, true}) {
            QTemporaryDir here;
            ASSERT_TRUE(here.isValid());
            const QString folder = c.noFolder ? here.filePath(QStringLiteral("gone")) : here.path();
            if (c.inTheWay) {
                ASSERT_TRUE(QDir(here.path()).mkdir(QString::fromLatin1(c.inTheWay)));
            }
            GameState saved = state;
            const SavedFilesResult result =
                wholeSave ? saveGame(saved, nullptr, folder) : writeSavedFiles(saved, folder);
            const std::string what = std::string(c.what) + (wholeSave ? ", whole save" : ", files alone");
            EXPECT_EQ(result.failure, c.failure) << what;
            EXPECT_EQ(result.optionsWritten, c.optionsWritten) << what;
            QFile lastGame(QDir(folder).filePath(QStringLiteral("lastgame.inf")));
            EXPECT_EQ(lastGame.open(QIODevice::ReadOnly) && lastGame.readAll() == options("1", "0", "0", "0"),
                      c.optionsWritten)
                << what;
        }
    }
}

// A saved file that is there but does not read to its end is kept beside
// it, once, before a save replaces it; a later damaged file replaces that copy.
TEST_F(SavedFiles, DamagedFileIsKeptBesideItBeforeItIsReplaced)
{
    // Each case damages the file twice in different ways, to tell the later copy from the first.
    // An empty file counts as damaged and gets an empty copy, and scores(89) is damaged by missing
    // only its last line.
    const struct {
        const char* name;
        const char* file;
        QByteArray damaged;
        QByteArray damagedLater;
    } cases[] = {
        {"options cut short", "lastgame.inf", "1\r\n1\r\n", "7\r\n"},
        {"options of garbage", "lastgame.inf", "\xff\x00zz\r\n", "x"},
        {"empty options", "lastgame.inf", "", "1"},
        {"options over the limit", "lastgame.inf", QByteArray(kMaxSavedFileSize + 1, '1'), "?"},
        {"tables cut after 30 lines", "highscore.inf", scores(30), scores(89)},
        {"tables of garbage", "highscore.inf", "\x01\xfe\r\n\x80", scores(2)},
        {"tables over the limit", "highscore.inf", scores() + QByteArray(kMaxSavedFileSize, '#'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool isOptions = QByteArray(c.file) == "lastgame.inf";
        const QByteArray kept = QByteArray(c.file) + ".damaged";
        // Copies from the case before would otherwise be taken for copies made in this one.
        QFile::remove(path("lastgame.inf.damaged"));
        QFile::remove(path("highscore.inf.damaged"));
        put("lastgame.inf", options("1", "1", "1", "1"));
        put("highscore.inf", scores());
        put(c.file, c.damaged);

        GameState state;
        readSavedFiles(state, dir.path());
        EXPECT_EQ(state.loadfailed, 1);
        state.soundon = 0;
        ASSERT_TRUE(writeSavedFiles(state, dir.path()));
        EXPECT_EQ(get(kept.constData()), c.damaged);
        // How many option values were read depends on the damage, so for damaged options only the
        // four lines are counted. With damaged tables the options were read whole, and all but the
        // changed sound must come back.
        if (isOptions)
            EXPECT_EQ(get("lastgame.inf").count("\r\n"), 4);
        else
            EXPECT_EQ(get("lastgame.inf"), QByteArray("0\r\n1\r\n1\r\n1\r\n"));
        const QByteArray tables = get("highscore.inf");
        EXPECT_EQ(tables.count("\r\n"), 90);
        // The other file read whole: no copy of it.
        EXPECT_FALSE(QFile::exists(path(isOptions ? "highscore.inf.damaged" : "lastgame.inf.damaged")));

        // Saved again: the file now reads, the copy stays as it was.
        state.soundon = 1;
        ASSERT_TRUE(writeSavedFiles(state, dir.path()));
        EXPECT_EQ(get(kept.constData()), c.damaged);

        // Damaged again: this one is kept in place of the first.
        put(c.file, c.damagedLater);
        // There is no reading between the damage and this save, so the save itself must look at
        // the file on disk and cannot rely on loadfailed from earlier.
        ASSERT_TRUE(writeSavedFiles(state, dir.path()));
        EXPECT_EQ(get(kept.constData()), c.damagedLater);
        // The tables in memory did not change, so the file must be the same as after the first
        // save.
        EXPECT_EQ(get("highscore.inf"), tables);
    }
}

TEST_F(SavedFiles, MissingOrGoodFilesAreWrittenWithoutACopy)
{
    GameState state;
    // The first save finds no files and the second finds good ones; neither is a reason to make a
    // copy.
    ASSERT_TRUE(writeSavedFiles(state, dir.path()));
    ASSERT_TRUE(writeSavedFiles(state, dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"highscore.inf", "lastgame.inf"}));
}

// Whatever stands in the place of the copy of a damaged file, the save goes
// ahead and the damaged bytes are kept all the same, under the first of the
// numbered names that can take them; what stands there is left as it was.
TEST_F(SavedFiles, DamagedFileIsKeptWhateverStandsInThePlaceOfItsCopy)
{
    // What stands at the copy's name before the save. FolderAndFirstNumber blocks the first
    // numbered name as well, which makes ".damaged.2" the first one free.
    enum class Thing { Folder, Pipe, LinkToFile, DanglingLink, Unwritable, FolderAndFirstNumber };
    const struct {
        const char* name;
        const char* file;
        Thing thing;
        const char* keptAs;
    } cases[] = {
        {"options, a folder", "lastgame.inf", Thing::Folder, "lastgame.inf.damaged.1"},
        {"tables, a folder", "highscore.inf", Thing::Folder, "highscore.inf.damaged.1"},
        {"options, a pipe", "lastgame.inf", Thing::Pipe, "lastgame.inf.damaged.1"},
        {"tables, a pipe", "highscore.inf", Thing::Pipe, "highscore.inf.damaged.1"},
        {"options, a link to a file", "lastgame.inf", Thing::LinkToFile, "lastgame.inf.damaged.1"},
        {"tables, a dangling link", "highscore.inf", Thing::DanglingLink, "highscore.inf.damaged.1"},
        // An earlier copy that may not be written is still the game's to replace.
        {"options, an unwritable copy", "lastgame.inf", Thing::Unwritable, "lastgame.inf.damaged"},
        {"tables, folders at the first two names", "highscore.inf", Thing::FolderAndFirstNumber,
         "highscore.inf.damaged.2"},
    };
    const QByteArray damaged = "1\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir here;
        QTemporaryDir elsewhere;
        const bool isOptions = QByteArray(c.file) == "lastgame.inf";
        // Gives the encoded path that mkdir, mkfifo, symlink and lstat need.
        auto at = [&here](const QByteArray& name) { return QFile::encodeName(here.filePath(QString::fromLatin1(name))); };
        auto write = [](const QByteArray& name, const QByteArray& bytes) {
            QFile f(QFile::decodeName(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // Only the file under test is damaged: one option line of four, or 30 table lines of 90.
        write(at("lastgame.inf"), isOptions ? damaged : options("1", "1", "1", "1"));
        write(at("highscore.inf"), isOptions ? scores() : scores(30));
        const QByteArray place = at(QByteArray(c.file) + ".damaged");
        const QByteArray target = QFile::encodeName(elsewhere.filePath("target"));
        // Two cases fall through on purpose: the numbered folder is made before the plain one, and
        // the link's target is written before the link that both link cases share.
        switch (c.thing) {
        case Thing::FolderAndFirstNumber: ASSERT_EQ(::mkdir((place + ".1").constData(), 0700), 0); [[fallthrough]];
        case Thing::Folder: ASSERT_EQ(::mkdir(place.constData(), 0700), 0); break;
        case Thing::Pipe: ASSERT_EQ(::mkfifo(place.constData(), 0600), 0); break;
        case Thing::LinkToFile: write(target, "another file"); [[fallthrough]];
        case Thing::DanglingLink: ASSERT_EQ(::symlink(target.constData(), place.constData()), 0); break;
        case Thing::Unwritable:
            write(place, "an earlier copy");
            ASSERT_EQ(::chmod(place.constData(), 0), 0);
            break;
        }
        // lstat looks at the link itself; stat would follow it and fail on the dangling one.
        struct stat before {};
        ASSERT_EQ(::lstat(place.constData(), &before), 0);

        GameState state;
        readSavedFiles(state, here.path());
        EXPECT_EQ(state.loadfailed, 1);
        state.soundon = 0;
        EXPECT_TRUE(writeSavedFiles(state, here.path()));
        QFile kept(here.filePath(QString::fromLatin1(c.keptAs)));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), isOptions ? damaged : scores(30));
        // Both saved: the options as in memory, the tables whole.
        QFile options(here.filePath("lastgame.inf"));
        ASSERT_TRUE(options.open(QIODevice::ReadOnly));
        // Damaged options gave only the sound, which is then set to 0, so the other three are
        // defaults. With damaged tables the options were read whole, and only the sound differs.
        EXPECT_EQ(options.readAll(), isOptions ? QByteArray("0\r\n0\r\n0\r\n0\r\n") : QByteArray("0\r\n1\r\n1\r\n1\r\n"));
        GameState reread;
        readSavedFiles(reread, here.path());
        EXPECT_EQ(reread.loadfailed, 0);

        struct stat after {};
        // An earlier copy is meant to be replaced, so it may become another file. Anything else
        // must keep its inode and mode, which shows that it was not removed and made again.
        if (c.thing != Thing::Unwritable) {
            ASSERT_EQ(::lstat(place.constData(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
        if (c.thing == Thing::LinkToFile) {
            QFile f(QFile::decodeName(target));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("another file"));
        }
        if (c.thing == Thing::DanglingLink) {
            // Writing the copy through the link would have created the target.
            EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(target)));
        }

        // Damaged again: the numbered copy is replaced, no further one made.
        write(at(c.file), "x");
        EXPECT_TRUE(writeSavedFiles(state, here.path()));
        QFile later(here.filePath(QString::fromLatin1(c.keptAs)));
        ASSERT_TRUE(later.open(QIODevice::ReadOnly));
        EXPECT_EQ(later.readAll(), QByteArray("x"));
        EXPECT_FALSE(QFileInfo::exists(here.filePath(QString::fromLatin1(c.file) + ".damaged.3")));
    }
}

// Only where no name at all can take the copy is the damaged file not
// replaced: nothing the game could not read is ever lost.
TEST_F(SavedFiles, DamagedFileThatCannotBeKeptIsNotReplaced)
{
    put("lastgame.inf", "1\r\n");
    put("highscore.inf", scores(30));
    // Folders take the plain name and each number up to kMaxDamagedNumber, so every name a copy
    // could get is in use.
    auto blockAll = [this](const QString& file) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(file + ".damaged"));
        for (int n = 1; n <= kMaxDamagedNumber; ++n)
            ASSERT_TRUE(QDir(dir.path()).mkdir(file + ".damaged." + QString::number(n)));
    };
    blockAll(QStringLiteral("highscore.inf"));
    GameState state;
    // The options are written first and their damaged file still finds a free name, so they are
    // saved; only the tables are held back. The state was never read from disk, hence the four
    // zeros.
    EXPECT_FALSE(writeSavedFiles(state, dir.path()));
    EXPECT_EQ(get("highscore.inf"), scores(30));
    EXPECT_EQ(get("lastgame.inf"), QByteArray("0\r\n0\r\n0\r\n0\r\n"));
    EXPECT_EQ(get("lastgame.inf.damaged"), QByteArray("1\r\n"));

    // The copy just made has to go, or blockAll could not make a folder under that name.
    ASSERT_TRUE(QFile::remove(path("lastgame.inf.damaged")));
    blockAll(QStringLiteral("lastgame.inf"));
    // The last save left a good options file, so it is damaged again here to bring the copy into
    // play.
    put("lastgame.inf", "2\r\n");
    EXPECT_FALSE(writeSavedFiles(state, dir.path()));
    EXPECT_EQ(get("lastgame.inf"), QByteArray("2\r\n"));
    // A failed options file skips the tables.
    EXPECT_EQ(get("highscore.inf"), scores(30));
}

// A symbolic link or a pipe in the place of a saved file: never read, never
// written through, never replaced. Saving it fails like any failed save.
TEST_F(SavedFiles, LinksAndPipesInPlaceOfASavedFileAreLeftAlone)
{
    enum class Thing { LinkToGoodFile, DanglingLink, Pipe };
    const struct {
        const char* name;
        const char* file;
        Thing thing;
    } cases[] = {
        {"options linked to a good file", "lastgame.inf", Thing::LinkToGoodFile},
        {"tables linked to a good file", "highscore.inf", Thing::LinkToGoodFile},
        {"options as a dangling link", "lastgame.inf", Thing::DanglingLink},
        {"tables as a dangling link", "highscore.inf", Thing::DanglingLink},
        {"options as a pipe", "lastgame.inf", Thing::Pipe},
        {"tables as a pipe", "highscore.inf", Thing::Pipe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir here;
        QTemporaryDir elsewhere;
        const bool isOptions = QByteArray(c.file) == "lastgame.inf";
        // The target holds bytes that would read without a failure, so a refusal can only come
        // from the link itself.
        const QByteArray good = isOptions ? options("1", "1", "1", "1") : scores();
        const QString target = elsewhere.filePath("target");
        {
            QFile f(here.filePath(isOptions ? "highscore.inf" : "lastgame.inf"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(isOptions ? scores() : options("1", "1", "1", "1"));
        }
        const QString place = here.filePath(c.file);
        if (c.thing == Thing::Pipe) {
            ASSERT_EQ(mkfifo(QFile::encodeName(place).constData(), 0600), 0);
        } else {
            if (c.thing == Thing::LinkToGoodFile) {
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(good);
            }
            // The link is made at `place` and points to `target`, which does not have to exist.
            ASSERT_TRUE(QFile::link(target, place));
        }

        GameState state = marked();
        readSavedFiles(state, here.path());
        EXPECT_EQ(state.loadfailed, 1);
        // The file in question leaves its markers in the state, while the other one is read as
        // usual.
        EXPECT_EQ(state.soundon, isOptions ? 9 : 1);
        EXPECT_EQ(state.times.besttime[0][0], isOptions ? 1 : 777);

        state.soundon = 0;
        // The save may not replace the link or pipe either, so it reports failure instead of
        // putting a regular file in its place.
        EXPECT_FALSE(writeSavedFiles(state, here.path()));
        const QFileInfo now(place);
        if (c.thing == Thing::Pipe) {
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(place).constData(), &info), 0);
            EXPECT_TRUE(S_ISFIFO(info.st_mode));
        } else {
            EXPECT_TRUE(now.isSymLink());
            EXPECT_EQ(now.symLinkTarget(), target);
        }
        // The link's target is as it was, or still not there.
        if (c.thing == Thing::LinkToGoodFile) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), good);
        } else {
            // Also holds for the pipe, where nothing was ever put at the target.
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                  c.thing == Thing::LinkToGoodFile ? 1 : 0);
        // The options went before the tables; nothing was kept as damaged.
        QFile other(here.filePath(isOptions ? "highscore.inf" : "lastgame.inf"));
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        // With the options blocked, the save stops before the tables, which keep their bytes. With
        // the tables blocked, the options are already written with the new sound value.
        EXPECT_EQ(other.readAll(), isOptions ? scores() : QByteArray("0\r\n1\r\n1\r\n1\r\n"));
        // QDir::System is needed here, since Qt leaves pipes and dangling links out of the listing
        // without it.
        EXPECT_EQ(QDir(here.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    }
}

}  // namespace
}  // namespace tessolo

namespace tessolo {
namespace {

// The game names its files relative to its working folder.
TEST(SavedFilesInWorkingFolder, WritesAndReadsThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    GameState state;
    state.boardsize = 1;
    state.times.besttime[4][0] = 12;
    const bool written = writeSavedFiles(state).ok();
    GameState back;
    readSavedFiles(back);
    QDir::setCurrent(before);
    ASSERT_TRUE(written);
    EXPECT_TRUE(QFile::exists(dir.filePath("lastgame.inf")));
    EXPECT_EQ(back.loadfailed, 0);
    EXPECT_EQ(back.boardsize, 1);
    EXPECT_EQ(back.times.besttime[4][0], 12);
}

}  // namespace
}  // namespace tessolo
