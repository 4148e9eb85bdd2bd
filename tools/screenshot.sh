#!/usr/bin/env bash
# Takes docs/screenshot.png: builds the release preset, starts the game on a virtual X
# display (Xvfb, no window manager, so the picture is the window without a frame), waits
# for its window and saves a picture of it.  Run by hand; commit the PNG.
# Needs xvfb-run (xvfb, xauth) and ImageMagick's import (imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --on-display ]]; then
    for tool in xvfb-run import; do
        command -v "$tool" >/dev/null || {
            echo "error: $tool is missing (apt-get install xvfb xauth imagemagick)" >&2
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
out=docs/screenshot.png
mkdir -p docs

"$program" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$("$helper" wait Diagora 60)
sleep 1 # let the first paint finish
import -window "$window" -strip "PNG24:$out"
"$helper" close "$window"
wait "$pid"
trap - EXIT
echo "$out: $(identify -format '%wx%h' "$out")"
