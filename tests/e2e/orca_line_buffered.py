#!/usr/bin/python3
"""Starts Debian's Orca with its debug file written a line at a time.

  orca_line_buffered.py DEBUG_FILE [ORCA OPTIONS...]

Orca opens its --debug-file block-buffered, so a test that reads what Orca
says while the game runs would see nothing until Orca ends: this opens that
one file line-buffered, then runs Orca's own launcher. Two more changes keep
tests that run side by side apart: this Orca keeps its process name (Orca
renames itself "orca"), and it does not refuse to start because another
user's-session Orca runs (it looks for other processes named "orca" of the
same user, which on a shared test machine belong to other sessions).
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"

debug_file = sys.argv[1]
_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return _open(file, mode, 1)
    return _open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = [ORCA, "--debug-file", debug_file] + sys.argv[2:]
launcher = runpy.run_path(ORCA, run_name="orca_launcher")
launcher["main"].__globals__["setProcessName"] = lambda name: True
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
