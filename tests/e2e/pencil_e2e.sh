#!/usr/bin/env bash
# Pencil marks under Xvfb with the real program, seen on the screen: on the
# 4x4 board Shift+2 (the digits row's "2", whatever its text) marks a picture
# in the cell under the key cursor, a piece put there by its digit takes the
# mark away (sent home again, the grid looks as before the mark); a tray
# piece dropped with Ctrl held marks its picture in the cell and goes home.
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

read -r gl gt _ _ <<<"$(rect_of 4x4 Shape1_0)"
read -r rl rt rw rh <<<"$(rect_of 4x4 Shape1_3)"
grid="$((rl + rw - gl))x$((rt + rh - gt))+$gl+$gt"
read_moves "$work/moves" 0
read -r x1 y1 x2 y2 <"$work/moves"
# The tray place the first move starts from, and the cell it ends on.
tray="80x80+$((x1 - 40))+$((y1 - 40))"
cell="80x80+$((x2 - 40))+$((y2 - 40))"
tray_shown=$(area_digest "$tray")

# The key cursor shows on the first key, on the first empty cell: the grid
# as it is then, unmarked.
unmarked=$(area_digest "$grid")
xdotool key shift
wait_change "$grid" "$unmarked" "the key cursor"
with_cursor=$(area_digest "$grid")

# Shift with the digits row's 2: a mark in the cursor's cell.
xdotool key shift+2
wait_change "$grid" "$with_cursor" "the mark made by Shift+2"
marked=$(area_digest "$grid")
# A piece put in by its digit covers the cell and takes the mark away: sent
# home, the cell is as it was before the mark. A picture whose pieces are
# all given has none left in the tray, and its digit puts nothing in: the
# next digit is tried then.
placed=
for digit in 1 2 3 4; do
    xdotool key "$digit"
    if deadline=5 until_true "the piece put in by digit $digit" area_differs "$grid" "$marked"; then
        placed=$digit
        break
    fi
done
[ -n "$placed" ] || fail "the piece put in by its digit: no digit put a piece in the cell"
xdotool key Delete
until_true "the mark gone with the placed piece" eval '[ "$(area_digest "$grid")" = "$with_cursor" ]' ||
    fail "the cell did not come back unmarked after its piece went home"

# A tray piece dropped with Ctrl held: its picture's mark in the cell, and
# the piece back in its tray place.
cell_before=$(area_digest "$cell")
xdotool keydown ctrl
drag "$x1" "$y1" "$x2" "$y2"
xdotool keyup ctrl
wait_change "$cell" "$cell_before" "the mark made by a Ctrl-drop"
until_true "the dropped piece home" eval '[ "$(area_digest "$tray")" = "$tray_shown" ]' ||
    fail "the Ctrl-dropped piece did not go back to its tray place"
ctrl_marked=$(area_digest "$cell")
# Dropped without Ctrl, the piece goes in and covers the mark.
drag "$x1" "$y1" "$x2" "$y2"
wait_change "$cell" "$ctrl_marked" "the piece dropped over the mark"
until_true "the tray place emptied" area_differs "$tray" "$tray_shown" ||
    fail "the piece dropped without Ctrl did not leave the tray"

exit_board
leave_game
echo "pencil_e2e: ok"
