// An unfinished puzzle kept between runs: states of every board written and
// read back and laid out again, every kind of bad text and bad file refused
// and set aside, and the writing that never shows a torn file.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/graded_puzzle.h"
#include "board/kept_puzzle.h"
#include "core/game_folder.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "storage/unfinished_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tessolo {
namespace {

// A board in play, moved through `moves` steps of the game's own kinds.
struct Played {
    GameState game;
    std::unique_ptr<BoardPlay> play;

    Played(int boardsize, int level, int timerson)
    {
        game.level = static_cast<int16_t>(level);
        game.timerson = static_cast<int16_t>(timerson);
        play = std::make_unique<BoardPlay>(boardVariant(boardsize), game);
        play->load();
    }
    const BoardVariant& v() const { return play->variant(); }
    std::vector<int> freeCells() const
    {
        std::vector<int> cells;
        for (int cell = 0; cell < v().cellCount(); ++cell)
            if (!play->isGiven(cell))
                cells.push_back(cell);
        return cells;
    }
    // The solution's piece for a cell, as the board puts it there.
    int pieceFor(int cell) const
    {
        const int n = v().n;
        return v().pieceFor(play->solution().grid.at(cell % n, cell / n), cell / n);
    }
};

enum class Steps { Fresh, SomePlaced, UndoneAndRedo, JoinedMoves, LooseAndHinted, SolutionShown, FullAndWrong, Graded, Marked };

struct StateCase {
    const char* name;
    int boardsize;
    int level;
    int timerson;
    Steps steps;
    int16_t seconds;
    int pictureSet;
};

void playSteps(Played& p, Steps steps)
{
    BoardPlay& play = *p.play;
    const std::vector<int> free = p.freeCells();
    switch (steps) {
    case Steps::Fresh:
        break;
    case Steps::SomePlaced:
        for (std::size_t i = 0; i < 3; ++i)
            play.moveToCell(p.pieceFor(free[i]), free[i]);
        break;
    case Steps::UndoneAndRedo:
        for (std::size_t i = 0; i < 4; ++i)
            play.moveToCell(p.pieceFor(free[i]), free[i]);
        play.undo();
        play.undo();
        play.redo();
        break;
    case Steps::JoinedMoves: {
        play.moveToCell(p.pieceFor(free[0]), free[0]);
        const std::size_t before = play.history().size();
        play.moveTo(p.pieceFor(free[0]), p.v().trayRect(p.pieceFor(free[0])).topLeft());
        play.moveToCell(p.pieceFor(free[1]), free[0]);
        play.joinMovesSince(before);
        play.undo();  // the joined pair goes onto the redo history together
        break;
    }
    case Steps::LooseAndHinted:
        // A piece left where a drag dropped it, off the grid and the tray.
        play.press(p.pieceFor(free[0]));
        play.drag(p.pieceFor(free[0]), {0, 0}, true);
        play.release(p.pieceFor(free[0]));
        play.noteHint();
        break;
    case Steps::SolutionShown:
        play.command(BoardCommand::ShowSolution);
        break;
    case Steps::Graded: {
        // The board's hardest grade, and a piece placed in it.
        SeededRandom random;
        const int grade = static_cast<int>(boardGrades(p.v()).size()) - 1;
        play.dealGraded(grade, makeGradedStart(p.v(), random, grade));
        const std::vector<int> cells = p.freeCells();
        play.moveToCell(p.pieceFor(cells[0]), cells[0]);
        break;
    }
    case Steps::Marked:
        // Pencil marks filled in, one taken out, pieces placed tidying them,
        // and the last placing undone: marks in the state and both histories.
        play.fillMarks();
        play.toggleMark(free[3], p.v().pictureOf(p.pieceFor(free[3])));
        play.moveToCell(p.pieceFor(free[0]), free[0]);
        play.moveToCell(p.pieceFor(free[1]), free[1]);
        play.undo();
        break;
    case Steps::FullAndWrong: {
        // Every free cell filled with the solution's pieces but two swapped.
        std::vector<int> pieces;
        for (int cell : free)
            pieces.push_back(p.pieceFor(cell));
        std::swap(pieces[0], pieces[1]);
        for (std::size_t i = 0; i < free.size(); ++i)
            play.moveToCell(pieces[i], free[i]);
        break;
    }
    }
}

const StateCase kStates[] = {
    {"4x4 fresh level 1", 0, 0, 1, Steps::Fresh, 0, 0},
    {"4x4 some placed level 2", 0, 1, 1, Steps::SomePlaced, 42, 3},
    {"4x4 undone and redone", 0, 2, 1, Steps::UndoneAndRedo, 9999, 7},
    {"4x4 joined moves on the redo history", 0, 1, 0, Steps::JoinedMoves, 5, 1},
    {"5x5 some placed, no clock", 1, 2, 0, Steps::SomePlaced, 0, 7},
    {"5x5 a loose piece and a hint", 1, 0, 1, Steps::LooseAndHinted, 300, 2},
    {"5x5 full and wrong", 1, 1, 1, Steps::FullAndWrong, 61, 0},
    {"6x6 solution shown", 2, 0, 1, Steps::SolutionShown, 17, 5},
    {"6x6 undone and redone", 2, 2, 1, Steps::UndoneAndRedo, 1234, 4},
    {"6x6 joined moves", 2, 0, 1, Steps::JoinedMoves, 8, 0},
    {"4x4 graded", 0, 1, 1, Steps::Graded, 30, 2},
    {"6x6 graded", 2, 1, 1, Steps::Graded, 12, 1},
    {"4x4 pencil marks", 0, 2, 1, Steps::Marked, 12, 2},
    {"5x5 pencil marks", 1, 2, 0, Steps::Marked, 0, 3},
    {"6x6 pencil marks", 2, 2, 1, Steps::Marked, 77, 1},
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class KeptStates : public testing::TestWithParam<StateCase> {};

TEST_P(KeptStates, ReadBackAndLaidOutAgainExactly)
{
    const StateCase& c = GetParam();
    Played p(c.boardsize, c.level, c.timerson);
    p.play->choosePictures(c.pictureSet);
    playSteps(p, c.steps);
    p.play->setSeconds(c.seconds);

    const KeptPuzzle kept = p.play->kept();
    EXPECT_EQ(kept.pictureSet, c.pictureSet);
    EXPECT_EQ(kept.seconds, c.seconds);
    const std::optional<KeptPuzzle> read = parseKeptPuzzle(keptPuzzleText(kept), p.v());
    ASSERT_TRUE(read) << keptPuzzleText(kept).toStdString();
    EXPECT_EQ(*read, kept);

    // Another run of the game, another board object: the same puzzle.
    Played again(c.boardsize, c.level, c.timerson);
    const PlayEffects fx = again.play->continueFrom(*read);
    EXPECT_TRUE(fx.newPuzzle);
    EXPECT_EQ(again.play->kept(), kept);
    for (int k = 0; k < p.v().cellCount(); ++k) {
        EXPECT_EQ(again.play->piecePosition(k), p.play->piecePosition(k)) << "piece " << k;
        EXPECT_EQ(again.play->isLocked(k), p.play->isLocked(k)) << "piece " << k;
        EXPECT_EQ(again.play->isGiven(k), p.play->isGiven(k)) << "cell " << k;
    }
    EXPECT_EQ(again.play->pictureSet(), p.play->pictureSet());
    EXPECT_EQ(again.play->solutionPictures(), p.play->solutionPictures());
    EXPECT_EQ(again.play->clockFace(), c.seconds);
    EXPECT_EQ(again.play->clockRunning(), c.timerson == 1);
    EXPECT_EQ(again.play->newPuzzleOffered(), p.play->newPuzzleOffered());
    EXPECT_EQ(again.play->showSolutionOffered(), p.play->showSolutionOffered());
    EXPECT_EQ(again.play->grade(), p.play->grade());
    EXPECT_EQ(again.play->grade().has_value(), c.steps == Steps::Graded);
    EXPECT_EQ(again.play->mayRecordTime(), p.play->mayRecordTime());
    EXPECT_EQ(again.play->checkPending(), p.play->checkPending());

    // Undo and redo go on as they would have.
    while (p.play->canUndo() || again.play->canUndo()) {
        ASSERT_EQ(again.play->canUndo(), p.play->canUndo());
        p.play->undo();
        again.play->undo();
        ASSERT_EQ(again.play->kept().pieces, p.play->kept().pieces);
        ASSERT_EQ(again.play->marks(), p.play->marks());
    }
    while (p.play->canRedo() || again.play->canRedo()) {
        ASSERT_EQ(again.play->canRedo(), p.play->canRedo());
        p.play->redo();
        again.play->redo();
        ASSERT_EQ(again.play->kept().pieces, p.play->kept().pieces);
        ASSERT_EQ(again.play->marks(), p.play->marks());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, KeptStates, testing::ValuesIn(kStates),
                         [](const testing::TestParamInfo<StateCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(KeptPuzzle, AContinuedPuzzleIsJudgedAndTimedAsAnyOther)
{
    Played p(0, 1, 1);
    const std::vector<int> free = p.freeCells();
    p.play->moveToCell(p.pieceFor(free[0]), free[0]);
    p.play->setSeconds(40);
    const KeptPuzzle kept = p.play->kept();

    Played again(0, 1, 1);
    again.play->continueFrom(kept);
    again.play->clockTick();
    for (std::size_t i = 1; i < free.size(); ++i)
        again.play->moveToCell(again.pieceFor(free[i]), free[i]);
    const PlayEffects fx = again.play->checkDue();
    ASSERT_TRUE(again.play->verdict());
    EXPECT_TRUE(again.play->verdict()->correct());
    ASSERT_TRUE(fx.fastestTime);
    EXPECT_EQ(*fx.fastestTime, 41);  // the seconds of both runs

    // A hint in the first run keeps the time out of the tables in the second.
    p.play->noteHint();
    Played hinted(0, 1, 1);
    hinted.play->continueFrom(p.play->kept());
    for (std::size_t i = 1; i < free.size(); ++i)
        hinted.play->moveToCell(hinted.pieceFor(free[i]), free[i]);
    EXPECT_FALSE(hinted.play->checkDue().fastestTime);
    EXPECT_TRUE(hinted.play->verdict()->correct());
}

// ---------------------------------------------------------------- bad texts

// A good 4x4 text, with one line changed by each case.
QByteArray goodText()
{
    Played p(0, 1, 1);
    const std::vector<int> free = p.freeCells();
    p.play->moveToCell(p.pieceFor(free[0]), free[0]);
    p.play->moveToCell(p.pieceFor(free[1]), free[1]);
    return keptPuzzleText(p.play->kept());
}

QByteArray lineOf(const QByteArray& text, const QByteArray& key)
{
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return {};
}

QByteArray withLine(const QByteArray& text, const QByteArray& key, const QByteArray& value)
{
    QByteArray out;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        out += (line.startsWith(key + '=') ? key + '=' + value : line) + '\n';
    }
    return out;
}

// The corner of the piece lying in cell 0.. and so on, as text.
QByteArray cellCorner(int cell)
{
    const TwipPoint p = boardVariant(0).cellRect(cell).topLeft();
    return QByteArray::number(p.x) + ',' + QByteArray::number(p.y);
}

struct BadText {
    const char* name;
    std::function<QByteArray(const QByteArray& good)> make;
};

const BadText kBadTexts[] = {
    {"empty", [](const QByteArray&) { return QByteArray(); }},
    {"garbage", [](const QByteArray&) { return QByteArray("\x7f" "ELF\x01\x02 not a puzzle at all\n"); }},
    {"no heading", [](const QByteArray& g) { return g.mid(g.indexOf('\n') + 1); }},
    {"a line without a key",
     [](const QByteArray& g) { return g + "what is this\n"; }},
    {"a key said twice", [](const QByteArray& g) { return g + "seconds=1\n"; }},
    {"a key missing", [](const QByteArray& g) { return withLine(g, "redo", "").replace("redo=\n", ""); }},
    {"another board's size", [](const QByteArray& g) { return withLine(g, "board", "5x5"); }},
    {"level 0", [](const QByteArray& g) { return withLine(g, "level", "0"); }},
    {"level 4", [](const QByteArray& g) { return withLine(g, "level", "4"); }},
    {"a level with a sign", [](const QByteArray& g) { return withLine(g, "level", "+2"); }},
    {"a picture set that does not exist", [](const QByteArray& g) { return withLine(g, "pictures", "nosuch"); }},
    {"a picture set's path", [](const QByteArray& g) { return withLine(g, "pictures", "../dice"); }},
    {"a solution that breaks the rules", [](const QByteArray& g) {
         QByteArray rows = lineOf(g, "solution");
         std::swap(rows[0], rows[1]);
         return withLine(g, "solution", rows);
     }},
    {"a solution of a picture the board lacks", [](const QByteArray& g) {
         return withLine(g, "solution", "1235 3412 4321 2143");
     }},
    {"a solution a row short", [](const QByteArray& g) { return withLine(g, "solution", "1234 3412 4321"); }},
    {"givens that are not flags", [](const QByteArray& g) { return withLine(g, "givens", "2000 0000 0000 0000"); }},
    {"a given cell without its piece", [](const QByteArray& g) {
         // Every cell given: most of them hold no piece (and no history, so
         // that no move of a piece now locked refuses it first).
         return withLine(withLine(g, "givens", "1111 1111 1111 1111"), "undo", "");
     }},
    {"a piece too few", [](const QByteArray& g) {
         QByteArray pieces = lineOf(g, "pieces");
         return withLine(g, "pieces", pieces.left(pieces.lastIndexOf(' ')));
     }},
    {"a piece too many", [](const QByteArray& g) { return withLine(g, "pieces", lineOf(g, "pieces") + " 0,0"); }},
    {"a piece outside the window", [](const QByteArray& g) {
         QByteArray pieces = lineOf(g, "pieces");
         return withLine(g, "pieces", "15360,0" + pieces.mid(pieces.indexOf(' ')));
     }},
    {"a negative corner", [](const QByteArray& g) {
         QByteArray pieces = lineOf(g, "pieces");
         return withLine(g, "pieces", "-15,0" + pieces.mid(pieces.indexOf(' ')));
     }},
    {"two pieces in one cell", [](const QByteArray& g) {
         const QList<QByteArray> corners = lineOf(g, "pieces").split(' ');
         // The first two pieces both into the last cell.
         QByteArray pieces = cellCorner(15) + ' ' + cellCorner(15);
         for (qsizetype k = 2; k < corners.size(); ++k)
             pieces += ' ' + corners[k];
         return withLine(g, "pieces", pieces);
     }},
    {"a clock past what it shows", [](const QByteArray& g) { return withLine(g, "seconds", "10000"); }},
    {"a flag that is no flag", [](const QByteArray& g) { return withLine(g, "hint", "yes"); }},
    {"a move of a piece that does not exist", [](const QByteArray& g) {
         return withLine(g, "undo", "16:0,0>" + cellCorner(0));
     }},
    {"a move that joins nothing", [](const QByteArray& g) { return withLine(g, "undo", "1:0,0>15,15+"); }},
    {"a move without its end", [](const QByteArray& g) { return withLine(g, "undo", "1:0,0>"); }},
    {"a grade the board does not have", [](const QByteArray& g) { return g + "grade=nosuch\n"; }},
    {"a pencil mark of a picture the board lacks",
     [](const QByteArray& g) { return g + "marks=32" + QByteArray(" 0").repeated(15) + '\n'; }},
    {"pencil marks a cell short", [](const QByteArray& g) { return g + "marks=2" + QByteArray(" 0").repeated(14) + '\n'; }},
    {"a pencil mark in a given cell", [](const QByteArray& g) {
         const int given = static_cast<int>(lineOf(g, "givens").replace(" ", "").indexOf('1'));
         QByteArray marks;
         for (int cell = 0; cell < 16; ++cell)
             marks += (cell ? " " : "") + QByteArray(cell == given ? "2" : "0");
         return g + "marks=" + marks + '\n';
     }},
    {"a step of the marks that changes none", [](const QByteArray& g) { return withLine(g, "undo", "-"); }},
    {"a mark change of a cell that does not exist",
     [](const QByteArray& g) { return withLine(g, "undo", "-|16=0>2"); }},
};

void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class BadKeptTexts : public testing::TestWithParam<BadText> {};

TEST_P(BadKeptTexts, AreRefusedWhole)
{
    const QByteArray good = goodText();
    ASSERT_TRUE(parseKeptPuzzle(good, boardVariant(0)));
    const QByteArray bad = GetParam().make(good);
    ASSERT_NE(bad, good);
    EXPECT_FALSE(parseKeptPuzzle(bad, boardVariant(0))) << bad.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every, BadKeptTexts, testing::ValuesIn(kBadTexts),
                         [](const testing::TestParamInfo<BadText>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(KeptPuzzle, AMoveOfALockedPieceIsRefused)
{
    Played p(0, 0, 1);  // level 1: the most given cells
    int locked = -1;
    for (int k = 0; k < p.v().cellCount() && locked < 0; ++k)
        if (p.play->isLocked(k))
            locked = k;
    ASSERT_GE(locked, 0);
    const QByteArray text = withLine(keptPuzzleText(p.play->kept()), "undo",
                                     QByteArray::number(locked) + ":0,0>" + cellCorner(0));
    EXPECT_FALSE(parseKeptPuzzle(text, boardVariant(0)));
}

TEST(KeptPuzzle, KeysOfALaterGameAndOtherSectionsPassOver)
{
    const QByteArray good = goodText();
    const QByteArray later = good + "pencil=0:1,2 3:4\n[another]\nlevel=9\n";
    const auto read = parseKeptPuzzle(later, boardVariant(0));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, *parseKeptPuzzle(good, boardVariant(0)));
}

TEST(KeptPuzzle, ALongHistoryKeepsItsNewestMoves)
{
    Played p(1, 2, 1);
    const std::vector<int> free = p.freeCells();
    const int piece = p.pieceFor(free[0]);
    const TwipPoint home = p.v().trayRect(piece).topLeft();
    for (std::size_t i = 0; i < kMaxKeptMoves + 50; ++i)
        p.play->moveTo(piece, i % 2 == 0 ? p.v().cellRect(free[0]).topLeft() : home);
    const KeptPuzzle kept = p.play->kept();
    const QByteArray text = keptPuzzleText(kept);
    const auto read = parseKeptPuzzle(text, p.v());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->undo.size(), kMaxKeptMoves);
    EXPECT_EQ(read->undo.back(), kept.undo.back());
    EXPECT_EQ(read->undo.front(), kept.undo[kept.undo.size() - kMaxKeptMoves]);
    EXPECT_LT(text.size(), 64 * 1024);
}

// ---------------------------------------------------------------- the file

class KeptFile : public testing::Test {
protected:
    QTemporaryDir dir;
    // The boards' files are named by their sides.
    const BoardSide side{boardVariant(0).n};
    const BoardSide otherSide{boardVariant(1).n};
    QString path(int boardsize = 0) const { return dir.filePath(unfinishedFileName(BoardSide{boardVariant(boardsize).n})); }
    static bool anyText(QByteArrayView text) { return parseKeptPuzzle(text, boardVariant(0)).has_value(); }
    std::optional<QByteArray> read() const { return readUnfinished(side, anyText, dir.path()); }
    static bool exists(const QString& name)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(name).constData(), &info) == 0;
    }
};

TEST_F(KeptFile, OneFileABoardSizeWrittenReadAndRemoved)
{
    const QByteArray text = goodText();
    ASSERT_TRUE(writeUnfinished(side, text, dir.path()));
    EXPECT_TRUE(unfinishedExists(side, dir.path()));
    EXPECT_FALSE(unfinishedExists(otherSide, dir.path()));
    EXPECT_EQ(read(), text);
    EXPECT_EQ(QFileInfo(path()).fileName(), "tessolo-unfinished-4x4.ini");
    ASSERT_TRUE(removeUnfinished(side, dir.path()));
    EXPECT_FALSE(unfinishedExists(side, dir.path()));
    EXPECT_FALSE(read());
    EXPECT_TRUE(removeUnfinished(side, dir.path()));  // nothing there is no failure
}

TEST(KeptFileNames, StayAsEarlierGamesWroteThem)
{
    // Made from each board's row of the table: a change there must never
    // lose a player's unfinished puzzles.
    const char* const names[] = {"tessolo-unfinished-4x4.ini", "tessolo-unfinished-5x5.ini",
                                 "tessolo-unfinished-6x6.ini"};
    for (int boardsize = 0; boardsize < kBoardSizes; ++boardsize)
        EXPECT_EQ(unfinishedFileName(BoardSide{boardVariant(boardsize).n}), names[boardsize]) << boardsize;
}

struct BadFile {
    const char* name;
    std::function<void(const QString& path, const QString& elsewhere)> make;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const BadFile kBadFiles[] = {
    {"garbage", [](const QString& p, const QString&) { writeBytes(p, "\0\1\2garbage"); }},
    {"a grid that breaks the rules", [](const QString& p, const QString&) {
         QByteArray rows = lineOf(goodText(), "solution");
         std::swap(rows[0], rows[1]);
         writeBytes(p, withLine(goodText(), "solution", rows));
     }},
    {"a piece count that does not match", [](const QString& p, const QString&) {
         writeBytes(p, withLine(goodText(), "pieces", "0,0 15,15"));
     }},
    {"a picture set that does not exist",
     [](const QString& p, const QString&) { writeBytes(p, withLine(goodText(), "pictures", "nosuch")); }},
    {"a file too large", [](const QString& p, const QString&) {
         writeBytes(p, goodText() + QByteArray(70 * 1024, '\n'));
     }},
    {"a link to a good text", [](const QString& p, const QString& elsewhere) {
         writeBytes(elsewhere, goodText());
         ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(p).constData()), 0);
     }},
    {"a FIFO", [](const QString& p, const QString&) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
     }},
    {"a folder", [](const QString& p, const QString&) { ASSERT_TRUE(QDir().mkdir(p)); }},
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadKeptFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadKeptFiles, AreIgnoredAndMovedAside)
{
    QTemporaryDir dir;
    QTemporaryDir other;
    const QString path = dir.filePath(unfinishedFileName(BoardSide{boardVariant(0).n}));
    const QString elsewhere = other.filePath("player's own file");
    GetParam().make(path, elsewhere);
    const QByteArray before = bytesOf(elsewhere);

    // The reading returns at once (a FIFO is never opened to wait on).
    const auto text = readUnfinished(BoardSide{boardVariant(0).n}, [](QByteArrayView t) { return parseKeptPuzzle(t, boardVariant(0)).has_value(); },
                                     dir.path());
    EXPECT_FALSE(text);
    struct stat info {};
    EXPECT_NE(::lstat(QFile::encodeName(path).constData(), &info), 0) << "still in its place";
    EXPECT_EQ(::lstat(QFile::encodeName(path + ".damaged").constData(), &info), 0) << "not set aside";
    EXPECT_EQ(bytesOf(elsewhere), before) << "the link's end was touched";
    // The board then keeps its next puzzle in the free place.
    EXPECT_TRUE(writeUnfinished(BoardSide{boardVariant(0).n}, goodText(), dir.path()));
}

INSTANTIATE_TEST_SUITE_P(Every, BadKeptFiles, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(KeptFile, ASecondDamagedFileTakesTheNextName)
{
    ASSERT_TRUE(QDir().mkdir(path() + ".damaged"));  // a folder stands in the first name
    writeBytes(path(), "garbage");
    EXPECT_FALSE(read());
    EXPECT_TRUE(QFileInfo(path() + ".damaged").isDir());
    EXPECT_TRUE(QFileInfo(path() + ".damaged.1").isFile());
    writeBytes(path(), "more garbage");
    EXPECT_FALSE(read());
    EXPECT_TRUE(QFileInfo(path() + ".damaged.1").isFile());
    EXPECT_FALSE(exists(path()));
}

TEST_F(KeptFile, ALinkInThePlaceIsNeverWrittenThrough)
{
    QTemporaryDir other;
    const QString target = other.filePath("player's own file");
    writeBytes(target, "mine");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path()).constData()), 0);
    EXPECT_FALSE(writeUnfinished(side, goodText(), dir.path()));
    EXPECT_EQ(bytesOf(target), "mine");
}

TEST_F(KeptFile, AReaderNeverSeesATornFile)
{
    // Two copies of the game write two different puzzles over and over while
    // a third reads: every reading is one text whole, and the last writer wins.
    const QByteArray first = goodText();
    Played p(0, 2, 1);
    const QByteArray second = keptPuzzleText(p.play->kept());
    ASSERT_NE(first, second);
    ASSERT_TRUE(writeUnfinished(side, first, dir.path()));
    std::atomic<bool> done = false;
    std::atomic<int> torn = 0;
    std::atomic<int> reads = 0;
    std::thread reader([&] {
        while (!done) {
            QFile f(path());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.readAll();
            ++reads;
            if (bytes != first && bytes != second)
                ++torn;
        }
    });
    std::thread other([&] {
        for (int i = 0; i < 150; ++i)
            writeUnfinished(side, second, dir.path());
    });
    for (int i = 0; i < 150; ++i)
        writeUnfinished(side, first, dir.path());
    other.join();
    ASSERT_TRUE(writeUnfinished(side, second, dir.path()));
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(read(), second);
}

TEST_F(KeptFile, AGameThatKeepsNoSavedFilesKeepsNoPuzzle)
{
    const QString home = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    setSavedFilesKept(false);
    const bool written = writeUnfinished(side, goodText());
    writeBytes(unfinishedFileName(otherSide), "garbage");
    const auto garbage = readUnfinished(otherSide, anyText);
    const bool removed = removeUnfinished(otherSide);
    setSavedFilesKept(true);
    QDir::setCurrent(home);
    EXPECT_FALSE(written);
    EXPECT_FALSE(garbage);
    EXPECT_FALSE(removed);
    EXPECT_FALSE(exists(path(0)));
    EXPECT_TRUE(exists(path(1))) << "a game without a folder of its own moved a file";
    EXPECT_FALSE(exists(path(1) + ".damaged"));
}

// ---------------------------------------------------------------- a graded start made ready

// Every board's hardest grade: written and read back whole, from its own
// file beside the unfinished puzzle's; a text that is not a start of its
// grade is refused, and its file set aside.
TEST(KeptGradedStart, EveryBoardsHardestGradeReadsBackFromItsFile)
{
    QTemporaryDir dir;
    for (int boardsize = 0; boardsize < kBoardSizes; ++boardsize) {
        const BoardVariant& v = boardVariant(boardsize);
        const BoardSide board{v.n};
        SeededRandom random(11u + static_cast<std::uint32_t>(boardsize));
        const int grade = static_cast<int>(boardGrades(v).size()) - 1;
        const KeptGradedStart kept{grade, makeGradedStart(v, random, grade)};
        const QByteArray text = keptGradedStartText(v, kept);
        ASSERT_TRUE(writeNextGraded(board, text, dir.path())) << boardsize;
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(nextGradedFileName(board))));
        const auto readable = [&v](QByteArrayView t) { return parseKeptGradedStart(t, v).has_value(); };
        const std::optional<QByteArray> back = readNextGraded(board, readable, dir.path());
        ASSERT_EQ(back, text) << boardsize;
        const std::optional<KeptGradedStart> read = parseKeptGradedStart(*back, v);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->grade, grade);
        EXPECT_EQ(read->start.solution, kept.start.solution);
        EXPECT_EQ(read->start.givens, kept.start.givens);
        EXPECT_EQ(read->start.hardest, kept.start.hardest);
        // Another board's text, or the unfinished puzzle's, is not this one.
        EXPECT_FALSE(parseKeptGradedStart(text, boardVariant((boardsize + 1) % kBoardSizes)));
        EXPECT_FALSE(parseKeptPuzzle(text, v));
        ASSERT_TRUE(removeNextGraded(board, dir.path()));
        EXPECT_FALSE(readNextGraded(board, readable, dir.path()));
    }
    EXPECT_EQ(nextGradedFileName(BoardSide{boardVariant(1).n}), "tessolo-graded-next-5x5.ini");
}

TEST(KeptGradedStart, AStartNotOfItsGradeIsRefusedAndSetAside)
{
    const BoardVariant& v = boardVariant(1);
    SeededRandom random(5u);
    const int hardest = static_cast<int>(boardGrades(v).size()) - 1;
    const KeptGradedStart kept{hardest, makeGradedStart(v, random, hardest)};
    const QByteArray text = keptGradedStartText(v, kept);
    ASSERT_TRUE(parseKeptGradedStart(text, v));
    QByteArray allGiven = "11111 11111 11111 11111 11111";
    QByteArray noneGiven = "00000 00000 00000 00000 00000";
    QByteArray swapped = lineOf(text, "solution");
    std::swap(swapped[0], swapped[1]);
    const std::pair<const char*, QByteArray> bad[] = {
        {"every cell given: the grade below finishes it", withLine(text, "givens", allGiven)},
        {"nothing given: many solutions", withLine(text, "givens", noneGiven)},
        {"a grade the board lacks", withLine(text, "grade", "unheard")},
        {"a grid that breaks the rules", withLine(text, "solution", swapped)},
        {"another board", withLine(text, "board", "4x4")},
        {"the gentlest grade named", withLine(text, "grade", "gentle")},
    };
    QTemporaryDir dir;
    const BoardSide board{v.n};
    for (const auto& [name, badText] : bad) {
        EXPECT_FALSE(parseKeptGradedStart(badText, v)) << name;
        writeBytes(dir.filePath(nextGradedFileName(board)), badText);
        EXPECT_FALSE(readNextGraded(board, [&v](QByteArrayView t) { return parseKeptGradedStart(t, v).has_value(); },
                                    dir.path()))
            << name;
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(nextGradedFileName(board)) + ".damaged")) << name;
        QFile::remove(dir.filePath(nextGradedFileName(board)) + ".damaged");
    }
}

}  // namespace
}  // namespace tessolo
