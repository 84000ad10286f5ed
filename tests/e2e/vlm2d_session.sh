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

sizes=(velmora.scn=$((3 * 386)) velmora.cch=$((99999 * 20)) velmora.ini=2194)

# The files the exit leaves: sizes, the quit flag, the log's shape (seven fields a line).
check_exit_files() {
  local dir=$1
  check_sizes "$dir" "${sizes[@]}"
  python3 - "$dir" <<'PY' || fail "settings or log malformed"
import re, sys
import checks
lines, end = checks.log_lines(sys.argv[1], "velmora.ini", quit_at=25, name_at=180, objects=3)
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
screenshot_and_quit "$dir"
check_exit_files "$dir"
python3 - "$dir/screen.bmp" <<'PY' || fail "screen.bmp"
import sys
from checks import screenshot, panel_fields, COLOUR20, COLOUR240, WHITE
rgb = screenshot(sys.argv[1])
def marked(x, y):
    assert rgb(x + 111, y + 10) == WHITE, (x, y, rgb(x + 111, y + 10))
panel_fields(rgb, (45, 195, 345, 495, 645), marked)
assert rgb(45, 100) == COLOUR20 and rgb(380, 100) == COLOUR20, rgb(380, 100)
assert rgb(420, 100) == COLOUR240 and rgb(755, 100) == COLOUR240, rgb(755, 100)
assert rgb(44, 100) == WHITE and rgb(756, 100) == WHITE
trail = sum(1 for y in range(110, 600) for x in range(800) if rgb(x, y) != WHITE)
assert trail > 100, "only %d trail pixels" % trail
PY
echo "session 1 ok"

# --- 2: the window is closed instead of "Beenden"
dir=$(fresh two)
close_running "$dir"
check_sizes "$dir" "${sizes[@]}"
echo "session 2 ok"

# --- 3: no settings file
dir=$(fresh three no-settings)
start_without_settings "$dir" velmora.scn
echo "session 3 ok"
