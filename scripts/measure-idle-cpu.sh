#!/usr/bin/env bash
# CPU time of the real program on an idle grid screen under Xvfb, over ten
# seconds, as a percentage of one core: utime + stime from /proc/PID/stat,
# before and after, with the pointer resting over no control.
#   scripts/measure-idle-cpu.sh [BUILD_DIR]   (default: build; Release wanted)
source "$(dirname "$0")/measure-common.sh"

start_xvfb
launch_program
open_grid_screen
xdotool mousemove 640 760 # under the grid, over no control and no text
sleep 2

ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }
hertz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
tap Escape # nothing on the grid screen; the program is ended with the script
echo "idle grid screen: $(awk -v d=$((after - before)) -v hz="$hertz" 'BEGIN { printf "%.1f", d / hz / 10 * 100 }')% of one core over 10 s ($((after - before)) ticks at $hertz a second)"
