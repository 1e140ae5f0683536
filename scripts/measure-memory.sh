#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the real program under Xvfb over a scripted
# session: title, grid screen, walls dragged and from keys 2, 3 and 4, a
# search and its path with small cells, the information panel, big cells
# with the detailed view and a search, back to the title. Read from
# /proc/PID/status just before Escape ends the program.
#   scripts/measure-memory.sh [BUILD_DIR]   (default: build; Release wanted)
source "$(dirname "$0")/measure-common.sh"

start_xvfb
launch_program
open_grid_screen

click 1219 286 # search speed 4
click 1219 381 # path speed 4
# A wall dragged down column 25, rows 5 to 25.
read -r x y <<< "$(small_cell 25 5)"
xdotool mousemove "$x" "$y" mousedown 1
for row in $(seq 6 25); do
    read -r x y <<< "$(small_cell 25 "$row")"
    xdotool mousemove "$x" "$y" sleep 0.03
done
xdotool mouseup 1
click 1150 120 && click $(small_cell 5 15)  # start
click 1150 170 && click $(small_cell 45 15) # finish
click 1150 425                              # search, then its path
sleep 8
click 974 715 && sleep 1 && tap Return      # the information panel
hold_key 4 1                                # random walls, a batch a frame
hold_key 3 0.3
hold_key 2 0.3
click 1150 725                              # delete all

click 215 715                               # big cells
click 874 715                               # detailed view on
click 1150 120 && click $(big_cell 2 2)
click 1150 170 && click $(big_cell 18 10)
click 1150 425
sleep 8
click 1025 715                              # exit to the title
sleep 1

peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$program_pid/status")
resident=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status")
tap Escape
wait "$program_pid" || true
echo "peak resident (VmHWM) over the session: $((peak / 1024)) MiB ($peak KiB); resident at its end: $((resident / 1024)) MiB"
