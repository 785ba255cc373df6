#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086,SC2046
# A graded puzzle's fastest time under Xvfb, in the real program with real
# pointer events: on the 5x5 board the menu's "Graded puzzles" chooses
# "Tricky" from the keys, the graded puzzle it lays out is read off the
# screen and finished by dragging every missing piece, the verdict shows the
# time, the Fastest Times panel asks for a name, and the name typed is kept.
# After "Exit" the time and the name are in "gradedtimes.inf", exactly, and
# "highscore.inf" holds the bytes it held before the game started.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
need_tools xdotool xwininfo import convert setxkbmap
reader=$(built tessolo_verdict_reader)

# Sound off, clock on, the 5x5 board chosen; a level's time already kept.
copy_game game
printf '0\r\n1\r\n1\r\n1\r\n' >"$folder/lastgame.inf"
empty_scores | sed '1s/.*/61/; 10s/.*/Lev/' | write_scores "$folder/highscore.inf"
cp "$folder/highscore.inf" "$work/highscore.before"
rm -f "$folder/gradedtimes.inf"

start_game
open_start_screen
open_board 1 0
base=$(windows)

read -r gl gt _ _ <<<"$(rect_of 5x5 Image1_0)"
read -r rl rt rw rh <<<"$(rect_of 5x5 Image1_24)"
grid="$((rl + rw - gl))x$((rt + rh - gt))+$gl+$gt"
level_puzzle=$(area_digest "$grid")

# The menu from the keys, on its first item; up past its last line to
# "Graded puzzles", whose list opens to the right: "By level", "Gentle",
# "Tricky".
xdotool key shift+F10
wait_windows $((base + 1)) "the board menu after Shift+F10"
xdotool key Up Up Right
wait_windows $((base + 2)) "the list of grades"
xdotool key Down Down Return
wait_windows "$base" "the board menu closed by a grade"
until_true "the preferences kept" grep -qx 'graded-1=tricky' "$folder/tessolo-preferences.ini" ||
    fail "the grade is not in tessolo-preferences.ini: $(cat "$folder/tessolo-preferences.ini" 2>/dev/null)"
# The graded puzzle in place of the level's, made off the window's thread.
wait_change "$grid" "$level_puzzle" "the graded puzzle laid out"
solve_board 1

on_panel $red "the Fastest Times panel after the graded solve"
# It shows the board's four grades' frames, not the levels' three: the third
# grade's frame begins at (195 + 2 * (3555 + 195)) / 15 = 513 pixels, inside
# the second level's frame, which is red there.
wait_for_not $(point window fastest 513 114) $red "the frame of the third grade's table"
# The name box has the keys; "Continue" keeps what was typed.
# Typed on a German keyboard, where "ö" is a key of its own: xdotool then
# types it as a player does, with no key borrowed for the moment.
setxkbmap de || fail "no German keyboard layout"
xdotool type --delay 30 "Jörg"
setxkbmap us
click $continue_button
panel_gone "the board after Continue"
wait_for $(point Label7 5x5 2 2) $black "the verdict label"
import -window root "$work/verdict.png"
v=$("$reader" "$work/verdict.png" 1 2>"$work/reader.err") || fail "$(cat "$work/reader.err")"
[[ "$v" =~ ^Correct\ in\ ([0-9]+)\ seconds!!!$ ]] || fail "the graded 5x5 puzzle shows '$v'"
seconds=${BASH_REMATCH[1]}

exit_board
leave_game

printf '1 tricky %s J\xc3\xb6rg\n' "$seconds" >"$work/graded.expected"
cmp -s "$folder/gradedtimes.inf" "$work/graded.expected" ||
    fail "gradedtimes.inf holds '$(od -c "$folder/gradedtimes.inf" 2>&1 | head -3)', not '$(od -c "$work/graded.expected" | head -3)'"
cmp -s "$folder/highscore.inf" "$work/highscore.before" || fail "highscore.inf changed"
echo "PASS: graded 5x5 Tricky solved in $seconds s, named, kept in gradedtimes.inf; highscore.inf unchanged"
