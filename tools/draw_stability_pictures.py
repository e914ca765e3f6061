#!/usr/bin/env python3
"""Draws the pictures of the stability sheets of a direct foundation:

  safe_allow_355.png  許容値, 地盤反力度: the ground reaction q1, q2 under the footing
  safe_allow_357.png  せん断抵抗の安全率: the horizontal force H and the shear resistance Hu of the base
  safe_allow_361.png  合力の偏心作用位置: the resultant V at the eccentricity e on the base width B
  safe_allow_359.png  極限支持力の安全率: the ultimate bearing capacity Qu with the slip surfaces
  safe_allow_363.png  段切り面の安全率: a stepped base with the slip plane from the step
  safe_option_197.png 安定計算ｵﾌﾟｼｮﾝ, slope position: level ground
  safe_option_199.png, _201.png  the slope left / right of a footing whose step runs along the axis
  safe_option_384.png, _385.png  the slope at the start / end side of a footing stepped across it
  safe_option_220.png base shapes: strip, square, rectangle (their parts are click targets)
  safe_option_352.png base widths for sliding: full, by the load inclination, the lowest face, the
                      horizontal faces (click targets)

    tools/draw_stability_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

Only the standard library (bitmap_canvas.py beside this script).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import GLYPHS, Canvas  # noqa: E402
from resource_folders import resource_path  # noqa: E402

# The letters these pictures add to the canvas font (5 x 7, drawn by hand).
GLYPHS.update({
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "c": ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
    "o": ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
})

PALETTE = {
    "white": (255, 255, 255),
    "ink": (0, 0, 0),
    "concrete": (215, 215, 210),
    "soil": (200, 175, 125),
    "dim": (0, 0, 160),
    "force": (190, 0, 0),
    "reaction": (255, 205, 150),
    "mark": (0, 130, 0),
}


def canvas(width, height):
    return Canvas(width, height, PALETTE)


def box(c, x0, y0, x1, y1, fill="concrete"):
    """A filled rectangle x0 <= x <= x1, y0 <= y <= y1 with its outline."""
    c.rect(x0, y0, x1 + 1, y1 + 1, fill)
    c.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], "ink")


def shape(c, points, fill="concrete"):
    c.polygon(points, fill)
    c.outline(points, "ink")


def arrow(c, x0, y0, x1, y1, colour, head=5):
    """A line from (x0, y0) to (x1, y1) with its head at the end."""
    c.line(x0, y0, x1, y1, colour)
    angle = math.atan2(y1 - y0, x1 - x0)
    left = (x1 - head * math.cos(angle - 0.45), y1 - head * math.sin(angle - 0.45))
    right = (x1 - head * math.cos(angle + 0.45), y1 - head * math.sin(angle + 0.45))
    c.polygon([(x1 + 0.5, y1 + 0.5), (left[0] + 0.5, left[1] + 0.5), (right[0] + 0.5, right[1] + 0.5)], colour)


def dimension(c, x0, x1, y, text, colour="dim"):
    """A horizontal dimension line with arrows at both ends and its text above the middle."""
    arrow(c, (x0 + x1) // 2, y, x0, y, colour)
    arrow(c, (x0 + x1) // 2, y, x1, y, colour)
    c.line(x0, y - 4, x0, y + 4, colour)
    c.line(x1, y - 4, x1, y + 4, colour)
    c.text((x0 + x1) // 2 - 3 * len(text), y - 10, text, 1, colour)


def dashed(c, x0, y0, x1, y1, colour, on=4, off=3):
    length = math.hypot(x1 - x0, y1 - y0)
    steps = int(length)
    for i in range(steps):
        if i % (on + off) < on:
            t = i / max(steps, 1)
            c.put(int(x0 + (x1 - x0) * t + 0.5), int(y0 + (y1 - y0) * t + 0.5), colour)


def pier(c, left, right, top, bottom, column_half=12, column_top=12):
    """Ground line, a footing from left to right and top to bottom, the column on its middle."""
    mid = (left + right) // 2
    box(c, left, top, right, bottom)
    box(c, mid - column_half, column_top, mid + column_half, top)


# ---- 許容値 ----

def allow_ground_reaction():
    c = canvas(150, 150)
    c.rect(0, 70, 150, 78, "soil")
    pier(c, 25, 125, 50, 78)
    # The trapezoid of the ground reaction, q1 at the left, q2 at the right.
    shape(c, [(25, 82), (125, 82), (125, 96), (25, 118)], "reaction")
    for x in range(32, 125, 12):
        depth = 118 - (x - 25) * (118 - 96) / 100
        arrow(c, x, int(depth) - 1, x, 84, "force", head=4)
    c.text(14, 122, "q1", 1, "dim")
    c.text(122, 100, "q2", 1, "dim")
    return c


def allow_sliding():
    c = canvas(150, 150)
    c.rect(0, 88, 150, 140, "soil")
    c.line(0, 88, 149, 88, "ink")
    pier(c, 30, 120, 62, 88)
    arrow(c, 40, 40, 100, 40, "force")
    c.text(104, 36, "H", 1, "force")
    arrow(c, 110, 94, 40, 94, "mark")
    c.text(56, 100, "Hu", 1, "mark")
    return c


def allow_eccentricity():
    c = canvas(150, 150)
    c.rect(0, 84, 150, 140, "soil")
    pier(c, 25, 125, 60, 84)
    # The centre line, the resultant V at e from it.
    for y in range(10, 112, 6):
        c.line(75, y, 75, y + 3, "ink")
    arrow(c, 96, 20, 96, 58, "force")
    c.text(100, 24, "V", 1, "force")
    dimension(c, 75, 96, 100, "e")
    dimension(c, 25, 125, 124, "B")
    return c


def allow_ultimate():
    c = canvas(150, 150)
    c.rect(0, 60, 150, 150, "soil")
    c.line(0, 60, 149, 60, "ink")
    pier(c, 45, 105, 44, 66, column_top=22)
    arrow(c, 75, 2, 75, 20, "force")
    c.text(80, 6, "Qu", 1, "force")
    # The slip surfaces: the wedge under the base down to its apex, then on each side a curve that
    # leaves the apex outward and rises to the ground beyond the footing.
    apex = (75, 94)
    for sign in (-1, 1):
        dashed(c, 75 + sign * 30, 66, apex[0], apex[1], "dim", on=3, off=2)
        points = [(75 + sign * 72 * t, 94 - 34 * t * t) for t in (i / 12.0 for i in range(13))]
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            dashed(c, xa, ya, xb, yb, "dim", on=3, off=2)
    return c


def allow_step_face():
    c = canvas(150, 150)
    c.rect(0, 40, 150, 150, "soil")
    # A footing stepped down to the right: the upper tread on the left, the lower part on the right.
    shape(c, [(20, 40), (130, 40), (130, 92), (75, 92), (75, 70), (20, 70)])
    box(c, 63, 10, 87, 40)
    # The slip plane from the foot of the step face down to the left.
    dashed(c, 75, 92, 24, 132, "force")
    c.text(36, 114, "L", 1, "force")
    c.text(76, 78, "C", 1, "dim")
    return c


# ---- 安定計算ｵﾌﾟｼｮﾝ: the slope across the step ----

# The slope pictures fill the 256 x 256 block the option page copies into each picture: drawn on a
# 140 x 110 grid, scaled by SLOPE_SCALE and moved by SLOPE_LEFT and SLOPE_TOP, the soil carried to
# the picture's edges.
SLOPE_SIZE = 256
SLOPE_SCALE = 1.8
SLOPE_LEFT = 2
SLOPE_TOP = 20


def _sx(x):
    return round(x * SLOPE_SCALE) + SLOPE_LEFT


def _sy(y):
    return round(y * SLOPE_SCALE) + SLOPE_TOP


def slope_picture(side, stepped):
    """side 0 level ground, -1 the slope falls to the left, 1 to the right; stepped: the footing's
    step seen in the picture (a footing stepped across the bridge axis)."""
    c = canvas(SLOPE_SIZE, SLOPE_SIZE)
    ground = _sy(58)
    edge = SLOPE_SIZE - 1
    if side == 0:
        c.rect(0, ground, SLOPE_SIZE, SLOPE_SIZE, "soil")
        c.line(0, ground, edge, ground, "ink")
    else:
        toe = _sx(36) if side < 0 else _sx(104)
        far = 0 if side < 0 else edge
        near = edge if side < 0 else 0
        foot = _sy(104)
        c.polygon([(toe, ground), (near, ground), (near, SLOPE_SIZE), (far, SLOPE_SIZE), (far, foot)], "soil")
        c.line(toe, ground, far, foot, "ink")
        c.line(toe, ground, near, ground, "ink")
    if stepped:
        shape(c, [(_sx(x), _sy(y)) for x, y in [(44, 46), (96, 46), (96, 80), (70, 80), (70, 66), (44, 66)]])
    else:
        box(c, _sx(44), _sy(46), _sx(96), _sy(70))
    box(c, _sx(62), _sy(8), _sx(78), _sy(46))
    return c


# ---- the base shapes (click targets in the picture's pixels) ----

def base_shapes():
    c = canvas(270, 210)
    # Strip (12-87): a long strip with break marks at both ends.
    box(c, 34, 20, 64, 170)
    for y in (20, 170):
        c.line(30, y - 3, 68, y + 3, "white")
    c.text(28, 190, "B", 1, "dim")
    # Square (95-168).
    box(c, 102, 60, 160, 118)
    # Rectangle (175-248).
    box(c, 186, 30, 238, 180)
    return c


# ---- the base width for sliding (click targets in the picture's pixels) ----

def base_widths():
    c = canvas(460, 130)
    panels = [(20, 110), (130, 240), (250, 340), (355, 445)]
    for index, (x0, x1) in enumerate(panels):
        # A footing stepped up to the right: the lowest face on the left two thirds.
        step = x0 + (x1 - x0) * 2 // 3
        c.rect(x0, 30, x1 + 1, 96, "soil")
        shape(c, [(x0 + 4, 34), (x1 - 4, 34), (x1 - 4, 60), (step + 6, 60), (step, 74), (x0 + 4, 74)])
        y = 86
        if index == 0:
            dimension(c, x0 + 4, x1 - 4, y, "")
        elif index == 1:
            arrow(c, x0 + 16, 20, x0 + 30, 44, "force")
            dimension(c, x0 + 4, step - 8, y, "")
        elif index == 2:
            dimension(c, x0 + 4, step, y, "")
        else:
            dimension(c, x0 + 4, step, y, "")
            dimension(c, step + 6, x1 - 4, 68, "")
    return c


PICTURES = {
    "safe_allow_355.png": allow_ground_reaction,
    "safe_allow_357.png": allow_sliding,
    "safe_allow_361.png": allow_eccentricity,
    "safe_allow_359.png": allow_ultimate,
    "safe_allow_363.png": allow_step_face,
    "safe_option_197.png": lambda: slope_picture(0, False),
    "safe_option_199.png": lambda: slope_picture(-1, False),
    "safe_option_201.png": lambda: slope_picture(1, False),
    "safe_option_384.png": lambda: slope_picture(-1, True),
    "safe_option_385.png": lambda: slope_picture(1, True),
    "safe_option_220.png": base_shapes,
    "safe_option_352.png": base_widths,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for name, draw in PICTURES.items():
        draw().write_png(resource_path("bitmaps", name, folder))


if __name__ == "__main__":
    main()
