#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The accessibility bus started anew and screen readers that come and go, with the game
# running: it must live through all of it and be found, with its board, every time.
#
# Usage: bus_restart.sh [--always-on] PROGRAM
#
# Starts its own Xvfb and, with a private HOME and XDG_RUNTIME_DIR, a D-Bus session with
# openbox (running before the game's window comes up) and the accessibility bus
# launcher, then the game without any accessibility variable (with
# --always-on: with QT_LINUX_ACCESSIBILITY_ALWAYS_ON, and it must be found at once).  A
# screen reader is played by the launcher's status (org.a11y.Status ScreenReaderEnabled).
# First the launcher and its bus are ended and started anew before any screen reader
# came; switched on, the game must appear on the new bus.  Switched off and on again
# (status_cycles times), it must still be there; then the bus is started anew again
# (restarts times in all), the status switched on, and the game must be found there.
# Each look at the bus is a fresh process (a client keeps its first bus).  A client that
# listens for events and keys, as a screen reader does, runs on each bus the game is on:
# the keys typed into the game reach it there, the keys typed while no bus runs reach the
# game alone, and the game prints nothing in the whole run.  Each key is typed once a
# window of the game is the active one.  Every wait is bounded;
# every process of the run is ended by its pid.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/run_processes.sh"

restarts=5
status_cycles=5
wait_limit=20 # seconds for one step: a bus to start, the game to be found
run_limit=150

if [[ ${1:-} != --in-session ]]; then
    always_on=
    [[ ${1:-} == --always-on ]] && { always_on=1; shift; }
    [[ $# -eq 1 ]] || { echo "usage: $0 [--always-on] PROGRAM" >&2; exit 2; }
    program=$(realpath "$1")
    for tool in xvfb-run dbus-run-session gdbus xdotool xprop openbox \
        /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null ||
            { echo "missing $tool (tools/install-deps.sh)" >&2; exit 2; }
    done
    work=$(mktemp -d /tmp/diagora-bus.XXXXXX)
    mkdir -m 700 "$work/run" "$work/home"
    # The processes of this run, down to those that the buses start, carry $work in
    # DIAGORA_BUS_RUN: they are ended by pid.
    finish() {
        local rc=$?
        end_run DIAGORA_BUS_RUN "$work"
        rm -rf "$work"
        exit $rc
    }
    trap finish EXIT
    trap 'exit 130' INT TERM
    passed=()
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [[ -n ${!name:-} ]] && passed+=("$name=${!name}")
    done
    rc=0
    env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "${passed[@]}" \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/run" GSETTINGS_BACKEND=memory \
        DIAGORA_BUS_RUN="$work" DIAGORA_BUS_ALWAYS_ON="$always_on" \
        timeout --kill-after=5 "$run_limit" \
        xvfb-run -a -s "-screen 0 1400x900x24 -nolisten tcp" \
        dbus-run-session -- "$0" --in-session "$program" "$work" || rc=$?
    [[ $rc -eq 124 || $rc -eq 137 ]] && echo "FAIL: no end within $run_limit s"
    exit $rc
fi

exec /usr/bin/python3 - "$2" "$3" "$restarts" "$status_cycles" "$wait_limit" <<'PY'
import functools, itertools, os, signal, subprocess, sys, time

print = functools.partial(print, flush=True)

program, work = sys.argv[1], sys.argv[2]
restarts, status_cycles, wait_limit = (int(a) for a in sys.argv[3:6])
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# One look at the accessibility bus, in a process of its own: exit status 0 when the
# application of the pid holds the board.
LOOK = r'''
import sys, warnings
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
warnings.simplefilter("ignore", DeprecationWarning)
def find(node, depth=0):
    if node is None or depth > 6:
        return False
    if node.get_name().startswith("Diagora board, "):
        return True
    return any(find(node.get_child_at_index(i), depth + 1) for i in range(node.get_child_count()))
desktop = Atspi.get_desktop(0)
apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
sys.exit(0 if any(a is not None and a.get_process_id() == int(sys.argv[1]) and find(a)
                  for a in apps) else 1)
'''


# A client on the accessibility bus that listens for events and for every key, as a
# screen reader does: synchronously, so that each key waits for its answer (which takes
# a moment), pressed and released.  It prints "listening" once it is, then the name of
# each key pressed.
LISTEN = r'''
import time
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
def heard(event):
    time.sleep(0.02)
    if event.type == Atspi.EventType.KEY_PRESSED_EVENT:
        print(event.event_string, flush=True)
    return False
keys = Atspi.DeviceListener.new(heard)
Atspi.register_keystroke_listener(
    keys, None, 0,
    (1 << Atspi.EventType.KEY_PRESSED_EVENT) | (1 << Atspi.EventType.KEY_RELEASED_EVENT),
    Atspi.KeyListenerSyncType.SYNCHRONOUS)
events = Atspi.EventListener.new(lambda event: None)
events.register("object:state-changed")
print("listening", flush=True)
Atspi.event_main()
'''


def fail(message):
    print("FAIL: " + message)
    if game is not None and game.poll() is None:
        print("The game's shown windows: %s; the active window's process: %s" % (
            " ".join(shown_windows()) or "none", active_pid() or "none"))
    with open(os.path.join(work, "program.log"), errors="replace") as log:
        lines = log.readlines()
    if lines:
        print("The end of the game's output:")
        print("".join("    " + line for line in lines[-20:]), end="")
    sys.exit(1)


def until(what, test):
    end = time.time() + wait_limit
    while time.time() < end:
        if test():
            return
        time.sleep(0.2)
    fail(what)


def gdbus(*args):
    return subprocess.run(["gdbus", "call", "--session", *args], capture_output=True,
                          text=True, timeout=wait_limit)


def bus_owner():
    reply = gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                  "--method", "org.freedesktop.DBus.GetNameOwner", "org.a11y.Bus")
    return reply.stdout.split("'")[1] if reply.returncode == 0 else ""


def set_status(on):
    reply = gdbus("--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
                  "org.freedesktop.DBus.Properties.Set", "org.a11y.Status",
                  "ScreenReaderEnabled", "<%s>" % ("true" if on else "false"))
    if reply.returncode != 0:
        fail("the status could not be set: " + reply.stderr.strip())


def alive():
    if game.poll() is not None:
        fail("the game ended with status %d" % game.returncode)


def found():
    alive()
    try:
        return subprocess.run(["/usr/bin/python3", "-c", LOOK, str(game.pid)],
                              stderr=subprocess.DEVNULL, timeout=wait_limit).returncode == 0
    except subprocess.TimeoutExpired:
        return False


def listen(name):
    path = os.path.join(work, name)
    listener = subprocess.Popen(["/usr/bin/python3", "-c", LISTEN], stdout=open(path, "w"),
                                stderr=subprocess.DEVNULL)
    listeners.append(listener)
    until("the listener %s did not start" % name, lambda: "listening" in read(path))
    return path


def read(path):
    with open(path, errors="replace") as f:
        return f.read()


def window_manager_runs():
    reply = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                           text=True, timeout=wait_limit)
    return "window id" in reply.stdout


def shown_windows():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                          capture_output=True, text=True, timeout=wait_limit).stdout.split()


def active_pid():
    return subprocess.run(["xdotool", "getactivewindow", "getwindowpid"], capture_output=True,
                          text=True, timeout=wait_limit).stdout.strip()


def active():
    """Whether a window of the game is the active one, which gets the keys xdotool types.
    Where none is, its shown windows are activated: a window that came up before the
    window manager ran is not focused by it, and one that got the focus back from a box
    that closed may get it a moment later."""
    alive()
    if active_pid() == str(game.pid):
        return True
    for window in shown_windows():
        subprocess.run(["xdotool", "windowactivate", window], capture_output=True,
                       timeout=wait_limit)
    return False


def press(key):
    until("no window of the game became the active one", active)
    subprocess.run(["xdotool", "key", key], timeout=wait_limit, check=True)


def type_keys(keys, heard_by=None):
    """Types each key into the game's active window; with heard_by, the listener of that
    file must hear each."""
    for key in keys:
        before = len(read(heard_by).split("\n")) if heard_by else 0
        press(key)
        if heard_by:
            name = key.split("+")[-1]  # "ctrl+k" is heard as "k"
            until("the listener did not hear the key %s" % key,
                  lambda: name in read(heard_by).split("\n")[before - 1:])


def await_forwarding(heard_by):
    """Waits until the game forwards keys to the listener of that file: the game learns
    of a new listener from the registry a moment after the listener has registered, and
    a key typed before that goes to nobody (for any program on the bus). Left and Right
    in turn until one is heard; then every key must be."""
    end = time.time() + wait_limit
    for key in itertools.cycle(["Right", "Left"]):
        before = len(read(heard_by).split("\n"))
        press(key)
        time.sleep(0.3)
        if key in read(heard_by).split("\n")[before - 1:]:
            return
        if time.time() > end:
            fail("the listener never heard a key")


def start_launcher():
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    until("the accessibility bus did not start", lambda: bus_owner() != "")
    return launcher


def restart_bus(restart):
    # The launcher that owns the bus, which the session bus may have started itself.
    old = bus_owner()
    reply = gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                  "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", old)
    if reply.returncode != 0:
        fail("no process owns the accessibility bus: " + reply.stderr.strip())
    os.kill(int(reply.stdout.strip("()\n, ").split()[-1]), signal.SIGTERM)
    until("the old accessibility bus did not end", lambda: bus_owner() != old)
    for launcher in launchers:
        launcher.poll()
    alive()
    if restart > 1:
        time.sleep(0.5)  # the game, told that the bus went, has left it
        type_keys(["Left", "Right"])
    # The session bus may have started one already, for whoever asked for it.
    if bus_owner() == "":
        launchers.append(start_launcher())
    set_status(True)
    until("the game was not found on the accessibility bus started anew (%d)" % restart, found)
    heard = listen("keys-%d" % restart)
    await_forwarding(heard)
    type_keys(["Down", "Up"], heard_by=heard)


game = None
window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
until("openbox did not start", window_manager_runs)
launchers = [start_launcher()]
listeners = []
log = open(os.path.join(work, "program.log"), "w")
env = dict(os.environ)
if env.pop("DIAGORA_BUS_ALWAYS_ON"):
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
game = subprocess.Popen([program], stdout=log, stderr=log, env=env)

try:
    if "QT_LINUX_ACCESSIBILITY_ALWAYS_ON" in env:
        until("the game did not appear with the always-on variable", found)
        print("found at once with the always-on variable")
    else:
        time.sleep(1.0)  # the window is up, no screen reader yet
    # First the bus starts anew before any screen reader came, then one comes.
    restart_bus(1)
    print("found when a screen reader came to a bus started anew")

    for cycle in range(1, status_cycles + 1):
        set_status(False)
        time.sleep(0.3)
        alive()
        set_status(True)
        until("the game was lost after the screen reader's restart %d" % cycle, found)
    print("found after %d restarts of the screen reader" % status_cycles)

    for restart in range(2, restarts + 1):
        restart_bus(restart)
        set_status(False)
        time.sleep(0.3)
        set_status(True)
        until("the game was lost after a status change on the new bus (%d)" % restart, found)
    alive()
    print("found after %d restarts of the accessibility bus, and the keys heard there" % restarts)
    # A key that closes a dialog (its release comes after the dialog has gone), then
    # Puzzle > Exit: the game ends by itself, with nothing left (under the sanitizers).
    # (Qt takes a shortcut before the key forwarder sees it: no listener hears Ctrl+K.)
    type_keys(["ctrl+k"])
    time.sleep(1.0)
    type_keys(["Return"], heard_by=os.path.join(work, "keys-%d" % restarts))
    time.sleep(1.0)
    type_keys(["ctrl+q"])
    try:
        status = game.wait(timeout=wait_limit)
    except subprocess.TimeoutExpired:
        fail("the game did not end on Puzzle > Exit")
    said = read(os.path.join(work, "program.log"))
    if status != 0 or said:
        fail("the game ended with status %d and printed:\n%s" % (status, said))
    print("ended by Puzzle > Exit, silent")
finally:
    game.kill()
    for process in launchers + listeners + [window_manager]:
        process.kill()
PY
