#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
# The installed game where a player's folder cannot be had: no HOME, a
# read-only home, a file or a closed folder (mode 000) in the player's
# folder's place, XDG_DATA_HOME a file. Each time the game plays (in the
# first case a whole game, a fastest time on the panel included) and keeps
# nothing: the folder it was started from, which holds another program's
# "lastgame.inf" and "highscore.inf", and the home stay byte for byte as they
# were, and the game says so on one line. A relative XDG_DATA_HOME is ignored.
# --game-folder DIR: a missing DIR is made; one that cannot be had ends the
# program with one line and status 2, before any window.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=../e2e/e2e_lib.sh
source "$(dirname "$0")/../e2e/e2e_lib.sh"
begin_screen_test "$@"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed: $(tail -n 5 "$work/install.log")"
program=$prefix/games/tessolo
unset XDG_DATA_HOME XDG_DATA_DIRS
# Caches and settings of the libraries below the game (fontconfig's, Qt's)
# go elsewhere, so that a home holds only what the game itself may write.
export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

# Every entry below a folder with its mode, and each file's bytes.
digest() { (cd "$1" && find . -printf '%p %m %y\n' | sort && find . -type f -print0 | sort -z | xargs -0r sha256sum); }

# A folder to start from, holding another program's files of the same names.
fresh_start_folder() {
    folder=$work/cwd-$1
    mkdir -p "$folder"
    printf 'not the game'"'"'s\r\n' >"$folder/lastgame.inf"
    printf '9\r\n9\r\n' >"$folder/highscore.inf"
}

# Plays CASE as set up, in the environment given (env ARGS...): the title,
# the start screen, a board whose Exit saves, and the title's Exit; the
# first case solves its board and takes its fastest time too.
play_case() {
    local what=$1 full=$2
    shift 2
    case_name=$what
    local before_cwd before_home
    before_cwd=$(digest "$folder")
    before_home=$(digest "$home")
    start_game env "$@"
    on_title "the title screen"
    title_shows_picture "the title screen shows no picture"
    open_start_screen
    open_board 0 0
    if [ "$full" = full ]; then
        solve_board 0
        on_panel $red "the Fastest Times panel asking for a name"
        xdotool type --delay 40 "Nobody"
        click $continue_button
        wait_for_not $panel_floor $red "the board after Continue"
    fi
    exit_board
    leave_game
    [ "$(digest "$folder")" = "$before_cwd" ] || fail "the folder it was started from changed: $(ls -lA "$folder")"
    [ "$(digest "$home")" = "$before_home" ] || fail "the home changed: $(cd "$home" && find . | head)"
    [ "$(grep -c 'keeps nothing' "$work/game.log")" -eq 1 ] || fail "the game did not say, on one line, that it keeps nothing: $(cat "$work/game.log")"
    case_name=
}

home=$work/home-none
mkdir -p "$home"
fresh_start_folder none
play_case "no HOME" full -u HOME

home=$work/home-read-only
mkdir -p "$home"
chmod 555 "$home"
fresh_start_folder read-only
play_case "a read-only home" brief HOME="$home"
chmod 755 "$home"

home=$work/home-file
mkdir -p "$home/.local/share"
echo "a file" >"$home/.local/share/tessolo"
fresh_start_folder file
play_case "a file in the player's folder's place" brief HOME="$home"

home=$work/home-closed
mkdir -p "$home/.local/share/tessolo"
chmod 000 "$home/.local/share/tessolo"
fresh_start_folder closed
play_case "the player's folder closed" brief HOME="$home"
chmod 755 "$home/.local/share/tessolo"

home=$work/home-xdg-file
mkdir -p "$home"
echo "a file" >"$home/data"
fresh_start_folder xdg-file
play_case "XDG_DATA_HOME a file" brief HOME="$home" XDG_DATA_HOME="$home/data"

# A relative XDG_DATA_HOME is ignored: the player's folder in HOME, nothing
# in the folder it was started from.
home=$work/home-relative
mkdir -p "$home"
fresh_start_folder relative
before_cwd=$(digest "$folder")
start_game env HOME="$home" XDG_DATA_HOME=relative-data
on_title "the title screen with a relative XDG_DATA_HOME"
until_true "the player's folder" test -f "$home/.local/share/tessolo/highscore.inf" || fail "the relative XDG_DATA_HOME was not ignored"
click $title_exit
wait_for_end
[ "$(digest "$folder")" = "$before_cwd" ] || fail "a relative XDG_DATA_HOME wrote into the folder it was started from"

# --game-folder: a folder that cannot be had ends the program at once, with
# one line and status 2 (with no word from Qt, even where XDG_RUNTIME_DIR is
# unset); a missing one whose parent can hold it is made, but never one in
# the installed data.
mkdir -p "$work/closed-folder"
chmod 000 "$work/closed-folder"
echo "a file" >"$work/a-file"
for bad in "$work/no/such/folder" "$work/a-file" "$work/closed-folder" "$prefix/share/games/tessolo" \
    "$prefix/share/games/tessolo/mine"; do
    status=0
    (cd "$work" && env -u XDG_RUNTIME_DIR "$program" --game-folder "$bad") >"$work/out.log" 2>"$work/err.log" || status=$?
    [ "$status" -eq 2 ] || fail "--game-folder $bad ended with status $status, not 2"
    [ "$(wc -l <"$work/err.log")" -eq 1 ] && [ ! -s "$work/out.log" ] || fail "--game-folder $bad said: $(cat "$work/out.log" "$work/err.log")"
    grep -qF "$bad" "$work/err.log" || fail "--game-folder $bad does not name the folder: $(cat "$work/err.log")"
done
[ ! -e "$work/no" ] || fail "--game-folder made the folders above the one named"
[ ! -e "$prefix/share/games/tessolo/mine" ] || fail "--game-folder made a folder in the installed data"
chmod 755 "$work/closed-folder"
home=$work/home-named
mkdir -p "$home"
folder=$work/cwd-named
mkdir -p "$folder"
printf '#!/bin/sh\nexec "%s" --game-folder "%s"\n' "$program" "$work/new-folder" >"$work/named.sh"
chmod +x "$work/named.sh"
program=$work/named.sh
start_game env HOME="$home"
on_title "the title screen in a new --game-folder"
until_true "the named folder" test -f "$work/new-folder/highscore.inf" || fail "--game-folder did not make and seed $work/new-folder"
click $title_exit
wait_for_end
[ -z "$(ls -A "$folder")" ] || fail "files in the folder it was started from: $(ls -A "$folder")"

echo "PASS: with no folder of its own the installed game played and kept nothing, in six homes; --game-folder made or refused"
