#!/usr/bin/env python3
"""Draws the two pictures of the column's level-1 option sheet (ｵﾌﾟｼｮﾝ), palette PNG files:

- column_option_774.png (270 x 108, page 作用力): two piers (column under its cap beam) each with the
  moment diagram beside the column: on the left a straight-line diagram (直線分布), on the right a
  curved one (逐次計算). A click on either half chooses that method; the click areas are
  (11, 2)-(116, 106) and (143, 2)-(258, 106).
- column_option_775.png (388 x 118, page 断面変化): three columns with their main bars in red, the
  cut-off section 1-1 and the section 2-2 above it: on the left method A (L between 1-1 and 2-2), on
  the right method B as two cases, (a) with d + La and (b) as method A. The click areas are
  (18, 2)-(123, 117) for method A and (153, 2)-(378, 117) for method B.

    tools/draw_column_option_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

Only the standard library is needed (bitmap_canvas.py beside this script).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bitmap_canvas  # noqa: E402
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

# The letters these pictures need beyond the canvas's own.
bitmap_canvas.GLYPHS.update({
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "d": ["00001", "00001", "01101", "10011", "10001", "10001", "01111"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
})

COLOURS = {"white": (255, 255, 255), "black": (0, 0, 0), "concrete": (192, 192, 192), "red": (255, 0, 0),
           "blue": (0, 0, 255), "green": (0, 128, 0)}


def pier(canvas, cx, top, base, column_half, beam_half, beam_depth):
    """A cap beam on a column, in grey with a black outline."""
    canvas.rect(cx - beam_half, top, cx + beam_half + 1, top + beam_depth, "concrete")
    canvas.outline([(cx - beam_half, top), (cx + beam_half, top), (cx + beam_half, top + beam_depth),
                    (cx - beam_half, top + beam_depth)], "black")
    canvas.rect(cx - column_half, top + beam_depth, cx + column_half + 1, base, "concrete")
    canvas.outline([(cx - column_half, top + beam_depth), (cx + column_half, top + beam_depth),
                    (cx + column_half, base), (cx - column_half, base)], "black")
    canvas.line(cx - beam_half - 6, base, cx + beam_half + 6, base, "black")


def moment_picture(path):
    canvas = Canvas(270, 108, COLOURS)
    top, base = 10, 96
    for cx, curved in ((44, False), (176, True)):
        pier(canvas, cx, top, base, 8, 26, 12)
        # The diagram to the right of the column: M = 0 at the beam, largest at the base.
        x0 = cx + 20
        axis_top, width = top + 12, 46
        canvas.line(x0, axis_top, x0, base, "black")
        points = []
        for y in range(axis_top, base + 1):
            t = (y - axis_top) / (base - axis_top)
            w = width * (t if not curved else t ** 1.8)
            points.append((x0 + int(w), y))
        canvas.polygon([(x0, axis_top)] + points + [(x0, base)], "blue")
        canvas.line(x0, base, x0 + width, base, "black")
        canvas.text(x0 + 6, axis_top + 4, "M", 1, "black")
    canvas.write_png(path)


def column_with_bars(canvas, cx, top, base, half, cut, lap_top=None):
    """A column with two main bars on each face; the inner bar ends at `cut` (its lap above)."""
    canvas.rect(cx - half, top, cx + half + 1, base, "concrete")
    canvas.outline([(cx - half, top), (cx + half, top), (cx + half, base), (cx - half, base)], "black")
    for side in (-1, 1):
        outer = cx + side * (half - 3)
        inner = cx + side * (half - 6)
        canvas.line(outer, top + 2, outer, base, "red")
        canvas.line(inner, cut, inner, base, "red")
        if lap_top is not None:
            canvas.line(inner + side, lap_top, inner + side, cut + 6, "red")


def section_mark(canvas, x0, x1, y, label):
    for x in range(x0, x1, 4):
        canvas.line(x, y, x + 1, y, "black")
    canvas.text(x1 + 2, y - 3, label, 1, "black")


def change_picture(path):
    canvas = Canvas(388, 118, COLOURS)
    top, base = 14, 112
    # Method A.
    cx = 60
    column_with_bars(canvas, cx, top, base, 14, 70)
    section_mark(canvas, cx - 22, cx + 18, 84, "1-1")
    section_mark(canvas, cx - 22, cx + 18, 52, "2-2")
    canvas.line(cx - 26, 52, cx - 26, 84, "green")
    canvas.text(cx - 34, 64, "L", 1, "green")
    canvas.text(cx - 4, 2, "A", 1, "black")
    # Method B, case (a): d + La above 1-1.
    cx = 210
    column_with_bars(canvas, cx, top, base, 14, 60)
    section_mark(canvas, cx - 22, cx + 18, 84, "1-1")
    section_mark(canvas, cx - 22, cx + 18, 44, "2-2")
    canvas.line(cx - 26, 44, cx - 26, 84, "green")
    canvas.text(cx - 52, 60, "d+La", 1, "green")
    canvas.text(cx - 10, 2, "(a)", 1, "black")
    # Method B, case (b): as method A.
    cx = 320
    column_with_bars(canvas, cx, top, base, 14, 70)
    section_mark(canvas, cx - 22, cx + 18, 84, "1-1")
    section_mark(canvas, cx - 22, cx + 18, 52, "2-2")
    canvas.line(cx - 26, 52, cx - 26, 84, "green")
    canvas.text(cx - 34, 64, "L", 1, "green")
    canvas.text(cx - 10, 2, "(b)", 1, "black")
    canvas.text(262, 2, "B", 1, "black")
    canvas.write_png(path)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    moment_picture(resource_path("bitmaps", "column_option_774.png", folder))
    change_picture(resource_path("bitmaps", "column_option_775.png", folder))


if __name__ == "__main__":
    main()
