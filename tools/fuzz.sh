#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz preset and runs every fuzz target for a bounded time; any failure prints its input.
#
# Usage: tools/fuzz.sh [SECONDS]   (60 by default; the targets run side by side)
# A saved input replays alone: build/fuzz/fuzz/<target>_fuzz <file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=(check_solution generate_puzzle hint puzzle_code)
make --no-print-directory build PRESET=fuzz

symbolizer=$(command -v llvm-symbolizer-14 || true)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
[[ -n "$symbolizer" ]] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

runs=build/fuzz/runs
rm -rf "$runs"
pids=()
for t in "${targets[@]}"; do
    # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
    mkdir -p "$runs/$t/corpus" "$runs/$t/artifacts"
    "build/fuzz/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$runs/$t/artifacts/" "$runs/$t/corpus" "fuzz/corpus/$t" \
        >"$runs/$t/log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
        runsDone=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$t/log")
        echo "fuzz $t: ${runsDone:-?} inputs in ${seconds} s, no failure"
        continue
    fi
    failed=1
    echo "fuzz $t: FAILED; what went wrong, then the end of its log ($runs/$t/log):" >&2
    grep -E -A 12 -m 1 'property failed|runtime error|ERROR: AddressSanitizer' "$runs/$t/log" >&2 ||
        true
    echo "..." >&2
    tail -n 12 "$runs/$t/log" >&2
    for input in "$runs/$t/artifacts"/*; do
        [[ -f "$input" ]] || continue
        echo "input that fails, $input ($(stat -c %s "$input") bytes):" >&2
        od -A d -t x1 "$input" >&2
        echo "replay: build/fuzz/fuzz/${t}_fuzz $input" >&2
    done
done
exit "$failed"
