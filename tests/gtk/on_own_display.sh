#!/usr/bin/env bash
# Runs a command on a virtual X display of its own with a screen of SIZE pixels (room for
# the dialog at twice its size), in WORK_DIR, and ends the display after it:
#   on_own_display.sh SIZE WORK_DIR COMMAND...
set -euo pipefail
size=$1 dir=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2
# shellcheck source=tests/xvfb_display.sh
source "$(dirname "$0")/../xvfb_display.sh"
read -r number pid < <(start_display "$size") || true
[ -n "${pid:-}" ] || exit 1
trap 'stop_display "$pid"' EXIT
status=0
(cd "$dir" && DISPLAY=:$number "$@") || status=$?
exit "$status"
