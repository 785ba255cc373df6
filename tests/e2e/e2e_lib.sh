# Shared steps of the end-to-end tests and the soak, sourced by tests/e2e/*_e2e.sh
# and bench/soak/soak.sh: a scratch folder, an X server of our own, the game
# started in a game folder of its own, clicks, drags and pixel reads on the
# screen, and checks of the saved files.
# The caller sets $game (the built game folder) and $build (the build folder),
# or has take_folders read them from its arguments, and may set $case_name (named in failures), $fail_label (the failure prefix)
# and $xspy (a spy preloaded into the game).
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086

work=
folder=
xvfb_pid=
game_pid=
game_status=
pulse_pid=
wm_pid=

# Stops the script with a message, the end of the game's log and a screenshot.
fail() {
    echo "${fail_label:-FAIL}: ${case_name:+$case_name: }$*" >&2
    [ -n "$work" ] && [ -f "$work/game.log" ] && tail -n 20 "$work/game.log" >&2
    [ -n "$xvfb_pid" ] && import -window root "${TMPDIR:-/tmp}/$(basename "$0" .sh)_failed.png" 2>/dev/null
    exit 1
}

# The path of a program or library built under $build, or nothing.
find_built() {
    find "$build" -type f -name "$1" -perm -u+x | head -n 1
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
    wait "$1" 2>/dev/null || true
}
# Ends all we started and removes the scratch folder (kept with KEEP_WORK set).
cleanup() {
    stop "$game_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    stop "$pulse_pid"
    wait 2>/dev/null || true
    [ -n "$work" ] || return 0
    if [ -n "${KEEP_WORK:-}" ]; then echo "work folder kept: $work" >&2; else rm -rf "$work"; fi
}
# A scratch folder, open to the other user a test may run the game as, with a
# private runtime folder, so the game meets no session or sound server of ours.
new_work() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/tessolo-$(basename "$0" .sh).XXXXXX")
    trap cleanup EXIT
    chmod 755 "$work"
    mkdir -m 700 "$work/run"
    export XDG_RUNTIME_DIR=$work/run
}

# Xvfb on a display it picks itself, so runs side by side never meet: start_x [WIDTHxHEIGHT]
start_x() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -noreset -ac -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(tr -d '\n' <"$work/display") QT_QPA_PLATFORM=xcb
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb does not answer"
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
    local check
    for _ in $(seq 200); do
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
        [[ "$check" == *"window id"* ]] && return 0
        kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(tail -n 3 "$work/openbox.log")"
        sleep 0.05
    done
    fail "openbox does not manage the screen"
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
# Waits for the game to end by itself, and stops unless it ended with status 0.
wait_for_end() {
    for _ in $(seq 100); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            game_status=0
            wait "$game_pid" || game_status=$?
            game_pid=
            [ "$game_status" -eq 0 ] || fail "the game ended with status $game_status"
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end on the title screen's Exit"
}
# Stops when the game has ended while a script waits on it.
check_running() {
    [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $1"
}
# How many top-level windows of the game are on view.
windows() {
    xdotool search --onlyvisible --class tessolo 2>/dev/null | wc -l
}

# "r,g,b" of one screen pixel.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
        | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p' | head -n 1
}
# Waits until pixel x, y shows the colour, for about 10 seconds: wait_for X Y COLOUR WHAT
wait_for() {
    for _ in $(seq 500); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        check_running "$4"
        sleep 0.02
    done
    fail "$4: pixel $1,$2 is $(pixel "$1" "$2"), not $3"
}
# Waits until pixel x, y shows another colour, for about 10 seconds: wait_for_not X Y COLOUR WHAT
wait_for_not() {
    for _ in $(seq 500); do
        [ "$(pixel "$1" "$2")" != "$3" ] && return 0
        check_running "$4"
        sleep 0.02
    done
    fail "$4: pixel $1,$2 is still $3"
}
# The mean of an area's colours (0 black to 1 white): mean_of WxH+X+Y
mean_of() { import -window root -crop "$1" +repage -format '%[fx:mean]' info:- 2>/dev/null; }
# The mean of an area's blue.
blue_of() { import -window root -crop "$1" +repage -format '%[fx:mean.b]' info:- 2>/dev/null; }
# The spread of the colours in an area: 0 for one plain colour, an empty picture.
spread_of() { import -window root -crop "$1" +repage -format '%[fx:standard_deviation]' info:- 2>/dev/null; }

# A click at the pace of a hand, with time for the game to answer it.
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
    sleep 0.3
}
# A click that does not wait for an answer, for runs that time themselves.
tap() {
    xdotool mousemove "$1" "$2" sleep 0.03 click 1
}
# A drag as a hand makes it: press, small moves, release.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 steps=12
    xdotool mousemove "$x1" "$y1"
    sleep 0.05
    xdotool mousedown 1
    for i in $(seq 1 $steps); do
        xdotool mousemove $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
        sleep 0.02
    done
    xdotool mouseup 1
    sleep 0.15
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
# Solves the board on view (size 0, 1 or 2) by dragging every missing piece.
solve_board() {
    sleep 0.4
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

# Points that tell the screens apart on a 1024 x 768 screen.
title_ok="480 600"        # black on the title ("OK"/"Cancel"), white on the start screen
start_gap="480 600"
corner="10 10"            # the backdrop around the front screens
board_floor="5 760"       # a board's background: the level colour
panel_floor="8 262"       # the Fastest Times panel: red in name entry, else the board's colour

# The controls (screen pixels; the start screen lies at 295, 109).
ok_button="451 601"
title_exit="571 601"
start_exit="670 621"
sound_box="445 461"
timers_box="325 461"
board_exit="957 730"
continue_button="933 25"
# A level button on the start screen, by level (0-based).
level_button() { echo "$((422 + 88 * $1)) 560"; }
# A size option on the start screen, by size (0 = 4x4).
size_option() { echo "382 $((289 + 59 * $1))"; }

# From the title screen through "OK" to the start screen.
open_start_screen() {
    wait_for $title_ok $black "title screen"
    click $ok_button
    wait_for $start_gap $white "start screen after OK"
}
# From the start screen through the title screen's "Exit" to the end.
leave_game() {
    click $start_exit
    wait_for $title_ok $black "title screen after the start screen's Exit"
    click $title_exit
    wait_for_end
}
# Opens board SIZE at LEVEL (both 0-based) from the start screen.
open_board() {
    click $(size_option "$1")
    click $(level_button "$2")
    wait_for $board_floor "${level_colour[$2]}" "board $1 at level $(($2 + 1))"
}
# From a board through its "Exit" back to the start screen.
exit_board() {
    click $board_exit
    wait_for $start_gap $white "the start screen after the board's Exit"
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
# Whether the start screen shows Play Sound ($1) and Timers On ($2) ticked
# (1) or not (0), and the size option $3 selected.
check_start_screen() {
    sleep 0.3
    local sound timers sizes= expected_sizes
    sound=$(marked 8x8+442+457)
    timers=$(marked 8x8+322+457)
    for s in 0 1 2; do sizes=$sizes$(marked "6x6+379+$((287 + 59 * s))"); done
    expected_sizes=$(echo 000 | sed "s/./1/$(($3 + 1))")
    [ "$sound$timers$sizes" = "$1$2$expected_sizes" ] \
        || fail "the start screen shows Play Sound $sound, Timers On $timers, sizes $sizes; not $1, $2, $expected_sizes"
}
