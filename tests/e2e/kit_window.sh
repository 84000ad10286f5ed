#!/bin/bash
# The kit's real window under Xvfb: the demo draws a known picture, the screenshot of the root
# window must show its colours where the window lies; then keys typed into the window must
# arrive as the old keyboard codes, and SIGTERM must end a second run as a quit request.
# Usage: kit_window.sh <build folder> <source folder>
set -u
build=${1:?build folder}
demo=$build/kit_window_demo
work=$(mktemp -d /tmp/kit-window-XXXXXX)
xvfb_pid=""
demo_pid=""

cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$demo" ] || fail "$demo is not built"
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# The server chooses a free display number and names it; then it must answer.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "no Xvfb server could be started"

start_demo() {
  "$demo" >"$work/keys.txt" 2>"$work/demo.err" &
  demo_pid=$!
  window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --name "^kit window demo$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$demo_pid" 2>/dev/null || fail "the demo ended early: $(cat "$work/demo.err")"
    sleep 0.1
  done
  [ -n "$window" ] || fail "the demo's window did not appear"
}

# The colour at (x, y) of the window, as #RRGGBB, from a screenshot of the whole screen.
colour_at() {
  convert "$work/shot.png" -crop "1x1+$((win_x + $1))+$((win_y + $2))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}

check_picture() {
  xwd -root -silent | convert xwd:- png:"$work/shot.png" || return 1
  local ok=0
  while read -r x y want; do
    got=$(colour_at "$x" "$y")
    [ "$got" = "$want" ] || { echo "pixel $x,$y: $got, want $want" >&2; ok=1; }
  done <<'PIXELS'
10 10 #0000FF
100 100 #FF0000
299 199 #FF0000
300 199 #0000FF
500 100 #00FF00
699 199 #00FF00
50 50 #FFFFFF
749 549 #FFFFFF
51 51 #0000FF
104 308 #FFFF00
799 599 #0000FF
PIXELS
  return $ok
}

start_demo
eval "$(xdotool getwindowgeometry --shell "$window")"
win_x=$X win_y=$Y
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "window is ${WIDTH}x$HEIGHT, want 800x600"
shown=1
for _ in $(seq 1 20); do
  check_picture 2>"$work/pixels.txt" && { shown=0; break; }
  sleep 0.25
done
[ $shown = 0 ] || fail "the window does not show the picture: $(cat "$work/pixels.txt")"

xdotool key --window "$window" Home ctrl+b Escape q
for _ in $(seq 1 100); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.1; done
wait "$demo_pid"
status=$?
demo_pid=""
[ $status = 0 ] || fail "the demo ended with $status: $(cat "$work/demo.err")"
keys=$(tr '\n' ' ' <"$work/keys.txt")
[ "$keys" = "0 71 2 27 113 " ] || fail "keys arrived as '$keys', want '0 71 2 27 113 '"

start_demo
kill -TERM "$demo_pid"
wait "$demo_pid"
status=$?
demo_pid=""
[ $status = 7 ] || fail "SIGTERM ended the demo with $status, want 7 (quit request)"
echo "kit window: picture, keys and quit request as expected"
