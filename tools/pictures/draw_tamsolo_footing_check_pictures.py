#!/usr/bin/env python3
"""Draws the pictures of the abutment's footing check pages and its bending member-section dialog
into resources/tamsolo/bitmaps:

    tools/pictures/draw_tamsolo_footing_check_pictures.py [folder]
    (default: their places in resources/, as tools/resource_folders.py says)

- tamsolo_footing_key_376.png, _374, _375, _373 (256 x 256): the key plans of the check sections
  A-A, B-B, C-C and D-D. The footing in plan (grey) with the wall across it (cyan), the bridge axis
  as a dash-dot arrow from the start side (S, left) to the end side (E, right); A lies at the
  start-side face of the wall with arrows towards the start side, B at its end-side face with arrows
  towards the end side, C and D across the axis at the wall's upper and lower ends with arrows
  outwards. The page's own section is red, the other three blue.
- tamsolo_member_section_454.png (142 x 156): the bending section of dialog 468: the footing's
  section at the check position beside the wall, its height H and width B, and the level Y of the
  section forces above the underside.

Only the standard library is used (tools/bitmap_canvas.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import bitmap_canvas  # noqa: E402
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

bitmap_canvas.GLYPHS.update({
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "d": ["00001", "00001", "01111", "10001", "10001", "10001", "01111"],
})

COLOURS = {
    "face": (212, 208, 200),
    "ink": (0, 0, 0),
    "white": (255, 255, 255),
    "concrete": (192, 192, 192),
    "cyan": (0, 255, 255),
    "red": (255, 0, 0),
    "blue": (0, 0, 255),
}

KEY = 256
# The footing in plan and the wall across the bridge axis on it.
FX0, FY0, FX1, FY1 = 40, 52, 216, 204
WX0, WY0, WX1, WY1 = 112, 70, 144, 186


def arrow(c, x, y, dx, dy, colour, size=6):
    """An arrow head at (x, y) pointing along (dx, dy), one of the four axes."""
    for i in range(size):
        if dx:
            c.line(x - dx * i, y - i, x - dx * i, y + i, colour)
        else:
            c.line(x - i, y - dy * i, x + i, y - dy * i, colour)


def key_plan(section):
    c = Canvas(KEY, KEY, COLOURS, background="white")
    c.rect(FX0, FY0, FX1 + 1, FY1 + 1, "concrete")
    c.outline([(FX0, FY0), (FX1, FY0), (FX1, FY1), (FX0, FY1)], "ink")
    c.rect(WX0, WY0, WX1 + 1, WY1 + 1, "cyan")
    c.outline([(WX0, WY0), (WX1, WY0), (WX1, WY1), (WX0, WY1)], "ink")
    # The bridge axis, dash-dot, from the start side to the end side.
    y = (FY0 + FY1) // 2
    x, step, pattern = 8, 0, [12, 4, 2, 4]
    while x < KEY - 12:
        length = pattern[step % 4]
        if step % 2 == 0:
            c.line(x, y, min(x + length - 1, KEY - 12), y, "ink")
        x += length
        step += 1
    arrow(c, KEY - 6, y, 1, 0, "ink")
    c.text(4, y + 5, "S", 2, "ink")
    c.text(KEY - 14, y + 5, "E", 2, "ink")
    colour = lambda s: "red" if s == section else "blue"  # noqa: E731
    # A: the start-side face of the wall, arrows towards the start side; B: the end-side face.
    for s, xs, dx in ((0, WX0, -1), (1, WX1, 1)):
        c.line(xs, FY0 - 14, xs, FY1 + 14, colour(s))
        c.line(xs + dx, FY0 - 14, xs + dx, FY1 + 14, colour(s))
        for ye in (FY0 - 14, FY1 + 14):
            c.line(xs, ye, xs + 12 * dx, ye, colour(s))
            arrow(c, xs + 16 * dx, ye, dx, 0, colour(s))
        c.text(xs - 5, 4 if s == 0 else 4, "AB"[s], 2, colour(s))
        c.text(xs - 5, KEY - 20, "AB"[s], 2, colour(s))
    # C and D: across the axis at the wall's ends, arrows outwards.
    for s, ys, dy in ((2, WY0, -1), (3, WY1, 1)):
        c.line(FX0 - 14, ys, FX1 + 14, ys, colour(s))
        c.line(FX0 - 14, ys - dy, FX1 + 14, ys - dy, colour(s))
        for xe in (FX0 - 14, FX1 + 14):
            c.line(xe, ys, xe, ys + 12 * dy, colour(s))
            arrow(c, xe, ys + 16 * dy, 0, dy, colour(s))
        c.text(FX0 - 34, ys - 7, "CD"[s - 2], 2, colour(s))
        c.text(FX1 + 22, ys - 7, "CD"[s - 2], 2, colour(s))
    return c


SEC_W, SEC_H = 142, 156


def vertical_dimension(c, x, y0, y1, label, colour="ink"):
    c.line(x, y0, x, y1, colour)
    arrow(c, x, y0, 0, -1, colour, 4)
    arrow(c, x, y1, 0, 1, colour, 4)
    c.text(x + 3, (y0 + y1) // 2 - 3, label, 1, colour)


def member_section(shear=False, with_y=True):
    """Dialog 468 (shear False) and 469: the footing beside the wall, the section line at the check
    position; 469 adds the effective depth d to the lower bars and shows Y only with with_y."""
    c = Canvas(SEC_W, SEC_H, COLOURS, background="face")
    left, right, top, bottom = 30, 122, 60, 112
    # The wall standing on the footing at the left.
    c.rect(left, 14, left + 22, top, "concrete")
    c.outline([(left, 14), (left + 22, 14), (left + 22, top), (left, top)], "ink")
    outline = [(left, top), (right, top), (right, bottom), (left, bottom)]
    c.polygon(outline, "concrete")
    c.outline(outline, "ink")
    xs = 84
    c.line(xs, top - 10, xs, bottom + 10, "red")
    vertical_dimension(c, 10 if shear else 14, top, bottom, "H")
    c.line(10, top, left, top, "ink")
    c.line(10, bottom, left, bottom, "ink")
    if shear:
        bars = bottom - 7
        for x in range(left + 2, right - 2, 6):
            c.line(x, bars, min(x + 3, right - 2), bars, "red")
        vertical_dimension(c, 24, top, bars, "d", "red")
    if with_y:
        level = (top + bottom) // 2
        c.line(xs - 12, level, xs + 12, level, "red")
        vertical_dimension(c, xs + 18, level, bottom, "Y", "red")
    c.line(left, 138, right, 138, "ink")
    arrow(c, left, 138, -1, 0, "ink", 4)
    arrow(c, right, 138, 1, 0, "ink", 4)
    c.text((left + right) // 2 - 2, 142, "B", 1, "ink")
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for section, number in enumerate((376, 374, 375, 373)):
        key_plan(section).write_png(resource_path("bitmaps", "tamsolo_footing_key_%d.png" % number, folder))
    member_section().write_png(resource_path("bitmaps", "tamsolo_member_section_454.png", folder))
    member_section(True, True).write_png(resource_path("bitmaps", "tamsolo_member_section_469.png", folder))
    member_section(True, False).write_png(resource_path("bitmaps", "tamsolo_member_section_469_no_y.png", folder))


if __name__ == "__main__":
    main()
