# What the tests of the game through AT-SPI share: a private session bus, the
# accessibility bus and its registry, and the reader that walks the tree.
# A script sources it first, with its own arguments:
#   source "$(dirname "$0")/atspi_lib.sh" "$@"

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
# A session bus of our own, which ends with the test.
on_private_bus "$@"
reader=(/usr/bin/python3 "$(dirname "$0")/atspi_reader.py")
launcher=/usr/libexec/at-spi-bus-launcher
registryd=/usr/libexec/at-spi2-registryd
launcher_pid=
registry_pid=
listener_pid=

take_folders "$@"
need_game
need_tools xdotool dbus-send import
[ -x "$launcher" ] && [ -x "$registryd" ] || fail "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
new_work
trap 'stop "$listener_pid"; stop "$game_pid"; stop "$registry_pid"; stop "$launcher_pid"; cleanup' EXIT

# The accessibility bus and its registry, on our session bus.
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
# Asked of the bus itself, so that no second launcher is started on demand.
a11y_bus_has_owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
a11y_bus_up() {
    kill -0 "$launcher_pid" 2>/dev/null || fail "the accessibility bus launcher ended: $(cat "$work/launcher.log")"
    a11y_bus_has_owner
}
until_true "the accessibility bus" a11y_bus_up || fail "the accessibility bus did not start"
"$registryd" >"$work/registry.log" 2>&1 &
registry_pid=$!

start_x
shipped_folder game
