#!/usr/bin/env bash
# vlm2d end to end under Xvfb, driven by xdotool in a fresh folder with the run folder's files:
#  1. start, "Simulation starten", S, let it run, S, screenshot with B and Enter, Esc, "Beenden";
#  2. the same start, then the window is closed instead of "Beenden";
#  3. a start without "velmora.ini".
# With VLM_SHOT_DIR set, pictures of the running screen and of a prompt are left there.
# Usage: vlm2d_session.sh <build folder> <source folder>
program=vlm2d settings=velmora.ini
source "$(dirname "$0")/xsession.bash"

shot() {
  [[ -n "${VLM_SHOT_DIR:-}" ]] || return 0
  xwd -root -silent | convert xwd:- "png:$VLM_SHOT_DIR/$1.png"
}

check_sizes() {
  local dir=$1
  [[ $(stat -c %s "$dir/velmora.scn") == $((3 * 386)) ]] || fail "velmora.scn size"
  [[ $(stat -c %s "$dir/velmora.cch") == $((99999 * 20)) ]] || fail "velmora.cch size"
  [[ $(stat -c %s "$dir/velmora.ini") == 2194 ]] || fail "velmora.ini size"
}

# The files the exit leaves: sizes, the quit flag, the log's shape (seven fields a line).
check_exit_files() {
  local dir=$1
  check_sizes "$dir"
  python3 - "$dir" <<'PY' || fail "settings or log malformed"
import os, re, sys
d = sys.argv[1]
opt = open(os.path.join(d, "velmora.ini"), "rb").read()
assert opt[25] == 1, "QUIT not set"
name = opt[181:181 + opt[180]].decode("cp437")
log = open(os.path.join(d, name), "rb").read()
assert log.endswith(b"\r\n") and b"\n" not in log.replace(b"\r\n", b""), "line ends"
lines = log.decode("cp437").split("\r\n")[:-1]
assert lines[0] == "<header>", lines[0]
end = lines.index("</header>")
assert end + 1 == 4 * 3 + 6, "header of %d lines" % (end + 1)
assert lines[end + 1] == ""
assert re.fullmatch(r"\d{1,2}\.\d{1,2}\.\d{4}", lines[2]), lines[2]
assert re.fullmatch(r"\d\d+:\d\d:\d\d", lines[3]), lines[3]
assert lines[5] == "Objekt 1" and lines[6] == " 1.00000000000000000E+0015", lines[5:7]
number = r"[ -]\d\.\d{17}E[+-]\d{4}"
for line in lines[end + 2:]:
    assert re.fullmatch(r"\d+___%s___Objekt [123]___%s___%s___%s___%s" % ((number,) * 5), line), line
PY
}

# --- 1: a short session that ends with "Beenden"
dir=$(fresh one)
start "$dir"
click 300 100        # "Simulation starten"
key s
sleep 4
shot running
key s
key z
shot prompt
key Escape
key b Return
sleep 0.5
key Escape
sleep 1
click 300 520        # "Beenden"
finish
[[ "$rc" == 0 ]] || fail "exit code $rc after Beenden: $(cat "$dir/stderr.txt")"
check_exit_files "$dir"
python3 - "$dir/screen.bmp" <<'PY' || fail "screen.bmp"
import struct, sys
b = open(sys.argv[1], "rb").read()
off, = struct.unpack_from("<I", b, 10)
w, h = struct.unpack_from("<ii", b, 18)
bpp, = struct.unpack_from("<H", b, 28)
assert (w, h, bpp) == (800, 600, 24), (w, h, bpp)
def rgb(x, y):
    p = off + ((h - 1 - y) * w + x) * 3
    return (b[p + 2], b[p + 1], b[p])
colour7, colour20, colour240, white = (0, 36, 255), (0, 182, 0), (255, 145, 0), (255, 255, 255)
for x in (45, 195, 345, 495, 645):
    for y in (5, 30, 55):
        assert rgb(x + 110, y + 20) == colour7, (x, y, rgb(x + 110, y + 20))
        assert rgb(x + 111, y + 10) == white, (x, y, rgb(x + 111, y + 10))
assert rgb(45, 100) == colour20 and rgb(380, 100) == colour20, rgb(380, 100)
assert rgb(420, 100) == colour240 and rgb(755, 100) == colour240, rgb(755, 100)
assert rgb(44, 100) == white and rgb(756, 100) == white
trail = sum(1 for y in range(110, 600) for x in range(800) if rgb(x, y) != white)
assert trail > 100, "only %d trail pixels" % trail
PY
echo "session 1 ok"

# --- 2: the window is closed instead of "Beenden"
dir=$(fresh two)
start "$dir"
click 300 100
key s
sleep 2
"$build/close_window" "$wid"
finish
[[ "$rc" == 0 ]] || fail "exit code $rc after closing the window: $(cat "$dir/stderr.txt")"
check_sizes "$dir"
echo "session 2 ok"

# --- 3: no settings file
dir=$(fresh three no-settings)
rc=0
(cd "$dir" && "$run/vlm2d" 2>"$dir/stderr.txt") || rc=$?
[[ "$rc" == 2 ]] || fail "exit code $rc without settings"
[[ $(wc -l <"$dir/stderr.txt") == 1 ]] || fail "more than one line: $(cat "$dir/stderr.txt")"
grep -q '^Runtime error 2' "$dir/stderr.txt" || fail "report: $(cat "$dir/stderr.txt")"
[[ ! -e "$dir/velmora.scn" ]] || fail "wrote files without settings"
echo "session 3 ok"
