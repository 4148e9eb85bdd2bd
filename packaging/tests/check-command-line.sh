#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line and what it leaves on the terminal and among the processes:
# --help and --version print and end with exit status 0, a full standard output makes
# them fail; an argument that neither the game nor Qt takes is refused with one line and
# the usage line, exit status 2, before any window; Qt's own options start the game.
# Without a desktop, and with a display that is not there, the game ends with exit
# status 1 and one line on standard error, never with Qt's abort, and leaves no process.
# On a display without a session bus (a virtual X display) it prints nothing, whatever
# locale the environment names, and leaves only that display's session bus (dbus-launch's watcher and its dbus-daemon, which end
# with the display); where a session bus is known it starts no process at all.
# Usage: check-command-line.sh PROGRAM VERSION XWINDOW_HELPER
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/ui/run_processes.sh"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run EXPECTED_STATUS ENV... -- ARGS...: runs the program with only these variables
# besides PATH, HOME, the run's mark and the sanitizers' options, within 20 s, its
# output in out and err.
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
    env -i PATH="$PATH" HOME="${HOME:-/tmp}" DIAGORA_CLI_RUN="$work" \
        ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} \
        ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} "${vars[@]}" \
        timeout 20 "$program" "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    [[ $status -eq $expected ]] ||
        fail "diagora $* (${vars[*]}): exit status $status, not $expected; said: $out $err"
}

# The names of the processes of this run (or of the one of the mark given) that are
# still there, sorted, on one line.
left_over() {
    local pid names=()
    for pid in $(run_pids DIAGORA_CLI_RUN "${1:-$work}"); do
        names+=("$(cat "/proc/$pid/comm" 2>/dev/null)")
    done
    printf '%s\n' "${names[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'
}

if [[ ${1:-} == --on-display ]]; then
    # On a virtual X display (DISPLAY and XAUTHORITY from xvfb-run), with a private
    # runtime folder, as a login has one, that holds no bus.
    program=$2
    helper=$3
    work=$4
    mkdir -m 700 "$work/runtime"
    display=(DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" XDG_RUNTIME_DIR="$work/runtime")

    # show_and_close MARK ENV...: starts the game, marked with MARK, waits for its
    # window and closes it as a window manager would; the processes of the mark while
    # the window was up are in running, the exit status in status, the output in out
    # and err.
    show_and_close() {
        local mark=$1
        shift
        env -i PATH="$PATH" HOME="${HOME:-/tmp}" DIAGORA_CLI_RUN="$mark" "${display[@]}" "$@" \
            ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} \
            ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
            ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
            "$program" </dev/null >"$work/out" 2>"$work/err" &
        local pid=$! window
        if ! window=$("$helper" wait Diagora 60); then
            kill "$pid" 2>/dev/null || true
            fail "no window within 60 s ($*): $(cat "$work/err")"
        fi
        running=$(left_over "$mark")
        [[ -z ${window:-} ]] || "$helper" close "$window" || fail "the window could not be closed"
        status=0
        wait "$pid" || status=$?
        out=$(cat "$work/out")
        err=$(cat "$work/err")
    }

    # No session bus: the game's dbus-launch is all it starts, and it prints nothing.
    show_and_close "$work"
    [[ $status -eq 0 ]] || fail "without a session bus: exit status $status"
    [[ -z $out && -z $err ]] || fail "without a session bus the game printed: $out $err"
    expected_bus=
    command -v dbus-launch >/dev/null && expected_bus="dbus-daemon dbus-launch"
    [[ $running == "$(echo diagora $expected_bus | tr ' ' '\n' | sort | tr '\n' ' ' | sed 's/ $//')" ]] ||
        fail "without a session bus, running beside the game: $running"
    [[ $(left_over) == "$expected_bus" ]] ||
        fail "without a session bus, left when the game ended: $(left_over)"

    # An unknown and a broken locale, and a language list: the game starts (in English
    # for the first two) and says nothing about them.
    for locale in LANG=xx_YY.UTF-8 LANG=garbage@@ LC_ALL=.UTF-8 "LANGUAGE=fr:de LANG=de_DE.UTF-8"; do
        # shellcheck disable=SC2086 # the words are the variables
        show_and_close "$work" $locale
        [[ $status -eq 0 ]] || fail "with $locale: exit status $status"
        [[ -z $out && -z $err ]] || fail "with $locale the game printed: $out $err"
    done

    # A session bus that the game is told of: it starts nothing.
    dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3>"$work/bus-address" 4>"$work/bus-pid"
    show_and_close "$work/known-bus" DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus-address")"
    kill "$(cat "$work/bus-pid")" 2>/dev/null || true
    [[ $status -eq 0 ]] || fail "with a session bus: exit status $status"
    [[ -z $out && -z $err ]] || fail "with a session bus the game printed: $out $err"
    [[ $running == diagora ]] || fail "with a session bus, running beside the game: $running"
    [[ -z $(left_over "$work/known-bus") ]] ||
        fail "with a session bus, left when the game ended: $(left_over "$work/known-bus")"
    exit $((failures > 0))
fi

program=$1
version=$2
helper=$3
work=$(mktemp -d)
trap 'end_run DIAGORA_CLI_RUN "$work"; rm -rf "$work"' EXIT

run 0 -- --version
[[ $(head -n 1 <<<"$out") == "diagora $version" ]] || fail "--version printed: $out"
[[ -z $err ]] || fail "--version wrote to standard error: $err"

for help in --help -h; do
    run 0 -- "$help"
    [[ $out == "Usage: diagora [--help | --version]"* ]] || fail "$help printed: $out"
    [[ $out == *"Help > \"How to play\" (F1)"* ]] || fail "$help does not name the help window"
done

# The first argument that decides wins; no window is made for either, even where there
# is no desktop at all.
run 0 -- --version --unknown
run 0 QT_QPA_PLATFORM=offscreen -- --help

if [[ -w /dev/full ]]; then
    status=0
    "$program" --version >/dev/full 2>/dev/null || status=$?
    [[ $status -eq 1 ]] || fail "--version into a full disk: exit status $status, not 1"
fi

# What the game does not take, refused before any window (the offscreen platform would
# keep a started game running until the time is up): "ARGUMENTS|THE FIRST LINE".
usage_line="Usage: diagora [--help | --version]"
while IFS='|' read -r arguments said; do
    # shellcheck disable=SC2086 # the words are the arguments
    run 2 QT_QPA_PLATFORM=offscreen -- $arguments
    [[ $err == "$said"$'\n'"$usage_line" && -z $out ]] ||
        fail "diagora $arguments said: $out $err"
done <<'CASES'
--bogus|diagora: unknown option '--bogus'
-x --version|diagora: unknown option '-x'
-platform=offscreen|diagora: unknown option '-platform=offscreen'
-style fusion --bogus|diagora: unknown option '--bogus'
-|diagora: unknown option '-'
hint|diagora: unexpected argument 'hint'
-- --help|diagora: unexpected argument '--help'
--style|diagora: option '--style' needs a value
CASES

# Qt's own options, with one dash or two, keep the game starting: it is still up when
# the time runs out.
status=0
env -i PATH="$PATH" HOME="${HOME:-/tmp}" DIAGORA_CLI_RUN="$work" \
    timeout 3 "$program" -platform offscreen --style fusion -reverse -qwindowtitle Diagora \
    -style=fusion >/dev/null 2>&1 || status=$?
[[ $status -eq 124 ]] || fail "with Qt's options the game ended with exit status $status"
end_run DIAGORA_CLI_RUN "$work"

# No desktop: neither DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM (empty counts as
# unset); and a display named that no server answers on, where the game has started
# dbus-launch (with dbus-x11), which must neither speak nor stay.
no_desktop="diagora: the game needs a graphical desktop (X11 or Wayland)"
while IFS='|' read -r vars said; do
    # shellcheck disable=SC2086 # the words are the variables
    run 1 $vars --
    [[ $err == "$no_desktop; $said" && -z $out ]] ||
        fail "without a desktop (${vars:-nothing set}) it said: $out $err"
    [[ -z $(left_over) ]] || fail "without a desktop (${vars:-nothing set}) left: $(left_over)"
done <<'CASES'
|neither DISPLAY nor WAYLAND_DISPLAY is set.
DISPLAY= WAYLAND_DISPLAY=|neither DISPLAY nor WAYLAND_DISPLAY is set.
DISPLAY=:4711|the display could not be opened.
CASES

# On a virtual X display, which xvfb-run ends with the script; the bus the game left
# there ends with it.
if ! xvfb-run -a -s "-screen 0 1400x900x24 -nolisten tcp" \
    "$0" --on-display "$program" "$helper" "$work"; then
    failures=$((failures + 1))
fi
for _ in $(seq 100); do
    [[ -z $(left_over) ]] && break
    sleep 0.1
done
[[ -z $(left_over) ]] || fail "10 s after the display closed, still there: $(left_over)"

[[ $failures -eq 0 ]] || exit 1
echo "command line OK"
