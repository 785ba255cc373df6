#!/usr/bin/env bash
# The program's command line, black box: --help and --version answer without
# any display and end; a wrong argument is refused with a hint; with no
# display at all, or one that cannot be opened, the program says in one line
# that it needs a graphical desktop and ends with status 1 (not Qt's abort);
# and Qt's offscreen platform still starts the game, as the tests need.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
take_folders "$@"
need_game
new_work
copy_game game
program=$folder/tessolo

# Runs the program with no display of any kind: run STATUS_FILE ARGS...
# stdout to $work/out, stderr to $work/err; ends it should it hang.
run() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${extra_env[@]}" \
        timeout 60 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    echo "$status"
}
extra_env=()

[ "$(run --help)" -eq 0 ] || fail "--help ended with $(run --help): $(cat "$work/err")"
grep -q '^Usage: tessolo' "$work/out" || fail "--help shows no usage: $(cat "$work/out")"
grep -q -- '--game-folder <DIR>' "$work/out" || fail "--help does not offer --game-folder"
grep -q -- '--version' "$work/out" || fail "--help does not offer --version"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"

[ "$(run --version)" -eq 0 ] || fail "--version did not end with 0"
grep -Eqx 'tessolo [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || fail "--version printed '$(cat "$work/out")'"

[ "$(run --no-such-option)" -eq 2 ] || fail "an unknown option did not end with 2"
grep -q 'no-such-option' "$work/err" || fail "an unknown option is not named: $(cat "$work/err")"
grep -q 'tessolo --help' "$work/err" || fail "an unknown option gives no hint"

one_line_about_the_desktop() {
    [ "$1" -eq 1 ] || fail "$2: the program ended with $1, not 1: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$2: not one line: $(cat "$work/err")"
    grep -q 'needs a graphical desktop' "$work/err" || fail "$2: '$(cat "$work/err")'"
    [ ! -s "$work/out" ] || fail "$2: wrote to stdout"
}
one_line_about_the_desktop "$(run)" "no display"

# A display nobody serves.
n=1999
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
extra_env=(DISPLAY=:$n)
one_line_about_the_desktop "$(run)" "the display :$n that cannot be opened"
grep -q ":$n" "$work/err" || fail "the display :$n is not named: $(cat "$work/err")"

# Offscreen, with no display: the game starts (it makes the folder it is sent to).
extra_env=(QT_QPA_PLATFORM=offscreen)
env -u DISPLAY -u WAYLAND_DISPLAY "${extra_env[@]}" "$program" --game-folder "$work/named" \
    >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 300); do
    [ -f "$work/named/lastgame.inf" ] && break
    check_running "the offscreen start"
    sleep 0.05
done
[ -f "$work/named/lastgame.inf" ] || fail "the game did not start on the offscreen platform"
cmp -s "$work/named/lastgame.inf" "$folder/lastgame.inf" || fail "the named folder was not seeded from the game's own"
check_running "the offscreen game"

echo "PASS: --help, --version, a wrong option, no display, an unopenable display, offscreen"
