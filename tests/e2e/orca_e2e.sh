#!/usr/bin/env bash
# A whole game played by ear: Debian's Orca started on the test's own X
# server and private session bus, the game played from the title to the
# verdict with keys alone on the 4x4 board at level 1 with Timers On, and
# what Orca says (the "SPEECH OUTPUT" lines of its debug file) checked at each
# step: the buttons without a key binding after their names, the board
# cursor's place on each arrow, what a digit placed, a row read on request,
# the verdict, the Fastest Times prompt with the time and the rank, and a
# hint's three stages on a new puzzle (the note on the first stage alone).
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=orca_lib.sh
source "$(dirname "$0")/orca_lib.sh" "$@"

shipped_folder game
start_game env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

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
hear '^Row [1-4], column [1-4], empty, (blue|turquoise|orange|green) quarter' "the cursor's first place"

# The shapes, which the board reader tells apart at a glance, chosen by keys.
tab_to '^Change Pictures push button'
set_mark
press Return
hear '^Show Rules\. Select a picture: eight picture sets' "the chooser opened"
tab_to '^Shapes push button'
set_mark
press Return
hear '^New puzzle with Shapes' "the picture set chosen"
set_mark
press Escape
hear '^Picture sets closed' "the chooser closed by Escape"
hear '^Row [1-4], column [1-4], empty, ' "the cursor's place again after the choice"

said_place='^Row %d, column %d, '
said_row='^Row %d: .*empty.*; missing: '
said_placed='^[A-Z][^,]* in row %d, column %d'
fill_board_by_ear

# The verdict, as it appears, then the prompt of the new fastest time.
hear '^Correct in [0-9]+ seconds?!!!' "the verdict"
on_panel $red "the Fastest Times panel asking for a name"
hear '^[0-9]+ seconds?, fastest of 4x4 level 1: type your name' "the name prompt with the time and the rank"
! said_since_mark | grep -Eq '^Level [1-3]\b' || fail "the level's frame said before the name prompt: $(said_since_mark | paste -sd'|')"
xdotool type --delay 40 "Kim"
set_mark
press Return
panel_gone "the panel after Return in the name box"
hear '^Your name is kept: Kim' "the board saying the name was kept"

# A hint on a new puzzle, each stage heard as it appears: where to look
# (with the note that no fastest time is recorded now), why, and the piece.
tab_to '^New Puzzle push button'
set_mark
press Return
hear '^New puzzle' "a new puzzle"
set_mark
press h
hear '^Look at (row|column|the) ' "the hint's pointer"
hear 'no fastest time is recorded for this puzzle' "the first hint's note"
set_mark
press h
hear '^(In |Only |Take )' "the hint's reason"
! heard_line 'no fastest time is recorded' || fail "the hint's note said again with its reason"
set_mark
press h
hear ' (is now in row [1-4], column [1-4]|went back to the tray)' "the hint's piece"

# The clock and the level on request, then back out by keys alone.
set_mark
press t
hear '^[0-9]+ seconds? on the clock; 4x4 board, level 1' "the clock and the level read with T"
press Escape
on_start "the start screen after Escape on the board"

# Down through the board sizes to the last one, and past it the end is said.
for i in $(seq 20); do
    set_mark
    press Tab
    until_true "a stop after Tab" heard_line '(button|link)' ||
        fail "Tab on the start screen was not read: $(said_since_mark | paste -sd'|')"
    heard_line 'radio button' && break
done
heard_line 'radio button' || fail "Tab never reached a board size"
for i in 1 2 3; do
    set_mark
    press Down
    until_true "Down on a board size" heard_line '(radio button|^Bottom edge)' ||
        fail "Down on a board size said nothing: $(said_since_mark | paste -sd'|')"
    heard_line '^Bottom edge' && break
done
heard_line '^Bottom edge' || fail "Down past the last board size did not say the end: $(said_since_mark | paste -sd'|')"
set_mark
press Down
hear '^Bottom edge' "Down again past the last board size"
press Escape
on_title "the title screen after Escape on the start screen"
tab_to '^Exit push button'
press Return
wait_for_end
grep -q '^Kim' "$folder/highscore.inf" || fail "the name typed is not in highscore.inf: $(head -n 3 "$folder/highscore.inf")"

# Nothing the game sent made Orca stumble, and no ticking clock was read.
no_bad_speech
! spoken | grep -Eq '^[0-9]+\.?$' || fail "a bare number (the ticking clock?) was spoken: $(spoken | grep -E '^[0-9]+\.?$' | head -n 3 | paste -sd'|')"
echo "PASS: a whole game on the 4x4 board played by keys, every step heard through Orca"
