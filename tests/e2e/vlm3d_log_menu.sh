#!/usr/bin/env bash
# vlm3d end to end under Xvfb: through the menus the log is switched to the complete style and
# on, the run is started and goes on a little, then "Beenden"; the log must hold lines whose
# numbers are all 26 characters wide.
# Usage: vlm3d_log_menu.sh <build folder> <source folder>
program=vlm3d settings=velmora.in3
source "$(dirname "$0")/xsession.bash"

dir=$(fresh log-menu)
start "$dir"
click 400 190   # main menu: "Einstellungen"
click 400 310   # "LOG-Datei"
click 400 310   # "LOG-Style: easy" becomes "complete"
click 400 190   # "LOG aus" becomes "LOG an"
click 400 390   # "zurück" to the settings menu
click 400 390   # "zurück" to the main menu
click 400 110   # "Simulation starten"
key s
sleep 3
key s Escape
click 400 510   # "Beenden"
finish
[[ $rc == 0 ]] || fail "exit code $rc"

python3 - "$dir" <<'PY' || fail "log not in the complete style"
import re, sys
import checks
_, log = checks.settings_and_log(sys.argv[1], "velmora.in3", name_at=250)
lines = log.decode("cp437").split("\r\n")[:-1]
body = lines[lines.index("</header>") + 2:]
assert len(body) >= 10, "only %d log lines" % len(body)
number = re.compile(r"[ -]\d\.\d{17}E[+-]\d{4}")
for line in body:
    fields = line.split("___")
    numbers = [f for f in fields if "E" in f and re.search(r"\d\.\d", f)]
    assert numbers, line
    for f in numbers:
        assert number.fullmatch(f), "not 26 wide: %r in %r" % (f, line)
PY
echo "vlm3d log menu: ok"
