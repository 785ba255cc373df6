// Graded puzzles on the board screen: the grade chosen for this board, a
// New Puzzle of it laid out as soon as the dealer has made one, and a
// solve's time entered into the grade's own table.

#include "screens/board/board_screen.h"

#include "board/graded_puzzle.h"
#include "board/kept_puzzle.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "design/hint_words.h"
#include "design/kept_words.h"
#include "design/save_words.h"
#include "fastest/fastest_insert.h"
#include "screens/board/board_window.h"
#include "storage/unfinished_file.h"
#include "ui/told_line.h"

namespace tessolo {

std::optional<int> BoardScreen::chosenGrade() const
{
    const QByteArray& key = preferences().gradedPuzzles[static_cast<std::size_t>(variant_.boardsize)];
    const std::span<const Grade> grades = boardGrades(variant_);
    for (std::size_t i = 0; i < grades.size(); ++i)
        if (key.toStdString() == grades[i].key)
            return static_cast<int>(i);
    return std::nullopt;
}

void BoardScreen::chooseGrade(std::optional<int> grade)
{
    const QByteArray key =
        grade ? QByteArray::fromStdString(std::string(boardGrades(variant_)[static_cast<std::size_t>(*grade)].key))
              : QByteArray();
    tellPlayer(isLoaded() ? ui_->window : nullptr,
               notKeptOnce(KeptThing::BoardOptions, menu_.setGrade(variant_.boardsize, key)));
    if (!isLoaded())
        return;
    if (grade) {
        dealGraded();
        if (!gradedPending_)
            say(reading_.afterCommand(kNewPuzzle));
    } else {
        // Back to the levels: a level's puzzle in place of a graded one, or
        // of the one under the cover of a graded puzzle being dealt.
        const bool covered = gradedPending_;
        if (covered) {
            gradedPending_ = false;
            pause_.end();
        }
        if (play_.grade() || covered) {
            apply(play_.command(BoardCommand::NewPuzzle));
            say(reading_.afterCommand(kNewPuzzle));
        }
    }
}

void BoardScreen::enterGradedTime(int16_t time)
{
    const std::optional<int> grade = play_.grade();
    if (!grade)
        return;
    const std::string_view key = boardGrades(variant_)[static_cast<std::size_t>(*grade)].key;
    const int place = tessolo::enterGradedTime(gameState().graded, variant_.boardsize,
                                               QByteArrayView(key.data(), static_cast<qsizetype>(key.size())), time);
    if (place >= 0)
        host_.askForGradedName(variant_.boardsize, *grade, place);
}

// A start of the grade at once when there is one: the dealer's, made on
// this run; else the one kept from the last run, so that a board's first
// visit never shows a level's puzzle before it; else, for a grade as quick
// to make as a level's puzzle, one made now. Only a harder grade with none
// ready waits, under a cover that says so, for the dealer's.
void BoardScreen::dealGraded()
{
    const std::optional<int> grade = chosenGrade();
    if (!grade || !isLoaded())
        return;
    std::optional<GradedStart> start = dealer_.take(*grade);
    const BoardSide board{variant_.n};
    if (!start)
        readNextGraded(board, [&](QByteArrayView text) {
            const std::optional<KeptGradedStart> kept = parseKeptGradedStart(text, variant_);
            if (kept && kept->grade == *grade)
                start = kept->start;
            return kept.has_value();
        });
    if (!start && boardGrades(variant_)[static_cast<std::size_t>(*grade)].hardest == Deduction::HiddenSingle) {
        SystemRandom random;
        start = makeGradedStart(variant_, random, *grade);
    }
    if (!start) {
        if (!gradedPending_) {
            gradedPending_ = true;
            // The clock waits with the puzzle.
            ui_->clockTimer->stop();
            ui_->checkTimer->stop();
            const QString words = dealingWords(gradeName(boardGrades(variant_)[static_cast<std::size_t>(*grade)].key));
            pause_.start(*ui_, background_, words);
            say(words);
        }
        return;
    }
    // The kept start is laid out now: the dealer keeps the next one there.
    removeNextGraded(board);
    if (gradedPending_) {
        gradedPending_ = false;
        pause_.end();
    }
    apply(play_.dealGraded(*grade, *start));
}

void BoardScreen::gradedReady(int grade)
{
    const std::optional<int> chosen = chosenGrade();
    if (chosen != grade) {
        // Made for a grade chosen before: the one chosen now is made next.
        if (chosen)
            dealer_.prepare(*chosen);
        return;
    }
    if (gradedPending_ && isLoaded()) {
        // Laid out under the cover before any play, it is still the opening
        // layout: it replaces no kept puzzle until it is played.
        const bool untouched = !keeping_.played();
        dealGraded();
        if (untouched)
            keeping_.startVisit();
        say(reading_.afterCommand(kNewPuzzle));
    } else if (const GradedStart* start = dealer_.ready(grade)) {
        // Kept for the board's first visit of the next run.
        writeNextGraded(BoardSide{variant_.n}, keptGradedStartText(variant_, {grade, *start}));
    }
}

}  // namespace tessolo
