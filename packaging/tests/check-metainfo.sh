#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream metadata with appstreamcli --pedantic, offline: every error,
# warning, info and pedantic hint fails, except the capital letter of the placeholder id
# com.example.Diagora, which goes with the example domain.
# Usage: check-metainfo.sh METAINFO_FILE
set -euo pipefail

rc=0
out=$(appstreamcli validate --no-net --pedantic --explain "$1" 2>&1) || rc=$?
echo "$out"
tags=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v ': cid-contains-uppercase-letter ' || true)
if [[ $rc -ne 0 || -n $tags ]]; then
    echo "FAIL: appstreamcli validate --pedantic (exit code $rc):" >&2
    echo "$tags" >&2
    exit 1
fi
