#!/usr/bin/env bash
# The front screens and a board played with keys alone under Xvfb: not one
# pointer event. From the title (Tab shows the focus frame), Return on "OK";
# on the start screen Play Sound and Timers On unticked with Space, 5x5 chosen
# with the arrows, level 1 opened with Return; the board left by its "Exit";
# the start screen left by its "Exit"; on the title Escape does nothing, while
# on the start screen it is the way back; the title's "Exit" ends the game.
# lastgame.inf is then checked byte for byte. The same play runs a second
# time under a real window manager (openbox), where focus is its business.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
need_tools xdotool xprop openbox

yellow=255,255,0
# The top line of the focus frame of an element, a pixel inside its border:
# x, y on the screen (the front screens lie at 295, 109).
frame_ok="451 582"        # title "OK"/"Cancel": Label5 at 399, 581
frame_exit="571 582"      # title "Exit": Label7 at 519, 581
frame_level1="423 534"    # start screen level 1: Label1_0 at 391, 533
frame_sound="495 450"     # Play Sound: Check1 at 439, 449
frame_timers="371 450"    # Timers On: Check2 at 319, 449
frame_rules="631 390"     # "The Rules": Label6 at 555, 389
frame_5x5="435 322"       # 5x5: Option1_1 at 375, 321
frame_start_exit="671 610"  # start screen "Exit": Label3_0 at 647, 609
frame_board_exit="957 713"  # the board's "Exit": Label3_0 at 916, 712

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
    local id geometry
    for _ in $(seq 500); do
        id=$(focus_window)
        if [ -n "$id" ] && [ "$id" != "$1" ]; then
            geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null || true)
            if grep -qx "WIDTH=$2" <<<"$geometry" && grep -qx "HEIGHT=$3" <<<"$geometry"; then
                echo "$id"
                return 0
            fi
        fi
        check_running "$4"
        sleep 0.02
    done
    fail "$4: the keyboard focus is on '$(focus_window)', not a new $2 x $3 window"
}


# A whole visit from the title to the end, by keys; $1 names the run.
play_by_keys() {
    case_name=$1
    shipped_folder "keys-$1"
    local pointer title start board
    pointer=$(xdotool getmouselocation)
    start_game

    # The title: "OK" has the focus, shown only once a key is pressed.
    wait_for $title_ok $black "title screen"
    title=$(wait_focus "" 434 550 "the title screen taking the keys")
    wait_for $frame_ok $black "no focus frame before a key"
    press Tab
    wait_for $frame_exit $yellow "the focus frame on Exit after Tab"
    wait_for $frame_ok $black "no frame left on OK"
    press Tab
    wait_for $frame_ok $yellow "the focus frame back on OK"
    press Return
    wait_for $start_gap $white "the start screen after Return on OK"
    wait_for $corner $backdrop "the backdrop after Return on OK"
    start=$(wait_focus "$title" 434 550 "the start screen taking the keys")

    # The start screen: level 1 has the focus; the options back along the line.
    wait_for $frame_level1 $blue "no focus frame on the start screen before a key"
    press shift+Tab
    wait_for $frame_sound $blue "the focus frame on Play Sound"
    press space
    press shift+Tab
    wait_for $frame_timers $blue "the focus frame on Timers On"
    press space
    press shift+Tab
    wait_for $frame_rules $yellow "the focus frame on The Rules"
    press shift+Tab
    press Down
    wait_for $frame_5x5 $blue "the focus frame on 5x5 chosen with an arrow"
    check_start_screen 0 0 1
    press Tab; press Tab; press Tab; press Tab
    wait_for $frame_level1 $yellow "the focus frame on level 1"
    press Return
    wait_for $board_floor $blue "the 5x5 board at level 1"
    board=$(wait_focus "$start" 1024 768 "the board taking the keys")

    # The board: Shift+Tab from the board itself goes round to its "Exit".
    press shift+Tab
    wait_for $frame_board_exit $yellow "the focus frame on the board's Exit"
    press Return
    wait_for $start_gap $white "the start screen after the board's Exit"
    start=$(wait_focus "$board" 434 550 "the start screen taking the keys again")
    printf '0\r\n0\r\n1\r\n1\r\n' >"$work/expected.inf"
    cmp -s "$folder/lastgame.inf" "$work/expected.inf" \
        || fail "lastgame.inf holds $(od -c "$folder/lastgame.inf" | head -n 2), not 0, 0, 1, 1 in CR LF lines"
    check_lines "$folder/highscore.inf" 90

    # The start screen's "Exit", four stops after level 1.
    press Tab; press Tab; press Tab; press Tab
    wait_for $frame_start_exit $yellow "the focus frame on the start screen's Exit"
    press Return
    wait_for $title_ok $black "the title screen after the start screen's Exit"
    title=$(wait_focus "$start" 434 550 "the title screen taking the keys again")

    # Escape leaves the title alone: "Cancel" still opens the start screen after it.
    press Escape
    press Return
    wait_for $start_gap $white "the start screen after Escape and Return on the title"
    start=$(wait_focus "$title" 434 550 "the start screen after Cancel")
    # On the start screen Escape is its "Exit".
    press Escape
    wait_for $title_ok $black "the title screen after Escape on the start screen"
    title=$(wait_focus "$start" 434 550 "the title screen after Escape")
    press Tab
    wait_for $frame_exit $yellow "the focus frame on the title's Exit"
    press Return
    wait_for_end

    cmp -s "$folder/lastgame.inf" "$work/expected.inf" || fail "lastgame.inf changed after the board was left"
    [ "$(xdotool getmouselocation)" = "$pointer" ] || fail "the pointer moved: $(xdotool getmouselocation)"
}

play_by_keys "bare X server"

stop_x
start_x
start_wm
play_by_keys "openbox"
stop_wm

echo "PASS: the title, the start screen and a 5x5 board played with keys alone, bare and under openbox"
