#!/usr/bin/env bash
# Two programs in one directory, started together again and again, each loading the same model,
# saving it and exiting ("quorla net.pel x"): every save is whole, the model file and its backup are
# always a complete model, no temporary file is left, and the work files go with the programs.
set -u
build="$1"
data="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../desktop/xvfb_session.sh"
start_xvfb || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"; kill $XVFB_PID 2>/dev/null' EXIT
cp "$data/net/queues.pel" "$work/net.pel"
# A save turns the arc lines of each transition round, so the model alternates between two texts.
( cd "$work" && timeout 60 "$build/quorla" net.pel x >/dev/null 2>&1 ) || fail "first save"
cp "$work/net.pel" "$work/one.txt"
( cd "$work" && timeout 60 "$build/quorla" net.pel x >/dev/null 2>&1 ) || fail "second save"
cp "$work/net.pel" "$work/two.txt"
whole() { cmp -s "$1" "$work/one.txt" || cmp -s "$1" "$work/two.txt"; }

for round in $(seq 1 12); do
    ( cd "$work" && timeout 60 "$build/quorla" net.pel x >"$work/a.out" 2>&1 ) &
    a=$!
    ( cd "$work" && timeout 60 "$build/quorla" net.pel x >"$work/b.out" 2>&1 ) &
    b=$!
    wait $a || fail "round $round: first program: $(tail -1 "$work/a.out")"
    wait $b || fail "round $round: second program: $(tail -1 "$work/b.out")"
    whole "$work/net.pel" || fail "round $round: the model file is not a whole model"
    whole "$work/net.peb" || fail "round $round: the backup is not a whole model"
done
left=$(cd "$work" && ls | grep -v -x -e net.pel -e net.peb -e one.txt -e two.txt -e a.out -e b.out)
[ -z "$left" ] || fail "left behind: $left"
exit $failures
