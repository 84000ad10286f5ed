#!/usr/bin/env bash
# vlm3d end to end under Xvfb, driven by xdotool in a fresh folder with the run folder's files:
#  1. start, "Simulation starten", S, let it run, S, screenshot with B and Enter, Esc, "Beenden";
#  2. the same start, then the window is closed instead of "Beenden";
#  3. a start without "velmora.in3".
# Usage: vlm3d_session.sh <build folder> <source folder>
program=vlm3d settings=velmora.in3
source "$(dirname "$0")/xsession.bash"

# The files the exit leaves: sizes, the quit flag, the log's shape.
check_exit_files() {
  local dir=$1
  [[ $(stat -c %s "$dir/velmora.sc3") == $((10 * 436)) ]] || fail "velmora.sc3 size"
  [[ $(stat -c %s "$dir/velmora.cc3") == $((100000 * 30)) ]] || fail "velmora.cc3 size"
  [[ $(stat -c %s "$dir/velmora.in3") == 2264 ]] || fail "velmora.in3 size"
  python3 - "$dir" <<'PY' || fail "settings or log malformed"
import os, re, sys
d = sys.argv[1]
opt = open(os.path.join(d, "velmora.in3"), "rb").read()
assert opt[114] == 1, "QUIT not set"
name = opt[251:251 + opt[250]].decode("cp437")
log = open(os.path.join(d, name), "rb").read()
assert log.endswith(b"\r\n") and b"\n" not in log.replace(b"\r\n", b""), "line ends"
lines = log.decode("cp437").split("\r\n")[:-1]
assert lines[0] == "<header>", lines[0]
end = lines.index("</header>")
assert end + 1 == 4 * 10 + 6, "header of %d lines" % (end + 1)
assert lines[end + 1] == ""
assert re.fullmatch(r"\d{1,2}\.\d{1,2}\.\d{4}", lines[2]), lines[2]
assert re.fullmatch(r"\d\d+:\d\d:\d\d", lines[3]), lines[3]
assert lines[5] == "Merkur" and lines[4 * 9 + 5] == "Sonne"
for line in lines[end + 2:]:
    assert len(line) <= 255 and line.count("___") >= 8, line
PY
}

# --- 1: a short session that ends with "Beenden"
dir=$(fresh one)
start "$dir"
click 300 100        # "Simulation starten"
key s
sleep 3
key s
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
colour7, colour20 = (0, 36, 255), (0, 182, 0)
for x in (10, 144, 278, 412, 546, 680):
    for y in (5, 30, 55):
        assert rgb(x + 110, y + 20) == colour7, (x, y, rgb(x + 110, y + 20))
assert rgb(333, 100) == colour20 and rgb(10, 100) == colour20, rgb(333, 100)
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
for f in velmora.sc3 velmora.cc3 velmora.in3; do [[ -f "$dir/$f" ]] || fail "no $f"; done
[[ $(stat -c %s "$dir/velmora.sc3") == $((10 * 436)) ]] || fail "velmora.sc3 size"
[[ $(stat -c %s "$dir/velmora.cc3") == $((100000 * 30)) ]] || fail "velmora.cc3 size"
[[ $(stat -c %s "$dir/velmora.in3") == 2264 ]] || fail "velmora.in3 size"
echo "session 2 ok"

# --- 3: no settings file
dir=$(fresh three no-settings)
rc=0
(cd "$dir" && "$run/vlm3d" 2>"$dir/stderr.txt") || rc=$?
[[ "$rc" == 2 ]] || fail "exit code $rc without settings"
[[ $(wc -l <"$dir/stderr.txt") == 1 ]] || fail "more than one line: $(cat "$dir/stderr.txt")"
grep -q '^Runtime error 2' "$dir/stderr.txt" || fail "report: $(cat "$dir/stderr.txt")"
[[ ! -e "$dir/velmora.sc3" ]] || fail "wrote files without settings"
echo "session 3 ok"
