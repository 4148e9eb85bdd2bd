#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from debian/ (packaging/build-deb.sh, as `make package` does)
# into a temporary directory and checks it: lintian --pedantic finds no error and no
# warning; hardening-check passes on the program, which has no run path; the desktop
# entry and the AppStream metadata it installs pass desktop-file-validate and appstreamcli
# validate --pedantic; it holds the program in /usr/games,
# the desktop entry, the AppStream metadata, the icons, the manual page (and one per
# language of translations/, as the desktop entry and the metadata have each language),
# the changelog and the copyright file, and nothing outside the directories they belong in; its
# Depends line has the Qt 6 libraries, the private Qt ABI and the window's face; the
# package, the metadata, the manual page and --version carry the one version of the
# project, and the About box has its place for it.
# Usage: check-package.sh SOURCE_DIR VERSION QT_VERSION
set -euo pipefail

source=$1
version=$2
qt_version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$source/packaging/build-deb.sh" "$work/out" || {
    echo "FAIL: the package could not be built" >&2
    exit 1
}
shopt -s nullglob
debs=("$work"/out/diagora_*.deb)
if [[ ${#debs[@]} -ne 1 ]]; then
    echo "FAIL: expected one diagora_*.deb, found ${#debs[@]}" >&2
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == diagora ]] || fail "Package is '$(field Package)', not diagora"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)', not games"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ -n $(field Description) ]] || fail "no Description"
has() {  # FIELD PACKAGE: the field names the package, with or without a version
    local pattern="(^|, )${2//+/\\+}( |,|$)"
    [[ $(field "$1") =~ $pattern ]] || fail "$1 lacks $2: $(field "$1")"
}
# libqt6widgets6 brings libqt6gui6 (with the X11 platform plugin) and libqt6core6.
# fonts-liberation2 holds Liberation Sans, the window's face.
for lib in libqt6widgets6 libstdc++6 libc6 fonts-liberation2; do
    has Depends "$lib"
done
# The private Qt API that the screen-reader code uses ties the game to this Qt exactly.
[[ $(field Depends) == *"qt6-base-abi (= $qt_version)"* ]] ||
    fail "Depends lacks qt6-base-abi (= $qt_version): $(field Depends)"
has Recommends qt6-wayland
has Recommends xdg-utils

# Paths as "./usr/...", with the type and mode of each entry.
dpkg-deb -c "$deb" | awk '{ print $1, $6 }' >"$work/contents"
expect() {  # MODE PATH
    grep -qxF -e "$1 ./usr/$2" "$work/contents" || fail "missing or wrong mode ($1): /usr/$2"
}
expect -rwxr-xr-x games/diagora
expect -rw-r--r-- share/applications/com.example.Diagora.desktop
expect -rw-r--r-- share/metainfo/com.example.Diagora.metainfo.xml
expect -rw-r--r-- share/doc/diagora/copyright
expect -rw-r--r-- share/doc/diagora/changelog.gz
expect -rw-r--r-- share/man/man6/diagora.6.gz
# A manual page for every language of translations/, and the desktop entry's keys in it.
languages=()
for catalogue in "$source"/translations/diagora_*.ts; do
    language=$(basename "$catalogue" .ts)
    language=${language#diagora_}
    [[ $language == en ]] || languages+=("$language")
done
for language in "${languages[@]}"; do
    expect -rw-r--r-- "share/man/$language/man6/diagora.6.gz"
done
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expect -rw-r--r-- "share/icons/hicolor/${size}x${size}/apps/com.example.Diagora.png"
done
svgs=(scalable/apps/com.example.Diagora.svg symbolic/apps/com.example.Diagora-symbolic.svg)
for svg in "${svgs[@]}"; do
    expect -rw-r--r-- "share/icons/hicolor/$svg"
done
# Anything else (headers, libraries, test programs) has no business in the package.
while read -r mode path; do
    [[ $mode == d* ]] && continue
    case $path in
        ./usr/games/diagora | ./usr/share/applications/* | ./usr/share/metainfo/* | \
            ./usr/share/icons/hicolor/* | ./usr/share/doc/diagora/* | \
            ./usr/share/man/man6/diagora.6.gz | ./usr/share/man/*/man6/diagora.6.gz) ;;
        *) fail "unexpected file in the package: $path" ;;
    esac
done <"$work/contents"

# The icons are what their directories say they are.
dpkg-deb -x "$deb" "$work/root"
for size in "${sizes[@]}"; do
    icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/com.example.Diagora.png"
    [[ -f $icon ]] || continue
    kind=$(file -b "$icon")
    [[ $kind == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] ||
        fail "icon ${size}x${size} is: $kind"
done
for svg in "${svgs[@]}"; do
    icon="$work/root/usr/share/icons/hicolor/$svg"
    [[ -f $icon ]] || continue
    kind=$(file -b "$icon")
    [[ $kind == "SVG Scalable Vector Graphics image"* ]] || fail "icon $svg is: $kind"
done
program=$work/root/usr/games/diagora
file -b "$program" | grep -Eq '^ELF .*executable' ||
    fail "/usr/games/diagora is no executable: $(file -b "$program")"

# The same version in the metadata's newest release, --version and the manual page, the
# About box's place for it, and the licence in the metadata.
root=$work/root/usr
metainfo=$root/share/metainfo/com.example.Diagora.metainfo.xml
if [[ -f $metainfo ]]; then
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metadata's release is not version $version"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
        fail "the metadata has no project_license GPL-3.0-or-later"
fi
# The About box is a template that the window fills with the version it was built with
# (the window tests read it whole): here its place for the version.
grep -aqF "Version %1, " "$program" ||
    fail "the About box of /usr/games/diagora has no place for its version"
said=$("$program" --version | head -n 1) || fail "/usr/games/diagora --version failed"
[[ $said == "diagora $version" ]] || fail "--version says '$said', not 'diagora $version'"
for page in "$root"/share/man/man6/diagora.6.gz "$root"/share/man/*/man6/diagora.6.gz; do
    zcat "$page" | grep -q "^\.TH DIAGORA 6 .* \"Diagora $version\"" ||
        fail "the title line of ${page#"$root"/} does not name Diagora $version"
done
desktop=$root/share/applications/com.example.Diagora.desktop
for language in "${languages[@]}"; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" ||
            fail "the desktop entry has no $key[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" ||
        fail "the metadata has no summary in $language"
done

# The copyright file in Debian's machine-readable format: the format line first, and
# every paragraph a header, a Files paragraph with Copyright and License, or a
# stand-alone License paragraph with its text; each licence that a Files paragraph
# names has such a text.
copyright=$root/share/doc/diagora/copyright
if [[ -f $copyright ]]; then
    awk '
        NR == 1 && $0 != "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" {
            print "the first line is not the format line"; bad = 1
        }
        function close_paragraph() {
            if (n == 0) return
            if (files != "" && (copyright == "" || license == ""))
                { print "Files: " files " lacks Copyright or License"; bad = 1 }
            if (files != "") named[license] = 1
            else if (license != "" && text) texts[license] = 1
            else if (paragraph > 1 && files == "")
                { print "paragraph " paragraph " is neither Files nor License with a text"; bad = 1 }
            n = 0; files = ""; copyright = ""; license = ""; text = 0
        }
        /^$/ { close_paragraph(); next }
        {
            if (n++ == 0) paragraph++
            if ($0 ~ /^Files: /) files = substr($0, 8)
            else if ($0 ~ /^Copyright: /) copyright = substr($0, 12)
            else if ($0 ~ /^License: /) license = substr($0, 10)
            else if ($0 ~ /^ / && license != "") text = 1
        }
        END {
            close_paragraph()
            for (l in named) if (!(l in texts)) { print "no text for licence " l; bad = 1 }
            exit bad
        }' "$copyright" >"$work/dep5.log" ||
        fail "copyright file: $(tr '\n' ';' <"$work/dep5.log")"
fi

# The desktop entry and the metadata as the package installs them, validated by the
# distribution's own tools.
tests=$(dirname "${BASH_SOURCE[0]}")
"$tests/check-desktop-entry.sh" "$root/share/applications/com.example.Diagora.desktop" ||
    fail "desktop-file-validate rejects the installed desktop entry"
"$tests/check-metainfo.sh" "$metainfo" || fail "appstreamcli rejects the installed metadata"

# No run path: a program in /usr/games loads its libraries from the system's folders only.
paths=$(readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)' || true)
[[ -z $paths ]] || fail "/usr/games/diagora has a run path: $paths"

# The installed tree as a software centre sees it: metadata, desktop entry and icon.
appstreamcli validate-tree --no-net --strict --explain "$work/root" ||
    fail "appstreamcli validate-tree rejects the package contents"

# Debian's checks of the binary package, the pedantic ones included: no error and no
# warning (info and pedantic tags are shown; there are none today).
# (lintian's exit status is 2 both for tags at the --fail-on levels and when it could
# not run: either fails.)
rc=0
lintian --pedantic --info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || rc=$?
cat "$work/lintian.log"
if grep -qE '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings"
elif [[ $rc -ne 0 ]]; then
    fail "lintian failed (exit code $rc)"
fi

# The program as installed: PIE, stack protector, fortified functions, read-only
# relocations and immediate binding.  (Not the control-flow protection of x86: Debian
# 12's C library start files lack its marks, so no program of Debian 12 has it.)
hardening-check --nocfprotection "$program" || fail "hardening-check"

if [[ $failures -gt 0 ]]; then
    echo "--- package contents:" >&2
    cat "$work/contents" >&2
    exit 1
fi
echo "package OK"
