#pragma once
// The rule of each board size, written out by hand: the boards and the rules
// screen must both show exactly these words, whichever table they draw from.

namespace tessolo::testing {

inline constexpr const char* kExpectedRuleText[3] = {
    "Drag and drop the pictures into the grid so that all the pictures in each row are different, all the "
    "pictures in each column are different, all the pictures in each diagonal are different and all the "
    "pictures in each quarter are different.",
    "Drag and drop the pictures into the grid so that all the pictures in each row are different, all the "
    "pictures in each column are different and all the pictures along each diagonal are different.",
    "Drag and drop the pictures into the grid so that all the pictures in each row are different, all the "
    "pictures in each column are different and all the pictures in each of the six coloured rectangles are "
    "different.",
};

}  // namespace tessolo::testing
