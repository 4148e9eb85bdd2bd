#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from debian/ with dpkg-buildpackage, in a copy of the source
# tree under OUT_DIR, so that the checkout stays as it was; leaves
# OUT_DIR/diagora_<version>_<arch>.deb (with its -dbgsym package, .buildinfo and
# .changes) and the build's log, OUT_DIR/build.log.
# Usage: build-deb.sh OUT_DIR
set -euo pipefail

source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
tree=$out/diagora-$version
log=$out/build.log
rm -rf "$tree" "$out"/diagora_* "$out"/diagora-dbgsym_*
mkdir -p "$tree"

# The files of the checkout, tracked or new but not ignored (so never build/), as they
# are in the working tree; without git, everything but build/ and .git/.
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        (cd "$source" && while IFS= read -r -d '' f; do
            [[ -e $f ]] && printf '%s\0' "$f"
        done) |
        tar -C "$source" --null -T - -cf - | tar -C "$tree" -xf -
else
    tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi

echo "dpkg-buildpackage in $tree (log: $log)"
if ! (cd "$tree" && dpkg-buildpackage -us -uc -b -jauto) >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "error: dpkg-buildpackage failed; the whole log is $log" >&2
    exit 1
fi
rm -rf "$tree"
ls "$out"/diagora_"$version"_*.deb
