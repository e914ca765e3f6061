#!/usr/bin/env python3
"""Draws the pictures of the page-format sheet (ﾍﾟｰｼﾞの設定):

  page_format_439.png .. _442.png  ﾏｰｼﾞﾝ: a sheet of paper with its page box, the margin whose edit
                                   has the focus shaded and measured (439 top, 440 left, 441 right,
                                   442 bottom), 128 x 112 pixels
  page_format_449.png, _447.png, _445.png  枠線: the page with no frame, with a line above and below
                                   the page box, and with a box around it, 123 x 135 pixels
  page_format_425.png .. _428.png, _438.png, _437.png, _436.png  the same pictures under the numbers
                                   of the abutment program's sheet (425 top, 426 left, 427 right,
                                   428 bottom; 438 no frame, 437 lines, 436 box)

    tools/draw_page_format_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

Only the standard library (bitmap_canvas.py beside this script).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

PALETTE = {
    "face": (236, 236, 236),
    "paper": (255, 255, 255),
    "shadow": (150, 150, 150),
    "ink": (0, 0, 0),
    "text": (160, 160, 160),
    "box": (120, 120, 120),
    "margin": (190, 215, 245),
    "dim": (0, 60, 180),
}


def paper(c, x0, y0, x1, y1):
    """A white sheet x0 <= x <= x1, y0 <= y <= y1 with its outline and a shadow at right and below."""
    c.rect(x0 + 3, y0 + 3, x1 + 4, y1 + 4, "shadow")
    c.rect(x0, y0, x1 + 1, y1 + 1, "paper")
    c.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], "ink")


def text_lines(c, x0, y0, x1, y1, pitch=5):
    """Grey lines of body text inside the page box, some shorter as paragraphs end."""
    lengths = [1.0, 1.0, 0.8, 1.0, 0.55, 1.0, 1.0, 0.9, 1.0, 0.4]
    y, i = y0 + 2, 0
    while y + 1 <= y1 - 1:
        right = x0 + 2 + int((x1 - x0 - 4) * lengths[i % len(lengths)])
        c.rect(x0 + 2, y, right, y + 2, "text")
        y += pitch
        i += 1


def dashed_box(c, x0, y0, x1, y1, colour, on=2, off=2):
    for x in range(x0, x1 + 1):
        if (x - x0) % (on + off) < on:
            c.put(x, y0, colour)
            c.put(x, y1, colour)
    for y in range(y0, y1 + 1):
        if (y - y0) % (on + off) < on:
            c.put(x0, y, colour)
            c.put(x1, y, colour)


def head(c, x, y, dx, dy, colour, size=3):
    """A filled arrow head with its tip at (x, y) pointing along (dx, dy), one of the four axes."""
    for k in range(size + 1):
        for s in range(-k, k + 1):
            if dx:
                c.put(x - dx * k, y + s, colour)
            else:
                c.put(x + s, y - dy * k, colour)


def measure(c, x0, y0, x1, y1, colour="dim"):
    """A line with arrow heads at both ends, horizontal or vertical."""
    c.line(x0, y0, x1, y1, colour)
    if y0 == y1:
        head(c, x0, y0, -1, 0, colour)
        head(c, x1, y1, 1, 0, colour)
    else:
        head(c, x0, y0, 0, -1, colour)
        head(c, x1, y1, 0, 1, colour)


def margin_picture(side):
    c = Canvas(128, 112, PALETTE)
    px0, py0, px1, py1 = 30, 6, 97, 103  # the paper
    m = 14  # every margin
    bx0, by0, bx1, by1 = px0 + m, py0 + m, px1 - m, py1 - m  # the page box
    paper(c, px0, py0, px1, py1)
    band = {
        "top": (px0 + 1, py0 + 1, px1, by0),
        "bottom": (px0 + 1, by1 + 1, px1, py1),
        "left": (px0 + 1, py0 + 1, bx0, py1),
        "right": (bx1 + 1, py0 + 1, px1, py1),
    }[side]
    c.rect(*band, "margin")
    text_lines(c, bx0, by0, bx1, by1)
    dashed_box(c, bx0, by0, bx1, by1, "box")
    mx, my = (px0 + px1) // 2, (py0 + py1) // 2
    if side == "top":
        measure(c, mx, py0 + 1, mx, by0 - 1)
    elif side == "bottom":
        measure(c, mx, by1 + 1, mx, py1 - 1)
    elif side == "left":
        measure(c, px0 + 1, my, bx0 - 1, my)
    else:
        measure(c, bx1 + 1, my, px1 - 1, my)
    return c


def frame_picture(style):
    c = Canvas(123, 135, PALETTE)
    px0, py0, px1, py1 = 18, 6, 102, 126
    m = 12
    bx0, by0, bx1, by1 = px0 + m, py0 + m + 4, px1 - m, py1 - m - 4
    paper(c, px0, py0, px1, py1)
    text_lines(c, bx0 + 2, by0 + 2, bx1 - 2, by1 - 2)
    if style == "lines":
        c.line(bx0, by0, bx1, by0, "ink")
        c.line(bx0, by1, bx1, by1, "ink")
    elif style == "box":
        c.outline([(bx0, by0), (bx1, by0), (bx1, by1), (bx0, by1)], "ink")
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for numbers, side in (((439, 425), "top"), ((440, 426), "left"), ((441, 427), "right"), ((442, 428), "bottom")):
        for number in numbers:
            margin_picture(side).write_png(resource_path("bitmaps", f"page_format_{number}.png", folder))
    for numbers, style in (((449, 438), "none"), ((447, 437), "lines"), ((445, 436), "box")):
        for number in numbers:
            frame_picture(style).write_png(resource_path("bitmaps", f"page_format_{number}.png", folder))


if __name__ == "__main__":
    main()
