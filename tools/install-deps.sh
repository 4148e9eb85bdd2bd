#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and packaging need, when missing.
# With --build-depends: only those that building the Debian package needs, the
# Build-Depends of debian/control with the build-essential packages (apt-get build-dep).
# Usage: install-deps.sh [--build-depends]
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation2
    desktop-file-utils appstream dpkg-dev file python3
    xvfb xauth x11-apps x11-utils libx11-dev
    qt6-base-private-dev at-spi2-core dbus-daemon dbus-x11 python3-pyatspi
    orca speech-dispatcher-espeak-ng openbox xdotool procps libglib2.0-bin
    valgrind clang-14 libclang-rt-14-dev llvm-14
    build-essential debhelper devscripts lintian fakeroot man-db locales
    sgt-puzzles
)

build_depends=
if [[ ${1:-} == --build-depends ]]; then
    build_depends=1
    cd "$(dirname "$0")/.."
    # dpkg-checkbuilddeps (dpkg-dev) reads debian/control; it says nothing when all is there.
    packages=(dpkg-dev)
fi

# The German and French locales, in which tests run the game and the screen reader.
locales=(de_DE.UTF-8 fr_FR.UTF-8)
missing_locales() {
    local l
    for l in "${locales[@]}"; do
        locale -a 2>/dev/null | grep -qixF "${l%.UTF-8}.utf8" || echo "$l"
    done
}
generate_locales() {
    local wanted l
    [[ -n $build_depends ]] && return 0
    wanted=$(missing_locales)
    [[ -n $wanted ]] || return 0
    echo "Generating the locales $wanted"
    for l in $wanted; do
        "${sudo[@]}" sed -i "s/^# *\($l UTF-8\)\$/\1/" /etc/locale.gen
        grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen >/dev/null
}

sudo=()
[[ $(id -u) -ne 0 ]] && command -v sudo >/dev/null 2>&1 && sudo=(sudo)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    [[ -z $build_depends ]] && { generate_locales; exit 0; }
    dpkg-checkbuilddeps 2>/dev/null && exit 0
fi

[[ -n $build_depends ]] && missing+=("the Build-Depends of debian/control")
echo "Installing missing Debian packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
if [[ -n $build_depends ]]; then
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev
    "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends ./
else
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
generate_locales
