#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry with desktop-file-validate, whose hints count as failures
# too.  Debian 12's validator (0.26) predates SingleMainWindow (desktop entry 1.5) and
# calls it an error, so the entry is validated without that line, which must be there.
# Usage: check-desktop-entry.sh DESKTOP_FILE
set -euo pipefail

entry=$1
grep -qx 'SingleMainWindow=true' "$entry" || {
    echo "FAIL: $entry lacks SingleMainWindow=true" >&2
    exit 1
}
copy=$(mktemp --suffix=.desktop)
trap 'rm -f "$copy"' EXIT
grep -vx 'SingleMainWindow=true' "$entry" >"$copy"
rc=0
out=$(desktop-file-validate "$copy" 2>&1) || rc=$?
if [[ $rc -ne 0 || -n $out ]]; then
    echo "${out//$copy/$entry}" >&2
    echo "FAIL: desktop-file-validate (exit code $rc)" >&2
    exit 1
fi
echo "desktop entry OK"
