// A board played from the keyboard without a window: tables of key sequences
// and the cursor, positions and verdicts they give, and undo and redo of
// moves made by keys.

#include "board/board_keys.h"
#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/drag_drop.h"
#include "core/game_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tessolo {

void PrintTo(const KeyPlace& place, std::ostream* out)
{
    *out << (place.kind == KeyPlace::Kind::Cell ? "cell " : "tray place ") << place.index;
}

namespace {

KeyPlace cell(int k)
{
    return {KeyPlace::Kind::Cell, k};
}
KeyPlace tray(int k)
{
    return {KeyPlace::Kind::Tray, k};
}

class KeyPlay {
public:
    explicit KeyPlay(int boardsize, int level = 2)
    {
        game.level = static_cast<int16_t>(level);
        game.timerson = 1;
        play = std::make_unique<BoardPlay>(boardVariant(boardsize), game);
        play->load();
        keys = std::make_unique<BoardKeys>(*play);
        keys->layOut();
    }

    const BoardVariant& v() const { return play->variant(); }

    KeyReply press(BoardKey key, int picture = 0) { return keys->press(key, picture); }
    void press(const std::vector<BoardKey>& sequence)
    {
        for (BoardKey key : sequence)
            press(key);
    }
    void repeat(BoardKey key, int times)
    {
        for (int i = 0; i < times; ++i)
            press(key);
    }
    // The cursor to a cell by arrows, from any cell.
    void goTo(int target)
    {
        ASSERT_EQ(keys->cursor().kind, KeyPlace::Kind::Cell);
        repeat(BoardKey::Left, v().n);
        repeat(BoardKey::Up, keys->cursor().index / v().n);
        repeat(BoardKey::Right, target % v().n);
        repeat(BoardKey::Down, target / v().n);
        ASSERT_EQ(keys->cursor(), cell(target));
    }

    std::vector<int> freeCells() const
    {
        std::vector<int> cells;
        for (int k = 0; k < v().cellCount(); ++k)
            if (!play->isGiven(k))
                cells.push_back(k);
        return cells;
    }
    int givenCell() const
    {
        for (int k = 0; k < v().cellCount(); ++k)
            if (play->isGiven(k))
                return k;
        return -1;
    }
    int solutionPicture(int k) const { return play->solution().grid.at(k % v().n, k / v().n); }
    TwipPoint corner(int k) const { return v().cellRect(k).topLeft(); }
    TwipPoint home(int piece) const { return v().trayRect(piece).topLeft(); }
    // The tray piece lowest in number of picture p, counted as the rules count pieces.
    int firstOfPicture(int p) const { return *play->trayPieceOf(p); }

    // Every free cell by its digit; with `swapTwo` two free cells of one row
    // take each other's pictures, so the row holds all and their columns not.
    void fillByDigits(bool swapTwo = false)
    {
        std::vector<int> cells = freeCells();
        std::vector<int> pictures;
        for (int k : cells)
            pictures.push_back(solutionPicture(k));
        if (swapTwo)
            for (std::size_t i = 0; i + 1 < cells.size(); ++i)
                if (cells[i] / v().n == cells[i + 1] / v().n && pictures[i] != pictures[i + 1]) {
                    std::swap(pictures[i], pictures[i + 1]);
                    break;
                }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            goTo(cells[i]);
            press(BoardKey::Picture, pictures[i]);
        }
    }

    GameState game;
    std::unique_ptr<BoardPlay> play;
    std::unique_ptr<BoardKeys> keys;
};

// ---------------------------------------------------------------- the cursor

TEST(BoardKeysCursor, StartsOnTheFirstEmptyCellAndDigitsAndDeleteLeaveIt)
{
    for (int size = 0; size < 3; ++size) {
        KeyPlay p(size);
        const int first = p.freeCells().front();
        EXPECT_EQ(p.keys->cursor(), cell(first));
        p.press(BoardKey::Picture, p.solutionPicture(first));
        EXPECT_EQ(p.keys->cursor(), cell(first));
        p.press(BoardKey::Clear);
        EXPECT_EQ(p.keys->cursor(), cell(first));
        // Filled, the cell gives way to the next empty one when the position is laid out.
        p.press(BoardKey::Picture, p.solutionPicture(first));
        p.keys->layOut();
        EXPECT_EQ(p.keys->cursor(), cell(p.freeCells()[1]));
    }
}

TEST(BoardKeysCursor, ArrowsWalkTheGridAndTheTrayAndStopAtTheEdges)
{
    using K = BoardKey;
    const struct {
        int size;
        int from;  // a cell
        std::vector<BoardKey> keys;
        KeyPlace to;
    } cases[] = {
        {0, 0, {K::Left}, cell(0)},
        {0, 0, {K::Right, K::Right, K::Right, K::Right, K::Right}, cell(3)},
        {0, 15, {K::Right, K::Down}, cell(15)},
        {0, 5, {K::Down, K::Left}, cell(8)},
        // Up from the top row: the nearest place of the tray's bottom row.
        {0, 0, {K::Up}, tray(11)},
        {0, 1, {K::Up}, tray(12)},
        {0, 3, {K::Up}, tray(14)},
        {0, 0, {K::Up, K::Down}, cell(0)},
        {0, 0, {K::Up, K::Up}, tray(3)},
        {0, 0, {K::Up, K::Up, K::Up, K::Left, K::Left, K::Left, K::Left}, tray(0)},
        {0, 3, {K::Up, K::Right, K::Right, K::Right}, tray(15)},
        {0, 0, {K::Up, K::Up, K::Down}, tray(11)},
        // 5x5: the tray's bottom row holds three places, left of the grid.
        {1, 4, {K::Up}, tray(24)},
        {1, 4, {K::Up, K::Down}, cell(4)},
        {1, 4, {K::Up, K::Right, K::Down}, cell(4)},
        {1, 4, {K::Up, K::Left, K::Right, K::Down}, cell(0)},  // a walk in the tray: the nearest cell
        {1, 4, {K::Up, K::Up}, tray(13)},
        {1, 4, {K::Up, K::Up, K::Right, K::Right, K::Right, K::Right, K::Right, K::Right, K::Right, K::Right,
                K::Right, K::Down}, tray(24)},
        {1, 24, {K::Down, K::Right}, cell(24)},
        {2, 0, {K::Up}, tray(28)},
        {2, 5, {K::Up}, tray(33)},
        {2, 5, {K::Up, K::Up, K::Up, K::Up}, tray(9)},
        {2, 35, {K::Up, K::Up, K::Up, K::Up, K::Up, K::Up, K::Down}, cell(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + " from cell " + std::to_string(c.from) + ", case "
                     + std::to_string(&c - cases));
        KeyPlay p(c.size);
        p.goTo(c.from);
        p.press(c.keys);
        EXPECT_EQ(p.keys->cursor(), c.to);
    }
}

// ---------------------------------------------------------------- lift and drop

TEST(BoardKeysMoves, ALiftedTrayPieceDropsIntoTheCellUnderTheCursor)
{
    KeyPlay p(0);
    const int target = p.freeCells().front();
    // A piece at home in the tray's top row (places 0 to 7), reached by Up
    // twice from cell 0 (to place 11, then 3) and along the row.
    int piece = 0;
    while (piece < 8 && !p.play->isHome(piece))
        ++piece;
    ASSERT_LT(piece, 8);
    p.goTo(0);
    p.press({BoardKey::Up, BoardKey::Up});
    ASSERT_EQ(p.keys->cursor(), tray(3));
    p.repeat(piece < 3 ? BoardKey::Left : BoardKey::Right, std::abs(3 - piece));
    ASSERT_EQ(p.keys->cursor(), tray(piece));
    p.press(BoardKey::Take);
    EXPECT_EQ(p.keys->lifted(), piece);
    EXPECT_EQ(p.play->piecePosition(piece), p.home(piece)) << "lifted, not yet moved";
    p.press({BoardKey::Down, BoardKey::Down});
    ASSERT_EQ(p.keys->cursor().kind, KeyPlace::Kind::Cell);
    p.goTo(target);
    const KeyReply drop = p.press(BoardKey::Take);
    EXPECT_FALSE(p.keys->lifted());
    EXPECT_EQ(p.play->piecePosition(piece), p.corner(target));
    EXPECT_EQ(drop.effects.sounds, std::vector<GameSound>{GameSound::Tap});
    ASSERT_EQ(p.play->history().size(), 1u);
    EXPECT_EQ(p.play->history()[0], (PieceMove{piece, p.home(piece), p.corner(target)}));

    // Lifted again from the cell, carried and put back: nothing moved, no new move.
    p.press(BoardKey::Take);
    EXPECT_EQ(p.keys->lifted(), piece);
    p.press(BoardKey::Right);
    const KeyReply back = p.press(BoardKey::PutBack);
    EXPECT_TRUE(back.taken);
    EXPECT_FALSE(p.keys->lifted());
    EXPECT_EQ(p.play->piecePosition(piece), p.corner(target));
    EXPECT_EQ(p.play->history().size(), 1u);
    // With nothing lifted Escape is the window's.
    EXPECT_FALSE(p.press(BoardKey::PutBack).taken);
}

// Walks the cursor from the grid to tray place `piece` and lifts its piece.
void liftFromTray(KeyPlay& p, int piece)
{
    p.goTo(0);
    p.press(BoardKey::Up);
    while (p.keys->cursor() != tray(piece)) {
        const int at = p.keys->cursor().index;
        p.press(at > piece ? BoardKey::Left : BoardKey::Right);
        if (p.keys->cursor().index == at)
            p.press(BoardKey::Up);  // the piece lies in a row above
    }
    p.press(BoardKey::Take);
    ASSERT_EQ(p.keys->lifted(), piece);
    while (p.keys->cursor().kind == KeyPlace::Kind::Tray)
        p.press(BoardKey::Down);
}

// The mouse pushes a piece dropped on another off to a loose spot no key
// reaches; a key drop never leaves one there.
TEST(BoardKeysMoves, ADropByKeysNeverLeavesAPieceLoose)
{
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(size);
        KeyPlay p(size);
        const int given = p.givenCell();
        ASSERT_GE(given, 0);
        // A given cell's piece cannot be lifted.
        p.goTo(given);
        p.press(BoardKey::Take);
        EXPECT_FALSE(p.keys->lifted());

        // A drop on a given cell is refused: the piece stays lifted, nothing moves.
        int piece = 0;
        while (!p.play->isHome(piece))
            ++piece;
        const std::vector<TwipPoint> before(p.play->piecePositions().begin(), p.play->piecePositions().end());
        liftFromTray(p, piece);
        p.goTo(given);
        const KeyReply refused = p.press(BoardKey::Take);
        EXPECT_TRUE(refused.taken);
        EXPECT_EQ(refused.refusal, KeyReply::Refusal::GivenCell);
        EXPECT_EQ(p.keys->lifted(), piece);
        EXPECT_EQ(std::vector<TwipPoint>(p.play->piecePositions().begin(), p.play->piecePositions().end()), before);
        EXPECT_TRUE(p.play->history().empty());

        // A drop on a filled cell sends that cell's piece home and takes its
        // place; one undo gives both back.
        const int free = p.freeCells().front();
        p.goTo(free);
        p.press(BoardKey::Take);  // the lifted piece into the free cell
        ASSERT_EQ(p.play->pieceInCell(free), piece);
        int other = piece + 1;
        while (!p.play->isHome(other))
            ++other;
        liftFromTray(p, other);
        p.goTo(free);
        p.press(BoardKey::Take);
        EXPECT_FALSE(p.keys->lifted());
        EXPECT_EQ(p.play->pieceInCell(free), other);
        EXPECT_EQ(p.play->piecePosition(piece), p.home(piece));
        p.press(BoardKey::Undo);
        EXPECT_EQ(p.play->pieceInCell(free), piece);
        EXPECT_EQ(p.play->piecePosition(other), p.home(other));
        // No piece lies anywhere but in a cell or at its home.
        for (int k = 0; k < p.v().cellCount(); ++k) {
            const TwipPoint at = p.play->piecePosition(k);
            bool inCell = false;
            for (int c = 0; c < p.v().cellCount(); ++c)
                inCell = inCell || at == p.corner(c);
            EXPECT_TRUE(inCell || at == p.home(k)) << "piece " << k << " lies loose";
        }
    }
}

// ---------------------------------------------------------------- digits and Delete

TEST(BoardKeysMoves, ADigitPutsTheLowestTrayPieceOfItsPictureAndDeleteSendsItHome)
{
    KeyPlay p(1);
    const std::vector<int> free = p.freeCells();
    ASSERT_GE(free.size(), 3u);
    const int picture = p.solutionPicture(free[0]);
    const int first = p.firstOfPicture(picture);

    p.goTo(free[0]);
    const KeyReply put = p.press(BoardKey::Picture, picture);
    EXPECT_EQ(p.play->piecePosition(first), p.corner(free[0]));
    EXPECT_EQ(put.effects.sounds, std::vector<GameSound>{GameSound::Tap});
    // The next copy of that picture goes into the next cell.
    const int second = p.firstOfPicture(picture);
    EXPECT_GT(second, first);
    p.goTo(free[1]);
    p.press(BoardKey::Picture, picture);
    EXPECT_EQ(p.play->piecePosition(second), p.corner(free[1]));
    // A digit on a filled cell: the piece there goes home, the new one in.
    const int other = picture % p.v().n + 1;
    const int third = p.firstOfPicture(other);
    const KeyReply replace = p.press(BoardKey::Picture, other);
    EXPECT_EQ(p.play->piecePosition(second), p.home(second));
    EXPECT_EQ(p.play->piecePosition(third), p.corner(free[1]));
    EXPECT_EQ(replace.effects.sounds, (std::vector<GameSound>{GameSound::Tap, GameSound::Tap}));
    // Delete sends the cell's piece home; on an empty cell it does nothing.
    p.press(BoardKey::Clear);
    EXPECT_EQ(p.play->piecePosition(third), p.home(third));
    const std::size_t moves = p.play->history().size();
    EXPECT_TRUE(p.press(BoardKey::Clear).effects.sounds.empty());
    EXPECT_EQ(p.play->history().size(), moves);

    // A given cell takes neither a digit nor Delete.
    const int given = p.givenCell();
    const std::optional<int> held = p.play->pieceInCell(given);
    p.goTo(given);
    p.press(BoardKey::Picture, picture);
    p.press(BoardKey::Clear);
    EXPECT_EQ(p.play->pieceInCell(given), held);
    EXPECT_EQ(p.play->history().size(), moves);
    // A digit with no piece of its picture left in the tray does nothing.
    p.goTo(free[2]);
    for (int copy = 0; copy < p.v().n; ++copy)
        if (const int k = p.v().pieceFor(other, copy); p.play->isHome(k))
            p.play->moveTo(k, {240 + 60 * copy, 9000});  // out of the tray, in no cell
    ASSERT_FALSE(p.play->trayPieceOf(other));
    p.press(BoardKey::Picture, other);
    EXPECT_FALSE(p.play->pieceInCell(free[2]));
}

// ---------------------------------------------------------------- verdicts and undo

TEST(BoardKeysVerdicts, AGridFilledByKeysIsJudgedAsADroppedOne)
{
    const struct {
        int size;
        bool swapped;
        bool correct;
    } cases[] = {{0, false, true}, {1, false, true}, {2, false, true}, {1, true, false}, {2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + (c.swapped ? " swapped" : ""));
        KeyPlay p(c.size);
        p.fillByDigits(c.swapped);
        EXPECT_TRUE(p.play->checkPending());
        const PlayEffects fx = p.play->checkDue();
        ASSERT_TRUE(p.play->verdict());
        EXPECT_EQ(p.play->verdict()->correct(), c.correct);
        EXPECT_EQ(fx.sounds, std::vector<GameSound>{c.correct ? GameSound::Fanfare : GameSound::Boink});
    }
}

TEST(BoardKeysVerdicts, UndoAndRedoWalkTheKeysMovesAndARefillArmsTheCheck)
{
    KeyPlay p(1);
    const std::vector<TwipPoint> start(p.play->piecePositions().begin(), p.play->piecePositions().end());
    p.fillByDigits();
    const std::vector<TwipPoint> full(p.play->piecePositions().begin(), p.play->piecePositions().end());
    const std::size_t moves = p.freeCells().size();
    EXPECT_EQ(p.play->history().size(), moves);
    ASSERT_TRUE(p.play->checkPending());
    p.play->checkDue();
    ASSERT_TRUE(p.play->verdict() && p.play->verdict()->correct());

    // Undo takes the last piece out: the verdict goes, the grid is not full.
    const KeyReply undone = p.press(BoardKey::Undo);
    EXPECT_TRUE(undone.taken);
    EXPECT_FALSE(p.play->verdict());
    EXPECT_FALSE(p.play->checkPending());
    // Redo fills it again and arms the check, as a drop does.
    p.press(BoardKey::Redo);
    EXPECT_EQ(std::vector<TwipPoint>(p.play->piecePositions().begin(), p.play->piecePositions().end()), full);
    EXPECT_TRUE(p.play->checkPending());
    EXPECT_TRUE(p.play->checkDue().sounds == std::vector<GameSound>{GameSound::Fanfare});

    // Every move undone gives the starting position back; a lifted piece is let go first.
    p.press(BoardKey::Take);
    p.repeat(BoardKey::Undo, static_cast<int>(moves) + 2);
    EXPECT_FALSE(p.keys->lifted());
    EXPECT_EQ(std::vector<TwipPoint>(p.play->piecePositions().begin(), p.play->piecePositions().end()), start);
    p.repeat(BoardKey::Redo, static_cast<int>(moves));
    EXPECT_EQ(std::vector<TwipPoint>(p.play->piecePositions().begin(), p.play->piecePositions().end()), full);
    // A command that lays out another position starts a fresh history.
    p.play->command(BoardCommand::StartAgain);
    EXPECT_FALSE(p.play->canUndo());
    EXPECT_FALSE(p.press(BoardKey::Undo).effects.sounds.size());
}

// A digit on a filled cell moves two pieces, and one Ctrl+Z takes back both.
TEST(BoardKeysVerdicts, OneKeyIsOneUndoStep)
{
    KeyPlay p(0);
    const int free = p.freeCells().front();
    const int picture = p.solutionPicture(free);
    const int other = picture % p.v().n + 1;
    p.goTo(free);
    p.press(BoardKey::Picture, picture);
    const std::vector<TwipPoint> first(p.play->piecePositions().begin(), p.play->piecePositions().end());
    p.press(BoardKey::Picture, other);
    const std::vector<TwipPoint> second(p.play->piecePositions().begin(), p.play->piecePositions().end());
    p.press(BoardKey::Undo);
    EXPECT_EQ(std::vector<TwipPoint>(p.play->piecePositions().begin(), p.play->piecePositions().end()), first);
    p.press(BoardKey::Redo);
    EXPECT_EQ(std::vector<TwipPoint>(p.play->piecePositions().begin(), p.play->piecePositions().end()), second);
    p.press(BoardKey::Undo);
    p.press(BoardKey::Undo);
    EXPECT_FALSE(p.play->pieceInCell(free));
    EXPECT_FALSE(p.play->canUndo());
}

// Escape with the chooser open closes it, as a second "Change Pictures"
// does, and leaves the board; with it closed Escape is the window's again.
TEST(BoardKeysMoves, EscapeClosesTheChooser)
{
    KeyPlay p(1);
    p.play->command(BoardCommand::ToggleChooser);
    ASSERT_EQ(p.play->chooserOpen(), true);
    const KeyReply closed = p.press(BoardKey::PutBack);
    EXPECT_TRUE(closed.taken);
    EXPECT_TRUE(closed.effects.chooserToggled);
    EXPECT_EQ(p.play->chooserOpen(), false);
    EXPECT_FALSE(p.press(BoardKey::PutBack).taken);
}

// An undo or redo that empties a cell while the check waits cancels it: no
// verdict over a grid with an empty cell.
TEST(BoardKeysVerdicts, AnUndoThatEmptiesACellCancelsTheWaitingCheck)
{
    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "redo" : "undo");
        KeyPlay p(0);
        p.fillByDigits();
        ASSERT_TRUE(p.play->checkPending());
        if (redo) {
            // The last move was a Delete: redoing it empties the cell again.
            p.press(BoardKey::Clear);
            p.press(BoardKey::Undo);
            ASSERT_TRUE(p.play->checkPending());
            p.press(BoardKey::Redo);
        } else {
            p.press(BoardKey::Undo);
        }
        EXPECT_FALSE(p.play->checkPending());
        p.play->checkDue();
        EXPECT_FALSE(p.play->verdict());
    }
}

// How key presses read as the board's keys: which repeat, which need their
// modifiers, and digits only up to the board's pictures.
TEST(BoardKeyFor, ReadsKeyPresses)
{
    using M = Qt::KeyboardModifiers;
    const M none = Qt::NoModifier;
    const M ctrl = Qt::ControlModifier;
    const M ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        int key;
        M modifiers;
        bool repeat;
        int n;
        std::optional<KeyCommand> expected;
    };
    const Case cases[] = {
        {Qt::Key_Left, none, true, 4, KeyCommand{BoardKey::Left}},
        {Qt::Key_Down, Qt::KeypadModifier, false, 4, KeyCommand{BoardKey::Down}},
        {Qt::Key_Up, Qt::ShiftModifier, false, 4, std::nullopt},
        {Qt::Key_Backspace, none, true, 4, KeyCommand{BoardKey::Clear}},
        {Qt::Key_Space, none, false, 4, KeyCommand{BoardKey::Take}},
        {Qt::Key_Enter, Qt::KeypadModifier, false, 4, KeyCommand{BoardKey::Take}},
        {Qt::Key_Return, none, true, 4, std::nullopt},
        {Qt::Key_Escape, none, false, 4, KeyCommand{BoardKey::PutBack}},
        {Qt::Key_Escape, none, true, 4, std::nullopt},
        {Qt::Key_Z, ctrl, true, 4, KeyCommand{BoardKey::Undo}},
        {Qt::Key_Z, ctrlShift, false, 4, KeyCommand{BoardKey::Redo}},
        {Qt::Key_Y, ctrl, false, 4, KeyCommand{BoardKey::Redo}},
        {Qt::Key_Z, none, false, 4, std::nullopt},
        {Qt::Key_4, none, false, 4, KeyCommand{BoardKey::Picture, 4}},
        {Qt::Key_5, none, false, 4, std::nullopt},
        {Qt::Key_6, Qt::KeypadModifier, false, 6, KeyCommand{BoardKey::Picture, 6}},
        {Qt::Key_0, none, false, 6, std::nullopt},
        {Qt::Key_1, none, true, 6, std::nullopt},
        {Qt::Key_1, ctrl, false, 6, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << std::hex << c.key << " modifiers " << c.modifiers.toInt()
                                          << (c.repeat ? " repeated" : "") << " on " << std::dec << c.n);
        const std::optional<KeyCommand> got = boardKeyFor(c.key, c.modifiers, c.repeat, c.n);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_TRUE(*got == *c.expected) << "picture " << got->picture;
        }
    }
}

TEST(MarkKeys, ShiftWithTheDigitsRowByItsPlaceOrADigitWithThePencilOn)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const quint32 row1 = kDigitRowScanCode1;
    struct Case {
        int key;
        quint32 scanCode;
        Qt::KeyboardModifiers modifiers;
        bool repeat;
        int n;
        bool pencil;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {Qt::Key_Exclam, row1, shift, false, 4, false, 1},        // Shift+1 on a US layout
        {Qt::Key_QuoteDbl, row1 + 1, shift, false, 4, false, 2},  // Shift+2 on a German layout
        {Qt::Key_4, row1 + 3, shift, false, 4, false, 4},         // a layout whose Shift gives the digit
        {Qt::Key_Percent, row1 + 4, shift, false, 4, false, std::nullopt},  // 5 on a board of 4
        {Qt::Key_Percent, row1 + 4, shift, false, 5, false, 5},
        {Qt::Key_Exclam, row1, shift, true, 4, false, std::nullopt},        // held
        {Qt::Key_A, 38, shift, false, 4, false, std::nullopt},              // not the digits row
        {Qt::Key_3, 0, shift, false, 4, false, 3},                          // no key code: its text
        {Qt::Key_1, row1, none, false, 4, false, std::nullopt},             // a plain digit places
        {Qt::Key_1, row1, none, false, 4, true, 1},                         // ... but marks with the pencil on
        {Qt::Key_6, 0, Qt::KeypadModifier, false, 6, true, 6},
        {Qt::Key_0, row1 + 9, none, false, 6, true, std::nullopt},
        {Qt::Key_1, row1, Qt::ControlModifier, false, 4, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << std::hex << c.key << " code " << std::dec << c.scanCode
                                          << " modifiers " << c.modifiers.toInt() << (c.pencil ? " pencil" : ""));
        EXPECT_EQ(markKeyFor(c.key, c.scanCode, c.modifiers, c.repeat, c.n, c.pencil), c.expected);
    }
}

}  // namespace
}  // namespace tessolo
