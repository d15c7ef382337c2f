#!/usr/bin/env bash
# What a screen reader learns of vidomat. With a session bus of its own
# (dbus-run-session; the accessibility bus and its registry start on demand), vidomat
# runs on the session's virtual display, and the accessible trees of its windows
# (accessible_tree.py, through AT-SPI) are written into one table, in two runs:
# - the dialog as it starts; with the list of the medium field 174 opened by a click on
#   its arrow; that field after Down, after a click beside the list, and after its
#   action "press" twice; the About box (Alt+/), closed with Enter; Escape ends the
#   program;
# - with a settings file of another program: the message box at the start, answered
#   with Enter; at the close (Escape) the question whether to overwrite it, answered
#   with Enter ("Nein"), and the message box that follows, answered with Enter.
# The table must equal the expected one, and each run end with status 0. A third run
# finds its session bus only at $XDG_RUNTIME_DIR/bus, as in a systemd user session: a
# screen reader must reach the program there too.
# Usage: accessible_tree.sh VIDOMAT SESSION_DIR WORK_DIR EXPECTED
set -euo pipefail
if [ -z "${VIDOMAT_OWN_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || {
    echo "FAIL: dbus-run-session is missing (Debian package dbus)" >&2
    exit 1
  }
  VIDOMAT_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program=$(realpath "$1") session_dir=$2 work=$3 expected=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work/cwd"
# shellcheck disable=SC1091
source "$session_dir/session.env"
export XDG_CONFIG_HOME=$work/config
# GTK's own texts (the title bars' buttons) in the C locale; the program's are German.
export LC_ALL=C.UTF-8
unset NO_AT_BRIDGE GTK_A11Y
# An accessibility bus that an earlier session left on the display's root window would
# be taken before the session's own.
xprop -root -remove AT_SPI_BUS
title="Berechnung von Video-Datenraten"
tree=$work/tree.txt
pid=
focused=
bus_pid=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
end_program() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
  fi
  if [ -n "$bus_pid" ]; then
    kill "$bus_pid" 2>/dev/null || true
  fi
}
trap end_program EXIT

# Appends the tree of the window WINDOW (of its objects whose line begins with TOP)
# under a heading, once it holds UNTIL (waiting for the bus, the program and the window
# up to 30 s).
dump() { # HEADING WINDOW [UNTIL [TOP]]
  echo "== $1" >>"$tree"
  /usr/bin/python3 "$here/accessible_tree.py" vidomat 30 "$2" "${3:-}" "${4:-}" >>"$tree" ||
    fail "$1: no accessible tree ($(cat "$work/err.txt"))"
}

start() {
  (cd "$work/cwd" && exec "$program" </dev/null >"$work/out.txt" 2>"$work/err.txt") &
  pid=$!
}

wait_for_end() { # WHAT
  local end=$((SECONDS + 20)) status=0
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || fail "vidomat still runs 20 s after $1"
    sleep 0.1
  done
  wait "$pid" || status=$?
  pid=
  [ "$status" = 0 ] || fail "exit status $status after $1: $(cat "$work/err.txt")"
}

# The keyboard to the window named NAME, with the pointer on it (the display has no
# window manager), once it shows.
focus() { # NAME
  local window end=$((SECONDS + 30))
  until window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) &&
    [ -n "$window" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "no window \"$1\" within 30 s"
    sleep 0.1
  done
  xdotool mousemove --window "$window" 40 10 windowfocus --sync "$window"
  focused=$window
}

# Answers the box that focus gave the keyboard with KEY, and waits until it has gone.
answer() { # KEY
  local end=$((SECONDS + 20))
  xdotool key "$1"
  while xdotool search --onlyvisible --name "." 2>/dev/null | grep -qx "$focused"; do
    [ "$SECONDS" -lt "$end" ] || fail "a box still shows 20 s after $1"
    sleep 0.1
  done
}

# A point of the dialog given in dialog units (base units 6 x 13 pixels): the dialog's
# face of 386 x 387 pixels fills the window's bottom, inside its invisible border.
point() { # X_UNITS Y_UNITS
  local window x y width height border
  window=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
  [ -n "$window" ] || fail "no window \"$title\""
  read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {print x, y, w, h}')
  border=$(((width - 386) / 2))
  echo "$((x + border + ($1 * 6 * 2 + 4) / 8)) $((y + height - border - 387 + ($2 * 13 + 4) / 8))"
}

: >"$tree"
start
focus "$title"
dump "the dialog as it starts" "$title" "focused"
read -r x y < <(point 117 45) # the arrow of the medium field 174 (50 + 71 units wide)
xdotool mousemove "$x" "$y" click 1
dump "the list of the medium field open" "$title" "expanded"
medium='combo box "Ausgabeformat"'
xdotool key Down
dump "Down: the next medium" "$title" 'list item "8,5 GB" [enabled sensitive focusable focused' \
  "$medium"
read -r x y < <(point 125 230) # an empty spot beside "BEENDEN": closes the list
xdotool mousemove "$x" "$y" click 1
dump "a click beside the list closes it" "$title" "collapsed" "$medium"
# A screen reader opens and closes the list with the box's action.
/usr/bin/python3 "$here/accessible_action.py" vidomat 30 "$title" "$medium" press
dump "its action \"press\" opens it" "$title" "expanded" "$medium"
/usr/bin/python3 "$here/accessible_action.py" vidomat 30 "$title" "$medium" press
dump "and closes it" "$title" "collapsed" "$medium"
xdotool key alt+slash
focus "Info"
dump "the About box" "Info" "focused"
answer Return
focus "$title"
xdotool mousemove "$x" "$y" click 1 key Escape
wait_for_end "Escape"

# A settings file of another program: 300 bytes without the record's mark.
mkdir -p "$XDG_CONFIG_HOME/vidomat"
head -c 300 /dev/zero | tr '\0' x >"$XDG_CONFIG_HOME/vidomat/Vidomat.ini"
start
focus "FEHLER !"
dump "the message box at the start" "FEHLER !" "focused"
answer Return
focus "$title"
read -r x y < <(point 125 230)
xdotool mousemove "$x" "$y" click 1 key Escape
focus "FEHLER !"
dump "the question at the close" "FEHLER !" "focused"
answer Return
focus "FEHLER !"
dump "the message box after it" "FEHLER !" "focused"
xdotool key Return
wait_for_end "Escape, \"Nein\" and \"OK\""

# The session bus at $XDG_RUNTIME_DIR/bus only.
runtime=$work/runtime
mkdir -m 700 "$runtime"
bus_pid=$(dbus-daemon --session --address="unix:path=$runtime/bus" --fork --print-pid)
rm -f "$XDG_CONFIG_HOME/vidomat/Vidomat.ini"
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$runtime
start
focus "$title"
/usr/bin/python3 "$here/accessible_tree.py" vidomat 30 "$title" "focused" >/dev/null ||
  fail "no accessible dialog with the session bus at \$XDG_RUNTIME_DIR/bus"
read -r x y < <(point 125 230)
xdotool mousemove "$x" "$y" click 1 key Escape
wait_for_end "Escape"
kill "$bus_pid" 2>/dev/null || true
bus_pid=

if ! diff -u "$expected" "$tree" >"$work/tree.diff"; then
  cat "$work/tree.diff"
  fail "the accessible tree differs from $expected (-), the program's is $tree (+)"
fi
echo "the accessible trees equal $expected ($(grep -c . "$tree") lines)"
