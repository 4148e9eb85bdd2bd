#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into a temporary directory and checks what it holds:
# the program, the desktop entry, the AppStream metadata, the six icons and the
# copyright file, nothing outside the directories they belong in, a Depends line with
# the Qt 6 libraries and the window's face, and the one version of the project in the
# package, the metadata and the About box.
# Usage: check-package.sh BUILD_DIR/CPackConfig.cmake VERSION
set -euo pipefail

config=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
if [[ ${#debs[@]} -ne 1 ]]; then
    cat "$work/cpack.log" >&2
    echo "FAIL: expected one .deb, found ${#debs[@]}" >&2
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
depends=$(field Depends)
# libqt6widgets6 brings libqt6gui6 (with the X11 platform plugin) and libqt6core6.
# fonts-liberation2 holds Liberation Sans, the window's face.
for lib in libqt6widgets6 libstdc++6 libc6 fonts-liberation2; do
    pattern="(^|, )${lib//+/\\+}( |,|$)"
    [[ $depends =~ $pattern ]] || fail "Depends lacks $lib: $depends"
done

# Paths as "./usr/...", with the type and mode of each entry.
dpkg-deb -c "$deb" | awk '{ print $1, $6 }' >"$work/contents"
expect() {  # MODE PATH
    grep -qxF -e "$1 ./usr/$2" "$work/contents" || fail "missing or wrong mode ($1): /usr/$2"
}
expect -rwxr-xr-x bin/diagora
expect -rw-r--r-- share/applications/com.example.Diagora.desktop
expect -rw-r--r-- share/metainfo/com.example.Diagora.metainfo.xml
expect -rw-r--r-- share/doc/diagora/copyright
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expect -rw-r--r-- "share/icons/hicolor/${size}x${size}/apps/com.example.Diagora.png"
done
# Anything else (headers, libraries, test programs) has no business in the package.
while read -r mode path; do
    [[ $mode == d* ]] && continue
    case $path in
        ./usr/bin/diagora | ./usr/share/applications/* | ./usr/share/metainfo/* | \
            ./usr/share/icons/hicolor/* | ./usr/share/doc/diagora/*) ;;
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
file -b "$work/root/usr/bin/diagora" | grep -Eq '^ELF .*executable' ||
    fail "/usr/bin/diagora is no executable: $(file -b "$work/root/usr/bin/diagora")"

# The same version in the metadata's newest release and in the About box, and the
# licence in the metadata.
root=$work/root/usr
metainfo=$root/share/metainfo/com.example.Diagora.metainfo.xml
if [[ -f $metainfo ]]; then
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metadata's release is not version $version"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
        fail "the metadata has no project_license GPL-3.0-or-later"
fi
grep -aqF "Version $version, " "$root/bin/diagora" ||
    fail "the About box of /usr/bin/diagora does not say Version $version"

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

# The installed tree as a software centre sees it: metadata, desktop entry and icon.
appstreamcli validate-tree --no-net --strict --explain "$work/root" ||
    fail "appstreamcli validate-tree rejects the package contents"

if [[ $failures -gt 0 ]]; then
    echo "--- package contents:" >&2
    cat "$work/contents" >&2
    exit 1
fi
echo "package OK"
