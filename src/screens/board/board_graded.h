#pragma once
// Graded puzzles on a board: the grade chosen in the board menu, and the
// next start of that grade made ready on a thread of its own, so that a
// New Puzzle of a hard grade (a 6x6 Tricky start takes some 450 M
// instructions) never keeps the window waiting. One start is made at a
// time; its result comes back to the window's thread as a queued call.

#include "board/board_variant.h"
#include "board/graded_puzzle.h"

#include <QObject>

#include <functional>
#include <optional>
#include <thread>

namespace tessolo {

class GradedDealer final : public QObject {
    Q_OBJECT
public:
    explicit GradedDealer(const BoardVariant& variant, QObject* parent = nullptr);
    ~GradedDealer() override;

    // Starts making a start of `grade` (an index into boardGrades) unless
    // one is ready or being made.
    void prepare(int grade);
    // The start of `grade` made ready, taken; the next one is begun at once.
    std::optional<GradedStart> take(int grade);
    // The start of `grade` made ready, still kept here; none when there is none.
    const GradedStart* ready(int grade) const { return ready_ && ready_->first == grade ? &ready_->second : nullptr; }
    // Called on the window's thread when a start of a grade is ready.
    std::function<void(int grade)> onReady;

private:
    void finished(int grade, GradedStart start);

    const BoardVariant& variant_;
    std::thread worker_;
    std::optional<int> making_;  // the grade being made
    std::optional<std::pair<int, GradedStart>> ready_;
};

}  // namespace tessolo
