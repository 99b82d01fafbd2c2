#!/usr/bin/env bash
# Both programs start in a real window that cannot shrink below the screen it shows, end on Ctrl-Q
# with "Have a nice day !" and exit code 0, leave no stage file behind and no sound library noise;
# without a display they fail the graphics stage with exit code 1.
set -u
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_session.sh"
start_xvfb || exit 1

for program in quorla quorla-real; do
    work=$(mktemp -d)
    ( cd "$work" && "$build/$program" x >"$work/out.txt" 2>&1 ) &
    pid=$!
    if wait_for_window >/dev/null; then
        # The start is over when its stage file is gone; the quit is tried after that.
        for _ in $(seq 300); do [ -e "$work/quorla.err" ] || break; sleep 0.1; done
        # The desktop is told never to make the window smaller than the screen it shows.
        id=$(xdotool search --onlyvisible --name "Quorla 1.35" 2>/dev/null | tail -1)
        xprop -id "$id" WM_NORMAL_HINTS 2>/dev/null | grep -q "minimum size: 640 by 480" ||
            fail "$program: the window may shrink below 640 x 480: $(xprop -id "$id" WM_NORMAL_HINTS 2>&1)"
        send_keys ctrl+q
    else
        fail "$program: no window appeared"
        kill "$pid"
    fi
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then fail "$program: still running after Ctrl-Q"; kill -9 "$pid"; fi
    wait "$pid"; code=$?
    [ "$code" -eq 0 ] || fail "$program: exit code $code: $(cat "$work/out.txt")"
    grep -q "Have a nice day !" "$work/out.txt" || fail "$program: no farewell: $(cat "$work/out.txt")"
    # A start that never sounds a tone leaves the sound device alone, so a machine without one is quiet.
    ! grep -q "ALSA" "$work/out.txt" || fail "$program: sound library noise: $(cat "$work/out.txt")"
    [ ! -e "$work/quorla.err" ] || fail "$program: quorla.err left: $(cat "$work/quorla.err")"
    rm -rf "$work"
done

# Without a display: the graphics stage fails, names its cause, and leaves its name in the stage file.
work=$(mktemp -d)
( cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$build/quorla" </dev/null >"$work/out.txt" 2>&1 ); code=$?
[ "$code" -eq 1 ] || fail "no display: exit code $code"
grep -q "You need VGA to run Quorla !" "$work/out.txt" || fail "no display: message missing: $(cat "$work/out.txt")"
[ "$(tr -d '\r\n' < "$work/quorla.err" 2>/dev/null)" = "Graphic error" ] || fail "no display: stage file wrong"
rm -rf "$work"

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
[ "$failures" -eq 0 ]
