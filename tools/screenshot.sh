#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot.png and docs/screenshot-dark.png: builds the release preset,
# starts the game on a virtual X display (Xvfb, no window manager, so the picture is the
# window without a frame), waits for its window and saves a picture of it; once with
# Qt's own light palette, once with the dark palette that a desktop hands the program
# through the qt6ct platform theme (its "darker" colour scheme).  Run by hand; commit
# the PNGs.  Needs xvfb-run (xvfb, xauth), ImageMagick's import (imagemagick) and qt6ct.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --on-display ]]; then
    for tool in xvfb-run import qt6ct; do
        command -v "$tool" >/dev/null || {
            echo "error: $tool is missing (apt-get install xvfb xauth imagemagick qt6ct)" >&2
            exit 1
        }
    done
    cmake --preset release >/dev/null
    cmake --build --preset release --target diagora diagora_xwindow
    # The window stands at (248, 56) with its 1078 x 590 client area and the menu bar:
    # the screen must hold all of it.
    exec xvfb-run -a -s "-screen 0 1440x900x24 -nolisten tcp" "$0" --on-display
fi

program=build/release/app/diagora
helper=build/release/packaging/diagora_xwindow
mkdir -p docs
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/qt6ct"
cat >"$config/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
EOF

# shot OUT [VARIABLE=VALUE...]: a picture of the game's window, started with these
# variables in its environment.
shot() {
    local out=$1 pid window
    shift
    env -u QT_QPA_PLATFORMTHEME "$@" "$program" 2>/dev/null &
    pid=$!
    window=$("$helper" wait Diagora 60) || {
        kill "$pid" 2>/dev/null || true
        return 1
    }
    sleep 1 # let the first paint finish
    import -window "$window" -strip "PNG24:$out"
    "$helper" close "$window"
    wait "$pid"
    echo "$out: $(identify -format '%wx%h' "$out")"
}

shot docs/screenshot.png
shot docs/screenshot-dark.png XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct
