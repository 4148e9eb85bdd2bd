#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, starts the installed game on a virtual X
# display (Xvfb, the xcb platform plugin), waits for its window "Diagora", closes that
# window as a window manager's close button would, and expects the program to end with
# exit code 0.
# Usage: check-installed-window.sh BUILD_DIR XWINDOW_HELPER
set -euo pipefail

if [[ ${1:-} != --on-display ]]; then
    build=$1
    helper=$2
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || {
        cat "$work/install.log" >&2
        echo "FAIL: cmake --install" >&2
        exit 1
    }
    # xvfb-run -a takes a free display number; the display goes away with the script.
    xvfb-run -a -s "-screen 0 1440x900x24 -nolisten tcp" \
        "$0" --on-display "$work/prefix/bin/diagora" "$helper" "$work"
    exit
fi

program=$2
helper=$3
work=$4
[[ -x $program ]] || {
    echo "FAIL: no installed program at $program" >&2
    exit 1
}
unset QT_QPA_PLATFORM  # the real X11 platform plugin, whatever the caller's setting

"$program" >"$work/out.log" 2>&1 &
pid=$!
show_log() {
    echo "--- output of the program:" >&2
    cat "$work/out.log" >&2
}

# Up to 60 s for the window: the first puzzle is made before it is shown.
window=
for _ in $(seq 120); do
    if window=$("$helper" wait Diagora 0.5 2>/dev/null); then break; fi
    if ! kill -0 "$pid" 2>/dev/null; then
        rc=0
        wait "$pid" || rc=$?
        show_log
        echo "FAIL: the program ended (exit code $rc) before its window was shown" >&2
        exit 1
    fi
done
if [[ -z $window ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    show_log
    echo "FAIL: no window titled \"Diagora\" within 60 s" >&2
    exit 1
fi
echo "window $window is mapped"

"$helper" close "$window" || {
    kill "$pid" 2>/dev/null || true
    show_log
    exit 1
}
# The program has 15 s to end by itself.
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    show_log
    echo "FAIL: the program was still running 15 s after its window was closed" >&2
    exit 1
fi
rc=0
wait "$pid" || rc=$?
if [[ $rc -ne 0 ]]; then
    show_log
    echo "FAIL: the program ended with exit code $rc after its window was closed" >&2
    exit 1
fi
echo "the program ended with exit code 0 when its window was closed"
