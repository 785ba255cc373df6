#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
# An unfinished puzzle kept and continued in the real program under Xvfb:
# on each board three pieces are dragged into the grid and the game is left
# with it unfinished (4x4: killed with SIGKILL and started again; 5x5: the
# board's "Exit"; 6x6: Escape; and the 4x4 again under openbox, closed by
# openbox's own close, Alt+F4). The same board size opened again and
# "Continue the unfinished puzzle" chosen from the board menu, the screen is
# the one before, pixel for pixel apart from the clock. Each continued puzzle
# is then finished: "Correct in N seconds!!!" with N counting the seconds of
# both runs, and after "Exit" that time stands first in its table.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
need_tools xdotool compare convert openbox
reader=$(built tessolo_verdict_reader)

# A game folder of our own: no sound, clock on, no fastest time.
copy_game game
printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
empty_scores | write_scores "$folder/highscore.inf"

names=("${layout_boards[@]}")
kept_file() { echo "$folder/tessolo-unfinished-${names[$1]}.ini"; }
kept_value() { sed -n "s/^$2=//p" "$(kept_file $1)"; }
# Whether board $1's kept puzzle holds $2 moves.
kept_moves_are() {
    [ -f "$(kept_file $1)" ] && [ "$(kept_value $1 undo | wc -w)" -eq "$2" ]
}
# The screen with board $1's clock painted over, into FILE.
board_look() {
    local r
    read -r -a r <<<"$(rect_of ${names[$1]} Label2_1)"
    import -window root -depth 8 "$work/raw.png" 2>/dev/null || return 1
    convert "$work/raw.png" -fill black \
        -draw "rectangle ${r[0]},${r[1]} $((r[0] + r[2] - 1)),$((r[1] + r[3] - 1))" "$2"
}
same_look() {
    board_look "$1" "$work/now.png" &&
        [ "$(compare -metric AE "$2" "$work/now.png" null: 2>&1)" = 0 ]
}
# Drags the first COUNT moves that finish board $1 (read off the screen).
place_some() {
    read_moves "$work/moves.txt" "$1"
    head -n "$2" "$work/moves.txt" >"$work/some.txt"
    drag_all "$work/some.txt"
    until_true "board $1's puzzle kept with $2 moves" kept_moves_are "$1" "$2" ||
        fail "board $1's kept file holds $(kept_value $1 undo | wc -w) moves, not $2"
}
# "Continue the unfinished puzzle", the board menu's first item, opened by a
# right-click on the board's own background.
continue_from_menu() {
    local before
    before=$(windows)
    xdotool mousemove $board_floor sleep 0.05 click 3
    until_true "the board menu" eval '[ "$(windows)" -gt "$before" ]' || fail "no board menu on a right-click"
    xdotool key Down Return
}
# The verdict once its label's corner has turned black.
verdict() {
    wait_for $(point Label7 "${names[$1]}" 2 2) $black "the verdict on board $1"
    import -window root "$work/verdict.png"
    "$reader" "$work/verdict.png" "$1" 2>"$work/reader.err" || fail "$(cat "$work/reader.err")"
}
# After a solve with the clock: the panel asks for a name; "Continue" uncovers the verdict.
close_panel() {
    on_panel $red "the Fastest Times panel after the continued solve on board $1"
    click $continue_button
    panel_gone "the board after Continue"
}
# Continues board $1 at level $1 and checks the screen against FILE, then
# finishes it; prints the time it shows.
continue_and_finish() {
    local b=$1 before=$2 kept_seconds time
    open_board $b $b
    kept_seconds=$(kept_value $b seconds)
    continue_from_menu
    until_true "board $b continued as it was left" same_look $b "$before" ||
        fail "board $b continued differs from the board left: $(compare -metric AE "$before" "$work/now.png" null: 2>&1) pixels"
    read_moves "$work/rest.txt" $b
    drag_all "$work/rest.txt"
    close_panel $b
    v=$(verdict $b)
    [[ "$v" =~ ^Correct\ in\ ([0-9]+)\ seconds!!!$ ]] || fail "the continued board $b shows '$v'"
    time=${BASH_REMATCH[1]}
    [ "$time" -ge "$kept_seconds" ] || fail "board $b took $time seconds, fewer than the $kept_seconds kept"
    # A solved puzzle is no longer kept.
    until_true "board $b's kept file removed" eval '[ ! -e "$(kept_file $b)" ]' || fail "a solved puzzle is still kept"
    echo "$time"
}
# The fastest time of board $1 at level $1, rank 1, from highscore.inf.
fastest_of() { line_of "$folder/highscore.inf" $((3 * $1 + $1 + 1)); }

start_game
open_start_screen

# ---------------------------------------------------------------- 4x4: killed outright
open_board 0 0
place_some 0 3
board_look 0 "$work/left0.png"
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
start_game
open_start_screen
time0=$(continue_and_finish 0 "$work/left0.png")
exit_board
[ "$(fastest_of 0)" = "$time0" ] || fail "4x4 level 1's fastest time is '$(fastest_of 0)', not $time0"

# ---------------------------------------------------------------- 5x5: "Exit"
open_board 1 1
place_some 1 3
board_look 1 "$work/left1.png"
exit_board
time1=$(continue_and_finish 1 "$work/left1.png")
exit_board
[ "$(fastest_of 1)" = "$time1" ] || fail "5x5 level 2's fastest time is '$(fastest_of 1)', not $time1"

# ---------------------------------------------------------------- 6x6: Escape
open_board 2 2
place_some 2 3
board_look 2 "$work/left2.png"
xdotool key Escape
on_start "the start screen after Escape on the 6x6 board"
time2=$(continue_and_finish 2 "$work/left2.png")
exit_board
[ "$(fastest_of 2)" = "$time2" ] || fail "6x6 level 3's fastest time is '$(fastest_of 2)', not $time2"

# ---------------------------------------------------------------- 4x4 under openbox: its close
start_wm
open_board 0 0
place_some 0 3
board_look 0 "$work/left3.png"
xdotool key alt+F4
on_start "the start screen after openbox closed the board"
open_board 0 0
continue_from_menu
until_true "the 4x4 board continued after openbox's close" same_look 0 "$work/left3.png" ||
    fail "the 4x4 board continued after openbox's close differs: $(compare -metric AE "$work/left3.png" "$work/now.png" null: 2>&1) pixels"
exit_board
leave_game

echo "PASS: continued after SIGKILL ($time0 s), Exit ($time1 s), Escape ($time2 s) and openbox's close"
