#!/usr/bin/env bash
# A board opened with a hard grade chosen on an earlier run never shows a
# level's puzzle, under Xvfb with the real program: with the 6x6 board's
# Fiendish grade kept in the preferences and no start kept yet, every
# picture of the board from its first paint shows either the cover of a
# puzzle being dealt (no piece on view) or a graded puzzle (far fewer given
# pieces than the level's 24); the game keeps the next start it makes, and
# on the next run the board's first paint shows exactly that start's given
# cells.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
need_tools xdotool xwininfo import python3
screen_layout

shipped_folder game
printf '[board]\ngraded-2=fiendish\n' >"$folder/tessolo-preferences.ini"
kept=$folder/tessolo-graded-next-6x6.ini

# Places of the 6x6 board: its cells and its tray places, "left top width height".
cells=() tray=()
for k in $(seq 0 35); do
    cells+=("$(rect_of 6x6 "Image1_$k")")
    tray+=("$(rect_of 6x6 "Image3_$k")")
done
# What the last shot shows: "TRAY CELLS MASK", the tray places and the
# cells that show a picture, and which cells do (1 or 0 each, by cell).
board_state() {
    shot || return 1
    python3 - "$work/shot.rgb" "$screen_width" "${tray[@]}" -- "${cells[@]}" <<'EOF'
import statistics, sys
path, width, rest = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
split = rest.index("--")
data = open(path, "rb").read()
def shows_picture(rect):
    left, top, w, h = map(int, rect.split())
    values = []
    for y in range(top + 6, top + h - 6, 2):
        for x in range(left + 6, left + w - 6, 2):
            i = (y * width + x) * 3
            values.append(data[i] + data[i + 1] * 256 + data[i + 2] * 65536)
    return len(set(values)) > 8
tray = [shows_picture(r) for r in rest[:split]]
cells = [shows_picture(r) for r in rest[split + 1:]]
print(sum(tray), sum(cells), "".join("1" if c else "0" for c in cells))
EOF
}
# Fails unless the last state is the cover or a graded puzzle.
no_level_puzzle() {
    local tray_shown cells_shown
    read -r tray_shown cells_shown _ <<<"$1"
    [ "$tray_shown" -eq 0 ] && return 0                  # the cover: no piece on view
    [ "$cells_shown" -le 16 ] && [ "$tray_shown" -ge 20 ] && return 0   # a graded puzzle laid out
    fail "$2: the board shows $cells_shown given pieces and $tray_shown in the tray, as a level's puzzle does"
}

# The first run: no start kept yet.
start_game
open_start_screen
open_board 2 0
seen_cover=0
state=$(board_state)
no_level_puzzle "$state" "the board's first paint"
[ "${state%% *}" -eq 0 ] && seen_cover=1
# Until the graded puzzle is laid out, each picture is the cover or it.
until_true "the graded puzzle laid out" eval '
    state=$(board_state) && no_level_puzzle "$state" "while dealing" && [ "${state%% *}" -gt 0 ]'
laid=$state
# The dealer's next start is kept for the next run.
until_true "the next start kept" test -s "$kept" || fail "no start was kept for the next run"
grep -qx 'grade=fiendish' "$kept" || fail "the kept start is not of the grade chosen: $(cat "$kept")"
# Nothing moved on the board meanwhile.
[ "$(board_state)" = "$laid" ] || fail "the board changed after the graded puzzle was laid out"
exit_board
leave_game

# The next run: the board's first paint shows the kept start's givens.
givens=$(sed -n 's/^givens=//p' "$kept" | tr -d ' ')
cp "$kept" "$work/kept-before"
[ "${#givens}" -eq 36 ] || fail "the kept start has no givens line: $(cat "$kept")"
start_game
open_start_screen
open_board 2 0
state=$(board_state)
read -r tray_shown _ mask <<<"$state"
[ "$mask" = "$givens" ] && [ "$tray_shown" -gt 0 ] ||
    fail "the board's first paint shows the cells $mask (tray $tray_shown), not the kept start's $givens"
# Laid out, it is kept no longer: the file is gone or holds the next start.
! cmp -s "$kept" "$work/kept-before" || fail "the start laid out is still kept for the next run"
exit_board
leave_game
echo "graded_first_visit_e2e: ok (the cover $( [ $seen_cover = 1 ] && echo seen || echo not caught) on the first run)"
