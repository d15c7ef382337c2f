#!/usr/bin/env bash
# vidomat natively on Wayland: under a headless weston (its socket in a runtime folder of
# its own, no X display in reach) with GDK_BACKEND=wayland, the program starts and draws
# its window (the compositor's screenshots before and after: the window stands in the
# second), then ends with status 0 at SIGTERM, the end of a session, keeping its settings
# as at any close. The screenshot stays in WORK_DIR/wayland.png.
# Usage: wayland.sh VIDOMAT WORK_DIR
set -euo pipefail
program=$(realpath "$1") work=$2
rm -rf "$work" && mkdir -p "$work/cwd" "$work/shots"
work=$(cd "$work" && pwd)
runtime=$(mktemp -d /tmp/vidomat-wayland.XXXXXX)
chmod 700 "$runtime"
socket=vidomat-test
weston_pid= pid=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
end() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap end EXIT

# --debug lets clients take screenshots; the headless back end draws with pixman.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket \
  --width=1024 --height=768 --use-pixman --idle-time=0 --debug \
  </dev/null >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(tail -n 5 "$work/weston.log")"
  sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "no weston socket within 10 s"

# A screenshot of the whole output into $work/NAME.png.
shot() { # NAME
  rm -f "$work/shots/"*.png
  (cd "$work/shots" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket \
    weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
  mv "$work/shots/"*.png "$work/$1.png"
}
# The box around the pixels that differ between two screenshots below the shell's
# panel (its clock changes), and how many pixels differ: "WIDTH HEIGHT COUNT".
changed() { # BEFORE AFTER
  local panel=40
  compare -metric AE "$work/$1.png" "$work/$2.png" -compose src -highlight-color white \
    -lowlight-color black "$work/mask.png" 2>/dev/null || true
  convert "$work/mask.png" -crop "1024x$((768 - panel))+0+$panel" +repage -trim \
    -format "%w %h " info:
  convert "$work/mask.png" -crop "1024x$((768 - panel))+0+$panel" +repage \
    -format "%[fx:round(mean*w*h)]\n" info:
}

# The desktop before the program: the shell's wallpaper and panel, once they are drawn
# (more than a few colours) and stand still.
shot before
desktop=
for _ in $(seq 60); do
  sleep 0.25
  shot again
  if [ "$(convert "$work/again.png" -format %k info:)" -gt 100 ] &&
    cmp -s <(convert "$work/before.png" -crop "1024x728+0+40" rgb:-) \
      <(convert "$work/again.png" -crop "1024x728+0+40" rgb:-); then
    desktop=1
    break
  fi
  mv "$work/again.png" "$work/before.png"
done
[ -n "$desktop" ] || fail "weston's desktop was not drawn within 15 s"
export XDG_CONFIG_HOME=$work/config
(cd "$work/cwd" && exec env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket \
  GDK_BACKEND=wayland "$program" </dev/null >"$work/out.txt" 2>"$work/err.txt") &
pid=$!
# The dialog's face alone is 386 x 387 pixels; its title bar and menu come on top.
drawn=
for _ in $(seq 40); do
  sleep 0.25
  kill -0 "$pid" 2>/dev/null || fail "vidomat ended on Wayland: $(cat "$work/err.txt")"
  shot wayland
  read -r width height count < <(changed before wayland)
  if [ "$width" -ge 386 ] && [ "$height" -ge 420 ] && [ "$count" -ge $((386 * 387)) ]; then
    drawn=1
    break
  fi
done
[ -n "$drawn" ] || fail "no window drawn within 10 s (changed: ${width}x$height, $count pixels)"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "exit status $status at SIGTERM: $(cat "$work/err.txt")"
[ "$(stat -c %s "$XDG_CONFIG_HOME/vidomat/Vidomat.ini" 2>/dev/null)" = 300 ] ||
  fail "no settings file after the end of the session"
echo "on Wayland (weston, headless): a window of ${width}x$height pixels drawn" \
  "($count pixels changed; $work/wayland.png), status 0 at SIGTERM, settings kept"
