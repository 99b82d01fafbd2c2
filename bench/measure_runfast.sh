#!/bin/bash
# Measures Run fast under Xvfb on the nets given: events per second against the bare engine, and
# how long after the stopping key the run stopped. Usage: measure_runfast.sh BUILD_DIR NET.pel...
source "$(dirname "$0")/../tests/desktop/xvfb_session.sh"
start_xvfb || exit 1
build=$1; shift
for net in "$@"; do
    out=$(mktemp)
    (cd "$(dirname "$net")" && "$build/bench/runfast_window" "$(basename "$net")" 3 >"$out" 2>/dev/null) &
    pid=$!
    until grep -q ready "$out" 2>/dev/null; do sleep 0.05; kill -0 $pid 2>/dev/null || break; done
    wait_for_window >/dev/null
    id=$(xdotool search --onlyvisible --name "Quorla 1.35" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + 300)) $((Y + 200))
    sleep 3
    key_at=$(date +%s.%N)
    xdotool key x
    wait $pid
    stopped=$(awk '/stopped/ {print $2}' "$out")
    echo "== $(basename "$net")"
    grep -v -e ready -e stopped "$out"
    awk -v a="$key_at" -v b="$stopped" 'BEGIN { printf "stop latency %.3f s\n", b - a }'
    rm -f "$out"
done
