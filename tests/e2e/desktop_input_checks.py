"""What desktop_input.sh checks in a vlm3d log read while the program still runs or after it was
killed: nothing may be torn but the very end, and every step line on disk is a whole entry."""
import re
import sys

NUMBER = r"[ -]\d\.\d{3}E[+-]\d{4}"  # the easy style's 12-character numbers
BODIES = 10


def whole_lines(path):
    """The lines that CR LF ends; only what follows the last CR LF may be part of a line."""
    *lines, rest = open(path, "rb").read().split(b"\r\n")
    for line in lines + [rest]:
        assert b"\r" not in line and b"\n" not in line, "stray line end in %r" % line
    return [line.decode("cp437") for line in lines]


def step_lines(path, every):
    """The header's body names and the step lines after it, which must be one line per body for
    each logged step, the steps `every` apart from the first on; returns the step lines."""
    lines = whole_lines(path)
    end = lines.index("</header>")
    names = [lines[5 + 4 * k] for k in range(BODIES)]
    body = lines[end + 2:]
    for i, line in enumerate(body):
        want = r"%d___%s___%s(___%s){6}" % (
            every * (i // BODIES + 1), NUMBER, re.escape(names[i % BODIES]), NUMBER)
        assert re.fullmatch(want, line), "line %d: %r" % (i, line)
    return body


if __name__ == "__main__":
    # desktop_input_checks.py <log> <steps between entries> [running | stopped | killed]
    path, every, state = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    body = step_lines(path, every)
    assert len(body) >= BODIES, "%s: only %d step lines on disk" % (state, len(body))
    if state == "stopped":
        data = open(path, "rb").read()
        assert data.endswith(b"\r\n") and len(body) % BODIES == 0, \
            "stopped: the last entry is not on disk (%d step lines)" % len(body)
