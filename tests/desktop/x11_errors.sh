#!/usr/bin/env bash
# The program's X error handling on a private X server: the check of the handler itself ($1), then
# both programs of the build ($2), each with a message sent to its window just after the window is
# closed at Ctrl-Q (the library $3 sends it): they end with status 0 and their farewell. A request
# that maps the closed window instead still ends them with status 1 and the error.
set -u
build="$2"
late="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_session.sh"
start_xvfb || exit 1
"$1" || failures=$((failures + 1))

# quit_with PROGRAM REQUEST: starts PROGRAM with the late message or request, quits it with Ctrl-Q;
# sets code and out.
quit_with() {
    local work pid
    work=$(mktemp -d)
    ( cd "$work" && LD_PRELOAD="$late" LATE_REQUEST="$2" "$build/$1" x >"$work/out.txt" 2>&1 ) &
    pid=$!
    if wait_for_window >/dev/null; then
        for _ in $(seq 300); do [ -e "$work/quorla.err" ] || break; sleep 0.1; done
        send_keys ctrl+q
    fi
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid"
    wait "$pid"; code=$?
    out=$(cat "$work/out.txt")
    rm -rf "$work"
}

for program in quorla quorla-real; do
    quit_with "$program" message
    [ "$code" -eq 0 ] && grep -q "Have a nice day !" <<<"$out" ||
        fail "$program: a late message to the closed window: exit code $code: $out"
    quit_with "$program" map
    [ "$code" -eq 1 ] && grep -q "BadWindow" <<<"$out" ||
        fail "$program: a late request on the closed window: exit code $code: $out"
done

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
[ "$failures" -eq 0 ]
