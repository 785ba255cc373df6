# What the games played by ear share: a private session bus, the
# accessibility bus and its registry, an X server with openbox, and Debian's
# Orca, whose debug file is written a line at a time and read as what it says.
# A script sources it first, with its own arguments:
#   source "$(dirname "$0")/orca_lib.sh" "$@"

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
# A session bus of our own, which ends with the test.
on_private_bus "$@"
launcher=/usr/libexec/at-spi-bus-launcher
registryd=/usr/libexec/at-spi2-registryd
launcher_pid=
registry_pid=
orca_pid=

take_folders "$@"
need_game
need_tools xdotool dbus-send openbox /usr/bin/orca speech-dispatcher pulseaudio pactl
[ -x "$launcher" ] && [ -x "$registryd" ] || fail "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
new_work
trap 'stop "$orca_pid"; stop "$game_pid"; stop "$registry_pid"; stop "$launcher_pid"; stop_speech; cleanup' EXIT
# A sound server of our own, so that the speech always has somewhere to go:
# with the speech server's sound plugins installed and no server to reach,
# Orca speaks once and then waits on its speech for ever.
start_pulse speech

# The accessibility bus and its registry, on our session bus.
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
a11y_bus_up() {
    kill -0 "$launcher_pid" 2>/dev/null || fail "the accessibility bus launcher ended: $(cat "$work/launcher.log")"
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
until_true "the accessibility bus" a11y_bus_up || fail "the accessibility bus did not start"
"$registryd" >"$work/registry.log" 2>&1 &
registry_pid=$!

start_x
start_wm

# Orca, with a home of its own (its settings, speech-dispatcher's socket and
# logs), its debug file written a line at a time.
orca_home=$work/orca-home
mkdir -p "$orca_home"
speech=$work/speech.log
: >"$speech"
HOME=$orca_home XDG_CONFIG_HOME=$orca_home/.config XDG_DATA_HOME=$orca_home/.local/share \
    /usr/bin/python3 "$(dirname "$0")/orca_line_buffered.py" "$speech" >"$work/orca.log" 2>&1 &
orca_pid=$!
# speech-dispatcher, which Orca starts on demand, outlives it: it is ended by its pid file.
stop_speech() {
    local pidfile
    for pidfile in "$orca_home"/.cache/speech-dispatcher/pid/*.pid "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null || true
    done
}
orca_ready() {
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended: $(tail -n 5 "$work/orca.log")"
    grep -q "About to launch Orca\|ORCA: Starting\|Orca is ready\|SPEECH OUTPUT" "$speech"
}
until_true "Orca" orca_ready || fail "Orca did not start: $(tail -n 5 "$work/orca.log")"

# What Orca said, one utterance a line, from the mark on.
# A line is SPEECH OUTPUT: 'words' then the voice, which starts with its own
# brace: the words end at the quote before it, not at an apostrophe ("l'aide").
spoken() { grep -a "SPEECH OUTPUT: '" "$speech" | sed -E -e "s/^.*SPEECH OUTPUT: '//" -e "s/'( voice=[A-Za-z_-]+)? ?(\{.*)?$//" || true; }
# Fails when Orca was sent something it cannot speak, showing what it was sent.
no_bad_speech() {
    ! grep -a -q "bad content sent to speak" "$speech" ||
        fail "Orca was sent something it cannot speak: $(grep -a -B 12 "bad content sent to speak" "$speech" | grep -a "EVENT\|bad content" | tail -n 6 | paste -sd'|')"
}
mark=0
set_mark() { mark=$(spoken | wc -l); }
said_since_mark() { spoken | tail -n +"$((mark + 1))"; }
heard_line() { said_since_mark | grep -Eq "$1"; }
# Waits until Orca said a line matching REGEX since the mark: hear REGEX WHAT
hear() {
    until_true "$2" heard_line "$1" ||
        fail "$2: Orca did not say /$1/; since the mark it said: $(said_since_mark | tail -n 15 | paste -sd'|')"
}

# A key as a player presses it: press KEY...
press() { xdotool key "$@"; }
# Presses Tab until Orca names a command matching REGEX: tab_to REGEX
tab_to() {
    local i
    for i in $(seq 20); do
        set_mark
        press Tab
        hear 'push button' "a command after Tab"
        heard_line "$1" && return 0
    done
    fail "Tab never reached /$1/"
}

# Fills the 4x4 board by keys alone, read off the screen by the solver: the
# cursor walks to each empty cell, R reads the first one's row, and a digit
# puts its picture in. What Orca says at each step is checked in the game's
# language, from printf patterns the script sets: said_place (row, column),
# said_row (row) and said_placed (row, column).
fill_board_by_ear() {
    local cell picture r c row col filled total
    solver=$(built tessolo_front_solver)
    cells_read() {
        import -window root "$work/board.png" &&
            "$solver" "$work/board.png" 0 cells >"$1" 2>"$work/solver.err" && [ -s "$1" ]
    }
    moves=$work/cells.txt
    until_true "the board to read" cells_read "$moves" || fail "cannot read the board: $(cat "$work/solver.err")"
    row=-1 col=-1 filled=0 total=$(wc -l <"$moves")
    while read -r cell picture; do
        r=$((cell / 4)) c=$((cell % 4))
        if [ "$row" -lt 0 ]; then
            row=$r col=$c
        fi
        while [ "$row" -lt "$r" ]; do
            set_mark; press Down; row=$((row + 1))
            hear "$(printf "$said_place" $((row + 1)) $((col + 1)))" "the cursor's place after Down"
        done
        while [ "$col" -lt "$c" ]; do
            set_mark; press Right; col=$((col + 1))
            hear "$(printf "$said_place" $((row + 1)) $((col + 1)))" "the cursor's place after Right"
        done
        while [ "$col" -gt "$c" ]; do
            set_mark; press Left; col=$((col - 1))
            hear "$(printf "$said_place" $((row + 1)) $((col + 1)))" "the cursor's place after Left"
        done
        filled=$((filled + 1))
        if [ "$filled" -eq 1 ]; then
            # The row read on request, before and after the first digit.
            set_mark; press r
            hear "$(printf "$said_row" $((r + 1)))" "the cursor's row read with R"
        fi
        set_mark
        press "$picture"
        hear "$(printf "$said_placed" $((r + 1)) $((c + 1)))" "what digit $picture placed"
    done <"$moves"
}
