"""What desktop_files.sh checks in the window's pictures and in the files a program leaves, and
the one step it cannot time from the shell: a save caught mid-way. Each command ends with 0
when its check holds.

  menu <shot>                 the main menu: its eleven green bands and a title
  error <shot>                the white "Fehler" screen: a title, one report line, no panel
  form <shot>                 a body form: its header band and value fields
  settings <file> <first> <numobj> <quit_at>
                              the first settings with NUMOBJ and the quit flag as given
  bodies <file> <record size> <name>...
                              a scenario file of exactly these bodies, in this order
  kill_mid_save <folder> <pid> <target>
                              asks the program to end, then kills it while it writes the
                              target's temporary file
"""
import os
import signal
import struct
import sys
import time

WIDTH, HEIGHT = 800, 600
# The menu colours as the window shows their palette indices (RRRGGGBB).
PANEL, FIELD, TITLE, INK = (0, 218, 85), (255, 145, 0), (0, 0, 170), (0, 0, 0)


def screen(path):
    """The window's picture as raw 8-bit RGB; returns rgb(x, y)."""
    data = open(path, "rb").read()
    assert len(data) == WIDTH * HEIGHT * 3, "picture of %d bytes" % len(data)

    def rgb(x, y):
        p = (y * WIDTH + x) * 3
        return tuple(data[p:p + 3])
    return rgb


def where(rgb, colour, ys=range(HEIGHT)):
    return [(x, y) for y in ys for x in range(WIDTH) if rgb(x, y) == colour]


def menu(path):
    rgb = screen(path)
    bands = [rgb(505, 95 + 40 * k) for k in range(11)]
    assert all(c == PANEL for c in bands), bands
    assert where(rgb, TITLE, range(15, 60)), "no title"


def form(path):
    rgb = screen(path)
    assert rgb(505, 25) == PANEL, "no header band"
    assert where(rgb, FIELD, range(60, 600)), "no value field"


# The title "Fehler" is centred on x 400; the report line is centred at y 240 and is wide enough
# to reach past the panel's edges on both sides.
def error(path):
    rgb = screen(path)
    assert not where(rgb, PANEL) and not where(rgb, FIELD), "a panel or a field is shown"
    title = where(rgb, TITLE)
    assert title and all(340 <= x <= 460 and 15 <= y <= 60 for x, y in title), "title"
    line = where(rgb, INK, range(236, 262))
    assert min(x for x, _ in line) < 290 and max(x for x, _ in line) > 510, "report line"


def settings(path, first, numobj, quit_at):
    want = bytearray(open(first, "rb").read())
    struct.pack_into("<h", want, 2, int(numobj))
    want[int(quit_at)] = 1
    got = open(path, "rb").read()
    diff = [k for k in range(max(len(got), len(want))) if got[k:k + 1] != want[k:k + 1]]
    assert not diff, "settings differ at offsets %s" % diff[:10]


def bodies(path, size, *names):
    data, size = open(path, "rb").read(), int(size)
    assert len(data) == size * len(names), "scenario of %d bytes" % len(data)
    got = [data[k * size + 1:k * size + 1 + data[k * size]].decode("cp437") for k in range(len(names))]
    assert got == list(names), got


def kill_mid_save(folder, pid, target):
    pid, temp = int(pid), os.path.join(folder, ".%s.tmp-%s" % (target, pid))
    os.kill(pid, signal.SIGTERM)
    deadline = time.monotonic() + 10
    while not os.path.exists(temp):
        assert time.monotonic() < deadline, "no temporary file of %s was seen" % target
    os.kill(pid, signal.SIGKILL)


if __name__ == "__main__":
    try:
        globals()[sys.argv[1]](*sys.argv[2:])
    except AssertionError as e:
        print("%s: %s" % (sys.argv[1], e), file=sys.stderr)
        sys.exit(1)
