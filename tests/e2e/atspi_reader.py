#!/usr/bin/python3
"""What a screen reader finds in the running game, through AT-SPI.

Run with Debian's own python3 (it has pyatspi), on the session bus of the test:
  atspi_reader.py wait WINDOW                 the window is on view in the game
  atspi_reader.py buttons WINDOW NAME...      every button of the window has a
                                              name and a Press action, and
                                              these are among them
  atspi_reader.py has WINDOW ROLE NAME...     elements of that role and names
  atspi_reader.py text WINDOW REGEX           some text element's name matches
  atspi_reader.py named WINDOW ROLE REGEX     some element of that role on view
                                              has a name that matches
  atspi_reader.py press WINDOW NAME           presses the named button or link
  atspi_reader.py listen FILE                 writes "role|name|showing" for
                                              every alert that shows or hides,
                                              until it is stopped
A check that fails says what it found and exits 1.
"""

import re
import sys
import time

import pyatspi

APP = "Tessolo"
DEADLINE = 20.0  # seconds; a busy machine may be slow to answer


def fail(message):
    print("atspi_reader: " + message, file=sys.stderr)
    sys.exit(1)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == APP:
            return child
    return None


def window(name):
    game = app()
    if game is None:
        return None
    for i in range(game.childCount):
        child = game.getChildAtIndex(i)
        if child is not None and child.name == name and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def windows():
    game = app()
    if game is None:
        return "no application named %s" % APP
    names = [game.getChildAtIndex(i).name for i in range(game.childCount)]
    return "windows: %s" % names


def wait_window(name):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        try:
            found = window(name)
        except Exception:  # the tree changes under a reader while screens swap
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no window %r on view; %s" % (name, windows()))


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def check_buttons(win, names):
    found = {}
    for node in descendants(win):
        if node.getRoleName() != "push button" or not showing(node):
            continue
        if not node.name:
            fail("a button without a name in %r" % win.name)
        if "Press" not in actions(node):
            fail("button %r has no Press action, only %s" % (node.name, actions(node)))
        found[node.name] = node
    missing = [n for n in names if n not in found]
    if missing:
        fail("no button %s in %r; its buttons: %s" % (missing, win.name, sorted(found)))
    print("buttons of %r: %s" % (win.name, ", ".join(sorted(found))))


def check_has(win, role, names):
    found = [n.name for n in descendants(win) if n.getRoleName() == role]
    missing = [n for n in names if n not in found]
    if missing:
        fail("no %s %s in %r; found %s" % (role, missing, win.name, found))


def check_text(win, pattern):
    texts = [n.name for n in descendants(win) if n.getRoleName() in ("label", "static", "alert")]
    if not any(re.fullmatch(pattern, t or "") for t in texts):
        fail("no text like %r in %r; texts: %s" % (pattern, win.name, texts))


def check_named(win, role, pattern):
    names = [n.name for n in descendants(win) if n.getRoleName() == role and showing(n)]
    if not any(re.fullmatch(pattern, t or "") for t in names):
        fail("no %s named like %r in %r; names: %s" % (role, pattern, win.name, names))


def press(win, name):
    for node in descendants(win):
        if node.name == name and node.getRoleName() in ("push button", "link") and showing(node):
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    action.doAction(i)
                    return
    fail("nothing named %r to press in %r" % (name, win.name))


def listen(path):
    out = open(path, "a", buffering=1)

    def heard(event):
        source = event.source
        if source is not None and source.getRoleName() == "alert":
            out.write("%s|%s|%d\n" % (source.getRoleName(), source.name, event.detail1))

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
    out.write("listening\n")
    pyatspi.Registry.start()


def main(argv):
    if len(argv) < 3:
        fail(__doc__)
    command, target = argv[1], argv[2]
    if command == "listen":
        listen(target)
        return
    win = wait_window(target)
    if command == "wait":
        return
    if command == "buttons":
        check_buttons(win, argv[3:])
    elif command == "has" and len(argv) >= 4:
        check_has(win, argv[3], argv[4:])
    elif command == "text" and len(argv) == 4:
        check_text(win, argv[3])
    elif command == "named" and len(argv) == 5:
        check_named(win, argv[3], argv[4])
    elif command == "press" and len(argv) == 4:
        press(win, argv[3])
    else:
        fail(__doc__)


if __name__ == "__main__":
    main(sys.argv)
