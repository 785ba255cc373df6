/*
 * Turns an unfinished puzzle, or a graded start made ready, into key=value text and back. Writing
 * formats one field after another with small helpers, each with a parser that reads its form.
 * Reading goes in stages: readFields sorts the raw values by key into Fields or StartFields, then
 * the parsers check ranges and board rules while the result is built up. Order matters in
 * parseKeptPuzzle: solution, givens and corners come first, because they tell which pieces are
 * locked and which cells are filled, and the histories and pencil marks are checked against that.
 * The first failure ends the reading with no value.
 */
#include "board/kept_puzzle.h"

#include "board/graded_puzzle.h"
#include "board/picture_catalogue.h"

#include <QList>

#include <algorithm>
#include <string_view>

namespace tessolo {

namespace {

// The brackets belong to the value, since readFields compares the whole trimmed line with it.
constexpr QByteArrayView kHeading = "[unfinished]";
constexpr QByteArrayView kNextGradedHeading = "[next-graded]";

// Both parsers compare the board key with this exact text, so a puzzle of another size is refused
// before its rows or corners are read.
QByteArray boardName(int n)
{
    return QByteArray::number(n) + 'x' + QByteArray::number(n);
}

QByteArray cornerText(TwipPoint p)
{
    return QByteArray::number(p.x) + ',' + QByteArray::number(p.y);
}

// The undo history's first move joins nothing; the redo history's may, as
// its moves are redone from the end back.
enum class History : std::uint8_t { Undo, Redo };

// Writes each step as its move, then its mark changes, then the "+", in the order readMoves takes
// them apart from the outside in. With 1003 moves `first` is 3, so steps 0 to 2 are left out; in
// the redo history those are the ones furthest from being redone.
QByteArray movesText(const std::vector<PieceMove>& moves, History history)
{
    // Only the newest moves; in the undo history, a joined move whose
    // partner fell off the front stands alone, as its oldest move.
    const std::size_t first = moves.size() > kMaxKeptMoves ? moves.size() - kMaxKeptMoves : 0;
    QByteArray text;
    for (std::size_t i = first; i < moves.size(); ++i) {
        const PieceMove& m = moves[i];
        // Empty text means no step is written yet. This works as a separator test because even a
        // step without a piece writes "-".
        if (!text.isEmpty())
            text += ' ';
        if (m.movesPiece())
            text += QByteArray::number(m.piece) + ':' + cornerText(m.from) + '>' + cornerText(m.to);
        else
            text += '-';
        for (const MarkChange& change : m.marks)
            text += '|' + QByteArray::number(change.cell) + '=' + QByteArray::number(change.before) + '>'
                + QByteArray::number(change.after);
        // The "+" goes after the marks, at the very end of the step. An undo history never starts
        // with one, as readMoves would refuse the text.
        if (m.joined && (i > first || history == History::Redo))
            text += '+';
    }
    return text;
}

// "rows" of N digits each, N rows, separated by spaces.
QByteArray rowsText(int n, auto&& digitAt)
{
    // Each value becomes a single character, so digitAt must return 0 to 9. Cells are asked for
    // row by row: with n = 4, row 1 and column 2 ask for index 6.
    QByteArray text;
    for (int r = 0; r < n; ++r) {
        if (r > 0)
            text += ' ';
        for (int c = 0; c < n; ++c)
            text += static_cast<char>('0' + digitAt(r * n + c));
    }
    return text;
}

// At most six digits are let through, so the largest value converted is 999999 and toInt cannot
// overflow. Leading zeros are accepted: "007" reads as 7.
std::optional<int> wholeNumber(QByteArrayView text, int low, int high)
{
    // Digits only, as the game writes them: no sign, no spaces, no "0x".
    if (text.isEmpty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char ch) {
            return ch >= '0' && ch <= '9';
        }))
        return std::nullopt;
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// No value means unreadable, which is not the same as false: a caller has to test for a value
// before it uses the answer.
std::optional<bool> flag(QByteArrayView text)
{
    if (text == "0")
        return false;
    if (text == "1")
        return true;
    return std::nullopt;
}

// N rows of N digits, each within low..high, into `out` (r * N + c).
bool readRows(QByteArrayView text, int n, int low, int high, std::vector<int>& out)
{
    // split keeps empty parts, so a doubled space gives an empty row and the text is refused.
    const QList<QByteArray> rows = text.toByteArray().split(' ');
    if (rows.size() != n)
        return false;
    // Digits are added as they are read, so after a failure `out` may hold part of the grid; use
    // it only when the result is true. On success it holds exactly n * n values.
    out.clear();
    for (const QByteArray& row : rows) {
        if (row.size() != n)
            return false;
        for (char ch : row) {
            const int digit = ch - '0';
            if (ch < '0' || ch > '9' || digit < low || digit > high)
                return false;
            out.push_back(digit);
        }
    }
    return true;
}

// A piece's corner: it lies wholly inside the window, as a drag leaves it.
std::optional<TwipPoint> corner(QByteArrayView text, const BoardVariant& variant)
{
    // Splits at the first comma; a second one stays in the y part and fails the digits test there.
    // The upper limits leave room for a whole cell to the right of and below the corner.
    const qsizetype comma = text.indexOf(',');
    if (comma < 0)
        return std::nullopt;
    const auto x = wholeNumber(text.first(comma), 0, kGameWindowWidth - variant.cellSize);
    const auto y = wholeNumber(text.sliced(comma + 1), 0, kGameWindowHeight - variant.cellSize);
    if (!x || !y)
        return std::nullopt;
    return TwipPoint{*x, *y};
}

// A cell's pencil marks: pictures 1..N only.
std::optional<PencilMarks::Pictures> marksOf(QByteArrayView text, const BoardVariant& variant)
{
    // The upper limit is every bit from 1 to N set: for N = 4 that is 32 - 2 = 30. Bit 0 stands
    // for no picture, so odd values are refused; 12 is pictures 2 and 3.
    const auto value = wholeNumber(text, 0, (1 << (variant.n + 1)) - 2);
    if (!value || (*value & 1) != 0)
        return std::nullopt;
    return static_cast<PencilMarks::Pictures>(*value);
}

// "cell=before>after"
std::optional<MarkChange> markChange(QByteArrayView text, const BoardVariant& variant)
{
    const qsizetype eq = text.indexOf('=');
    const qsizetype arrow = text.indexOf('>');
    // A missing arrow is -1 and so also less than `eq`. In "5=12>8" eq is 1 and arrow is 4, which
    // leaves "5", "12" and "8" as the three parts.
    if (eq < 0 || arrow < eq)
        return std::nullopt;
    const auto cell = wholeNumber(text.first(eq), 0, variant.cellCount() - 1);
    const auto before = marksOf(text.sliced(eq + 1, arrow - eq - 1), variant);
    const auto after = marksOf(text.sliced(arrow + 1), variant);
    if (!cell || !before || !after)
        return std::nullopt;
    return MarkChange{*cell, *before, *after};
}

// Takes apart what movesText writes. `locked` is indexed by piece and needs an entry for each
// piece of the board. After a failure `out` may hold the steps read so far, so the caller has to
// drop it.
bool readMoves(QByteArrayView text, History history, const BoardVariant& variant,
               const std::vector<bool>& locked, std::vector<PieceMove>& out)
{
    out.clear();
    // A history without moves is written as an empty value. It has to be caught here, since
    // splitting it would give one empty item, which is not a valid step.
    if (text.isEmpty())
        return true;
    const QList<QByteArray> items = text.toByteArray().split(' ');
    // movesText never writes more than this, so a longer list is refused rather than cut.
    if (static_cast<std::size_t>(items.size()) > kMaxKeptMoves)
        return false;
    for (QByteArray item : items) {
        PieceMove move;
        // The "+" ends the whole step, marks included, so it comes off before the split; otherwise
        // the last number would read as "8+" and fail.
        move.joined = item.endsWith('+');
        if (move.joined)
            item.chop(1);
        // The first part is the move or "-", the others are mark changes. split gives at least one
        // part, so takeFirst has something to take.
        QList<QByteArray> parts = item.split('|');
        item = parts.takeFirst();
        for (const QByteArray& part : parts) {
            const auto change = markChange(part, variant);
            if (!change)
                return false;
            move.marks.push_back(*change);
        }
        // An empty `out` means this is the first step. In the undo history it has nothing before
        // it to be joined to, and the same test guards moves of a piece below.
        if (item == "-") {
            // The pencil marks alone: a step that changes none is none.
            if (move.marks.empty() || (move.joined && out.empty() && history == History::Undo))
                return false;
            move.piece = PieceMove::kNoPiece;
            out.push_back(move);
            continue;
        }
        const qsizetype colon = item.indexOf(':');
        const qsizetype arrow = item.indexOf('>');
        if (colon < 0 || arrow < colon)
            return false;
        // The range given here keeps the lookup in `locked` within bounds; the condition below
        // tests for a missing value before it indexes.
        const auto piece = wholeNumber(QByteArrayView(item).first(colon), 0, variant.cellCount() - 1);
        const auto from = corner(QByteArrayView(item).sliced(colon + 1, arrow - colon - 1), variant);
        const auto to = corner(QByteArrayView(item).sliced(arrow + 1), variant);
        // A locked piece never moves.
        if (!piece || !from || !to || locked[static_cast<std::size_t>(*piece)] || (move.joined && out.empty() && history == History::Undo))
            return false;
        move.piece = *piece;
        move.from = *from;
        move.to = *to;
        out.push_back(move);
    }
    return true;
}

// Raw values as found in the text, not yet checked. An optional keeps a key that is absent apart
// from one that is there but empty, as "redo=" is for a puzzle with nothing to redo.
struct Fields {
    std::optional<QByteArray> board, level, pictures, solution, givens, pieces, seconds, hint, solutionShown,
        newPuzzleOffered, showSolutionOffered, judging, grade, undo, redo, marks;

    // The pointer leads into this object, so it is good only while the object lives and stays in
    // place. Null means the key is not known. A new key needs both a member and a row in this
    // table, and if it is required also a test in parseKeptPuzzle.
    std::optional<QByteArray>* slot(QByteArrayView key)
    {
        const std::pair<std::string_view, std::optional<QByteArray>*> known[] = {
            {"board", &board},
            {"level", &level},
            {"pictures", &pictures},
            {"solution", &solution},
            {"givens", &givens},
            {"pieces", &pieces},
            {"seconds", &seconds},
            {"hint", &hint},
            {"solution-shown", &solutionShown},
            {"new-puzzle-offered", &newPuzzleOffered},
            {"show-solution-offered", &showSolutionOffered},
            {"judging", &judging},
            {"grade", &grade},
            {"undo", &undo},
            {"redo", &redo},
            {"marks", &marks},
        };
        for (const auto& [name, field] : known)
            if (key == QByteArrayView(name.data(), static_cast<qsizetype>(name.size())))
                return field;
        return nullptr;
    }
};

// A graded start made ready: what lays it out again.
struct StartFields {
    // The slot() below has the same form as that of Fields, which is all that readFields asks of
    // the type it fills.
    std::optional<QByteArray> board, grade, solution, givens;

    std::optional<QByteArray>* slot(QByteArrayView key)
    {
        const std::pair<std::string_view, std::optional<QByteArray>*> known[] = {
            {"board", &board}, {"grade", &grade}, {"solution", &solution}, {"givens", &givens}};
        for (const auto& [name, field] : known)
            if (key == QByteArrayView(name.data(), static_cast<qsizetype>(name.size())))
                return field;
        return nullptr;
    }
};

// The known keys of the one section `heading`; false when the text is not one.
template <typename FieldsOf>
bool readFields(QByteArrayView text, FieldsOf& fields, QByteArrayView heading = kHeading)
{
    bool inSection = false;
    bool sawHeading = false;
    for (const QByteArray& raw : text.toByteArray().split('\n')) {
        // Trimming also takes off a carriage return, so text with CRLF line ends reads the same.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // Any other heading closes the section, and its keys are then passed over. The wanted
        // heading opens it again if it comes a second time, but a key repeated there is still
        // refused.
        if (line.startsWith('[')) {
            inSection = line == heading;
            sawHeading = sawHeading || inSection;
            continue;
        }
        // Only the first '=' parts key from value, since a value may hold more of them: a mark
        // change in "undo" is written "cell=before>after".
        const qsizetype eq = line.indexOf('=');
        // Tested before the section is looked at, so a line without '=' makes the text unreadable
        // wherever it stands, even under another heading.
        if (eq < 0)
            return false;
        if (!inSection)
            continue;
        std::optional<QByteArray>* field = fields.slot(line.left(eq).trimmed());
        if (field == nullptr)
            continue;  // a key of a later game
        if (field->has_value())
            return false;  // said twice: not a text the game wrote
        *field = line.mid(eq + 1).trimmed();
    }
    // True says only that the heading was there and its lines were well formed. Whether the needed
    // keys are present is for the caller to test.
    return sawHeading;
}

// A grade the board has, by its key.
std::optional<int> gradeOfKey(const BoardVariant& variant, QByteArrayView key)
{
    // The text names a grade by its key, and the index is looked up again on reading, so a change
    // in the order of the grades does not change what a kept text means.
    const auto grades = boardGrades(variant);
    const auto grade = std::find_if(grades.begin(), grades.end(), [&](const Grade& g) {
        return key == QByteArrayView(g.key.data(), static_cast<qsizetype>(g.key.size()));
    });
    if (grade == grades.end())
        return std::nullopt;
    return static_cast<int>(grade - grades.begin());
}

// The reverse of gradeOfKey. `grade` must be a valid index into the board's grades; it is not
// checked here.
QByteArray gradeKeyText(const BoardVariant& variant, int grade)
{
    const std::string_view key = boardGrades(variant)[static_cast<std::size_t>(grade)].key;
    return QByteArray(key.data(), static_cast<qsizetype>(key.size()));
}

// The board's solution grid in its rows, when it obeys every rule.
std::optional<SolutionGrid> solutionOf(QByteArrayView text, const BoardVariant& variant)
{
    std::vector<int> digits;
    // readRows leaves exactly N * N digits in 1..N, which bounds the copy below. The rules are
    // then tested on the whole grid.
    if (!readRows(text, variant.n, 1, variant.n, digits))
        return std::nullopt;
    SolutionGrid grid;
    grid.n = variant.n;
    std::copy(digits.begin(), digits.end(), grid.cells.begin());
    if (!obeysEveryRule(variant, grid))
        return std::nullopt;
    return grid;
}

}  // namespace

// Goes by cells, not pieces: a cell counts when some piece's corner is exactly the cell's top
// left. A piece one twip off, or lying beside the board, adds nothing.
int KeptPuzzle::placedCount(const BoardVariant& variant) const
{
    int placed = 0;
    for (int cell = 0; cell < variant.cellCount(); ++cell) {
        const TwipPoint at = variant.cellRect(cell).topLeft();
        placed += std::find(pieces.begin(), pieces.end(), at) != pieces.end() ? 1 : 0;
    }
    return placed;
}

// The board size, picture set and grade are used as indexes without a check, and `solution` and
// `given` must cover each cell of that board.
QByteArray keptPuzzleText(const KeptPuzzle& puzzle)
{
    const BoardVariant& variant = boardVariant(puzzle.boardsize);
    const int n = variant.n;
    const auto sets = pictureCatalogue(puzzle.boardsize);
    const std::string_view theme = sets[static_cast<std::size_t>(puzzle.pictureSet)].theme;

    QByteArray pieces;
    for (const TwipPoint& p : puzzle.pieces) {
        if (!pieces.isEmpty())
            pieces += ' ';
        pieces += cornerText(p);
    }
    const auto line = [](QByteArrayView key, const QByteArray& value) {
        return key.toByteArray() + '=' + value + '\n';
    };
    QByteArray text = kHeading.toByteArray() + '\n';
    text += line("board", boardName(n));
    // Kept as 0..2 but written as 1..3; parseKeptPuzzle takes the 1 off again.
    text += line("level", QByteArray::number(puzzle.level + 1));
    text += line("pictures", QByteArray(theme.data(), static_cast<qsizetype>(theme.size())));
    text += line("solution", rowsText(n, [&](int k) { return puzzle.solution.cells[static_cast<std::size_t>(k)]; }));
    text += line("givens", rowsText(n, [&](int k) { return puzzle.given[static_cast<std::size_t>(k)] ? 1 : 0; }));
    text += line("pieces", pieces);
    text += line("seconds", QByteArray::number(puzzle.seconds));
    text += line("hint", puzzle.hintGiven ? "1" : "0");
    text += line("solution-shown", puzzle.solutionShown ? "1" : "0");
    text += line("new-puzzle-offered", puzzle.newPuzzleOffered ? "1" : "0");
    text += line("show-solution-offered", puzzle.showSolutionOffered ? "1" : "0");
    text += line("judging", puzzle.judging ? "1" : "0");
    // A level's puzzle writes no such line, and on reading the missing key leaves the grade
    // without a value.
    if (puzzle.grade)
        text += line("grade", gradeKeyText(variant, *puzzle.grade));
    text += line("undo", movesText(puzzle.undo, History::Undo));
    text += line("redo", movesText(puzzle.redo, History::Redo));
    // With no marks at all the key is left out, and the reader fills in a zero for each cell. When
    // it is written, it has one number per entry, zeros included, because the reader finds a
    // cell's marks by position.
    if (std::any_of(puzzle.marks.begin(), puzzle.marks.end(), [](auto m) { return m != 0; })) {
        QByteArray marks;
        for (const PencilMarks::Pictures m : puzzle.marks) {
            if (!marks.isEmpty())
                marks += ' ';
            marks += QByteArray::number(m);
        }
        text += line("marks", marks);
    }
    return text;
}

// Builds the puzzle step by step in a local object that is returned only when each test has
// passed, so a caller never sees one half read.
std::optional<KeptPuzzle> parseKeptPuzzle(QByteArrayView text, const BoardVariant& variant)
{
    Fields f;
    if (!readFields(text, f))
        return std::nullopt;
    // Of the known keys, only "grade" and "marks" may be missing. An empty "undo" or "redo"
    // passes, as the test is for presence, not content.
    if (!f.board || !f.level || !f.pictures || !f.solution || !f.givens || !f.pieces || !f.seconds || !f.hint
        || !f.solutionShown || !f.newPuzzleOffered || !f.showSolutionOffered || !f.judging || !f.undo || !f.redo)
        return std::nullopt;
    const int n = variant.n;
    const int count = variant.cellCount();
    if (*f.board != boardName(n))
        return std::nullopt;

    KeptPuzzle puzzle;
    puzzle.boardsize = variant.boardsize;
    const auto level = wholeNumber(*f.level, 1, kLevels);
    // The limit of 9999 also keeps the value within int16_t, so the cast below loses nothing.
    const auto seconds = wholeNumber(*f.seconds, 0, 9999);
    const auto hint = flag(*f.hint);
    const auto shown = flag(*f.solutionShown);
    const auto newOffered = flag(*f.newPuzzleOffered);
    const auto showOffered = flag(*f.showSolutionOffered);
    const auto judging = flag(*f.judging);
    // These ask whether each value could be read, not whether it is set: a hint of "0" holds false
    // and passes.
    if (!level || !seconds || !hint || !shown || !newOffered || !showOffered || !judging)
        return std::nullopt;
    puzzle.level = *level - 1;
    puzzle.seconds = static_cast<int16_t>(*seconds);
    puzzle.hintGiven = *hint;
    puzzle.solutionShown = *shown;
    puzzle.newPuzzleOffered = *newOffered;
    puzzle.showSolutionOffered = *showOffered;
    puzzle.judging = *judging;

    // An absent grade is fine, but a key the board does not have makes the whole text unreadable
    // instead of turning the puzzle into a level's.
    if (f.grade) {
        puzzle.grade = gradeOfKey(variant, *f.grade);
        if (!puzzle.grade)
            return std::nullopt;
    }

    const auto sets = pictureCatalogue(variant.boardsize);
    // The set is found by its folder name among this board's sets, since the same theme can have
    // another index on another board.
    const auto set = std::find_if(sets.begin(), sets.end(), [&](const PictureSet& s) {
        return *f.pictures == QByteArrayView(s.theme.data(), static_cast<qsizetype>(s.theme.size()));
    });
    if (set == sets.end())
        return std::nullopt;
    puzzle.pictureSet = static_cast<int>(set - sets.begin());

    const std::optional<SolutionGrid> solution = solutionOf(*f.solution, variant);
    if (!solution)
        return std::nullopt;
    puzzle.solution = *solution;
    std::vector<int> digits;
    if (!readRows(*f.givens, n, 0, 1, digits))
        return std::nullopt;
    puzzle.given.assign(digits.begin(), digits.end());

    const QList<QByteArray> corners = f.pieces->split(' ');
    if (corners.size() != count)
        return std::nullopt;
    // Position in the list is the piece number, so corner k belongs to piece k.
    for (const QByteArray& text : corners) {
        const auto at = corner(text, variant);
        if (!at)
            return std::nullopt;
        puzzle.pieces.push_back(*at);
    }
    // One piece to a cell, and the given cells hold their own locked pieces.
    std::vector<bool> locked(static_cast<std::size_t>(count), false);
    for (int cell = 0; cell < count; ++cell) {
        const TwipPoint at = variant.cellRect(cell).topLeft();
        // Only cell corners are compared, so pieces lying beside the board may share a spot.
        if (std::count(puzzle.pieces.begin(), puzzle.pieces.end(), at) > 1)
            return std::nullopt;
        if (!puzzle.given[static_cast<std::size_t>(cell)])
            continue;
        const int r = cell / n;
        // `at` takes the column first, then the row: on a 4x4 board cell 6 is column 2, row 1. The
        // piece is the one that stands for the solution's picture in that row, and it has to lie
        // on this very cell.
        const auto piece = static_cast<std::size_t>(variant.pieceFor(puzzle.solution.at(cell % n, r), r));
        if (puzzle.pieces[piece] != at)
            return std::nullopt;
        locked[piece] = true;
    }
    // Has to come after the loop above has filled `locked`; before it, moves of locked pieces
    // would be let through.
    if (!readMoves(*f.undo, History::Undo, variant, locked, puzzle.undo)
        || !readMoves(*f.redo, History::Redo, variant, locked, puzzle.redo))
        return std::nullopt;

    // Pencil marks: a puzzle kept before any was made has none.
    puzzle.marks.assign(static_cast<std::size_t>(count), 0);
    if (f.marks) {
        const QList<QByteArray> cells = f.marks->split(' ');
        if (cells.size() != count)
            return std::nullopt;
        for (int cell = 0; cell < count; ++cell) {
            const auto marks = marksOf(cells[cell], variant);
            const TwipPoint at = variant.cellRect(cell).topLeft();
            // The same exact corner match as in placedCount. A filled cell must have the value 0
            // here, not a missing entry.
            const bool filled = std::find(puzzle.pieces.begin(), puzzle.pieces.end(), at) != puzzle.pieces.end();
            if (!marks || (filled && *marks != 0))
                return std::nullopt;
            puzzle.marks[static_cast<std::size_t>(cell)] = *marks;
        }
    }
    return puzzle;
}

// The givens are written as 1 or 0 only, since the picture on a given cell can be read off the
// solution. `hardest` and `draws` are not written.
QByteArray keptGradedStartText(const BoardVariant& variant, const KeptGradedStart& kept)
{
    const int n = variant.n;
    QByteArray text = kNextGradedHeading.toByteArray() + '\n';
    text += "board=" + boardName(n) + '\n';
    text += "grade=" + gradeKeyText(variant, kept.grade) + '\n';
    text += "solution=" + rowsText(n, [&](int k) { return kept.start.solution.cells[static_cast<std::size_t>(k)]; }) + '\n';
    text += "givens=" + rowsText(n, [&](int k) { return kept.start.givens[static_cast<std::size_t>(k)] != 0 ? 1 : 0; })
        + '\n';
    return text;
}

std::optional<KeptGradedStart> parseKeptGradedStart(QByteArrayView text, const BoardVariant& variant)
{
    StartFields f;
    // The order within the condition matters: `f.board` is looked into only after it is known to
    // hold a value.
    if (!readFields(text, f, kNextGradedHeading) || !f.board || !f.grade || !f.solution || !f.givens
        || *f.board != boardName(variant.n))
        return std::nullopt;
    KeptGradedStart kept;
    const std::optional<int> grade = gradeOfKey(variant, *f.grade);
    const std::optional<SolutionGrid> solution = solutionOf(*f.solution, variant);
    std::vector<int> given;
    if (!grade || !solution || !readRows(*f.givens, variant.n, 0, 1, given))
        return std::nullopt;
    kept.grade = *grade;
    kept.start.solution = *solution;
    // Turns the 0 and 1 flags back into pictures: a given cell takes the solution's number and the
    // others stay 0, the form that isOfGrade and gradePuzzle are handed below.
    kept.start.givens.assign(static_cast<std::size_t>(variant.cellCount()), 0);
    for (int k = 0; k < variant.cellCount(); ++k)
        if (given[static_cast<std::size_t>(k)] != 0)
            kept.start.givens[static_cast<std::size_t>(k)] = solution->cells[static_cast<std::size_t>(k)];
    // A start of its grade, which its deductions finish, so with exactly
    // one solution: the grid, which its givens are taken from.
    if (!isOfGrade(variant, kept.start.givens, kept.grade))
        return std::nullopt;
    // Worked out anew from the givens, as the text does not hold it.
    kept.start.hardest = gradePuzzle(variant, kept.start.givens).hardest;
    kept.start.draws = 0;
    return kept;
}

}  // namespace tessolo
