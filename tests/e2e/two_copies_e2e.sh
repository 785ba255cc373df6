#!/usr/bin/env bash
# Two copies of the real game in one game folder, each on an X server of its
# own. Both read the saved files; copy A records a fastest time for "Alice"
# and exits; copy B, started before A exited, records one for "Bob" and
# exits. Both names must be in "highscore.inf", entered by the insertion
# rule into the tables as A left them; the options are B's. The files are
# checked byte for byte after each exit.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
display_a=$DISPLAY
xvfb_a=$xvfb_pid
start_x
display_b=$DISPLAY

pid_a=
pid_b=
stop_all() {
    stop "$pid_a"
    stop "$pid_b"
    game_pid=
    stop "$xvfb_a"
    cleanup
}
trap stop_all EXIT

# Acting on one copy: its X server, and its process for the waits.
on_a() { export DISPLAY=$display_a; game_pid=$pid_a; }
on_b() { export DISPLAY=$display_b; game_pid=$pid_b; }

# Starts a copy in the shared folder; sets $started.
started=
start_copy() {
    (cd "$folder" && exec ./tessolo) >"$work/game_$1.log" 2>&1 &
    started=$!
}

# Solves the 4x4 board at level 1 from the start screen and types NAME into
# the Fastest Times panel that asks for it.
record() {
    click $(level_button 0)
    wait_for $board_floor $blue "the 4x4 board at level 1"
    solve_board 0
    wait_for $panel_floor $red "the Fastest Times panel asking for a name"
    xdotool type --delay 40 "$1"
    sleep 0.4
}

# highscore.inf holding empty tables but for table 0 (4x4 level 1), whose
# ranks are given as "time name" pairs: expected_scores FILE PAIR...
expected_scores() {
    local out=$1
    shift
    empty_scores | awk -v pairs="$*" '
        { line[NR] = $0 }
        END {
            n = split(pairs, p, " ")
            for (i = 0; 2 * i < n; ++i) { line[18 * i + 1] = p[2 * i + 1]; line[18 * i + 10] = p[2 * i + 2] }
            for (k = 1; k <= NR; ++k) print line[k]
        }' | write_scores "$out"
}
check_scores() {
    cmp -s "$folder/highscore.inf" "$1" || {
        diff <(tr -d '\r' <"$1") <(tr -d '\r' <"$folder/highscore.inf") >&2 || true
        fail "highscore.inf is not as expected"
    }
}

case_name="two copies"
shipped_folder shared
printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
empty_scores | write_scores "$folder/highscore.inf"

# Waits until the copy on view has its title screen up: it has then read the files.
wait_for_title() {
    for _ in $(seq 200); do
        [ "$(windows)" -ge 1 ] && break
        check_running "$1"
        sleep 0.05
    done
    [ "$(windows)" -ge 1 ] || fail "no window of $1"
    wait_for $title_ok $black "$1"
}
on_a
start_copy a
pid_a=$started
on_b
start_copy b
pid_b=$started
on_a
wait_for_title "copy A's title screen"
on_b
wait_for_title "copy B's title screen"

on_a
open_start_screen
record Alice
exit_board
time_a=$(line_of "$folder/highscore.inf" 1)
[[ "$time_a" =~ ^[0-9]+$ ]] && [ "$time_a" -gt 0 ] || fail "copy A saved no time: '$time_a'"
expected_scores "$work/after_a.inf" "$time_a" Alice
check_scores "$work/after_a.inf"
leave_game
pid_a=

on_b
open_start_screen
click $sound_box                    # B's options are the last written
record Bob
exit_board
check_options 1,1,1,0
# Bob's time is the one of the two that is not Alice's.
time_b=
for n in 1 19; do
    [ "$(line_of "$folder/highscore.inf" $((n + 9)))" = Bob ] && time_b=$(line_of "$folder/highscore.inf" $n)
done
[[ "$time_b" =~ ^[0-9]+$ ]] && [ "$time_b" -gt 0 ] || fail "Bob's time is not in highscore.inf"
# A tie ranks the time entered later first.
if [ "$time_b" -le "$time_a" ]; then
    expected_scores "$work/after_b.inf" "$time_b" Bob "$time_a" Alice
else
    expected_scores "$work/after_b.inf" "$time_a" Alice "$time_b" Bob
fi
check_scores "$work/after_b.inf"
[ -z "$(find "$folder" -maxdepth 1 \( -name '*.lock' -o -name '*.damaged' \) -print -quit)" ] \
    || fail "the saves left a lock or a copy behind"
leave_game
pid_b=

echo "PASS: two copies in one folder keep Alice ($time_a s) and Bob ($time_b s)"
