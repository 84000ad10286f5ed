# What the end-to-end sessions share, sourced by them: a program of the run folder started in
# fresh folders under Xvfb on a free display and driven with xdotool; everything is cleaned up
# on exit. Set `program` and `settings` before sourcing; the build folder is $1.
# Gives: fail, fresh <name> [no-settings], start <dir>, click <x> <y>, key <keys...>,
# form <row texts...>, finish (sets rc), start_xvfb <screen> <pid variable>,
# check_sizes <dir> <file>=<bytes>..., the session pieces screenshot_and_quit <dir>,
# close_running <dir> and start_without_settings <dir> <file>, and the variables build, run,
# work, wid.
# The python checks the sessions share (checks.py beside this file) are importable.
set -euo pipefail
export PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)${PYTHONPATH:+:$PYTHONPATH}"
build=$(cd "$1" && pwd)
run="$build/run"
first="$build/first"  # the first settings as the build makes them, whatever a run left in $run
for f in "$run/$program" "$run/fontsvga.fnt" "$run/font6.fnt" "$first/$settings"; do
  [[ -f "$f" ]] || { echo "missing $f"; exit 1; }
done

work=$(mktemp -d "/tmp/$program-e2e-XXXXXX")
xvfb_pid="" app_pid=""
# A program still running is asked to quit and given time for its exit saves before its folder
# goes.
cleanup() {
  if [[ -n "$app_pid" ]]; then
    kill "$app_pid" 2>/dev/null || true
    timeout 10 tail --pid="$app_pid" -f /dev/null 2>/dev/null || true
  fi
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Starts an Xvfb with the screen given, sets DISPLAY to it and the named variable to its pid. It
# picks a free display itself and names it, so sessions started at the same moment never share
# one.
start_xvfb() {
  local named
  named=$(mktemp "$work/display-XXXXXX")
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$named" >/dev/null 2>&1 &
  printf -v "$2" %s "$!"
  for _ in $(seq 100); do [[ -s "$named" ]] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$named")"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
start_xvfb 1920x1200x24 xvfb_pid

fail() { echo "FAIL: $*"; exit 1; }

# Each named file in the folder has the given size in bytes.
check_sizes() {
  local dir=$1 entry
  shift
  for entry in "$@"; do
    [[ $(stat -c %s "$dir/${entry%%=*}") == "${entry#*=}" ]] || fail "${entry%%=*} size"
  done
}

# A fresh folder holding what a fresh run folder gives a person.
fresh() {
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$run/fontsvga.fnt" "$run/font6.fnt" "$dir/"
  [[ "${2:-}" == no-settings ]] || cp "$first/$settings" "$dir/"
  echo "$dir"
}

# Starts the program in the folder and waits for its window; sets app_pid and wid.
start() {
  (cd "$1" && exec "$run/$program" 2>"$1/stderr.txt") &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --name "$program" | head -1)
  [[ -n "$wid" ]] || fail "no window"
  sleep 1
}
# One body form of a scenario editor: each row's text, then Enter.
form() {
  for value in "$@"; do
    xdotool type --delay 40 -- "$value"
    xdotool key Return
    sleep 0.2
  done
  sleep 0.3
}
click() { xdotool mousemove --window "$wid" "$1" "$2" sleep 0.2 click 1 sleep 0.5; }
key() { xdotool key --delay 80 "$@"; sleep 0.5; }
# Waits for the program to end (at most 30 s); sets rc.
finish() {
  rc=0
  for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$app_pid" || rc=$?
  app_pid=""
}

# A screenshot with B and Enter, Esc, then "Beenden" from the main menu: the program ends with 0.
screenshot_and_quit() {
  key b Return
  sleep 0.5
  key Escape
  sleep 1
  click 300 520        # "Beenden"
  finish
  [[ "$rc" == 0 ]] || fail "exit code $rc after Beenden: $(cat "$1/stderr.txt")"
}

# A run started from the main menu whose window is closed: the program ends with 0.
close_running() {
  start "$1"
  click 300 100        # "Simulation starten"
  key s
  sleep 2
  "$build/close_window" "$wid"
  finish
  [[ "$rc" == 0 ]] || fail "exit code $rc after closing the window: $(cat "$1/stderr.txt")"
}

# A start in a folder without the settings: exit code 2, one line "Runtime error 2...", and the
# named file is not written.
start_without_settings() {
  local dir=$1
  rc=0
  (cd "$dir" && "$run/$program" 2>"$dir/stderr.txt") || rc=$?
  [[ "$rc" == 2 ]] || fail "exit code $rc without settings"
  [[ $(wc -l <"$dir/stderr.txt") == 1 ]] || fail "more than one line: $(cat "$dir/stderr.txt")"
  grep -q '^Runtime error 2' "$dir/stderr.txt" || fail "report: $(cat "$dir/stderr.txt")"
  [[ ! -e "$dir/$2" ]] || fail "wrote files without settings"
}
