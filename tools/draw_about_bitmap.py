#!/usr/bin/env python3
"""Draws the about-box bitmaps of both programs, 256 colours, as 8-bit .bmp files:

    velquin_about.bmp (461 x 207): a pale sky, "Velquin", and a pier on a stepped footing carrying a girder;
    tamsolo_about.bmp (460 x 206): a pale sky, "Tamsolo", and an abutment: footing, wall, parapet, the
      backfill behind it and its line, with the girder's end on the wall's seat.

    tools/draw_about_bitmap.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

The version text is not part of a picture: the about box writes it over the picture (the pier's at
(330, 50), the abutment's at (350, 50)), so that corner stays clear. Only the standard library is
used, so the pictures can be drawn again anywhere.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

# The palette: a sky ramp first, then the named colours.
SKY_SHADES = 64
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


def new_canvas(width, height):
    palette = []
    for i in range(SKY_SHADES):
        t = i / (SKY_SHADES - 1)
        palette.append((int(255 - 70 * t), int(255 - 40 * t), 255))
    canvas = Canvas(width, height, palette)
    for name, rgb in NAMED.items():
        canvas.add_colour(name, rgb)
    # Sky, lighter at the top.
    for y in range(height):
        shade = min(SKY_SHADES - 1, y * SKY_SHADES // height)
        for x in range(width):
            canvas.put(x, y, shade)
    return canvas


def title(canvas, name, subtitle):
    canvas.text(24, 26, name, 7, "navy", shadow="rule")
    canvas.rect(24, 86, 206, 88, "rule")
    canvas.text(26, 98, subtitle, 2, "grey")


def soil(canvas, x0, y0, x1, y1):
    canvas.rect(x0, y0, x1, y1, "soil")
    for x in range(x0, x1, 9):
        canvas.line(x, y0 + 12, x + 6, y0 + 6, "soil_dark")
        canvas.line(x + 4, y0 + 28, x + 10, y0 + 22, "soil_dark")


def shape(canvas, points, fill):
    canvas.polygon(points, fill)
    canvas.outline(points, "outline")


def frame(canvas):
    w, h = canvas.width, canvas.height
    canvas.outline([(0, 0), (w - 1, 0), (w - 1, h - 1), (0, h - 1)], "rule")


def draw_pier():
    canvas = new_canvas(461, 207)
    title(canvas, "Velquin", "PIER DESIGN")
    # Ground and soil below it.
    ground = 170
    soil(canvas, 0, ground, canvas.width, canvas.height)
    canvas.line(0, ground, canvas.width - 1, ground, "soil_dark")
    # Stepped footing: the underside steps down on the left.
    shape(canvas, [(286, 172), (404, 172), (404, 186), (346, 186), (346, 199), (286, 199)], "concrete_dark")
    # Column.
    shape(canvas, [(328, 122), (362, 122), (362, 172), (328, 172)], "concrete")
    # Cap beam, haunched below its ends.
    shape(canvas, [(290, 108), (400, 108), (400, 114), (362, 124), (328, 124), (290, 114)], "concrete")
    # Bearings and the girder over them.
    for x in (300, 382):
        canvas.rect(x, 103, x + 9, 108, "bearing")
    shape(canvas, [(220, 94), (460, 94), (460, 103), (220, 103)], "girder")
    frame(canvas)
    return canvas


def draw_abutment():
    canvas = new_canvas(460, 206)
    title(canvas, "Tamsolo", "ABUTMENT DESIGN")
    # The ground in front of the abutment, and the backfill behind its wall up to the parapet's top.
    front = 172
    soil(canvas, 0, front, 340, canvas.height)
    canvas.line(0, front, 297, front, "soil_dark")
    backfill = 84
    soil(canvas, 340, backfill, canvas.width, canvas.height)
    # The backfill line: the finished road level behind the parapet.
    canvas.line(340, backfill, canvas.width - 1, backfill, "outline")
    canvas.line(340, backfill + 1, canvas.width - 1, backfill + 1, "soil_dark")
    # Footing, its heel reaching under the backfill.
    shape(canvas, [(268, 176), (430, 176), (430, 198), (268, 198)], "concrete_dark")
    # Wall, its seat at y = 112, and the parapet above the seat at the back.
    shape(canvas, [(298, 112), (340, 112), (340, 176), (298, 176)], "concrete")
    shape(canvas, [(326, 84), (340, 84), (340, 112), (326, 112)], "concrete")
    # The girder's end on its bearing on the seat.
    canvas.rect(308, 107, 317, 112, "bearing")
    shape(canvas, [(218, 98), (322, 98), (322, 107), (218, 107)], "girder")
    frame(canvas)
    return canvas


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    draw_pier().write_bmp8(resource_path("bitmaps", "velquin_about.bmp", folder))
    draw_abutment().write_bmp8(resource_path("bitmaps", "tamsolo_about.bmp", folder))
