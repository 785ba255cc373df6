#!/usr/bin/env bash
# The keys soak: one run of the real program under Xvfb, one 4x4 board, and
# 20,000 hint, undo and redo keys ("h h h" shows where to look, why, and then
# puts the piece; Ctrl+Z takes it back, Ctrl+Shift+Z puts it again, Ctrl+Z
# takes it back once more), as a player who leans on the keys would.
#
# It prints lines "soak NAME VALUE UNIT" for the bench table, then exits 1
# with the limit broken on stderr when the peak resident memory over the run
# is more than 1.02x the memory after the first thousand keys: the undo
# history is bounded and nothing else may grow with the keys.
#   bash bench/soak/keys_soak.sh BUILD_DIR   (SOAK_KEYS shortens it)
set -euo pipefail

build=$(realpath -m "${1:-build}")
keys=${SOAK_KEYS:-20000}
first=1000
batch=500
game=$build/game
fail_label=soak
# shellcheck source=../../tests/e2e/e2e_lib.sh
source "$(dirname "$0")/../../tests/e2e/e2e_lib.sh"

need_game
need_tools Xvfb xdotool xwininfo import
new_work
start_x
copy_game game
printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"   # the clock on, sound off
start_game

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
cycle=(h h h ctrl+z ctrl+shift+z ctrl+z)

on_title "the title screen"
click $ok_button
on_start "the start screen after OK"
tap $(size_option 0)
until_true "the 4x4 option" size_selected 0 || fail "the 4x4 option is not selected"
tap $(level_button 0)
on_board 0 "the 4x4 board"
# The board as the game handles keys in order: opening and closing the
# picture chooser by mouse, and seeing it, follows every key sent before.
chooser_corner=$(point Image4_0 4x4 4 68)
change_pictures=$(at Label3_5 4x4)
sync_board() {
    tap $change_pictures
    wait_for_not $chooser_corner "$blue" "the picture chooser after $1 keys"
    tap $change_pictures
    wait_for $chooser_corner "$blue" "the chooser closed after $1 keys"
}
board_window=$(xdotool search --onlyvisible --class tessolo | tail -n 1)
sent=0
send_keys() {
    local count=$1 list=() i
    for ((i = 0; i < count; ++i)); do list+=("${cycle[$(((sent + i) % ${#cycle[@]}))]}"); done
    xdotool key --window "$board_window" --delay 2 "${list[@]}"
    sent=$((sent + count))
    sync_board "$sent"
}
started=$(date +%s%N)
send_keys $first
rss_first=$(rss_kib)
rss_peak=$rss_first
while [ "$sent" -lt "$keys" ]; do
    send_keys $((keys - sent < batch ? keys - sent : batch))
    rss=$(rss_kib)
    [ "$rss" -gt "$rss_peak" ] && rss_peak=$rss
done
key_us=$((($(date +%s%N) - started) / 1000 / keys))
tap $board_exit
on_start "the start screen after the keys"

echo "soak hint_undo_redo_keys $keys keys"
echo "soak hint_undo_redo_key_period $key_us us"
echo "soak rss_after_${first}_keys $rss_first KiB"
echo "soak rss_peak_over_the_keys $rss_peak KiB"
ratio=$(awk -v p="$rss_peak" -v f="$rss_first" 'BEGIN { printf "%.4f", p / f }')
echo "soak rss_peak_over_first_thousand_keys ${ratio}x"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.02) }' \
    || { echo "soak: resident memory peaked at ${ratio}x its level after the first $first keys" >&2; exit 1; }
echo "soak keys ok"
