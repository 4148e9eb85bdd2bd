#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line: --help and --version print and end with exit status 0, a full
# standard output makes them fail; without a desktop, and with a display that is not
# there, the game ends with exit status 1 and one line on standard error, never with
# Qt's abort.
# Usage: check-command-line.sh PROGRAM VERSION
set -euo pipefail

program=$1
version=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run EXPECTED_STATUS ENV... -- ARGS...: runs the program with only these variables
# besides PATH and HOME (and the sanitizers' options), in out and err.
run() {
    local expected=$1
    shift
    local vars=()
    while [[ $1 != -- ]]; do
        vars+=("$1")
        shift
    done
    shift
    status=0
    env -i PATH="$PATH" HOME="${HOME:-/tmp}" ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} "${vars[@]}" \
        "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    [[ $status -eq $expected ]] ||
        fail "diagora $* (${vars[*]}): exit status $status, not $expected; said: $out $err"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run 0 -- --version
[[ $(head -n 1 <<<"$out") == "diagora $version" ]] || fail "--version printed: $out"
[[ -z $err ]] || fail "--version wrote to standard error: $err"

for help in --help -h; do
    run 0 -- "$help"
    [[ $out == "Usage: diagora [--help | --version]"* ]] || fail "$help printed: $out"
    [[ $out == *"Help > \"How to play\" (F1)"* ]] || fail "$help does not name the help window"
done

# No window is made for either, even where there is no desktop at all.
run 0 -- --version --unknown
run 0 QT_QPA_PLATFORM=offscreen -- --help

if [[ -w /dev/full ]]; then
    status=0
    "$program" --version >/dev/full 2>/dev/null || status=$?
    [[ $status -eq 1 ]] || fail "--version into a full disk: exit status $status, not 1"
fi

# No desktop: neither DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM (empty counts as
# unset); and a display named that no server answers on.
for vars in "" "DISPLAY= WAYLAND_DISPLAY=" "DISPLAY=:4711"; do
    # shellcheck disable=SC2086 # the words are the variables
    run 1 $vars --
    lines=$(wc -l <"$work/err")
    [[ $lines -eq 1 && $err == "diagora: the game needs a graphical desktop"* ]] ||
        fail "without a desktop (${vars:-nothing set}) it said ($lines lines): $err"
    [[ -z $out ]] || fail "without a desktop it printed: $out"
done

[[ $failures -eq 0 ]] || exit 1
echo "command line OK"
