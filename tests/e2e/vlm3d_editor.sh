#!/usr/bin/env bash
# vlm3d end to end under Xvfb, driven by xdotool in a fresh folder with the run folder's files:
# a two-body scenario typed in "neues Scenario", "Simulation starten", Esc, "Beenden"; then
# "velmora.sc3" must hold exactly those two bodies.
# Usage: vlm3d_editor.sh <build folder> <source folder>
program=vlm3d settings=velmora.in3
source "$(dirname "$0")/xsession.bash"

dir=$(fresh editor)
start "$dir"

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

finish
[[ "$rc" == 0 ]] || fail "exit code $rc: $(cat "$dir/stderr.txt")"

python3 - "$dir/velmora.sc3" <<'PY' || fail "velmora.sc3 does not hold the typed bodies"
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
