/*
 * Turns board events, summaries and best-time tables into sentences in the player's language, and
 * hands each back as a new QString without touching the game. A call picks an English source
 * sentence, looks it up through Qt's translators, then fills the numbered blanks with names,
 * counts and positions. Names of pictures and picture sets go through a lookup context of their
 * own before they are put in. Rows, columns, levels and ranks come in counted from 0 and are
 * raised by one where they are spoken as numbers. The table readings at the end gather such
 * sentences as lines and join them into one text.
 */
#include "design/spoken_words.h"

#include "design/place_names.h"
#include "design/region_words.h"
#include "design/screen_layout.h"
#include "core/game_state.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <array>

namespace tessolo {

namespace {

// A picture's or a picture set's name in the player's language.
QString pictureWords(std::string_view name)
{
    // The view need not end in a null character, which translate() requires, so it is copied into
    // a std::string first. A name with no entry under "Pictures" comes back as it was given.
    return QCoreApplication::translate("Pictures", std::string(name).c_str());
}

// Every sentence is written whole with its blanks, for a translator to order.
QString spoken(const char* sentence)
{
    // The context here must match the one in the QT_TRANSLATE_NOOP marks. The macro only marks a
    // literal for Qt's extraction tool and yields it unchanged; the lookup happens in this call,
    // so a sentence marked under another context would stay in English.
    return QCoreApplication::translate("Spoken", sentence);
}

// The caption is put in as sizeCaption gives it, with no translation lookup here.
QString sizeName(int boardsize)
{
    return QString::fromStdString(sizeCaption(boardsize));
}

}  // namespace

QString numberWord(int n)
{
    // A number is its own index, so the order of the words matters: 0 gives "no", 8 gives "eight".
    // The table holds the source words, not translated ones, so each call follows the language in
    // use at that time.
    static const std::array<const char*, 13> words{
        QT_TRANSLATE_NOOP("Spoken", "no"),    QT_TRANSLATE_NOOP("Spoken", "one"),   QT_TRANSLATE_NOOP("Spoken", "two"),
        QT_TRANSLATE_NOOP("Spoken", "three"), QT_TRANSLATE_NOOP("Spoken", "four"),  QT_TRANSLATE_NOOP("Spoken", "five"),
        QT_TRANSLATE_NOOP("Spoken", "six"),   QT_TRANSLATE_NOOP("Spoken", "seven"), QT_TRANSLATE_NOOP("Spoken", "eight"),
        QT_TRANSLATE_NOOP("Spoken", "nine"),  QT_TRANSLATE_NOOP("Spoken", "ten"),   QT_TRANSLATE_NOOP("Spoken", "eleven"),
        QT_TRANSLATE_NOOP("Spoken", "twelve")};
    // The test for negative numbers comes before the cast, which would turn -1 into a huge index.
    // Numbers outside 0 to 12 are given in digits, such as "13".
    if (n >= 0 && n < static_cast<int>(words.size()))
        return spoken(words[static_cast<std::size_t>(n)]);
    return QString::number(n);
}

QString inSentence(std::string_view name)
{
    QString words = pictureWords(name);
    // An empty name has no first character to change, so it is returned empty. Otherwise only the
    // first character changes: "Yellow star" becomes "yellow star".
    if (!words.isEmpty())
        words[0] = words[0].toLower();
    return words;
}

// ---------------------------------------------------------------- keys at the cursor

QString liftedSentence(std::string_view picture)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1 lifted")).arg(pictureWords(picture));
}

QString putBackSentence(std::string_view picture)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1 put back")).arg(pictureWords(picture));
}

QString placedSentence(std::string_view picture, Cell cell)
{
    // Each arg() fills the lowest-numbered blank still open, so the calls must follow the numbers,
    // while a translation may place the blanks in any order. The cell counts from 0: r 1 and c 2
    // are spoken as "row 2, column 3".
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1 in row %2, column %3")).arg(pictureWords(picture)).arg(cell.r + 1).arg(cell.c + 1);
}

QString sentHomeSentence(std::string_view picture)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1 sent home")).arg(pictureWords(picture));
}

QString givenCellSentence(Cell cell)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Row %1, column %2 is given")).arg(cell.r + 1).arg(cell.c + 1);
}

QString nothingHereSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Nothing to lift here"));
}

QString noPictureLeftSentence(std::string_view picture)
{
    // The name stands in mid-sentence here, so it takes its small first letter from inSentence;
    // the sentences that open with a picture use pictureWords instead.
    return spoken(QT_TRANSLATE_NOOP("Spoken", "No %1 left in the tray; Delete on a placed one sends it home")).arg(inSentence(picture));
}

QString edgeSentence(EdgeSide side, bool inTray)
{
    // Each of the four sides returns from this switch, so the grid's sentences below are not
    // reached from the tray. A side added to EdgeSide without a case here would fall through to
    // them.
    if (inTray) {
        switch (side) {
        case EdgeSide::Left: return spoken(QT_TRANSLATE_NOOP("Spoken", "Left end of the tray"));
        case EdgeSide::Right: return spoken(QT_TRANSLATE_NOOP("Spoken", "Right end of the tray"));
        case EdgeSide::Top: return spoken(QT_TRANSLATE_NOOP("Spoken", "Top of the tray"));
        case EdgeSide::Bottom: return spoken(QT_TRANSLATE_NOOP("Spoken", "Bottom of the tray"));
        }
    }
    switch (side) {
    case EdgeSide::Left: return spoken(QT_TRANSLATE_NOOP("Spoken", "Left edge"));
    case EdgeSide::Right: return spoken(QT_TRANSLATE_NOOP("Spoken", "Right edge"));
    case EdgeSide::Top: return spoken(QT_TRANSLATE_NOOP("Spoken", "Top edge"));
    case EdgeSide::Bottom: return spoken(QT_TRANSLATE_NOOP("Spoken", "Bottom edge"));
    }
    // Reached only by a value that is none of the four sides; it gives an empty string.
    return {};
}

QString trayLayoutSentence(const BoardVariant& variant)
{
    const std::vector<TrayRow>& rows = variant.trayRows;
    // With no rows the lambda is never called, so front() is not touched, and all_of returns true.
    // The check for an empty tray must therefore stay ahead of the branch on `even`, which does
    // read front().
    const bool even = std::all_of(rows.begin(), rows.end(), [&](const TrayRow& r) { return r.count == rows.front().count; });
    if (rows.empty())
        return {};
    // Rows of 8 and 8 give "The tray: 2 rows of 8"; rows of 6, 5 and 5 go on to the list below and
    // give "The tray: rows of 6, 5, 5".
    if (even)
        return spoken(QT_TRANSLATE_NOOP("Spoken", "The tray: %1 rows of %2"))
            .arg(static_cast<int>(rows.size()))
            .arg(rows.front().count);
    QStringList counts;
    for (const TrayRow& row : rows)
        counts << QString::number(row.count);
    return spoken(QT_TRANSLATE_NOOP("Spoken", "The tray: rows of %1")).arg(counts.join(QStringLiteral(", ")));
}

QString undoneSentence(const QString& where)
{
    // `where` goes in as it stands, so the caller passes a phrase already in the player's
    // language.
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Undone: %1")).arg(where);
}

QString redoneSentence(const QString& where)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Redone: %1")).arg(where);
}

QString nothingToUndoSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Nothing to undo"));
}

QString nothingToRedoSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Nothing to redo"));
}

// ---------------------------------------------------------------- commands

QString chooserOpenedSentence(int sets)
{
    // The count is spoken through numberWord, so 8 sets are heard as "eight" and 13 as "13".
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Select a picture: %1 picture sets")).arg(numberWord(sets));
}

QString chooserClosedSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Picture sets closed"));
}

QString picturesChosenSentence(std::string_view set)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "New puzzle with %1")).arg(pictureWords(set));
}

QString markedSentence(std::string_view picture, Cell cell)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1 marked in row %2, column %3"))
        .arg(pictureWords(picture)).arg(cell.r + 1).arg(cell.c + 1);
}

QString unmarkedSentence(std::string_view picture, Cell cell)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1 unmarked in row %2, column %3"))
        .arg(pictureWords(picture)).arg(cell.r + 1).arg(cell.c + 1);
}

QString marksFilledSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Every possible mark filled in"));
}

QString marksClearedSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Every mark cleared"));
}

QString pencilKeysSentence(int pictures)
{
    // The literals join into one source text, which is the key for the lookup. Changing a word in
    // any of them leaves existing translations unmatched until they are updated too.
    return spoken(QT_TRANSLATE_NOOP("Spoken",
                                    "Shift with a digit 1 to %1 marks that picture in the cell, or takes its mark "
                                    "away; with Pencil on in the board menu, the digit alone does."))
        .arg(pictures);
}

QString newPuzzleSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "New puzzle: every piece not given is in the tray"));
}

QString startAgainSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Started again: every piece you placed is back in the tray"));
}

QString solutionShownSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "The solution is shown"));
}

// ---------------------------------------------------------------- summaries

QString lineSummary(const QString& heading, std::span<const std::optional<std::string_view>> contents,
                    std::span<const std::string_view> missing)
{
    QStringList cells;
    // An entry without a value is an empty cell and is still spoken, so the listener can tell a
    // picture's position by counting.
    for (const std::optional<std::string_view>& picture : contents)
        cells << (picture ? inSentence(*picture) : spoken(QT_TRANSLATE_NOOP("Spoken", "empty")));
    QStringList absent;
    // The missing pictures are taken as the caller worked them out; they are not checked against
    // `contents`.
    for (std::string_view picture : missing)
        absent << inSentence(picture);
    if (absent.isEmpty())
        return spoken(QT_TRANSLATE_NOOP("Spoken", "%1: %2; nothing missing"))
            .arg(heading, cells.join(QStringLiteral(", ")));
    // All the texts go into one arg() call, which fills the blanks in a single pass, so a percent
    // sign with a digit inside a heading or name is not taken for a blank. A line might read "Row
    // 2: yellow star, empty, red square, empty; missing: blue hexagon, green triangle".
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1: %2; missing: %3"))
        .arg(heading, cells.join(QStringLiteral(", ")), absent.join(QStringLiteral(", ")));
}

QString rowHeading(int row)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Row %1")).arg(row + 1);
}

QString columnHeading(int column)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Column %1")).arg(column + 1);
}

QString regionHeading(const BoardVariant& variant, const RuleRegion& region)
{
    if (region.fault == RegionFault::Diagonals) {
        // The two diagonals are told apart by the first cell listed. On a 4x4 board (0,0) has
        // equal row and column and means the top left; (0,3) means the top right. This relies on
        // the region's cells starting at an end of the diagonal.
        const bool fromLeft = !region.cells.empty() && region.cells.front().c == region.cells.front().r;
        return fromLeft ? spoken(QT_TRANSLATE_NOOP("Spoken", "The diagonal from the top left"))
                        : spoken(QT_TRANSLATE_NOOP("Spoken", "The diagonal from the top right"));
    }
    // A region that is no diagonal takes its colour from the block of its first cell. Without
    // cells, or with a negative block, the colour key stays empty and regionColours is not
    // indexed; regionWords then has only the fault to go by.
    const int block = region.cells.empty() ? -1 : variant.blockOf(region.cells.front());
    const std::string_view colour =
        block >= 0 ? variant.regionColours[static_cast<std::size_t>(block)].key : std::string_view();
    return regionWords(colour, region.fault, RegionForm::Heading);
}

QString noRegionSentence(Cell cell)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Row %1, column %2 lies in no region but its row and column")).arg(cell.r + 1).arg(cell.c + 1);
}

QString inTraySentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "The cursor is in the tray: press Down to reach the grid"));
}

QString clockSentence(int seconds, int level, int boardsize)
{
    // The first call fills %1 and %2 together, leaving %3 for the level, which counts from 0. With
    // 42 seconds and level 0 on a 4x4 board this gives "42 seconds on the clock; 4x4 board, level
    // 1".
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1 on the clock; %2 board, level %3"))
        .arg(secondsPhrase(seconds), sizeName(boardsize))
        .arg(level + 1);
}

QString noClockSentence(int level, int boardsize)
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1 board, level %2; the clock is off")).arg(sizeName(boardsize)).arg(level + 1);
}

QString boardKeysSentence(int pictures)
{
    return spoken(QT_TRANSLATE_NOOP(
               "Spoken",
               "Arrows move the cursor over the grid and the tray. Space or Return lifts a piece and drops it. "
               "Digits 1 to %1 put that picture into the cell; Delete sends the cell's piece home. "
               "Control Z undoes, Control Y redoes. R reads the row, C the column, G the region, "
               "T the clock and the level, K these keys. H gives a hint, asked again the reason, then the piece; "
               "Shift F10 or the Menu key opens the board menu. Tab reaches the commands; Escape leaves the board."))
        .arg(pictures);
}

QString digitsSentence(std::span<const std::string_view> pictures)
{
    QStringList pairs;
    // A picture's place in the span decides its digit, index 0 being digit 1, so the caller's
    // order must be the one the digit keys use.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pairs << QStringLiteral("%1 %2").arg(static_cast<int>(i) + 1).arg(inSentence(pictures[i]));
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Digits: %1")).arg(pairs.join(QStringLiteral(", ")));
}

QString regionsAgainSentence()
{
    return spoken(QT_TRANSLATE_NOOP("Spoken", "G again reads the next region the cell is in."));
}

QString ruleSentence(const QString& board, const QString& rule)
{
    // Both parts arrive as finished text and only the colon is added, so there is no sentence to
    // look up. Filling both blanks in one call leaves any percent marks in the rule's text alone.
    return QStringLiteral("%1: %2").arg(board, rule);
}

// ---------------------------------------------------------------- the Fastest Times panel

QString secondsPhrase(int seconds)
{
    // Counted in the player's language; in English "1 second", "2 seconds".
    return seconds == 1 ? QCoreApplication::translate("Spoken", "%n second", nullptr, seconds)
                        : QCoreApplication::translate("Spoken", "%n seconds", nullptr, seconds);
}

namespace {

// "second", "third" ... of a rank below the first (0-based), in the player's language.
QString ordinalWords(int rank)
{
    // The index is the 0-based rank. The first entry only holds the place of rank 0, which the
    // test below keeps from being read. The space at the end of each word is part of its lookup
    // key and is trimmed after translation, since the prompts have their own space after the
    // blank.
    static const std::array<const char*, 5> ordinals{"", QT_TRANSLATE_NOOP("Spoken", "second "),
                                                     QT_TRANSLATE_NOOP("Spoken", "third "),
                                                     QT_TRANSLATE_NOOP("Spoken", "fourth "),
                                                     QT_TRANSLATE_NOOP("Spoken", "fifth ")};
    // Ranks 1 to 4 give "second" to "fifth", enough for a table of five places. Beyond that the
    // rank is given as a number: rank 5 gives "6".
    return rank > 0 && rank < static_cast<int>(ordinals.size())
               ? spoken(ordinals[static_cast<std::size_t>(rank)]).trimmed()
               : QString::number(rank + 1);
}

// One table's lines: its heading, with how many times it holds and how many
// places are free, then its rows. The three headings are whole sentences
// for the translators, `%1` the table's name or number.
struct TableHeadings {
    const char* empty;    // "Level %1: no times yet"
    const char* full;     // "Level %1: %2"
    const char* partly;   // "Level %1: %2; %3"
};

void appendTable(QStringList& lines, const TableHeadings& headings, const QString& table, const QStringList& filled,
                 int ranks)
{
    const auto times = static_cast<int>(filled.size());
    // Kept from going below zero when a table is handed more rows than it has places; it then
    // reads as full.
    const int free = std::max(0, ranks - times);
    // Counted in the player's language; in English "1 time", "2 places free".
    const QString timesWords = times == 1 ? QCoreApplication::translate("Spoken", "%n time", nullptr, times)
                                          : QCoreApplication::translate("Spoken", "%n times", nullptr, times);
    const QString freeWords = free == 1 ? QCoreApplication::translate("Spoken", "%n place free", nullptr, free)
                                        : QCoreApplication::translate("Spoken", "%n places free", nullptr, free);
    // An empty table is tested first so that it says it has no times instead of counting its free
    // places. With 5 places, 3 rows give "Level 1: 3 times; 2 places free", and 5 rows give "Level
    // 1: 5 times".
    if (times == 0)
        lines << spoken(headings.empty).arg(table);
    else if (free == 0)
        lines << spoken(headings.full).arg(table, timesWords);
    else
        lines << spoken(headings.partly).arg(table, timesWords, freeWords);
    // Adds the rows one by one as lines of their own, already worded by the caller; an empty table
    // adds none and leaves just its heading.
    lines << filled;
}

}  // namespace

QString namePromptSentence(int seconds, int rank, int boardsize, int level)
{
    // The fastest time has a sentence of its own because "fastest" takes no ordinal. Rank 1 uses
    // the one below: "42 seconds, second fastest of 4x4 level 1: type your name".
    if (rank == 0)
        return spoken(QT_TRANSLATE_NOOP("Spoken", "%1, fastest of %2 level %3: type your name"))
            .arg(secondsPhrase(seconds), sizeName(boardsize))
            .arg(level + 1);
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1, %2 fastest of %3 level %4: type your name"))
        .arg(secondsPhrase(seconds), ordinalWords(rank), sizeName(boardsize))
        .arg(level + 1);
}

QString gradedNamePromptSentence(int seconds, int rank, int boardsize, const QString& grade)
{
    // The same split by rank as in namePromptSentence, but the grade's name comes in as ready text
    // in place of a level number, so all the blanks can be filled in one call.
    if (rank == 0)
        return spoken(QT_TRANSLATE_NOOP("Spoken", "%1, fastest of %2 %3 graded puzzles: type your name"))
            .arg(secondsPhrase(seconds), sizeName(boardsize), grade);
    return spoken(QT_TRANSLATE_NOOP("Spoken", "%1, %2 fastest of %3 %4 graded puzzles: type your name"))
        .arg(secondsPhrase(seconds), ordinalWords(rank), sizeName(boardsize), grade);
}

QString tablesReading(int boardsize, std::span<const QStringList> filled, int ranks, bool gradedToo)
{
    // These are source sentences, marked but not yet translated; appendTable looks up the one it
    // picks, so a later reading can come out in another language.
    static constexpr TableHeadings levels{QT_TRANSLATE_NOOP("Spoken", "Level %1: no times yet"),
                                          QT_TRANSLATE_NOOP("Spoken", "Level %1: %2"),
                                          QT_TRANSLATE_NOOP("Spoken", "Level %1: %2; %3")};
    QStringList lines;
    lines << spoken(QT_TRANSLATE_NOOP("Spoken", "Fastest times of the %1 board")).arg(sizeName(boardsize));
    // The position in `filled` is the level, so a level without times must still have its empty
    // list; leaving it out would move the later levels down a number.
    for (std::size_t level = 0; level < filled.size(); ++level)
        appendTable(lines, levels, QString::number(level + 1), filled[level], ranks);
    if (gradedToo)
        lines << spoken(QT_TRANSLATE_NOOP("Spoken", "Page Down shows the graded puzzles' times"));
    lines << spoken(QT_TRANSLATE_NOOP("Spoken", "R reads the times again"));
    return lines.join(QLatin1Char('\n'));
}

QString gradedTablesReading(int boardsize, std::span<const QString> grades, std::span<const QStringList> filled,
                            int ranks)
{
    static constexpr TableHeadings named{QT_TRANSLATE_NOOP("Spoken", "%1: no times yet"),
                                         QT_TRANSLATE_NOOP("Spoken", "%1: %2"),
                                         QT_TRANSLATE_NOOP("Spoken", "%1: %2; %3")};
    QStringList lines;
    lines << spoken(QT_TRANSLATE_NOOP("Spoken", "Fastest times of graded puzzles on the %1 board"))
                 .arg(sizeName(boardsize));
    // Names and rows are paired by index. The loop stops at the shorter of the two spans, so a
    // grade without a list, or a list without a grade, is not read out.
    for (std::size_t grade = 0; grade < filled.size() && grade < grades.size(); ++grade)
        appendTable(lines, named, grades[grade], filled[grade], ranks);
    lines << spoken(QT_TRANSLATE_NOOP("Spoken", "Page Up shows the levels' times"));
    lines << spoken(QT_TRANSLATE_NOOP("Spoken", "R reads the times again"));
    return lines.join(QLatin1Char('\n'));
}

QString nameKeptSentence(const QString& name)
{
    // An empty name has its own sentence, as the other would end in a bare colon.
    if (name.isEmpty())
        return spoken(QT_TRANSLATE_NOOP("Spoken", "Your time is kept without a name"));
    return spoken(QT_TRANSLATE_NOOP("Spoken", "Your name is kept: %1")).arg(name);
}

}  // namespace tessolo
