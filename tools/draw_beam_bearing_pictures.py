#!/usr/bin/env python3
"""Draws the pictures of the cap beam's bearing sheets as 16-colour BMP files in resources/velquin/bitmaps:

    tools/draw_beam_bearing_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

- beam_bearing_743.bmp (254 x 98): the bearing positions: the cap beam on its column with the bearings
  on its top, X of each bearing measured from the column centre (positive to the right, the end
  side) and d from one bearing to the next.
- beam_bearing_745.bmp (254 x 98): the horizontal reactions: the bearings pushed by H towards the
  start side (the inertia acts from the end point to the start point), at their X.
- beam_bearing_746.bmp (254 x 98): the vertical reactions: the dead and live loads pressing each
  bearing down; an arrow's direction is positive.

The sheets copy the pictures unscaled into their picture frame's top-left corner.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bitmap_canvas  # noqa: E402
from bitmap_canvas import Canvas  # noqa: E402
from draw_shape_pictures import write_bmp4  # noqa: E402
from resource_folders import resource_path  # noqa: E402

WIDTH, HEIGHT = 254, 98

COLOURS = {
    "face": (212, 208, 200),
    "ink": (0, 0, 0),
    "white": (255, 255, 255),
    "concrete": (192, 192, 192),
    "red": (220, 0, 0),
    "blue": (0, 0, 200),
}

# Letters the pictures need beyond the shared font.
bitmap_canvas.GLYPHS.update({
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "d": ["00001", "00001", "01111", "10001", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
})

BEAM_TOP, BEAM_BOTTOM = 40, 60
CENTRE = WIDTH // 2
BEARINGS = [40, 95, 160, 215]


def beam():
    """The cap beam with its haunches and the column under it, the column's centre line."""
    c = Canvas(WIDTH, HEIGHT, COLOURS)
    outline = [(12, BEAM_TOP), (WIDTH - 12, BEAM_TOP), (WIDTH - 12, BEAM_BOTTOM - 8), (CENTRE + 40, BEAM_BOTTOM + 4),
               (CENTRE + 18, BEAM_BOTTOM + 4), (CENTRE + 18, HEIGHT), (CENTRE - 18, HEIGHT),
               (CENTRE - 18, BEAM_BOTTOM + 4), (CENTRE - 40, BEAM_BOTTOM + 4), (12, BEAM_BOTTOM - 8)]
    c.polygon(outline, "concrete")
    c.outline(outline + [outline[0]], "ink")
    for y in range(4, HEIGHT, 6):
        c.line(CENTRE, y, CENTRE, min(y + 3, HEIGHT - 1), "blue")
    for x in BEARINGS:
        shoe = [(x - 4, BEAM_TOP - 1), (x + 4, BEAM_TOP - 1), (x, BEAM_TOP - 7)]
        c.polygon(shoe, "ink")
    return c


def arrow_right(c, x0, x1, y, colour):
    c.line(x0, y, x1, y, colour)
    c.polygon([(x1 + 1, y), (x1 - 4, y - 3), (x1 - 4, y + 3)], colour)


def arrow_left(c, x0, x1, y, colour):
    c.line(x0, y, x1, y, colour)
    c.polygon([(x0 - 1, y), (x0 + 4, y - 3), (x0 + 4, y + 3)], colour)


def positions():
    c = beam()
    # X of the outer bearing on the end side, from the column centre; d between the first two.
    c.text(CENTRE - 2, 2, "0", 1, "blue")
    arrow_right(c, CENTRE, BEARINGS[3] - 1, 16, "red")
    c.text((CENTRE + BEARINGS[3]) // 2 - 2, 7, "X", 1, "red")
    arrow_left(c, BEARINGS[0] + 1, BEARINGS[1] - 1, 26, "ink")
    arrow_right(c, BEARINGS[0] + 1, BEARINGS[1] - 1, 26, "ink")
    c.text((BEARINGS[0] + BEARINGS[1]) // 2 - 2, 17, "d", 1, "ink")
    for x in BEARINGS[:2]:
        c.line(x, 21, x, BEAM_TOP - 8, "ink")
    c.line(BEARINGS[3], 11, BEARINGS[3], BEAM_TOP - 8, "red")
    return c


def horizontal():
    c = beam()
    for x in BEARINGS:
        arrow_left(c, x - 20, x - 6, BEAM_TOP - 4, "red")
        c.text(x - 16, BEAM_TOP - 16, "H", 1, "red")
    arrow_right(c, CENTRE, BEARINGS[3] - 1, 8, "blue")
    c.text((CENTRE + BEARINGS[3]) // 2 - 2, 10, "X", 1, "blue")
    return c


def vertical():
    c = beam()
    for x in BEARINGS:
        c.line(x, 6, x, BEAM_TOP - 9, "red")
        c.polygon([(x, BEAM_TOP - 8), (x - 3, BEAM_TOP - 13), (x + 3, BEAM_TOP - 13)], "red")
        c.text(x + 3, 10, "V", 1, "red")
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for number, canvas in {743: positions(), 745: horizontal(), 746: vertical()}.items():
        write_bmp4(canvas, resource_path("bitmaps", "beam_bearing_%d.bmp" % number, folder))


if __name__ == "__main__":
    main()
