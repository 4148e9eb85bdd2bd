#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen reader Orca says during play: an arrow move, a written number, a hint
# and the hint read again, "Done", and each thing once: the circles on the first entry
# into the board only, "Done" first from the board, what a closed board allows, and a
# wrong "Done" taken back.  With --language de all of it in German: the locale of the
# whole session is de_DE.UTF-8, as a German desktop's, so that the game speaks its German
# catalogue, Orca its own German words and speech-dispatcher a German voice (its default
# language set to German too).
#
# Usage: orca_speech.sh [--language de] PROGRAM
#
# Starts its own Xvfb, then with a private HOME and XDG_RUNTIME_DIR a D-Bus session
# holding the accessibility bus, speech-dispatcher (espeak-ng into a null audio sink),
# openbox and Orca, whose every utterance is written to a file.  Then it starts PROGRAM
# without any accessibility variable (Orca's org.a11y.Status alone switches Qt's bridge
# on), presses keys with xdotool and waits, a few seconds at most, for each expected
# utterance.  Orca's key echo ("5", "space") never counts as one.  Every process of the
# run is ended by its pid at the end, also on a failure or when the time is up.
# Exit status 77 (a skip) where another Orca of this user runs (Orca allows one per
# user) and CI is not set.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/run_processes.sh"

# What Orca must say, as extended regular expressions on one utterance: when the
# window appears (the focus on the first cell, after the circles), after Right (the
# first cell gets the selection), after 5 (written into it), after Tab ("Done"
# first), after Right again (the next cell, and no circles this time), after H and
# Shift+H (the hint's first stage, and it again), after Space on "Done" with a wrong
# board, after Return (the box closed, the focus back on the cell, and the board around
# it not read again), after Right on the closed board and after Control+Z.
language=${DIAGORA_ORCA_LANGUAGE:-en}
if [[ ${1:-} == --language ]]; then
    language=${2:-}
    shift 2
fi
case $language in
en)
    locale=C.UTF-8
    expect_orca='^Screen reader on'
    expect_start='^Row 1, column 1, empty'
    expect_move='^Row 1, column 1, empty, selected'
    expect_recital='between rows [0-9] and [0-9], columns [0-9] and [0-9]\.'
    expect_written='^(Row 1, column 1, )?5([.,]|$)'
    expect_done_first='^Done push button'
    expect_next='^Row 1, column 2, empty, selected'
    expect_hint='^(Look at |Row [0-9], column [0-9]( can be|: the ))'
    expect_verdict='^Sorry\. Your numbers are no valid solution of this Diagora puzzle !'
    expect_back='^Row 1, column 2, empty'
    expect_closed='^The puzzle is closed\. Show reveals the solution'
    expect_reopened='^The puzzle is open again\.'
    ;;
de)
    locale=de_DE.UTF-8
    expect_orca='^Bildschirmleser an'
    expect_start='^Zeile 1, Spalte 1, leer'
    expect_move='^Zeile 1, Spalte 1, leer, ausgewählt'
    expect_recital='zwischen den Zeilen [0-9] und [0-9], Spalten [0-9] und [0-9]\.'
    expect_written='^(Zeile 1, Spalte 1, )?5([.,]|$)'
    expect_done_first='^Fertig Druckknopf'
    expect_next='^Zeile 1, Spalte 2, leer, ausgewählt'
    expect_hint='^(Sieh dir |(In )?Zeile [0-9], Spalte [0-9](: Die | kann | gehört ))'
    expect_verdict='^Schade\. Deine Zahlen sind keine gültige Lösung dieses Diagora-Rätsels!'
    expect_back='^Zeile 1, Spalte 2, leer'
    expect_closed='^Das Rätsel ist geschlossen\. Zeigen deckt die Lösung auf'
    expect_reopened='^Das Rätsel ist wieder offen\.'
    ;;
*)
    echo "usage: $0 [--language de] PROGRAM" >&2
    exit 2
    ;;
esac

# Seconds: the whole run, and the wait for one utterance or for one start-up step.
run_limit=150
wait_limit=20

if [[ ${1:-} != --in-session ]]; then
    [[ $# -eq 1 ]] || { echo "usage: $0 [--language de] PROGRAM" >&2; exit 2; }
    program=$(realpath "$1")
    for tool in Xvfb dbus-run-session openbox xdotool orca speech-dispatcher gdbus; do
        command -v "$tool" >/dev/null ||
            { echo "missing $tool (tools/install-deps.sh)" >&2; exit 2; }
    done
    running='$2 == "orca" && $1 !~ /^Z/ { found = 1 } END { exit !found }'
    if ps -u "$(id -u)" -o stat=,comm= | awk "$running"; then
        echo "another Orca of this user runs; Orca allows only one" >&2
        [[ -n ${CI:-} ]] && exit 1
        exit 77
    fi

    work=$(mktemp -d /tmp/diagora-orca.XXXXXX)
    mkdir -m 700 "$work/run" "$work/home"
    xvfb=
    # The processes of this run, down to those that the buses start, carry $work in
    # DIAGORA_ORCA_RUN: they are ended by pid, Xvfb last.
    finish() {
        local rc=$?
        end_run DIAGORA_ORCA_RUN "$work"
        [[ -z $xvfb ]] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
        rm -rf "$work"
        exit $rc
    }
    trap finish EXIT
    trap 'exit 130' INT TERM

    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq $((wait_limit * 10))); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }

    # Only what the run needs, and the sanitizers' options of an instrumented build.
    passed=()
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [[ -n ${!name:-} ]] && passed+=("$name=${!name}")
    done
    rc=0
    env -i PATH=/usr/local/bin:/usr/bin:/bin LANG="$locale" "${passed[@]}" \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/run" DISPLAY=":$(head -n1 "$work/display")" \
        DIAGORA_ORCA_RUN="$work" DIAGORA_ORCA_LANGUAGE="$language" \
        timeout --kill-after=5 "$run_limit" \
        dbus-run-session -- "$0" --in-session "$program" "$work" 2>"$work/session.err" || rc=$?
    if [[ $rc -ne 0 ]]; then
        [[ $rc -eq 124 || $rc -eq 137 ]] && echo "FAIL: no end within $run_limit s"
        echo "The end of the session's error output:"
        tail -n 5 "$work/session.err"
    fi
    exit $rc
fi

# Inside the D-Bus session.
program=$2
work=$3
speech=$work/speech.log
orca_pid=
game_pid=
others=()
# Ends child $1: asks, and after three seconds forces; then collects it.
end() {
    local state
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 30); do
        state=$(ps -o stat= -p "$1" 2>/dev/null) || break
        [[ $state == Z* ]] && break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
stop() {
    local rc=$? pid
    # Orca first: ended after speech-dispatcher, it would start another one.
    for pid in $orca_pid $game_pid "${others[@]}"; do end "$pid"; done
    exit $rc
}
trap stop EXIT

fail() {
    echo "FAIL: $1"
    echo "What Orca said:"
    sed 's/^/    /' "$speech" 2>/dev/null || true
    for log in program speechd orca; do
        [[ -s $work/$log.log ]] && { echo "The end of $log.log:"; tail -n 5 "$work/$log.log"; }
    done
    exit 1
}

# Utterances of Orca so far, one a line.  Its key echo is left out: Orca logs it with
# the voice after the quoted text ("SPEECH OUTPUT: '5 ' {...}").
utterances() {
    sed -n "s/^SPEECH OUTPUT: '\(.*\)'$/\1/p" "$speech" 2>/dev/null
}

# Waits until an utterance after the first $1 matches $2.
await() {
    local since=$1 pattern=$2
    for _ in $(seq $((wait_limit * 10))); do
        utterances | tail -n +"$((since + 1))" | grep -qE -- "$pattern" && return 0
        sleep 0.1
    done
    return 1
}

press() {
    local key=$1 pattern=$2 what=$3 since
    since=$(utterances | wc -l)
    xdotool key "$key"
    await "$since" "$pattern" || fail "after the key $key Orca did not say $what"
    echo "ok: $key: $what"
}

owned() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}
until_ready() {
    local what=$1
    shift
    for _ in $(seq $((wait_limit * 10))); do "$@" && return 0; sleep 0.1; done
    fail "$what"
}

# speech-dispatcher with the system's configuration, but sound into libao's null sink.
mkdir -p "$HOME/.config"
cp -r /etc/speech-dispatcher "$HOME/.config/speech-dispatcher"
echo 'AudioOutputMethod "libao"' >>"$HOME/.config/speech-dispatcher/speechd.conf"
echo "DefaultLanguage \"$language\"" >>"$HOME/.config/speech-dispatcher/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 >"$work/speechd.log" 2>&1 &
others+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
others+=($!)
openbox >"$work/openbox.log" 2>&1 &
others+=($!)
until_ready "the accessibility bus did not start" owned org.a11y.Bus
until_ready "speech-dispatcher did not start" \
    test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

# Orca unchanged, with a second handler on its speech log that writes each utterance
# to a file at once, on one line.
SPEECH_FILE=$speech /usr/bin/python3 -c '
import logging, os, runpy, sys
class OneLine(logging.Formatter):
    def format(self, record):
        return record.getMessage().replace("\n", " ")
handler = logging.FileHandler(os.environ["SPEECH_FILE"])
handler.setFormatter(OneLine())
logging.getLogger("speech").addHandler(handler)
sys.argv = ["/usr/bin/orca"]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' >"$work/orca.log" 2>&1 &
orca_pid=$!
await 0 "$expect_orca" || fail "Orca did not start"

"$program" >"$work/program.log" 2>&1 &
game_pid=$!
# Until the game's window is the active one: its shown windows are activated again
# and again, since openbox may not run yet or the window may not be mapped yet.
active() {
    local window
    [[ $(xdotool getactivewindow getwindowpid 2>/dev/null) == "$game_pid" ]] && return 0
    for window in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        xdotool windowactivate "$window" 2>/dev/null || true
    done
    return 1
}
until_ready "the game's window did not become the active one" active
await 0 "$expect_start" || fail "Orca did not read the game's focus"

# Whether an utterance after the first $1 matches $2, now.
said() {
    utterances | tail -n +"$(($1 + 1))" | grep -qE -- "$2"
}

said 0 "$expect_recital" || fail "the circles were not read on entering the board"
press Right "$expect_move" "the cell"
press 5 "$expect_written" "the written number"
press Tab "$expect_done_first" "\"Done\", first from the board"
since=$(utterances | wc -l)
press Right "$expect_next" "the next cell"
! said "$since" "$expect_recital" || fail "the circles were read again on entering the board"
press h "$expect_hint" "the hint"
press shift+h "$expect_hint" "the hint again"
press Tab "$expect_done_first" "\"Done\", first from the board again"
press space "$expect_verdict" "the verdict of \"Done\""
since=$(utterances | wc -l)
press Return "$expect_back" "the focus back on the cell"
! said "$since" '^Diagora board' || fail "the board was read again after the box"
press Right "$expect_closed" "what the closed board allows"
press ctrl+z "$expect_reopened" "the board open again"
