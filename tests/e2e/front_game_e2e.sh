#!/usr/bin/env bash
# A whole game through the front screens under Xvfb, with real pointer and
# keyboard events: a fresh game folder with the shipped default files, "OK",
# the options ticked, 5x5 at level 2, the puzzle solved by dragging, a name
# typed at the new fastest time, then "Exit" from the board, the start screen
# and the title. The saved files are then checked line by line. A second run
# in a game folder that cannot be written leaves from a board without a
# message, changes no file, and shows the start screen.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"

# ---------------------------------------------------------------- first run
shipped_folder first
[ "$(wc -l <"$folder/lastgame.inf")" -eq 4 ] || fail "the shipped lastgame.inf is not 4 lines"

start_game
on_title "title screen"
click $ok_button
wait_for $corner $backdrop "backdrop after OK"
on_start "start screen after OK"
toggle_box sound; toggle_box sound             # Play Sound off and on again
toggle_box timers; toggle_box timers           # Timers On off and on again
check_start_screen 1 1 0
open_board 1 1                                 # 5x5 at level 2
solve_board 1

# One second after the last drop: the verdict, and the name box of the new time.
# The keys reach the game before the click on "Exit", in the order sent.
on_panel $red "the Fastest Times panel asking for a name"
xdotool type --delay 40 "Zoe E2E"
exit_board
wait_for $corner $backdrop "backdrop behind the start screen"
leave_game

# The saved files, line by line, every line ended by CR LF.
check_options 1,1,1,1
scores=$folder/highscore.inf
check_lines "$scores" 90
# 5x5 level 2 is table 4: its fastest time on line 5, its name on line 14.
t=$(line_of "$scores" 5)
[[ "$t" =~ ^[1-9][0-9]*$ ]] || fail "no time in the 5x5 level 2 slot: '$t'"
[ "$(line_of "$scores" 14)" = "Zoe E2E" ] || fail "the name is '$(line_of "$scores" 14)', not 'Zoe E2E'"
for n in $(seq 1 90); do
    [ "$n" -eq 5 ] || [ "$n" -eq 14 ] || {
        block=$(((n - 1) % 18))
        expected=0
        [ "$block" -ge 9 ] && expected=
        [ "$(line_of "$scores" "$n")" = "$expected" ] || fail "highscore.inf line $n is '$(line_of "$scores" "$n")'"
    }
done

# ---------------------------------------------------------------- second run
# A game folder nobody may write to, and the game run as a user who is not root.
shipped_folder second
mkdir -p "$work/home"
chown 65534:65534 "$work/home"
chmod -R a-w "$folder"
cp -p "$folder/lastgame.inf" "$work/lastgame.before"
cp -p "$folder/highscore.inf" "$work/highscore.before"
touch "$work/stamp"

start_game setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$work/home" XDG_RUNTIME_DIR="$work/home"
open_start_screen
click $(level_button 0)                        # level 1 on 4x4
on_board 0 "the 4x4 board at level 1"
click $board_exit                              # the board's Exit: saving fails
on_start "start screen after a failed save"
# A message would come up with the start screen; the board goes just after it.
wait_windows 2 "the backdrop and the start screen alone after a failed save"
cmp -s "$folder/lastgame.inf" "$work/lastgame.before" || fail "lastgame.inf changed in a read-only folder"
cmp -s "$folder/highscore.inf" "$work/highscore.before" || fail "highscore.inf changed in a read-only folder"
[ -z "$(find "$folder" -newer "$work/stamp" -print -quit)" ] || fail "a file appeared in the read-only folder"
leave_game
chmod -R u+w "$folder"

# ---------------------------------------------------------------- a wider screen
# Beyond 1024 pixels the start screen offers "Hide Desktop", which takes the
# backdrop away and brings it back behind the start screen.
stop_x
start_x 1280x1024
screen_layout 1280x1024
folder=$work/first
start_game
# The front screens are centred: the same points lie elsewhere on this screen.
wait_screen "title screen on a wide screen" "$front_corner $white" "$title_ok $black"
click $ok_button
wait_screen "start screen on a wide screen" "$front_corner $white" "$start_gap $white" "$corner $backdrop"
hide_desktop=$(point Check3 start 7 12)
click $hide_desktop                            # Hide Desktop off
wait_for $corner $black "the desktop after unticking Hide Desktop"
click $hide_desktop                            # and on again
wait_for $corner $backdrop "the backdrop after ticking Hide Desktop"
wait_screen "the start screen in front of the backdrop" "$front_corner $white" "$start_gap $white"
click $start_exit                              # the start screen's Exit
wait_screen "title screen on a wide screen" "$front_corner $white" "$title_ok $black"
click $title_exit
wait_for_end

echo "PASS: a whole game through the front screens, a read-only game folder, and Hide Desktop"
