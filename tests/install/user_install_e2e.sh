#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
# `make install PREFIX=~/.local` and `make uninstall PREFIX=~/.local` as a
# player with a fresh home meets them (scripts/install-game, which the two
# rules run; the uninstall from a clone with no build folder). The game is started as the menu starts it, by its entry's
# Exec, with nothing of the install on PATH; a whole game writes a fastest
# time with a name into the player's folder. Installing again, then
# uninstalling, leaves the player's two files byte for byte as the game wrote
# them, and nothing else of the install: no file, and no folder the install
# made. A home where nothing was played is left as empty as it was found.
#   $1: the game folder, $2: the build folder, $3: the source folder.
set -euo pipefail

# shellcheck source=../e2e/e2e_lib.sh
source "$(dirname "$0")/../e2e/e2e_lib.sh"
source_dir=${3:?source folder}
begin_screen_test "$1" "$2"
installer=$source_dir/scripts/install-game

unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_DIRS
export HOME=$work/home
mkdir -p "$HOME" "$work/cwd"
prefix=$HOME/.local
player=$HOME/.local/share/tessolo

bash "$installer" install "$build" "$prefix" >"$work/install.log" 2>&1 \
    || fail "the install failed: $(tail -n 5 "$work/install.log")"
[ -x "$prefix/games/tessolo" ] || fail "no program in ~/.local/games"
[ -d "$prefix/share/games/tessolo/Images" ] || fail "no data in ~/.local/share/games/tessolo"
[ ! -e "$player" ] || fail "the install made the player's folder"
desktop=$(find "$prefix/share/applications" -name '*.desktop')
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "$prefix/games/tessolo" ] || fail "the menu entry's Exec is '$exec_line'"

# As the menu starts it, with a PATH that holds nothing of the install.
folder=$work/cwd
program=$exec_line
start_game env PATH=/usr/bin:/bin
on_title "the title screen of the game the menu started"
open_start_screen
open_board 0 0
solve_board 0
on_panel $red "the Fastest Times panel asking for a name"
xdotool type --delay 40 "Ann"
click $continue_button
wait_for_not $panel_floor $red "the board after Continue"
exit_board
leave_game
[ "$(line_of "$player/highscore.inf" 10)" = "Ann" ] || fail "no fastest time of Ann's in $player/highscore.inf"
[[ "$(line_of "$player/highscore.inf" 1)" =~ ^[1-9][0-9]*$ ]] || fail "no time in the player's highscore.inf"
[ -z "$(ls -A "$work/cwd")" ] || fail "files in the working folder: $(ls -A "$work/cwd")"
sums() { (cd "$player" && sha256sum lastgame.inf highscore.inf); }
sums >"$work/player.sums"
ls -A "$player" >"$work/player.files"

bash "$installer" install "$build" "$prefix" >"$work/install2.log" 2>&1 \
    || fail "the second install failed: $(tail -n 5 "$work/install2.log")"
sums | cmp -s - "$work/player.sums" || fail "the second install changed the player's files"

# The uninstall as a fresh clone makes it: the rule and its script alone, no
# build folder; the record of the install lies in the prefix.
mkdir -p "$work/clone"
cp -r "$source_dir/Makefile" "$source_dir/scripts" "$work/clone/"
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -s -C "$work/clone" uninstall PREFIX="$prefix" >"$work/uninstall.log" 2>&1 \
    || fail "the uninstall failed: $(tail -n 5 "$work/uninstall.log")"
sums | cmp -s - "$work/player.sums" || fail "the uninstall changed the player's files"
ls -A "$player" | cmp -s - "$work/player.files" || fail "the uninstall changed the player's folder: $(ls -A "$player")"
# All that is left in the home is the player's folder and the folders above it.
left=$(cd "$HOME" && find . -mindepth 1 | sort | grep -v "^\./\.local/share/tessolo/" || true)
expected=$(printf '%s\n' ./.local ./.local/share ./.local/share/tessolo)
[ "$left" = "$expected" ] || fail "the uninstall left more than the player's folder: $left"

# A home where the game never played, whose path holds a space, through the
# two rules themselves: the scripts' lines as make runs them (the game is
# built already, and building again here would race the other tests). All
# lands in the prefix named whole, and nothing at all is left after the
# uninstall.
export HOME="$work/home 2"
mkdir -p "$HOME"
rule() {
    local line
    line=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -n -s -C "$source_dir" "$@" BUILD="$build" JOBS=1 \
        | grep '^bash scripts/install-game ') || fail "make $1 runs no install-game: $(make -n -s -C "$source_dir" "$@")"
    (cd "$source_dir" && bash -c "$line")
}
rule install PREFIX="$HOME/.local" >"$work/install3.log" 2>&1 || fail "make install into '$HOME/.local' failed: $(tail -n 5 "$work/install3.log")"
[ -x "$HOME/.local/games/tessolo" ] && [ -d "$HOME/.local/share/games/tessolo/Images" ] \
    || fail "make install did not install into '$HOME/.local': $(tail -n 5 "$work/install3.log")"
# Split at its space, the prefix would be the first player's home.
[ ! -e "$work/home/games" ] || fail "make install split the prefix at its space"
rule uninstall PREFIX="$HOME/.local" >"$work/uninstall2.log" 2>&1 || fail "make uninstall from '$HOME/.local' failed: $(tail -n 5 "$work/uninstall2.log")"
[ -z "$(ls -A "$HOME")" ] || fail "the uninstall left $(cd "$HOME" && find . -mindepth 1 | head -n 5)"

echo "PASS: installed into ~/.local, played (Ann's time), installed again and uninstalled: the player's files untouched, nothing of the install left"
