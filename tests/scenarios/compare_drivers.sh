#!/usr/bin/env bash
# Plays one scenario script with the in-memory driver and with the driver of a real front
# end (GTK: real X input on the session's virtual display; the web page: real input in
# headless Chromium), each in an empty folder, and compares exit status and snapshots; on
# a difference it names the first snapshot key that differs.
# Usage: compare_drivers.sh MEMORY_DRIVER DRIVER NAME SNAPSHOT_DIFF WORK_DIR SCRIPT [SESSION_DIR]
# NAME names the front end in the messages; SESSION_DIR, when given, is the virtual X
# display's session (gtk_session.sh) the driver plays on.
set -euo pipefail
memory_driver=$(realpath "$1") driver=$(realpath "$2") name=$3 snapshot_diff=$(realpath "$4")
work=$5 script=$(realpath "$6") session_dir=${7:-}
rm -rf "$work" && mkdir -p "$work/memory" "$work/front-end"
if [ -n "$session_dir" ]; then
  # shellcheck disable=SC1091
  source "$session_dir/session.env"
fi

memory_status=0
(cd "$work/memory" && "$memory_driver" "$script" >snapshots.jsonl 2>stderr.txt) ||
  memory_status=$?
front_status=0
(cd "$work/front-end" && timeout 120 "$driver" "$script" </dev/null \
  >snapshots.jsonl 2>stderr.txt) || front_status=$?

if [ "$memory_status" != "$front_status" ]; then
  echo "FAIL: exit status: in-memory $memory_status, $name $front_status" \
    "($(cat "$work/front-end/stderr.txt"))" >&2
  exit 1
fi
"$snapshot_diff" "$work/memory/snapshots.jsonl" "$work/front-end/snapshots.jsonl" in-memory \
  "$name" || {
  echo "FAIL: the drivers differ (snapshots in $work)" >&2
  exit 1
}
echo "same snapshots ($(wc -l <"$work/memory/snapshots.jsonl")), exit status $memory_status"
