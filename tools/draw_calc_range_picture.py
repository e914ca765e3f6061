#!/usr/bin/env python3
"""Draws the picture of the column calculation range dialog (柱の計算範囲の設定): a pier whose column
stands on a stepped footing, so that the column's foot is not at one level, with the column's centre
line "柱中心" and the heights from the top of the cap beam down to the footing: at its highest part
(最高部高), at the column centre (柱中心高), at its lowest part (最低部高), and the entered height Hc.

    tools/draw_calc_range_picture.py [out.png]    (default: its place in resources/, as tools/resource_folders.py says)

Needs Pillow (Debian: python3-pil) and the IPA Gothic font (fonts-ipafont-gothic).
"""
import sys

from PIL import Image, ImageDraw, ImageFont
from resource_folders import resource_path

WIDTH, HEIGHT = 230, 250
FONT_PATHS = ["/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
              "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"]

INK = (0, 0, 0)
CONCRETE = (215, 215, 210)
SOIL = (200, 175, 125)
DIM = (0, 0, 160)
CENTRE = (170, 0, 0)


def font(size):
    for path in FONT_PATHS:
        try:
            return ImageFont.truetype(path, size)
        except OSError:
            continue
    raise SystemExit("IPA Gothic is not installed (fonts-ipafont-gothic)")


def arrow_v(draw, x, y0, y1, colour):
    """A vertical dimension line from y0 down to y1 with arrowheads at both ends."""
    draw.line([(x, y0), (x, y1)], fill=colour)
    for y, d in ((y0, 1), (y1, -1)):
        draw.polygon([(x, y), (x - 3, y + 6 * d), (x + 3, y + 6 * d)], fill=colour)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else resource_path("bitmaps", "column_calc_range.png")
    image = Image.new("RGB", (WIDTH, HEIGHT), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    small = font(11)

    cx = 95                      # column centre line
    beam_top, beam_bottom = 30, 62
    col_half = 22
    # The footing top under the column falls from the left (highest part) to the right (lowest part).
    top_high, top_low = 170, 196
    top_centre = (top_high + top_low) // 2

    # Soil and the stepped footing: the left part stands higher than the right one.
    draw.rectangle([10, 150, 200, 240], fill=SOIL)
    footing = [(20, 150), (cx - col_half, 150), (cx - col_half, top_high), (cx + col_half, top_low),
               (175, top_low), (175, 235), (110, 235), (110, 212), (20, 212)]
    draw.polygon(footing, fill=CONCRETE, outline=INK)
    # Cap beam and column.
    draw.polygon([(40, beam_top), (150, beam_top), (150, beam_top + 12), (cx + col_half, beam_bottom),
                  (cx - col_half, beam_bottom), (40, beam_top + 12)], fill=CONCRETE, outline=INK)
    draw.polygon([(cx - col_half, beam_bottom), (cx + col_half, beam_bottom), (cx + col_half, top_low),
                  (cx - col_half, top_high)], fill=CONCRETE, outline=INK)
    draw.line([(cx - col_half, beam_bottom), (cx + col_half, beam_bottom)], fill=CONCRETE)

    # The centre line, dash-dotted, and its name.
    y = 14
    while y < 220:
        draw.line([(cx, y), (cx, min(y + 9, 220))], fill=CENTRE)
        draw.point((cx, y + 12), fill=CENTRE)
        y += 15
    draw.text((cx - 16, 0), "柱中心", font=small, fill=CENTRE)

    # Extension lines from the beam top and the three foot levels to the dimension lines.
    for level, x0 in ((beam_top, 150), (top_high, cx - col_half), (top_centre, cx), (top_low, cx + col_half)):
        draw.line([(x0, level), (222, level)], fill=DIM)
    for x, level, label in ((160, top_high, "最高部高"), (180, top_centre, "柱中心高"), (200, top_low, "最低部高")):
        arrow_v(draw, x, beam_top, level, DIM)
        # The label runs down beside its line.
        ly = beam_top + 30 + (x - 160)
        for i, ch in enumerate(label):
            draw.text((x + 3, ly + i * 12), ch, font=small, fill=DIM)

    # Hc, entered: on the left, from the beam top down to a level of the user's choice.
    hc_level = 182
    draw.line([(40, beam_top), (20, beam_top)], fill=DIM)
    draw.line([(cx - col_half, hc_level), (20, hc_level)], fill=DIM)
    arrow_v(draw, 26, beam_top, hc_level, DIM)
    draw.text((6, 96), "Hc", font=small, fill=DIM)

    image.save(out, optimize=True)


if __name__ == "__main__":
    main()
