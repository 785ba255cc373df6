#!/usr/bin/env bash
# The game under a real window manager (openbox) as under Xvfb alone: the same
# tour through every kind of window is made three times, on Xvfb alone, with
# openbox started before the game, and with openbox started while a board is
# on view. Every window must keep the place and size it has on Xvfb alone. A
# click on the board leaves the Fastest Times panel on view on top of it, in
# view mode and in name entry after a real solve (read from the screen, and
# under openbox from its stacking order); the name typed before and after that
# click reaches "highscore.inf". The backdrop stays out of the task bar and
# the window switcher, below everything, and takes no input.
#   $1: the game folder, $2: the build folder.
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
take_folders "$@"
need_game
need_tools openbox xprop xwininfo xdotool compare
new_work

# The Fastest Times panel over the board; a point of its "Continue" that is
# black where the 4x4 board shows its background.
panel_area=$(area window fastest)
panel_continue=$(point Label3_0 fastest 121 2)
name_box=$(point Label8_0 fastest 101 9)   # the name box of level 1, rank 1, in name entry, over its row
the_rules=$(at Label6 start)               # "The Rules" on the start screen
rules_exit=$(at Label3_0 rules)
fastest_times=$(at Label3_3 4x4)           # the board's "Fastest Times" (4x4)
board_window=$(size_of 4x4)
panel_window=$(size_of fastest)
front_window=$(size_of title)
screen_size=${layout_screen/x/ }           # the backdrop covers the screen
bare_board=$board_floor    # the board's own background, clear of every element

# The game's windows on view, one a line: "ID X Y WIDTH HEIGHT".
game_windows() {
    local id
    for id in $(xdotool search --onlyvisible --class tessolo 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
            /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
            END { if (w) print id, x, y, w, h }'
    done
}
# The id of the game's window on view of the given size and kind (normal or
# desktop): window_of WIDTH HEIGHT KIND
window_of() {
    local id x y w h type
    while read -r id x y w h; do
        [ "$w" = "$1" ] && [ "$h" = "$2" ] || continue
        type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null || true)
        if [ "$3" = desktop ]; then [[ "$type" == *_NET_WM_WINDOW_TYPE_DESKTOP* ]] || continue
        else [[ "$type" != *_NET_WM_WINDOW_TYPE_DESKTOP* ]] || continue; fi
        echo "$id"
        return 0
    done < <(game_windows)
    fail "no $3 window of $1 x $2 on view"
}
# Whether COUNT windows of the game are on view in the same places as at the
# last look (kept in $places_seen).
places_seen=
places_settled() {
    local now
    now=$(game_windows | cut -d' ' -f2- | sort)
    [ "$(grep -c . <<<"$now")" -eq "$1" ] && [ "$now" = "$places_seen" ] && return 0
    places_seen=$now
    return 1
}
# Notes the places of the game's windows once COUNT are on view and they have
# settled: place_step NAME COUNT
place_step() {
    places_seen=
    until_true "$1" places_settled "$2" || fail "$1: not $2 windows settled on view, but: $places_seen"
    sed "s/^/$1: /" <<<"$places_seen" >>"$work/places.$mode"
}
active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# //p'; }
is_active() { local active; active=$(active_window); [ -n "$active" ] && [ "$((active))" -eq "$1" ]; }
# Waits for _NET_ACTIVE_WINDOW to be the window ID, under openbox.
wait_active() {
    until_true "$2" is_active "$1" || fail "$2: the active window is $(active_window), not $(printf '0x%x' "$1")"
}
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Waits until the keyboard goes to the window ID, so that keys typed reach it.
wait_focus() {
    until_true "$2" has_focus "$1" || fail "$2: the keyboard goes to $(xdotool getwindowfocus 2>/dev/null), not $1"
}
# The windows openbox manages, bottom to top, in decimal.
stacking() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do
        echo $((id))
    done
}
# Differing pixels between the panel's area now and the picture in FILE.
panel_change() {
    import -window root -crop $panel_area +repage "$work/panel-now.png"
    compare -metric AE "$1" "$work/panel-now.png" null: 2>&1 | cut -d' ' -f1 || true
}
panel_kept() { local changed; changed=$(panel_change "$1"); [ "${changed:-999999}" -le 2730 ]; }
# A click on the board's bare background, after which the panel must still be
# on view on top: from openbox's stacking (with it running), and on the
# screen, where the panel's area must show what it showed before the click.
# A focused name box may lose its caret and highlight: up to 1% may change.
click_board_keeps_panel() {
    local what=$1 board panel
    board=$(window_of $board_window normal)
    panel=$(window_of $panel_window normal)
    import -window root -crop $panel_area +repage "$work/panel-before.png"
    click $bare_board
    if [ "$mode" != alone ]; then
        wait_active "$board" "$what: the click on the board"
        local order
        order=$(stacking)
        [ "$(tail -n 1 <<<"$order")" = "$panel" ] \
            || fail "$what: the panel is not on top after a click on the board; bottom to top: $(paste -sd' ' <<<"$order")"
        grep -qx "$board" <<<"$order" || fail "$what: openbox does not manage the board"
        [ "$(xprop -id "$panel" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$(printf '0x%x' "$board")" ] \
            || fail "$what: the panel is not transient for its board"
    fi
    until_true "$what" panel_kept "$work/panel-before.png" \
        || fail "$what: the panel's area changed in $(panel_change "$work/panel-before.png") pixels after a click on the board"
    wait_for $panel_continue $black "$what: the panel on view after a click on the board"
}
# Backdrop: the skip states and the desktop's kind, below every other window,
# and a click on it changes nothing.
check_backdrop() {
    local backdrop start
    backdrop=$(window_of $screen_size desktop)
    local state
    state=$(xprop -id "$backdrop" _NET_WM_STATE)
    for s in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER _NET_WM_STATE_BELOW; do
        [[ "$state" == *"$s"* ]] || fail "the backdrop lacks $s: $state"
    done
    [[ "$(xprop -id "$backdrop" WM_HINTS)" == *'accepts input or input focus: False'* ]] \
        || fail "the backdrop takes the input focus: $(xprop -id "$backdrop" WM_HINTS)"
    [ "$(stacking | head -n 1)" = "$backdrop" ] || fail "the backdrop is not below every window"
    start=$(window_of $front_window normal)
    click $corner
    wait_for $start_gap $white "the start screen after a click on the backdrop"
    [ "$(stacking | head -n 1)" = "$backdrop" ] || fail "a click brought the backdrop up"
    [ "$(stacking | tail -n 1)" = "$start" ] || fail "a click on the backdrop put the start screen below another"
}

# One tour: title, start screen with the backdrop, rules, the 4x4 board, the
# panel in view mode, a real solve and the name typed in name entry around a
# click on the board. The places of the windows go to $work/places.$mode.
tour() {
    mode=$1
    : >"$work/places.$mode"
    shipped_folder "tour-$mode"
    printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"   # sound and clock on, 4x4
    empty_scores | write_scores "$folder/highscore.inf"
    start_game
    on_title "title screen"
    place_step title 1
    click $ok_button
    wait_for $corner $backdrop "backdrop after OK"
    on_start "start screen after OK"
    place_step start 2
    [ "$mode" = alone ] || check_backdrop
    click $the_rules
    wait_for $corner $white "the rules screen"
    place_step rules 3
    click $rules_exit
    wait_for $corner $backdrop "the start screen after the rules"
    on_start "the start screen after the rules"
    open_board 0 0
    place_step board 2

    click $fastest_times
    on_panel $blue "the Fastest Times panel"
    wait_for $panel_continue $black "the Fastest Times panel"
    place_step panel 3
    click_board_keeps_panel "view mode"
    click $continue_button
    wait_for_not $panel_continue $black "the board after Continue"

    solve_board 0
    on_panel $red "the Fastest Times panel asking for a name"
    place_step "name entry" 3
    local panel
    panel=$(window_of $panel_window normal)
    wait_focus "$panel" "the name box before typing"
    xdotool type --delay 40 "Wm"
    click_board_keeps_panel "name entry"
    click $name_box
    wait_focus "$panel" "the name box after a click on it"
    xdotool key --delay 40 End
    xdotool type --delay 40 " Openbox"
    exit_board
    place_step "start again" 2
    leave_game

    # The whole file, byte for byte: the new time and the typed name in 4x4
    # level 1 (lines 1 and 10), every other slot empty.
    local t
    t=$(line_of "$folder/highscore.inf" 1)
    [[ "$t" =~ ^[1-9][0-9]*$ ]] || fail "$mode: no time in the 4x4 level 1 slot: '$t'"
    empty_scores | sed "1s/.*/$t/; 10s/.*/Wm Openbox/" | write_scores "$work/highscore.expected"
    cmp -s "$folder/highscore.inf" "$work/highscore.expected" \
        || fail "$mode: highscore.inf is not as expected: $(diff <(tr -d '\r' <"$work/highscore.expected") <(tr -d '\r' <"$folder/highscore.inf") | head -n 5)"
}

# ---------------------------------------------------------------- Xvfb alone
start_x
tour alone
stop_x

# ---------------------------------------------------------------- openbox first
start_x
start_wm
tour openbox
diff "$work/places.alone" "$work/places.openbox" >"$work/places.diff" \
    || fail "under openbox the windows lie elsewhere: $(cat "$work/places.diff")"
stop_wm
stop_x

# ---------------------------------------------------------------- openbox later
# The window manager comes to the game already on view: it takes over the
# board and the open panel where they lie.
start_x
mode=late
: >"$work/places.$mode"
shipped_folder late
printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
empty_scores | write_scores "$folder/highscore.inf"
start_game
open_start_screen
open_board 0 0
click $fastest_times
on_panel $blue "the Fastest Times panel"
wait_for $panel_continue $black "the Fastest Times panel"
start_wm
managed() { [ "$(stacking 2>/dev/null | grep -c .)" -ge 3 ]; }
until_true "openbox taking over" managed || fail "openbox did not take over the game's windows"
place_step panel 3
click_board_keeps_panel "view mode with openbox started late"
click $continue_button
wait_for_not $panel_continue $black "the board after Continue"
exit_board
leave_game
grep '^panel: ' "$work/places.alone" >"$work/places.alone-panel"
diff "$work/places.alone-panel" "$work/places.late" >"$work/places.diff" \
    || fail "openbox started late moved the windows: $(cat "$work/places.diff")"

echo "PASS: every window in its place under openbox, the panel on top of its board, the backdrop out of the task bar"
