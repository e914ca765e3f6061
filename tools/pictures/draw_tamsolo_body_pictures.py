#!/usr/bin/env python3
"""Draws the picture of the abutment's wall calculation range dialog (竪壁の計算範囲の設定, 481): an
abutment whose wall stands on a stepped footing, so that the wall's foot is not at one level, with the
wall's centre line and the heights from the parapet top down to the footing top: at the wall's
highest part (left, the lower footing top), at its centre and at its lowest part (right), and the
entered height Hw, which is measured to the parapet top too.

    tools/pictures/draw_tamsolo_body_pictures.py [folder]
    (default: resources/tamsolo/bitmaps/, as tools/resource_folders.py says)

The other pictures of the body's dialogs are drawn by the program through its drawing surface
(abutment/ui/dialogs/body/pictures). Only the standard library is used (tools/bitmap_canvas.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

WIDTH, HEIGHT = 230, 250
COLOURS = {
    "white": (255, 255, 255),
    "ink": (0, 0, 0),
    "concrete": (215, 215, 210),
    "soil": (200, 175, 125),
    "dim": (0, 0, 160),
    "centre": (170, 0, 0),
}
# The letters of the label, 5 x 7 like the canvas's own font.
GLYPHS = {
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "w": ["00000", "00000", "10001", "10001", "10101", "10101", "01010"],
}


def label(canvas, x, y, text, colour):
    for ch in text:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    canvas.put(x + col, y + row, colour)
        x += 6


def arrow_v(canvas, x, y0, y1, colour):
    """A vertical dimension line from y0 to y1 with arrow heads at both ends."""
    canvas.line(x, y0, x, y1, colour)
    for d in range(1, 4):
        canvas.line(x - d, y0 + d, x + d, y0 + d, colour)
        canvas.line(x - d, y1 - d, x + d, y1 - d, colour)


def wall_calc_range(path):
    canvas = Canvas(WIDTH, HEIGHT, COLOURS)
    cx = 95                       # the wall's centre line
    half = 22                     # half the wall's thickness
    parapet_top, seat = 24, 60
    # The footing top under the wall rises from the left (the wall's highest part) to the right.
    top_left, top_right = 196, 170
    top_centre = (top_left + top_right) // 2

    canvas.rect(10, 150, 220, 242, "soil")
    footing = [(20, 212), (cx - half, 212), (cx - half, top_left), (cx + half, top_right),
               (200, top_right), (200, 236), (20, 236)]
    canvas.polygon(footing, "concrete")
    canvas.outline(footing + [footing[0]], "ink")
    # The wall with the bridge seat in front (left) and the parapet behind (right).
    wall = [(cx - half, top_left), (cx - half, seat), (cx + 6, seat), (cx + 6, parapet_top),
            (cx + half, parapet_top), (cx + half, top_right)]
    canvas.polygon(wall, "concrete")
    canvas.outline(wall, "ink")

    # The centre line, dash-dotted.
    y = 10
    while y < 226:
        canvas.line(cx, y, cx, min(y + 9, 226), "centre")
        canvas.put(cx, y + 12, "centre")
        y += 15

    # Extension lines from the parapet top and the three foot levels, and the three heights.
    canvas.line(cx + half, parapet_top, 224, parapet_top, "dim")
    for level, x0 in ((top_left, cx - half), (top_centre, cx), (top_right, cx + half)):
        canvas.line(x0, level, 224, level, "dim")
    for x, level in ((160, top_left), (182, top_centre), (204, top_right)):
        arrow_v(canvas, x, parapet_top, level, "dim")

    # Hw, entered: on the left, from the parapet top down to a level of the user's choice.
    hw_level = 186
    canvas.line(cx - half, parapet_top, 20, parapet_top, "dim")
    canvas.line(cx - half, hw_level, 20, hw_level, "dim")
    arrow_v(canvas, 26, parapet_top, hw_level, "dim")
    label(canvas, 32, 100, "Hw", "dim")
    canvas.write_png(path)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None

    def out(name):
        return os.path.join(folder, name) if folder else resource_path("bitmaps", name)

    wall_calc_range(out("tamsolo_wall_calc_range.png"))


if __name__ == "__main__":
    main()
