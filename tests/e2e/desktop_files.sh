#!/usr/bin/env bash
# Both programs end to end under Xvfb, driven by xdotool: what the files hold when a session does
# not end the ordinary way.
#  1. A quit request inside a scenario editor (window close, Ctrl+C's SIGINT, SIGTERM): the
#     exit writes the scenario that "Scenario speichern" wrote just before the editor opened.
#  2. A settings file with NUMOBJ 0 starts the program; loaded from the menu, it, /dev/zero, a
#     FIFO without a writer and one on which a writer waits each show the "Fehler" screen at
#     once, under a 4 GB address-space limit, and change nothing; the writer still waits.
#  3. The window destroyed by another client, and the X server killed, during a run: the three
#     exit files, one line "Display lost: ...", exit code 1.
#  4. A save killed mid-way leaves its temporary file; once that is old, the next save of that
#     file removes it, and an old one by a pid from elsewhere, but not one that another process
#     holds locked.
# Usage: desktop_files.sh <build folder> <source folder>
here=$(cd "$(dirname "$0")" && pwd)
program=vlm3d settings=velmora.in3
source "$here/xsession.bash"

check() { python3 "$here/desktop_files_checks.py" "$@"; }

# Our own processes besides the programs, ended with the session when a check fails first.
writer="" own_x_pid="" holder=""
trap 'kill $writer $own_x_pid $holder 2>/dev/null || true; cleanup' EXIT INT TERM
# Ends the one whose pid the named variable holds, and forgets it.
end_own() {
  kill "${!1}"
  wait "${!1}" 2>/dev/null || true
  printf -v "$1" %s ""
}

# The per-program names and numbers: the files, the settings' quit flag and background colour
# offsets, the scenario record size, the built-in bodies, the rows of one typed body.
use_vlm3d() {
  program=vlm3d settings=velmora.in3 scenario=velmora.sc3
  quit_at=114 bgcolor_at=196 record=436 builtin=(Merkur Venus Erde Mars Jupiter Saturn Uranus
    Neptun Pluto Sonne) new_body=(Stern 0 0 0 0 0 0 1.989E30 14)
  exit_sizes=(velmora.sc3=$((10 * 436)) velmora.cc3=$((100000 * 30)) velmora.in3=2264)
}
use_vlm2d() {
  program=vlm2d settings=velmora.ini scenario=velmora.scn
  quit_at=25 bgcolor_at=126 record=386 builtin=("Objekt 1" "Objekt 2" "Objekt 3")
  new_body=(Stern 0 0 0 0 1.989E30 14)
  exit_sizes=(velmora.scn=$((3 * 386)) velmora.cch=$((99999 * 20)) velmora.ini=2194)
}

# Writes the bytes given in hex over the file at the offset.
poke() { printf "$(sed 's/../\\x&/g' <<<"$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# Waits up to the given milliseconds for the window to show the named screen: menu, error or
# form, as desktop_files_checks.py tells them.
await_screen() {
  local what=$1 deadline=$(($(date +%s%N) / 1000000 + $2))
  until xwd -id "$wid" -silent | convert xwd:- -depth 8 "rgb:$work/shot.rgb" &&
    check "$what" "$work/shot.rgb" 2>"$work/why.txt"; do
    (($(date +%s%N) / 1000000 < deadline)) || fail "no $what screen within $2 ms: $(cat "$work/why.txt")"
  done
}

# Types a name into the file dialog with the pointer out of the way; Enter ends it.
answer() {
  xdotool mousemove --window "$wid" 780 580 type --delay 40 -- "$1"
  xdotool key Return
}

# "Scenario speichern" under the given name, without the trail cache.
save_scenario_as() {
  click 300 390
  answer "$1"
  sleep 0.5
  click 300 320        # "Nein"
}

# The program ended with 0 and wrote the scenario it held before the editor opened.
check_editor_undone() {
  finish
  [[ "$rc" == 0 ]] || fail "$program exit code $rc after a quit in an editor: $(cat "$dir/stderr.txt")"
  check bodies "$dir/before" "$record" "${builtin[@]}" || fail "$program: saved scenario"
  cmp "$dir/before" "$dir/$scenario" || fail "$program: the editor's scenario was saved at exit"
}

# The exit files of a run that lost its display: their sizes, the quit flag, exit code 1 and one
# line on stderr.
check_display_lost() {
  finish
  [[ "$rc" == 1 ]] || fail "$program exit code $rc after $1: $(cat "$dir/stderr.txt")"
  [[ $(wc -l <"$dir/stderr.txt") == 1 ]] && grep -q '^Display lost: ' "$dir/stderr.txt" ||
    fail "$program stderr after $1: $(cat "$dir/stderr.txt")"
  check_sizes "$dir" "${exit_sizes[@]}"
  [[ $(od -An -tu1 -j "$quit_at" -N1 "$dir/$settings") -eq 1 ]] || fail "$program: QUIT not set"
}

# A run started and going when the display goes.
start_running() {
  start "$dir"
  click 300 100        # "Simulation starten"
  key s
  sleep 1.5
}

# --- 1: quit requests inside the scenario editors, after a short run has moved the bodies
for case in "vlm3d new close" "vlm3d edit close" "vlm2d new INT" "vlm2d edit TERM"; do
  read -r p editor quit <<<"$case"
  "use_$p"
  dir=$(fresh "$editor-$quit-$p")
  start "$dir"
  click 300 100        # "Simulation starten"
  key s
  sleep 1
  key s Escape
  save_scenario_as before
  click 300 310        # "Scenario Optionen"
  if [[ $editor == new ]]; then
    click 300 180      # "neues Scenario"
    form "${new_body[@]}"
    click 300 280      # "Weiter"
    form Halb 1E11     # the second body's first rows only
  else
    click 300 220      # "Scenario bearbeiten"
    click 300 490      # the first body's mass row
    xdotool key --delay 20 End $(printf 'BackSpace %.0s' {1..26})
    form 5E20
  fi
  await_screen form 2000
  if [[ $quit == close ]]; then "$build/close_window" "$wid"; else kill "-$quit" "$app_pid"; fi
  check_editor_undone
  echo "$p: $quit in the $editor editor: ok"
done

# --- 2: settings with NUMOBJ 0, /dev/zero and a FIFO
for p in vlm3d vlm2d; do
  "use_$p"
  dir=$(fresh "refused-$p")
  poke "$dir/$settings" 2 0000
  # The same, with a black background: a load that took any field before refusing would show.
  cp "$dir/$settings" "$dir/zero"
  poke "$dir/zero" "$bgcolor_at" 0000
  mkfifo "$dir/pipe" "$dir/waited"
  (echo lost >"$dir/waited") >/dev/null 2>&1 &  # the open waits for a reader
  writer=$!
  ulimit -S -v 4000000   # inherited by the program only; raised again below
  start "$dir"
  ulimit -S -v "$(ulimit -H -v)"
  grep -Eq '^Max address space +4096000000 ' "/proc/$app_pid/limits" || fail "$p: no limit"
  await_screen menu 2000
  for name in zero /dev/zero pipe waited; do
    click 300 230      # "in3 laden" / "ini laden"
    answer "$name"
    await_screen error 2000
    if [[ $name == pipe ]]; then xdotool click 1; else xdotool key space; fi
    await_screen menu 2000
  done
  kill -0 "$writer" 2>/dev/null || fail "$p: the FIFO's writer was let go"
  end_own writer
  click 300 520        # "Beenden"
  finish
  [[ "$rc" == 0 && ! -s "$dir/stderr.txt" ]] || fail "$p exit code $rc: $(cat "$dir/stderr.txt")"
  check settings "$dir/$settings" "$first/$settings" "${#builtin[@]}" "$quit_at" ||
    fail "$p: settings at exit"
  check bodies "$dir/$scenario" "$record" "${builtin[@]}" || fail "$p: scenario at exit"
  echo "$p refused loads: ok"
done

# --- 3: the window or the display lost during a run
for p in vlm3d vlm2d; do
  "use_$p"
  dir=$(fresh "destroyed-$p")
  start_running
  xdotool windowclose "$wid"
  check_display_lost "the window was destroyed"
  echo "$p window destroyed: ok"
done

use_vlm3d
shared_display=$DISPLAY
start_xvfb 1024x768x24 own_x_pid
dir=$(fresh x-killed)
start_running
end_own own_x_pid
check_display_lost "the X server ended"
export DISPLAY=$shared_display
echo "vlm3d X server killed: ok"

# --- 4: temporary files of killed saves, and of a saver elsewhere: its pid does not exist here
# and it has written nothing for an hour, but it holds the lock. The lock belongs to the open
# file, so the sleep that inherits it holds it alone once the shell closes its descriptor.
dir=$(fresh killed-save)
elsewhere=$(($(cat /proc/sys/kernel/pid_max) + 1))
exec {lock_fd}>>"$dir/.velmora.in3.tmp-$elsewhere"
flock "$lock_fd"
sleep 600 >/dev/null 2>&1 &
holder=$!
exec {lock_fd}>&-
touch -d '1 hour ago' "$dir/.velmora.in3.tmp-$elsewhere" "$dir/.velmora.sc3.tmp-$elsewhere"
for attempt in 1 2 3 4 5; do
  start "$dir"
  check kill_mid_save "$dir" "$app_pid" velmora.cc3 || fail "no save to kill"
  killed=$app_pid
  finish 2>/dev/null     # not the shell's note of the kill
  [[ -e "$dir/.velmora.cc3.tmp-$killed" ]] && break
  [[ $attempt != 5 ]] || fail "every save finished before the kill"
done
touch -d '1 hour ago' "$dir/.velmora.cc3.tmp-$killed"  # no lock since the kill; now old too
start "$dir"
click 300 520          # "Beenden"
finish
[[ "$rc" == 0 ]] || fail "exit code $rc after the killed save: $(cat "$dir/stderr.txt")"
left=$(cd "$dir" && ls -A | grep '^\.velmora\..*\.tmp-' || true)
[[ "$left" == ".velmora.in3.tmp-$elsewhere" ]] || fail "temporary files left: ${left:-none}"
check_sizes "$dir" "${exit_sizes[@]}"
end_own holder
echo "killed save's temporary file (attempt $attempt) removed, the held one kept: ok"
