#include "design/spoken_words.h"

#include "design/place_names.h"
#include "design/screen_layout.h"
#include "core/game_state.h"

#include <array>

namespace tessolo {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString sizeName(int boardsize)
{
    return QString::fromStdString(sizeCaption(boardsize));
}

}  // namespace

QString numberWord(int n)
{
    static const std::array<const char*, 13> words{"no",  "one",   "two",  "three", "four",   "five",  "six",
                                                   "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    if (n >= 0 && n < static_cast<int>(words.size()))
        return QString::fromLatin1(words[static_cast<std::size_t>(n)]);
    return QString::number(n);
}

QString inSentence(std::string_view name)
{
    QString words = fromView(name);
    if (!words.isEmpty())
        words[0] = words[0].toLower();
    return words;
}

// ---------------------------------------------------------------- keys at the cursor

QString liftedSentence(std::string_view picture)
{
    return QStringLiteral("%1 lifted").arg(fromView(picture));
}

QString putBackSentence(std::string_view picture)
{
    return QStringLiteral("%1 put back").arg(fromView(picture));
}

QString placedSentence(std::string_view picture, Cell cell)
{
    return QStringLiteral("%1 in row %2, column %3").arg(fromView(picture)).arg(cell.r + 1).arg(cell.c + 1);
}

QString sentHomeSentence(std::string_view picture)
{
    return QStringLiteral("%1 sent home").arg(fromView(picture));
}

QString givenCellSentence(Cell cell)
{
    return QStringLiteral("Row %1, column %2 is given").arg(cell.r + 1).arg(cell.c + 1);
}

QString nothingHereSentence()
{
    return QStringLiteral("Nothing to lift here");
}

QString noPictureLeftSentence(int picture)
{
    return QStringLiteral("No picture %1 left in the tray").arg(picture);
}

QString undoneSentence(const QString& where)
{
    return QStringLiteral("Undone: %1").arg(where);
}

QString redoneSentence(const QString& where)
{
    return QStringLiteral("Redone: %1").arg(where);
}

QString nothingToUndoSentence()
{
    return QStringLiteral("Nothing to undo");
}

QString nothingToRedoSentence()
{
    return QStringLiteral("Nothing to redo");
}

// ---------------------------------------------------------------- commands

QString chooserOpenedSentence(int sets)
{
    return QStringLiteral("Select a picture: %1 picture sets").arg(numberWord(sets));
}

QString chooserClosedSentence()
{
    return QStringLiteral("Picture sets closed");
}

QString picturesChosenSentence(std::string_view set)
{
    return QStringLiteral("New puzzle with %1").arg(fromView(set));
}

QString newPuzzleSentence()
{
    return QStringLiteral("New puzzle: every piece not given is in the tray");
}

QString startAgainSentence()
{
    return QStringLiteral("Started again: every piece you placed is back in the tray");
}

QString solutionShownSentence()
{
    return QStringLiteral("The solution is shown");
}

// ---------------------------------------------------------------- summaries

QString lineSummary(const QString& heading, std::span<const std::optional<std::string_view>> contents,
                    std::span<const std::string_view> missing)
{
    QStringList cells;
    for (const std::optional<std::string_view>& picture : contents)
        cells << (picture ? inSentence(*picture) : QStringLiteral("empty"));
    QStringList absent;
    for (std::string_view picture : missing)
        absent << inSentence(picture);
    if (absent.isEmpty())
        return QStringLiteral("%1: %2; nothing missing").arg(heading, cells.join(QStringLiteral(", ")));
    return QStringLiteral("%1: %2; missing: %3")
        .arg(heading, cells.join(QStringLiteral(", ")), absent.join(QStringLiteral(", ")));
}

QString rowHeading(int row)
{
    return QStringLiteral("Row %1").arg(row + 1);
}

QString columnHeading(int column)
{
    return QStringLiteral("Column %1").arg(column + 1);
}

QString regionHeading(const BoardVariant& variant, const RuleRegion& region)
{
    if (region.fault == RegionFault::Diagonals) {
        const bool fromLeft = !region.cells.empty() && region.cells.front().c == region.cells.front().r;
        return fromLeft ? QStringLiteral("The diagonal from the top left")
                        : QStringLiteral("The diagonal from the top right");
    }
    const int block = region.cells.empty() ? -1 : variant.blockOf(region.cells.front());
    const QString name = block >= 0 ? fromView(variant.regionColours[static_cast<std::size_t>(block)].name)
                                    : QStringLiteral("coloured");
    if (region.fault == RegionFault::Quarters)
        return QStringLiteral("The %1 quarter").arg(name);
    return QStringLiteral("The %1 rectangle").arg(name);
}

QString noRegionSentence(Cell cell)
{
    return QStringLiteral("Row %1, column %2 lies in no region but its row and column").arg(cell.r + 1).arg(cell.c + 1);
}

QString inTraySentence()
{
    return QStringLiteral("The cursor is in the tray: press Down to reach the grid");
}

QString clockSentence(int seconds, int level, int boardsize)
{
    return QStringLiteral("%1 on the clock; %2 board, level %3")
        .arg(secondsPhrase(seconds), sizeName(boardsize))
        .arg(level + 1);
}

QString noClockSentence(int level, int boardsize)
{
    return QStringLiteral("%1 board, level %2; the clock is off").arg(sizeName(boardsize)).arg(level + 1);
}

QString boardKeysSentence(int pictures)
{
    return QStringLiteral(
               "Arrows move the cursor over the grid and the tray. Space or Return lifts a piece and drops it. "
               "Digits 1 to %1 put that picture into the cell; Delete sends the cell's piece home. "
               "Control Z undoes, Control Y redoes. R reads the row, C the column, G the region, "
               "T the clock and the level, K these keys. Tab reaches the commands; Escape leaves the board.")
        .arg(pictures);
}

QString ruleSentence(const QString& board, const QString& rule)
{
    return QStringLiteral("%1: %2").arg(board, rule);
}

// ---------------------------------------------------------------- the Fastest Times panel

QString secondsPhrase(int seconds)
{
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

QString namePromptSentence(int seconds, int rank, int boardsize, int level)
{
    static const std::array<const char*, 5> ordinals{"", "second ", "third ", "fourth ", "fifth "};
    if (rank == 0)
        return QStringLiteral("%1, fastest of %2 level %3: type your name")
            .arg(secondsPhrase(seconds), sizeName(boardsize))
            .arg(level + 1);
    const QString ordinal = rank > 0 && rank < static_cast<int>(ordinals.size())
                                ? QString::fromLatin1(ordinals[static_cast<std::size_t>(rank)]).trimmed()
                                : QString::number(rank + 1);
    return QStringLiteral("%1, %2 fastest of %3 level %4: type your name")
        .arg(secondsPhrase(seconds), ordinal, sizeName(boardsize))
        .arg(level + 1);
}

QString tablesReading(int boardsize, std::span<const QString> rows)
{
    QStringList lines;
    lines << QStringLiteral("Fastest times of the %1 board").arg(sizeName(boardsize));
    const std::size_t perLevel = rows.size() / static_cast<std::size_t>(kLevels);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (perLevel > 0 && i % perLevel == 0)
            lines << QStringLiteral("Level %1").arg(static_cast<int>(i / perLevel) + 1);
        lines << rows[i];
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tessolo
