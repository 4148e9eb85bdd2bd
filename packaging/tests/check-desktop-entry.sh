#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry with the distribution's desktop-file-validate: it must exit
# with status 0 and print nothing, hints included.
# Usage: check-desktop-entry.sh DESKTOP_FILE
set -euo pipefail

rc=0
out=$(desktop-file-validate "$1" 2>&1) || rc=$?
if [[ $rc -ne 0 || -n $out ]]; then
    echo "$out" >&2
    echo "FAIL: desktop-file-validate $1 (exit code $rc)" >&2
    exit 1
fi
echo "desktop entry OK"
