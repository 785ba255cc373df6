#pragma once
// One design row per board, beside its rules' row (board/board_variant.h):
// everything in which the boards' screens differ, by board size. A new board
// is one row here and one there, its art and its words.
//
// The captions that name a board are made from one template each, written
// whole for a translator ("%1x%1 Board"), with the board's side put in.

#include "core/twips.h"

#include <QString>
#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

namespace tessolo {

// The rules screen's example of a board size: the puzzle (Image3) and its
// solution (Image4).
struct RulePictures {
    std::string_view puzzle;
    std::string_view solution;
};

struct BoardDesign {
    // The tops of the commands on the left that move between the boards.
    int showSolutionTop;
    int newPuzzleTop;
    int changePicturesTop;
    int fastestTimesTop;
    TwipRect ruleText;
    std::string_view rule;  // the board's rule, shown while the chooser is closed
    int verdictTop;
    double verdictPoints;
    std::vector<TwipPoint> thumbnails;  // the chooser's squares, one per picture set
    RulePictures rulePictures;
};

// The design row of board size 0, 1 or 2; any other size aborts.
const BoardDesign& boardDesign(int boardsize);

// The templates of a board's captions, "%1" its side.
inline constexpr const char* kBoardCaptionTemplate = QT_TRANSLATE_NOOP("Design", "%1x%1 Board");
inline constexpr const char* kFastestTimesTitleTemplate = QT_TRANSLATE_NOOP("Design", "Tessolo %1x%1 Fastest Times");

// A template with the board's side put in: in English, or in the player's
// language (context "Design").
std::string boardWords(const char* sizeTemplate, int boardsize);
QString boardText(const char* sizeTemplate, int boardsize);

}  // namespace tessolo
