#!/bin/bash
# Measures Run fast under Xvfb on the nets given, in five rounds that alternate the bare engine and
# Run fast: events per second of both, and how long after the stopping key each run stopped.
# Usage: measure_runfast.sh BUILD_DIR NET.pel...
source "$(dirname "$0")/../tests/desktop/xvfb_session.sh"
start_xvfb || exit 1
build=$1; shift
for net in "$@"; do
    out=$(mktemp)
    (cd "$(dirname "$net")" && "$build/bench/runfast_window" "$(basename "$net")" 1 >"$out" 2>/dev/null) &
    pid=$!
    echo "== $(basename "$net")"
    for round in 1 2 3 4 5; do
        until grep -q "ready $round " "$out" 2>/dev/null; do sleep 0.05; kill -0 $pid 2>/dev/null || break 2; done
        if [ "$round" -eq 1 ]; then
            wait_for_window >/dev/null
            id=$(xdotool search --onlyvisible --name "Quorla 1.35" | head -1)
            eval "$(xdotool getwindowgeometry --shell "$id")"
            xdotool mousemove $((X + 300)) $((Y + 200))
        fi
        sleep 1
        key_at=$(date +%s.%N)
        xdotool key x
        until grep -q "stopped $round " "$out" 2>/dev/null; do sleep 0.02; kill -0 $pid 2>/dev/null || break 2; done
        stopped=$(awk -v r=$round '$1 == "stopped" && $2 == r {print $3}' "$out")
        awk -v a="$key_at" -v b="$stopped" -v r=$round 'BEGIN { printf "round %d stop latency %.3f s\n", r, b - a }'
    done
    wait $pid
    grep -e "^round" -e median "$out"
    rm -f "$out"
done
