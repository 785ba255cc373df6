#!/usr/bin/env bash
# Names the game did not type, under a real X server: a "highscore.inf" with
# commas, quotation marks, leading and trailing spaces, UTF-8 and Windows-1252
# letters, control characters, an overlong name and markup. The Fastest
# Times panel must show markup as the letters it is made of, and the board's
# "Exit" must write every name back as it was read: UTF-8 byte for byte,
# Windows-1252 as UTF-8, without control characters. A second run reads the
# rewritten file and writes it again unchanged.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
xspy=$(built libtessolo_badinput_xspy.so)
case_name="names"

# One name or time a case: table k (0 = 4x4 level 1), slot i, the line as
# stored in the file (printf escapes) and the line the game must write back.
#   k i  "in the file"                        "written back"
cases=(
    0 0 'Smith, John'                          'Smith, John'
    0 1 'Say "hi", ok'                         'Say "hi", ok'
    0 2 '   lead and trail   '                 '   lead and trail   '
    0 3 'Zo\303\253 \305\201ukasz \346\227\245\346\234\254' 'Zo\303\253 \305\201ukasz \346\227\245\346\234\254'
    0 4 'Jos\351 M\374ller \200\226'           'Jos\303\251 M\303\274ller \342\202\254\342\200\223'
    1 0 '<b>Bold</b>'                          '<b>Bold</b>'
    1 1 '<img src="Images/tessolo.jpg">'       '<img src="Images/tessolo.jpg">'
    1 2 '<font color="#00ff00">GREEN</font>'   '<font color="#00ff00">GREEN</font>'
    1 3 '&lt;b&gt; &amp;'                      '&lt;b&gt; &amp;'
    1 4 'Tab\there'                            'Tabhere'
    2 0 ''                                     ''
    2 1 'A\rB'                                 'AB'
)
long=$(printf 'x%.0s' $(seq 300))
# Times: 4x4 level 1 holds 11..15 and so on; spaces and leading zeros read as the number.
times=(
    0 0 11 11   0 1 12 12   0 2 13 13   0 3 14 14   0 4 15 15
    1 0 21 21   1 1 22 22   1 2 23 23   1 3 24 24   1 4 25 25
    2 0 31 31   2 1 32 32   2 2 33 33
    3 0 ' 41 ' 41   3 1 '007' 7
)

make_files() {
    local -a file written
    local n
    for n in $(seq 1 90); do
        if [ $((((n - 1) % 18))) -lt 9 ]; then file[n]=0; else file[n]=; fi
        written[n]=${file[n]}
    done
    for ((c = 0; c < ${#cases[@]}; c += 4)); do
        n=$((18 * cases[c + 1] + 10 + cases[c]))
        file[n]=${cases[c + 2]}
        written[n]=${cases[c + 3]}
    done
    n=$((18 * 2 + 10 + 2))
    file[n]=$long
    written[n]=${long:0:255}
    for ((c = 0; c < ${#times[@]}; c += 4)); do
        n=$((18 * times[c + 1] + 1 + times[c]))
        file[n]=${times[c + 2]}
        written[n]=${times[c + 3]}
    done
    # Lines as a file written elsewhere may have them: CR LF, a bare LF on
    # line 5, and no line end at all after the last line.
    : >"$1"
    : >"$2"
    for n in $(seq 1 90); do
        local end='\r\n'
        [ "$n" -eq 5 ] && end='\n'
        [ "$n" -eq 90 ] && end=
        printf "%b$end" "${file[n]}" >>"$1"
        printf '%b\r\n' "${written[n]}" >>"$2"
    done
}

folder_files() {
    check_lines "$folder/highscore.inf" 90
    cmp -s "$folder/highscore.inf" "$1" || {
        diff <(od -c "$1") <(od -c "$folder/highscore.inf") | head -n 20 >&2 || true
        fail "highscore.inf is not written back as expected"
    }
}

bare_folder names
printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
make_files "$folder/highscore.inf" "$work/expected.inf"
# The markup names name a picture that is there.
[ -f "$folder/Images/tessolo.jpg" ] || fail "the generated folder lacks Images/tessolo.jpg"

start_game
open_start_screen
check_start_screen 1 1 0
click $(level_button 0)
on_board 0 "the 4x4 board at level 1"

# The hand pointer is read from its file when the pointer comes over a command.
xdotool mousemove $(point Label3_3 4x4 50 36) sleep 0.2 mousemove $(point Label3_3 4x4 60 38)
pointer_made() { grep -q picture-pointer "$work/xspy.log"; }
until_true "the hand pointer" pointer_made || fail "no hand pointer over a command"

click $(at Label3_3 4x4)                       # Fastest Times
on_panel $blue "the Fastest Times panel in the board's colour"
import -window root "$work/panel.png"
# Level 2's rows hold the markup: the names Label8_5 to Label8_9.
# Plain text is yellow letters on the board's blue, every pixel a blend of the
# two (red = green, red + blue = 255): no picture, no green letters.
for r in 0 1 2 3; do
    strays=$(convert "$work/panel.png" -crop "$(area "Label8_$((5 + r))" fastest)" +repage \
        -fx '(abs(r-g) > 0.2 || abs(r+b-1) > 0.2) ? 1 : 0' -format '%[fx:mean]' info:)
    awk -v s="$strays" 'BEGIN { exit !(s < 0.01) }' \
        || fail "level 2 row $((r + 1)) shows more than yellow letters (stray share $strays)"
done
# "<b>Bold</b>" is eleven letters wide, not the four of a bold "Bold".
ink=$(convert "$work/panel.png" -crop "$(area Label8_5 fastest)" +repage -fuzz 30% -trim -format '%w' info:)
[ "$ink" -gt 70 ] || fail "the name <b>Bold</b> is only $ink pixels wide: shown as markup?"
# And the plain names of level 1 are on view too.
ink=$(convert "$work/panel.png" -crop "$(area Label8_0 fastest)" +repage -fuzz 30% -trim -format '%w' info:)
[ "$ink" -gt 60 ] || fail "the name 'Smith, John' is not on view ($ink pixels)"
click $continue_button
panel_gone "the board after Continue"

exit_board
check_options 1,1,1,0
folder_files "$work/expected.inf"
leave_game

# What the game wrote, it reads back and writes again unchanged.
case_name="names read back"
start_game
open_start_screen
click $(level_button 0)
on_board 0 "the 4x4 board at level 1"
exit_board
folder_files "$work/expected.inf"
leave_game

echo "PASS: names with commas, quotes, spaces, UTF-8, Windows-1252, control characters and markup"
