#!/usr/bin/env bash
# CPU time of the real program while a title button is held under Xvfb, as a
# percentage of one core: the left button pressed on Show and held for ten
# seconds (the program waits for the release there), utime + stime from
# /proc/PID/stat before and after.
#   scripts/measure-held-button-cpu.sh [BUILD_DIR]   (default: build; Release wanted)
source "$(dirname "$0")/measure-common.sh"

start_xvfb
launch_program
title=$(title_colour 100 100)
wait_for_pixel 20 100 100 "$title"
xdotool mousemove 629 299 sleep 0.2 mousedown 1 # on Show, held
sleep 1

cpu=$(cpu_over 10)
xdotool mouseup 1
wait_for_change 20 100 100 "$title" # the release still opens the grid
echo "title button held: $cpu"
