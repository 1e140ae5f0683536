#!/usr/bin/env bash
# Presents a second of the real program under Xvfb over a whole search: a
# search and its path drawing at the fastest speeds over the big cells'
# serpentine, counted from outside with the X DAMAGE extension
# (scripts/measure-pace-probe.c); reports the most presents in any second.
#   scripts/measure-pace.sh [BUILD_DIR]   (default: build; Release wanted)
source "$(dirname "$0")/measure-common.sh"

cc -O2 -Wall -Wextra -Werror -o "$work/probe" "$root/scripts/measure-pace-probe.c" -lX11 \
    -l:libXdamage.so.1
start_xvfb
launch_program
open_grid_screen
click 215 715                          # Big
tap 2                                  # the serpentine of walls
click 1162 121; click 75 75            # the start at (1, 1)
click 1162 171; click 75 475           # the finish at (1, 9)
click 1219 286; click 1219 381         # search and path speed 4
xdotool mousemove 640 760 sleep 0.5    # away from every control

# The probe ends once the screen has stood still for two seconds: the
# search and its path are drawn, and an idle screen presents nothing.
"$work/probe" 2 > "$work/pace" &
probe_pid=$!
started+=("$probe_pid")
until grep -q watching "$work/pace" 2> /dev/null; do sleep 0.05; done
click 1162 426 # Search
xdotool mousemove 640 760
wait "$probe_pid"
most=$(awk '/most in one second/ { print $5 }' "$work/pace")
presents=$(awk '/^presents/ { print $2 }' "$work/pace")
seconds=$(awk '/^seconds/ { print $2 }' "$work/pace")
echo "whole search under Xvfb: $presents presents in $seconds s, at most $most in any second"
