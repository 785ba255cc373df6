#pragma once
// The sentences a screen reader says as the game goes on: what a key did at
// the board cursor, what a command changed, the summaries a player asks for,
// and the Fastest Times panel's prompt and tables. Each is one whole sentence
// with %1-style arguments, so that it can be translated as it stands; the
// words for a single piece or cell are in place_names.h.

#include "board/board_variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tessolo {

// A number a player hears as a word up to twelve ("eight"), else as digits.
QString numberWord(int n);

// ---- what a key did at the cursor
QString liftedSentence(std::string_view picture);                     // "Yellow star lifted"
QString putBackSentence(std::string_view picture);                    // "Yellow star put back"
QString placedSentence(std::string_view picture, Cell cell);          // "Yellow star in row 2, column 3"
QString sentHomeSentence(std::string_view picture);                   // "Yellow star sent home"
QString givenCellSentence(Cell cell);                                 // "Row 1, column 2 is given"
QString nothingHereSentence();                                        // "Nothing to lift here"
// A digit whose pictures are all in the grid, and how to free one:
// "No red square left in the tray; Delete on a placed one sends it home"
QString noPictureLeftSentence(std::string_view picture);
QString undoneSentence(const QString& where);                         // "Undone: Yellow star, tray place 5"
QString redoneSentence(const QString& where);                         // "Redone: Yellow star in row 2, column 3"
QString nothingToUndoSentence();
// ---- pencil marks
QString markedSentence(std::string_view picture, Cell cell);    // "Yellow star marked in row 2, column 3"
QString unmarkedSentence(std::string_view picture, Cell cell);  // "Yellow star unmarked in row 2, column 3"
QString marksFilledSentence();
QString marksClearedSentence();
QString pencilKeysSentence(int pictures);  // the marking keys, said after the board's keys
QString nothingToRedoSentence();

// An arrow that found no place further that way: "Right edge"; in the tray
// "Right end of the tray" (Up from its top row: "Top of the tray").
enum class EdgeSide : std::uint8_t { Left, Right, Top, Bottom };
QString edgeSentence(EdgeSide side, bool inTray);
// The tray's layout, said as the cursor comes into it: "The tray: 2 rows of 8".
QString trayLayoutSentence(const BoardVariant& variant);

// ---- what a command changed
QString chooserOpenedSentence(int sets);      // "Select a picture: eight picture sets"
QString chooserClosedSentence();              // "Picture sets closed"
QString picturesChosenSentence(std::string_view set);  // "New puzzle with Dice"
QString newPuzzleSentence();
QString startAgainSentence();
QString solutionShownSentence();

// ---- summaries asked for at the board
// What lies along one of the board's lines, in order, and which pictures it
// still misses: `heading` is the line's own name ("Row 2", "Blue quarter"),
// `contents` one entry a cell (none for an empty one), `missing` the pictures
// none of its cells holds.
QString lineSummary(const QString& heading, std::span<const std::optional<std::string_view>> contents,
                    std::span<const std::string_view> missing);
QString rowHeading(int row);        // "Row 2" (0-based in)
QString columnHeading(int column);  // "Column 3"
QString regionHeading(const BoardVariant& variant, const RuleRegion& region);  // "Blue quarter", "The diagonal from the top left"
QString noRegionSentence(Cell cell);   // "Row 2, column 3 lies on no diagonal"
QString inTraySentence();              // said for R, C or G on the tray
QString clockSentence(int seconds, int level, int boardsize);  // "42 seconds on the clock; 4x4 board, level 1"
QString noClockSentence(int level, int boardsize);             // "4x4 board, level 1; the clock is off"
QString boardKeysSentence(int pictures);  // every key of the board, for K or F1
// Which digit puts which picture, `pictures` in digit order from 1:
// "Digits: 1 blue hexagon, 2 green triangle, 3 red square, 4 yellow star"
QString digitsSentence(std::span<const std::string_view> pictures);
// How G reads a cell in several regions, for K: "G again reads the cell's next region".
QString regionsAgainSentence();


// ---- the rules screen: "The 4x4 board: Drag and drop ..."
QString ruleSentence(const QString& board, const QString& rule);

// ---- the Fastest Times panel
QString secondsPhrase(int seconds);  // "1 second", "42 seconds"
// "42 seconds, second fastest of 4x4 level 1: type your name" (rank 0-based)
QString namePromptSentence(int seconds, int rank, int boardsize, int level);
// The tables, one line each, a table's filled rows only: each table headed
// with how many times it holds and how many places are free ("Level 1: 3
// times; 2 places free"), then its rows ("1. Ann, 42 seconds"), and last the
// key that reads them again. `filled` holds each level's filled rows, in
// level order; a table has `ranks` places. With `gradedToo` (the board has
// a graded puzzle's table), the key to those tables before it.
QString tablesReading(int boardsize, std::span<const QStringList> filled, int ranks, bool gradedToo = false);
// The same of a board's graded puzzles: "42 seconds, fastest of 5x5 Tricky
// graded puzzles: type your name"; each table headed by its grade's name
// ("Gentle: 2 times; 3 places free"), `grades` and `filled` in grade order,
// and the key back to the levels' tables.
QString gradedNamePromptSentence(int seconds, int rank, int boardsize, const QString& grade);
QString gradedTablesReading(int boardsize, std::span<const QString> grades, std::span<const QStringList> filled,
                            int ranks);
// What Return in the name box kept: "Your name is kept: Kim".
QString nameKeptSentence(const QString& name);

// The first letter made small, for a name said inside a sentence.
QString inSentence(std::string_view name);

}  // namespace tessolo
