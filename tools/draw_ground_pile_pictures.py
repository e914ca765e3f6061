#!/usr/bin/env python3
"""Draws the pictures of the ground-data and pile-reaction dialogs:

  ground_data_383.png  地盤ﾃﾞｰﾀ (367, 638): the footing embedded h1 in the surcharge soil and h2 in
                       the bearing ground
  ground_data_379.png  地盤ﾃﾞｰﾀ (373): the same beside a slope of angle β with the front margin b
  ground_data_382.png  地盤ﾃﾞｰﾀ (377): the slope picture with the footing width B
  pile_react_290.png, _292.png  杭反力の設定 per pile row (697), bridge axis / across it: the pile rows
                       numbered from the start side, R, H and M at a pile head as positive
  pile_react_300.png, _299.png  杭反力の設定 per pile (698), bridge axis / across it: the same with
                       the plan of the piles, rows N and the place M in a row

  earth_force_810.png  土圧力の設定 of the column (808): the earth pressure behind the step on the
                       column, triangular up to H, its forces Pv, Ph acting at y
  earth_force_291.png  土圧力の設定 of stability and footing (644): pv, ph on the step at y

    tools/draw_ground_pile_pictures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

Only the standard library (bitmap_canvas.py and draw_stability_pictures.py beside this script).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bitmap_canvas import GLYPHS  # noqa: E402
from draw_stability_pictures import arrow, box, canvas, dashed, dimension  # noqa: E402
from resource_folders import resource_path  # noqa: E402

GLYPHS.update({
    "h": ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "p": ["00000", "00000", "11110", "10001", "11110", "10000", "10000"],
    "v": ["00000", "00000", "10001", "10001", "10001", "01010", "00100"],
    "y": ["00000", "00000", "10001", "10001", "01111", "00001", "01110"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    "β": ["01100", "10010", "10100", "10010", "10001", "11110", "10000"],
})


def vertical_dimension(c, x, y0, y1, text, colour="dim"):
    """A vertical dimension line with arrows at both ends and its text at the right of the middle."""
    arrow(c, x, (y0 + y1) // 2, x, y0, colour, head=4)
    arrow(c, x, (y0 + y1) // 2, x, y1, colour, head=4)
    c.line(x - 3, y0, x + 3, y0, colour)
    c.line(x - 3, y1, x + 3, y1, colour)
    c.text(x + 4, (y0 + y1) // 2 - 3, text, 1, colour)


def embedded_footing(slope):
    """The footing in the surcharge soil over the bearing ground; with slope, the ground falls away
    in front of the footing at the angle beta, b from the footing's front edge."""
    c = canvas(170, 130)
    c.add_colour("bearing", (170, 140, 95))
    ground, layer, base = 40, 70, 92
    left, right = 30, 100
    # Surcharge soil down to the layer line, the bearing ground below it.
    if slope:
        front = right + 18
        c.polygon([(0, ground), (front, ground), (169, ground + 58), (169, 129), (0, 129)], "soil")
        c.polygon([(0, layer), (front + 18, layer), (169, layer + 30), (169, 129), (0, 129)], "bearing")
        dashed(c, front, ground, 169, ground, "ink")
        c.text(front + 24, ground + 4, "β", 1, "ink")
        dimension(c, right, front, ground - 8, "b")
    else:
        c.rect(0, ground, 170, 130, "soil")
        c.rect(0, layer, 170, 130, "bearing")
    c.line(0, ground, 169 if not slope else right + 18, ground, "ink")
    box(c, left, base - 26, right, base)
    box(c, (left + right) // 2 - 8, 8, (left + right) // 2 + 8, base - 26)
    vertical_dimension(c, 14, ground, layer, "h1")
    vertical_dimension(c, 14, layer, base, "h2")
    return c


def ground_383():
    return embedded_footing(False)


def ground_379():
    return embedded_footing(True)


def ground_382():
    c = embedded_footing(True)
    dimension(c, 30, 100, 104, "B")
    return c


def moment_arrow(c, x, y, radius, colour):
    """A clockwise arc round (x, y) with its head at the end."""
    for step in range(0, 241, 3):
        a = math.radians(150 - step)
        c.put(int(x + radius * math.cos(a) + 0.5), int(y - radius * math.sin(a) + 0.5), colour)
    end = math.radians(150 - 240)
    ex, ey = x + radius * math.cos(end), y - radius * math.sin(end)
    arrow(c, int(ex + 3), int(ey - 3), int(ex), int(ey), colour, head=5)


def pile_elevation(height, rows, wide):
    """The footing on its piles, rows numbered 1 to N from the start side, and R, H, M as positive at
    the head of the first pile."""
    c = canvas(196, height)
    left, right = (18, 178) if wide else (38, 158)
    top, bottom = 40, 66
    box(c, (left + right) // 2 - 10, 4, (left + right) // 2 + 10, top)
    box(c, left, top, right, bottom)
    span = (right - left - 30) / (rows - 1)
    for i in range(rows):
        x = int(left + 15 + i * span)
        box(c, x - 4, bottom, x + 4, bottom + 70, "white")
        c.text(x - 2, bottom + 74, str(i + 1), 1, "ink")
    x = left + 15
    arrow(c, x, bottom + 4, x, bottom + 30, "force")
    c.text(x + 7, bottom + 22, "R", 1, "force")
    arrow(c, x - 16, bottom + 40, x + 16, bottom + 40, "force")
    c.text(x + 19, bottom + 37, "H", 1, "force")
    moment_arrow(c, x, bottom + 56, 9, "mark")
    c.text(x + 13, bottom + 52, "M", 1, "mark")
    return c


def pile_plan(c, top, rows, per_row):
    """The plan of the piles below the elevation: rows N across, the place M in a row upwards."""
    left, right = 30, 166
    box(c, left, top, right, top + 70, "concrete")
    span = (right - left - 30) / (rows - 1)
    for i in range(rows):
        x = int(left + 15 + i * span)
        for j in range(per_row):
            y = top + 60 - j * 22
            box(c, x - 4, y - 4, x + 4, y + 4, "white")
    c.text(left, top + 74, "N", 1, "dim")
    arrow(c, left + 10, top + 77, right - 10, top + 77, "dim", head=4)
    c.text(right + 6, top + 30, "M", 1, "dim")
    arrow(c, right + 4, top + 64, right + 4, top + 6, "dim", head=4)
    return c


def pile_290():
    return pile_elevation(180, 4, True)


def pile_292():
    return pile_elevation(180, 3, False)


def pile_300():
    return pile_plan(pile_elevation(275, 4, True), 190, 4, 3)


def pile_299():
    return pile_plan(pile_elevation(275, 3, False), 190, 3, 3)


def step_pressure(column):
    """The stepped footing with the soil behind the step; the pressure on the column up to H
    (column) or on the step (footing), the forces positive as drawn at the height y."""
    c = canvas(196, 150)
    c.add_colour("pressure", (255, 205, 150))
    base, step_top = 130, 100
    c.rect(90 if column else 120, 60 if column else step_top - 10, 196, base, "soil")
    box(c, 20, step_top, 120, base)           # the lower part of the footing
    box(c, 120, step_top + 15, 180, base)      # the raised side, the soil above it
    box(c, 60, 10, 90, step_top)               # the column
    top = 60 if column else step_top - 10
    face = 90 if column else 120
    bottom = step_top if column else base
    c.polygon([(face, top), (face, bottom), (face + 26, bottom)], "pressure")
    c.outline([(face, top), (face, bottom), (face + 26, bottom)], "force")
    y_at = bottom - (bottom - top) // 3
    arrow(c, face + 40, y_at, face + 2, y_at, "force")
    c.text(face + 42, y_at - 10, "Ph" if column else "ph", 1, "force")
    arrow(c, face + 12, y_at - 24, face + 12, y_at - 4, "force")
    c.text(face + 16, y_at - 28, "Pv" if column else "pv", 1, "force")
    vertical_dimension(c, 10 if column else 8, y_at, base, "y")
    if column:
        vertical_dimension(c, 48, top, step_top, "H")
    return c


def earth_810():
    return step_pressure(True)


def earth_291():
    return step_pressure(False)


PICTURES = {
    "earth_force_810.png": earth_810,
    "earth_force_291.png": earth_291,
    "ground_data_383.png": ground_383,
    "ground_data_379.png": ground_379,
    "ground_data_382.png": ground_382,
    "pile_react_290.png": pile_290,
    "pile_react_292.png": pile_292,
    "pile_react_300.png": pile_300,
    "pile_react_299.png": pile_299,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    for name, draw in PICTURES.items():
        draw().write_png(resource_path("bitmaps", name, folder))


if __name__ == "__main__":
    main()
