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

declare -gA layout_rect=()
layout_screen=

# Loads the layout of a screen of that size (1024x768 unless told):
# use_layout [WIDTHxHEIGHT]. Needs $build, and $work for another size.
use_layout() {
    local size=${1:-1024x768} program file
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
rect_of() {
    local key=$1
    [ "${2:-window}" = window ] || key=$1.$2
    [ -n "${layout_rect[$key]:-}" ] || { echo "rect_of: nothing called '$key' in the layout" >&2; return 1; }
    echo "${layout_rect[$key]}"
}
# The centre of an element: at NAME SCREEN
at() {
    local r
    r=($(rect_of "$2" "$1")) || return 1
    echo "$((r[0] + r[2] / 2)) $((r[1] + r[3] / 2))"
}
# The point DX, DY pixels from an element's top-left corner; a negative DX or
# DY counts back from its right or bottom edge (-1 the last pixel):
# point NAME SCREEN DX DY
point() {
    local r x y
    r=($(rect_of "$2" "$1")) || return 1
    x=$3 y=$4
    [ "$x" -lt 0 ] && x=$((r[2] + x))
    [ "$y" -lt 0 ] && y=$((r[3] + y))
    echo "$((r[0] + x)) $((r[1] + y))"
}
# An element's area as "WIDTHxHEIGHT+LEFT+TOP" for an image crop, the whole
# element or the part DX, DY from its corner and W x H large:
# area NAME SCREEN [DX DY W H]
area() {
    local r
    r=($(rect_of "$2" "$1")) || return 1
    if [ $# -ge 6 ]; then
        echo "$5x$6+$((r[0] + $3))+$((r[1] + $4))"
    else
        echo "${r[2]}x${r[3]}+${r[0]}+${r[1]}"
    fi
}
