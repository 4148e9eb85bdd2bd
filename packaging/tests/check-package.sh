#!/usr/bin/env bash
# Builds the Debian package into a temporary directory and checks what it holds:
# the program, the desktop entry, the AppStream metadata and the six icons, nothing
# outside the directories they belong in, and a Depends line with the Qt 6 libraries and
# the window's face.
# Usage: check-package.sh BUILD_DIR/CPackConfig.cmake
set -euo pipefail

config=$1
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
[[ $(field Version) == 1.0* ]] || fail "Version is '$(field Version)'"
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

# The installed tree as a software centre sees it: metadata, desktop entry and icon.
appstreamcli validate-tree --no-net --strict --explain "$work/root" ||
    fail "appstreamcli validate-tree rejects the package contents"

if [[ $failures -gt 0 ]]; then
    echo "--- package contents:" >&2
    cat "$work/contents" >&2
    exit 1
fi
echo "package OK"
