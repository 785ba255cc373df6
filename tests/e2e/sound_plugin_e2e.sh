#!/usr/bin/env bash
# The sound path comes into the game only with Play Sound on, through the
# game's own sound plugin beside the program: with it on, in the background
# once the title is on view, before any sound is asked for; with it off,
# never. Without the plugin the game plays on and every sound is the system's
# bell; without a sound server it says so on one line at most. The spy
# preloaded into the game notes the bells it rings.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
xspy=$(built libtessolo_badinput_xspy.so)

# Whether the running game has mapped the plugin, or any sound library.
plugin_loaded() { grep -q 'tessolo-sound\.so' "/proc/$game_pid/maps"; }
sound_library_loaded() { grep -qE 'libpulse|libQt6Multimedia' "/proc/$game_pid/maps"; }
bells() { grep -c '^bell$' "$work/xspy.log" || true; }
bells_are() { [ "$(bells)" -eq "$1" ]; }
# Waits for the spy to have noted $1 bells in all.
expect_bells() {
    until_true "$1 bells" bells_are "$1" || fail "$(bells) bells after $2, not $1"
}
# The lines the game wrote about sound: its own, and any of the libraries'.
sound_lines() { grep -ciE 'sound|audio|pulse' "$work/game.log" || true; }
said_no_server() { grep -q 'no sound server' "$work/game.log"; }

case_name="sound on, the plugin beside the game, no sound server"
shipped_folder with-plugin
[ -f "$folder/tessolo-sound.so" ] || fail "the sound plugin is not beside the game"
start_game
on_title "title screen"
# Nothing is clicked: the title on view is enough.
until_true "the sound path" plugin_loaded || fail "the sound plugin is not loaded with the title on view"
until_true "the sound path" sound_library_loaded || fail "no sound library is loaded with the title on view"
# This test's runtime folder holds no sound server: the game says so once.
until_true "the word on the sound server" said_no_server || fail "nothing said of the missing sound server"
open_start_screen                                # "OK" plays the click
open_board 0 0                                   # the level button ticks
exit_board
expect_bells 0 "OK, a level button and the board's Exit"
lines=$(sound_lines)
[ "$lines" -le 1 ] || fail "$lines lines about sound with no sound server: $(grep -iE 'sound|audio|pulse' "$work/game.log")"
leave_game

case_name="sound off"
shipped_folder sound-off
printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
start_game
open_start_screen
open_board 0 0
exit_board
plugin_loaded && fail "the sound plugin is loaded with Play Sound off"
sound_library_loaded && fail "a sound library is loaded with Play Sound off"
leave_game

case_name="no plugin"
shipped_folder no-plugin
rm "$folder/tessolo-sound.so"
start_game
open_start_screen
expect_bells 1 "OK"
open_board 0 0
expect_bells 2 "the level button"
sound_library_loaded && fail "a sound library is loaded without the plugin"
exit_board
expect_bells 3 "the board's Exit"
leave_game
echo "sound plugin: all checks passed"
