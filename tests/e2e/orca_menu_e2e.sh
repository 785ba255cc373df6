#!/usr/bin/env bash
# The board menu played by ear, in English and then in German: Debian's Orca
# on the test's own X server and private session bus, the 4x4 board opened by
# keys, and the menu walked by keys alone while what Orca says (the "SPEECH
# OUTPUT" lines of its debug file) is checked line by line: the menu's name
# and its first item with its key as it opens (Shift+F10 and the Menu key),
# where-am-I on an item (the item and its place among the six), each tick as
# a tick box with its state, Space turning "Show mistakes" on and off with
# the menu left open on it, Return turning "Outline the regions" on and off
# with the menu closed and its new state said, each kept in the ticks' file,
# the list of keys, each key beside what it does, and Left out of it onto its
# item again, said and named by where-am-I; then the cells and the
# tray places, read as their words alone, no role word after them; and in
# German a pencil mark made and taken away by Shift+2, each said. Orca's own words
# ("check box", "not checked") are in Orca's language, the test's English.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shipped_folder game
cp -r "$game/translations" "$folder/"
prefs=$folder/tessolo-preferences.ini
ticks_are() { [ "$(cat "$prefs" 2>/dev/null)" = "$(printf '[board]\nshow-mistakes=%s\noutline-regions=%s' "$1" "$2")" ]; }
kept() { until_true "$3" ticks_are "$1" "$2" || fail "$3: the ticks' file holds: $(cat "$prefs" 2>/dev/null)"; }
# Orca's where-am-I (the keypad's Enter in its desktop layout), a key Orca
# keeps to itself. The next key waits until Orca has dealt with this one's
# release, as a player waits for the answer: the game's toolkit gives Orca
# 100 ms to answer for each key, which a loaded machine overruns, and then
# pairs a late answer with the next key waiting, so "keep it" could drop
# the key pressed next.
kp_enter_releases() { grep -aFc "PROCESS ATSPI_KEY_RELEASED_EVENT: 'Return' (104) ^^^^^" "$speech" || true; }
released_since() { [ "$(kp_enter_releases)" -gt "$1" ]; }
where_am_i() {
    local before
    before=$(kp_enter_releases)
    press KP_Enter
    until_true "Orca done with where-am-I's key" released_since "$before" ||
        fail "Orca never dealt with the release of where-am-I's key"
}
# A closed menu leaves the player where they were, in the same window: Orca
# names no window again (its role word, "frame", is in Orca's language).
no_window_named() {
    ! heard_line ' frame\.?$' || fail "$1: Orca named a window again: $(said_since_mark | paste -sd'|')"
}

# The walk, in the game's words of one language: menu_walk NAME HINT
# MISTAKES OUTLINE KEYS MOVE ARROWS LIFT SPACE ON OFF PLACE TRAY, where ON and
# OFF are printf patterns of a tick's new state said as the menu closes, PLACE
# the start of a cell's reading and TRAY a tray place's.
menu_walk() {
    local name=$1 hint=$2 mistakes=$3 outline=$4 keys=$5 move=$6 arrows=$7 lift=$8 space=$9 on=${10} off=${11} place=${12} tray=${13}
    set_mark
    press shift+F10
    hear "^$name\.?$" "the menu's name as Shift+F10 opens it"
    hear "^$hint H\.?$" "the menu's first item and its key as it opens"
    set_mark
    where_am_i
    hear "^$hint\.?$" "where-am-I: the item"
    hear '^1 of 13\.?$' "where-am-I: the item's place among the thirteen"

    # Down passes Undo and Redo, which have nothing to do yet.
    set_mark
    press Down
    hear "^$mistakes check box not checked" "the first tick and its state"
    set_mark
    press space
    hear '^checked$' "Space ticks it"
    kept 1 0 "Show mistakes ticked by Space"
    set_mark
    where_am_i
    hear "^$mistakes check box checked" "where-am-I on the tick, the menu still open"
    set_mark
    press space
    hear '^not checked$' "Space unticks it"
    kept 0 0 "Show mistakes unticked by Space"

    set_mark
    press Down
    hear "^$outline check box not checked" "the second tick, the menu still open after Space"
    set_mark
    press Return
    hear "^$place" "the board's cursor once Return has closed the menu"
    hear "^$(printf "$on" "$outline")\.?$" "Return ticks it, closes the menu and says its state"
    no_window_named "the menu closed by Return on a tick"
    kept 0 1 "Outline the regions ticked by Return"

    set_mark
    press Menu
    hear "^$name\.?$" "the menu's name as the Menu key opens it"
    hear "^$hint H\.?$" "the first item again"
    set_mark
    press Down Down
    hear "^$outline check box checked" "the second tick, ticked"
    set_mark
    press Return
    hear "^$place" "the board's cursor once Return has closed the menu again"
    hear "^$(printf "$off" "$outline")\.?$" "Return unticks it and says so"
    no_window_named "the menu closed by Return on a ticked tick"
    kept 0 0 "Outline the regions unticked by Return"

    # The list of keys, each key beside what it does.
    set_mark
    press shift+F10
    hear "^$hint H\.?$" "the menu open once more"
    set_mark
    press Up
    hear "^$keys\.?$" "Up from the first item wraps round to the last: the keys"
    set_mark
    press Right
    hear "^$move $arrows\.?$" "the first key in the list"
    set_mark
    press Down
    hear "^$lift $space\.?$" "the second key in the list"
    # Left closes the list onto its item, which Orca says and where-am-I names.
    set_mark
    press Left
    hear "^$keys\.?$" "Left back from the list: the item it returns to"
    set_mark
    where_am_i
    hear "^$keys\.?$" "where-am-I after Left: the list's item, not a key in the closed list"
    ! heard_line "^$move" || fail "where-am-I after Left still named the closed list's key: $(said_since_mark | paste -sd'|')"
    set_mark
    press Escape
    hear "^$place" "the board's cursor once the menu is closed"
    no_window_named "the menu closed by Escape"

    # Up to the tray: its places read as their words alone too.
    local i
    for i in 1 2 3 4 5 6 7; do
        set_mark
        press Up
        hear "^($place|$tray)" "the place after Up"
        heard_line "^$tray" && break
    done
    heard_line "^$tray" || fail "Up never reached the tray"
    set_mark
    press Down
    hear "^$place" "back in the grid"
    # No place is read with a role word after it.
    ! spoken | grep -Eq "^($place|$tray).* (image|label|filler)\.?$" ||
        fail "a place was read with its role: $(spoken | grep -E "^($place|$tray).* (image|label|filler)\.?$" | head -n 3 | paste -sd'|')"
}

# ---------------------------------------------------------------- in English
start_game env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
on_title "the title screen"
hear '^OK push button' "OK spoken on the title"
press Return
on_start "the start screen after Return on OK"
hear '^1 push button' "level 1 spoken on the start screen"
set_mark
press Return
on_board 0 "the 4x4 board at level 1"
hear '^Row [1-4], column [1-4], empty, ' "the cursor's first place"
menu_walk "Board menu" Hint "Show mistakes" "Outline the regions" Keys "Move the cursor" "Arrow keys" \
    "Lift or drop a piece" Space '%s: on' '%s: off' 'Row [1-4], column [1-4], ' \
    '([^,]+, digit [1-4], tray place [0-9]+|Tray place [0-9]+, empty)'

# ---------------------------------------------------------------- the board's readings
# K names the picture of each digit, and how G reads a cell in several regions.
# (Read from Orca's whole line: the list comes after an apostrophe, where
# the lines heard otherwise end.)
said_whole() { grep -aEq "SPEECH OUTPUT: '$1" "$speech"; }
press k
until_true "K's list of the digits' pictures" said_whole \
    'Arrows move the cursor.*Digits: 1 [^,]+, 2 [^,]+, 3 [^,]+, 4 [^,.]+\. G again reads the next region' ||
    fail "K did not list the digits' pictures: $(grep -a "SPEECH OUTPUT: 'Arrows" "$speech" | tail -n 1)"
# To row 1, column 1: up to the top of the tray, down to the grid's top row, then left.
for i in $(seq 8); do
    set_mark
    press Up
    hear '^(Row [1-4], column [1-4], |Top of the tray|[^,]+, digit [1-4], tray place|Tray place)' "the place after Up"
    heard_line '^Top of the tray' && break
done
heard_line '^Top of the tray' || fail "Up never reached the top of the tray"
for i in 1 2 3; do
    set_mark
    press Down
    hear '^(Row 1, column [1-4], |[^,]+, digit [1-4], tray place|Tray place)' "the place after Down"
    heard_line '^Row 1, column' && break
done
heard_line '^Row 1, column' || fail "Down never came back to the grid's top row"
for i in 1 2 3; do
    set_mark
    press Left
    hear '^(Row 1, column [1-4], |Left edge)' "the place after Left"
done
heard_line '^(Row 1, column 1, |Left edge)' || fail "Left did not reach row 1, column 1"
set_mark
press g
hear '^The blue quarter: ' "G on row 1, column 1: its quarter"
set_mark
press g
hear '^The diagonal from the top left: ' "G again: the diagonal it lies on"

# Down through the open menu to the item Orca names like REGEX: to_item REGEX
to_item() {
    local i
    for i in $(seq 8); do
        set_mark
        press Down
        hear '^[A-Z]' "an item after Down"
        heard_line "$1" && return 0
    done
    fail "Down never reached /$1/ in the menu"
}
# With Show mistakes ticked, a digit that repeats a picture is said as it goes in.
set_mark
press shift+F10
hear '^Hint H' "the menu for Show mistakes"
to_item '^Show mistakes check box'
set_mark
press space
hear '^checked' "Show mistakes ticked"
set_mark
press Escape
hear '^Row 1, column 1, ' "back on the cell"
no_window_named "the menu closed by Escape after Show mistakes"
# One digit into each free cell of a row in turn: the second piece of the
# same picture in the row repeats it, whatever the puzzle gave. The Lefts
# back to the row's start go without waiting, so what the last one says
# ("Left edge") may come in one notice with what the digit did.
repeated=
for row in 1 2 3 4; do
    for digit in 1 2 3 4; do
        for i in 1 2 3; do press Left; done
        for col in 1 2 3 4; do
            set_mark
            press "$digit"
            hear "^(.*\. )?([A-Z][^,]* in row $row, column $col|No .* left in the tray|Row $row, column $col is given)" \
                "what digit $digit did in row $row, column $col"
            if heard_line 'repeats its picture in'; then repeated=yes; break 3; fi
            heard_line 'left in the tray' && break
            [ "$col" -lt 4 ] && press Right
        done
        # Ctrl+Z until this row holds only what the puzzle gave, for the next digit.
        for i in 1 2 3 4; do press ctrl+z; done
    done
    press Down
done
[ -n "$repeated" ] || fail "no digit was said to repeat its picture"
heard_line "^(.*\. )?[A-Z][^,]* in row $row, column [1-4], repeats its picture in (row $row|column [1-4]|the |both )" ||
    fail "the mistake was not said with where it repeats: $(said_since_mark | paste -sd'|')"

# Undo and Redo, which the walk passes while they have nothing to do, chosen
# in the menu after that move: each says what it took back or put again.
set_mark
press shift+F10
hear '^Hint H' "the menu for Undo"
to_item '^Undo Ctrl\+Z\.?$'
set_mark
press Return
hear '^Undone: [^,]+, (digit [1-4], )?tray place [0-9]+\.?$' "Undo in the menu: the piece back in the tray"
no_window_named "the menu closed by Undo"
set_mark
press shift+F10
hear '^Hint H' "the menu for Redo"
to_item '^Redo Ctrl\+Shift\+Z\.?$'
set_mark
press Return
hear "^Redone: .+ in row $row, column $col\.?$" "Redo in the menu: the piece in its cell again"
no_window_named "the menu closed by Redo"

# A mistake made with the mouse is said too. Every move taken back first,
# so the grid is the puzzle's own and can be read and completed.
for i in $(seq 40); do
    set_mark
    press ctrl+z
    hear '^(Undone: |Nothing to undo)' "Ctrl+Z taking the moves back"
    heard_line '^Nothing to undo' && break
done
heard_line '^Nothing to undo' || fail "Ctrl+Z never took every move back"
# From the solver: for each empty cell its picture, and a tray piece of it.
# One piece dragged into its cell, then another piece of the same picture
# into a second empty cell of that row.
solver=$(built tessolo_front_solver)
board_read() {
    import -window root "$work/board.png" &&
        "$solver" "$work/board.png" 0 cells >"$work/cells.txt" 2>"$work/solver.err" &&
        "$solver" "$work/board.png" 0 >"$work/moves.txt" 2>>"$work/solver.err" &&
        [ -s "$work/cells.txt" ] && [ "$(wc -l <"$work/cells.txt")" -eq "$(wc -l <"$work/moves.txt")" ]
}
until_true "the board to read" board_read || fail "cannot read the board: $(cat "$work/solver.err")"
paste -d' ' "$work/cells.txt" "$work/moves.txt" | awk '
    { cell[NR] = $1; digit[NR] = $2; from[NR] = $3 " " $4; to[NR] = $5 " " $6 }
    END {
        for (a = 1; a <= NR; ++a) for (b = 1; b <= NR; ++b) for (c = 1; c <= NR; ++c)
            if (b != a && c != a && c != b && int(cell[b] / 4) == int(cell[a] / 4) && digit[c] == digit[a]) {
                print from[a], to[a]; print from[c], to[b]; print int(cell[b] / 4) + 1, cell[b] % 4 + 1
                exit
            }
        exit 1
    }' >"$work/mouse.txt" || fail "no row with two empty cells and a picture to repeat: $(paste -d' ' "$work/cells.txt" "$work/moves.txt" | paste -sd'|')"
{ read -r x1 y1 x2 y2; read -r x3 y3 x4 y4; read -r mouse_row mouse_col; } <"$work/mouse.txt"
drag "$x1" "$y1" "$x2" "$y2"
set_mark
drag "$x3" "$y3" "$x4" "$y4"
hear "^[A-Z][^,]* in row $mouse_row, column $mouse_col, repeats its picture in .*row $mouse_row\b" \
    "the mouse's mistake said as the piece is dropped"

set_mark
press shift+F10
hear '^Hint H' "the menu to untick Show mistakes"
to_item '^Show mistakes check box checked'
set_mark
press space
hear '^not checked' "Show mistakes unticked"
press Escape
kept 0 0 "both ticks off again"

# The Fastest Times panel: its filled tables only, with the places free, again on R.
tab_to '^Fastest Times push button'
set_mark
press Return
on_panel "${level_colour[0]}" "the Fastest Times panel opened from the board"
hear '^Fastest times of the 4x4 board' "the panel's heading"
# The reading's lines follow its first in Orca's log, one a line.
reading_lines() { grep -a -A 8 "SPEECH OUTPUT: 'Fastest times of the 4x4 board" "$speech" | tr -d "'" | sed 's/^ *//' || true; }
for line in 'Level 1: no times yet' 'Level 2: no times yet' 'Level 3: no times yet' 'R reads the times again'; do
    reading_lines | grep -q "^$line" || fail "the panel's reading lacks \"$line\": $(reading_lines | head -n 6 | paste -sd'|')"
done
reading_lines | grep -q 'Empty' && fail "the panel read its empty rows: $(reading_lines | head -n 6 | paste -sd'|')"
set_mark
press r
hear '^Fastest times of the 4x4 board' "the tables again on R"
press Escape
panel_gone "the panel closed by Escape, its Continue"
exit_board
leave_game

# ---------------------------------------------------------------- in German
# The title screen, told from the start screen by the inside of its first
# command, black whatever the command's words.
title_corner=$(point Label5 title 3 3)
on_title() {
    wait_screen "${1:-the title screen}" "$front_corner $white" "$title_corner $black"
}
# The English game's puzzle is kept to continue; without it the German menu
# opens on the same first item.
[ -f "$folder/tessolo-unfinished-4x4.ini" ] || fail "the English game's puzzle was not kept"
rm "$folder/tessolo-unfinished-4x4.ini"
set_mark
start_game env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 QT_ACCESSIBILITY=1 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
on_title "the German title screen"
hear '^OK push button' "OK spoken on the German title"
press Return
on_start "the German start screen"
hear '^1 push button' "level 1 spoken on the German start screen"
set_mark
press Return
on_board 0 "the German 4x4 board at level 1"
hear '^Reihe [1-4], Spalte [1-4], ' "the cursor's first place in German"
menu_walk "Brettmenü" Tipp "Fehler zeigen" "Bereiche umranden" Tasten "Zeiger bewegen" Pfeiltasten \
    "Bild aufnehmen oder ablegen" Leertaste '%s: an' '%s: aus' 'Reihe [1-4], Spalte [1-4], ' \
    '([^,]+, Ziffer [1-4], Ablage, Platz [0-9]+|Ablage, Platz [0-9]+, leer)'
# A pencil mark by Shift with the digits row's 2, heard as it is made and as
# it goes again. Last, since the marks make the puzzle one that is kept
# unfinished, and the board menu would offer it first. The cursor walks the
# grid row by row to an empty cell.
empty_found=
for step in Left Left Left Right Right Right Down Left Left Left Down Right Right Right Down Left Left Left; do
    set_mark
    press "$step"
    hear '^(Reihe [1-4], Spalte [1-4], |[A-Z][a-z]+ Rand)' "the place after $step"
    if heard_line '^Reihe [1-4], Spalte [1-4], leer'; then empty_found=yes; break; fi
done
[ -n "$empty_found" ] || fail "the walk found no empty cell to mark"
set_mark
press shift+2
hear ' vorgemerkt in Reihe [1-4], Spalte [1-4]\.?$' "the mark made by Shift+2"
set_mark
press shift+2
hear ' nicht mehr vorgemerkt in Reihe [1-4], Spalte [1-4]\.?$' "the mark taken away by Shift+2 again"
exit_board
leave_game

no_bad_speech
echo "PASS: the board menu walked by keys and heard through Orca, in English and in German"
