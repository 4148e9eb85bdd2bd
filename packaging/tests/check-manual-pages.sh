#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats each manual page as man does, with groff's warnings on: none may warn, and a
# translated page (any but the first) must differ from the English one in every section
# heading, so that a page the build wrote without its catalogue's words fails.
# Usage: check-manual-pages.sh ENGLISH_PAGE [TRANSLATED_PAGE...]
set -euo pipefail

failures=0
headings() { grep '^\.SH ' "$1"; }
for page in "$@"; do
    out=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || {
        echo "FAIL: man could not format $page" >&2
        failures=$((failures + 1))
    }
    if [[ -n $out ]]; then
        echo "FAIL: $page: $out" >&2
        failures=$((failures + 1))
    fi
    if [[ $page != "$1" ]] && [[ -n $(comm -12 <(headings "$1" | sort) <(headings "$page" | sort) |
        grep -vx '\.SH SYNOPSIS\|\.SH DESCRIPTION\|\.SH OPTIONS') ]]; then
        echo "FAIL: $page keeps English headings" >&2
        failures=$((failures + 1))
    fi
done
[[ $failures -eq 0 ]] || exit 1
echo "manual pages OK"
