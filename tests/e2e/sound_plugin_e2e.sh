#!/usr/bin/env bash
# Qt Multimedia comes into the game with its first sound, through the game's
# own sound plugin beside the program: not at start, and never while Play
# Sound is off. Without the plugin the game plays on and every sound is the
# system's bell. The spy preloaded into the game notes the bells it rings.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
xspy=$(built libtessolo_badinput_xspy.so)

# Whether the running game has Qt Multimedia mapped.
multimedia_loaded() { grep -q 'libQt6Multimedia' "/proc/$game_pid/maps"; }
bells() { grep -c '^bell$' "$work/xspy.log" || true; }
# Waits about five seconds for the game to load Qt Multimedia.
wait_for_multimedia() {
    for _ in $(seq 100); do
        multimedia_loaded && return 0
        check_running "$1"
        sleep 0.05
    done
    fail "Qt Multimedia is not loaded after $1"
}
# Waits about two seconds for the spy to have noted $1 bells in all.
expect_bells() {
    for _ in $(seq 40); do
        [ "$(bells)" -eq "$1" ] && return 0
        sleep 0.05
    done
    fail "$(bells) bells after $2, not $1"
}

case_name="sound on, the plugin beside the game"
shipped_folder with-plugin
[ -f "$folder/tessolo-sound.so" ] || fail "the sound plugin is not beside the game"
start_game
wait_for $title_ok $black "title screen"
multimedia_loaded && fail "Qt Multimedia is loaded before any sound"
open_start_screen                                # "OK" plays the click
wait_for_multimedia "the click of OK"
expect_bells 0 "OK"
leave_game

case_name="sound off"
shipped_folder sound-off
printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
start_game
open_start_screen
open_board 0 0
exit_board
multimedia_loaded && fail "Qt Multimedia is loaded though no sound was played"
leave_game

case_name="no plugin"
shipped_folder no-plugin
rm "$folder/tessolo-sound.so"
start_game
open_start_screen
expect_bells 1 "OK"
open_board 0 0
expect_bells 2 "the level button"
multimedia_loaded && fail "Qt Multimedia is loaded without the plugin"
exit_board
expect_bells 3 "the board's Exit"
leave_game
echo "sound plugin: all checks passed"
