/*
 * Builds the texts for a kept puzzle and for the pause as whole translated sentences.
 * keptPuzzleSummary turns the puzzle's fields into one phrase, and the menu item, the note on
 * opening and the sentence on continuing each set that phrase into a template of their own.
 * Lookups go through two small helpers, one for each translation context.
 */
#include "design/kept_words.h"

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "board/graded_puzzle.h"
#include "design/hint_words.h"
#include "design/picture_words.h"
#include "design/spoken_words.h"

#include <QCoreApplication>

#include <string>

namespace tessolo {

namespace {

// The context here has to match the one in the QT_TRANSLATE_NOOP around the literal: the macro
// only marks the text for extraction, and this call does the lookup at run time.
QString boardWords(const char* words)
{
    return QCoreApplication::translate("Board", words);
}

QString spokenWords(const char* sentence)
{
    return QCoreApplication::translate("Spoken", sentence);
}

}  // namespace

QString continueItemWords()
{
    return boardWords(QT_TRANSLATE_NOOP("Board", "Continue the unfinished puzzle"));
}

QString keptPuzzleSummary(const KeptPuzzle& puzzle)
{
    // The board size picks both the variant and the catalogue; pictureSet indexes that catalogue
    // unchecked, so it must be in range for this size.
    const BoardVariant& variant = boardVariant(puzzle.boardsize);
    const PictureSet& set = pictureCatalogue(puzzle.boardsize)[static_cast<std::size_t>(puzzle.pictureSet)];
    const QString pictures = QCoreApplication::translate("Pictures", std::string(pictureSetName(set)).c_str());
    // A graded puzzle is named by its grade, not by the level it was dealt beside.
    if (puzzle.grade)
        return boardWords(QT_TRANSLATE_NOOP("Board", "%1x%1 %2, %3, %4 of %5 placed, %6"))
            .arg(variant.n)
            .arg(gradeName(boardGrades(variant)[static_cast<std::size_t>(*puzzle.grade)].key), pictures)
            .arg(puzzle.placedCount(variant))
            .arg(variant.cellCount())
            .arg(secondsPhrase(puzzle.seconds));
    // Both %1 take the board's side, and the stored level counts from 0: side 4 and level 1 read
    // "4x4 level 2".
    return boardWords(QT_TRANSLATE_NOOP("Board", "%1x%1 level %2, %3, %4 of %5 placed, %6"))
        .arg(variant.n)
        .arg(puzzle.level + 1)
        .arg(pictures)
        .arg(puzzle.placedCount(variant))
        .arg(variant.cellCount())
        .arg(secondsPhrase(puzzle.seconds));
}

QString continueItemText(const KeptPuzzle& puzzle)
{
    return boardWords(QT_TRANSLATE_NOOP("Board", "Continue the unfinished puzzle: %1")).arg(keptPuzzleSummary(puzzle));
}

QString keptPuzzleNoteSentence(const KeptPuzzle& puzzle)
{
    return spokenWords(QT_TRANSLATE_NOOP("Spoken", "An unfinished puzzle is kept: %1. The board menu continues it"))
        .arg(keptPuzzleSummary(puzzle));
}

QString continuedSentence(const KeptPuzzle& puzzle)
{
    return spokenWords(QT_TRANSLATE_NOOP("Spoken", "Continued: %1"))
        .arg(keptPuzzleSummary(puzzle));
}

QString pauseItemWords()
{
    return boardWords(QT_TRANSLATE_NOOP("Board", "Pause"));
}

QString pausedWords()
{
    return boardWords(QT_TRANSLATE_NOOP("Board", "Paused — click or press a key to go on"));
}

QString dealingWords(const QString& grade)
{
    return boardWords(QT_TRANSLATE_NOOP("Board", "Dealing a %1 puzzle…")).arg(grade);
}

QString goingOnSentence()
{
    return spokenWords(QT_TRANSLATE_NOOP("Spoken", "Going on"));
}

}  // namespace tessolo
