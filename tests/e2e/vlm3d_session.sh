#!/usr/bin/env bash
# vlm3d end to end under Xvfb, driven by xdotool in a fresh folder with the run folder's files:
#  1. start, "Simulation starten", S, let it run, S, screenshot with B and Enter, Esc, "Beenden";
#  2. the same start, then the window is closed instead of "Beenden";
#  3. a start without "velmora.in3".
# Usage: vlm3d_session.sh <build folder> <source folder>
program=vlm3d settings=velmora.in3
source "$(dirname "$0")/xsession.bash"

sizes=(velmora.sc3=$((10 * 436)) velmora.cc3=$((100000 * 30)) velmora.in3=2264)

# The files the exit leaves: sizes, the quit flag, the log's shape.
check_exit_files() {
  local dir=$1
  check_sizes "$dir" "${sizes[@]}"
  python3 - "$dir" <<'PY' || fail "settings or log malformed"
import sys
import checks
lines, end = checks.log_lines(sys.argv[1], "velmora.in3", quit_at=114, name_at=250, objects=10)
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
screenshot_and_quit "$dir"
check_exit_files "$dir"
python3 - "$dir/screen.bmp" <<'PY' || fail "screen.bmp"
import sys
from checks import screenshot, panel_fields, COLOUR20
rgb = screenshot(sys.argv[1])
panel_fields(rgb, (10, 144, 278, 412, 546, 680))
assert rgb(333, 100) == COLOUR20 and rgb(10, 100) == COLOUR20, rgb(333, 100)
PY
echo "session 1 ok"

# --- 2: the window is closed instead of "Beenden"
dir=$(fresh two)
close_running "$dir"
for f in velmora.sc3 velmora.cc3 velmora.in3; do [[ -f "$dir/$f" ]] || fail "no $f"; done
check_sizes "$dir" "${sizes[@]}"
echo "session 2 ok"

# --- 3: no settings file
dir=$(fresh three no-settings)
start_without_settings "$dir" velmora.sc3
echo "session 3 ok"
