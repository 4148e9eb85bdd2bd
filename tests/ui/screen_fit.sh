#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on an X display of one screen size, framed by a window manager (openbox)
# that keeps a panel's 28 pixels at the top of the screen free, at each of the scales a
# desktop offers (QT_SCALE_FACTOR 1, 1.25, 1.5 and 2): FIT_TEST (window_fit_test) checks
# that all of it lies on the screen's area for windows, in proportion and uncut.
# Usage: screen_fit.sh WIDTHxHEIGHT FIT_TEST   (runs its own Xvfb, on a display number
# the X server picks itself, so that runs side by side never meet)
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 WIDTHxHEIGHT FIT_TEST" >&2; exit 2; }
screen=$1
fit_test=$(realpath "$2")
work=$(mktemp -d)
xvfb=
wm=
finish() {
    local pid
    for pid in $wm $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

cat >"$work/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>28</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
HOME=$work openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
wm=$!
# openbox names itself on the root window before it has set the work area with its
# margins: wait for the work area itself (on a busy machine that takes a while).
workarea() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' 28, '; }
for _ in $(seq 200); do
    workarea && break
    sleep 0.1
done
workarea || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

failures=0
for factor in 1 1.25 1.5 2; do
    echo "QT_SCALE_FACTOR=$factor"
    env -u QT_QPA_PLATFORMTHEME HOME="$work" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$factor" \
        "$fit_test" -silent || failures=$((failures + 1))
done
exit $((failures > 0))
