# Shared steps of the end-to-end tests and the soak, sourced by tests/e2e/*_e2e.sh
# and bench/soak/soak.sh: a scratch folder, an X server of our own, the game
# started in a game folder of its own, clicks, drags and pixel reads on the
# screen, and checks of the saved files.
# The caller sets $game (the built game folder) and $build (the build folder),
# or has take_folders read them from its arguments, and may set $case_name (named in failures), $fail_label (the failure prefix)
# and $xspy (a spy preloaded into the game).
# Screen points are kept as "x y" and split into two arguments on purpose;
# they come from the game's own layout of its elements (layout_lib.sh).
#
# Every step waits for what it can see (a window on view, colours at screen
# points, a file written) and polls for it up to a generous deadline, so that a
# busy machine only makes a run slower, never wrong. Nothing is clicked before
# the window that takes the click is on view and painted.
# shellcheck disable=SC2086

work=
folder=
xvfb_pid=
game_pid=
game_status=
pulse_pid=
wm_pid=
screen_width=1024

# shellcheck source=layout_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/layout_lib.sh"

# The languages the game speaks but English, from their one list; and the
# locale the tests play each in: language_locale CODE.
language_list=$(dirname "${BASH_SOURCE[0]}")/../../translations/languages.txt
translated_languages() {
    awk '/^[a-z][a-z] / && $1 != "en" { printf "%s ", $1 }' "$language_list"
}
language_locale() {
    awk -v code="$1" '$1 == code { print $3 }' "$language_list"
}

# Seconds any one wait may take before the test fails.
deadline=${E2E_DEADLINE:-60}

# Stops the script with a message, the end of the game's log and a
# screenshot, left in the folder the script runs in.
fail() {
    echo "${fail_label:-FAIL}: ${case_name:+$case_name: }$*" >&2
    [ -n "$work" ] && [ -f "$work/game.log" ] && tail -n 20 "$work/game.log" >&2
    local picture
    picture=$PWD/$(basename "$0" .sh)_failed.png
    [ -n "$xvfb_pid" ] && import -window root "$picture" 2>/dev/null && echo "the screen as it was: $picture" >&2
    exit 1
}

# The path of a program or library built under $build, or nothing.
find_built() {
    find "$build" -type f -name "$1" -perm -u+x -print -quit
}
# The path of a program or library built under $build; stops when there is none.
built() {
    local path
    path=$(find_built "$1")
    [ -n "$path" ] || fail "$1 is not built under $build"
    echo "$path"
}
# Stops when the game itself is not built.
need_game() {
    [ -x "$game/tessolo" ] || fail "the game is not built at $game/tessolo"
}
# The game folder and the build folder, from a test's arguments.
take_folders() {
    game=${1:?game folder}
    build=${2:?build folder}
    screen_layout
}
# Stops when a tool the script drives is not installed.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing"
    done
}

# Ends one process we started, if it still runs, and reaps it.
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    # A program that does not end when asked (a screen reader stuck on a
    # speech server, say) is ended outright, so no test waits on it for ever.
    local end=$((SECONDS + 10)) state
    while state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]; do
        if [ "$SECONDS" -ge "$end" ]; then
            kill -KILL "$1" 2>/dev/null || true
            break
        fi
        sleep 0.05
    done
    wait "$1" 2>/dev/null || true
}
# Every process a test starts carries its mark in its environment, however
# deep it was started (the speech server Orca starts and its voices, the
# accessibility bus, PulseAudio), so the test can end them all by their pids
# when it ends, pass or fail, and scripts/run-tests can tell whether any
# outlived its test. A test on a bus of its own shares the mark with the
# script that started the bus.
processes=$(dirname "${BASH_SOURCE[0]}")/../../scripts/test-processes
new_mark() {
    export TESSOLO_TEST_MARK="$$.$EPOCHREALTIME.$RANDOM"
}
# Ends, by their pids, whatever this test started that still runs: SIGTERM,
# then SIGKILL after a short grace.
end_marked() {
    [ -n "${TESSOLO_TEST_MARK:-}" ] || return 0
    /usr/bin/python3 "$processes" end --env "TESSOLO_TEST_MARK=$TESSOLO_TEST_MARK" ${work:+--under "$work"} >&2 || true
    wait 2>/dev/null || true
}
# Ends all we started and removes the scratch folder (kept with KEEP_WORK set).
cleanup() {
    stop "$game_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    stop "$pulse_pid"
    wait 2>/dev/null || true
    # On a bus of its own the script that started the bus ends what is left,
    # once the bus is gone.
    [ -n "${TESSOLO_PRIVATE_BUS:-}" ] || end_marked
    [ -n "$work" ] || return 0
    if [ -n "${KEEP_WORK:-}" ]; then echo "work folder kept: $work" >&2; else rm -rf "$work"; fi
}
# Runs this script again on a session bus of its own, which ends with it, and
# then ends whatever the run left (services the bus started among them):
# on_private_bus "$@", first thing in a script.
on_private_bus() {
    [ -z "${TESSOLO_PRIVATE_BUS:-}" ] || return 0
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing" >&2; exit 1; }
    new_mark
    local status=0
    dbus-run-session -- env TESSOLO_PRIVATE_BUS=1 bash "$0" "$@" || status=$?
    end_marked
    exit "$status"
}
# A scratch folder, open to the other user a test may run the game as, with a
# private runtime folder, so the game meets no session or sound server of ours.
# A test run (scripts/run-tests) is told of it, to look for what outlives it.
new_work() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/tessolo-$(basename "$0" .sh).XXXXXX")
    [ -n "${TESSOLO_PRIVATE_BUS:-}" ] || new_mark
    trap cleanup EXIT
    chmod 755 "$work"
    mkdir -m 700 "$work/run"
    export XDG_RUNTIME_DIR=$work/run
    # Nor the player's own, which the session may name outright.
    unset PULSE_SERVER PULSE_SINK
    [ -n "${TESSOLO_PRIVATE_BUS:-}" ] || unset DBUS_SESSION_BUS_ADDRESS
    if [ -n "${TESSOLO_TEST_RUN:-}" ] && [ -d "$TESSOLO_TEST_RUN" ]; then
        echo "$work" >>"$TESSOLO_TEST_RUN/scratch-folders"
    fi
}
# A PulseAudio server of our own in our runtime folder, with one null sink
# (SINK, "capture" unless given), that every program we start plays to:
# start_pulse [SINK]
start_pulse() {
    mkdir -p "$work/pulse-home"
    export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
    unset PULSE_SINK
    HOME=$work/pulse-home pulseaudio --daemonize=no -n --exit-idle-time=-1 \
        -L "module-native-protocol-unix auth-anonymous=1" \
        -L "module-null-sink sink_name=${1:-capture} norewinds=1" >"$work/pulse.log" 2>&1 &
    pulse_pid=$!
    until_true "PulseAudio" pulse_up || fail "PulseAudio did not start: $(tail -n 5 "$work/pulse.log")"
}
pulse_up() {
    kill -0 "$pulse_pid" 2>/dev/null || fail "PulseAudio ended: $(tail -n 5 "$work/pulse.log")"
    HOME=$work/pulse-home pactl info >/dev/null 2>&1
}

# Stops when the game has ended while a script waits on it.
check_running() {
    [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $1"
}
# Runs a check until it holds, for up to $deadline seconds: until_true WHAT CHECK ARGS...
# Returns 1 when the deadline passed; stops when the game ended meanwhile.
until_true() {
    local what=$1 end=$((SECONDS + deadline))
    shift
    until "$@"; do
        check_running "$what"
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# Xvfb on a display it picks itself, so runs side by side never meet: start_x [WIDTHxHEIGHT]
start_x() {
    local size=${1:-1024x768}
    screen_width=${size%x*}
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -ac -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    until_true "Xvfb" test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=:$(tr -d '\n' <"$work/display") QT_QPA_PLATFORM=xcb
    until_true "Xvfb" eval 'xdpyinfo >/dev/null 2>&1' || fail "Xvfb does not answer"
}
# The start of a test on the screen: its folders, the game built, a scratch
# folder and an X server of its own.
begin_screen_test() {
    take_folders "$@"
    need_game
    new_work
    start_x
}
# Starts openbox on our X server and waits until it manages the screen.
start_wm() {
    mkdir -p "$work/wm-home"
    HOME=$work/wm-home openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    until_true "openbox" wm_manages || fail "openbox does not manage the screen"
}
# Whether a window manager manages the screen; stops when openbox has ended.
wm_manages() {
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(tail -n 3 "$work/openbox.log")"
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)" == *"window id"* ]]
}
stop_wm() {
    stop "$wm_pid"
    wm_pid=
}

# Ends the X server, to start another of another size.
stop_x() {
    stop "$xvfb_pid"
    xvfb_pid=
}

# A copy of the built game folder in $work/NAME, so that what the game saves
# never lands in the build's; sets $folder.
copy_game() {
    folder=$work/$1
    cp -r "$game" "$folder"
}
# A fresh game folder from the asset generator, with the default saved files it
# ships, and the game and its sound plugin in it; sets $folder.
shipped_folder() {
    folder=$work/$1
    [ -n "${generator:-}" ] || generator=$(built tessolo_assets)
    "$generator" "$folder" >/dev/null 2>&1 || fail "the generator failed"
    cp "$game/tessolo" "$game/tessolo-sound.so" "$folder/"
}
# A fresh game folder with every picture and sound, and no saved file; sets $folder.
bare_folder() {
    shipped_folder "$1"
    rm -f "$folder/lastgame.inf" "$folder/highscore.inf"
}

# Starts the game in $folder, behind an optional command (start_game setpriv ...);
# with $xspy set, the spy notes bells and picture pointers in $work/xspy.log.
# $program names another program than the folder's own (an installed one).
start_game() {
    : >"$work/xspy.log"
    local spy=()
    [ -n "${xspy:-}" ] && spy=(LD_PRELOAD="$xspy" TESSOLO_XSPY_LOG="$work/xspy.log")
    (cd "$folder" && exec "$@" env "${spy[@]}" "${program:-./tessolo}") >"$work/game.log" 2>&1 &
    game_pid=$!
    game_status=
}
# Whether the game has ended; reaps it and keeps its status.
game_ended() {
    [ -n "$game_pid" ] || return 0
    kill -0 "$game_pid" 2>/dev/null && return 1
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=
}
# Waits for the game to end by itself, and stops unless it ended with status 0.
wait_for_end() {
    local end=$((SECONDS + deadline))
    until game_ended; do
        [ "$SECONDS" -lt "$end" ] || fail "the game did not end on the title screen's Exit"
        sleep 0.05
    done
    [ "$game_status" -eq 0 ] || fail "the game ended with status $game_status"
}

# ---------------------------------------------------------------- what is on view

# The sizes of the game's windows on view (mapped), one "WxH" a line.
window_sizes() {
    local id
    for id in $(xdotool search --onlyvisible --class tessolo 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { if (w) print w "x" h }'
    done
}
# How many top-level windows of the game are on view.
windows() { window_sizes | wc -l; }
# How many windows of the game of one size are on view: windows_of WxH
windows_of() { window_sizes | grep -cx "$1" || true; }
windows_are() { [ "$(windows)" -eq "$1" ]; }
# Waits until exactly COUNT windows of the game are on view: wait_windows COUNT WHAT
wait_windows() {
    until_true "$2" windows_are "$1" || fail "$2: $(windows) windows on view, not $1"
}

# A picture of the whole screen as raw RGB, for shot_pixel.
shot() { import -window root -depth 8 "rgb:$work/shot.rgb" 2>/dev/null; }
# "r,g,b" of one pixel of the last shot.
shot_pixel() {
    od -An -tu1 -j $((($2 * screen_width + $1) * 3)) -N3 "$work/shot.rgb" | awk '{ print $1 "," $2 "," $3 }'
}
# "r,g,b" of one screen pixel, now.
pixel() {
    shot && shot_pixel "$1" "$2"
}
# Whether the screen shows every colour at its point, in one picture:
# screen_shows "X Y COLOUR"...; a colour "!C" means any colour but C.
screen_shows() {
    shot || return 1
    local point x y colour seen
    for point in "$@"; do
        read -r x y colour <<<"$point"
        seen=$(shot_pixel "$x" "$y")
        if [ "${colour#!}" != "$colour" ]; then
            [ "$seen" != "${colour#!}" ] || return 1
        else
            [ "$seen" = "$colour" ] || return 1
        fi
    done
}
# What the screen shows at the points that are not as asked, for a failure.
screen_differences() {
    shot || { echo "no picture of the screen"; return; }
    local point x y colour seen out=
    for point in "$@"; do
        read -r x y colour <<<"$point"
        seen=$(shot_pixel "$x" "$y")
        if [ "${colour#!}" != "$colour" ]; then
            [ "$seen" != "${colour#!}" ] || out="$out pixel $x,$y is still ${colour#!};"
        else
            [ "$seen" = "$colour" ] || out="$out pixel $x,$y is $seen, not $colour;"
        fi
    done
    echo "${out# }"
}
# Waits until the screen shows every colour at its point: wait_screen WHAT "X Y COLOUR"...
wait_screen() {
    local what=$1
    shift
    until_true "$what" screen_shows "$@" || fail "$what: $(screen_differences "$@")"
}
# Waits until pixel x, y shows the colour: wait_for X Y COLOUR WHAT
wait_for() { wait_screen "$4" "$1 $2 $3"; }
# Waits until pixel x, y shows another colour: wait_for_not X Y COLOUR WHAT
wait_for_not() { wait_screen "$4" "$1 $2 !$3"; }

# A digest of what areas of the screen show: area_digest "WxH+X+Y..."
area_digest() {
    shot && shot_digest "$1"
}
# The same digest of the last shot.
shot_digest() {
    local area
    for area in $1; do
        convert -size "${screen_width}x$(($(stat -c %s "$work/shot.rgb") / 3 / screen_width))" -depth 8 \
            "rgb:$work/shot.rgb" -crop "$area" +repage rgb:-
    done | md5sum | cut -d' ' -f1
}
area_differs() { [ "$(area_digest "$1")" != "$2" ]; }
# Waits until areas show something else than they showed: wait_change "WxH+X+Y..." DIGEST WHAT
wait_change() {
    until_true "$3" area_differs "$1" "$2" || fail "$3: the screen at $1 did not change"
}
# The mean of an area's colours (0 black to 1 white): mean_of WxH+X+Y
mean_of() { import -window root -crop "$1" +repage -format '%[fx:mean]' info:- 2>/dev/null; }
# The mean of an area's blue.
blue_of() { import -window root -crop "$1" +repage -format '%[fx:mean.b]' info:- 2>/dev/null; }
# The spread of the colours in an area: 0 for one plain colour, an empty picture.
spread_of() { import -window root -crop "$1" +repage -format '%[fx:standard_deviation]' info:- 2>/dev/null; }
# Waits until the title's logo shows a picture, not a plain area, then fails
# with WHAT unless it does: title_shows_picture WHAT
title_shows_picture() {
    local end=$((SECONDS + deadline))
    until awk -v s="$(spread_of "$(area Image1_0 title 1 13 300 100)")" 'BEGIN { exit !(s > 0.05) }'; do
        check_running "the title's pictures"
        [ "$SECONDS" -lt "$end" ] || fail "$1"
        sleep 0.05
    done
}

# ---------------------------------------------------------------- input

# A click where the pointer comes to rest, as a hand makes it. It waits for
# nothing afterwards: the caller waits for what the click shows.
# Moves the pointer over each screen point in turn and waits at each until the
# game has read the move there, as the spy ($xspy) notes: hover X Y [X Y]...
hover() {
    while [ "$#" -ge 2 ]; do
        xdotool mousemove "$1" "$2"
        until_true "the pointer at $1 $2" grep -qx "pointer $1 $2" "$work/xspy.log" ||
            fail "the game never saw the pointer at $1 $2"
        shift 2
    done
}

click() {
    xdotool mousemove "$1" "$2" sleep 0.05 click 1
}
# A quicker click, for runs that time themselves.
tap() {
    xdotool mousemove "$1" "$2" sleep 0.03 click 1
}
# A drag as a hand makes it: press, small moves, release. The game handles
# input in order, so the next step may follow at once.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 steps=12
    xdotool mousemove "$x1" "$y1" sleep 0.05 mousedown 1
    for i in $(seq 1 $steps); do
        xdotool mousemove $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps)) sleep 0.02
    done
    xdotool mouseup 1
}
# Makes every drag in a file of lines "x1 y1 x2 y2".
drag_all() {
    local x1 y1 x2 y2
    while read -r x1 y1 x2 y2; do
        drag "$x1" "$y1" "$x2" "$y2"
    done <"$1"
}
# Reads the board on view and writes the moves that finish it: read_moves FILE BOARDSIZE
read_moves() {
    [ -n "${solver:-}" ] || solver=$(built tessolo_front_solver)
    import -window root "$work/board.png"
    "$solver" "$work/board.png" "$2" >"$1" 2>"$work/solver.err" || fail "cannot read the board: $(cat "$work/solver.err")"
    [ -s "$1" ] || fail "no move to make on board $2"
}
# Whether the board on view lacks exactly COUNT pieces: moves_are FILE BOARDSIZE COUNT
moves_are() {
    import -window root "$work/board.png" &&
        "$solver" "$work/board.png" "$2" >"$1" 2>"$work/solver.err" &&
        [ "$(wc -l <"$1")" -eq "$3" ]
}
# Reads the moves that finish the board once it lacks exactly COUNT pieces,
# as after pieces taken back: read_moves_when FILE BOARDSIZE COUNT
read_moves_when() {
    [ -n "${solver:-}" ] || solver=$(built tessolo_front_solver)
    until_true "board $2 lacking $3 pieces" moves_are "$@" ||
        fail "board $2 lacks $(wc -l <"$1") pieces, not $3 ($(cat "$work/solver.err"))"
}
# Solves the board on view (size 0, 1 or 2) by dragging every missing piece.
solve_board() {
    read_moves "$work/moves.txt" "$1"
    drag_all "$work/moves.txt"
}

white=255,255,255
black=0,0,0
backdrop=49,135,215
blue=0,0,255
magenta=255,0,255
red=255,0,0
level_colour=("$blue" "$magenta" "$red")

# Points that tell the screens apart, and the controls, in screen pixels from
# the game's own layout (layout_lib.sh) of the screen in use: screen_layout
# [WIDTHxHEIGHT] loads it, 1024 x 768 unless told. The bare X server is black,
# so a point is only proof of a window where it is not.
screen_layout() {
    use_layout "$@" || fail "the game's layout for a ${1:-1024x768} screen is not there: build first"
    front_corner=$(point window title 5 6)            # white inside the title and start windows
    title_ok=$(point Label5 title 81 19)              # black on the title ("OK"/"Cancel"), white on the start screen
    start_gap=$(point window start 185 333)           # between the size options and the tick boxes
    board_floor=$(point window 4x4 5 760)             # a board's background: the level colour
    board_exit_corner=$(point Label3_0 4x4 4 33)      # inside the board's "Exit": black
    panel_floor=$(point window fastest 3 261)         # the Fastest Times panel: red in name entry, else the board's colour
    continue_corners=("$(point Label3_0 fastest 3 3)" "$(point Label3_0 fastest 3 29)")   # inside "Continue": black
    panel_size=$(size_of fastest | tr ' ' x)

    ok_button=$(at Label5 title)
    title_exit=$(at Label7 title)
    start_exit=$(at Label3_0 start)
    sound_box=$(point Check1 start 6 12)
    timers_box=$(point Check2 start 6 12)
    board_exit=$(at Label3_0 4x4)
    continue_button=$(at Label3_0 fastest)
    # The check boxes: where to click, and the box that shows the tick.
    box_point=([sound]=$sound_box [timers]=$timers_box)
    box_area=([sound]=$(area Check1 start 3 8 8 8) [timers]=$(area Check2 start 3 8 8 8))
}
corner="10 10"            # the backdrop around the front screens, on any screen
declare -gA box_point=() box_area=()
# A level button on the start screen, by level (0-based).
level_button() { at "Label1_$1" start; }
# A point of a level button off its caption, which shows the level's colour.
level_corner() { point "Label1_$1" start 9 47; }
# A size option on the start screen, by size (0 = 4x4), on its round mark.
size_option() { point "Option1_$1" start 7 27; }
# The round mark of a size option, dark when it is the one selected.
size_mark() { area "Option1_$1" start 4 25 6 6; }

# Waits for the title screen ("OK" or "Cancel") painted.
on_title() {
    wait_screen "${1:-the title screen}" "$front_corner $white" "$title_ok $black"
}
# Waits for the start screen painted, its level buttons in the level colours.
on_start() {
    wait_screen "${1:-the start screen}" "$front_corner $white" "$start_gap $white" \
        "$(level_corner 0) $blue" "$(level_corner 1) $magenta" "$(level_corner 2) $red"
}
# Waits for a board at LEVEL (0-based) painted: on_board LEVEL WHAT
on_board() {
    wait_screen "$2" "$board_floor ${level_colour[$1]}" "$board_exit_corner $black"
}
panel_shown() { [ "$(windows_of $panel_size)" -ge 1 ]; }
panel_hidden() { [ "$(windows_of $panel_size)" -eq 0 ]; }
# Waits for the Fastest Times panel on view and painted, its floor in COLOUR: on_panel COLOUR WHAT
on_panel() {
    until_true "$2" panel_shown || fail "$2: no Fastest Times panel on view"
    wait_screen "$2" "$panel_floor $1" "${continue_corners[0]} $black" "${continue_corners[1]} $black"
}
# Waits for the Fastest Times panel gone from view.
panel_gone() {
    until_true "$1" panel_hidden || fail "$1: the Fastest Times panel is still on view"
}

# From the title screen through "OK" to the start screen.
open_start_screen() {
    on_title "the title screen"
    click $ok_button
    on_start "start screen after OK"
}
# From the start screen through the title screen's "Exit" to the end.
leave_game() {
    click $start_exit
    on_title "title screen after the start screen's Exit"
    click $title_exit
    wait_for_end
}
# Whether size option SIZE is the one selected.
size_selected() { [ "$(marked "$(size_mark "$1")")" = 1 ]; }
# Opens board SIZE at LEVEL (both 0-based) from the start screen on view.
open_board() {
    click $(size_option "$1")
    until_true "size option $1" size_selected "$1" || fail "size option $1 is not selected after a click on it"
    click $(level_button "$2")
    on_board "$2" "board $1 at level $(($2 + 1))"
}
# From a board through its "Exit" back to the start screen.
exit_board() {
    click $board_exit
    on_start "the start screen after the board's Exit"
}

# A saved file of exactly COUNT lines, every one ended by CR LF.
check_lines() {
    local file=$1 count=$2
    [ -f "$file" ] || fail "$file is missing"
    [ "$(wc -l <"$file")" -eq "$count" ] || fail "$file holds $(wc -l <"$file") lines, not $count"
    [ "$(grep -c $'\r$' "$file")" -eq "$count" ] || fail "$file has lines not ended by CR LF"
}
# Line N of a saved file, without its line end: line_of FILE N
line_of() { sed -n "$2p" "$1" | tr -d '\r'; }
# The options in $folder/lastgame.inf, as "a,b,c,d".
options_of() { tr -d '\r' <"$folder/lastgame.inf" | paste -sd,; }
# lastgame.inf as four CR LF lines holding the options given as "a,b,c,d".
check_options() {
    check_lines "$folder/lastgame.inf" 4
    [ "$(options_of)" = "$1" ] || fail "lastgame.inf holds $(options_of), not $1"
}

# Writes lines given one a line on stdin (LF) to a file as CR LF.
write_scores() {
    sed 's/$/\r/' >"$1"
}
# 90 lines of empty tables: five blocks of nine "0" and nine empty names.
empty_scores() {
    for _ in 1 2 3 4 5; do
        for _ in 1 2 3 4 5 6 7 8 9; do echo 0; done
        for _ in 1 2 3 4 5 6 7 8 9; do echo; done
    done
}
# 90 lines of full tables: slot i of table k holds time 100*(k+1)+i+1 and the name "Pk-i".
full_scores() {
    for i in 0 1 2 3 4; do
        for k in 0 1 2 3 4 5 6 7 8; do echo $((100 * (k + 1) + i + 1)); done
        for k in 0 1 2 3 4 5 6 7 8; do echo "P$k-$i"; done
    done
}

# 1 when an area is dark, as a ticked box or a selected radio dot is, else 0.
marked() { awk -v m="$(mean_of "$1")" 'BEGIN { exit !(m < 0.8) }' && echo 1 || echo 0; }
# Ticks or unticks a check box of the start screen on view, and waits for it to
# show the change: toggle_box sound|timers
toggle_box() {
    local before
    before=$(marked "${box_area[$1]}")
    click ${box_point[$1]}
    until_true "the $1 box" box_is "$1" $((1 - before)) || fail "the $1 box did not change on a click"
}
box_is() { [ "$(marked "${box_area[$1]}")" = "$2" ]; }
# What the start screen shows: Play Sound, Timers On and the sizes, as "1 0 100".
start_screen_state() {
    local sound timers sizes= s
    sound=$(marked "${box_area[sound]}")
    timers=$(marked "${box_area[timers]}")
    for s in "${!layout_boards[@]}"; do sizes=$sizes$(marked "$(size_mark "$s")"); done
    echo "$sound $timers $sizes"
}
start_screen_is() { [ "$(start_screen_state)" = "$1" ]; }
# Whether the start screen shows Play Sound ($1) and Timers On ($2) ticked
# (1) or not (0), and the size option $3 selected.
check_start_screen() {
    local expected_sizes= s
    for s in "${!layout_boards[@]}"; do expected_sizes=$expected_sizes$([ "$s" = "$3" ] && echo 1 || echo 0); done
    until_true "the start screen's options" start_screen_is "$1 $2 $expected_sizes" || {
        local sound timers sizes
        read -r sound timers sizes <<<"$(start_screen_state)"
        fail "the start screen shows Play Sound $sound, Timers On $timers, sizes $sizes; not $1, $2, $expected_sizes"
    }
}

# A caller that named its build folder before sourcing this has its layout now.
[ -z "${build:-}" ] || screen_layout
