#!/usr/bin/env bash
# A graded puzzle's hints by ear: Debian's Orca on the test's own X server and
# private session bus, the 5x5 board opened by keys with a grade chosen and
# a start of it made ready beforehand, as the game keeps one between runs
# (a file in the test's own game folder, nothing of the player's). Each of
# H's three stages is heard as it appears: where to look, the ruling out in
# picture words that the placing needs (a fish on a Fiendish puzzle, then a
# trial on a Diabolical one) with the placing it leads to, and the piece
# put in. The game keeps the next start it makes in the same file.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shipped_folder game
# Sound and clock on, the 5x5 board chosen on the start screen.
printf '1\r\n1\r\n1\r\n1\r\n' >"$folder/lastgame.inf"
prefs=$folder/tessolo-preferences.ini
kept=$folder/tessolo-graded-next-5x5.ini
# Two starts whose first hint needs one ruling out before its placing: on
# the Fiendish one a fish, on the Diabolical one a trial.
fiendish='[next-graded]
board=5x5
grade=fiendish
solution=51432 24351 32145 13524 45213
givens=00000 01001 01000 00100 00010'
diabolical='[next-graded]
board=5x5
grade=diabolical
solution=24351 13524 51432 45213 32145
givens=00000 00001 10000 00110 00000'
# Chooses GRADE for the 5x5 board and makes START ready for its next visit.
prepare() {
    printf '[board]\ngraded-1=%s\n' "$1" >"$prefs"
    printf '%s\n' "$2" >"$kept"
}
# A picture as a sentence names it: "the red dots", "Zumi", "number 1".
picture="[A-Za-z][A-Za-z0-9' -]*"

# The three stages of one hint: hint_by_ear WHAT POINTER RULING PLACING
hint_by_ear() {
    set_mark
    press h
    hear "^$2" "$1: the hint's pointer"
    hear 'no fastest time is recorded for this puzzle' "$1: the first hint's note"
    set_mark
    press h
    hear "^$3 So in the diagonal from the top left, $picture can only go in row 3, column 3 now\.?$" \
        "$1: the ruling out and the placing"
    set_mark
    press h
    hear "^[A-Z][A-Za-z0-9' -]* is now in row 3, column 3" "$1: the hint's piece"
}

prepare fiendish "$fiendish"
start_game env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
on_title "title screen"
hear '^OK push button' "OK spoken on the title"
set_mark
press Return
on_start "the start screen after Return on OK"
hear '^1 push button' "level 1 spoken on the start screen"
set_mark
press Return
on_board 0 "the 5x5 board at level 1, Fiendish chosen"
hear '^Row [1-5], column [1-5], empty, ' "the cursor's first place"
hint_by_ear "Fiendish" 'Look at the diagonal from the top left\.' \
    "In column 2 and column 3, $picture can only go in row 1 and the diagonal from the top right, which then hold it, so no other cell of row 1 or the diagonal from the top right can take it\."
# The start laid out is no longer kept; the next one the game made is.
until_true "the next Fiendish start kept" eval '[ "$(cat "$kept" 2>/dev/null)" != "$fiendish" ] && grep -qx "grade=fiendish" "$kept"' ||
    fail "the game kept no next start: $(cat "$kept" 2>/dev/null)"

# Back to the start screen, and the board again with the Diabolical grade.
set_mark
press Escape
on_start "the start screen after Escape on the board"
prepare diabolical "$diabolical"
set_mark
press Return
on_board 0 "the 5x5 board at level 1, Diabolical chosen"
hear '^Row [1-5], column [1-5], empty, ' "the cursor's first place on the Diabolical puzzle"
hint_by_ear "Diabolical" 'Look at the diagonal from the top left\.' \
    "If $picture went in row 1, column 1, the single steps after it would leave the diagonal from the top right no place for $picture, so it cannot go there\."
no_bad_speech

press Escape
on_start "the start screen after the last Escape"
press Escape
on_title "the title screen after Escape on the start screen"
echo "PASS: a Fiendish puzzle's fish and a Diabolical puzzle's trial, each hint stage heard through Orca"
