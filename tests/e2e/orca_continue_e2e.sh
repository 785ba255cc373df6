#!/usr/bin/env bash
# Continuing later and pausing, by ear: Debian's Orca on the test's own X
# server and private session bus, the 4x4 board played by keys alone. A
# piece put in with a digit, the board left with Escape; opened again, Orca
# says once that an unfinished puzzle is kept and what it is; the board
# menu's first item, "Continue the unfinished puzzle" with what it is, lays
# it out again and says so; P pauses ("Paused — click or press a key to go
# on") and the next key goes on ("Going on") without doing anything else.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shipped_folder game
start_game env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
kept=$folder/tessolo-unfinished-4x4.ini
summary='4x4 level 1, [A-Z][^,]*, [0-9]+ of 16 placed, [0-9]+ seconds?'

on_title "title screen"
hear '^OK push button' "OK spoken on the title"
set_mark
press Return
on_start "the start screen after Return on OK"
hear '^1 push button' "level 1 spoken on the start screen"
set_mark
press Return
on_board 0 "the 4x4 board at level 1"
hear '^Row [1-4], column [1-4], empty, ' "the cursor's first place"
! heard_line 'unfinished puzzle' || fail "a note of a kept puzzle on a board that has none"

# One piece in: the cursor's cell is empty; a picture whose pieces are all
# given has none left in the tray, and the next digit is tried.
placed=
for digit in 1 2 3 4; do
    set_mark
    press "$digit"
    hear '( in row [1-4], column [1-4]|^No .+ left in the tray)' "what digit $digit did"
    if heard_line '^[A-Z][^,]* in row [1-4], column [1-4]'; then placed=$digit; break; fi
done
[ -n "$placed" ] || fail "no digit put a piece into the cursor's cell"
until_true "the puzzle kept" test -s "$kept" || fail "no unfinished puzzle kept after a move"
press Escape
on_start "the start screen after Escape on the board"
grep -q '^undo=[0-9]' "$kept" || fail "the kept puzzle holds no move: $(cat "$kept")"

# Opened again: a new puzzle, and the note, once.
set_mark
press Return
on_board 0 "the 4x4 board opened again"
hear "^An unfinished puzzle is kept: $summary\. The board menu continues it" "the note on opening"
[ "$(said_since_mark | grep -c 'An unfinished puzzle is kept')" -eq 1 ] || fail "the note was said more than once"

# The board menu by Shift+F10, on its first item.
set_mark
press shift+F10
hear "^Continue the unfinished puzzle: $summary" "the menu's first item"
set_mark
press Return
hear "^Continued: $summary" "the puzzle continued"
# The menu closed by its command leaves the player in the board: Orca names
# no window again (its role word, "frame", in Orca's English).
! heard_line ' frame\.?$' || fail "the menu closed by Continue named a window again: $(said_since_mark | paste -sd'|')"

# Pause by its key, and any key goes on.
set_mark
press p
hear '^Paused — click or press a key to go on' "the pause"
set_mark
press 2
hear '^Going on' "going on after a key"
! heard_line ' in row [1-4], column [1-4]' || fail "the key that went on also placed a piece"

press Escape
on_start "the start screen after Escape on the board"
press Escape
on_title "the title screen after Escape on the start screen"
echo "PASS: the note, the menu's Continue, Pause and going on, heard through Orca"
