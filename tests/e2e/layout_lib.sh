# shellcheck shell=bash
# Where the game's windows and elements lie on the screen, as the game itself
# lays them out: sourced by tests/e2e/e2e_lib.sh and scripts/run-bench. The
# build writes $build/layout.sh for a 1024 x 768 screen (tessolo_layout); a
# screen of another size asks the program for its own.
#
# SCREEN is title, start, rules, fastest (the Fastest Times panel over a
# board), 4x4, 5x5 or 6x6; NAME is an element's objectName, as Label3_4, or
# "window" for the screen's window itself.
# Points come out as "x y", to be split into two arguments on purpose.
# shellcheck disable=SC2086

declare -gA layout_rect=() layout_text=()
# The screen size the layout loaded is for, as WIDTHxHEIGHT.
# shellcheck disable=SC2034
layout_screen=
layout_boards=()

# Loads the layout of a screen of that size (1024x768 unless told):
# use_layout [WIDTHxHEIGHT]. Needs $build, and $work for another size.
use_layout() {
    local size=${1:-1024x768} program file
    : "${build:?the build folder}"
    if [ "$size" = 1024x768 ] && [ -s "$build/layout.sh" ]; then
        file=$build/layout.sh
    else
        program=$(find "$build" -type f -name tessolo_layout -perm -u+x | head -n 1)
        file=${work:-${TMPDIR:-/tmp}}/layout-$size.sh
        [ -n "$program" ] && "$program" --screen "$size" "$file" || {
            echo "use_layout: no layout for a $size screen under $build" >&2
            return 1
        }
    fi
    # shellcheck disable=SC1090
    source "$file"
}

# "left top width height" of NAME on SCREEN: rect_of SCREEN NAME
# (rect_of SCREEN window, or rect_of SCREEN, for the window)
rect_of() {
    local key=$1
    [ "${2:-window}" = window ] || key=$1.$2
    [ -n "${layout_rect[$key]:-}" ] || { echo "rect_of: nothing called '$key' in the layout" >&2; return 1; }
    echo "${layout_rect[$key]}"
}
# "left top width height" of NAME within its window: rect_in NAME SCREEN
rect_in() {
    local s r w
    s=$(rect_of "$2" "$1") || return 1
    read -r -a r <<<"$s"
    s=$(rect_of "$2") || return 1
    read -r -a w <<<"$s"
    echo "$((r[0] - w[0])) $((r[1] - w[1])) ${r[2]} ${r[3]}"
}
# The centre of an element: at NAME SCREEN
at() {
    local s r
    s=$(rect_of "$2" "$1") || return 1
    read -r -a r <<<"$s"
    echo "$((r[0] + r[2] / 2)) $((r[1] + r[3] / 2))"
}
# The point DX, DY pixels right of and below an element's top-left corner
# (left of or above it when negative): point NAME SCREEN DX DY
point() {
    local s r
    s=$(rect_of "$2" "$1") || return 1
    read -r -a r <<<"$s"
    echo "$((r[0] + $3)) $((r[1] + $4))"
}
# An element's area as "WIDTHxHEIGHT+LEFT+TOP" for an image crop: the whole
# element, or the area W x H large whose corner lies DX, DY from the
# element's (as in point): area NAME SCREEN [DX DY W H]
area() {
    local s r
    s=$(rect_of "$2" "$1") || return 1
    read -r -a r <<<"$s"
    if [ $# -ge 6 ]; then
        echo "$5x$6+$((r[0] + $3))+$((r[1] + $4))"
    else
        echo "${r[2]}x${r[3]}+${r[0]}+${r[1]}"
    fi
}
# The SCREEN name of a board, by board size (0 = 4x4): board_screen SIZE
board_screen() {
    [ -n "${layout_boards[$1]:-}" ] || { echo "board_screen: no board of size $1 in the layout" >&2; return 1; }
    echo "${layout_boards[$1]}"
}
# What an element shows as designed: its caption, or the file of its picture
# as the game names it ("Images\tessolo.jpg"): text_of NAME SCREEN
text_of() {
    [ -n "${layout_text[$2.$1]:-}" ] || { echo "text_of: '$2.$1' shows nothing of its own" >&2; return 1; }
    echo "${layout_text[$2.$1]}"
}
# A window's size as "width height": size_of SCREEN
size_of() {
    local s r
    s=$(rect_of "$1") || return 1
    read -r -a r <<<"$s"
    echo "${r[2]} ${r[3]}"
}
