#!/usr/bin/env bash
# Both programs on a desktop under Xvfb, driven by xdotool in fresh folders:
#  1. each program in one session: keys typed in menus that wait for a press reach neither the
#     next value field nor the run; Alt, Ctrl or Super with S start nothing, a plain S does; a
#     paused run idles; a window close during an idle delay of 2^31 - 1 arctangents ends the
#     program at once with its exit files saved;
#  2. vlm3d: the window stays where it was moved through menus and runs of the same size, and
#     keeps its centre through changes of size as far as the desktop's edges allow; log lines
#     reach the disk within about a second, and a SIGKILL leaves only whole lines but possibly
#     the last;
#  3. each program: a drag whose source window is already gone leaves it running, and
#     "Beenden" then ends it with 0 and its exit files.
# Usage: desktop_input.sh <build folder> <source folder>
program=vlm3d settings=velmora.in3
source "$(dirname "$0")/xsession.bash"
[[ -f "$run/vlm2d" && -f "$first/velmora.ini" ]] || fail "vlm2d or its settings not built"

MENU_GREEN='#00DA55'  # palette 25, the menus' bands
CELL_BLUE='#0024FF'   # palette 7, the panel's cells

shot() { xwd -id "$wid" -silent | convert xwd:- "png:$work/$1.png"; }
pixel() {
  convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
# Pixels of the main menu's panel colour where its bands would be.
menu_pixels() {
  convert "$work/$1.png" -crop 221x441+290+90 -depth 8 txt:- | grep -c "$MENU_GREEN" || true
}
# The panel's first row (time, dt, step number, ...) and the message line; the clock row is
# left out because it changes while the run stands still.
panel_digest() {
  { convert "$work/$1.png" -crop 800x21+0+5 +repage rgb:-
    convert "$work/$1.png" -crop 800x21+0+80 +repage rgb:-; } | md5sum
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
alive() { [[ -e /proc/$app_pid && $(cut -d' ' -f3 "/proc/$app_pid/stat" 2>/dev/null) != Z ]]; }
# An integer of the given width in bytes at an offset of a file.
int_at() { od -An -td"$3" -j"$2" -N"$3" "$1" | tr -d ' '; }
# Clears a menu's value field (at most 26 characters) and types a value with Enter.
retype() {
  xdotool key --delay 15 $(printf 'BackSpace %.0s' $(seq 28))
  xdotool type --delay 40 "$1"
  key Return
}
# The window's x, y, width and height.
place() {
  xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | cut -d= -f2 |
    paste -sd' '
}
expect_place() {
  local got
  got=$(place)
  [[ "$got" == "$1" ]] || fail "$program: window at $got after $2, want $1"
}

# --- 1: one session per program; its settings' offsets of BGCOLOR, SHOWCYCLE and QUIT, the x of
# the panel's first cell, then the exit files and their sizes.
session() {
  program=$1 settings=$2
  local bg_at=$3 cycle_at=$4 quit_at=$5 cell_x=$6
  shift 6
  local dir a b hz
  dir=$(fresh "$program")
  start "$dir"

  key x y
  click 300 190          # "Einstellungen"
  key x y
  click 300 190          # "Grafik"
  key x y
  click 300 230          # "bgcolor": its field must hold "255" alone
  key Return
  click 300 430          # "zurück"
  click 300 390          # "zurück"
  key Escape
  click 300 100          # "Simulation starten": the run's screen, the Esc gone
  shot run
  (( $(menu_pixels run) < 50 )) || fail "$program: the main menu came back"
  [[ $(pixel run $((cell_x + 110)) 25) == "$CELL_BLUE" ]] || fail "$program: no panel"

  a=$(cpu_ticks)
  sleep 5
  b=$(cpu_ticks)
  hz=$(getconf CLK_TCK)
  (( 10 * (b - a) < 5 * hz )) || fail "$program: paused run took $((b - a)) ticks in 5 s"

  shot before
  key alt+s ctrl+s super+s
  sleep 1
  shot after
  [[ $(panel_digest after) == $(panel_digest before) ]] || fail "$program: a modified S acted"
  key s
  sleep 1
  shot started
  [[ $(panel_digest started) != $(panel_digest before) ]] || fail "$program: S did not start"
  key s Escape           # stopped again, main menu

  click 300 190          # "Einstellungen"
  click 300 190          # "Grafik"
  click 300 390          # "Show-Zyklus"
  retype 2147483647
  click 300 430          # "zurück"
  click 300 390          # "zurück"
  click 300 150          # "Simulation fortsetzen", stopped
  sleep 1
  "$build/close_window" "$wid"
  for _ in $(seq 40); do alive || break; sleep 0.05; done
  alive && fail "$program: still running 2 s after the window close"
  finish
  [[ "$rc" == 0 ]] || fail "$program: exit code $rc after the close: $(cat "$dir/stderr.txt")"
  check_sizes "$dir" "$@"
  [[ $(int_at "$dir/$settings" "$bg_at" 2) == 255 ]] || fail "$program: BGCOLOR changed"
  [[ $(int_at "$dir/$settings" "$cycle_at" 4) == 2147483647 ]] || fail "$program: SHOWCYCLE"
  [[ $(int_at "$dir/$settings" "$quit_at" 1) == 1 ]] || fail "$program: QUIT not saved"
  echo "$program session ok"
}

vlm3d_files=(velmora.sc3=$((10 * 436)) velmora.cc3=$((100000 * 30)) velmora.in3=2264)
vlm2d_files=(velmora.scn=$((3 * 386)) velmora.cch=$((99999 * 20)) velmora.ini=2194)
session vlm3d velmora.in3 196 124 114 10 "${vlm3d_files[@]}"
session vlm2d velmora.ini 126 34 25 45 "${vlm2d_files[@]}"

# --- 2: vlm3d's window place, and its log on disk while it runs and after a SIGKILL
program=vlm3d settings=velmora.in3
dir=$(fresh window)
start "$dir"
log_check() { python3 "$(dirname "$0")/desktop_input_checks.py" "$dir/velmora.log" 1000 "$1"; }
xdotool windowmove "$wid" 100 60
sleep 0.3
moved="100 60 800 600"
expect_place "$moved" "windowmove"
click 300 190            # "Einstellungen"
click 300 310            # "LOG-Datei"
click 300 270            # "LOGs pro Sekunde": one entry every 1 / (5e-5 * 20 s) = 1000 steps
retype 5E-5
click 300 190            # "LOG aus" becomes "LOG an"
click 300 390            # "zurück"
click 300 390            # "zurück"
expect_place "$moved" "Einstellungen"
click 300 100            # "Simulation starten"
key s
sleep 3
log_check running || fail "log after 3 s of a run"
key s
sleep 2
log_check stopped || fail "log of a stopped run"
key Escape
expect_place "$moved" "a run"
click 300 190            # "Einstellungen"
click 300 190            # "Grafik"
click 300 190            # "Auflösung"
click 300 230            # "1024x768"
click 300 430            # "zurück"
click 300 390            # "zurück"
expect_place "$moved" "choosing 1024x768"
# A change of size keeps the window's centre, moved only as far as the desktop's edges ask.
click 300 150            # "Simulation fortsetzen" at 1024x768, stopped
expect_place "0 0 1024 768" "the switch to 1024x768 near the top left corner"
key Escape
expect_place "112 84 800 600" "Esc to the menu"
xdotool windowmove "$wid" 300 200
sleep 0.3
click 300 150            # "Simulation fortsetzen"
expect_place "188 116 1024 768" "the switch to 1024x768"
key Escape
expect_place "300 200 800 600" "Esc to the menu"
xdotool windowmove "$wid" 1500 900
sleep 0.3
click 300 150            # "Simulation fortsetzen"
expect_place "896 432 1024 768" "the switch to 1024x768 near the bottom right corner"
key s
sleep 1
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
log_check killed || fail "log after SIGKILL"
echo "vlm3d window and log ok"

# --- 3: a drag from a window that is gone; the program, its settings and its exit files
drag_from_gone() {
  program=$1 settings=$2
  shift 2
  local dir
  dir=$(fresh "drag-$program")
  start "$dir"
  "$build/drag_from_gone" "$wid"
  sleep 1
  alive || fail "$program: ended by a drag from a window that is gone: $(cat "$dir/stderr.txt")"
  click 300 520          # "Beenden"
  finish
  [[ "$rc" == 0 && ! -s "$dir/stderr.txt" ]] ||
    fail "$program: exit code $rc after the drag and Beenden: $(cat "$dir/stderr.txt")"
  check_sizes "$dir" "$@"
  echo "$program drag from a window that is gone ok"
}

drag_from_gone vlm3d velmora.in3 "${vlm3d_files[@]}"
drag_from_gone vlm2d velmora.ini "${vlm2d_files[@]}"
