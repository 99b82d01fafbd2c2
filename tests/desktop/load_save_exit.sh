#!/usr/bin/env bash
# "quorla net.pel x" loads the model, saves it (the previous file becomes the backup) and exits with
# code 0; when the save fails it says so on standard error and exits with code 1.
set -u
build="$1"
data="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_session.sh"
start_xvfb || exit 1

work=$(mktemp -d)
cp "$data/net/queues.pel" "$work/net.pel"
( cd "$work" && timeout 60 "$build/quorla" net.pel x >"$work/out.txt" 2>"$work/err.txt" ); code=$?
[ "$code" -eq 0 ] || fail "save: exit code $code: $(cat "$work/err.txt")"
grep -q "Have a nice day !" "$work/out.txt" || fail "save: no farewell"
cmp -s "$data/net/queues.pel" "$work/net.peb" || fail "save: the previous file is not the backup"
grep -q "^p reds" "$work/net.pel" || fail "save: the model was not written"
[ ! -e "$work/quorla.rem" ] || fail "save: quorla.rem left behind"

# The backup's name is taken by a directory: the save cannot keep the old file, so it fails.
rm -f "$work/net.peb"
mkdir -p "$work/net.peb/x"
( cd "$work" && timeout 60 "$build/quorla" net.pel x >"$work/out.txt" 2>"$work/err.txt" ); code=$?
[ "$code" -eq 1 ] || fail "failed save: exit code $code"
grep -q "Can\`t save" "$work/err.txt" || fail "failed save: no message on standard error"
rm -rf "$work"
exit $failures
