#!/usr/bin/env python3
"""Draws the two pictures of the abutment wall's option sheet (オプション):

- tamsolo_wall_option_486.png (390 x 108, page 作用力): three sketches of the wall with the bending
  moment drawn beside it, one over each click area of the page: step by step (a curve from the bridge
  seat to the base), two linear distributions (broken at the height Ho), one linear distribution
  (zero at Ho);
- tamsolo_wall_option_487.png (388 x 118, page 断面変化): the section change of the wall bars by
  method A (the bars cut at the position no longer needed, 1-1) and by method B (cut where σs reaches
  half its allowable, 2-2, the effective depth added), one over each click area.

The click areas are the page's rectangles less the picture's place (22, 28) on the page.

    tools/pictures/draw_tamsolo_wall_option_pictures.py [folder]
    (default: resources/tamsolo/bitmaps/, as tools/resource_folders.py says)

Only the standard library is used (tools/bitmap_canvas.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

COLOURS = {
    "white": (255, 255, 255),
    "ink": (0, 0, 0),
    "concrete": (215, 215, 210),
    "moment": (250, 200, 200),
    "curve": (200, 0, 0),
    "bar": (0, 0, 180),
    "dim": (0, 110, 0),
    "frame": (160, 160, 160),
}
# Letters of the labels, 5 x 7.
FONT = {
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "o": ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
}


def label(canvas, x, y, text, colour):
    for ch in text:
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    canvas.put(x + col, y + row, colour)
        x += 6


def frame(canvas, x0, y0, x1, y1):
    canvas.outline([(x0, y0), (x1 - 1, y0), (x1 - 1, y1 - 1), (x0, y1 - 1)], "frame")


def wall(canvas, x, top, base, width):
    canvas.rect(x, top, x + width + 1, base + 1, "concrete")
    canvas.outline([(x, top), (x + width, top), (x + width, base), (x, base)], "ink")
    canvas.line(x - 6, base, x + width + 6, base, "ink")


def moment_panel(canvas, left, right, method):
    """One method of 作用力: the wall on the left of the area, its moment to the right."""
    frame(canvas, left, 2, right, 106)
    top, base = 14, 96
    wx = left + 8
    wall(canvas, wx, top, base, 10)
    x0 = wx + 14            # the moment's zero line
    width = right - x0 - 8  # the moment at the base
    ho = 56                 # the height Ho, as a y of the picture
    canvas.line(x0, top, x0, base, "ink")
    for y in range(top, base + 1):
        t = (y - top) / (base - top)
        if method == 0:
            m = width * t * t * t
        elif method == 1:
            tho = (ho - top) / (base - top)
            m = width * 0.35 * t / tho if y <= ho else width * (0.35 + 0.65 * (y - ho) / (base - ho))
        else:
            m = 0 if y <= ho else width * (y - ho) / (base - ho)
        m = int(round(m))
        if m > 0:
            canvas.line(x0 + 1, y, x0 + m, y, "moment")
        canvas.put(x0 + m, y, "curve")
    if method != 0:
        canvas.line(x0 - 3, ho, right - 4, ho, "dim")
        label(canvas, right - 18, ho - 9, "Ho", "dim")


def change_panel(canvas, left, right, method):
    """One method of 断面変化: the wall's bars, one of them cut at 1-1 (A) or at 2-2 plus d (B)."""
    frame(canvas, left, 2, right, 117)
    top, base = 12, 106
    wx = left + 14
    wall(canvas, wx, top, base, 24)
    canvas.line(wx + 4, top + 4, wx + 4, base, "bar")
    canvas.line(wx + 20, top + 4, wx + 20, base, "bar")
    cut = 58 if method == 0 else 44
    canvas.line(wx + 7, cut, wx + 7, base, "bar")
    x = wx + 34
    level = 66
    canvas.line(wx - 4, level, x + 6, level, "dim")
    label(canvas, x + 10, level - 4, "1-1" if method == 0 else "2-2", "dim")
    if method == 1:
        canvas.line(x + 2, cut, x + 2, level, "dim")
        canvas.line(wx + 7, cut, x + 6, cut, "dim")
    label(canvas, right - 14, 6, "A" if method == 0 else "B", "ink")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None

    def out(name):
        return os.path.join(folder, name) if folder else resource_path("bitmaps", name)

    moments = Canvas(390, 108, COLOURS)
    for method, (left, right) in enumerate(((13, 98), (123, 223), (273, 363))):
        moment_panel(moments, left, right, method)
    moments.write_png(out("tamsolo_wall_option_486.png"))

    changes = Canvas(388, 118, COLOURS)
    for method, (left, right) in enumerate(((18, 123), (153, 378))):
        change_panel(changes, left, right, method)
    changes.write_png(out("tamsolo_wall_option_487.png"))


if __name__ == "__main__":
    main()
