#!/usr/bin/env bash
# A save that fails, heard through Orca: the real program in a game folder
# whose disk is full (a shim preloaded into the game fails its writes there
# with ENOSPC, as a full disk does), a board left with Escape twice. The
# start screen says once, in the game's words, that the fastest times and
# options could not be kept because the disk is full (the line it shows is
# the widget tests' to check); the second Exit says nothing more, and the
# old files stay whole. A second game with room for the options only is told
# that the fastest times alone were not kept.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shim=$(realpath "$(built libtessolo_full_disk.so)")
shipped_folder game
folder=$(realpath "$folder")
( cd "$folder" && sha256sum lastgame.inf highscore.inf ) >"$work/saved.sha256"
start_game env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LD_PRELOAD="$shim" TESSOLO_FULL_DISK_DIR="$folder"
told='^Fastest times and options not kept: the disk is full\.'

on_title "title screen"
hear '^OK push button' "OK spoken on the title"
press Return
on_start "the start screen after Return on OK"
hear '^1 push button' "level 1 spoken on the start screen"
for visit in 1 2; do
    set_mark
    press Return
    on_board 0 "the 4x4 board (visit $visit)"
    hear '^Row [1-4], column [1-4], ' "the board's cursor (visit $visit)"
    press Escape
    on_start "the start screen after Escape on the board (visit $visit)"
    if [ "$visit" = 1 ]; then
        hear "$told" "the failed save told"
    else
        hear '^1 push button' "level 1 again on the start screen"
    fi
done
[ "$(spoken | grep -Ec "$told")" = 1 ] || fail "the failed save was said $(spoken | grep -Ec "$told") times, not once"
press Escape
on_title "the title screen after Escape on the start screen"
tab_to '^Exit push button'
press Return
wait_for_end
( cd "$folder" && sha256sum --quiet -c "$work/saved.sha256" ) || fail "a saved file changed on the full disk"

# Room for the options only: the next game is told that only the fastest
# times were lost.
set_mark
start_game env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LD_PRELOAD="$shim" TESSOLO_FULL_DISK_DIR="$folder" TESSOLO_FULL_DISK_FILES=highscore.inf
on_title "title screen (room for the options only)"
hear '^OK push button' "OK spoken on the title (room for the options only)"
set_mark
press Return
on_start "the start screen (room for the options only)"
hear '^1 push button' "level 1 spoken on the start screen (room for the options only)"
set_mark
press Return
on_board 0 "the 4x4 board (room for the options only)"
hear '^Row [1-4], column [1-4], ' "the board's cursor (room for the options only)"
set_mark
press Escape
on_start "the start screen after Escape (room for the options only)"
hear '^Options kept, fastest times not: the disk is full\.' "only the fastest times told as lost"
press Escape
on_title "the title screen after the second game's start screen"
tab_to '^Exit push button'
press Return
wait_for_end
grep ' highscore.inf$' "$work/saved.sha256" | ( cd "$folder" && sha256sum --quiet -c - ) ||
    fail "highscore.inf changed on a disk with room for the options only"
echo "PASS: a save on a full disk told once through Orca, the old files whole; the tables alone lost, told so"
