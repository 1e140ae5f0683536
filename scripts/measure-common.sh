# Sourced by the scripts/measure-*.sh commands, not run on its own: the
# build directory to measure, a private Xvfb (scripts/private-xvfb.sh, with
# the clean-up when the script ends) and the program launched under it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/${1:-build}"
bin="$build/bin"
source "$root/scripts/private-xvfb.sh"
work=$scratch

if [ ! -x "$bin/path-search-visualiser" ]; then
    echo "no program in $bin: build first (cmake -S . -B ${1:-build} -DCMAKE_BUILD_TYPE=Release && cmake --build ${1:-build})" >&2
    exit 1
fi

# The program from its own folder, where its Images are; sets program_pid.
launch_program() {
    (cd "$bin" && exec ./path-search-visualiser > "$work/program.log" 2>&1) &
    program_pid=$!
    started+=("$program_pid")
}

# The colour of the title background's pixel at (x, y), as RRGGBB: what the
# screen shows there once the title's first frame is up.
title_colour() { # x y
    convert "$bin/Images/Background.bmp" -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'
}

# Waits up to $1 seconds for the pixel at ($2, $3) to show colour $4.
wait_for_pixel() { # seconds x y colour
    for _ in $(seq "$(($1 * 10))"); do
        [ "$(screen_pixel "$2" "$3")" = "$4" ] && return 0
        sleep 0.1
    done
    echo "the screen never showed $4 at ($2, $3)" >&2
    return 1
}

# Presses held long enough for a frame or two: the program reads the
# buttons and keys once a frame.
click() { xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.15 mouseup 1 sleep 0.2; }
tap() { xdotool keydown "$1" sleep 0.15 keyup "$1" sleep 0.2; }
hold_key() { xdotool keydown "$1" sleep "$2" keyup "$1" sleep 0.2; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Waits up to $1 seconds for the pixel at ($2, $3) to show anything but $4.
wait_for_change() { # seconds x y colour
    for _ in $(seq "$(($1 * 10))"); do
        local now
        now=$(screen_pixel "$2" "$3")
        [ -n "$now" ] && [ "$now" != "$4" ] && return 0
        sleep 0.1
    done
    echo "the screen never changed from $4 at ($2, $3)" >&2
    return 1
}

# Title, then Show, waiting for each screen; leaves the grid screen up.
open_grid_screen() {
    local title
    title=$(title_colour 100 100)
    wait_for_pixel 20 100 100 "$title"
    click 629 299
    wait_for_change 20 100 100 "$title"
}

# A small-cell centre and a big-cell centre, in display pixels.
small_cell() { echo "$((50 + ($1 - 1) * 20 + 10)) $((50 + ($2 - 1) * 20 + 10))"; }
big_cell() { echo "$((50 + ($1 - 1) * 50 + 25)) $((50 + ($2 - 1) * 50 + 25))"; }

# The program's CPU time (utime + stime from /proc/PID/stat) over the next
# $1 seconds, as "P% of one core over N s (T ticks at H a second)".
cpu_over() { # seconds
    local hertz before after
    hertz=$(getconf CLK_TCK)
    before=$(awk '{ print $14 + $15 }' "/proc/$program_pid/stat")
    sleep "$1"
    after=$(awk '{ print $14 + $15 }' "/proc/$program_pid/stat")
    awk -v d=$((after - before)) -v hz="$hertz" -v s="$1" \
        'BEGIN { printf "%.1f%% of one core over %d s (%d ticks at %d a second)", d / hz / s * 100, s, d, hz }'
}
