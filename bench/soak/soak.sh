#!/usr/bin/env bash
# The soak: one run of the real program under Xvfb, driven with xdotool.
# 500 cycles of opening a board from the start screen (size and level
# changing every cycle) and leaving it with "Exit", which saves both files,
# then 1000 "New Puzzle" clicks on one board. Sound and clock are on, as a
# player has them.
#
# It prints lines "soak NAME VALUE UNIT" for the bench table, then "soak ok"
# or the limits broken on stderr with exit status 1:
# - resident memory on the start screen, once settled after the first 50
#   cycles, stays within 2 MiB of that to the end of the run, and on the
#   board within 2 MiB of where it was before the New Puzzles;
# - the count of open files and of X windows is back where it started.
#   bash bench/soak/soak.sh BUILD_DIR   (SOAK_CYCLES, SOAK_PUZZLES shorten it)
set -euo pipefail

build=$(realpath -m "${1:-build}")
cycles=${SOAK_CYCLES:-500}
puzzles=${SOAK_PUZZLES:-1000}
settle=${SOAK_SETTLE:-50}   # cycles before resident memory is taken as settled
limit_kib=2048

[ -x "$build/game/tessolo" ] || { echo "soak: $build/game/tessolo is missing: build first" >&2; exit 1; }
for tool in Xvfb xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "soak: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d /tmp/tessolo-soak.XXXXXX)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
die() {
    echo "soak: $*" >&2
    exit 1
}

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || die "Xvfb did not start"
export DISPLAY=:$(tr -d '\n' <"$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

cp -r "$build/game" "$work/game"
printf '1\r\n1\r\n1\r\n0\r\n' >"$work/game/lastgame.inf"
(cd "$work/game" && exec ./tessolo) >"$work/game.log" 2>&1 &
game_pid=$!

pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
        | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p' | head -n 1
}
wait_for() {  # x y colour what
    for _ in $(seq 400); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || die "the game ended while waiting for $4"
        sleep 0.02
    done
    die "$4 did not come: pixel $1,$2 is $(pixel "$1" "$2")"
}
wait_not() {  # x y colour what
    for _ in $(seq 400); do
        [ "$(pixel "$1" "$2")" != "$3" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || die "the game ended while waiting for $4"
        sleep 0.02
    done
    die "$4 did not come: pixel $1,$2 is still $3"
}
click() {
    xdotool mousemove "$1" "$2" sleep 0.03 click 1
}
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
open_files() { find "/proc/$game_pid/fd" -mindepth 1 -maxdepth 1 | wc -l; }
# Every window the X server holds below the root, mapped or not: the game is
# its only client, so this counts the game's windows.
x_windows() { xwininfo -root -children | grep -c '^ *0x' || true; }

white=255,255,255
level_colours=(0,0,255 255,0,255 255,0,0)
start_gap="480 600"
board_floor="5 760"
size_option=("382 289" "382 348" "382 407")
board_exit="957 730"
new_puzzle=("183 346" "183 354" "183 334")

wait_for 480 600 0,0,0 "the title screen"
sleep 0.3
click 451 601
wait_for $start_gap $white "the start screen"
sleep 1
files_before=$(open_files)
windows_before=$(x_windows)

started=$(date +%s%N)
rss_settled=
rss_peak=0
for ((i = 1; i <= cycles; ++i)); do
    size=$((i % 3))
    level=$(((i / 3) % 3))
    click ${size_option[$size]}
    click $((422 + 88 * level)) 560
    wait_for $board_floor "${level_colours[$level]}" "board $size at level $level (cycle $i)"
    click $board_exit
    wait_for $start_gap $white "the start screen (cycle $i)"
    if [ "$i" -eq "$settle" ]; then
        sleep 0.5
        rss_settled=$(rss_kib)
    fi
    if [ -n "$rss_settled" ] && [ $((i % 10)) -eq 0 ]; then
        # As settled as the first sample: the board left has gone.
        sleep 0.3
        rss=$(rss_kib)
        [ "$rss" -gt "$rss_peak" ] && rss_peak=$rss
    fi
done
cycle_ms=$((($(date +%s%N) - started) / 1000000 / cycles))  # driving included
sleep 0.5
rss_cycles_end=$(rss_kib)
[ "$rss_cycles_end" -gt "$rss_peak" ] && rss_peak=$rss_cycles_end

# 1000 New Puzzles on the 4x4 board at level 1, in batches of 50 clicks.
# xdotool's clicks only queue up at the server, so every batch is followed by
# opening and closing the picture chooser and waiting to see it: the game
# handles its events in order, so by then it has made every puzzle asked for.
chooser_corner="20 540"   # blue with the chooser closed, the first thumbnail when open
sync_board() {
    click 183 402
    wait_not $chooser_corner "${level_colours[0]}" "the picture chooser after $1 New Puzzles"
    click 183 402
    wait_for $chooser_corner "${level_colours[0]}" "the chooser closed after $1 New Puzzles"
}
click ${size_option[0]}
click 422 560
wait_for $board_floor "${level_colours[0]}" "the 4x4 board for the New Puzzles"
sync_board 0
sleep 0.5
rss_puzzles_start=$(rss_kib)
rss_puzzles_peak=$rss_puzzles_start
started=$(date +%s%N)
for ((i = 0; i < puzzles; i += 50)); do
    batch=$((puzzles - i < 50 ? puzzles - i : 50))
    xdotool mousemove ${new_puzzle[0]} sleep 0.03 click --repeat "$batch" --delay 15 1
    sync_board $((i + batch))
    sleep 0.2
    rss=$(rss_kib)
    [ "$rss" -gt "$rss_puzzles_peak" ] && rss_puzzles_peak=$rss
done
puzzle_us=$((($(date +%s%N) - started) / 1000 / puzzles))
sleep 0.5
rss=$(rss_kib)
[ "$rss" -gt "$rss_puzzles_peak" ] && rss_puzzles_peak=$rss
click $board_exit
wait_for $start_gap $white "the start screen after the New Puzzles"
sleep 1
rss_final=$(rss_kib)
[ "$rss_final" -gt "$rss_peak" ] && rss_peak=$rss_final
files_after=$(open_files)
windows_after=$(x_windows)

echo "soak open_exit_cycles $cycles cycles"
echo "soak open_exit_cycle_period $cycle_ms ms"
echo "soak rss_after_${settle}_cycles $rss_settled KiB"
echo "soak rss_end_of_cycles $rss_cycles_end KiB"
echo "soak new_puzzles $puzzles clicks"
echo "soak new_puzzle_period $puzzle_us us"
echo "soak rss_growth_new_puzzles $((rss_puzzles_peak - rss_puzzles_start)) KiB"
echo "soak rss_at_the_end $rss_final KiB"
echo "soak rss_growth_after_settling $((rss_peak - rss_settled)) KiB"
echo "soak open_files_change $((files_after - files_before)) files"
echo "soak x_windows_change $((windows_after - windows_before)) windows"

broken=0
[ $((rss_peak - rss_settled)) -le $limit_kib ] \
    || { echo "soak: resident memory grew by $((rss_peak - rss_settled)) KiB after settling" >&2; broken=1; }
[ $((rss_puzzles_peak - rss_puzzles_start)) -le $limit_kib ] \
    || { echo "soak: resident memory grew by $((rss_puzzles_peak - rss_puzzles_start)) KiB over the New Puzzles" >&2; broken=1; }
[ "$files_after" -eq "$files_before" ] || { echo "soak: $files_before open files before, $files_after after" >&2; broken=1; }
[ "$windows_after" -eq "$windows_before" ] || { echo "soak: $windows_before X windows before, $windows_after after" >&2; broken=1; }

# The title screen's Exit ends the run.
click 670 621
wait_for 480 600 0,0,0 "the title screen at the end"
click 571 601
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "soak: the game did not end on the title screen's Exit" >&2
    broken=1
else
    wait "$game_pid" || { echo "soak: the game ended with status $?" >&2; broken=1; }
    game_pid=
fi
[ "$broken" -eq 0 ] || exit 1
echo "soak ok"
