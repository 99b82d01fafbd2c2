#!/usr/bin/env bash
# Runs the check of the program's X error handling ($1) on a private X server.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/xvfb_session.sh"
start_xvfb || exit 1
"$1"
