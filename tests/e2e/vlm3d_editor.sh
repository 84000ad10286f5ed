#!/usr/bin/env bash
# vlm3d end to end under Xvfb, driven by xdotool in a fresh folder with the run folder's files:
# a two-body scenario typed in "neues Scenario", "Simulation starten", Esc, "Beenden"; then
# "velmora.sc3" must hold exactly those two bodies.
# Usage: vlm3d_editor.sh <build folder> <source folder>
set -euo pipefail
build=$(cd "$1" && pwd)
run="$build/run"
for f in vlm3d fontsvga.fnt font6.fnt velmora.in3; do
  [[ -f "$run/$f" ]] || { echo "missing $run/$f"; exit 1; }
done

work=$(mktemp -d /tmp/vlm3d-editor-XXXXXX)
xvfb_pid="" app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

n=90
while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$n"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

fail() { echo "FAIL: $*"; exit 1; }

cp "$run/fontsvga.fnt" "$run/font6.fnt" "$run/velmora.in3" "$work/"
(cd "$work" && exec "$run/vlm3d" 2>"$work/stderr.txt") &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --name vlm3d | head -1)
[[ -n "$wid" ]] || fail "no window"
sleep 1

click() { xdotool mousemove --window "$wid" "$1" "$2" sleep 0.2 click 1 sleep 0.5; }
# One body form: each row's text, then Enter.
form() {
  for value in "$@"; do
    xdotool type --delay 40 -- "$value"
    xdotool key Return
    sleep 0.2
  done
  sleep 0.3
}

click 300 310        # main menu: "Scenario Optionen"
click 300 180        # "neues Scenario"
#     name    x        y  z  v_x v_y    v_z mass     color
form  Stern   0        0  0  0   0      0   1.989E30 14
click 300 280        # "Weiter"
form  Planet  1.496E11 0  0  0   29780  0   5.972E24 200
click 300 320        # "Fertig"
click 300 270        # "zurück"
click 300 100        # "Simulation starten"
sleep 1
xdotool key Escape
sleep 1
click 300 520        # "Beenden"

rc=0
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || rc=$?
app_pid=""
[[ "$rc" == 0 ]] || fail "exit code $rc: $(cat "$work/stderr.txt")"

python3 - "$work/velmora.sc3" <<'PY' || fail "velmora.sc3 does not hold the typed bodies"
import struct, sys
from fractions import Fraction
data = open(sys.argv[1], "rb").read()
assert len(data) == 2 * 436, "size %d" % len(data)

def ext(rec, off):
    mant, se = struct.unpack_from("<QH", rec, off)
    if mant == 0:
        return Fraction(0)
    v = Fraction(mant) * Fraction(2) ** ((se & 0x7FFF) - 16383 - 63)
    return -v if se & 0x8000 else v

def near(got, want):
    return abs(got - want) <= abs(want) * Fraction(1, 10**18)

typed = [("Stern", 0, 0, Fraction(1989) * 10**27, 14),
         ("Planet", Fraction(1496) * 10**8, 29780, Fraction(5972) * 10**21, 200)]
for k, (name, x, vy, mass, colour) in enumerate(typed):
    rec = data[436 * k:436 * (k + 1)]
    assert rec[1:1 + rec[0]].decode("cp437") == name, (k, rec[:8])
    assert near(ext(rec, 286), mass), (k, "MASS", float(ext(rec, 286)))
    assert struct.unpack_from("<h", rec, 364)[0] == colour, (k, "COLOR")
    assert near(ext(rec, 406), x) and near(ext(rec, 326), x), (k, "X0/X")
    assert near(ext(rec, 386), vy) and near(ext(rec, 266), vy), (k, "VY0/VY")
    for off in (256, 276, 336, 346, 376, 396, 416, 426):  # the other typed zeros
        assert ext(rec, off) == 0, (k, off)
PY
echo "editor session ok"
