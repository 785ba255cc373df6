#pragma once
// The words of an unfinished puzzle kept to continue later, and of a pause:
// the board menu's item and what it names, what a reader hears on opening a
// board that has one, and the pause's panel.

#include "board/kept_puzzle.h"

#include <QString>

namespace tessolo {

// "Continue the unfinished puzzle"
QString continueItemWords();
// What the kept puzzle is: "4x4 level 2, Dice, 5 of 16 placed, 42 seconds",
// or for a graded one "5x5 Tricky, Dice, 5 of 25 placed, 42 seconds".
QString keptPuzzleSummary(const KeptPuzzle& puzzle);
// The menu item with what it continues.
QString continueItemText(const KeptPuzzle& puzzle);
// Said once on opening a board with a kept puzzle.
QString keptPuzzleNoteSentence(const KeptPuzzle& puzzle);
// Said once the kept puzzle is laid out.
QString continuedSentence(const KeptPuzzle& puzzle);

// "Pause", the menu item; the panel's words, which a reader also hears; and
// what it hears when the game goes on.
QString pauseItemWords();
QString pausedWords();
QString goingOnSentence();
// The same cover while a graded puzzle of grade `grade` (its name) is being
// made, the moment a board waits for one: "Dealing a Fiendish puzzle…".
QString dealingWords(const QString& grade);

}  // namespace tessolo
