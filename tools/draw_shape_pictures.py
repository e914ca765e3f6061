#!/usr/bin/env python3
"""Draws the pictures of the pier's shape forms as 16-colour BMP files in resources/velquin/bitmaps:

    tools/draw_shape_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

- pier_shape_141.bmp, _144, _146 (107 x 129): the pier with a level cap-beam top, with the top
  protruding on the start side (left), on the end side (right).
- pier_shape_152.bmp, _154 (119 x 156): the column seen from the side and in plan, circular and
  rectangular.
- pier_shape_189.bmp (131 x 106), _187, _188, _186 (131 x 107): the footing in plan with the pier on
  it, stepping down towards the start side, the left, the end side and the right (an arrow points
  down the step).
- pier_shape_178.bmp, _181 (87 x 82): the footing's section with one step and with two.
- pier_shape_296.bmp, _295 (130 x 120): the pier standing in the ground on its footing (a direct
  foundation), and the same on four piles (a pile foundation), as the foundation-type picker shows
  them.

The forms copy the pictures unscaled into their top-left corner.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

# Sixteen colours at most: the palette of a 4-bit bitmap.
COLOURS = {
    "face": (212, 208, 200),
    "ink": (0, 0, 0),
    "white": (255, 255, 255),
    "concrete": (192, 192, 192),
    "concrete_dark": (128, 128, 128),
    "soil": (200, 168, 112),
    "soil_dark": (128, 96, 48),
    "red": (220, 0, 0),
    "blue": (0, 0, 200),
    "water": (96, 160, 224),
    "green": (0, 128, 0),
}


def write_bmp4(canvas, path):
    """A BITMAPINFOHEADER bitmap of 4 bits per pixel, rows bottom-up, each padded to 4 bytes."""
    assert len(canvas.palette) <= 16
    palette = canvas.palette + [(0, 0, 0)] * (16 - len(canvas.palette))
    row_bytes = ((canvas.width * 4 + 31) // 32) * 4
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        pixels = canvas.pixels[y] + [0]
        packed = bytes((pixels[x] << 4) | (pixels[x + 1] if x + 1 < canvas.width else 0)
                       for x in range(0, canvas.width, 2))
        rows.append(packed + b"\0" * (row_bytes - len(packed)))
    bits = b"".join(rows)
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(colour_table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 4, 0, len(bits), 2835, 2835, 16, 0)
    with open(path, "wb") as out:
        out.write(header + info + colour_table + bits)


def new(width, height):
    return Canvas(width, height, COLOURS)


def box(c, x0, y0, x1, y1, fill, edge="ink"):
    c.rect(x0, y0, x1, y1, fill)
    c.outline([(x0, y0), (x1 - 1, y0), (x1 - 1, y1 - 1), (x0, y1 - 1)], edge)


def ground(c, y):
    c.rect(0, y, c.width, c.height, "soil")
    for x in range(2, c.width, 6):
        c.line(x, y + 3, x + 3, y, "soil_dark")


def pier(top_shape):
    """The pier in elevation: cap beam, column, footing; the top level, or raised on one side."""
    c = new(107, 129)
    ground(c, 112)
    box(c, 18, 104, 90, 122, "concrete")          # footing
    box(c, 44, 40, 64, 105, "concrete")           # column
    beam = [(8, 22), (100, 22), (100, 32), (70, 42), (38, 42), (8, 32)]
    c.polygon(beam, "concrete")
    c.outline(beam, "ink")
    if top_shape == 1:                            # protruding on the start side
        box(c, 8, 12, 34, 23, "concrete")
        c.polygon([(10, 8), (18, 2), (26, 8)], "red")
    elif top_shape == 2:                          # on the end side
        box(c, 74, 12, 100, 23, "concrete")
        c.polygon([(82, 8), (90, 2), (98, 8)], "red")
    else:
        c.line(8, 18, 100, 18, "blue")
    return c


def column(circular):
    """The column in elevation above, its section in plan below."""
    c = new(119, 156)
    box(c, 20, 8, 100, 20, "concrete")            # cap beam
    box(c, 44, 20, 76, 76, "concrete")            # column
    box(c, 24, 76, 96, 90, "concrete")            # footing
    cx, cy = 60, 122
    if circular:
        r = 26
        points = []
        import math
        for i in range(48):
            a = 2 * math.pi * i / 48
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        c.polygon(points, "concrete")
        c.outline([(int(round(x)), int(round(y))) for x, y in points], "ink")
    else:
        box(c, 30, 100, 91, 145, "concrete")
    c.line(cx - 36, cy, cx + 36, cy, "red")       # centre lines
    c.line(cx, cy - 32, cx, cy + 32, "red")
    return c


def step_direction(direction, height):
    """The footing in plan; the lower part (the side the footing steps down to) darker, an arrow."""
    c = new(131, height)
    x0, y0, x1, y1 = 20, 15, 111, 92
    box(c, x0, y0, x1, y1, "concrete")
    mid_x, mid_y = (x0 + x1) // 2, (y0 + y1) // 2
    if direction == 0:    # start side: the left part is lower
        box(c, x0, y0, mid_x - 10, y1, "concrete_dark")
        arrow = [(14, mid_y), (24, mid_y - 6), (24, mid_y + 6)]
    elif direction == 2:  # end side: the right part
        box(c, mid_x + 10, y0, x1, y1, "concrete_dark")
        arrow = [(117, mid_y), (107, mid_y - 6), (107, mid_y + 6)]
    elif direction == 1:  # left: the upper part of the plan
        box(c, x0, y0, x1, mid_y - 10, "concrete_dark")
        arrow = [(mid_x, 9), (mid_x - 6, 19), (mid_x + 6, 19)]
    else:                 # right: the lower part
        box(c, x0, mid_y + 10, x1, y1, "concrete_dark")
        arrow = [(mid_x, 98), (mid_x - 6, 88), (mid_x + 6, 88)]
    box(c, mid_x - 9, mid_y - 9, mid_x + 10, mid_y + 10, "white")   # the column
    c.polygon(arrow, "red")
    c.line(4, mid_y, 127, mid_y, "blue")          # the bridge axis
    return c


def step_shape(steps):
    """The footing's section: a top that steps up once or twice."""
    c = new(87, 82)
    ground(c, 70)
    if steps == 1:
        outline = [(6, 66), (80, 66), (80, 30), (44, 30), (44, 48), (6, 48)]
    else:
        outline = [(6, 66), (80, 66), (80, 22), (58, 22), (58, 36), (32, 36), (32, 50), (6, 50)]
    c.polygon(outline, "concrete")
    c.outline(outline, "ink")
    return c


def foundation(piles):
    """The pier in the ground: cap beam, column and footing, and under the footing four piles."""
    c = new(130, 120)
    c.rect(2, 62, 128, 118, "soil")              # the ground from its surface down
    for x in range(4, 126, 6):
        c.line(x, 65, x + 3, 62, "soil_dark")
    c.line(2, 62, 127, 62, "ink")                 # the ground surface
    beam = [(35, 10), (95, 10), (95, 22), (80, 30), (50, 30), (35, 22)]
    c.polygon(beam, "concrete")
    c.outline(beam, "ink")
    box(c, 54, 30, 77, 71, "concrete")           # column
    box(c, 25, 70, 106, 87, "concrete")          # footing
    if piles:
        for x in (33, 53, 77, 97):
            box(c, x - 4, 86, x + 5, 116, "concrete_dark")
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    pictures = {
        141: pier(0), 144: pier(1), 146: pier(2),
        152: column(True), 154: column(False),
        189: step_direction(0, 106), 187: step_direction(1, 107), 188: step_direction(2, 107),
        186: step_direction(3, 107),
        178: step_shape(1), 181: step_shape(2),
        296: foundation(False), 295: foundation(True),
    }
    for number, canvas in pictures.items():
        write_bmp4(canvas, resource_path("bitmaps", "pier_shape_%d.bmp" % number, folder))


if __name__ == "__main__":
    main()
