#!/usr/bin/env bash
# Pencil marks by ear: Debian's Orca on the test's own X server and private
# session bus, the 4x4 board played by keys alone, what Orca says (the
# "SPEECH OUTPUT" lines of its debug file) checked line by line. On the
# cursor's first cell, an empty one, Shift+2 and Shift+3 each say the mark
# they made and Shift+3 again the one it took away; back on the cell after a
# step away, the cell reads its mark after its place ("Row 1, column 2,
# empty, ..., marked: ..."). The board menu, walked by keys, says the marks'
# ticks with their states, "Fill in every possible mark" fills the marks in
# and says so, the cell then read with its marks, and "Clear the marks"
# clears them and says so, the cell then read without any.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shipped_folder game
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
hear '^Row [1-4], column [1-4], empty, ' "the cursor's first place, an empty cell"
read -r row col < <(said_since_mark | grep -E '^Row [1-4], column [1-4], empty, ' | head -n 1 |
    sed -E 's/^Row ([1-4]), column ([1-4]),.*/\1 \2/')
place="Row $row, column $col, empty"
! said_since_mark | grep -q 'marked:' || fail "a cell read marks before any was made: $(said_since_mark | paste -sd'|')"

# What a toggle said made or took away, by the picture's name: toggled WORD
toggled() { said_since_mark | grep -E " $1 in row $row, column $col\.?$" | tail -n 1 | sed -E "s/ $1 in row.*//"; }
set_mark
press shift+2
hear "^[A-Z].* marked in row $row, column $col\.?$" "the mark Shift+2 made"
second=$(toggled marked)
set_mark
press shift+3
hear "^[A-Z].* marked in row $row, column $col\.?$" "the mark Shift+3 made"
third=$(toggled marked)
[ -n "$second" ] && [ -n "$third" ] && [ "$second" != "$third" ] ||
    fail "Shift+2 and Shift+3 did not say two pictures: '$second', '$third'"

# A step away and back: the cell reads its marks after its place, in their
# pictures' order, each name inside the sentence as a reader says it.
# step_back: onto a neighbour (Right, or Left from the right edge) and back.
step_back() {
    set_mark
    press Right
    hear '^(Row [1-4], column [1-4], |Right edge)' "the place after Right"
    if heard_line '^Right edge'; then
        set_mark
        press Left
        hear '^Row [1-4], column [1-4], ' "the place after Left"
        set_mark
        press Right
    else
        set_mark
        press Left
    fi
    hear "^$place" "back on $place"
}
# The cell's reading, as heard since the mark.
reading() { said_since_mark | grep -E "^$place" | tail -n 1; }
step_back
marks_read=$(reading | sed -n 's/.*, marked: //p' | sed 's/\.$//')
[ "${marks_read,,}" = "${second,,}, ${third,,}" ] ||
    fail "the cell did not read its two marks: '$(reading)' (the marks: $second, $third)"

# Shift+3 again takes its mark away, and says so; the cell reads one mark.
set_mark
press shift+3
hear "^$third unmarked in row $row, column $col\.?$" "the mark Shift+3 took away"
step_back
[ "$(reading | sed -n 's/.*, marked: //p' | sed 's/\.$//')" = "${second,,}" ] ||
    fail "the cell did not read its one mark left: '$(reading)' (the mark: $second)"

# Down through the open menu to the item Orca names like REGEX: to_item REGEX
to_item() {
    local i
    for i in $(seq 14); do
        set_mark
        press Down
        hear '^[A-Z]' "an item after Down"
        heard_line "$1" && return 0
    done
    fail "Down never reached /$1/ in the menu"
}
set_mark
press shift+F10
hear '^Board menu\.?$' "the menu's name as Shift+F10 opens it"
hear '^Hint H\.?$' "the menu's first item"
to_item '^Pencil check box'
heard_line '^Pencil check box not checked' || fail "the Pencil tick: $(said_since_mark | paste -sd'|')"
set_mark
press Down
hear '^Tidy the marks check box checked' "the tick that tidies the marks, on as it ships"
set_mark
press Down
hear '^Pick out the same picture check box not checked' "the tick that picks out the same picture"
set_mark
press Down
hear '^Fill in every possible mark\.?$' "the item that fills the marks in"
set_mark
press Return
hear '^Every possible mark filled in\.?$' "what filling the marks in said"
step_back
reading | grep -q ', marked: [a-z]' || fail "the cell read no marks once they were filled in: '$(reading)'"

set_mark
press shift+F10
hear '^Board menu\.?$' "the menu again"
hear '^Hint H\.?$' "the menu's first item again"
to_item '^Clear the marks\.?$'
set_mark
press Return
hear '^Every mark cleared\.?$' "what clearing the marks said"
step_back
! reading | grep -q 'marked:' || fail "the cell still read marks once they were cleared: '$(reading)'"

exit_board
leave_game
no_bad_speech
echo "PASS: pencil marks made, read, filled in and cleared by keys, heard through Orca"
