#pragma once
// What the player is told when a file could not be kept: what was lost and
// why, in the player's language. The storage says why without words
// (storage/kept_file.h); these are its words. Each sentence is short enough
// to be shown on one line of the start screen (ui/told_line.h).

#include "storage/kept_file.h"
#include "storage/saved_files.h"

#include <QString>

namespace tessolo {

enum class KeptThing {
    TimesAndOptions,  // "lastgame.inf" and "highscore.inf", at a board's Exit
    FastestTimes,     // "highscore.inf" alone: the options of the same Exit were kept
    BoardOptions,     // the board menu's ticks
};

// What a board's Exit lost: both files, or the fastest times alone.
KeptThing notKeptAtExit(const SavedFilesResult& saved);

// "Fastest times and options not kept: the disk is full."
QString notKeptSentence(KeptThing what, const KeptFileResult& why);

// The sentence the first time `what` fails for this reason in this run, and
// an empty one after that, for a written file and for a game that keeps
// nothing by choice (said once at its start): a full disk is told once, not
// at every Exit.
QString notKeptOnce(KeptThing what, const KeptFileResult& why);

}  // namespace tessolo
