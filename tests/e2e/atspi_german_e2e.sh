#!/usr/bin/env bash
# The game in German as a screen reader finds it, through AT-SPI on a private
# session bus that this test starts and ends, under LANG=de_DE.UTF-8: the
# windows, commands and pictures by their German names, a piece by its
# picture and place and a cell by its place and regions in whole German
# sentences, the verdict's alert counting its seconds in German, and the
# Fastest Times row read as one German line.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=atspi_lib.sh
source "$(dirname "$0")/atspi_lib.sh" "$@"
cp -r "$game/translations" "$folder/"
start_game env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 QT_ACCESSIBILITY=1 \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
read_tree() { "${reader[@]}" "$@" || fail "the reader: $*"; }

# ---------------------------------------------------------------- title
on_title_corner=$(point Label5 title 3 3)
wait_screen "the title screen" "$front_corner $white" "$on_title_corner $black"
read_tree buttons "Tessolo" "OK" "Ende"
read_tree has "Tessolo" image "Tessolo, das Bilder-Logikrätsel" "Tessolo Games"
read_tree press "Tessolo" "OK"
on_start "the start screen after OK pressed through AT-SPI"

# ---------------------------------------------------------------- start screen
start="Tessolo: Wähle ein Spielfeld"
read_tree buttons "$start" "Die Regeln" "1" "2" "3" "Ende"
read_tree has "$start" "check box" "Ton an" "Uhr an"

"${reader[@]}" listen "$work/alerts.txt" >"$work/listener.log" 2>&1 &
listener_pid=$!
listening() { grep -q '^listening$' "$work/alerts.txt" 2>/dev/null; }
until_true "the reader listening" listening || fail "the reader does not listen: $(cat "$work/listener.log")"

read_tree press "$start" "1"
on_board 0 "the 4x4 board at level 1 after 1 pressed through AT-SPI"

# ---------------------------------------------------------------- board
board="Tessolo, Spielfeld 4x4"
read_tree buttons "$board" "Lösung zeigen" "Neues Rätsel" "Andere Bilder" "Von vorn" "Rekorde" "Ende"
read_tree named "$board" filler '[^,]+, Ziffer [1-4], Ablage, Platz ([1-9]|1[0-6])'
read_tree named "$board" filler 'Reihe [1-4], Spalte [1-4], [^,]+, vorgegeben, (blaues|türkises|oranges|grünes) Viertel(, auf einer Diagonale)?'
read_tree named "$board" filler 'Reihe [1-4], Spalte [1-4], leer, (blaues|türkises|oranges|grünes) Viertel(, auf einer Diagonale)?'
solve_board 0
heard_verdict() { grep -Eq '^alert\|Richtig in [0-9]+ Sekunden?!!!\|1$' "$work/alerts.txt"; }
until_true "the verdict's alert" heard_verdict \
    || fail "no reader was told of the verdict; it heard: $(cat "$work/alerts.txt")"
read_tree named "$board" filler 'Ablage, Platz ([1-9]|1[0-6]), leer'
read_tree named "$board" filler 'Reihe [1-4], Spalte [1-4], [^,]+, (blaues|türkises|oranges|grünes) Viertel(, auf einer Diagonale)?'
on_panel $red "the Fastest Times panel asking for a name"
read_tree buttons "Tessolo Rekorde" "Weiter"
read_tree text "Tessolo Rekorde" '1\. [0-9]+ Sekunden?'
read_tree has "Tessolo Rekorde" text "Dein Name"

read_tree press "$board" "Ende"
on_start "the start screen after the board's Exit pressed through AT-SPI"
read_tree press "$start" "Ende"
wait_screen "the title screen after the start screen's Exit" "$front_corner $white" "$on_title_corner $black"
read_tree buttons "Tessolo" "Zurück" "Ende"
read_tree press "Tessolo" "Ende"
wait_for_end

echo "PASS: the game in German read and pressed through AT-SPI"
