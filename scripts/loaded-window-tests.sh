#!/usr/bin/env bash
# Runs the window tests of a build again and again with every core kept
# busy by another load, as a shared CI machine may be:
#     scripts/loaded-window-tests.sh BUILD_DIR RUNS
# Prints one line a run and exits non-zero if any run failed.
set -euo pipefail
build=${1:?build directory}
runs=${2:-10}

busy=()
trap 'kill "${busy[@]}" 2>/dev/null || true' EXIT
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy+=($!)
done

failed=0
for run in $(seq "$runs"); do
    log=$(mktemp)
    if ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$build" -L window -j "$(nproc)" --output-on-failure > "$log" 2>&1; then
        echo "run $run: passed, $(grep -o 'Total Test time.*' "$log")"
    else
        failed=$((failed + 1))
        echo "run $run: FAILED"
        grep -E '\*\*\*(Failed|Timeout)' "$log" || true
    fi
    rm -f "$log"
done
echo "$failed of $runs runs failed"
[ "$failed" -eq 0 ]
