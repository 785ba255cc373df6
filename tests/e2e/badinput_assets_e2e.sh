#!/usr/bin/env bash
# A game folder with files missing, under a real X server: the first picture
# of every 4x4 picture set, the dice thumbnail, the board banner, the hand
# pointer and the click sound. The game must go on: the missing picture is an
# empty one, the pointer stays the arrow (no picture pointer is ever made),
# the missing sound gives the system's bell, and the saved files are written.
# The spy preloaded into the game notes bells and picture pointers.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
xspy=$(built libtessolo_badinput_xspy.so)
case_name="missing files"

bare_folder missing
printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
empty_scores | write_scores "$folder/highscore.inf"
cp "$folder/highscore.inf" "$work/empty.inf"
# Picture 1 of each 4x4 set, whichever set the board draws.
for file in polyhedra/greatstell cards/clubs4x4 dice/1-4x4 faces/zumi4x4 flags/uk4x4 \
    patterns/dots4x4 shapes/polygon4x4 vehicles/ambulance4x4 dice/dice tessolo4 H_POINT; do
    found=$(find "$folder/Images" -ipath "$folder/Images/$file.*" -type f)
    [ -n "$found" ] || fail "the generated folder lacks Images/$file"
    rm -f $found
done
rm -f "$folder/wav/click.wav"

bells() { grep -c '^bell$' "$work/xspy.log" || true; }
bells_are() { [ "$(bells)" -eq "$1" ]; }
# Waits until the spy has noted $1 bells in all.
expect_bells() {
    until_true "$1 bells" bells_are "$1" || fail "$(bells) bells after $2, not $1"
}
empty_area() { awk -v s="$(spread_of "$1")" 'BEGIN { exit !(s < 0.01) }'; }

start_game
open_start_screen                              # "OK" plays the missing click
expect_bells 1 "OK"
click $(level_button 0)                        # so does a level button
on_board 0 "the 4x4 board at level 1"
expect_bells 2 "the level button"

# Over a command and over a piece: no hand pointer can be read. (What the
# game made of these moves is looked at once later clicks have shown.)
# shellcheck disable=SC2046  # each point is two numbers
hover $(point Label3_0 4x4 34 18) $(point Label3_0 4x4 41 19) $(point Image2_0 4x4 48 44) $(point Image2_0 4x4 53 49)

# Show solution: every piece goes to its cell, the tray empties; the cells of
# picture 1 show an empty picture (one plain colour), the other twelve a picture.
tray_empty() {
    local k
    for k in $(seq 0 15); do
        empty_area "$(area "Image3_$k" 4x4 6 6 90 90)" || return 1
    done
}
empty_cells() {
    local r c empty=0
    for r in 0 1 2 3; do
        for c in 0 1 2 3; do
            empty_area "$(area "Image1_$((4 * r + c))" 4x4 17 17 70 70)" && empty=$((empty + 1))
        done
    done
    echo "$empty"
}
click $(at Label3_4 4x4)                       # Show solution
until_true "the solution shown" tray_empty || fail "the tray still holds pieces after Show solution"
empty=$(empty_cells)
[ "$empty" -eq 4 ] || fail "$empty cells show an empty picture after Show solution, not the 4 of picture 1"

# The chooser: the dice thumbnail and the banner are empty; choosing dice
# still lays out a new puzzle.
chooser_corner=$(point Image4_0 4x4 4 68)   # the board's blue with the chooser closed, the first thumbnail when open
click $(at Label3_5 4x4)                       # Change Pictures
wait_for_not $chooser_corner $blue "the picture chooser"
# Each thumbnail with the gap before it, which shows the board's blue.
empty_area "$(area Image4_2 4x4 -10 6 60 60)" || fail "the missing dice thumbnail is not empty"
empty_area "$(area Image4_8 4x4 8 8 130 40)" || fail "the missing banner is not empty"
empty_area "$(area Image4_1 4x4 -10 6 60 60)" && fail "the cards thumbnail is missing too"
puzzle="$(area Image3_0 4x4 0 0 896 216) $(area Shape1_0 4x4 0 0 480 480)"   # the tray and the grid
before=$(area_digest "$puzzle")
click $(at Image4_2 4x4)                       # the dice
wait_change "$puzzle" "$before" "a new puzzle of dice"
wait_windows 2 "the backdrop and the board alone after choosing a picture set"
grep -q picture-pointer "$work/xspy.log" && fail "a picture pointer was made with no pointer file"

exit_board
expect_bells 3 "the board's Exit"
check_options 1,1,1,0
check_lines "$folder/highscore.inf" 90
cmp -s "$folder/highscore.inf" "$work/empty.inf" || fail "highscore.inf changed"

# The 5x5 board without its banner.
open_board 1 1
empty_area "$(area Image6 5x5 8 8 130 40)" || fail "the missing banner on 5x5 is not empty"
exit_board
check_options 1,1,1,1
grep -q picture-pointer "$work/xspy.log" && fail "a picture pointer was made with no pointer file"
leave_game

echo "PASS: missing pictures, thumbnail, banner, pointer and sound"
