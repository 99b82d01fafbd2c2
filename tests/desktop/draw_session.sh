#!/usr/bin/env bash
# A new user draws a queue in the real window with instant clicks and drags, sets a name, runs it,
# zooms and saves it with F2; the model file must hold what was drawn. With QUORLA_SCREENSHOTS set,
# screenshots of the three zooms and of each property window are written there.
set -u
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_session.sh"
start_xvfb || exit 1
work=$(mktemp -d)
shots="${QUORLA_SCREENSHOTS:-}"

( cd "$work" && timeout 100 "$build/quorla" drawn.pel >"$work/out.txt" 2>&1 ) &
pid=$!
id=$(wait_for_window) || { fail "no window"; kill $pid; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name 'Quorla 1.35' | head -1)")"
ox=$X; oy=$Y
# The centre of cell (x, y) at zoom 10: the net area starts at (31, 16), cells are 58.7 pixels.
cx() { echo $((ox + 31 + ($1 * 587 - 293) / 10)); }
cy() { echo $((oy + 16 + ($1 * 587 - 293) / 10)); }
click() { xdotool mousemove "$(cx "$1")" "$(cy "$2")" click 1; sleep 0.15; }
clickpx() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; sleep 0.15; }
dragc() { xdotool mousemove "$(cx "$1")" "$(cy "$2")" mousedown 1 mousemove "$(cx "$3")" "$(cy "$4")" mouseup 1; sleep 0.15; }
keys() { xdotool type --delay 20 "$1"; sleep 0.15; }
shot() { [ -n "$shots" ] && { sleep 0.3; import -window root -crop 640x480+$ox+$oy "$shots/$1.png"; }; }

clickpx 320 240; shot cant_open         # the named model does not exist: "Can`t open file"
xdotool key Return; sleep 0.2
keys p; click 2 2; click 6 2
keys t; click 4 2; click 4 4
keys a; dragc 2 2 4 2; dragc 4 2 6 2; dragc 6 2 4 4; dragc 4 4 2 2
keys m; click 2 2
keys c; click 8 6
keys e; shot zoom10
click 4 2; shot transition_window
clickpx 560 252; sleep 0.3; keys serve; shot typed_name; xdotool key Return; sleep 0.2
click 9 6
click 2 2; shot place_window
click 9 6
click 3 2; shot arc_window                # on the arc between p1 and serve
click 9 6
click 8 6; shot text_window
click 9 5
keys r; keys f; sleep 1; keys x; shot after_run_fast
keys -; shot zoom20
keys -; shot zoom50
keys +; keys +
xdotool key F2; sleep 0.3
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"; code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
model="$work/noname.pel"
[ -f "$model" ] || fail "no model file saved"
expect() { grep -q "$1" "$model" 2>/dev/null || fail "model file lacks: $1"; }
expect "^p p1 .*x2  y2"
expect "^m 1 .* 1"
expect "^p p2 .*x6  y2"
expect "^t serve .*x4  y2"
expect "^t t2 .*x4  y4"
expect "^v p1 "
expect "^z p2 "
expect "^v p2 "
expect "^z p1 "
expect "^c 1 "
rm -rf "$work"
exit $failures
