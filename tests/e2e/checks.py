"""What the end-to-end sessions check in the files a program leaves: the settings' quit flag,
the log's shape and the screenshot's picture. The sessions import it from their heredocs."""
import os
import re
import struct


def settings_and_log(folder, settings, name_at):
    """The settings file's bytes and those of the log it names (a length byte at name_at)."""
    opt = open(os.path.join(folder, settings), "rb").read()
    name = opt[name_at + 1:name_at + 1 + opt[name_at]].decode("cp437")
    return opt, open(os.path.join(folder, name), "rb").read()


def log_lines(folder, settings, quit_at, name_at, objects):
    """Checks the quit flag in the settings file and the log named there (CR LF line ends, a
    header of four lines per object and six more, date and time, an empty line after it).
    Returns all lines of the log and the index of "</header>"."""
    opt, log = settings_and_log(folder, settings, name_at)
    assert opt[quit_at] == 1, "QUIT not set"
    assert log.endswith(b"\r\n") and b"\n" not in log.replace(b"\r\n", b""), "line ends"
    lines = log.decode("cp437").split("\r\n")[:-1]
    assert lines[0] == "<header>", lines[0]
    end = lines.index("</header>")
    assert end + 1 == 4 * objects + 6, "header of %d lines" % (end + 1)
    assert lines[end + 1] == ""
    assert re.fullmatch(r"\d{1,2}\.\d{1,2}\.\d{4}", lines[2]), lines[2]
    assert re.fullmatch(r"\d\d+:\d\d:\d\d", lines[3]), lines[3]
    return lines, end


def screenshot(path):
    """Reads an 800x600 24-bit BMP; returns rgb(x, y) with y counted from the top."""
    b = open(path, "rb").read()
    off, = struct.unpack_from("<I", b, 10)
    w, h = struct.unpack_from("<ii", b, 18)
    bpp, = struct.unpack_from("<H", b, 28)
    assert (w, h, bpp) == (800, 600, 24), (w, h, bpp)

    def rgb(x, y):
        p = off + ((h - 1 - y) * w + x) * 3
        return (b[p + 2], b[p + 1], b[p])
    return rgb


COLOUR7, COLOUR20, COLOUR240, WHITE = (0, 36, 255), (0, 182, 0), (255, 145, 0), (255, 255, 255)


def panel_fields(rgb, lefts, extra=lambda x, y: None):
    """Each of the three rows of panel fields starting at the given x shows colour 7 at its
    marker point; `extra` checks more of each field."""
    for x in lefts:
        for y in (5, 30, 55):
            assert rgb(x + 110, y + 20) == COLOUR7, (x, y, rgb(x + 110, y + 20))
            extra(x, y)
