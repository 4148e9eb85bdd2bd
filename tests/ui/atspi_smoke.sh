#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Through the desktop's accessibility bus, as a screen reader sees the game: reads a cell's
# name, presses another cell with the reader's action and expects the focus event on it.
# Usage: atspi_smoke.sh PROGRAM   (runs its own Xvfb, D-Bus session and AT-SPI bus)
set -euo pipefail

if [[ ${1:-} != --on-display ]]; then
    program=$(realpath "$1")
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -m 700 "$home/run"
    export HOME=$home XDG_RUNTIME_DIR=$home/run GSETTINGS_BACKEND=memory
    exec xvfb-run -a -s "-screen 0 1400x900x24 -nolisten tcp" \
        dbus-run-session -- "$0" --on-display "$program"
fi

program=$2
unset QT_QPA_PLATFORM # the real X11 platform, which carries Qt's AT-SPI bridge
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT

exec /usr/bin/python3 - "$program" <<'PY'
import subprocess, sys, time, warnings

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

warnings.simplefilter("ignore", DeprecationWarning)  # libatspi renames its getters


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds, until=lambda: False):
    end = time.time() + seconds
    while time.time() < end and not until():
        GLib.MainContext.default().iteration(False)
        time.sleep(0.01)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def find(node, test):
    if test(node):
        return node
    for child in children(node):
        found = find(child, test)
        if found is not None:
            return found
    return None


focused = []
listener = Atspi.EventListener.new(lambda e: focused.append(e.source.get_name()))
listener.register("object:state-changed:focused")

game = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    app = None
    for _ in range(600):  # the first puzzle is made before the window appears
        desktop = Atspi.get_desktop(0)
        for candidate in children(desktop):
            if candidate is not None and candidate.get_process_id() == game.pid \
                    and candidate.get_child_count():
                app = candidate
        if app is not None or game.poll() is not None:
            break
        time.sleep(0.1)
    if app is None:
        fail("the game never appeared on the accessibility bus")
    pump(1.0)

    board = find(app, lambda n: n.get_name().startswith("Diagora board, 6 by 6"))
    if board is None:
        fail("no board in the accessibility tree")
    cells = [c for c in children(board) if c.get_role() == Atspi.Role.TABLE_CELL]
    if len(cells) != 36 or cells[0].get_name() != "Row 1, column 1, empty":
        fail("cells of the board: %r" % [c.get_name() for c in cells[:2]])
    if find(app, lambda n: n.get_name() == "Font") is not None:
        fail("the hidden template text is in the tree")

    target = cells[2 * 6 + 3]
    action = target.get_action_iface()
    press = [i for i in range(action.get_n_actions()) if action.get_action_name(i) == "Press"]
    if not press or not action.do_action(press[0]):
        fail("a cell cannot be pressed")
    wanted = "Row 3, column 4, empty, selected"
    pump(5.0, lambda: wanted in focused)
    if wanted not in focused:
        fail("no focus event for the pressed cell, only %r" % focused)
    if not target.get_state_set().contains(Atspi.StateType.SELECTED):
        fail("the pressed cell is not selected")
    print("read %r, then got the focus on %r" % (cells[0].get_name(), wanted))
finally:
    game.kill()
PY
