#!/usr/bin/env bash
# Saved files the game did not write, under a real X server: each case starts
# the real program in a prepared game folder, reads the start screen, plays a
# board and leaves it with "Exit", then checks what is on disk. The game must
# keep exactly the values its reading got to (the tables are read even when
# the options were not), switch the fastest-time check off when the reading
# failed, keep a file it could not read to its end beside it as
# "*.damaged", and rewrite both files whole from memory.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
xspy=$(find_built libtessolo_badinput_xspy.so)   # the spy, where it is built

level1_4x4="$(level_button 0)"
six_by_six=$(point Shape1_0 6x6 4 4)   # the 6x6 board's orange rectangle; the grid's frame elsewhere
orange=255,128,0

# Plays the 4x4 board at level 1 to a correct verdict; sets $asked to "yes"
# when the Fastest Times panel then asks for a name, else to "no".
asked=
verdict_shown() { awk -v b="$(blue_of "$(area Label7 4x4)")" 'BEGIN { exit !(b < 0.15) }'; }
solve_4x4() {
    click $level1_4x4
    on_board 0 "the 4x4 board at level 1"
    solve_board 0
    # The verdict's black label comes one second after the last drop; a panel
    # asking for a name is put on view before the label is painted, and covers it.
    until_true "the verdict" eval 'verdict_shown || panel_shown' || fail "no verdict on the solved board"
    if panel_shown; then
        on_panel $red "the Fastest Times panel asking for a name"
        asked=yes
    else
        asked=no
    fi
}

check_scores() {
    local expected=$1
    check_lines "$folder/highscore.inf" 90
    cmp -s "$folder/highscore.inf" "$expected" || {
        diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$folder/highscore.inf") >&2 || true
        fail "highscore.inf is not as expected"
    }
}

# A copy kept of a damaged file holds its old bytes exactly: check_kept NAME OLD
check_kept() {
    cmp -s "$folder/$1.damaged" "$2" || fail "$1.damaged does not hold the old $1"
}
# No copy of a file that read whole or was not there.
check_nothing_kept() {
    [ -z "$(find "$folder" -maxdepth 1 -name '*.damaged' -print -quit)" ] || fail "a copy was kept: $(ls "$folder"/*.damaged)"
}

empty_scores | write_scores "$work/empty.inf"
full_scores | write_scores "$work/full.inf"

# ------------------------------------------------------------ no saved files
# Nothing read: options 0, tables empty, and no time recorded for a solve even
# with Timers On ticked.
case_name="no saved files"
bare_folder none
start_game
open_start_screen
check_start_screen 0 0 0
toggle_box timers
check_start_screen 0 1 0
solve_4x4
[ "$asked" = no ] || fail "a solve asked for a name although nothing was read"
wait_windows 2 "the backdrop and the board alone after the solve"
exit_board
check_options 0,1,1,0
check_scores "$work/empty.inf"
check_nothing_kept
leave_game

# ------------------------------------------------------------ "1", "1", "0", "2"
# Play Sound and Timers On ticked, 6x6 selected; the title screen's "OK"
# turns Hide Desktop on, so the board's Exit writes 1 on line 3.
case_name="lastgame 1 1 0 2"
bare_folder six
printf '1\r\n1\r\n0\r\n2\r\n' >"$folder/lastgame.inf"
cp "$work/full.inf" "$folder/highscore.inf"
start_game
open_start_screen
check_start_screen 1 1 2
click $level1_4x4
on_board 0 "the 6x6 board at level 1"
wait_for $six_by_six $orange "the 6x6 board's rectangles"
exit_board
check_start_screen 1 1 2
check_options 1,1,1,2
check_scores "$work/full.inf"
leave_game

# ------------------------------------------------------------ a boardsize of 7
# Taken as 4x4; the reading still succeeds, so the fastest-time check is on
# and a solve enters the table of 4x4 level 1 at rank 1.
case_name="boardsize 7"
bare_folder seven
printf '0\r\n1\r\n0\r\n7\r\n' >"$folder/lastgame.inf"
cp "$work/full.inf" "$folder/highscore.inf"
start_game
open_start_screen
check_start_screen 0 1 0
solve_4x4
[ "$asked" = yes ] || fail "a fast solve did not ask for a name"
[ "$(pixel $six_by_six)" != "$orange" ] || fail "a boardsize of 7 opened the 6x6 board"
xdotool type --delay 40 "Seven"
exit_board
check_options 0,1,1,0
time=$(sed -n 1p "$folder/highscore.inf" | tr -d '\r')
[[ "$time" =~ ^[0-9]+$ ]] && [ "$time" -le 101 ] || fail "the new time on line 1 is '$time'"
# Table 0 moves down one rank: times on lines 1, 19, 37, 55, 73, names on 10, 28, ...
full_scores | awk -v t="$time" '
    { line[NR] = $0 }
    END {
        for (i = 4; i >= 1; --i) { line[18 * i + 1] = line[18 * (i - 1) + 1]; line[18 * i + 10] = line[18 * (i - 1) + 10] }
        line[1] = t; line[10] = "Seven"
        for (n = 1; n <= NR; ++n) print line[n]
    }' | write_scores "$work/seven.inf"
check_scores "$work/seven.inf"
leave_game

# ------------------------------------------------------------ files that do not read whole
# Each case: a saved file the reading cannot finish, kept beside the new one
# as "*.damaged" once a board's Exit saves; the other file, read whole, is
# not. Its folder's files are written by prepare_FOLDER; after_FOLDER, where
# there is one, looks on before the game is left.
#   damaged_case NAME FOLDER "START-SCREEN" PLAY OPTIONS SCORES KEPT
# START-SCREEN: check_start_screen's three values; PLAY: "solve" (a solve asks
# for no name, as the check is off) or "board" (open the board and leave);
# OPTIONS: check_options' values after; SCORES: $work/SCORES.inf is what the
# tables then hold; KEPT: the file kept as damaged.
damaged_case() {
    case_name=$1
    local name=$2 start=$3 play=$4 options=$5 scores=$6 kept=$7 other
    bare_folder "$name"
    "prepare_$name"
    cp "$folder/$kept" "$work/$name.kept"
    start_game
    open_start_screen
    # shellcheck disable=SC2086  # three values
    check_start_screen $start
    case $play in
    solve)
        solve_4x4
        [ "$asked" = no ] || fail "a solve asked for a name after a failed reading"
        ;;
    board)
        click $level1_4x4
        on_board 0 "the board at level 1"
        ;;
    esac
    exit_board
    check_options "$options"
    check_scores "$work/$scores.inf"
    check_kept "$kept" "$work/$name.kept"
    if [ "$kept" = lastgame.inf ]; then other=highscore.inf; else other=lastgame.inf; fi
    [ ! -e "$folder/$other.damaged" ] || fail "$other, read whole, was kept as damaged"
    if declare -F "after_$name" >/dev/null; then "after_$name"; fi
    leave_game
}

# highscore.inf cut after 30 lines: the first 30 values are kept, the rest
# stay empty, and the check is off.
prepare_cut() {
    printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
    head -n 30 "$work/full.inf" >"$folder/highscore.inf"
}
{ full_scores | sed -n '1,30p'; empty_scores | sed -n '31,90p'; } | write_scores "$work/cut.inf"
# A second save finds the file whole: the copy stays as it was.
after_cut() {
    click $level1_4x4
    on_board 0 "the 4x4 board again"
    exit_board
    check_scores "$work/cut.inf"
    check_kept highscore.inf "$work/cut.kept"
}
# Binary garbage in "lastgame.inf": no option read, but the good tables are,
# and the board's Exit keeps them.
prepare_garbage1() {
    { printf '\377\000\r\n'; head -c 4096 /dev/urandom; } >"$folder/lastgame.inf"
    cp "$work/full.inf" "$folder/highscore.inf"
}
# "lastgame.inf" cut to two lines: its two values are read, the tables too.
prepare_two_lines() {
    printf '1\r\n1\r\n' >"$folder/lastgame.inf"
    cp "$work/full.inf" "$folder/highscore.inf"
}
# Garbage in "highscore.inf": the options are kept (the 5x5 board), the tables stay empty.
prepare_garbage2() {
    printf '1\r\n1\r\n1\r\n1\r\n' >"$folder/lastgame.inf"
    { printf '\377\000\r\n'; head -c 8192 /dev/urandom; } >"$folder/highscore.inf"
}
# Good tables followed by 10 MB more: not a file the game wrote, so it is
# refused whole, quickly, and the check is off.
prepare_big() {
    printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
    { cat "$work/full.inf"; head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' '0'; } >"$folder/highscore.inf"
    [ "$(stat -c %s "$folder/highscore.inf")" -gt $((10 * 1024 * 1024)) ] || fail "the big file is too small"
}

damaged_case "highscore cut after 30 lines" cut "1 1 0" solve 1,1,1,0 cut highscore.inf
damaged_case "garbage lastgame.inf" garbage1 "0 0 0" board 0,0,1,0 full lastgame.inf
damaged_case "lastgame.inf cut to two lines" two_lines "1 1 0" solve 1,1,1,0 full lastgame.inf
damaged_case "garbage highscore.inf" garbage2 "1 1 1" board 1,1,1,1 empty highscore.inf
damaged_case "10 MB highscore.inf" big "1 1 0" solve 1,1,1,0 empty highscore.inf

echo "PASS: no saved files, 1 1 0 2, boardsize 7, a cut file, garbage, two lines of options, a 10 MB file, each damaged file kept"
