# Sourced by scripts/measure-common.sh and valgrind/run-memcheck.sh, not run
# on its own: a scratch folder ($scratch), a private Xvfb of the program's
# size, and, however the script ends, every process it started ended and
# the folder removed.
scratch=$(mktemp -d "/tmp/$(basename "$0" .sh)-XXXXXX")
started=() # processes of ours to end when the script does

end_started() {
    for pid in "${started[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    rm -rf "$scratch"
}
trap end_started EXIT

# A display on a free number, chosen by Xvfb itself, that a client can
# reach; sets DISPLAY and xvfb_pid. Another server starting at the same
# moment can take the number's sockets from under a new one, so a display
# that cannot be reached is given up and another started.
start_xvfb() {
    local attempt
    for attempt in 1 2 3 4 5; do
        rm -f "$scratch/display"
        Xvfb -displayfd 9 -screen 0 1280x768x24 -nolisten tcp -nopn 9> "$scratch/display" \
            2> /dev/null &
        xvfb_pid=$!
        started+=("$xvfb_pid")
        for _ in $(seq 100); do
            [ -s "$scratch/display" ] && break
            sleep 0.1
        done
        if [ -s "$scratch/display" ]; then
            DISPLAY=":$(cat "$scratch/display")"
            export DISPLAY
            xdpyinfo > /dev/null 2>&1 && return 0
        fi
        kill "$xvfb_pid" 2> /dev/null || true
    done
    echo "Xvfb gave no display that a client could reach in $attempt tries" >&2
    return 1
}

# One screen pixel as RRGGBB.
screen_pixel() { # x y
    import -display "$DISPLAY" -window root -crop "1x1+$1+$2" -depth 8 rgb:- 2> /dev/null |
        od -An -tx1 | tr -d ' \n'
}
