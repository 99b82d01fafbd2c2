#!/usr/bin/env bash
# A window made larger shows the whole picture at once at the new scale, with no input to redraw it:
# the window's content after the resize is the picture it showed before, every pixel doubled.
set -u
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_session.sh"
start_xvfb || exit 1
work=$(mktemp -d)

( cd "$work" && timeout 60 "$build/quorla" drawn.pel >"$work/out.txt" 2>&1 ) &
pid=$!
wait_for_window >/dev/null || { fail "no window"; kill $pid; exit 1; }
# The start is over when its stage file is gone; "Can`t open file" then waits for a key.
for _ in $(seq 300); do [ -e "$work/quorla.err" ] || break; sleep 0.1; done
id=$(xdotool search --onlyvisible --name "Quorla 1.35" | tail -1)
xdotool windowmove "$id" 0 0
# The picture before the resize is the one that no longer changes.
settled_picture "$id" "$work/before.xwd"
xdotool windowsize "$id" 1280 960
sleep 1.5
xwd -id "$id" -silent >"$work/after.xwd" || fail "no picture of the resized window"
python3 - "$work/before.xwd" "$work/after.xwd" <<'EOF' || fail "the resized window does not show the picture doubled"
import struct, sys

def picture(name):
    """Width, height and a function giving the (r, g, b) of a pixel of a 32-bit TrueColor dump."""
    d = open(name, "rb").read()
    h = struct.unpack(">25I", d[:100])
    size, w, ht, order, bpp, line, ncolors = h[0], h[4], h[5], h[7], h[11], h[12], h[19]
    assert bpp == 32, "a 32-bit picture"
    px = d[size + 12 * ncolors:]
    def at(x, y):
        i = y * line + 4 * x
        b, g, r = px[i], px[i + 1], px[i + 2]
        return (r, g, b) if order == 0 else (px[i + 1], px[i + 2], px[i + 3])
    return w, ht, at

w1, h1, a = picture(sys.argv[1])
w2, h2, b = picture(sys.argv[2])
if (w1, h1) != (640, 480) or (w2, h2) != (1280, 960):
    sys.exit(f"sizes {w1}x{h1} and {w2}x{h2}")
wrong = sum(1 for y in range(960) for x in range(1280) if b(x, y) != a(x // 2, y // 2))
if wrong:
    sys.exit(f"{wrong} pixels differ")
EOF
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rm -rf "$work"
exit $failures
