#!/usr/bin/env bash
# A whole game through the front screens under Xvfb, with real pointer and
# keyboard events: a fresh game folder with the shipped default files, "OK",
# the options ticked, 5x5 at level 2, the puzzle solved by dragging, a name
# typed at the new fastest time, then "Exit" from the board, the start screen
# and the title. The saved files are then checked line by line. A second run
# in a game folder that cannot be written leaves from a board without a
# message, changes no file, and shows the start screen.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

game=${1:?game folder}
build=${2:?build folder}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

program=$game/tessolo
generator=$(find "$build" -type f -name tessolo_assets -perm -u+x | head -n 1)
solver=$(find "$build" -type f -name tessolo_front_solver -perm -u+x | head -n 1)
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
    rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb on a display it picks itself, so that tests running side by
# side never share a server: start_x WIDTHxHEIGHT
start_x() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -noreset -ac -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(tr -d '\n' <"$work/display")
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
}
start_x 1024x768
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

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
start_game() {
    local folder=$1
    shift
    (cd "$folder" && exec "$@" "$program_copy") >"$work/game.log" 2>&1 &
    game_pid=$!
}
wait_for_end() {
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" || true; game_pid=; return 0; }
        sleep 0.1
    done
    fail "the game did not end on the title screen's Exit"
}
windows() {
    xdotool search --onlyvisible --class tessolo 2>/dev/null | wc -l
}

white=255,255,255
backdrop=49,135,215
magenta=255,0,255
red=255,0,0
black=0,0,0
# Points that tell the screens apart on a 1024 x 768 screen.
title_ok="480 600"        # black on the title ("OK"/"Cancel"), white on the start screen
start_gap="480 600"
corner="10 10"            # the backdrop around the front screens
board_floor="5 760"       # a board's background: the level colour
panel_floor="8 262"       # the Fastest Times panel in name entry: red

# ---------------------------------------------------------------- first run
folder=$work/first
"$generator" "$folder" >/dev/null 2>&1 || fail "the generator failed"
program_copy=$folder/tessolo
cp "$program" "$program_copy"
[ "$(wc -l <"$folder/lastgame.inf")" -eq 4 ] || fail "the shipped lastgame.inf is not 4 lines"

start_game "$folder" env
wait_for $title_ok $black "title screen"
click 451 601                                  # OK
wait_for $corner $backdrop "backdrop after OK"
wait_for $start_gap $white "start screen after OK"
click 445 461; click 445 461                   # Play Sound off and on again
click 325 461; click 325 461                   # Timers On off and on again
click 382 348                                  # 5x5
click 510 560                                  # level 2
wait_for $board_floor $magenta "the 5x5 board at level 2"
sleep 0.5

import -window root "$work/board.png"
"$solver" "$work/board.png" 1 >"$work/moves.txt" || fail "cannot read the board"
[ -s "$work/moves.txt" ] || fail "no move to make"
while read -r x1 y1 x2 y2; do
    drag "$x1" "$y1" "$x2" "$y2"
done <"$work/moves.txt"

# One second after the last drop: the verdict, and the name box of the new time.
wait_for $panel_floor $red "the Fastest Times panel asking for a name"
sleep 0.3
xdotool type --delay 40 "Zoe E2E"
sleep 0.4
click 957 730                                  # the board's Exit
wait_for $start_gap $white "start screen after the board's Exit"
wait_for $corner $backdrop "backdrop behind the start screen"
click 670 621                                  # the start screen's Exit
wait_for $title_ok $black "title screen with Cancel"
click 571 601                                  # the title's Exit
wait_for_end

# The saved files, line by line, every line ended by CR LF.
check_lines() {
    local file=$1 count=$2
    [ -f "$file" ] || fail "$file is missing"
    [ "$(wc -l <"$file")" -eq "$count" ] || fail "$file holds $(wc -l <"$file") lines, not $count"
    [ "$(grep -c $'\r$' "$file")" -eq "$count" ] || fail "$file has lines not ended by CR LF"
}
line() { sed -n "$2p" "$1" | tr -d '\r'; }
check_lines "$folder/lastgame.inf" 4
[ "$(tr -d '\r' <"$folder/lastgame.inf" | paste -sd,)" = "1,1,1,1" ] \
    || fail "lastgame.inf holds $(tr -d '\r' <"$folder/lastgame.inf" | paste -sd,)"
scores=$folder/highscore.inf
check_lines "$scores" 90
# 5x5 level 2 is table 4: its fastest time on line 5, its name on line 14.
t=$(line "$scores" 5)
[[ "$t" =~ ^[1-9][0-9]*$ ]] || fail "no time in the 5x5 level 2 slot: '$t'"
[ "$(line "$scores" 14)" = "Zoe E2E" ] || fail "the name is '$(line "$scores" 14)', not 'Zoe E2E'"
for n in $(seq 1 90); do
    [ "$n" -eq 5 ] || [ "$n" -eq 14 ] || {
        block=$(((n - 1) % 18))
        expected=0
        [ "$block" -ge 9 ] && expected=
        [ "$(line "$scores" "$n")" = "$expected" ] || fail "highscore.inf line $n is '$(line "$scores" "$n")'"
    }
done

# ---------------------------------------------------------------- second run
# A game folder nobody may write to, and the game run as a user who is not root.
folder=$work/second
"$generator" "$folder" >/dev/null 2>&1 || fail "the generator failed"
program_copy=$folder/tessolo
cp "$program" "$program_copy"
mkdir -p "$work/home"
chown 65534:65534 "$work/home"
chmod -R a-w "$folder"
cp -p "$folder/lastgame.inf" "$work/lastgame.before"
cp -p "$folder/highscore.inf" "$work/highscore.before"
sleep 1
touch "$work/stamp"

start_game "$folder" setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$work/home" XDG_RUNTIME_DIR="$work/home"
wait_for $title_ok $black "title screen (read-only folder)"
click 451 601
wait_for $start_gap $white "start screen (read-only folder)"
click 422 560                                  # level 1 on 4x4
wait_for $board_floor 0,0,255 "the 4x4 board at level 1"
click 957 730                                  # the board's Exit: saving fails
wait_for $start_gap $white "start screen after a failed save"
sleep 0.5
[ "$(windows)" -eq 2 ] || fail "$(windows) windows on view after a failed save, not the backdrop and the start screen"
cmp -s "$folder/lastgame.inf" "$work/lastgame.before" || fail "lastgame.inf changed in a read-only folder"
cmp -s "$folder/highscore.inf" "$work/highscore.before" || fail "highscore.inf changed in a read-only folder"
[ -z "$(find "$folder" -newer "$work/stamp" -print -quit)" ] || fail "a file appeared in the read-only folder"
click 670 621
wait_for $title_ok $black "title screen (read-only folder)"
click 571 601
wait_for_end
chmod -R u+w "$folder"

# ---------------------------------------------------------------- a wider screen
# Beyond 1024 pixels the start screen offers "Hide Desktop", which takes the
# backdrop away and brings it back behind the start screen.
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
start_x 1280x1024
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
folder=$work/first
program_copy=$folder/tessolo
start_game "$folder" env
# The front screens are centred: left 423, top 237.
wait_for 608 728 $black "title screen on a wide screen"
click 579 729
wait_for 608 728 $white "start screen on a wide screen"
wait_for $corner $backdrop "backdrop on a wide screen"
click 702 589                                  # Hide Desktop off
wait_for $corner $black "the desktop after unticking Hide Desktop"
click 702 589                                  # and on again
wait_for $corner $backdrop "the backdrop after ticking Hide Desktop"
wait_for 608 728 $white "the start screen in front of the backdrop"
click 798 749                                  # the start screen's Exit
wait_for 608 728 $black "title screen on a wide screen"
click 699 729
wait_for_end

echo "PASS: a whole game through the front screens, a read-only game folder, and Hide Desktop"
