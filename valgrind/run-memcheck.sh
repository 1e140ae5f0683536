#!/usr/bin/env bash
# Memcheck over three scenarios of the built program; fails on any memory
# error or definite leak that valgrind/graphics-stack.supp does not cover.
#   1. headless: the whole-session test (title, grid screen, a wall, start and
#      finish, a search and its path, back to the title, Exit);
#   2. pictures: the bad-picture corpus through the engine and the whole
#      program (engine_bmp_corpus_test, bad_pictures_test): SDL's decoder is
#      built without AddressSanitizer and outside the fuzzer's view, but
#      memcheck sees its reads of the heap;
#   3. window: the real program under Xvfb, title, Show, the grid screen,
#      its exit button, the title again, Escape.
#
#   valgrind/run-memcheck.sh [BUILD_DIR]    (default: build, as test.sh makes it)
#   MEMCHECK_SCENARIOS="headless window"    to run only those
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bin="$root/${1:-build}/bin"
scenarios=${MEMCHECK_SCENARIOS:-headless pictures window}
source "$root/scripts/private-xvfb.sh"
logs=$scratch

memcheck=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
          --errors-for-leak-kinds=definite --show-leak-kinds=definite
          --num-callers=40 --suppressions="$root/valgrind/graphics-stack.supp")

report() { # name log status
    grep -E "ERROR SUMMARY|definitely lost:" "$2" | sed "s/^/  $1: /" || true
    if [ "$3" -ne 0 ]; then
        echo "memcheck: $1 failed with status $3; the full log follows" >&2
        cat "$2" >&2
        exit 1
    fi
}

run_headless() {
    local log="$logs/headless.log" status=0
    (cd "$bin" && "${memcheck[@]}" --log-file="$log" ./whole_session_test \
        --gtest_filter='WholeSessionTest.*' > "$logs/headless.out") || status=$?
    report headless "$log" "$status"
}

run_pictures() {
    local status=0
    (cd "$bin" && "${memcheck[@]}" --log-file="$logs/corpus.log" ./engine_bmp_corpus_test \
        > "$logs/corpus.out") || status=$?
    report corpus "$logs/corpus.log" "$status"
    # Not the memory test: it reads the resident size, which memcheck inflates.
    (cd "$bin" && "${memcheck[@]}" --log-file="$logs/bad.log" ./bad_pictures_test \
        --gtest_filter='BadPicturesTest.*' > "$logs/bad.out") || status=$?
    report "bad pictures" "$logs/bad.log" "$status"
}

# Waits until the test "$@" holds for the pixel at (100, 100), up to $1 s.
wait_for() { # seconds test-words...
    local limit=$1 value
    shift
    for _ in $(seq "$((limit * 4))"); do
        value=$(screen_pixel 100 100)
        if "$@" "$value"; then
            echo "$value"
            return 0
        fi
        if ! kill -0 "$program" 2> /dev/null; then
            break
        fi
        sleep 0.25
    done
    echo "memcheck: the screen never changed as expected (pixel $value); the logs follow" >&2
    cat "$logs/window.out" "$logs/window.log" >&2
    return 1
}
not_black() { [ -n "$1" ] && [ "$1" != "000000" ]; }
differs_from() { [ -n "$2" ] && [ "$2" != "$1" ]; }
equals() { [ "$2" = "$1" ]; }

# Presses with room for the program's slow frames under valgrind: it reads
# the buttons and keys once a frame.
click() { xdotool mousemove "$1" "$2" sleep 0.5 mousedown 1 sleep 1.5 mouseup 1 mousemove 100 100; }

run_window() {
    local log="$logs/window.log" status=0 program title
    start_xvfb

    (cd "$bin" && exec "${memcheck[@]}" --log-file="$log" ./path-search-visualiser \
        > "$logs/window.out" 2>&1) &
    program=$!
    started+=("$program")
    title=$(wait_for 240 not_black)
    xdotool mousemove 100 100
    click 629 299                         # Show
    wait_for 120 differs_from "$title" > /dev/null
    sleep 2                               # a few frames of the grid screen
    click 1025 715                        # the grid screen's exit button
    wait_for 120 equals "$title" > /dev/null
    xdotool keydown Escape sleep 2 keyup Escape
    wait "$program" || status=$?
    report window "$log" "$status"
    kill "$xvfb_pid" 2> /dev/null || true
}

for scenario in $scenarios; do
    echo "memcheck: $scenario"
    "run_$scenario"
done
