#!/usr/bin/env bash
# A graded puzzle's fastest time by ear: Debian's Orca on the test's own X
# server and private session bus, the 4x4 board at level 1 with Timers On,
# "Gentle" chosen in the board menu's "Graded puzzles" by keys, the graded
# puzzle filled by keys, and what Orca says checked: the name prompt with
# the grade, the name kept, and the Fastest Times panel's graded table read
# as the levels' are ("Gentle: 1 time; 4 places free"), Page Up to the
# levels' tables and Page Down back. The time and the name reach
# "gradedtimes.inf" at Exit; "highscore.inf" keeps the levels' tables as
# they were.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shipped_folder game
cp "$folder/highscore.inf" "$work/highscore.before"
start_game env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

on_title "title screen"
hear '^OK push button' "OK spoken on the title"
set_mark
press Return
on_start "the start screen after Return on OK"
hear '^1 push button' "level 1 spoken on the start screen"
set_mark
press Return
on_board 0 "the 4x4 board at level 1"
hear '^Row [1-4], column [1-4], empty, ' "the cursor's first place"

# The menu on its first item, up past its last line to "Graded puzzles",
# its list to the right: "By level", then "Gentle".
set_mark
press shift+F10
hear '^Hint' "the board menu on its first item"
set_mark
press Up Up
hear '^Graded puzzles' "the list of grades in the menu"
set_mark
press Right
hear '^By level check box checked' "the list of grades opened on By level, chosen"
set_mark
press Down
hear '^Gentle' "Gentle in the list of grades"
set_mark
press Return
hear '^New puzzle' "the graded puzzle laid out"
hear '^Row [1-4], column [1-4], empty, ' "the cursor's place on the graded puzzle"

said_place='^Row %d, column %d, '
said_row='^Row %d: .*empty.*; missing: '
said_placed='^[A-Z][^,]* in row %d, column %d'
fill_board_by_ear

hear '^Correct in [0-9]+ seconds?!!!' "the verdict"
on_panel $red "the Fastest Times panel asking for a name"
hear '^[0-9]+ seconds?, fastest of 4x4 Gentle graded puzzles: type your name' "the name prompt with the grade"
seconds=$(said_since_mark | sed -nE 's/^([0-9]+) seconds?, fastest of 4x4 Gentle.*/\1/p' | tail -n 1)
! said_since_mark | grep -Eq '^Gentle$' || fail "the grade's frame said before the name prompt: $(said_since_mark | paste -sd'|')"
xdotool type --delay 40 "Kim"
set_mark
press Return
panel_gone "the panel after Return in the name box"
hear '^Your name is kept: Kim' "the board saying the name was kept"

# "Fastest Times" while the graded puzzle is on the board: its grade's table.
tab_to '^Fastest Times push button'
set_mark
press Return
on_panel "${level_colour[0]}" "the Fastest Times panel opened from the graded puzzle"
hear '^Fastest times of graded puzzles on the 4x4 board' "the graded tables' heading"
reading_lines() {
    grep -a -A 6 "SPEECH OUTPUT: 'Fastest times of graded puzzles on the 4x4 board" "$speech" | tr -d "'" | sed 's/^ *//' || true
}
for line in 'Gentle: 1 time; 4 places free' "1. Kim, $seconds second" 'Page Up shows the levels times' 'R reads the times again'; do
    reading_lines | grep -q "^$line" || fail "the graded tables' reading lacks \"$line\": $(reading_lines | head -n 6 | paste -sd'|')"
done
set_mark
press Prior
hear '^Fastest times of the 4x4 board' "the levels' tables after Page Up"
set_mark
press Next
hear '^Fastest times of graded puzzles on the 4x4 board' "the graded tables again after Page Down"
press Escape
panel_gone "the panel closed by Escape, its Continue"
no_bad_speech
exit_board
leave_game

printf '0 gentle %s Kim\n' "$seconds" >"$work/graded.expected"
cmp -s "$folder/gradedtimes.inf" "$work/graded.expected" ||
    fail "gradedtimes.inf holds '$(cat "$folder/gradedtimes.inf" 2>&1)', not '$(cat "$work/graded.expected")'"
cmp -s "$folder/highscore.inf" "$work/highscore.before" || fail "highscore.inf changed"
echo "PASS: a 4x4 Gentle graded puzzle by ear in $seconds s, its name and table heard, kept in gradedtimes.inf"
