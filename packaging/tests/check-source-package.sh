#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package (dpkg-buildpackage -S) in a copy of the checkout that looks
# built and edited: build folders of the presets, of debhelper and of `make package`,
# an editor's backup, swap, autosave and settings files, a patch's leftovers.  The
# source package must hold the tracked files and nothing else (dpkg-source leaves out
# .gitignore of its own accord).
# Usage: check-source-package.sh SOURCE_DIR
set -euo pipefail

source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/diagora
mkdir "$tree"
# The checkout's files as packaging/build-deb.sh takes them: tracked or new, not ignored.
git -C "$source" ls-files -z --cached --others --exclude-standard | (cd "$source" && while IFS= read -r -d '' f; do
    [[ -e $f ]] && printf '%s\0' "$f"
done) | tar -C "$source" --null -T - -cf - | tar -C "$tree" -xf -
(cd "$tree" && find . -type f | sed 's|^\./||' | grep -vx '.gitignore' | sort) >"$work/expected"

planted=(
    build/release/build.ninja build/release/app/diagora build/package/diagora_1.0_amd64.deb
    obj-x86_64-linux-gnu/CMakeCache.txt diagora_1.0_amd64.deb compile_commands.json
    .cache/clangd/index/main.cpp.idx .vscode/settings.json .idea/workspace.xml
    ui/diagora_u1.cpp~ ui/.diagora_u1.cpp.swp 'ui/#diagora_u1.cpp#' ui/.#diagora_u1.cpp
    ui/diagora_u1.cpp.orig ui/diagora_u1.cpp.rej ui/.diagora_u1.cpp.swo ui/libscratch.a
    tests/__pycache__/check.cpython-311.pyc
)
for f in "${planted[@]}"; do
    mkdir -p "$tree/$(dirname "$f")"
    echo planted >"$tree/$f"
done

if ! (cd "$tree" && dpkg-buildpackage -S -us -uc -d) >"$work/build.log" 2>&1; then
    tail -n 30 "$work/build.log" >&2
    echo "FAIL: dpkg-buildpackage -S" >&2
    exit 1
fi
shopt -s nullglob
tarballs=("$work"/diagora_*.tar.*)
if [[ ${#tarballs[@]} -ne 1 ]]; then
    echo "FAIL: expected one source tarball, found ${#tarballs[@]}" >&2
    exit 1
fi
tar -tf "${tarballs[0]}" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$work/held"
if ! diff -u "$work/expected" "$work/held" >"$work/diff"; then
    echo "FAIL: the source package holds more or less than the checkout's files (- missing, + extra):" >&2
    grep -E '^[-+][^-+]' "$work/diff" >&2
    exit 1
fi
echo "source package OK: $(wc -l <"$work/held") files, the checkout's own"
