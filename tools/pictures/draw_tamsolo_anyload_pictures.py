#!/usr/bin/env python3
"""Draws the pictures of the abutment's arbitrary-load dialogs, one per load form: the abutment (wall
on its footing, the backfill behind it on the right) in grey, the load in red, a distributed load
as a yellow band with red arrows.

    small, 100 x 100 (the edit dialog's picture and the form dialog's radios):
        283 鉛直集中, 279 水平集中, 280 ﾓｰﾒﾝﾄ集中, 281 水平分布, 282 鉛直分布-1 (on the wall),
        278 鉛直分布-2 (on the footing)
    large, 200 x 200 (the form dialog's picture of the chosen form, with the values' letters):
        289, 285, 286, 287, 288, 284 for the same forms

    tools/pictures/draw_tamsolo_anyload_pictures.py [folder]
    (default: resources/tamsolo/bitmaps/, files tamsolo_anyload_<number>.png)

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
    "concrete": (200, 200, 200),
    "soil": (205, 180, 130),
    "load": (220, 0, 0),
    "band": (255, 235, 120),
    "dim": (0, 0, 160),
}
# Form -> (small picture, large picture), as the dialogs number them.
PICTURES = {0: (283, 289), 1: (279, 285), 2: (280, 286), 3: (281, 287), 4: (282, 288), 5: (278, 284)}
# The letters of the values, 5 x 7.
GLYPH = {
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
}


def label(canvas, x, y, text, colour):
    for ch in text:
        for row, bits in enumerate(GLYPH[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    canvas.put(x + col, y + row, colour)
        x += 6


def box(canvas, x0, y0, x1, y1, fill):
    canvas.rect(x0, y0, x1 + 1, y1 + 1, fill)
    canvas.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], "ink")


def arrow(canvas, x0, y0, x1, y1, colour):
    """A straight arrow from (x0, y0) to its head at (x1, y1), horizontal or vertical."""
    canvas.line(x0, y0, x1, y1, colour)
    for d in range(1, 4):
        if x0 == x1:
            s = 1 if y1 > y0 else -1
            canvas.line(x1 - d, y1 - s * d, x1 + d, y1 - s * d, colour)
        else:
            s = 1 if x1 > x0 else -1
            canvas.line(x1 - s * d, y1 - d, x1 - s * d, y1 + d, colour)


class Frame:
    """The abutment in a square of `size` pixels: the points scale with it."""

    def __init__(self, size):
        self.k = size / 100.0
        self.canvas = Canvas(size, size, COLOURS)

    def p(self, v):
        return int(round(v * self.k))

    def abutment(self):
        c, p = self.canvas, self.p
        c.rect(p(58), p(18), p(96), p(78), "soil")  # backfill behind the wall
        box(c, p(14), p(78), p(86), p(92), "concrete")  # footing
        box(c, p(44), p(24), p(58), p(78), "concrete")  # wall
        box(c, p(52), p(12), p(58), p(24), "concrete")  # parapet
        # The origin at the wall's front foot.
        c.line(p(44) - 3, p(78), p(44) + 3, p(78), "dim")


def draw(form, size, letters):
    f = Frame(size)
    c, p = f.canvas, f.p
    f.abutment()
    if form == 0:  # vertical point load on the wall's top
        arrow(c, p(40), p(2), p(40), p(22), "load")
        if letters:
            label(c, p(40) + 4, p(4), "V", "load")
    elif form == 1:  # horizontal point load on the wall's face
        arrow(c, p(18), p(45), p(42), p(45), "load")
        if letters:
            label(c, p(20), p(45) - 10, "H", "load")
    elif form == 2:  # moment at a point of the wall
        cx, cy, r = p(30), p(46), p(8)
        c.line(cx - r, cy - r, cx + r, cy - r, "load")
        c.line(cx + r, cy - r, cx + r, cy + r, "load")
        c.line(cx + r, cy + r, cx - r, cy + r, "load")
        arrow(c, cx - r, cy + r, cx - r, cy - r + 3, "load")
        if letters:
            label(c, cx - 3, cy - 3, "M", "load")
    elif form == 3:  # horizontal band on the wall's face, Y1 to Y2
        c.polygon([(p(28), p(30)), (p(43), p(30)), (p(43), p(70)), (p(20), p(70))], "band")
        for y in (34, 46, 58, 68):
            arrow(c, p(24), p(y), p(43), p(y), "load")
        if letters:
            label(c, p(6), p(30), "W1", "load")
            label(c, p(2), p(66), "W2", "load")
    elif form == 4:  # vertical band on the wall's top
        c.polygon([(p(44), p(8)), (p(58), p(2)), (p(58), p(23)), (p(44), p(23))], "band")
        for x in (46, 51, 56):
            arrow(c, p(x), p(10), p(x), p(23), "load")
        if letters:
            label(c, p(30), p(8), "W1", "load")
            label(c, p(62), p(2), "W2", "load")
    else:  # vertical band on the footing from X1 over X2
        c.polygon([(p(62), p(58)), (p(86), p(50)), (p(86), p(77)), (p(62), p(77))], "band")
        for x in (64, 72, 80, 85):
            arrow(c, p(x), p(60), p(x), p(77), "load")
        if letters:
            label(c, p(62), p(47), "W1", "load")
            label(c, p(80), p(40), "W2", "load")
    if letters:
        # The dimension letters along the axes from the origin at the wall's front foot.
        names = {0: ("X", "Y"), 1: (None, "Y"), 2: ("X", "Y"), 3: (None, "Y1"), 4: ("X", "Y1"), 5: (None, None)}
        along, up = names[form]
        if form == 5:  # X1 from the origin to the band, X2 its width
            c.line(p(44), p(97), p(62), p(97), "dim")
            label(c, p(48), p(97) - 9, "X1", "dim")
            c.line(p(62), p(98), p(86), p(98), "dim")
            label(c, p(70), p(97) - 9, "X2", "dim")
        if along:
            c.line(p(14), p(97), p(44), p(97), "dim")
            label(c, p(28), p(97) - 9, along, "dim")
        if up:
            c.line(p(8), p(78), p(8), p(46), "dim")
            label(c, p(8) + 3, p(60), up, "dim")
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for form, (small, large) in PICTURES.items():
        draw(form, 100, False).write_png(resource_path("bitmaps", "tamsolo_anyload_%d.png" % small, folder))
        draw(form, 200, True).write_png(resource_path("bitmaps", "tamsolo_anyload_%d.png" % large, folder))


if __name__ == "__main__":
    main()
