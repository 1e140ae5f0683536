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

cpu=$(cpu_over 10)
tap Escape # nothing on the grid screen; the program is ended with the script
echo "idle grid screen: $cpu"
