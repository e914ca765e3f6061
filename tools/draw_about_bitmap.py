#!/usr/bin/env python3
"""Draws the pier program's about-box bitmap: 461 x 207 pixels, 256 colours, as a palette PNG.

    tools/draw_about_bitmap.py [out.png]    (default: its place in resources/, as tools/resource_folders.py says)

The picture: a pale sky, the program's name, and a pier on a stepped footing carrying a girder.
The version text is not part of it: the about box writes it at (330, 50), so that corner stays
clear. Only the standard library is used, so the picture can be drawn again anywhere.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

WIDTH, HEIGHT = 461, 207

# The palette: a sky ramp first, then the named colours.
SKY_SHADES = 64
palette = []
for i in range(SKY_SHADES):
    t = i / (SKY_SHADES - 1)
    palette.append((int(255 - 70 * t), int(255 - 40 * t), 255))
NAMED = {
    "navy": (20, 40, 110),
    "grey": (90, 90, 100),
    "concrete": (200, 200, 196),
    "concrete_dark": (150, 150, 146),
    "outline": (60, 60, 60),
    "soil": (196, 170, 120),
    "soil_dark": (150, 120, 75),
    "girder": (110, 115, 125),
    "bearing": (40, 40, 40),
    "white": (255, 255, 255),
    "rule": (120, 140, 190),
}
canvas = Canvas(WIDTH, HEIGHT, palette)
for name, rgb in NAMED.items():
    canvas.add_colour(name, rgb)
put, rect, polygon, line, outline, text = (canvas.put, canvas.rect, canvas.polygon, canvas.line, canvas.outline,
                                           canvas.text)


def draw():
    # Sky, lighter at the top.
    for y in range(HEIGHT):
        shade = min(SKY_SHADES - 1, y * SKY_SHADES // HEIGHT)
        for x in range(WIDTH):
            put(x, y, shade)

    text(24, 26, "Velquin", 7, "navy", shadow="rule")
    rect(24, 86, 206, 88, "rule")
    text(26, 98, "PIER DESIGN", 2, "grey")

    # Ground and soil below it.
    ground = 170
    rect(0, ground, WIDTH, HEIGHT, "soil")
    for x in range(0, WIDTH, 9):
        line(x, ground + 12, x + 6, ground + 6, "soil_dark")
        line(x + 4, ground + 28, x + 10, ground + 22, "soil_dark")
    line(0, ground, WIDTH - 1, ground, "soil_dark")

    # Stepped footing: the underside steps down on the left.
    footing = [(286, 172), (404, 172), (404, 186), (346, 186), (346, 199), (286, 199)]
    polygon(footing, "concrete_dark")
    outline(footing, "outline")
    # Column.
    column = [(328, 122), (362, 122), (362, 172), (328, 172)]
    polygon(column, "concrete")
    outline(column, "outline")
    # Cap beam, haunched below its ends.
    cap = [(290, 108), (400, 108), (400, 114), (362, 124), (328, 124), (290, 114)]
    polygon(cap, "concrete")
    outline(cap, "outline")
    # Bearings and the girder over them.
    for x in (300, 382):
        rect(x, 103, x + 9, 108, "bearing")
    girder = [(220, 94), (460, 94), (460, 103), (220, 103)]
    polygon(girder, "girder")
    outline(girder, "outline")

    # A thin frame round the picture.
    outline([(0, 0), (WIDTH - 1, 0), (WIDTH - 1, HEIGHT - 1), (0, HEIGHT - 1)], "rule")


if __name__ == "__main__":
    draw()
    canvas.write_png(sys.argv[1] if len(sys.argv) > 1 else resource_path("bitmaps", "velquin_about.png"))
