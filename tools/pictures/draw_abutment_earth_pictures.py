#!/usr/bin/env python3
"""Draws the pictures of the abutment's earth-pressure windows (the program's bitmap resources):

- tamsolo_earth_wall.png (496): the backfill pressing on the wall ("一般" of the wall's sheets);
- tamsolo_earth_parapet.png (491), tamsolo_earth_parapet_slab.png (492): on the parapet, without and
  with the approach slab;
- tamsolo_earth_back_start.png (229), tamsolo_earth_back_end.png (230): behind the abutment, the
  footing stepping toward the start or toward the end; tamsolo_earth_back_side.png (228): stepping
  to a side;
- tamsolo_earth_step.png (233): the soil behind the footing step, with Ho and H;
- tamsolo_earth_force_back.png (480), tamsolo_earth_force_step.png (232): the entered forces pv, ph
  and their height y behind the abutment and behind the step, arrows in their positive sense.

The common pages copy 168 x 171 pixels, the force dialog 324 x 123.

    tools/pictures/draw_abutment_earth_pictures.py [folder]   (default: resources/tamsolo/bitmaps)

Only the standard library is used (tools/bitmap_canvas.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import bitmap_canvas  # noqa: E402
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

# Letters the labels need beyond the canvas's own.
bitmap_canvas.GLYPHS.setdefault("H", ["10001", "10001", "10001", "11111", "10001", "10001", "10001"])
bitmap_canvas.GLYPHS.setdefault("h", ["10000", "10000", "10110", "11001", "10001", "10001", "10001"])
bitmap_canvas.GLYPHS.setdefault("p", ["00000", "11110", "10001", "10001", "11110", "10000", "10000"])
bitmap_canvas.GLYPHS.setdefault("v", ["00000", "00000", "10001", "10001", "10001", "01010", "00100"])
bitmap_canvas.GLYPHS.setdefault("y", ["00000", "10001", "10001", "01111", "00001", "10001", "01110"])

PALETTE = {
    "white": (255, 255, 255),
    "ink": (0, 0, 0),
    "concrete": (200, 200, 200),
    "soil": (222, 200, 150),
    "pressure": (200, 40, 40),
    "dim": (40, 80, 160),
}
PAGE = (168, 171)
FORCE = (324, 123)


def new(size):
    return Canvas(size[0], size[1], dict(PALETTE))


def arrow_h(c, y, x0, x1, colour="pressure"):
    c.line(x0, y, x1, y, colour)
    d = 1 if x1 > x0 else -1
    c.polygon([(x1, y), (x1 - 6 * d, y - 3), (x1 - 6 * d, y + 3)], colour)


def arrow_v(c, x, y0, y1, colour="pressure"):
    c.line(x, y0, x, y1, colour)
    d = 1 if y1 > y0 else -1
    c.polygon([(x, y1), (x - 3, y1 - 6 * d), (x + 3, y1 - 6 * d)], colour)


def pressure(c, face_x, top, bottom, width, toward_left=True):
    """A triangular pressure on a face, from 0 at top to width at bottom, arrows onto the face."""
    s = 1 if toward_left else -1
    c.outline([(face_x, top), (face_x, bottom), (face_x + s * width, bottom)], "pressure")
    for i in range(2, 6):
        y = top + (bottom - top) * i // 6
        arrow_h(c, y, face_x + s * width * i // 6, face_x + s, "pressure")


def dimension(c, x, y0, y1, label):
    c.line(x, y0, x, y1, "dim")
    c.line(x - 3, y0, x + 3, y0, "dim")
    c.line(x - 3, y1, x + 3, y1, "dim")
    c.text(x + 4, (y0 + y1) // 2 - 3, label, 1, "dim")


def abutment(c, footing_left, footing_right, footing_top, bottom, wall_left, wall_right, wall_top):
    c.rect(footing_left, footing_top, footing_right, bottom, "concrete")
    c.outline([(footing_left, footing_top), (footing_right, footing_top), (footing_right, bottom),
               (footing_left, bottom), (footing_left, footing_top)], "ink")
    c.rect(wall_left, wall_top, wall_right, footing_top, "concrete")
    c.outline([(wall_left, wall_top), (wall_right, wall_top), (wall_right, footing_top), (wall_left, footing_top),
               (wall_left, wall_top)], "ink")


def wall_picture(path):
    c = new(PAGE)
    c.rect(80, 30, 160, 130, "soil")
    abutment(c, 20, 150, 130, 155, 56, 80, 20)
    pressure(c, 80, 30, 130, 40)
    dimension(c, 40, 30, 130, "H")
    c.write_png(path)


def parapet_picture(path, slab):
    c = new(PAGE)
    c.rect(70, 20, 160, 150, "soil")
    c.rect(40, 100, 70, 150, "concrete")   # the top of the wall
    c.rect(52, 20, 70, 100, "concrete")    # the parapet
    c.outline([(52, 20), (70, 20), (70, 100), (52, 100), (52, 20)], "ink")
    if slab:
        c.rect(70, 30, 160, 40, "concrete")
        c.outline([(70, 30), (160, 30), (160, 40), (70, 40)], "ink")
    pressure(c, 70, 20, 100, 30)
    dimension(c, 36, 20, 100, "H")
    c.write_png(path)


def back_picture(path, step_toward):
    """Behind the abutment, the footing stepping toward the start (left), the end (right) or a side."""
    c = new(PAGE)
    c.rect(88, 30, 164, 120, "soil")
    if step_toward == "side":
        abutment(c, 20, 150, 120, 150, 64, 88, 18)
        c.line(20, 140, 150, 140, "ink")  # the step seen along the wall
    else:
        abutment(c, 20, 150, 120, 140, 64, 88, 18)
        low = (20, 75) if step_toward == "start" else (100, 150)
        c.rect(low[0], 140, low[1], 158, "concrete")
        c.outline([(low[0], 140), (low[0], 158), (low[1], 158), (low[1], 140)], "ink")
    pressure(c, 88, 30, 120, 36)
    dimension(c, 44, 30, 120, "H")
    c.write_png(path)


def step_picture(path):
    c = new(PAGE)
    c.rect(90, 60, 164, 124, "soil")
    c.polygon([(8, 92), (90, 92), (90, 124), (160, 124), (160, 150), (8, 150)], "concrete")
    c.outline([(8, 92), (90, 92), (90, 124), (160, 124), (160, 150), (8, 150), (8, 92)], "ink")
    c.rect(36, 10, 60, 92, "concrete")
    pressure(c, 90, 60, 124, 30)
    dimension(c, 20, 60, 124, "H")
    dimension(c, 120, 124, 150, "Ho")
    c.write_png(path)


def force_picture(path, behind_step):
    """The entered forces: pv down, ph toward the face, acting y above the footing underside."""
    c = new(FORCE)
    if behind_step:
        c.polygon([(20, 50), (170, 50), (170, 80), (300, 80), (300, 110), (20, 110)], "concrete")
        c.outline([(20, 50), (170, 50), (170, 80), (300, 80), (300, 110), (20, 110), (20, 50)], "ink")
        c.rect(171, 20, 300, 79, "soil")
        face, top = 170, 30
    else:
        abutment(c, 20, 300, 80, 110, 120, 150, 8)
        c.rect(151, 10, 300, 79, "soil")
        face, top = 150, 20
    ax = face + 30
    ay = 60
    arrow_h(c, ay, ax, face + 2)
    c.text(ax + 4, ay - 4, "ph", 1, "pressure")
    arrow_v(c, face + 12, ay - 30, ay - 4)
    c.text(face + 16, ay - 32, "pv", 1, "pressure")
    dimension(c, face + 60, ay, 110, "y")
    c.line(face, top, face, top, "ink")
    c.write_png(path)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None

    def out(name):
        return resource_path("bitmaps", name, folder)

    wall_picture(out("tamsolo_earth_wall.png"))
    parapet_picture(out("tamsolo_earth_parapet.png"), False)
    parapet_picture(out("tamsolo_earth_parapet_slab.png"), True)
    back_picture(out("tamsolo_earth_back_start.png"), "start")
    back_picture(out("tamsolo_earth_back_end.png"), "end")
    back_picture(out("tamsolo_earth_back_side.png"), "side")
    step_picture(out("tamsolo_earth_step.png"))
    force_picture(out("tamsolo_earth_force_back.png"), False)
    force_picture(out("tamsolo_earth_force_step.png"), True)


if __name__ == "__main__":
    main()
