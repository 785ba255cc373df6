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

game=${1:?game folder}
build=${2:?build folder}

fail() {
    echo "FAIL: $*" >&2
    [ -n "${work:-}" ] && import -window root "${TMPDIR:-/tmp}/boards_e2e_failed.png" 2>/dev/null || true
    exit 1
}

program=$game/tessolo
solver=$(find "$build" -type f -name tessolo_front_solver -perm -u+x | head -n 1)
reader=$(find "$build" -type f -name tessolo_verdict_reader -perm -u+x | head -n 1)
[ -x "$program" ] || fail "the game is not built at $program"
[ -n "$solver" ] || fail "tessolo_front_solver is not built under $build"
[ -n "$reader" ] || fail "tessolo_verdict_reader is not built under $build"

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A game folder of our own, so that what the game saves never lands in the
# build's: the pictures and sounds, sound and clock on, 4x4, no fastest time.
folder=$work/game
mkdir -p "$folder" "$work/run"
chmod 700 "$work/run"
cp -r "$game/Images" "$game/wav" "$folder/"
printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
for _ in 1 2 3 4 5; do
    printf '0\r\n%.0s' 1 2 3 4 5 6 7 8 9
    printf '\r\n%.0s' 1 2 3 4 5 6 7 8 9
done >"$folder/highscore.inf"

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=:$(tr -d '\n' <"$work/display")
export DISPLAY XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not answer"

# "r,g,b" of one screen pixel.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
        | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p' | head -n 1
}
# Waits until pixel x, y shows the colour (or, with "not", another one), for at most 5 seconds.
wait_for() {
    local x=$1 y=$2 colour=$3 what=$4 negate=${5:-}
    for _ in $(seq 50); do
        local now
        now=$(pixel "$x" "$y")
        if [ -z "$negate" ]; then [ "$now" = "$colour" ] && return 0; else [ "$now" != "$colour" ] && return 0; fi
        sleep 0.1
    done
    fail "$what: pixel $x,$y is $(pixel "$x" "$y")"
}
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.05
    xdotool click 1
    sleep 0.25
}
# A drag as a hand makes it: press, small moves, release.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 steps=10
    xdotool mousemove "$x1" "$y1"
    sleep 0.03
    xdotool mousedown 1
    for i in $(seq 1 $steps); do
        xdotool mousemove $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
        sleep 0.015
    done
    xdotool mouseup 1
    sleep 0.1
}
drag_all() {
    local x1 y1 x2 y2
    while read -r x1 y1 x2 y2; do
        drag "$x1" "$y1" "$x2" "$y2"
    done <"$1"
}
# Reads the board on view and writes the moves that finish it: moves FILE BOARDSIZE
moves() {
    import -window root "$work/board.png"
    "$solver" "$work/board.png" "$2" >"$1" 2>"$work/solver.err" || fail "cannot read the board: $(cat "$work/solver.err")"
    [ -s "$1" ] || fail "no move to make on board $2"
}
# The verdict on view, once the verdict label's corner has turned black.
verdict() {
    local boardsize=$1 corner=$2
    wait_for $corner $black "the verdict label on board $boardsize"
    sleep 0.2
    import -window root "$work/verdict.png"
    "$reader" "$work/verdict.png" "$boardsize" 2>"$work/reader.err" || fail "$(cat "$work/reader.err")"
}

white=255,255,255
black=0,0,0
red=255,0,0
start_gap="480 600"      # white on the start screen, black on the title
board_floor="5 760"      # a board's background: the level colour
panel_floor="8 262"      # the Fastest Times panel: red
continue_button="933 25"
exit_button="957 730"
# The top-left corner inside the verdict label, by board size (5760, top + 30 twips).
verdict_corner=("386 234" "386 218" "386 237")
# Start screen: the size options and the level buttons.
size_option=("382 290" "382 349" "382 408")
level_button=("423 561" "511 561" "599 561")
timers_box="325 461"
level_colour=(0,0,255 255,0,255 255,0,0)

(cd "$folder" && exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!
wait_for $start_gap $black "the title screen"
click 451 601                                   # OK
wait_for $start_gap $white "the start screen"

# Opens board SIZE at LEVEL (0-based) from the start screen.
open_board() {
    click ${size_option[$1]}
    click ${level_button[$2]}
    wait_for $board_floor "${level_colour[$2]}" "board $1 at level $(($2 + 1))"
    sleep 0.4
}
leave_board() {
    click $exit_button
    wait_for $start_gap $white "the start screen after the board's Exit"
}
# After a solve with the clock: the panel asks for a name; "Continue" uncovers the verdict.
close_panel() {
    wait_for $panel_floor $red "the Fastest Times panel after a solve on board $1"
    click $continue_button
    wait_for $panel_floor $red "the board after Continue" not
}

# ---------------------------------------------------------------- 4x4, level 1
open_board 0 0
moves "$work/moves.txt" 0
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
sleep 0.3
[ "$(pixel $panel_floor)" != "$red" ] || fail "a wrong grid opened the Fastest Times panel"
# Each swapped piece back to its place in the tray, and the grid finished right.
while read -r x1 y1 x2 y2; do
    drag "$x2" "$y2" "$x1" "$y1"
done <"$work/swapped.txt"
moves "$work/moves.txt" 0
[ "$(wc -l <"$work/moves.txt")" -eq 2 ] || fail "$(wc -l <"$work/moves.txt") cells to fill after taking two pieces back"
drag_all "$work/moves.txt"
close_panel 0
v=$(verdict 0 "${verdict_corner[0]}")
[[ "$v" =~ ^Correct\ in\ ([0-9]+)\ seconds!!!$ ]] || fail "the 4x4 board shows '$v'"
time4=${BASH_REMATCH[1]}
leave_board

# ---------------------------------------------------------------- 5x5, level 2
open_board 1 1
moves "$work/moves.txt" 1
drag_all "$work/moves.txt"
close_panel 1
v=$(verdict 1 "${verdict_corner[1]}")
[[ "$v" =~ ^Correct\ in\ ([0-9]+)\ seconds!!!$ ]] || fail "the 5x5 board shows '$v'"
time5=${BASH_REMATCH[1]}
leave_board

# ---------------------------------------------------------------- 6x6, level 3, no clock
click $timers_box
open_board 2 2
moves "$work/moves.txt" 2
drag_all "$work/moves.txt"
v=$(verdict 2 "${verdict_corner[2]}")
[ "$v" = "Correct, Well Done!!!" ] || fail "the 6x6 board without the clock shows '$v'"
leave_board

click 670 621                                   # the start screen's Exit
wait_for $start_gap $black "the title screen with Cancel"
click 571 601                                   # the title's Exit
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end on the title's Exit"
wait "$game_pid" || true
game_pid=

# The saved files: the options as left, and in the fastest times exactly the
# two times shown, with empty names: 4x4 level 1 is table 0 (line 1), 5x5
# level 2 table 4 (line 5); every other slot empty.
line() { sed -n "$1p" "$folder/highscore.inf" | tr -d '\r'; }
[ "$(tr -d '\r' <"$folder/lastgame.inf" | paste -sd,)" = "1,0,1,2" ] \
    || fail "lastgame.inf holds $(tr -d '\r' <"$folder/lastgame.inf" | paste -sd,)"
[ "$(wc -l <"$folder/highscore.inf")" -eq 90 ] || fail "highscore.inf holds $(wc -l <"$folder/highscore.inf") lines"
for n in $(seq 1 90); do
    expected=
    [ $(((n - 1) % 18)) -lt 9 ] && expected=0
    [ "$n" -eq 1 ] && expected=$time4
    [ "$n" -eq 5 ] && expected=$time5
    [ "$(line "$n")" = "$expected" ] || fail "highscore.inf line $n is '$(line "$n")', not '$expected'"
done

echo "PASS: 4x4 wrong then right in $time4 s, 5x5 in $time5 s, 6x6 without the clock"
