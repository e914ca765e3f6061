#!/usr/bin/env python3
"""Draws the picture of the abutment's water-level sheet (水位の設定): an inverted-T abutment, its
wall with the parapet on the footing, the backfill behind it on the right, the water over the ground
in front shaded with its surface mark, and the water level height Hw measured from the underside of
the footing up to the surface.

    tools/pictures/draw_tamsolo_water_level_picture.py [out.png]
    (default: resources/tamsolo/bitmaps/tamsolo_water_level.png, as tools/resource_folders.py says)

Only the standard library is used (tools/bitmap_canvas.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

WIDTH, HEIGHT = 150, 150
COLOURS = {
    "white": (255, 255, 255),
    "ink": (0, 0, 0),
    "concrete": (215, 215, 210),
    "soil": (200, 175, 125),
    "water": (190, 215, 245),
    "surface": (0, 70, 190),
    "dim": (0, 0, 160),
}
# The letters of the label, 5 x 7 like the canvas's own font.
HW = {
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "w": ["00000", "00000", "10001", "10001", "10101", "10101", "01010"],
}


def label(canvas, x, y, text, colour):
    for ch in text:
        for row, bits in enumerate(HW[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    canvas.put(x + col, y + row, colour)
        x += 6


def box(canvas, x0, y0, x1, y1, fill):
    """A filled rectangle with its outline, both corners included."""
    canvas.rect(x0, y0, x1 + 1, y1 + 1, fill)
    canvas.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], "ink")


def arrow_v(canvas, x, y0, y1, colour):
    """A vertical dimension line from y0 to y1 with arrow heads at both ends."""
    canvas.line(x, y0, x, y1, colour)
    for d in range(1, 4):
        canvas.line(x - d, y0 + d, x + d, y0 + d, colour)
        canvas.line(x - d, y1 - d, x + d, y1 - d, colour)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else resource_path("bitmaps", "tamsolo_water_level.png")
    canvas = Canvas(WIDTH, HEIGHT, COLOURS)

    ground, surface = 96, 62
    footing_top, footing_bottom = 112, 132
    foot_left, foot_right = 34, 112
    wall_left, wall_right = 62, 80

    # In front (left) the water over the ground; behind (right) the backfill up to the bridge seat.
    canvas.rect(4, surface, wall_left, ground, "water")
    canvas.rect(4, ground, 140, 146, "soil")
    canvas.rect(wall_right, 22, 140, ground, "soil")
    canvas.line(4, ground, wall_left, ground, "ink")
    canvas.line(wall_right, 22, 140, 22, "ink")

    # The footing, the wall with its bridge seat, and the parapet on its back.
    box(canvas, foot_left, footing_top, foot_right, footing_bottom, "concrete")
    box(canvas, wall_left, 40, wall_right, footing_top, "concrete")
    box(canvas, wall_right - 7, 14, wall_right, 40, "concrete")

    # The water surface in front and its mark ▽.
    canvas.rect(4, surface - 1, wall_left, surface + 1, "surface")
    mx = 40
    canvas.outline([(mx - 5, surface - 10), (mx + 5, surface - 10), (mx, surface - 3)], "surface")

    # Hw from the footing's underside up to the surface, on the left.
    x = 14
    canvas.line(x - 4, footing_bottom, foot_left, footing_bottom, "dim")
    arrow_v(canvas, x, surface, footing_bottom, "dim")
    label(canvas, x + 4, (surface + footing_bottom) // 2 - 3, "Hw", "dim")

    canvas.write_png(out)


if __name__ == "__main__":
    main()
