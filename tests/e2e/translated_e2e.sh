#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
# The game in each of its translated languages (translations/languages.txt)
# under Xvfb, each in its real locale
# (LANG=de_DE.UTF-8, ...): a whole game from the title screen through the
# start screen, the rules of each size, the three boards, a 4x4 puzzle solved
# by dragging, the Fastest Times panel asking for a name, a name typed, and
# "Exit" from the board, the start screen and the title. On every screen the
# lettering of each text element is read off the screen and must keep within
# its element (tessolo_ink_checker). The saved files must then hold exactly
# what the English game writes for that time and name. The help comes in the
# language asked for by --language or LANGUAGE, and an English or unknown
# language shows the English screens to the pixel.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
checker=$(built tessolo_ink_checker)

lang=
# The screen on view, SCREEN of the layout, keeps every element's words
# within it (but those of $unread), and each NAME shows words:
# words_fit SCREEN WHAT NAME...
unread=
words_fit() {
    local screen=$1 what=$2 name
    shift 2
    import -window root "$work/$lang-$screen.png"
    # shellcheck disable=SC2086
    "$checker" "$work/$lang-$screen.png" "$screen" $unread >"$work/ink.txt" ||
        fail "$what in $lang: words cut off: $(grep ' cut' "$work/ink.txt" | paste -sd';')"
    for name in "$@"; do
        grep -qx "$name ink" "$work/ink.txt" || fail "$what in $lang: $name shows no words ($(grep "^$name " "$work/ink.txt"))"
    done
}
# The title screen, told from the start screen by the inside of its first
# command, black whatever the command's words.
title_corner=$(point Label5 title 3 3)
on_title() {
    wait_screen "${1:-the title screen}" "$front_corner $white" "$title_corner $black"
}
leave_game() {
    click $start_exit
    on_title "the title screen after the start screen's Exit"
    click $title_exit
    wait_for_end
}
on_rules() {
    wait_screen "$1" "$(point window rules 5 5) $white" "$(point Label3_0 rules 4 4) $black"
}
# Waits until the rules screen shows another rule than the digest given.
rule_changed() { area_differs "$(area Label1_2 rules)" "$1"; }

# ---------------------------------------------------------------- the help
"$game/tessolo" --language de --help | grep -q -- "--language <CODE>" || fail "the German help names no --language"
"$game/tessolo" --language de --help | grep -q "Diese Hilfe zeigen" || fail "--language de gives no German help"
LANGUAGE=es LANG=C.UTF-8 "$game/tessolo" --help | grep -q "Mostrar esta ayuda" || fail "LANGUAGE=es gives no Spanish help"
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=fr_FR.UTF-8 "$game/tessolo" --help | grep -q "Afficher cette aide" ||
    fail "LANG=fr_FR.UTF-8 gives no French help"
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "$game/tessolo" --help | grep -q "Show this help" ||
    fail "LANG=C gives no English help"

# ---------------------------------------------------------------- each language
declare -A name_of=([en]="Ann English" [de]="Jörg Müßig" [fr]="Zoé Françoise" [es]="Iñigo Peña")
for lang in ${E2E_LANGUAGES:-$(translated_languages)}; do
    copy_game "$lang"
    printf '1\r\n1\r\n1\r\n2\r\n' >"$folder/lastgame.inf"      # sound and clock on, 6x6 last
    empty_scores | write_scores "$folder/highscore.inf"
    locale=$(language_locale "$lang")
    name=${name_of[$lang]:-${name_of[en]}}   # a name in the language's letters, where the test has one
    start_game env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale"

    on_title "the title screen"
    words_fit title "the title screen" Label5 Label7 Label2
    click $ok_button
    on_start "the start screen after OK"
    words_fit start "the start screen" Label2_1 Option1_0 Option1_1 Option1_2 Label6 Check1 Check2 Label2_0 \
        Label3_0 Label5

    # The rules of each size.
    click $(at Label6 start)
    on_rules "the rules screen"
    words_fit rules "the 4x4 rules" Option1_0 Option1_1 Option1_2 Label1_6 Label1_0 Label1_2 Label1_3 Label1_1 \
        Label1_4 Label3_0
    for size in 1 2; do
        before=$(area_digest "$(area Label1_2 rules)")
        click $(point Option1_$size rules 8 16)
        until_true "the rules of size $size" rule_changed "$before" || fail "the rules did not change to size $size"
        words_fit rules "the rules of size $size" Label1_6 Label1_2
    done
    click $(at Label3_0 rules)
    on_start "the start screen after the rules"

    # The three boards, and the 4x4 one solved with the clock on.
    for size in 1 2 0; do
        open_board $size 0
        words_fit "$(board_screen $size)" "board $size" Label3_0 Label3_1 Label3_2 Label3_4 Label3_5 Label2_3 \
            Label1_0 Label1_1
        [ "$size" -eq 0 ] || exit_board
    done
    solve_board 0
    on_panel $red "the Fastest Times panel asking for a name"
    # The name box lies over the first row's name and reaches into the level
    # heading above it; the other levels' headings read the same but a digit.
    unread="Label8_0 Label6_0" words_fit fastest "the Fastest Times panel" Label2 Label3_0 Label6_1 Label6_2 \
        Label1 Label9_0
    # Typed as a player of that language types it, on that language's keyboard.
    setxkbmap "$([ "$lang" = en ] && echo us || echo "$lang")" || fail "no $lang keyboard layout"
    xdotool type --delay 40 "$name"
    setxkbmap us
    click $continue_button
    panel_gone "the board after Continue"
    wait_for_not $panel_floor $red "the board after Continue"
    words_fit 4x4 "the verdict" Label7 Label2_0 Label2_1 Label2_2 Label3_3
    exit_board
    leave_game

    # The saved files as the English game writes them: the options, and the
    # 4x4 level 1 time (line 1) and name (line 10) in otherwise empty tables.
    check_options 1,1,1,0
    scores=$folder/highscore.inf
    t=$(line_of "$scores" 1)
    [[ "$t" =~ ^[1-9][0-9]*$ ]] || fail "in $lang: no time in the 4x4 level 1 slot: '$t'"
    empty_scores | awk -v t="$t" -v n="$name" 'NR == 1 { $0 = t } NR == 10 { $0 = n } { print }' |
        write_scores "$work/expected.inf"
    cmp -s "$scores" "$work/expected.inf" || fail "in $lang: highscore.inf is not what the English game writes"
done

# ---------------------------------------------------------------- English
# An English, a C and an unknown language: the same screens, to the pixel.
lang=en
screens_of() {
    copy_game "english-$1"
    shift
    # The game as the menu would start it with --language en.
    printf '#!/bin/sh\nexec "$(dirname "$0")/tessolo" --language en "$@"\n' >"$folder/tessolo-en"
    chmod +x "$folder/tessolo-en"
    start_game "$@"
    on_title "the title screen"
    import -window root -depth 8 "rgb:$folder.title.rgb"
    click $ok_button
    on_start "the start screen"
    import -window root -depth 8 "rgb:$folder.start.rgb"
    leave_game
}
screens_of c env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C
screens_of unknown env -u LC_ALL -u LC_MESSAGES LANGUAGE=xx:xx_XX LANG=xx_XX.UTF-8
program=./tessolo-en screens_of asked env LANG=de_DE.UTF-8
program=
for screen in title start; do
    for run in unknown asked; do
        cmp -s "$work/english-c.$screen.rgb" "$work/english-$run.$screen.rgb" ||
            fail "the $screen screen of the $run English run differs from LANG=C"
    done
done

echo "PASS: the game in German, French and Spanish, every text within its element; English as ever"
