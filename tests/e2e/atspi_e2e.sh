#!/usr/bin/env bash
# The game as a screen reader finds it, through AT-SPI on a private session
# bus that this test starts and ends: every command of the title screen, the
# start screen and a board is a named button with a Press action; the title's
# "OK" pressed through AT-SPI opens the start screen, as the screen shows;
# a level button pressed so opens the board; the verdict of a solved board is
# an alert a reader is told of as it shows; a piece in the tray reads by its
# picture and place, a cell by its place, its piece or its regions, and an
# empty tray place as such, as they lie before and after the solve; the board's and the start screen's
# "Exit" and the title's "Exit" pressed so end the game.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=atspi_lib.sh
source "$(dirname "$0")/atspi_lib.sh" "$@"
start_game env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
read_tree() { "${reader[@]}" "$@" || fail "the reader: $*"; }

# ---------------------------------------------------------------- title
on_title "title screen"
read_tree buttons "Tessolo" "OK" "Exit"
read_tree has "Tessolo" image "Tessolo, the picture logic puzzle" "Tessolo Games"
read_tree press "Tessolo" "OK"
on_start "the start screen after OK pressed through AT-SPI"
wait_for $corner $backdrop "the backdrop after OK pressed through AT-SPI"

# ---------------------------------------------------------------- start screen
start="Tessolo: choose a board"
read_tree buttons "$start" "The Rules" "1" "2" "3" "Exit"
read_tree has "$start" "check box" "Play Sound" "Timers On"
read_tree has "$start" "radio button" "4x4" "5x5" "6x6"
read_tree has "$start" link "www.example.com/tessolo"

# A reader told of every alert from here on.
"${reader[@]}" listen "$work/alerts.txt" >"$work/listener.log" 2>&1 &
listener_pid=$!
listening() { grep -q '^listening$' "$work/alerts.txt" 2>/dev/null; }
until_true "the reader listening" listening || fail "the reader does not listen: $(cat "$work/listener.log")"

read_tree press "$start" "1"
on_board 0 "the 4x4 board at level 1 after 1 pressed through AT-SPI"

# ---------------------------------------------------------------- board
board="Tessolo 4x4 board"
read_tree buttons "$board" "Show solution" "New Puzzle" "Change Pictures" "Start again" "Fastest Times" "Exit"
read_tree press "$board" "Change Pictures"
read_tree buttons "$board" "Show Rules" "Dice" "Playing cards" "Vehicles"
read_tree press "$board" "Show Rules"
# The pieces and cells, by picture and place.
read_tree named "$board" filler '[^,]+, digit [1-4], tray place ([1-9]|1[0-6])'
# A filled cell reads once, as the cell naming its piece.
read_tree named "$board" filler 'Row [1-4], column [1-4], [^,]+, given, (blue|turquoise|orange|green) quarter(, on a diagonal)?'
read_tree named "$board" filler 'Row [1-4], column [1-4], empty, (blue|turquoise|orange|green) quarter(, on a diagonal)?'
solve_board 0
heard_verdict() { grep -Eq '^alert\|Correct in [0-9]+ seconds!!!\|1$' "$work/alerts.txt"; }
until_true "the verdict's alert" heard_verdict \
    || fail "no reader was told of the verdict; it heard: $(cat "$work/alerts.txt")"
# The pieces the player put in read in their cells now, their tray places as empty.
read_tree named "$board" filler 'Tray place ([1-9]|1[0-6]), empty'
read_tree named "$board" filler 'Row [1-4], column [1-4], [^,]+, (blue|turquoise|orange|green) quarter(, on a diagonal)?'
# The new fastest time asks for a name; its row reads as one line.
on_panel $red "the Fastest Times panel asking for a name"
read_tree buttons "Tessolo Fastest Times" "Continue"
read_tree text "Tessolo Fastest Times" '1\. [0-9]+ seconds?'
read_tree has "Tessolo Fastest Times" text "Your name"

read_tree press "$board" "Exit"
on_start "the start screen after the board's Exit pressed through AT-SPI"
read_tree press "$start" "Exit"
on_title "the title screen after the start screen's Exit pressed through AT-SPI"
read_tree buttons "Tessolo" "Cancel" "Exit"
read_tree press "Tessolo" "Exit"
wait_for_end
check_options 1,1,1,0

echo "PASS: the title, the start screen and a board read and pressed through AT-SPI"
