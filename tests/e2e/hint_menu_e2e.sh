#!/usr/bin/env bash
# The board menu and a hint under Xvfb with the real program: a right-click
# on the 4x4 board opens the menu and Escape closes it; Shift+F10 opens it
# from the keys, and "Outline the regions" ticked there draws the line
# between two quarters and keeps the tick in its own file; Hint from the
# menu shows the place to look where the rules are written, the H key the
# reason, and H again puts the piece into the grid and brings the rules back.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
need_tools xdotool xwininfo import convert
screen_layout

shipped_folder game
start_game
open_start_screen
open_board 0 0
base=$(windows)   # the board, and the start screen kept beneath it

rules=$(area Label1_1 4x4)
read -r gl gt _ _ <<<"$(rect_of 4x4 Shape1_0)"
read -r rl rt rw rh <<<"$(rect_of 4x4 Shape1_3)"
grid="$((rl + rw - gl))x$((rt + rh - gt))+$gl+$gt"
rules_shown=$(area_digest "$rules")
grid_shown=$(area_digest "$grid")
outline=$(point Image1_1 4x4 112 52)   # in the gap between the blue and turquoise quarters

# A right-click on the board's background: the menu, a window of its own.
read -r fx fy <<<"$board_floor"
xdotool mousemove "$fx" "$((fy - 100))" sleep 0.05 click 3
wait_windows $((base + 1)) "the board menu after a right-click"
xdotool key Escape
wait_windows "$base" "the board menu closed by Escape"

# Shift+F10 opens it on Hint, its first item; down to "Outline the regions"
# (Undo and Redo have nothing to do yet, and the keys pass them by).
xdotool key shift+F10
wait_windows $((base + 1)) "the board menu after Shift+F10"
xdotool key Down Down Return
wait_windows "$base" "the board menu closed by a choice"
wait_for $outline 16,16,16 "the outline between two quarters"
until_true "the tick kept" grep -qx 'outline-regions=1' "$folder/tessolo-preferences.ini" ||
    fail "the outline's tick is not in tessolo-preferences.ini"
grid_outlined=$(area_digest "$grid")

# Hint from the menu: the place to look, where the rules were.
xdotool key shift+F10
wait_windows $((base + 1)) "the board menu for a hint"
xdotool key Return
wait_windows "$base" "the board menu closed by Hint"
wait_change "$rules" "$rules_shown" "the hint's pointer in place of the rules"
pointer_shown=$(area_digest "$rules")
# H: the reason; H again: the piece goes in and the rules come back.
xdotool key h
wait_change "$rules" "$pointer_shown" "the hint's reason"
xdotool key h
until_true "the rules back" eval '[ "$(area_digest "$rules")" = "$rules_shown" ]' ||
    fail "the rules did not come back after the hint's piece went in"
# The grid holds one piece more (the pointer's frame has gone by then too).
until_true "the hint's piece in the grid" area_differs "$grid" "$grid_outlined" ||
    fail "no piece came into the grid"

exit_board
leave_game
[ "$(cat "$folder/tessolo-preferences.ini")" = "$(printf '[board]\nshow-mistakes=0\noutline-regions=1')" ] ||
    fail "tessolo-preferences.ini holds: $(cat "$folder/tessolo-preferences.ini")"
echo "hint_menu_e2e: ok"
