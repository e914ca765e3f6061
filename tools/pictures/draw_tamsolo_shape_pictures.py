#!/usr/bin/env python3
"""Draws the pictures of the abutment's body-shape forms, 256 x 256 each, into
resources/tamsolo/bitmaps as 8-bit BMP files (the forms copy them unscaled into their picture
control, which reads BMP):

- tamsolo_shape_466.bmp, _465: the abutment in section on a direct foundation (the footing on the
  ground) and on a pile foundation (four piles under the footing).
- tamsolo_shape_149.bmp, _150: the footing's section with one step and with two steps in its
  underside.
- tamsolo_shape_157.bmp, _155, _156, _154: the footing in plan with the wall on it, stepping down
  towards the start side, the left, the end side and the right (the arrow points down the step,
  the lower part shaded).
- tamsolo_shape_171.bmp, _173: a bridge girder on two supports with the designed abutment marked at
  the start side (left) or at the end side (right).
- tamsolo_shape_177.bmp, _178: the wall in section with a constant thickness and with a thickness
  that grows downward on its back face.

    tools/pictures/draw_tamsolo_shape_pictures.py [folder]

Only the standard library is used (tools/bitmap_canvas.py).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

SIZE = 256
COLOURS = {
    "white": (255, 255, 255),
    "ink": (0, 0, 0),
    "concrete": (210, 210, 205),
    "concrete_dark": (160, 160, 155),
    "soil": (200, 175, 125),
    "pile": (150, 150, 150),
    "red": (200, 0, 0),
    "girder": (120, 140, 170),
}


def box(canvas, x0, y0, x1, y1, fill):
    canvas.rect(x0, y0, x1 + 1, y1 + 1, fill)
    canvas.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], "ink")


def shape(canvas, points, fill):
    canvas.polygon(points, fill)
    canvas.outline(points, "ink")


def arrow(canvas, x0, y0, x1, y1, colour):
    """A thick arrow from (x0, y0) to (x1, y1), horizontal or vertical."""
    for d in (-1, 0, 1):
        if y0 == y1:
            canvas.line(x0, y0 + d, x1, y1 + d, colour)
        else:
            canvas.line(x0 + d, y0, x1 + d, y1, colour)
    sx = (x1 > x0) - (x1 < x0)
    sy = (y1 > y0) - (y1 < y0)
    for k in range(1, 10):
        if y0 == y1:
            canvas.line(x1 - sx * k, y1 - k, x1 - sx * k, y1 + k, colour)
        else:
            canvas.line(x1 - k, y1 - sy * k, x1 + k, y1 - sy * k, colour)


def abutment(canvas, varying=False, ground=True):
    """An inverted-T abutment in section: footing, wall, parapet on the back, backfill behind."""
    canvas.rect(140, 40, 250, 190, "soil")
    canvas.line(140, 40, 250, 40, "ink")
    if ground:
        canvas.rect(4, 190, 252, 252, "soil")
        canvas.line(4, 190, 252, 190, "ink")
    box(canvas, 40, 190, 210, 222, "concrete")
    if varying:
        shape(canvas, [(100, 70), (140, 70), (160, 190), (100, 190)], "concrete")
    else:
        box(canvas, 100, 70, 140, 190, "concrete")
    box(canvas, 126, 30, 140, 70, "concrete")


def foundation(pile):
    canvas = Canvas(SIZE, SIZE, COLOURS)
    abutment(canvas)
    if pile:
        for x in (55, 95, 155, 195):
            box(canvas, x - 7, 222, x + 7, 252, "pile")
    return canvas


def step_section(two):
    canvas = Canvas(SIZE, SIZE, COLOURS)
    canvas.rect(4, 200, 252, 252, "soil")
    box(canvas, 110, 40, 146, 110, "concrete")
    if two:
        points = [(30, 110), (226, 110), (226, 150), (160, 150), (160, 180), (95, 180), (95, 210), (30, 210)]
    else:
        points = [(30, 110), (226, 110), (226, 160), (128, 160), (128, 210), (30, 210)]
    shape(canvas, points, "concrete")
    return canvas


def step_plan(direction):
    """direction 0 start (left in the plan), 1 left (top), 2 end (right), 3 right (bottom)."""
    canvas = Canvas(SIZE, SIZE, COLOURS)
    x0, y0, x1, y1 = 40, 50, 216, 206
    box(canvas, x0, y0, x1, y1, "concrete")
    mx, my = (x0 + x1) // 2, (y0 + y1) // 2
    lower = {0: (x0, y0, mx - 20, y1), 1: (x0, y0, x1, my - 20), 2: (mx + 20, y0, x1, y1), 3: (x0, my + 20, x1, y1)}
    lx0, ly0, lx1, ly1 = lower[direction]
    box(canvas, lx0, ly0, lx1, ly1, "concrete_dark")
    box(canvas, mx - 12, y0 + 10, mx + 12, y1 - 10, "white")
    ends = {0: (mx - 30, my, 14, my), 1: (mx, my - 30, mx, 14), 2: (mx + 30, my, 242, my), 3: (mx, my + 30, mx, 242)}
    ax0, ay0, ax1, ay1 = ends[direction]
    arrow(canvas, ax0, ay0, ax1, ay1, "red")
    return canvas


def bridge(end_side):
    canvas = Canvas(SIZE, SIZE, COLOURS)
    canvas.rect(4, 170, 252, 252, "soil")
    canvas.line(4, 170, 252, 170, "ink")
    box(canvas, 10, 100, 246, 114, "girder")
    for x in (20, 222):
        marked = (x > 128) == end_side
        box(canvas, x, 114, x + 14, 200, "red" if marked else "concrete")
        box(canvas, x - 8, 200, x + 22, 214, "red" if marked else "concrete")
    box(canvas, 121, 114, 135, 200, "concrete")
    box(canvas, 113, 200, 143, 214, "concrete")
    return canvas


def wall(varying):
    canvas = Canvas(SIZE, SIZE, COLOURS)
    abutment(canvas, varying=varying)
    return canvas


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    pictures = {
        466: foundation(False), 465: foundation(True),
        149: step_section(False), 150: step_section(True),
        157: step_plan(0), 155: step_plan(1), 156: step_plan(2), 154: step_plan(3),
        171: bridge(False), 173: bridge(True),
        177: wall(False), 178: wall(True),
    }
    for number, canvas in pictures.items():
        canvas.write_bmp8(resource_path("bitmaps", "tamsolo_shape_%d.bmp" % number, folder))


if __name__ == "__main__":
    main()
