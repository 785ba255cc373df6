#!/usr/bin/env bash
# The program's command line, black box: --help and --version answer without
# any display and end; a wrong argument is refused with a hint; with no
# display at all, or one that cannot be opened, the program says in one line
# that it needs a graphical desktop and ends with status 1 (not Qt's abort);
# a folder --game-folder names that cannot be played in is refused in one
# line, in the player's language, with status 2; and Qt's offscreen
# platform still starts the game, as the tests need.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
take_folders "$@"
need_game
new_work
copy_game game
program=$folder/tessolo

# Runs the program with no display of any kind: run STATUS_FILE ARGS...
# stdout to $work/out, stderr to $work/err; ends it should it hang.
run() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${extra_env[@]}" \
        timeout 60 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    echo "$status"
}
extra_env=()

[ "$(run --help)" -eq 0 ] || fail "--help ended with $(run --help): $(cat "$work/err")"
grep -q '^Usage: tessolo' "$work/out" || fail "--help shows no usage: $(cat "$work/out")"
grep -q -- '--game-folder <DIR>' "$work/out" || fail "--help does not offer --game-folder"
grep -q -- '--version' "$work/out" || fail "--help does not offer --version"
[ ! -s "$work/err" ] || fail "--help wrote to stderr: $(cat "$work/err")"

[ "$(run --version)" -eq 0 ] || fail "--version did not end with 0"
grep -Eqx 'tessolo [0-9]+\.[0-9]+\.[0-9]+' "$work/out" || fail "--version printed '$(cat "$work/out")'"

[ "$(run --no-such-option)" -eq 2 ] || fail "an unknown option did not end with 2"
grep -q 'no-such-option' "$work/err" || fail "an unknown option is not named: $(cat "$work/err")"
grep -q 'tessolo --help' "$work/err" || fail "an unknown option gives no hint"

one_line_about_the_desktop() {
    [ "$1" -eq 1 ] || fail "$2: the program ended with $1, not 1: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$2: not one line: $(cat "$work/err")"
    grep -q 'needs a graphical desktop' "$work/err" || fail "$2: '$(cat "$work/err")'"
    [ ! -s "$work/out" ] || fail "$2: wrote to stdout"
}
one_line_about_the_desktop "$(run)" "no display"

# A display nobody serves.
n=1999
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
extra_env=(DISPLAY=:$n)
one_line_about_the_desktop "$(run)" "the display :$n that cannot be opened"
grep -q ":$n" "$work/err" || fail "the display :$n is not named: $(cat "$work/err")"

# The want of a desktop, and a --language the game does not speak, said in the
# player's language as their real locale names it (English word for word as
# it always was): LOCALE|DISPLAY|ARGUMENTS|STATUS|LINES, the lines of stderr
# split at '|', DISPLAY empty for none and @N for the one nobody serves.
while IFS='|' read -r locale display arguments want said; do
    [ -n "$locale" ] || continue
    case_name="$locale, '$arguments', display '$display'"
    extra_env=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale")
    [ -z "$display" ] || extra_env+=(DISPLAY=:$n)
    said=${said//@N/:$n}
    read -ra case_args <<<"$arguments"
    status=$(run "${case_args[@]}")
    [ "$status" -eq "$want" ] || fail "ended with $status, not $want: $(cat "$work/err")"
    [ "$(cat "$work/err")" = "${said//|/$'\n'}" ] || fail "said '$(cat "$work/err")', not '$said'"
    [ ! -s "$work/out" ] || fail "wrote to stdout: $(cat "$work/out")"
done <<'EOF_CASES'
C|||1|tessolo: Tessolo needs a graphical desktop (an X11 or Wayland display), and none was found.
C|@N||1|tessolo: Tessolo needs a graphical desktop: the display @N could not be opened.
de_DE.UTF-8|||1|tessolo: Tessolo braucht eine grafische Arbeitsumgebung (eine X11- oder Wayland-Anzeige), und es wurde keine gefunden.
de_DE.UTF-8|@N||1|tessolo: Tessolo braucht eine grafische Arbeitsumgebung: die Anzeige @N ließ sich nicht öffnen.
C||--language xx|2|tessolo: --language takes de, fr, es or en.|Try 'tessolo --help'.
de_DE.UTF-8||--language xx|2|tessolo: --language nimmt de, fr, es oder en.|Mehr dazu: „tessolo --help“.
EOF_CASES
case_name=

# --game-folder DIR that cannot be played in: one line saying why, in the
# player's language as its real locale names it, and status 2, before any
# window; English word for word as it always was. A folder inside the
# installed data (here one that XDG_DATA_DIRS names), there or still to be
# made, is refused before anything is made in it, with no word from Qt even
# where XDG_RUNTIME_DIR is unset (as under su or cron).
bad=$work/refused
installed=$work/xdg/games/tessolo
mkdir -p "$bad/closed" "$bad/locked" "$installed/Images" "$installed/wav"
echo "a file" >"$bad/a-file"
ln -s "$bad/nowhere" "$bad/dangling"
chmod 000 "$bad/closed"
chmod 555 "$bad/locked"
long=$bad/$(printf 'n%.0s' {1..300})   # longer than a name on disk may be
declare -A folder_of=([file]=$bad/a-file [below-file]=$bad/a-file/below [no-parent]=$bad/no/such/folder
    [link]=$bad/dangling [closed]=$bad/closed [locked]=$bad/locked/new [long]=$long [installed]=$installed
    [in-installed]=$installed/mine)
declare -A above_of=([below-file]=$bad/a-file [no-parent]=$bad/no/such [locked]=$bad/locked [long]=$bad)
# CASE|WHO|LINE, WHO the player: en (LANG=C), de, fr or es (their real
# locales), en-de (--language en in the German locale); in LINE @F is the
# folder and @A the folder above it.
while IFS='|' read -r name who line; do
    [ -n "$name" ] || continue
    case_name="--game-folder, $name, $who"
    dir=${folder_of[$name]}
    line=${line//@F/$dir}
    line=${line//@A/${above_of[$name]:-}}
    asked=()
    case $who in
        en) locale=C ;;
        en-de) locale=de_DE.UTF-8 asked=(--language en) ;;
        *) locale=${who}_${who^^}.UTF-8 ;;
    esac
    extra_env=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u XDG_RUNTIME_DIR LANG="$locale" QT_QPA_PLATFORM=offscreen
        XDG_DATA_DIRS="$work/xdg")
    status=$(run "${asked[@]}" --game-folder "$dir")
    [ "$status" -eq 2 ] || fail "ended with $status, not 2: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line: $(cat "$work/err")"
    [ "$(cat "$work/err")" = "tessolo: $line" ] || fail "said '$(cat "$work/err")', not 'tessolo: $line'"
    [ ! -s "$work/out" ] || fail "wrote to stdout: $(cat "$work/out")"
done <<'EOF_CASES'
file|en|cannot play in the game folder: @F is not a folder.
file|de|im Spielordner lässt sich nicht spielen: @F ist kein Ordner.
file|fr|impossible de jouer dans le dossier de jeu : @F n'est pas un dossier.
file|es|no se puede jugar en la carpeta de juego: @F no es una carpeta.
below-file|en|cannot play in the game folder: cannot make the folder @F: @A is not a folder.
below-file|de|im Spielordner lässt sich nicht spielen: der Ordner @F lässt sich nicht anlegen: @A ist kein Ordner.
no-parent|en|cannot play in the game folder: cannot make the folder @F: @A is not a folder.
no-parent|de|im Spielordner lässt sich nicht spielen: der Ordner @F lässt sich nicht anlegen: @A ist kein Ordner.
no-parent|fr|impossible de jouer dans le dossier de jeu : le dossier @F ne peut pas être créé : @A n'est pas un dossier.
no-parent|es|no se puede jugar en la carpeta de juego: la carpeta @F no se puede crear: @A no es una carpeta.
link|en|cannot play in the game folder: @F is a link to nothing.
link|de|im Spielordner lässt sich nicht spielen: @F ist eine Verknüpfung ins Leere.
link|fr|impossible de jouer dans le dossier de jeu : @F est un lien qui ne mène nulle part.
link|es|no se puede jugar en la carpeta de juego: @F es un enlace que no lleva a nada.
closed|en|cannot play in the game folder: the folder @F cannot be read.
closed|de|im Spielordner lässt sich nicht spielen: der Ordner @F lässt sich nicht lesen.
closed|fr|impossible de jouer dans le dossier de jeu : le dossier @F ne peut pas être lu.
closed|es|no se puede jugar en la carpeta de juego: la carpeta @F no se puede leer.
locked|en|cannot play in the game folder: cannot make the folder @F: @A cannot be written.
locked|de|im Spielordner lässt sich nicht spielen: der Ordner @F lässt sich nicht anlegen: in @A lässt sich nicht schreiben.
locked|fr|impossible de jouer dans le dossier de jeu : le dossier @F ne peut pas être créé : @A n'est pas accessible en écriture.
locked|es|no se puede jugar en la carpeta de juego: la carpeta @F no se puede crear: no se puede escribir en @A.
long|en|cannot play in the game folder: cannot make the folder @F: File name too long.
long|en-de|cannot play in the game folder: cannot make the folder @F: File name too long.
long|de|im Spielordner lässt sich nicht spielen: der Ordner @F lässt sich nicht anlegen: Der Dateiname ist zu lang.
long|fr|impossible de jouer dans le dossier de jeu : le dossier @F ne peut pas être créé : Nom de fichier trop long.
long|es|no se puede jugar en la carpeta de juego: la carpeta @F no se puede crear: Nombre de fichero demasiado largo.
installed|en|cannot play in the game folder: @F holds the installed game, which is not a player's; name a folder of your own.
installed|de|im Spielordner lässt sich nicht spielen: @F enthält das installierte Spiel, das keinem Spieler gehört; nenne einen eigenen Ordner.
installed|fr|impossible de jouer dans le dossier de jeu : @F contient le jeu installé, qui n'est à aucun joueur ; donne un dossier à toi.
installed|es|no se puede jugar en la carpeta de juego: @F contiene el juego instalado, que no es de ningún jugador; indica una carpeta tuya.
in-installed|en|cannot play in the game folder: @F holds the installed game, which is not a player's; name a folder of your own.
in-installed|de|im Spielordner lässt sich nicht spielen: @F enthält das installierte Spiel, das keinem Spieler gehört; nenne einen eigenen Ordner.
EOF_CASES
case_name=
chmod 755 "$bad/closed" "$bad/locked"
[ ! -e "$bad/no" ] && [ ! -e "$bad/locked/new" ] && [ ! -e "$installed/mine" ] \
    || fail "--game-folder made a folder it refused"
extra_env=()

# Offscreen, with no display: the game starts (it makes the folder it is sent to).
extra_env=(QT_QPA_PLATFORM=offscreen)
env -u DISPLAY -u WAYLAND_DISPLAY "${extra_env[@]}" "$program" --game-folder "$work/named" \
    >"$work/game.log" 2>&1 &
game_pid=$!
until_true "the offscreen start" test -f "$work/named/lastgame.inf" || fail "the game did not start on the offscreen platform"
cmp -s "$work/named/lastgame.inf" "$folder/lastgame.inf" || fail "the named folder was not seeded from the game's own"
check_running "the offscreen game"

echo "PASS: --help, --version, a wrong option, no display, an unopenable display, both and a --language it does not speak in German too, a folder refused in four languages, offscreen"
