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
# and the list of keys, each key beside what it does. Orca's own words
# ("check box", "not checked") are in Orca's language, the test's English.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shipped_folder game
cp -r "$game/translations" "$folder/"
press() { xdotool key "$@"; }
prefs=$folder/tessolo-preferences.ini
ticks_are() { [ "$(cat "$prefs" 2>/dev/null)" = "$(printf '[board]\nshow-mistakes=%s\noutline-regions=%s' "$1" "$2")" ]; }
kept() { until_true "$3" ticks_are "$1" "$2" || fail "$3: the ticks' file holds: $(cat "$prefs" 2>/dev/null)"; }
# Orca's where-am-I (the keypad's Enter in its desktop layout).
where_am_i() { press KP_Enter; }

# The walk, in the game's words of one language: menu_walk NAME HINT
# MISTAKES OUTLINE KEYS MOVE ARROWS LIFT SPACE ON OFF PLACE, where ON and OFF
# are printf patterns of a tick's new state said as the menu closes, and
# PLACE the start of the cursor's place.
menu_walk() {
    local name=$1 hint=$2 mistakes=$3 outline=$4 keys=$5 move=$6 arrows=$7 lift=$8 space=$9 on=${10} off=${11} place=${12}
    set_mark
    press shift+F10
    hear "^$name\.?$" "the menu's name as Shift+F10 opens it"
    hear "^$hint H\.?$" "the menu's first item and its key as it opens"
    set_mark
    where_am_i
    hear "^$hint\.?$" "where-am-I: the item"
    hear '^1 of 8\.?$' "where-am-I: the item's place among the eight"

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
    hear "^$(printf "$on" "$outline")\.?$" "Return ticks it, closes the menu and says its state"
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
    hear "^$(printf "$off" "$outline")\.?$" "Return unticks it and says so"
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
    set_mark
    press Escape Escape
    hear "^$place" "the board's cursor once the menu is closed"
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
    "Lift or drop a piece" Space '%s: on' '%s: off' 'Row [1-4], column [1-4], '
exit_board
leave_game

# ---------------------------------------------------------------- in German
# The title screen, told from the start screen by the inside of its first
# command, black whatever the command's words.
title_corner=$(point Label5 title 3 3)
on_title() {
    wait_screen "${1:-the title screen}" "$front_corner $white" "$title_corner $black"
}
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
    "Bild aufnehmen oder ablegen" Leertaste '%s: an' '%s: aus' 'Reihe [1-4], Spalte [1-4], '
exit_board
leave_game

! grep -a -q "bad content sent to speak" "$speech" || fail "Orca was sent something it cannot speak"
echo "PASS: the board menu walked by keys and heard through Orca, in English and in German"
