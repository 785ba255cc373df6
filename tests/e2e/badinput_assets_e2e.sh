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
# Waits until the spy has noted $1 bells in all.
expect_bells() {
    for _ in $(seq 20); do
        [ "$(bells)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$(bells) bells after $2, not $1"
}
empty_area() { awk -v s="$(spread_of "$1")" 'BEGIN { exit !(s < 0.01) }'; }

start_game
open_start_screen                              # "OK" plays the missing click
expect_bells 1 "OK"
click $(level_button 0)                        # so does a level button
wait_for $board_floor $blue "the 4x4 board at level 1"
expect_bells 2 "the level button"

# Over a command and over a piece: no hand pointer can be read.
xdotool mousemove 950 730; sleep 0.2; xdotool mousemove 957 731; sleep 0.2
xdotool mousemove 120 60; sleep 0.2; xdotool mousemove 125 65; sleep 0.3

# Show solution: every cell holds its piece; the cells of picture 1 show an
# empty picture (one plain colour), the other twelve a picture.
click 183 290
sleep 0.4
empty=0
for r in 0 1 2 3; do
    for c in 0 1 2 3; do
        empty_area "70x70+$((401 + 120 * c))+$((297 + 120 * r))" && empty=$((empty + 1))
    done
done
[ "$empty" -eq 4 ] || fail "$empty cells show an empty picture after Show solution, not the 4 of picture 1"

# The chooser: the dice thumbnail and the banner are empty; choosing dice
# still lays out a new puzzle.
click 183 402                                  # Change Pictures
sleep 0.4
empty_area 60x60+182+478 || fail "the missing dice thumbnail is not empty"
empty_area 130x40+120+656 || fail "the missing banner is not empty"
empty_area 60x60+94+478 && fail "the cards thumbnail is missing too"
click 212 508                                  # the dice
sleep 0.6
[ "$(windows)" -eq 2 ] || fail "$(windows) windows on view after choosing a picture set"
grep -q picture-pointer "$work/xspy.log" && fail "a picture pointer was made with no pointer file"

exit_board
expect_bells 3 "the board's Exit"
check_options 1,1,1,0
check_lines "$folder/highscore.inf" 90
cmp -s "$folder/highscore.inf" "$work/empty.inf" || fail "highscore.inf changed"

# The 5x5 board without its banner.
open_board 1 1
sleep 0.3
empty_area 130x40+120+656 || fail "the missing banner on 5x5 is not empty"
exit_board
check_options 1,1,1,1
grep -q picture-pointer "$work/xspy.log" && fail "a picture pointer was made with no pointer file"
leave_game

echo "PASS: missing pictures, thumbnail, banner, pointer and sound"
