#!/usr/bin/env python3
"""Draws the pictures of the footing check pages and the member-section dialogs into resources/velquin/bitmaps:

    tools/draw_footing_check_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

- footing_key_409.bmp, footing_key_407.bmp, footing_key_408.bmp, footing_key_405.bmp (131 x 81,
  16 colours): the key plans of the check sections A-A, B-B, C-C and D-D. The footing in plan (grey)
  with the column (cyan) and the bridge axis as a dash-dot arrow from the start side (S, left) to the
  end side (E, right); the four section lines carry their letter at both ends: A at the start-side
  face of the column with arrows towards the start side, B at the end-side face with arrows towards
  the end side, C along the upper face with arrows upwards, D along the lower face with arrows
  downwards. The page's own section is red, the other three blue.
- member_section_218.png (142 x 156): the bending section of dialog 468: the footing's section at the
  check position, its height H and width B, and the level Y of the section forces above the
  underside.
- member_section_231.png and member_section_453.png (142 x 156): the shear section of dialog 469,
  with the slopes of the top and the underside, H, the effective depth d to the lower bars and, in
  231 only, the level Y above the underside.

The pages copy the key plans unscaled into their key-plan control; the dialogs show their picture
at its size.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bitmap_canvas  # noqa: E402
from bitmap_canvas import Canvas  # noqa: E402
from draw_shape_pictures import write_bmp4  # noqa: E402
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

KEY_W, KEY_H = 131, 81
# The footing in plan and the column on it.
FX0, FY0, FX1, FY1 = 22, 14, 109, 67
CX0, CY0, CX1, CY1 = 55, 30, 76, 51


def arrow(c, x, y, dx, dy, colour):
    """A small arrow head at (x, y) pointing along (dx, dy), one of the four axes."""
    for i in range(4):
        if dx:
            c.line(x - dx * i, y - i, x - dx * i, y + i, colour)
        else:
            c.line(x - i, y - dy * i, x + i, y - dy * i, colour)


def key_plan(section):
    c = Canvas(KEY_W, KEY_H, COLOURS)
    c.rect(FX0, FY0, FX1 + 1, FY1 + 1, "concrete")
    c.outline([(FX0, FY0), (FX1, FY0), (FX1, FY1), (FX0, FY1)], "ink")
    c.rect(CX0, CY0, CX1 + 1, CY1 + 1, "cyan")
    c.outline([(CX0, CY0), (CX1, CY0), (CX1, CY1), (CX0, CY1)], "ink")
    # The bridge axis, dash-dot, from the start side to the end side.
    y = (FY0 + FY1) // 2
    x = 4
    pattern = [6, 2, 1, 2]
    step = 0
    while x < KEY_W - 6:
        length = pattern[step % 4]
        if step % 2 == 0:
            c.line(x, y, min(x + length - 1, KEY_W - 6), y, "ink")
        x += length
        step += 1
    arrow(c, KEY_W - 4, y, 1, 0, "ink")
    c.text(2, y + 3, "S", 1, "ink")
    c.text(KEY_W - 8, y + 3, "E", 1, "ink")
    colour = lambda s: "red" if s == section else "blue"  # noqa: E731
    # A: the start-side face, arrows towards the start side; B: the end-side face.
    for s, xs, dx in ((0, CX0, -1), (1, CX1, 1)):
        c.line(xs, FY0 - 6, xs, FY1 + 6, colour(s))
        for ye in (FY0 - 6, FY1 + 6):
            c.line(xs, ye, xs + 5 * dx, ye, colour(s))
            arrow(c, xs + 6 * dx, ye, dx, 0, colour(s))
        c.text(xs - 2, 0, "AB"[s], 1, colour(s))
        c.text(xs - 2, KEY_H - 8, "AB"[s], 1, colour(s))
    # C: the upper face, arrows upwards; D: the lower face, arrows downwards.
    for s, ys, dy in ((2, CY0, -1), (3, CY1, 1)):
        c.line(FX0 - 6, ys, FX1 + 6, ys, colour(s))
        for xe in (FX0 - 6, FX1 + 6):
            c.line(xe, ys, xe, ys + 5 * dy, colour(s))
            arrow(c, xe, ys + 6 * dy, 0, dy, colour(s))
        c.text(FX0 - 14, ys - 3, "CD"[s - 2], 1, colour(s))
        c.text(FX1 + 10, ys - 3, "CD"[s - 2], 1, colour(s))
    return c


SEC_W, SEC_H = 142, 156


def vertical_dimension(c, x, y0, y1, label, colour="ink"):
    c.line(x, y0, x, y1, colour)
    arrow(c, x, y0, 0, -1, colour)
    arrow(c, x, y1, 0, 1, colour)
    c.text(x + 3, (y0 + y1) // 2 - 3, label, 1, colour)


def member_section(shear, with_y):
    c = Canvas(SEC_W, SEC_H, COLOURS, background="face")
    left, right = 30, 112
    if shear:
        # The footing at the position: its top and underside sloped (tanγ, tanβ).
        top_l, top_r, bot_l, bot_r = 40, 28, 112, 120
    else:
        top_l, top_r, bot_l, bot_r = 34, 34, 116, 116
    outline = [(left, top_l), (right, top_r), (right, bot_r), (left, bot_l)]
    c.polygon(outline, "concrete")
    c.outline(outline, "ink")
    # The check position: the section line.
    xs = (left + right) // 2
    ys_top = (top_l + top_r) // 2
    ys_bot = (bot_l + bot_r) // 2
    c.line(xs, ys_top - 10, xs, ys_bot + 10, "red")
    vertical_dimension(c, 14, ys_top, ys_bot, "H")
    c.line(10, ys_top, xs, ys_top, "ink")
    c.line(10, ys_bot, xs, ys_bot, "ink")
    if shear:
        # d: from the top to the lower bars.
        bars = ys_bot - 8
        for x in range(left + 4, right - 2, 6):
            c.rect(x, bars - 1, x + 2, bars + 1, "blue")
        vertical_dimension(c, right + 8, ys_top, bars, "d", "blue")
    if with_y:
        # Y: the level of the section forces above the underside.
        level = (ys_top + ys_bot) // 2
        c.line(xs - 12, level, xs + 12, level, "red")
        vertical_dimension(c, xs + 18, level, ys_bot, "Y", "red")
    if not shear:
        c.line(left, 138, right, 138, "ink")
        arrow(c, left, 138, -1, 0, "ink")
        arrow(c, right, 138, 1, 0, "ink")
        c.text(xs - 2, 142, "B", 1, "ink")
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for section, number in enumerate((409, 407, 408, 405)):
        write_bmp4(key_plan(section), resource_path("bitmaps", "footing_key_%d.bmp" % number, folder))
    member_section(False, True).write_png(resource_path("bitmaps", "member_section_218.png", folder))
    member_section(True, True).write_png(resource_path("bitmaps", "member_section_231.png", folder))
    member_section(True, False).write_png(resource_path("bitmaps", "member_section_453.png", folder))


if __name__ == "__main__":
    main()
