#!/usr/bin/env bash
# Start-up to the first title frame, in milliseconds, median of five runs:
#   headless: the engine, display set-up, 53 pictures and frames up to the
#             first that shows the title (bench/startup_bench.cpp, in a fresh
#             process each run, so the font lookup is paid as at a launch);
#   Xvfb:     the real program launched, until the title background's pixel
#             shows on the screen (scripts/measure-startup-probe.c).
#   scripts/measure-startup.sh [BUILD_DIR]   (default: build; Release wanted)
source "$(dirname "$0")/measure-common.sh"

if [ ! -x "$bin/startup_bench" ]; then
    echo "no $bin/startup_bench: build with -DBUILD_BENCHMARKS=ON" >&2
    exit 1
fi
for _ in 1 2 3 4 5; do
    "$bin/startup_bench" --benchmark_filter=ColdStartToFirstTitleFrame --benchmark_format=csv \
        2> /dev/null | awk -F, '/ColdStart/ { print $3 }'
done > "$work/headless"
echo "headless start to first title frame: $(median < "$work/headless") ms (median of 5:" \
    "$(tr '\n' ' ' < "$work/headless"| sed 's/ $//'))"

cc -O2 -Wall -Wextra -Werror -o "$work/probe" "$root/scripts/measure-startup-probe.c" -lX11
start_xvfb
# A pixel of the title background away from its buttons and texts.
x=100 y=100
colour=$(title_colour $x $y)
for _ in 1 2 3 4 5; do
    (cd "$bin" && "$work/probe" $x $y "$colour" 10000 ./path-search-visualiser)
done > "$work/xvfb"
echo "Xvfb launch to first title frame on screen: $(median < "$work/xvfb") ms (median of 5:" \
    "$(tr '\n' ' ' < "$work/xvfb" | sed 's/ $//'))"
