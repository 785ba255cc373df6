#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086,SC2054
# A whole game on every board under Xvfb, in the real program with real
# pointer events, from the title screen: "OK", the size, a level, every piece
# that is not given dragged from the tray into its cell, and the verdict read
# off the screen. The 4x4 board is first filled wrongly (two pieces of one row
# swapped, so that their columns repeat): "Wrong, Try Again", no fastest time;
# then the two go back to the tray and the grid is finished right. 4x4 and 5x5
# run with the clock ("Correct in N seconds!!!" and a new fastest time), 6x6
# without it ("Correct, Well Done!!!"). After "Exit" the saved files must hold
# exactly the two times that were shown.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
reader=$(built tessolo_verdict_reader)

# A game folder of our own: the pictures and sounds, sound and clock on, 4x4,
# no fastest time.
copy_game game
printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
empty_scores | write_scores "$folder/highscore.inf"

# The verdict on view, once the verdict label's corner has turned black.
verdict() {
    local boardsize=$1 corner=$2
    wait_for $corner $black "the verdict label on board $boardsize"
    import -window root "$work/verdict.png"
    "$reader" "$work/verdict.png" "$boardsize" 2>"$work/reader.err" || fail "$(cat "$work/reader.err")"
}
# The top-left corner inside the verdict label, by board size.
verdict_corner=()
for board in "${layout_boards[@]}"; do verdict_corner+=("$(point Label7 "$board" 2 2)"); done

# After a solve with the clock: the panel asks for a name; "Continue" uncovers the verdict.
close_panel() {
    on_panel $red "the Fastest Times panel after a solve on board $1"
    click $continue_button
    panel_gone "the board after Continue"
    wait_for_not $panel_floor $red "the board after Continue"
}

start_game
open_start_screen

# ---------------------------------------------------------------- 4x4, level 1
open_board 0 0
read_moves "$work/moves.txt" 0
# Each given cell (one the moves leave alone) shows its mark on its piece's
# top-right corner, in its quarter's colour: by block, top left, top right,
# bottom left, bottom right.
quarter_colour=(0,0,192 0,192,192 255,128,0 0,192,0)
near() {
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, ","); split(b, y, ",")
        for (i = 1; i <= 3; ++i) if (x[i] - y[i] > 40 || y[i] - x[i] > 40) exit 1 }'
}
shot
marks=0
for k in $(seq 0 15); do
    read -r left top width height <<<"$(rect_of 4x4 "Image1_$k")"
    awk -v l="$left" -v t="$top" -v w="$width" -v h="$height" \
        '$3 >= l && $3 < l + w && $4 >= t && $4 < t + h { found = 1 } END { exit !found }' "$work/moves.txt" && continue
    block=$(((k / 8) * 2 + (k % 4) / 2))
    seen=$(shot_pixel $((left + width - 4)) $((top + 3)))
    near "$seen" "${quarter_colour[$block]}" || fail "given cell $k shows $seen at its corner, not its mark's ${quarter_colour[$block]}"
    marks=$((marks + 1))
done
[ "$marks" -gt 0 ] && [ "$marks" -eq $((16 - $(wc -l <"$work/moves.txt"))) ] ||
    fail "$marks cells of the 4x4 board show as given, beside $(wc -l <"$work/moves.txt") moves"
# Swap the cells of the first two pieces bound for one row.
awk '{ row[NR] = $4; line[NR] = $0 }
     END {
         for (a = 1; a <= NR && !b; ++a) for (j = a + 1; j <= NR; ++j) if (row[a] == row[j]) { b = j; break }
         if (!b) exit 1
         --a
         split(line[a], p); split(line[b], q)
         for (i = 1; i <= NR; ++i)
             if (i == a) print p[1], p[2], q[3], q[4]
             else if (i == b) print q[1], q[2], p[3], p[4]
             else print line[i]
         print p[1], p[2], q[3], q[4] > "'"$work/swapped.txt"'"
         print q[1], q[2], p[3], p[4] > "'"$work/swapped.txt"'"
     }' "$work/moves.txt" >"$work/wrong.txt" || fail "no two empty cells in one row of the 4x4 board"
drag_all "$work/wrong.txt"
v=$(verdict 0 "${verdict_corner[0]}")
[ "$v" = "Wrong, Try Again" ] || fail "the swapped 4x4 grid shows '$v'"
# The panel would have been put on view with the verdict, before it was painted.
panel_hidden || fail "a wrong grid opened the Fastest Times panel"
# Each swapped piece back to its place in the tray, and the grid finished right.
while read -r x1 y1 x2 y2; do
    drag "$x2" "$y2" "$x1" "$y1"
done <"$work/swapped.txt"
read_moves_when "$work/moves.txt" 0 2
drag_all "$work/moves.txt"
close_panel 0
v=$(verdict 0 "${verdict_corner[0]}")
[[ "$v" =~ ^Correct\ in\ ([0-9]+)\ seconds!!!$ ]] || fail "the 4x4 board shows '$v'"
time4=${BASH_REMATCH[1]}
exit_board

# ---------------------------------------------------------------- 5x5, level 2
open_board 1 1
solve_board 1
close_panel 1
v=$(verdict 1 "${verdict_corner[1]}")
[[ "$v" =~ ^Correct\ in\ ([0-9]+)\ seconds!!!$ ]] || fail "the 5x5 board shows '$v'"
time5=${BASH_REMATCH[1]}
exit_board

# ---------------------------------------------------------------- 6x6, level 3, no clock
toggle_box timers
open_board 2 2
solve_board 2
v=$(verdict 2 "${verdict_corner[2]}")
[ "$v" = "Correct, Well Done!!!" ] || fail "the 6x6 board without the clock shows '$v'"
exit_board

leave_game

# The saved files: the options as left, and in the fastest times exactly the
# two times shown, with empty names: 4x4 level 1 is table 0 (line 1), 5x5
# level 2 table 4 (line 5); every other slot empty.
[ "$(options_of)" = "1,0,1,2" ] || fail "lastgame.inf holds $(options_of)"
[ "$(wc -l <"$folder/highscore.inf")" -eq 90 ] || fail "highscore.inf holds $(wc -l <"$folder/highscore.inf") lines"
for n in $(seq 1 90); do
    expected=
    [ $(((n - 1) % 18)) -lt 9 ] && expected=0
    [ "$n" -eq 1 ] && expected=$time4
    [ "$n" -eq 5 ] && expected=$time5
    [ "$(line_of "$folder/highscore.inf" "$n")" = "$expected" ] \
        || fail "highscore.inf line $n is '$(line_of "$folder/highscore.inf" "$n")', not '$expected'"
done

echo "PASS: 4x4 wrong then right in $time4 s, 5x5 in $time5 s, 6x6 without the clock"
