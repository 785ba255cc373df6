#pragma once
// The rules screen's example of each board size: a real puzzle made by the
// game's own solution maker and starting keys from a fixed seed, and its
// solution, drawn on the board's region colours. Being made by the same code
// as every puzzle, the examples always obey the rules they illustrate.

#include "board/solution.h"
#include "board/start_keys.h"

#include <QImage>
#include <QString>

#include <string>

namespace art {

struct RuleExample {
    int boardsize = 0;
    tessolo::SolutionState solution;
    tessolo::StartKeys keys;
};

// The example of board size 0..2; the same on every build.
RuleExample makeRuleExample(int boardsize);

// Side in pixels of the example pictures: the rules screen's elements.
int ruleExampleSide();

// The puzzle (given cells only) or the whole solution.
QImage drawRuleExample(const RuleExample& example, bool solved);

// "Images\4x4puzzle.jpg" and the others, by board size: the files the rules
// screen shows, in the game folder's picture folder.
std::string rulePuzzleFile(int boardsize);
std::string ruleSolutionFile(int boardsize);

bool writeRuleExamples(const QString& gameDir);

}  // namespace art
