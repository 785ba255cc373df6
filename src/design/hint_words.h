#pragma once
// The words of a hint, built from the solver's data (board/hint_solver.h) in
// the game's own picture names and the board's own region names: the place
// to look at ("Look at row 2."), the reason ("Only the yellow star fits in
// row 2, column 3: row 2 has the red dots and the blue moon, column 3 has the
// green leaf."), and the note the first hint of a puzzle carries.
//
// Every sentence is one whole template with numbered arguments, so that a
// translation can reorder it; the lists inside are joined by templates too.

#include "board/board_variant.h"
#include "board/hint_solver.h"
#include "board/picture_catalogue.h"

#include <QString>

#include <span>
#include <string_view>

namespace tessolo {

// "row 2", "column 3", "the turquoise quarter", "the orange rectangle",
// "the diagonal from the top left".
QString groupName(const BoardVariant& variant, int group);

// After "Wrong, Try Again": the first row or column that repeats a picture,
// and the picture: "Row 2 holds the yellow star twice"; empty when none does.
QString repeatingLineNote(const BoardVariant& variant, const PictureSet& set, std::span<const int16_t> placed);

// H on a grid that is full and right (after "Show solution"): nothing to hint.
QString nothingToHintSentence();

// A picture as a sentence names it: "the yellow star", "the British flag",
// "Zumi".
QString pictureInSentence(const PictureSet& set, int picture);

// The first stage: where to look. "Look at row 2." for a hidden single's
// group, "Look at row 1, column 2." for a cell.
QString hintPointer(const BoardVariant& variant, const Hint& hint);

// A grade by its key: "Gentle", "Tricky", "Fiendish", "Diabolical".
QString gradeName(std::string_view key);

// One ruling out of a graded hint: "Row 2 needs the red square and the
// blue hexagon in row 2, column 1 and row 2, column 4, so nothing else can go
// there." A placing has none (its words are the reason's).
QString stepWords(const BoardVariant& variant, const PictureSet& set, const Step& step);

// The second stage: the reason, or why a piece must go. A graded hint says
// its rulings out first, then the placing they lead to.
QString hintReason(const BoardVariant& variant, const PictureSet& set, const Hint& hint);

// The third stage done, for a reader: "The yellow star is now in row 2,
// column 3." or "The red dots went back to the tray."
QString hintDoneSentence(const PictureSet& set, const Hint& hint);

// What Show mistakes adds to a marked cell's reading: "repeats its picture
// in row 2 and the blue quarter", from the groups it repeats in.
QString mistakeWords(const BoardVariant& variant, std::span<const int> groups);

// Carried by the first hint of a puzzle.
QString hintTimeNote();

// The hint's text with the note on the puzzle's first hint.
QString withTimeNote(const QString& text, bool first);

}  // namespace tessolo
