#!/usr/bin/env bash
# A whole game played by ear in German: the game under LANG=de_DE.UTF-8 with
# Debian's Orca on the test's own X server and private session bus, played
# from the title to the verdict with keys alone on the 4x4 board at level 1
# with Timers On, and what Orca says (the "SPEECH OUTPUT" lines of its debug
# file) checked at each step in the game's German: the cursor's place on each
# arrow, the chooser, what a digit placed, a row read on request, the
# verdict counting its seconds, the Fastest Times prompt with the time and the
# rank, and the clock read on request. Orca's own words ("push button") are
# in Orca's language, the test's English.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shipped_folder game
cp -r "$game/translations" "$folder/"
start_game env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 QT_ACCESSIBILITY=1 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The title screen, told from the start screen by the inside of its first
# command, black whatever the command's words ("Zurück" covers the usual point).
title_corner=$(point Label5 title 3 3)
on_title() {
    wait_screen "${1:-the title screen}" "$front_corner $white" "$title_corner $black"
}

# ---------------------------------------------------------------- title and start screen
on_title "title screen"
hear '^OK push button' "OK spoken on the title"
spoken | grep -E 'push button return' && fail "a key binding is read after a button's name"
set_mark
press Return
on_start "the start screen after Return on OK"
hear '^1 push button' "level 1 spoken on the start screen"
set_mark
press Return
on_board 0 "the 4x4 board at level 1"

# ---------------------------------------------------------------- the board
# Opened by a key, it shows its cursor at once, and the reader is on its place.
hear '^Reihe [1-4], Spalte [1-4], leer, (blaues|türkises|oranges|grünes) Viertel' "the cursor's first place"

# The shapes, which the board reader tells apart at a glance, chosen by keys.
tab_to '^Andere Bilder push button'
set_mark
press Return
hear '^Regeln zeigen\. Wähle Bilder aus: acht Bildersätze' "the chooser opened"
tab_to '^Formen push button'
set_mark
press Return
hear '^Neues Rätsel mit Formen' "the picture set chosen"
set_mark
press Escape
hear '^Bildersätze geschlossen' "the chooser closed by Escape"
hear '^Reihe [1-4], Spalte [1-4], leer, ' "the cursor's place again after the choice"

said_place='^Reihe %d, Spalte %d, '
said_row='^Reihe %d: .*leer.*; es fehlt: '
said_placed='^[A-ZÄÖÜ][^,]* in Reihe %d, Spalte %d'
fill_board_by_ear

# The verdict, as it appears, then the prompt of the new fastest time.
hear '^Richtig in [0-9]+ Sekunden?!!!' "the verdict"
on_panel $red "the Fastest Times panel asking for a name"
hear '^[0-9]+ Sekunden?, Bestzeit auf 4x4, Stufe 1: Schreib deinen Namen' "the name prompt with the time and the rank"
! said_since_mark | grep -Eq '^Stufe [1-3]\b' || fail "the level's frame said before the name prompt: $(said_since_mark | paste -sd'|')"
xdotool type --delay 40 "Kim"
press Return
panel_gone "the panel after Return in the name box"

# The clock and the level on request, then back out by keys alone.
set_mark
press t
hear '^[0-9]+ Sekunden? auf der Uhr; Brett 4x4, Stufe 1' "the clock and the level read with T"
press Escape
on_start "the start screen after Escape on the board"
press Escape
on_title "the title screen after Escape on the start screen"
tab_to '^Ende push button'
press Return
wait_for_end
grep -q '^Kim' "$folder/highscore.inf" || fail "the name typed is not in highscore.inf: $(head -n 3 "$folder/highscore.inf")"

# Nothing the game sent made Orca stumble, and no ticking clock was read.
no_bad_speech
! spoken | grep -Eq '^[0-9]+\.?$' || fail "a bare number (the ticking clock?) was spoken: $(spoken | grep -E '^[0-9]+\.?$' | head -n 3 | paste -sd'|')"
echo "PASS: a whole game on the 4x4 board in German played by keys, every step heard through Orca"
