#!/usr/bin/env python3
"""Draws the picture of the water-level sheet (水位の設定): a pier on its footing in the ground, the
water surface with its mark ▽, the water over the ground shaded, and the water level height Ｈw
measured from the underside of the footing up to the surface.

    tools/draw_water_level_picture.py [out.png]    (default: its place in resources/, as tools/resource_folders.py says)

Needs Pillow (Debian: python3-pil) and the IPA Gothic font (fonts-ipafont-gothic).
"""
import sys

from PIL import Image, ImageDraw

from draw_calc_range_picture import CONCRETE, DIM, INK, SOIL, arrow_v, font
from resource_folders import resource_path

WIDTH, HEIGHT = 150, 150
WATER = (190, 215, 245)
SURFACE = (0, 70, 190)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else resource_path("bitmaps", "water_level.png")
    image = Image.new("RGB", (WIDTH, HEIGHT), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    small = font(11)

    ground, surface = 92, 58
    footing_top, footing_bottom = 112, 132
    cx, col_half = 64, 13

    # Water over the ground, the ground, then the pier in front of both.
    draw.rectangle([4, surface, 124, ground], fill=WATER)
    draw.rectangle([4, ground, 124, 146], fill=SOIL)
    draw.line([(4, ground), (124, ground)], fill=INK)
    draw.rectangle([cx - 40, footing_top, cx + 40, footing_bottom], fill=CONCRETE, outline=INK)
    draw.rectangle([cx - col_half, 22, cx + col_half, footing_top], fill=CONCRETE, outline=INK)
    draw.rectangle([cx - 36, 10, cx + 36, 22], fill=CONCRETE, outline=INK)

    # The water surface and its mark.
    draw.line([(4, surface), (124, surface)], fill=SURFACE, width=2)
    mx = 104
    draw.polygon([(mx - 5, surface - 9), (mx + 5, surface - 9), (mx, surface - 1)], outline=SURFACE)
    draw.text((mx - 30, surface - 22), "水位", font=small, fill=SURFACE)

    # Ｈw from the footing's underside up to the surface, on the right.
    x = 136
    draw.line([(cx + 40, footing_bottom), (x + 6, footing_bottom)], fill=DIM)
    draw.line([(124, surface), (x + 6, surface)], fill=DIM)
    arrow_v(draw, x, surface, footing_bottom, DIM)
    draw.text((x - 25, (surface + footing_bottom) // 2 - 20), "Ｈw", font=small, fill=DIM)

    image.save(out, optimize=True)


if __name__ == "__main__":
    main()
