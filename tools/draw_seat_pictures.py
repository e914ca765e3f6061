#!/usr/bin/env python3
"""Draws the pictures of the bridge-seat data sheets as 16-colour BMP files in resources/velquin/bitmaps:

    tools/draw_seat_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

- seat_steel_588.bmp (150 x 110): the seat's reinforcement: bars in layers at the distances hi below
  the top of the seat, the bearing on it.
- seat_type1_590.bmp, seat_type2_591.bmp (260 x 105): the bearing types in plan: type 1 an anchor
  group Lh long along the beam and Lv across it, type 2 a bearing standing at one point.
- seat_coordinates_597.bmp (150 x 110): the plan coordinates: X along the cap beam, Y across it, the
  origin at the column centre.
- seat_types_821.bmp (250 x 95): both types side by side; a click on the left one (40..100, 30..85)
  chooses type 1, on the right one (150..210, 30..85) type 2.

The pages copy the pictures unscaled into their picture frame's top-left corner.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bitmap_canvas  # noqa: E402
from bitmap_canvas import Canvas  # noqa: E402
from draw_shape_pictures import write_bmp4  # noqa: E402
from resource_folders import resource_path  # noqa: E402

COLOURS = {
    "face": (212, 208, 200),
    "ink": (0, 0, 0),
    "white": (255, 255, 255),
    "concrete": (192, 192, 192),
    "red": (220, 0, 0),
    "blue": (0, 0, 200),
    "steel": (96, 96, 96),
}

bitmap_canvas.GLYPHS.update({
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "h": ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    "v": ["00000", "00000", "10001", "10001", "10001", "01010", "00100"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
})


def arrow(c, x0, y0, x1, y1, colour):
    """A line ending in a small head at (x1, y1); horizontal or vertical only."""
    c.line(x0, y0, x1, y1, colour)
    if y0 == y1:
        s = 1 if x1 > x0 else -1
        c.polygon([(x1 + s, y1), (x1 - 4 * s, y1 - 3), (x1 - 4 * s, y1 + 3)], colour)
    else:
        s = 1 if y1 > y0 else -1
        c.polygon([(x1, y1 + s), (x1 - 3, y1 - 4 * s), (x1 + 3, y1 - 4 * s)], colour)


def dimension(c, x0, x1, y, colour):
    arrow(c, (x0 + x1) // 2, y, x0, y, colour)
    arrow(c, (x0 + x1) // 2, y, x1, y, colour)


def vdimension(c, x, y0, y1, colour):
    arrow(c, x, (y0 + y1) // 2, x, y0, colour)
    arrow(c, x, (y0 + y1) // 2, x, y1, colour)


def steel():
    c = Canvas(150, 110, COLOURS)
    seat = [(15, 30), (135, 30), (135, 105), (15, 105)]
    c.polygon(seat, "concrete")
    c.outline(seat + [seat[0]], "ink")
    c.rect(55, 22, 95, 30, "ink")   # the bearing
    c.rect(50, 28, 100, 31, "steel")
    for k, y in enumerate((48, 64, 80)):
        c.line(22, y, 128, y, "red")
        for x in range(26, 128, 12):
            c.rect(x, y - 1, x + 3, y + 2, "red")
    vdimension(c, 8, 31, 64, "blue")
    c.text(2, 12, "hi", 1, "blue")
    return c


def type_plan(kind, width=260, height=105, x0=0, y0=0, c=None):
    """A bearing in plan on the beam; kind 1 the anchor group with its spacings, 2 a point."""
    if c is None:
        c = Canvas(width, height, COLOURS)
    cx, cy = x0 + width // 2, y0 + height // 2 + 4
    beam = [(x0 + 10, cy - 30), (x0 + width - 10, cy - 30), (x0 + width - 10, cy + 30), (x0 + 10, cy + 30)]
    c.polygon(beam, "concrete")
    c.outline(beam + [beam[0]], "ink")
    plate = [(cx - 30, cy - 18), (cx + 30, cy - 18), (cx + 30, cy + 18), (cx - 30, cy + 18)]
    c.polygon(plate, "white")
    c.outline(plate + [plate[0]], "ink")
    if kind == 1:
        for bx in (cx - 22, cx + 22):
            for by in (cy - 11, cy + 11):
                c.rect(bx - 2, by - 2, bx + 3, by + 3, "red")
        dimension(c, cx - 22, cx + 22, cy - 24, "blue")
        c.text(cx - 4, cy - 24 - 10, "Lh", 1, "blue")
        vdimension(c, cx + 40, cy - 11, cy + 11, "blue")
        c.text(cx + 44, cy - 3, "Lv", 1, "blue")
    else:
        c.rect(cx - 2, cy - 2, cx + 3, cy + 3, "red")
    return c


def coordinates():
    c = Canvas(150, 110, COLOURS)
    beam = [(8, 35), (142, 35), (142, 75), (8, 75)]
    c.polygon(beam, "concrete")
    c.outline(beam + [beam[0]], "ink")
    arrow(c, 75, 55, 135, 55, "red")
    c.text(136, 44, "X", 1, "red")
    arrow(c, 75, 55, 75, 12, "red")
    c.text(79, 8, "Y", 1, "red")
    c.text(66, 58, "0", 1, "blue")
    c.rect(100, 45, 106, 51, "ink")
    return c


def both_types():
    c = Canvas(250, 95, COLOURS)
    for kind, left in ((1, 40), (2, 150)):
        box = [(left, 30), (left + 60, 30), (left + 60, 85), (left, 85)]
        c.polygon(box, "concrete")
        c.outline(box + [box[0]], "ink")
        cx, cy = left + 30, 57
        if kind == 1:
            for bx in (cx - 15, cx + 15):
                for by in (cy - 12, cy + 12):
                    c.rect(bx - 2, by - 2, bx + 3, by + 3, "red")
        else:
            c.rect(cx - 2, cy - 2, cx + 3, cy + 3, "red")
        c.text(left + 26, 12, str(kind), 2, "ink")
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    pictures = {
        "seat_steel_588.bmp": steel(),
        "seat_type1_590.bmp": type_plan(1),
        "seat_type2_591.bmp": type_plan(2),
        "seat_coordinates_597.bmp": coordinates(),
        "seat_types_821.bmp": both_types(),
    }
    for name, canvas in pictures.items():
        write_bmp4(canvas, resource_path("bitmaps", name, folder))


if __name__ == "__main__":
    main()
