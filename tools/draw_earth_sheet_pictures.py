#!/usr/bin/env python3
"""Draws the pictures of the earth-pressure and superstructure-inertia sheets:

- earth_step_column.png: the soil behind the footing step pressing on the column ("一般" of the
  column's earth-pressure sheets): the ground surface at α to the horizontal, the triangular pressure
  over the height H from the footing up to the ground;
- earth_step_footing.png: the same on the step of the footing ("一般" of the step's sheets): the
  pressure from its lower end at H0 above the underside up over H;
- superstructure_inertia.png: the superstructure's inertia data ("上部構造の慣性力ﾃﾞｰﾀ"): the weight WU
  acting hU above the cap-beam top with its horizontal force khcF·WU, and the eccentric moment Me.

    tools/draw_earth_sheet_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

Needs Pillow (Debian: python3-pil) and the IPA Gothic font (fonts-ipafont-gothic).
"""
import math
import os
import sys

from PIL import Image, ImageDraw

from draw_calc_range_picture import CONCRETE, DIM, INK, SOIL, arrow_v, font
from resource_folders import resource_path

SIZE = 170
PRESSURE = (200, 40, 40)


def arrow_h(draw, y, x0, x1, colour):
    """A horizontal force arrow from x0 to x1, its head at x1."""
    draw.line([(x0, y), (x1, y)], fill=colour, width=2)
    d = 1 if x1 > x0 else -1
    draw.polygon([(x1, y), (x1 - 7 * d, y - 4), (x1 - 7 * d, y + 4)], fill=colour)


def slope_and_alpha(draw, x0, y0, x1, degrees, label_font):
    """The ground surface rising at `degrees` from (x0, y0) to the right, with its angle marked α."""
    y1 = y0 - (x1 - x0) * math.tan(math.radians(degrees))
    draw.line([(x0, y0), (x1, y1)], fill=INK, width=2)
    draw.line([(x0, y0), (x0 + 40, y0)], fill=DIM)
    draw.arc([x0 - 26, y0 - 26, x0 + 26, y0 + 26], -degrees, 0, fill=DIM)
    draw.text((x0 + 28, y0 - 14), "α", font=label_font, fill=DIM)
    return y1


def pressure_triangle(draw, face_x, top, bottom, width):
    """Earth pressure from the soil on the right onto a face at face_x, growing from 0 at `top` to
    `width` at `bottom`, drawn in the soil with its arrows pointing at the face."""
    draw.polygon([(face_x, top), (face_x, bottom), (face_x + width, bottom)], outline=PRESSURE)
    for i in range(2, 6):
        y = top + (bottom - top) * i / 6
        arrow_h(draw, y, face_x + width * i / 6, face_x + 1, PRESSURE)


def soil_behind(draw, face_x, ground, right, bottom, degrees):
    """The soil right of a face: up to the ground surface that rises at `degrees`."""
    top_right = ground - (right - face_x) * math.tan(math.radians(degrees))
    draw.polygon([(face_x, ground), (right, top_right), (right, bottom), (face_x, bottom)], fill=SOIL)


def column_picture(path):
    image = Image.new("RGB", (SIZE, SIZE), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    small = font(11)
    ground = 70
    footing_top, footing_bottom = 128, 150
    col_left, col_right = 52, 78
    # The soil behind the step (right of the column), the footing, the column in front.
    soil_behind(draw, col_right, ground, 166, footing_bottom, 14)
    draw.rectangle([10, footing_top, 120, footing_bottom], fill=CONCRETE, outline=INK)
    draw.rectangle([col_left, 8, col_right, footing_top], fill=CONCRETE, outline=INK)
    slope_and_alpha(draw, col_right, ground, 166, 14, small)
    pressure_triangle(draw, col_right, ground, footing_top, 36)
    # H from the footing top up to the ground behind the step.
    arrow_v(draw, 30, ground, footing_top, DIM)
    draw.line([(24, ground), (col_left, ground)], fill=DIM)
    draw.text((14, (ground + footing_top) // 2 - 7), "H", font=small, fill=DIM)
    image.save(path, optimize=True)


def footing_picture(path):
    image = Image.new("RGB", (SIZE, SIZE), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    small = font(11)
    ground = 58
    step_x = 88
    raised_top, lower_top, bottom = 92, 124, 150
    # The footing steps down to the right; the soil behind the step stands on the lower part.
    soil_behind(draw, step_x, ground, 166, lower_top, 12)
    draw.polygon([(8, raised_top), (step_x, raised_top), (step_x, lower_top), (160, lower_top), (160, bottom),
                  (8, bottom)], fill=CONCRETE, outline=INK)
    draw.rectangle([36, 10, 60, raised_top], fill=CONCRETE, outline=INK)
    slope_and_alpha(draw, step_x, ground, 166, 12, small)
    pressure_triangle(draw, step_x, ground, lower_top, 30)
    # Ho from the underside up to the lower end of the pressure, H above it.
    x = 74
    draw.line([(x - 6, ground), (step_x, ground)], fill=DIM)
    arrow_v(draw, x, ground, lower_top, DIM)
    arrow_v(draw, x, lower_top, bottom, DIM)
    draw.line([(x - 6, lower_top), (step_x, lower_top)], fill=DIM)
    draw.text((x - 12, ground + 8), "H", font=small, fill=DIM)
    draw.text((x - 20, lower_top + 6), "Ho", font=small, fill=DIM)
    image.save(path, optimize=True)


def inertia_picture(path):
    image = Image.new("RGB", (SIZE, SIZE), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    small = font(11)
    beam_top, beam_bottom = 66, 84
    cx = 80
    # The superstructure (a girder on the beam), the pier, the ground.
    draw.rectangle([8, 36, 162, 52], fill=(230, 230, 240), outline=INK)
    draw.rectangle([cx - 48, beam_top, cx + 48, beam_bottom], fill=CONCRETE, outline=INK)
    draw.rectangle([cx - 14, beam_bottom, cx + 14, 140], fill=CONCRETE, outline=INK)
    draw.rectangle([cx - 40, 140, cx + 40, 156], fill=CONCRETE, outline=INK)
    draw.line([(4, 146), (166, 146)], fill=SOIL, width=2)
    # WU acting hU above the beam top: its weight down and khcF·WU across.
    wy = 44
    draw.ellipse([cx - 4, wy - 4, cx + 4, wy + 4], fill=INK)
    draw.text((cx - 10, wy - 26), "WU", font=small, fill=INK)
    arrow_h(draw, wy, cx, cx + 48, PRESSURE)
    draw.text((cx + 34, wy - 24), "khcF", font=small, fill=PRESSURE)
    x = 20
    draw.line([(x - 4, wy), (cx - 6, wy)], fill=DIM)
    draw.line([(x - 4, beam_top), (cx - 48, beam_top)], fill=DIM)
    arrow_v(draw, x, wy, beam_top, DIM)
    draw.text((x + 3, (wy + beam_top) // 2 - 5), "hU", font=small, fill=DIM)
    # Me at the beam top.
    mx = cx + 58
    draw.arc([mx - 12, beam_top - 12, mx + 12, beam_top + 12], 180, 360, fill=DIM, width=2)
    draw.polygon([(mx + 12, beam_top + 1), (mx + 16, beam_top - 7), (mx + 8, beam_top - 7)], fill=DIM)
    draw.text((mx - 6, beam_top + 4), "Me", font=small, fill=DIM)
    image.save(path, optimize=True)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    column_picture(resource_path("bitmaps", "earth_step_column.png", folder))
    footing_picture(resource_path("bitmaps", "earth_step_footing.png", folder))
    inertia_picture(resource_path("bitmaps", "superstructure_inertia.png", folder))


if __name__ == "__main__":
    main()
