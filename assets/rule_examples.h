#pragma once
// The rules screen's example of each board size: a real puzzle made by the
// game's own solution maker and starting keys from a fixed seed, and its
// solution, drawn on the board's region colours. Being made by the same code
// as every puzzle, the examples always obey the rules they illustrate.

#include "board/solution.h"
#include "board/start_keys.h"

#include <QImage>
#include <QString>

#include <string_view>

namespace art {

struct RuleExample {
    int boardsize = 0;
    tessolo::SolutionState solution;
    tessolo::StartKeys keys;
};

// The example of board size 0..2; the same on every build.
RuleExample makeRuleExample(int boardsize);

// Side in pixels of the example pictures (the rules screen's 5400 twips).
int ruleExampleSide();

// The puzzle (given cells only) or the whole solution.
QImage drawRuleExample(const RuleExample& example, bool solved);

// "images\4x4puzzle.jpg" and the others, by board size.
std::string_view rulePuzzleFile(int boardsize);
std::string_view ruleSolutionFile(int boardsize);

bool writeRuleExamples(const QString& gameDir);

}  // namespace art
