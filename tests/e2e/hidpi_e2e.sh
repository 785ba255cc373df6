#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
# The board at scale factors 1 and 2, in the real program under Xvfb. At 1 the
# tray's pieces are, inside their frames, exactly their picture files scaled
# smoothly to the piece, as the game has always drawn them, and the hand
# pointer has the hotspot of its file. At QT_SCALE_FACTOR=2 on a screen twice
# the size, every piece shows its picture file (drawn at twice the piece's
# size) pixel for pixel, within JPEG noise and clearly sharper than the
# picture stretched from the piece's size; the hand pointer is made at twice
# its size with its hotspot where the finger points. At both scales each line
# of a command's bevel is one pixel of the layout wide and lies inside it.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
take_folders "$@"
need_game
new_work
xspy=$(built libtessolo_badinput_xspy.so)
checker=$(built tessolo_hidpi_checker)

copy_game game
dark=128,128,128
light=224,224,224
printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"   # quiet, 4x4
empty_scores | write_scores "$folder/highscore.inf"

# The hand pointer's hotspot as its file records it (first directory entry).
cursor=$(find "$folder/Images" -iname h_point.cur -print -quit)
hot_x=$(od -An -tu2 -j10 -N2 "$cursor" | tr -d ' ')
hot_y=$(od -An -tu2 -j12 -N2 "$cursor" | tr -d ' ')

# A point of the 1024 x 768 layout on a screen of $scale times its pixels.
scaled() { echo $(($1 * scale)) $(($2 * scale)); }

pieces_drawn() {
    import -window root "$work/board-$scale.png" &&
        "$checker" "$work/board-$scale.png" "$scale" 0 "$folder" >"$work/checker-$scale.log" 2>&1
}
pointer_made() { grep -q '^picture-pointer' "$work/xspy.log"; }

board_at_scale() {
    scale=$1
    start_x "$((1024 * scale))x$((768 * scale))"
    QT_SCALE_FACTOR=$scale start_game
    # The screens known by the same points as at scale 1 (see e2e_lib.sh).
    local title start board
    title=("$(scaled $front_corner) $white" "$(scaled $title_ok) $black")
    start=("$(scaled $front_corner) $white" "$(scaled $start_gap) $white" "$(scaled $(level_corner 0)) $blue")
    board=("$(scaled $board_floor) $blue" "$(scaled $board_exit_corner) $black")
    wait_screen "the title screen at scale $scale" "${title[@]}"
    click $(scaled $ok_button)
    wait_screen "the start screen at scale $scale" "${start[@]}"
    click $(scaled $(level_button 0))
    wait_screen "the 4x4 board at scale $scale" "${board[@]}"

    # The bevel of the board's "Exit": each line one pixel of the layout
    # wide, $scale screen pixels, dark at the top and left, light at the
    # bottom and right right up to the command's edge, the fill just inside.
    local r bevel=() d mid_x mid_y
    read -r -a r <<<"$(rect_of 4x4 Label3_0)"
    mid_x=$(((r[0] + r[2] / 2) * scale))
    mid_y=$(((r[1] + r[3] / 2) * scale))
    for ((d = 0; d < scale; d++)); do
        bevel+=("$mid_x $((r[1] * scale + d)) $dark" "$((r[0] * scale + d)) $mid_y $dark"
            "$mid_x $(((r[1] + r[3]) * scale - 1 - d)) $light" "$(((r[0] + r[2]) * scale - 1 - d)) $mid_y $light")
    done
    bevel+=("$mid_x $(((r[1] + r[3]) * scale - 1 - scale)) $black" "$(((r[0] + r[2]) * scale - 1 - scale)) $mid_y $black")
    wait_screen "the bevel of the board's Exit at scale $scale" "${bevel[@]}"

    # The pieces as drawn, once the board has painted them.
    until_true "the pieces at scale $scale" pieces_drawn || fail "the pieces at scale $scale: $(cat "$work/checker-$scale.log")"
    tail -n 1 "$work/checker-$scale.log"

    # Over a command: the hand pointer.
    xdotool mousemove $(scaled $(point Label3_0 4x4 34 18)) sleep 0.1 mousemove $(scaled $(point Label3_0 4x4 41 19))
    local expected="picture-pointer $((hot_x * scale)) $((hot_y * scale))"
    until_true "the hand pointer at scale $scale" pointer_made || fail "no hand pointer over a command at scale $scale"
    grep -qx "$expected" "$work/xspy.log" \
        || fail "at scale $scale the hand pointer is '$(grep picture-pointer "$work/xspy.log" | sed -n 1p)', not '$expected'"

    click $(scaled $board_exit)
    wait_screen "the start screen after the board's Exit at scale $scale" "${start[@]}"
    click $(scaled $start_exit)
    wait_screen "the title screen at scale $scale" "${title[@]}"
    click $(scaled $title_exit)
    wait_for_end
    stop_x
}

board_at_scale 1
board_at_scale 2
echo "PASS: the board's pieces as their files at scale 1, pixel for pixel from the 2x art at scale 2"
