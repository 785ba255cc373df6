// Graded puzzles on the board screen: the grade chosen for this board, a
// New Puzzle of it laid out as soon as the dealer has made one, and a
// solve's time entered into the grade's own table.

#include "screens/board/board_screen.h"

#include "board/graded_puzzle.h"
#include "core/game_state.h"
#include "design/save_words.h"
#include "fastest/fastest_insert.h"
#include "screens/board/board_window.h"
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
        gradedPending_ = false;
        // Back to the levels: a level's puzzle in place of a graded one.
        if (play_.grade()) {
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

void BoardScreen::dealGraded()
{
    const std::optional<int> grade = chosenGrade();
    if (!grade || !isLoaded())
        return;
    if (std::optional<GradedStart> start = dealer_.take(*grade)) {
        gradedPending_ = false;
        apply(play_.dealGraded(*grade, *start));
    } else {
        gradedPending_ = true;
    }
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
        dealGraded();
        say(reading_.afterCommand(kNewPuzzle));
    }
}

}  // namespace tessolo
