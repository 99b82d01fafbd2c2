#!/bin/bash
# Times Run fast in the whole program as a user runs it, beside the bare engine (in calls of 16
# events, and alone in one call) and the hand-written loop on the same net, in rounds that alternate
# them: the program opens the model given on its command line in a window under a private X server,
# "f" starts the run, a key stops it some seconds later, and Test/Transitions writes the event count. Prints one line a round and net:
#   NET SCALE ROUND program-events/s engine-events/s alone-events/s loop-events/s
# Usage: measure_program.sh BUILD_DIR NETS_DIR SCALE ROUNDS SECONDS NET...  (NET as MM1, Ring/10, ...)
set -u
build=$1 nets=$2 scale=$3 rounds=$4 seconds=$5
shift 5
# The program takes the largest whole scale that leaves room on the display: a screen of 1280 x 1024
# gives a window of 640 x 480, one of 1600 x 1200 a window of 1280 x 960.
case $scale in
    1) screen=1280x1024x24 ;;
    2) screen=1600x1200x24 ;;
    *) echo "scale 1 or 2" >&2; exit 2 ;;
esac
named=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$named" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -f "$named"' EXIT
for _ in $(seq 300); do [ -s "$named" ] && break; sleep 0.1; done
[ -s "$named" ] || { echo "no X server could be started" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$named")"

# Events per second of one Run fast in the program; empty when the run could not be measured.
program_rate() {
    local model=$1 work pid id="" t0 t1 events
    work=$(mktemp -d)
    cp "$model" "$work/net.pel"
    # A program that could not start its graphics on a loaded machine is started again.
    for _ in 1 2 3; do
        (cd "$work" && exec "$build/quorla" net.pel >/dev/null 2>&1) &
        pid=$!
        for _ in $(seq 300); do
            id=$(xdotool search --onlyvisible --name "Quorla 1.35" 2>/dev/null | head -1)
            [ -n "$id" ] || ! kill -0 $pid 2>/dev/null && break
            sleep 0.1
        done
        [ -n "$id" ] && break
        kill $pid 2>/dev/null; wait $pid 2>/dev/null
    done
    local X=0 Y=0 WIDTH=0 HEIGHT SCREEN WINDOW
    [ -n "$id" ] && sleep 1 && eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    if [ "$WIDTH" -ne $((640 * scale)) ]; then
        echo "no window of $((640 * scale)) pixels across (${WIDTH})" >&2
        kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"; return
    fi
    # The keys go to the window under the pointer: into the net, where its motion stops nothing.
    xdotool mousemove $((X + 300 * scale)) $((Y + 200 * scale))
    sleep 0.3
    t0=$(date +%s.%N)
    xdotool key f
    sleep "$seconds"
    xdotool key x
    t1=$(date +%s.%N)
    sleep 0.5
    xdotool mousemove $((X + 87 * scale)) $((Y + 7 * scale)) click 1  # the Test menu
    sleep 0.5
    xdotool key t  # Transitions: the table with the run's counts
    for _ in $(seq 100); do [ -s "$work/noname.tst" ] && break; sleep 0.1; done
    events=$(grep -o "Event: [0-9]*" "$work/noname.tst" 2>/dev/null | awk '{print $2}')
    kill $pid; wait $pid 2>/dev/null
    rm -rf "$work"
    [ -n "$events" ] && awk -v e="$events" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.0f", e / (b - a) }'
}

# Events per second of one benchmark of quorla_bench (EngineMM1, LoopRing/10, ...).
bench_rate() {
    "$build/bench/quorla_bench" --benchmark_filter="^$1\$" --benchmark_format=json 2>/dev/null |
        python3 -c 'import json,sys; print(round(json.load(sys.stdin)["benchmarks"][0]["events_per_s"]))'
}

for net in "$@"; do
    model="$nets/${net/\//}.pel"
    for round in $(seq "$rounds"); do
        # Odd rounds start with the program, even ones end with it.
        if [ $((round % 2)) -eq 1 ]; then
            p=$(program_rate "$model"); e=$(bench_rate "Engine$net"); a=$(bench_rate "Alone$net")
            l=$(bench_rate "Loop$net")
        else
            l=$(bench_rate "Loop$net"); a=$(bench_rate "Alone$net"); e=$(bench_rate "Engine$net")
            p=$(program_rate "$model")
        fi
        echo "$net $scale $round ${p:-0} ${e:-0} ${a:-0} ${l:-0}"
    done
done
