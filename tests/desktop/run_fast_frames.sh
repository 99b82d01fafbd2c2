#!/usr/bin/env bash
# The window shows the frame after a fast run as a fresh whole picture would: the frames of the run
# send only the rows that changed, at scale 2, and none may be left stale or drawn out of place.
set -u
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_session.sh"
start_xvfb 1600x1200 || exit 1  # a window of 1280 x 960: every pixel of the frame doubled
work=$(mktemp -d)
printf 'p queue 65535 f x5 y3\nt arrive e(100) x3 y3\nz queue k(1) 1\nt serve e(80) x7 y3\nv queue k(1) 1\n' \
    >"$work/mm1.pel"

( cd "$work" && timeout 60 "$build/quorla" mm1.pel >"$work/out.txt" 2>&1 ) &
pid=$!
wait_for_window >/dev/null || { fail "no window"; kill $pid; exit 1; }
for _ in $(seq 300); do [ -e "$work/quorla.err" ] || break; sleep 0.1; done
id=$(xdotool search --onlyvisible --name "Quorla 1.35" | tail -1)
eval "$(xdotool getwindowgeometry --shell "$id")"
[ "$WIDTH" -eq 1280 ] || fail "a window of $WIDTH pixels across, not 1280"
# The keys go to the window under the pointer: into the net, where its motion stops nothing.
xdotool mousemove $((X + 600)) $((Y + 400))
# A picture is taken once the window no longer changes.
settled() { settled_picture "$id" "$work/$1.xwd"; }
settled before
xdotool key f
sleep 1.5
xdotool key x
settled after
# Unmapped and mapped again, the window is exposed and gets the whole picture anew.
xdotool windowunmap --sync "$id"
xdotool windowmap --sync "$id"
settled whole
cmp -s "$work/before.xwd" "$work/after.xwd" && fail "the run changed nothing in the window"
cmp -s "$work/after.xwd" "$work/whole.xwd" || fail "the window after the run differs from the whole picture"
python3 - "$work/after.xwd" <<'PY' || fail "the picture after the run is not the frame doubled"
import struct, sys
d = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", d[:100])
size, w, ht, bpp, line, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
assert (w, ht, bpp) == (1280, 960, 32), (w, ht, bpp)
px = d[size + 12 * ncolors:]
at = lambda x, y: px[y * line + 4 * x:y * line + 4 * x + 3]
odd = sum(1 for y in range(0, 960, 2) for x in range(0, 1280, 2)
          if not at(x, y) == at(x + 1, y) == at(x, y + 1) == at(x + 1, y + 1))
sys.exit(f"{odd} blocks of 2 x 2 pixels are not of one colour" if odd else 0)
PY
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rm -rf "$work"
exit $failures
