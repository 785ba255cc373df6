#!/usr/bin/env bash
# The front screens and a whole game played with keys alone under Xvfb: not
# one pointer event. From the title (Tab shows the focus frame), Return on
# "OK"; on the start screen Play Sound unticked and Timers On ticked off and on
# with Space, 5x5 chosen with the arrows, level 1 opened with Return; the
# board solved from the keyboard (the cursor walked with the arrows, each
# picture put in by its digit, one taken out with Delete and back with
# Ctrl+Z), a name typed into the new fastest time, the verdict read off the
# screen; the board left by its "Exit"; the start screen left by its "Exit";
# on the title Escape does nothing, while on the start screen it is the way
# back; the title's "Exit" ends the game. Both saved files are then checked
# line by line. The same play runs a second time under a real window manager
# (openbox), where focus is its business.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
need_tools xdotool xprop openbox

yellow=255,255,0
# The top line of the focus frame of an element, a pixel inside its border
# and across its middle: frame_line NAME SCREEN
frame_line() {
    local r
    r=($(rect_of "$2" "$1")) || fail "no $1 on the $2 screen"
    echo "$((r[0] + r[2] / 2)) $((r[1] + 1))"
}
frame_ok=$(frame_line Label5 title)              # title "OK"/"Cancel"
frame_exit=$(frame_line Label7 title)            # title "Exit"
frame_level1=$(frame_line Label1_0 start)        # start screen level 1
frame_sound=$(frame_line Check1 start)           # Play Sound
frame_timers=$(frame_line Check2 start)          # Timers On
frame_rules=$(frame_line Label6 start)           # "The Rules"
frame_5x5=$(frame_line Option1_1 start)          # 5x5
frame_start_exit=$(frame_line Label3_0 start)    # start screen "Exit"
frame_board_exit=$(frame_line Label3_0 4x4)      # the board's "Exit"
verdict_corner=$(point Label7 5x5 2 2)           # inside the 5x5 verdict label
# The keyboard cursor's frame, two pixels left of a 5x5 cell's edge: cell_frame CELL
cell_frame() { point "Image1_$1" 5x5 -2 38; }
front_size=$(size_of title)
board_size=$(size_of 5x5)
panel_window=$(size_of fastest)

# One key, as xdotool sends it to the window with the keyboard focus.
press() { xdotool key "$1"; }

# The window that has the keyboard focus, or nothing.
focus_window() {
    local id
    id=$(xdotool getwindowfocus -f 2>/dev/null) || return 0
    [ "$id" -gt 1 ] 2>/dev/null && echo "$id"
}
# Waits until a window of WIDTH x HEIGHT other than OLD has the focus, and
# says its id: keys sent before would go elsewhere. wait_focus OLD WIDTH HEIGHT WHAT
wait_focus() {
    until_true "$4" new_focus "$@" || fail "$4: the keyboard focus is on '$(focus_window)', not a new $2 x $3 window"
    echo "$focused"
}
# Whether a window of WIDTH x HEIGHT other than OLD has the focus; sets $focused.
focused=
new_focus() {
    local geometry
    focused=$(focus_window)
    [ -n "$focused" ] && [ "$focused" != "$1" ] || return 1
    geometry=$(xdotool getwindowgeometry --shell "$focused" 2>/dev/null || true)
    grep -qx "WIDTH=$2" <<<"$geometry" && grep -qx "HEIGHT=$3" <<<"$geometry"
}


# Whether the 5x5 board on view reads, its empty cells written to FILE.
cells_read() {
    import -window root "$work/board.png" &&
        "$solver" "$work/board.png" 1 cells >"$1" 2>"$work/solver.err" && [ -s "$1" ]
}
# Solves the 5x5 board on view from the keyboard: the cursor starts on the
# first empty cell in reading order and walks to each empty cell in turn.
solve_by_keys() {
    [ -n "${solver:-}" ] || solver=$(built tessolo_front_solver)
    local moves=$work/cells.txt row=-1 col=-1 cell picture r c first=
    : >"$moves"
    until_true "the board to read" cells_read "$moves" || fail "cannot read the board: $(cat "$work/solver.err")"
    local keys
    while read -r cell picture; do
        r=$((cell / 5)) c=$((cell % 5))
        keys=()
        if [ "$row" -lt 0 ]; then
            row=$r col=$c first=$cell
            # The board was opened by a key: its cursor shows at once.
            wait_for $(cell_frame "$cell") $yellow "the cursor on a board opened by a key"
        fi
        while [ "$row" -lt "$r" ]; do keys+=(Down); row=$((row + 1)); done
        while [ "$col" -lt "$c" ]; do keys+=(Right); col=$((col + 1)); done
        while [ "$col" -gt "$c" ]; do keys+=(Left); col=$((col - 1)); done
        xdotool key "${keys[@]}" "$picture"
        if [ "$cell" = "$first" ]; then
            wait_for $(cell_frame "$cell") $yellow "the keyboard cursor on the first empty cell"
            # Out with Delete and back with Ctrl+Z.
            press Delete
            press ctrl+z
        fi
    done <"$moves"
}

# A whole visit from the title to the end, by keys; $1 names the run.
play_by_keys() {
    case_name=$1
    shipped_folder "keys-$1"
    local pointer title start board
    pointer=$(xdotool getmouselocation)
    start_game

    # The title: "OK" has the focus, shown only once a key is pressed.
    on_title "title screen"
    title=$(wait_focus "" $front_size "the title screen taking the keys")
    wait_for $frame_ok $black "no focus frame before a key"
    press Tab
    wait_for $frame_exit $yellow "the focus frame on Exit after Tab"
    wait_for $frame_ok $black "no frame left on OK"
    press Tab
    wait_for $frame_ok $yellow "the focus frame back on OK"
    press Return
    on_start "the start screen after Return on OK"
    wait_for $corner $backdrop "the backdrop after Return on OK"
    start=$(wait_focus "$title" $front_size "the start screen taking the keys")

    # The start screen: level 1 has the focus; the options back along the line.
    wait_for $frame_level1 $yellow "the focus frame at once on the start screen a key opened"
    press shift+Tab
    wait_for $frame_sound $blue "the focus frame on Play Sound"
    press space
    press shift+Tab
    wait_for $frame_timers $blue "the focus frame on Timers On"
    press space
    press space
    press shift+Tab
    wait_for $frame_rules $yellow "the focus frame on The Rules"
    press shift+Tab
    press Down
    wait_for $frame_5x5 $blue "the focus frame on 5x5 chosen with an arrow"
    check_start_screen 0 1 1
    press Tab; press Tab; press Tab; press Tab
    wait_for $frame_level1 $yellow "the focus frame on level 1"
    press Return
    on_board 0 "the 5x5 board at level 1"
    board=$(wait_focus "$start" $board_size "the board taking the keys")

    # The board solved from the keyboard; the clock's new time takes a name.
    solve_by_keys
    on_panel $red "the Fastest Times panel asking for a name"
    panel=$(wait_focus "$board" $panel_window "the Fastest Times panel taking the keys")
    xdotool type --delay 40 "Kim Keys"
    # Escape is the panel's "Continue": the board and its verdict come back.
    press Escape
    wait_for_not $panel_floor $red "the board after Escape on the panel"
    board=$(wait_focus "$panel" $board_size "the board taking the keys again")
    wait_for $verdict_corner $black "the verdict"
    [ -n "${reader:-}" ] || reader=$(built tessolo_verdict_reader)
    import -window root "$work/verdict.png"
    verdict=$("$reader" "$work/verdict.png" 1 2>"$work/reader.err") || fail "no verdict: $(cat "$work/reader.err")"
    [[ "$verdict" =~ ^Correct\ in\ [0-9]+\ seconds!!!$ ]] || fail "the verdict reads '$verdict'"

    # Shift+Tab from the board itself goes round to its "Exit".
    press shift+Tab
    wait_for $frame_board_exit $yellow "the focus frame on the board's Exit"
    press Return
    on_start "the start screen after the board's Exit"
    start=$(wait_focus "$board" $front_size "the start screen taking the keys again")
    printf '0\r\n1\r\n1\r\n1\r\n' >"$work/expected.inf"
    cmp -s "$folder/lastgame.inf" "$work/expected.inf" \
        || fail "lastgame.inf holds $(od -c "$folder/lastgame.inf" | head -n 2), not 0, 1, 1, 1 in CR LF lines"
    check_scores "$folder/highscore.inf"

    # The start screen's "Exit", four stops after level 1.
    press Tab; press Tab; press Tab; press Tab
    wait_for $frame_start_exit $yellow "the focus frame on the start screen's Exit"
    press Return
    on_title "the title screen after the start screen's Exit"
    title=$(wait_focus "$start" $front_size "the title screen taking the keys again")

    # Escape leaves the title alone: "Cancel" still opens the start screen after it.
    press Escape
    press Return
    on_start "the start screen after Escape and Return on the title"
    start=$(wait_focus "$title" $front_size "the start screen after Cancel")
    # On the start screen Escape is its "Exit".
    press Escape
    on_title "the title screen after Escape on the start screen"
    title=$(wait_focus "$start" $front_size "the title screen after Escape")
    press Tab
    wait_for $frame_exit $yellow "the focus frame on the title's Exit"
    press Return
    wait_for_end

    cmp -s "$folder/lastgame.inf" "$work/expected.inf" || fail "lastgame.inf changed after the board was left"
    check_scores "$folder/highscore.inf"
    [ "$(xdotool getmouselocation)" = "$pointer" ] || fail "the pointer moved: $(xdotool getmouselocation)"
}

# highscore.inf: only 5x5 level 1 (table 3) holds a time, on line 4, and its
# name on line 13; every other time 0 and every other name empty.
check_scores() {
    check_lines "$1" 90
    local t n expected
    t=$(line_of "$1" 4)
    [[ "$t" =~ ^[1-9][0-9]*$ ]] || fail "no time in the 5x5 level 1 slot: '$t'"
    [ "$(line_of "$1" 13)" = "Kim Keys" ] || fail "the name is '$(line_of "$1" 13)', not 'Kim Keys'"
    for n in $(seq 1 90); do
        [ "$n" -eq 4 ] || [ "$n" -eq 13 ] && continue
        expected=0
        [ $(((n - 1) % 18)) -ge 9 ] && expected=
        [ "$(line_of "$1" "$n")" = "$expected" ] || fail "highscore.inf line $n is '$(line_of "$1" "$n")'"
    done
}

play_by_keys "bare X server"

stop_x
start_x
start_wm
play_by_keys "openbox"
stop_wm

echo "PASS: a whole game, a 5x5 board solved and a fastest time named, played with keys alone, bare and under openbox"
