#!/usr/bin/env bash
# A whole 4x4 game under a real X server: every piece that is not given is
# dragged with the real pointer from the tray into its cell, and the verdict
# "Correct in ... seconds!!!" must come on screen one second later.
#   $1: the game folder (Images/, wav/), $2: the build folder.
set -euo pipefail

game=${1:?game folder}
build=${2:?build folder}

program=$(find "$build" -type f -name tessolo_board_e2e -perm -u+x | head -n 1)
if [ -z "$program" ]; then
    echo "FAIL: tessolo_board_e2e is not built under $build" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=
board_pid=
cleanup() {
    for pid in $board_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A game folder of our own, so that nothing the board writes lands in the real one.
mkdir -p "$work/game" "$work/run"
chmod 700 "$work/run"
for folder in Images wav; do
    [ -d "$game/$folder" ] && cp -r "$game/$folder" "$work/game/$folder"
done

display=
for n in $(seq 140 180); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=:$n
        break
    fi
done
[ -n "$display" ] || { echo "FAIL: no free X display" >&2; exit 1; }
Xvfb "$display" -noreset -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

(cd "$work/game" && exec "$program" >"$work/out.txt" 2>"$work/err.txt") &
board_pid=$!

wait_for() {  # pattern, tenths of a second
    for _ in $(seq "$2"); do
        grep -q "$1" "$work/out.txt" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
wait_for '^READY' 100 || { echo "FAIL: the board did not open" >&2; cat "$work/err.txt" >&2; exit 1; }
# The window is mapped once it is the top window at 0,0 of the whole screen.
for _ in $(seq 100); do
    xdotool search --name . >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 0.5

# The verdict label's place: 5760, 3480, 6945 x 675 twips.
verdict_area=463x45+384+232
mean_blue() {
    convert "$1" -crop "$verdict_area" +repage -format '%[fx:mean.b]' info:
}
mean_red() {
    convert "$1" -crop "$verdict_area" +repage -format '%[fx:mean.r]' info:
}
import -window root "$work/before.png"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Before the check the verdict's place shows the level colour (blue).
awk -v b="$(mean_blue "$work/before.png")" 'BEGIN { exit !(b > 0.8) }' \
    || fail "the verdict's place is not the blue board before the check"

pieces=0
while read -r _ k fx fy tx ty; do
    xdotool mousemove "$fx" "$fy"
    sleep 0.05
    xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((fx + (tx - fx) * i / 10)) $((fy + (ty - fy) * i / 10))
        sleep 0.02
    done
    sleep 0.05
    xdotool mouseup 1
    sleep 0.1
    pieces=$((pieces + 1))
done < <(grep '^PIECE' "$work/out.txt")
[ "$pieces" -ge 6 ] || fail "only $pieces pieces to place"

if wait_for '^VERDICT' 50; then
    verdict=$(grep '^VERDICT' "$work/out.txt" | head -n 1 | cut -d' ' -f2-)
    case "$verdict" in
        "Correct in "*" seconds!!!") ;;
        *) fail "the verdict reads '$verdict'" ;;
    esac
else
    fail "no verdict came"
fi
sleep 0.3
import -window root "$work/after.png"
# On screen: the verdict's black label with its yellow text over the blue.
blue=$(mean_blue "$work/after.png")
red=$(mean_red "$work/after.png")
awk -v b="$blue" -v r="$red" 'BEGIN { exit !(b < 0.15 && r > 0.03) }' \
    || fail "the verdict is not on screen (mean blue $blue, red $red)"
grep -q '^HOST askForName' "$work/out.txt" || fail "the solve entered no fastest time"

if [ "$failures" -ne 0 ]; then
    cp "$work/after.png" "${TMPDIR:-/tmp}/board4x4_e2e_after.png" 2>/dev/null || true
    cat "$work/out.txt" >&2
    exit 1
fi
echo "board 4x4 end to end: $pieces pieces dragged, verdict: $verdict"
