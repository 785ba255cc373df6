#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
# The game as a player gets it from `cmake --install`: installed into a
# prefix of its own and started from there, in an empty working folder, by a
# player with a fresh home. Every window carries the game's icon. The first start makes the player's folder with the
# installed defaults; a whole game (a 4x4 board solved with the clock, its
# time entered, the board's Exit, the title's Exit) saves into that folder
# only: nothing lands in the working folder or in the installed data. A second
# player with a home of their own starts from the defaults, not the first
# player's times.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=../e2e/e2e_lib.sh
source "$(dirname "$0")/../e2e/e2e_lib.sh"
begin_screen_test "$@"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed: $(tail -n 5 "$work/install.log")"
program=$prefix/games/tessolo
data=$prefix/share/games/tessolo
[ -x "$program" ] || fail "no program in $prefix/games"
data_sums() { (cd "$data" && find . -type f | sort | xargs sha256sum); }
data_sums >"$work/data.before"

# A player of our own, started from a folder of nothing.
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_DIRS
export HOME=$work/home
mkdir -p "$HOME" "$work/cwd"
folder=$work/cwd
player=$HOME/.local/share/tessolo

# Waits until the player's folder holds both saved files, as the first start makes it.
player_folder_made() { [ -f "$player/lastgame.inf" ] && [ -f "$player/highscore.inf" ]; }
wait_for_player_folder() {
    until_true "the player's folder" player_folder_made || fail "the player's folder $player was not made"
}

start_game
wait_for $title_ok $black "the title screen of the installed game"
wait_for_player_folder
cmp -s "$player/lastgame.inf" "$data/lastgame.inf" || fail "the player's lastgame.inf is not the installed default"
cmp -s "$player/highscore.inf" "$data/highscore.inf" || fail "the player's highscore.inf is not the installed default"

# The pictures come from the installed data: the title's logo is no plain area.
title_shows_picture "the title screen shows no picture"

# Every window carries the game's icon and class, for task bars and switchers.
check_window_icons() {
    local w windows props
    game_windows() { windows=$(xdotool search --onlyvisible --class tessolo 2>/dev/null) && [ -n "$windows" ]; }
    until_true "the game's windows on $1" game_windows || fail "no window of the game on $1"
    for w in $windows; do
        props=$(xprop -id "$w" WM_CLASS _NET_WM_ICON)
        [[ "$props" == *'Icon (48 x 48)'* ]] || fail "window $w on $1 has no 48 px icon"
        [[ "$props" == *'"tessolo", "Tessolo"'* ]] || fail "window $w on $1 is not of the class Tessolo"
    done
}
check_window_icons "the title screen"

# A whole game: 4x4 at level 1 with the clock, solved; the name panel; Exit.
open_start_screen
check_window_icons "the start screen"
open_board 0 0
check_window_icons "a board"
solve_board 0
wait_for $panel_floor $red "the Fastest Times panel after the solve"
click $continue_button
wait_for_not $panel_floor $red "the board after Continue"
exit_board
leave_game

folder=$player check_options 1,1,1,0
time4=$(line_of "$player/highscore.inf" 1)
[[ "$time4" =~ ^[1-9][0-9]*$ ]] || fail "the player's highscore.inf holds no time for 4x4 level 1, but '$time4'"
check_lines "$player/highscore.inf" 90
[ -z "$(ls -A "$work/cwd")" ] || fail "the installed game left files in its working folder: $(ls -A "$work/cwd")"
data_sums | cmp -s - "$work/data.before" || fail "the installed data changed"

# Another player: the defaults again, and the first player's time untouched.
export HOME=$work/home2
mkdir -p "$HOME"
start_game
wait_for $title_ok $black "the title screen for the second player"
second=$HOME/.local/share/tessolo
for _ in $(seq 200); do [ -f "$second/highscore.inf" ] && break; sleep 0.05; done
cmp -s "$second/highscore.inf" "$data/highscore.inf" || fail "the second player does not start from the defaults"
click $title_exit
wait_for_end
[ "$(line_of "$player/highscore.inf" 1)" = "$time4" ] || fail "the first player's time changed"
[ -z "$(ls -A "$work/cwd")" ] || fail "files in the working folder after the second player"

# A third player starts the game from a folder holding nothing but empty
# Images/ and wav/ (a French desktop's ~/Images beside a wav folder): no game
# folder, so the player's own folder is used, and the boards show the
# installed pictures.
export HOME=$work/home3
mkdir -p "$HOME" "$work/names-only/Images" "$work/names-only/wav"
folder=$work/names-only
start_game
wait_for $title_ok $black "the title screen started from empty Images and wav"
title_shows_picture "the title shows no picture when started from empty Images and wav"
third=$HOME/.local/share/tessolo
player=$third wait_for_player_folder
open_start_screen
open_board 0 0
# The pieces left at home (the given ones lie in the grid): any one shows a picture.
piece_shows_picture() {
    local k
    for k in $(seq 0 15); do
        awk -v s="$(spread_of "$(area "Image3_$k" 4x4 6 6 90 90)")" 'BEGIN { exit !(s > 0.05) }' && return 0
    done
    return 1
}
until_true "a piece's picture" piece_shows_picture || fail "the board shows no pictures when started from empty Images and wav"
exit_board
leave_game
[ -z "$(find "$work/names-only" -type f)" ] || fail "the game wrote into the folder it was started from: $(find "$work/names-only" -type f)"
[ -f "$third/lastgame.inf" ] || fail "nothing was saved in the player's own folder"

echo "PASS: the installed game played from $prefix, saved in $player ($time4 s), nothing elsewhere"
