#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on Qt's offscreen platform and expects it to be still running after
# two seconds: start-up, the first puzzle and the first paint did not crash it.
# Usage: check-offscreen-start.sh PROGRAM
set -euo pipefail

program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

QT_QPA_PLATFORM=offscreen "$program" >"$log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    rc=0
    wait "$pid" || rc=$?
    cat "$log" >&2
    echo "FAIL: the program ended within 2 s (exit code $rc)" >&2
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "the program was up after 2 s"
