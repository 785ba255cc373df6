#pragma once
// What the player is told when a file could not be kept: what was lost and
// why, in the player's language. The storage says why without words
// (storage/kept_file.h); these are its words.

#include "storage/kept_file.h"

#include <QString>

namespace tessolo {

enum class KeptThing {
    TimesAndOptions,  // "lastgame.inf" and "highscore.inf", at a board's Exit
    BoardOptions,     // the board menu's ticks
};

// "The fastest times and options could not be kept: the disk is full."
QString notKeptSentence(KeptThing what, const KeptFileResult& why);

// The sentence the first time `what` fails for this reason in this run, and
// an empty one after that, for a written file and for a game that keeps
// nothing by choice (said once at its start): a full disk is told once, not
// at every Exit.
QString notKeptOnce(KeptThing what, const KeptFileResult& why);

}  // namespace tessolo
