#!/usr/bin/env python3
"""Draws the abutment program's splash picture, 256 colours, as an 8-bit .bmp file:

    tamsolo_splash.bmp (bitmap 111, 560 x 300): a pale sky, "Tamsolo", and an abutment: a stepped
      footing, the wall with its seat and parapet, the backfill behind it and the girder's end on the
      seat.

    tools/draw_splash_bitmap.py [folder]    (default: its place in resources/, as tools/resource_folders.py says)

The version text is not part of the picture: the splash window writes "Version 4.06" over it in red at
(50, 80), 30 units high, so that band stays clear. Only the standard library is used.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_about_bitmap import frame, new_canvas, shape, soil  # noqa: E402
from resource_folders import resource_path  # noqa: E402


def draw_abutment_splash():
    canvas = new_canvas(560, 300)
    # The name above the version's band (y 80 to 115), the subtitle below it.
    canvas.text(50, 20, "Tamsolo", 7, "navy", shadow="rule")
    canvas.rect(50, 122, 290, 124, "rule")
    canvas.text(52, 134, "ABUTMENT DESIGN", 3, "grey")
    # The ground in front of the abutment and the backfill behind the wall up to the parapet's top.
    front = 250
    soil(canvas, 0, front, 420, canvas.height)
    canvas.line(0, front, 362, front, "soil_dark")
    backfill = 132
    soil(canvas, 420, backfill, canvas.width, canvas.height)
    canvas.line(420, backfill, canvas.width - 1, backfill, "outline")
    canvas.line(420, backfill + 1, canvas.width - 1, backfill + 1, "soil_dark")
    # The footing, stepped down at its toe, its heel under the backfill.
    shape(canvas, [(330, 254), (362, 254), (362, 246), (530, 246), (530, 284), (330, 284)], "concrete_dark")
    # The wall, its seat at y = 170, and the parapet above the seat at the back.
    shape(canvas, [(366, 170), (420, 170), (420, 246), (366, 246)], "concrete")
    shape(canvas, [(402, 132), (420, 132), (420, 170), (402, 170)], "concrete")
    # The girder's end on its bearing on the seat.
    canvas.rect(378, 164, 389, 170, "bearing")
    shape(canvas, [(326, 152), (396, 152), (396, 164), (326, 164)], "girder")
    frame(canvas)
    return canvas


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    draw_abutment_splash().write_bmp8(resource_path("bitmaps", "tamsolo_splash.bmp", folder))
