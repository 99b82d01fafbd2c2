# Starts a private X server for a desktop test and stops it on exit. Sourced by the desktop tests.
# Sets DISPLAY; needs Xvfb and xdotool.

# Each failed check says what failed and is counted; the test ends with the count as its status.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# start_xvfb [WIDTHxHEIGHT]: a screen of 1280 x 1024 unless another size is given.
start_xvfb() {
    # The server picks a free display itself and names it once it takes clients: two tests that start
    # at once cannot both take one number, and a test never talks to another test's server.
    local named
    named=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$named" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 300); do
        if [ -s "$named" ]; then
            export DISPLAY=":$(tr -d '[:space:]' <"$named")"
            rm -f "$named"
            trap 'kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null' EXIT
            return 0
        fi
        kill -0 $XVFB_PID 2>/dev/null || break
        sleep 0.1
    done
    kill $XVFB_PID 2>/dev/null
    rm -f "$named"
    echo "no X server could be started" >&2
    return 1
}

# Waits until a window titled "Quorla 1.35" is shown; prints its id. A loaded machine can take many
# seconds to open a window, so the wait is long.
wait_for_window() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --name "Quorla 1.35" 2>/dev/null | head -1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# Sends keys to the program's window; the window may be made anew while the program starts, so it is
# looked up again until the keys are taken. Keys that end the program close the window before the last
# of them is sent: a window that is gone for good after a try took them.
send_keys() {
    local id
    for _ in $(seq 30); do
        sleep 0.2
        id=$(xdotool search --onlyvisible --name "Quorla 1.35" 2>/dev/null | tail -1)
        [ -n "$id" ] || continue
        xdotool key --window "$id" "$@" 2>/dev/null && return 0
        sleep 0.5
        [ -z "$(xdotool search --name "Quorla 1.35" 2>/dev/null)" ] && return 0
    done
    return 1
}

# Writes a picture of window $1 to file $2 once the window no longer changes (20 s at the most).
settled_picture() {
    local id=$1 out=$2
    : >"$out"
    for _ in $(seq 40); do
        sleep 0.5
        xwd -id "$id" -silent >"$out.now" || continue
        cmp -s "$out.now" "$out" && break
        mv "$out.now" "$out"
    done
    rm -f "$out.now"
}
