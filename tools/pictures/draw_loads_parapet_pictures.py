#!/usr/bin/env python3
"""Draws the pictures of the abutment's overload and parapet dialogs, with the standard library only:

  tamsolo_overload_width.png        (435) the overload behind the wall seen from above: the loaded
                                     width L across the bridge and its centre X from the wall's centre
  tamsolo_falling_bridge_rect.png   (488) the fall-prevention device: a side view of the parapet with
                                     HF acting y above the bridge seat, and a front view of two devices
                                     with a rectangular buffer H x B at the spacing L
  tamsolo_falling_bridge_circle.png (489) the same with a circular buffer of diameter D
  tamsolo_parapet_seat.png          (493) the parapet BP x HP on the wall, the bridge seat BS in front
                                     and the seat behind it: its projection BR and the heights HR1,
                                     HR2 and HR3 from the top down

    tools/pictures/draw_loads_parapet_pictures.py [folder]   (default: resources/, by tools/resource_folders.py)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import bitmap_canvas  # noqa: E402
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

# Letters the shared font lacks, in its 5 x 7 cells.
bitmap_canvas.GLYPHS.update({
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "y": ["00000", "00000", "10001", "10001", "01111", "00001", "01110"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
})

COLOURS = {"white": (255, 255, 255), "ink": (0, 0, 0), "concrete": (210, 210, 205), "soil": (205, 180, 130),
           "load": (255, 200, 200), "dim": (0, 0, 160), "force": (200, 0, 0), "buffer": (120, 160, 220)}


def arrow_h(c, x0, x1, y, colour):
    c.line(x0, y, x1, y, colour)
    for x, d in ((x0, 1), (x1, -1)):
        c.polygon([(x, y), (x + 5 * d, y - 3), (x + 5 * d, y + 3)], colour)


def arrow_v(c, x, y0, y1, colour):
    c.line(x, y0, x, y1, colour)
    for y, d in ((y0, 1), (y1, -1)):
        c.polygon([(x, y), (x - 3, y + 5 * d), (x + 3, y + 5 * d)], colour)


def overload_width():
    c = Canvas(260, 140, COLOURS)
    c.rect(10, 20, 250, 110, "soil")
    c.rect(30, 95, 230, 110, "concrete")      # the wall across the bridge, seen from above
    c.outline([(30, 95), (229, 95), (229, 109), (30, 109)], "ink")
    c.rect(110, 30, 200, 95, "load")          # the loaded width behind the wall
    c.outline([(110, 30), (199, 30), (199, 94), (110, 94)], "force")
    for x in range(118, 196, 12):             # the surcharge pressure
        c.line(x, 40, x, 80, "force")
        c.polygon([(x, 84), (x - 3, 78), (x + 3, 78)], "force")
    c.line(130, 8, 130, 132, "ink")           # the wall's centre line
    c.text(122, 124, "C", 1, "ink")
    c.text(128, 126, "L", 1, "ink")
    arrow_h(c, 110, 199, 16, "dim")
    c.text(150, 6, "L", 2, "dim")
    arrow_h(c, 130, 155, 120, "dim")          # X: from the centre line to the width's centre
    c.line(155, 95, 155, 124, "dim")
    c.text(160, 114, "X", 2, "dim")
    return c


def falling_bridge(circle):
    c = Canvas(359, 116, COLOURS)
    # Side view: the bridge seat and the parapet, HF at y above the seat.
    c.rect(10, 80, 150, 110, "concrete")
    c.rect(100, 20, 130, 80, "concrete")
    c.outline([(10, 80), (100, 80), (100, 20), (129, 20), (129, 80), (149, 80), (149, 109), (10, 109)], "ink")
    c.rect(88, 48, 100, 62, "buffer")
    arrow_h(c, 40, 99, 55, "force")
    c.text(48, 40, "HF", 2, "force")
    arrow_v(c, 30, 56, 80, "dim")
    c.text(14, 62, "y", 2, "dim")
    # Front view: two devices at the spacing L.
    c.rect(180, 20, 350, 100, "concrete")
    c.outline([(180, 20), (349, 20), (349, 99), (180, 99)], "ink")
    for x in (215, 295):
        if circle:
            c.polygon([(x + 15 + 15 * cos, 60 + 15 * sin) for cos, sin in CIRCLE], "buffer")
        else:
            c.rect(x, 45, x + 30, 75, "buffer")
    arrow_h(c, 230, 310, 10, "dim")
    c.line(230, 10, 230, 44, "dim")
    c.line(310, 10, 310, 44, "dim")
    c.text(264, 0, "L", 1, "dim")
    if circle:
        arrow_h(c, 295, 325, 86, "dim")
        c.text(305, 90, "D", 2, "dim")
    else:
        arrow_h(c, 295, 325, 86, "dim")
        c.text(305, 90, "B", 2, "dim")
        arrow_v(c, 332, 45, 75, "dim")
        c.text(337, 54, "H", 2, "dim")
    return c


def parapet_seat():
    c = Canvas(186, 132, COLOURS)
    # The wall below, the bridge seat BS in front (left), the parapet BP, the seat behind (right).
    c.rect(20, 80, 120, 126, "concrete")
    c.rect(80, 10, 100, 80, "concrete")
    seat = [(100, 10), (135, 10), (135, 30), (100, 55)]
    c.polygon(seat, "concrete")
    c.outline([(20, 80), (80, 80), (80, 10), (135, 10), (135, 30), (100, 55), (100, 80), (120, 80), (120, 125),
               (20, 125)], "ink")
    arrow_h(c, 20, 80, 72, "dim")
    c.text(42, 60, "BS", 1, "dim")
    arrow_h(c, 80, 100, 4, "dim")
    c.text(58, 0, "BP", 1, "dim")
    arrow_h(c, 100, 135, 4 + 0, "dim")
    c.text(140, 0, "BR", 1, "dim")
    arrow_v(c, 72, 10, 80, "dim")
    c.text(58, 40, "HP", 1, "dim")
    # HR1, HR2, HR3 from the top down at the back.
    arrow_v(c, 145, 10, 30, "dim")
    c.text(150, 16, "HR1", 1, "dim")
    arrow_v(c, 160, 30, 55, "dim")
    c.text(165, 40, "HR2", 1, "dim")
    arrow_v(c, 145, 55, 80, "dim")
    c.text(150, 64, "HR3", 1, "dim")
    return c


CIRCLE = [(__import__("math").cos(a * 3.14159265 / 16), __import__("math").sin(a * 3.14159265 / 16)) for a in range(32)]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    pictures = {"tamsolo_overload_width.png": overload_width(),
                "tamsolo_falling_bridge_rect.png": falling_bridge(False),
                "tamsolo_falling_bridge_circle.png": falling_bridge(True),
                "tamsolo_parapet_seat.png": parapet_seat()}
    for name, canvas in pictures.items():
        path = resource_path("bitmaps", name, folder)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        canvas.write_png(path)


if __name__ == "__main__":
    main()
