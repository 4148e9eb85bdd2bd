#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon from its SVG drawings in ui/icons/ to the PNGs beside
# them: diagora-256.png, -128 and -64 from diagora.svg; -48, -32 and -16 from their own
# pixel-fitted drawings.  Run by hand after changing a drawing, and commit the PNGs; the
# build only uses the PNGs.
# Needs rsvg-convert (Debian: librsvg2-bin), ImageMagick's convert (imagemagick) and the
# DejaVu fonts (fonts-dejavu-core).
set -euo pipefail
cd "$(dirname "$0")/../ui/icons"

for tool in rsvg-convert convert identify; do
    command -v "$tool" >/dev/null || {
        echo "error: $tool is missing (apt-get install librsvg2-bin imagemagick)" >&2
        exit 1
    }
done
[[ $(fc-list) == *DejaVuSans-Bold* ]] || {
    echo "error: the DejaVu Sans Bold font is missing (apt-get install fonts-dejavu-core)" >&2
    exit 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 256 128 64 48 32 16; do
    source=diagora.svg
    [[ -f diagora-$size.svg ]] && source=diagora-$size.svg
    rsvg-convert --width "$size" --height "$size" "$source" --output "$tmp/$size.png"
    # 32-bit RGBA, no time stamps or other chunks that would change the file on every run.
    convert "$tmp/$size.png" -strip -define png:exclude-chunks=date,time,tEXt,zTXt \
        "PNG32:diagora-$size.png"
    echo "diagora-$size.png from $source: $(identify -format '%wx%h %[channels]' "diagora-$size.png")"
done
