#pragma once
// The words for the picture sets and their pictures, as a player reads and
// hears them: English, marked for translation in the context "Pictures". The
// rules' catalogue (board/picture_catalogue.h) names a set by its theme and a
// picture by its number; the words are found here by them.

#include "board/picture_catalogue.h"

#include <string_view>

namespace tessolo {

// The set as a player names it, e.g. "Dice".
std::string_view pictureSetName(const PictureSet& set);

// The name of picture number `picture` (1..N) of `set`, e.g. "Three", "Ace
// of spades"; empty out of range.
std::string_view pictureName(const PictureSet& set, int picture);

}  // namespace tessolo
