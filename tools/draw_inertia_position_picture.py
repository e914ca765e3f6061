#!/usr/bin/env python3
"""Draws the picture of the dialog "上部構造の慣性力作用位置": a pier with its cap beam and column on
the footing, the superstructure's inertia force H acting at the height Ho above the top of the cap
beam, and beside the column the moment diagram that this force gives, from nothing at the point of
action down to its largest value at the column's foot.

    tools/draw_inertia_position_picture.py [out.png]    (default: its place in resources/, as tools/resource_folders.py says)

Needs Pillow (Debian: python3-pil) and the IPA Gothic font (fonts-ipafont-gothic).
"""
import os
import sys

from PIL import Image, ImageDraw

# The font and the dimension arrows of the column calculation range picture serve here too.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_calc_range_picture import arrow_v, font  # noqa: E402
from resource_folders import resource_path  # noqa: E402

WIDTH, HEIGHT = 300, 190

INK = (0, 0, 0)
CONCRETE = (215, 215, 210)
SOIL = (200, 175, 125)
DIM = (0, 0, 160)
FORCE = (180, 0, 0)
MOMENT = (60, 120, 60)
MOMENT_FILL = (200, 230, 200)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else resource_path("bitmaps", "inertia_position.png")
    image = Image.new("RGB", (WIDTH, HEIGHT), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    small = font(11)

    cx = 90                      # column centre line
    force_level = 22             # the point of action of the inertia force
    beam_top, beam_bottom = 58, 86
    col_half = 16
    foot = 160                   # top of the footing, the column's foot

    # Soil, footing, column and cap beam.
    draw.rectangle([10, foot, 200, HEIGHT - 4], fill=SOIL)
    draw.rectangle([35, foot, 145, foot + 20], fill=CONCRETE, outline=INK)
    draw.rectangle([cx - col_half, beam_bottom, cx + col_half, foot], fill=CONCRETE, outline=INK)
    draw.polygon([(40, beam_top), (140, beam_top), (140, beam_top + 12), (cx + col_half, beam_bottom),
                  (cx - col_half, beam_bottom), (40, beam_top + 12)], fill=CONCRETE, outline=INK)
    draw.line([(cx - col_half + 1, beam_bottom), (cx + col_half - 1, beam_bottom)], fill=CONCRETE)

    # The inertia force H at its point of action, above the centre line.
    draw.line([(cx, force_level), (cx, beam_top)], fill=FORCE)
    draw.line([(cx - 38, force_level), (cx - 4, force_level)], fill=FORCE, width=2)
    draw.polygon([(cx, force_level), (cx - 8, force_level - 4), (cx - 8, force_level + 4)], fill=FORCE)
    draw.text((cx - 52, force_level - 7), "H", font=small, fill=FORCE)

    # Ho, upwards from the top of the cap beam.
    draw.line([(cx + 4, force_level), (30, force_level)], fill=DIM)
    draw.line([(40, beam_top), (20, beam_top)], fill=DIM)
    arrow_v(draw, 26, force_level, beam_top, DIM)
    draw.text((4, (force_level + beam_top) // 2 - 7), "Ho", font=small, fill=DIM)
    draw.text((146, beam_top - 6), "梁天端", font=small, fill=DIM)

    # The moment diagram: a straight line from nothing at the point of action to M at the foot.
    base_x = 215
    largest = 70
    draw.line([(base_x, force_level), (base_x, foot)], fill=MOMENT)
    draw.polygon([(base_x, force_level), (base_x + largest, foot), (base_x, foot)], fill=MOMENT_FILL,
                 outline=MOMENT)
    for level in (force_level, foot):
        draw.line([(cx + col_half + 4 if level == foot else cx + 4, level), (base_x - 4, level)], fill=(150, 150, 150))
    draw.text((base_x + largest - 20, foot + 4), "M", font=small, fill=MOMENT)
    draw.text((base_x + 4, 4), "曲げﾓｰﾒﾝﾄ図", font=small, fill=MOMENT)
    draw.text((146, foot - 16), "柱基部", font=small, fill=DIM)

    image.save(out, optimize=True)


if __name__ == "__main__":
    main()
