# Shared steps of the bad-input end-to-end tests, sourced by badinput_*_e2e.sh:
# an X server of our own, the game started in a prepared game folder, clicks,
# drags and pixel checks on a 1024 x 768 screen, and checks of the saved files.
# The caller sets $game (the built game folder) and $build (the build folder).

fail() {
    echo "FAIL: ${case_name:-}: $*" >&2
    [ -n "${work:-}" ] && [ -f "$work/game.log" ] && tail -n 20 "$work/game.log" >&2
    exit 1
}

program=$game/tessolo
generator=$(find "$build" -type f -name tessolo_assets -perm -u+x | head -n 1)
solver=$(find "$build" -type f -name tessolo_front_solver -perm -u+x | head -n 1)
xspy=$(find "$build" -type f -name 'libtessolo_badinput_xspy.so' | head -n 1)
[ -x "$program" ] || fail "the game is not built at $program"
[ -n "$generator" ] || fail "tessolo_assets is not built under $build"
[ -n "$solver" ] || fail "tessolo_front_solver is not built under $build"

work=$(mktemp -d)
chmod 755 "$work"
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    if [ -n "${KEEP_WORK:-}" ]; then echo "work folder kept: $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

# Xvfb on a display it picks itself, so tests running side by side never meet.
start_x() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -ac -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(tr -d '\n' <"$work/display")
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb does not answer"
}

# "r,g,b" of one screen pixel.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
        | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p' | head -n 1
}
# Waits until pixel x, y shows the colour, for at most 10 seconds.
wait_for() {
    local x=$1 y=$2 colour=$3 what=$4
    for _ in $(seq 100); do
        [ "$(pixel "$x" "$y")" = "$colour" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $what"
        sleep 0.1
    done
    import -window root "$work/failed.png" 2>/dev/null || true
    fail "$what: pixel $x,$y is $(pixel "$x" "$y"), not $colour"
}
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
    sleep 0.3
}
# A drag as a hand makes it: press, small moves, release.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 steps=10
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

# A fresh game folder with every picture and sound, and no saved file.
new_folder() {
    folder=$work/$1
    "$generator" "$folder" >/dev/null 2>&1 || fail "the generator failed"
    rm -f "$folder/lastgame.inf" "$folder/highscore.inf"
    cp "$program" "$folder/tessolo"
}

# Starts the game in $folder; with the X spy built, it notes the bells and
# the picture pointers the game asks the X server for in $work/xspy.log.
start_game() {
    : >"$work/xspy.log"
    local preload=
    [ -n "$xspy" ] && preload=$xspy
    (cd "$folder" && exec env LD_PRELOAD="$preload" TESSOLO_XSPY_LOG="$work/xspy.log" \
        XDG_RUNTIME_DIR="$work" ./tessolo) >"$work/game.log" 2>&1 &
    game_pid=$!
}
wait_for_end() {
    for _ in $(seq 100); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            local status=0
            wait "$game_pid" || status=$?
            game_pid=
            [ "$status" -eq 0 ] || fail "the game ended with status $status"
            return 0
        fi
        sleep 0.1
    done
    fail "the game did not end on the title screen's Exit"
}
# Top-level windows of the game on view.
windows() {
    xdotool search --onlyvisible --class tessolo 2>/dev/null | wc -l
}

white=255,255,255
black=0,0,0
backdrop=49,135,215
blue=0,0,255
magenta=255,0,255
red=255,0,0
title_ok="480 600"        # black on the title ("OK"/"Cancel"), white on the start screen
start_gap="480 600"
board_floor="5 760"       # a board's background: the level colour
panel_floor="8 262"       # the Fastest Times panel: red in name entry, else the board's colour

# The start screen's controls (screen pixels; the screen lies at 295, 109).
ok_button="451 601"
title_exit="571 601"
start_exit="670 621"
board_exit="957 730"
level_button() { echo "$((422 + 88 * $1)) 560"; }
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

# Solves the board on view (size $1) by dragging every missing piece.
solve_board() {
    sleep 0.4
    import -window root "$work/board.png"
    "$solver" "$work/board.png" "$1" >"$work/moves.txt" || fail "cannot read the board"
    [ -s "$work/moves.txt" ] || fail "no move to make"
    while read -r x1 y1 x2 y2; do
        drag "$x1" "$y1" "$x2" "$y2"
    done <"$work/moves.txt"
}

# The saved files: exactly COUNT lines, every one ended by CR LF.
check_lines() {
    local file=$1 count=$2
    [ -f "$file" ] || fail "$file is missing"
    [ "$(wc -l <"$file")" -eq "$count" ] || fail "$file holds $(wc -l <"$file") lines, not $count"
    [ "$(grep -c $'\r$' "$file")" -eq "$count" ] || fail "$file has lines not ended by CR LF"
}
options_of() { tr -d '\r' <"$folder/lastgame.inf" | paste -sd,; }
check_options() {
    check_lines "$folder/lastgame.inf" 4
    [ "$(options_of)" = "$1" ] || fail "lastgame.inf holds $(options_of), not $1"
}

# Writes a highscore.inf from 90 lines given one a line on stdin (LF), as CR LF.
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

# Whether the start screen shows Play Sound ($1) and Timers On ($2) ticked
# (1) or not (0), and the size option $3 selected: by the darkness of the
# tick boxes and of the radio dots.
mean_of() { import -window root -crop "$1" +repage -format '%[fx:mean]' info:- 2>/dev/null; }
marked() { awk -v m="$(mean_of "$1")" 'BEGIN { exit !(m < 0.8) }' && echo 1 || echo 0; }
check_start_screen() {
    sleep 0.3
    local sound timers sizes=
    sound=$(marked 8x8+442+457)
    timers=$(marked 8x8+322+457)
    for s in 0 1 2; do sizes=$sizes$(marked "6x6+379+$((287 + 59 * s))"); done
    local expected_sizes=000
    expected_sizes=$(echo 000 | sed "s/./1/$(($3 + 1))")
    [ "$sound$timers$sizes" = "$1$2$expected_sizes" ] \
        || fail "the start screen shows Play Sound $sound, Timers On $timers, sizes $sizes; not $1, $2, $expected_sizes"
}
blue_of() { import -window root -crop "$1" +repage -format '%[fx:mean.b]' info:- 2>/dev/null; }
# The spread of the colours in an area: 0 for one plain colour, an empty picture.
spread_of() { import -window root -crop "$1" +repage -format '%[fx:standard_deviation]' info:- 2>/dev/null; }
