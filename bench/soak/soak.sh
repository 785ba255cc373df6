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

game=$build/game
fail_label=soak
# shellcheck source=../../tests/e2e/e2e_lib.sh
source "$(dirname "$0")/../../tests/e2e/e2e_lib.sh"

need_game
need_tools Xvfb xdotool xwininfo import
new_work
start_x
copy_game game
printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
start_game

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
open_files() { find "/proc/$game_pid/fd" -mindepth 1 -maxdepth 1 | wc -l; }
# Every window the X server holds below the root, mapped or not: the game is
# its only client, so this counts the game's windows.
x_windows() { xwininfo -root -children | grep -c '^ *0x' || true; }
x_windows_are() { [ "$(x_windows)" -eq "$1" ]; }
# Waits until the windows of the screens left are gone: the X server holds
# COUNT windows again: windows_back COUNT WHAT
windows_back() {
    until_true "$2" x_windows_are "$1" || fail "$2: $(x_windows) X windows, not $1"
}
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

new_puzzle=$(at Label3_2 4x4)   # the 4x4 board's "New Puzzle"

on_title "the title screen"
title_window=$(xdotool search --onlyvisible --class tessolo | sed -n 1p)
click $ok_button
on_start "the start screen after OK"
until_true "the title screen unloaded" window_gone "$title_window" || fail "the title screen's window outlived OK"
files_before=$(open_files)
windows_before=$(x_windows)

started=$(date +%s%N)
rss_settled=
rss_peak=0
for ((i = 1; i <= cycles; ++i)); do
    size=$((i % 3))
    level=$(((i / 3) % 3))
    tap $(size_option $size)
    tap $(level_button $level)
    on_board $level "board $size at level $level (cycle $i)"
    tap $board_exit
    on_start "the start screen (cycle $i)"
    if [ "$i" -eq "$settle" ]; then
        windows_back "$windows_before" "the board gone (cycle $i)"
        rss_settled=$(rss_kib)
    fi
    if [ -n "$rss_settled" ] && [ $((i % 10)) -eq 0 ]; then
        # As settled as the first sample: the board left has gone.
        windows_back "$windows_before" "the board gone (cycle $i)"
        rss=$(rss_kib)
        [ "$rss" -gt "$rss_peak" ] && rss_peak=$rss
    fi
done
cycle_ms=$((($(date +%s%N) - started) / 1000000 / cycles))  # driving included
windows_back "$windows_before" "the last board gone"
rss_cycles_end=$(rss_kib)
[ "$rss_cycles_end" -gt "$rss_peak" ] && rss_peak=$rss_cycles_end

# 1000 New Puzzles on the 4x4 board at level 1, in batches of 50 clicks.
# xdotool's clicks only queue up at the server, so every batch is followed by
# opening and closing the picture chooser and waiting to see it: the game
# handles its events in order, so by then it has made every puzzle asked for.
chooser_corner=$(point Image4_0 4x4 4 68)   # blue with the chooser closed, the first thumbnail when open
change_pictures=$(at Label3_5 4x4)
sync_board() {
    tap $change_pictures
    wait_for_not $chooser_corner "$blue" "the picture chooser after $1 New Puzzles"
    tap $change_pictures
    wait_for $chooser_corner "$blue" "the chooser closed after $1 New Puzzles"
}
tap $(size_option 0)
until_true "the 4x4 option" size_selected 0 || fail "the 4x4 option is not selected"
tap $(level_button 0)
on_board 0 "the 4x4 board for the New Puzzles"
sync_board 0
rss_puzzles_start=$(rss_kib)
rss_puzzles_peak=$rss_puzzles_start
started=$(date +%s%N)
for ((i = 0; i < puzzles; i += 50)); do
    batch=$((puzzles - i < 50 ? puzzles - i : 50))
    xdotool mousemove $new_puzzle sleep 0.03 click --repeat "$batch" --delay 15 1
    sync_board $((i + batch))
    rss=$(rss_kib)
    [ "$rss" -gt "$rss_puzzles_peak" ] && rss_puzzles_peak=$rss
done
puzzle_us=$((($(date +%s%N) - started) / 1000 / puzzles))
tap $board_exit
on_start "the start screen after the New Puzzles"
windows_back "$windows_before" "the board of the New Puzzles gone"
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
leave_game
[ "$broken" -eq 0 ] || exit 1
echo "soak ok"
