#!/usr/bin/env python3
"""Draws the picture of the cover element position dialog (座標の設定): the top-left corner of the
paper, an element placed on it, and the distances X and Y from the paper's corner to the element's
top-left corner.

    tools/draw_item_position_picture.py [out.png]    (default: its place in resources/, as tools/resource_folders.py says)

Needs Pillow (Debian: python3-pil) and the IPA Gothic font (fonts-ipafont-gothic).
"""
import sys

from PIL import Image, ImageDraw

from draw_calc_range_picture import font  # the IPA Gothic of the dialogs' pictures
from resource_folders import resource_path

WIDTH, HEIGHT = 120, 100
INK = (0, 0, 0)
PAPER = (255, 255, 255)
SHADOW = (128, 128, 128)
DIM = (0, 0, 160)
ELEMENT = (200, 220, 255)


def arrow(draw, start, end):
    """A dimension line with arrowheads at both ends, horizontal or vertical."""
    draw.line([start, end], fill=DIM)
    (x0, y0), (x1, y1) = start, end
    if y0 == y1:
        draw.polygon([(x0, y0), (x0 + 6, y0 - 3), (x0 + 6, y0 + 3)], fill=DIM)
        draw.polygon([(x1, y1), (x1 - 6, y1 - 3), (x1 - 6, y1 + 3)], fill=DIM)
    else:
        draw.polygon([(x0, y0), (x0 - 3, y0 + 6), (x0 + 3, y0 + 6)], fill=DIM)
        draw.polygon([(x1, y1), (x1 - 3, y1 - 6), (x1 + 3, y1 - 6)], fill=DIM)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else resource_path("bitmaps", "item_position_288.png")
    image = Image.new("RGB", (WIDTH, HEIGHT), (192, 192, 192))
    draw = ImageDraw.Draw(image)
    # The paper's top-left part, with its shadow.
    draw.rectangle([14, 14, WIDTH - 1, HEIGHT - 1], fill=SHADOW)
    draw.rectangle([10, 10, WIDTH - 5, HEIGHT - 5], fill=PAPER, outline=INK)
    # The element and its corner.
    ex, ey = 62, 56
    draw.rectangle([ex, ey, ex + 44, ey + 22], fill=ELEMENT, outline=INK)
    draw.text((ex + 6, ey + 4), "文字", fill=INK, font=font(12))
    draw.line([(ex, 10), (ex, ey)], fill=DIM)
    draw.line([(10, ey), (ex, ey)], fill=DIM)
    arrow(draw, (10, 24), (ex, 24))
    arrow(draw, (24, 10), (24, ey))
    small = font(11)
    draw.text((38, 12), "X", fill=DIM, font=small)
    draw.text((28, 28), "Y", fill=DIM, font=small)
    image.save(out)


if __name__ == "__main__":
    main()
