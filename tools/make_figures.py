#!/usr/bin/env python3
"""Draws the report's explanatory figures as placeable Windows metafiles (WMF).

    tools/make_figures.py [folder]    (default: their places in resources/, as tools/resource_folders.py says)

Writes FigVolumeData.wmf (the excavation around the footing: ground slope α, excavation depth H,
margin d, slope 1:n), ExpLevel2Lp.wmf (the ultimate displacement of the column with its plastic
hinge), the figures of the input data of the members and the foundation (MEMBER_INPUT_FIGURES
below: bearing positions on the cap beam, the heights of the column, the superstructure's inertia
data, the pile inclination, the level-2 foundation reactions and the ground at the footing) and the
earth-pressure formulas behind the footing step that the forces chapter prints
(EARTH_PRESSURE_FIGURES: ExpEpActive*.wmf, ExpEpPassive*.wmf, 100 mm wide and 25, 18 or 12 mm high,
and ExpEp2.wmf, the pressures of entered coefficients Kv and Kh, 100 × 12 mm,
as their boxes), the stepped rock face check of the stability chapter (ROCK_FACE_FIGURES:
FigCutTarvo.wmf 90 × 30 mm and the formulas ExpCutTarvo1.wmf to ExpCutTarvo4.wmf, 90 mm wide and 6,
6, 13, 13 mm high) and the figures of the input data's design conditions (input_data_figures.py:
surcharge soil, water level, earth pressure, superstructure reactions, arbitrary loads, the body's
dimensions) and the formulas of the column's level-2 write-ups (level2_formula_figures.py). The files use only the records the programs' own player draws: window origin and extent,
pens, brushes and fonts made, selected and deleted, text colour, background mode and alignment,
lines, polylines, polygons, rectangles, ellipses, arcs and texts. Units are 0.1 mm (254 to the
inch). Only the standard library is used, so the figures can be drawn again anywhere.
"""
import math
import os
import struct
import sys
from resource_folders import resource_path

UNITS_PER_INCH = 254  # 0.1 mm

# Record functions.
META_SETBKMODE = 0x0102
META_SETMAPMODE = 0x0103
META_SETTEXTALIGN = 0x012E
META_SELECTOBJECT = 0x012D
META_DELETEOBJECT = 0x01F0
META_SETTEXTCOLOR = 0x0209
META_SETWINDOWORG = 0x020B
META_SETWINDOWEXT = 0x020C
META_LINETO = 0x0213
META_MOVETO = 0x0214
META_CREATEPENINDIRECT = 0x02FA
META_CREATEFONTINDIRECT = 0x02FB
META_CREATEBRUSHINDIRECT = 0x02FC
META_POLYGON = 0x0324
META_POLYLINE = 0x0325
META_ELLIPSE = 0x0418
META_RECTANGLE = 0x041B
META_TEXTOUT = 0x0521
META_ARC = 0x0817

TA_BASELINE = 24
TA_CENTER = 6
TRANSPARENT = 1
SHIFTJIS_CHARSET = 128
ANSI_CHARSET = 0


def rgb(r, g, b):
    return r | g << 8 | b << 16


class Metafile:
    """The records of one figure; objects take the lowest free slot, as the devices give them."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.records = []
        self.slots = []
        self.record(META_SETMAPMODE, 8)  # MM_ANISOTROPIC: the window below scales onto the frame
        self.record(META_SETWINDOWORG, 0, 0)
        self.record(META_SETWINDOWEXT, height, width)
        self.record(META_SETBKMODE, TRANSPARENT)

    def record(self, function, *words, raw=b""):
        params = struct.pack("<%dh" % len(words), *words) + raw
        if len(params) % 2:
            params += b"\0"
        size = 3 + len(params) // 2
        self.records.append(struct.pack("<IH", size, function) + params)

    def create(self, function, raw):
        slot = self.slots.index(False) if False in self.slots else len(self.slots)
        if slot == len(self.slots):
            self.slots.append(True)
        else:
            self.slots[slot] = True
        self.record(function, raw=raw)
        return slot

    def delete(self, slot):
        self.record(META_DELETEOBJECT, slot)
        self.slots[slot] = False

    def pen(self, width=3, colour=0, style=0):
        return self.create(META_CREATEPENINDIRECT, struct.pack("<HhhI", style, width, 0, colour))

    def brush(self, colour, style=0):
        return self.create(META_CREATEBRUSHINDIRECT, struct.pack("<HIh", style, colour, 0))

    def font(self, height, face, charset, italic=False, weight=400):
        face_bytes = face.encode("cp932")[:31] + b"\0"
        raw = struct.pack("<hhhhhBBBBBBBB", -height, 0, 0, 0, weight, int(italic), 0, 0, charset, 0, 0, 0, 1)
        return self.create(META_CREATEFONTINDIRECT, raw + face_bytes)

    def select(self, slot):
        self.record(META_SELECTOBJECT, slot)

    def text_colour(self, colour):
        self.record(META_SETTEXTCOLOR, raw=struct.pack("<I", colour))

    def text_align(self, align):
        self.record(META_SETTEXTALIGN, align)

    def line(self, x1, y1, x2, y2):
        self.record(META_MOVETO, y1, x1)
        self.record(META_LINETO, y2, x2)

    def polyline(self, points):
        self.record(META_POLYLINE, len(points), *[c for p in points for c in p])

    def polygon(self, points):
        self.record(META_POLYGON, len(points), *[c for p in points for c in p])

    def rectangle(self, left, top, right, bottom):
        self.record(META_RECTANGLE, bottom, right, top, left)

    def ellipse(self, left, top, right, bottom):
        self.record(META_ELLIPSE, bottom, right, top, left)

    def arc(self, left, top, right, bottom, start, end):
        """Counter-clockwise from the ray through start to the ray through end."""
        self.record(META_ARC, end[1], end[0], start[1], start[0], bottom, right, top, left)

    def text(self, x, y, string, encoding):
        data = string.encode(encoding)
        self.record(META_TEXTOUT, len(data), raw=data + (b"\0" if len(data) % 2 else b"") + struct.pack("<hh", y, x))

    def arrow(self, x1, y1, x2, y2, size=14):
        """A line with a filled head at its second end."""
        self.line(x1, y1, x2, y2)
        a = math.atan2(y2 - y1, x2 - x1)
        h = math.atan(2 / 7)
        left = (round(x2 - size * math.cos(a - h)), round(y2 - size * math.sin(a - h)))
        right = (round(x2 - size * math.cos(a + h)), round(y2 - size * math.sin(a + h)))
        self.polygon([(x2, y2), left, right])

    def bytes(self):
        body = b"".join(self.records) + struct.pack("<IH", 3, 0)
        max_record = max(len(r) // 2 for r in self.records)
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, 9 + len(body) // 2, len(self.slots), max_record, 0)
        words = struct.unpack("<10H", struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, self.width, self.height,
                                                            UNITS_PER_INCH, 0))
        checksum = 0
        for w in words:
            checksum ^= w
        placeable = struct.pack("<IHhhhhHIH", 0x9AC6CDD7, 0, 0, 0, self.width, self.height, UNITS_PER_INCH, 0,
                                checksum)
        return placeable + header + body


def label(mf, x, y, string, italic_font, symbol_font):
    """A symbol of the figure: Greek letters in the Japanese face, Latin ones in italic serif."""
    if all(ord(c) < 128 for c in string):
        mf.select(italic_font)
        mf.text(x, y, string, "latin-1")
    else:
        mf.select(symbol_font)
        mf.text(x, y, string, "cp932")


def volume_data():
    """The excavation around the footing, 60 × 35 mm: the ground sloping at α, the pit's walls at 1:n
    from a margin d beside the footing, the depth H from the footing's underside under the column to
    the ground."""
    mf = Metafile(600, 350)
    outline = mf.pen(3)
    thin = mf.pen(0)
    dashed = mf.pen(0, style=2)
    concrete = mf.brush(rgb(220, 220, 220))
    hollow = mf.brush(0, style=1)
    black = mf.brush(0)
    italic = mf.font(42, "Times New Roman", ANSI_CHARSET, italic=True)
    symbol = mf.font(42, "ＭＳ 明朝", SHIFTJIS_CHARSET)
    mf.text_colour(0)
    mf.text_align(TA_BASELINE | TA_CENTER)

    ground_y = lambda x: round(110 + (x - 20) * math.tan(math.radians(8)))  # falls to the right at α
    bottom, footing_top = 300, 250
    left_toe, right_toe = 160, 420      # the pit's bottom: the footing's edges ± d
    footing_left, footing_right = 210, 370
    column_left, column_right = 260, 320
    n = 0.4                             # 1 : n, horizontal per vertical
    # The pit's walls rise from the toes at 1 : n until they meet the ground.
    def wall_top(x0, direction):
        x = x0
        while (bottom - ground_y(x)) > (x - x0) * direction / n:
            x += direction
        return x
    left_top, right_top = wall_top(left_toe, -1), wall_top(right_toe, 1)
    wall_x = lambda y: round(right_toe + (bottom - y) * n)  # the right wall at a height

    # Ground and pit.
    mf.select(outline)
    mf.select(hollow)
    mf.polyline([(10, ground_y(10)), (left_top, ground_y(left_top))])
    mf.polyline([(right_top, ground_y(right_top)), (590, ground_y(590))])
    mf.polyline([(left_top, ground_y(left_top)), (left_toe, bottom), (right_toe, bottom), (right_top, ground_y(right_top))])
    mf.select(dashed)
    mf.line(left_top, ground_y(left_top), right_top, ground_y(right_top))
    # Footing and column.
    mf.select(outline)
    mf.select(concrete)
    mf.rectangle(footing_left, footing_top, footing_right, bottom)
    mf.rectangle(column_left, 40, column_right, footing_top)

    # α: a level line from the ground and the angle between it and the ground.
    mf.select(thin)
    mf.select(black)
    mf.line(10, ground_y(10), 100, ground_y(10))
    mf.arc(10 - 80, ground_y(10) - 80, 10 + 80, ground_y(10) + 80, (100, ground_y(100)), (100, ground_y(10)))
    label(mf, 80, ground_y(10) - 10, "α", italic, symbol)

    # H: from the footing's underside under the column up to the ground, right of the column.
    x = column_right + 30
    middle = (bottom + ground_y(x)) // 2
    mf.arrow(x, middle, x, ground_y(x))
    mf.arrow(x, middle, x, bottom)
    label(mf, x + 24, (ground_y(x) + footing_top) // 2 + 14, "H", italic, symbol)

    # d: the margins beside the footing, under the pit's floor.
    for a, b in ((left_toe, footing_left), (footing_right, right_toe)):
        mf.line(a, bottom, a, bottom + 30)
        mf.line(b, bottom, b, bottom + 30)
        mf.arrow((a + b) // 2, bottom + 22, a, bottom + 22, 10)
        mf.arrow((a + b) // 2, bottom + 22, b, bottom + 22, 10)
        label(mf, (a + b) // 2, bottom + 22 + 30, "d", italic, symbol)

    # 1 : n against the right wall, inside the pit.
    low, high = 285, 225
    mf.polyline([(wall_x(low), low), (wall_x(low), high), (wall_x(high), high)])
    label(mf, wall_x(low) - 16, (low + high) // 2 + 14, "1", italic, symbol)
    label(mf, (wall_x(low) + wall_x(high)) // 2, high - 8, "n", italic, symbol)

    for slot in (outline, thin, dashed, concrete, hollow, black, italic, symbol):
        mf.delete(slot)
    return mf


def level2_lp():
    """The ultimate displacement, 80 × 12 mm: on the left the column bending about its plastic hinge
    of length Lp at the base, displaced by δu at the height h of the inertia force; on the right the
    formula δu = δy + (φu − φy) Lp (h − Lp / 2)."""
    mf = Metafile(800, 120)
    outline = mf.pen(2)
    thin = mf.pen(0)
    red = mf.pen(0, rgb(255, 0, 0))
    hinge = mf.brush(rgb(192, 192, 192))
    hollow = mf.brush(0, style=1)
    black = mf.brush(0)
    italic = mf.font(34, "Times New Roman", ANSI_CHARSET, italic=True)
    small = mf.font(22, "Times New Roman", ANSI_CHARSET, italic=True)
    symbol = mf.font(34, "ＭＳ 明朝", SHIFTJIS_CHARSET)
    symbol_small = mf.font(22, "ＭＳ 明朝", SHIFTJIS_CHARSET)
    mf.text_colour(0)
    mf.text_align(TA_BASELINE)

    # The column from its base (y 110) to the inertia force (y 30), the hinge zone shaded at its foot.
    mf.select(outline)
    mf.select(hollow)
    mf.line(10, 110, 120, 110)
    mf.rectangle(55, 30, 85, 110)
    mf.select(hinge)
    mf.rectangle(55, 88, 85, 110)
    # The deflected axis: straight above the hinge, turned about it, displaced δu at the top.
    mf.select(red)
    mf.polyline([(70, 110), (70, 99), (100, 30)])
    mf.select(thin)
    mf.select(black)
    mf.arrow(70, 22, 100, 22, 8)
    mf.select(symbol_small)
    mf.text(104, 26, "δ", "cp932")
    mf.select(small)
    mf.text(116, 30, "u", "latin-1")
    # Lp beside the hinge, h from the base to the force.
    mf.line(30, 88, 50, 88)
    mf.line(30, 110, 50, 110)
    mf.arrow(38, 99, 38, 88, 6)
    mf.arrow(38, 99, 38, 110, 6)
    mf.text(6, 106, "Lp", "latin-1")
    mf.line(90, 30, 122, 30)
    mf.arrow(116, 70, 116, 30, 8)
    mf.arrow(116, 70, 116, 110, 8)
    mf.text(122, 78, "h", "latin-1")

    # The formula, its subscripts smaller and lower.
    x, y = 150, 74
    def put(string, font, encoding, dy=0, advance=None):
        nonlocal x
        mf.select(font)
        mf.text(x, y + dy, string, encoding)
        x += advance if advance is not None else 19 * len(string)
    put("δ", symbol, "cp932", advance=22)
    put("u", small, "latin-1", 6, 14)
    put(" = ", italic, "latin-1", advance=46)
    put("δ", symbol, "cp932", advance=22)
    put("y", small, "latin-1", 6, 14)
    put(" + ( ", italic, "latin-1", advance=62)
    put("φ", symbol, "cp932", advance=24)
    put("u", small, "latin-1", 6, 14)
    put(" − ", symbol, "cp932", advance=48)
    put("φ", symbol, "cp932", advance=24)
    put("y", small, "latin-1", 6, 14)
    put(" ) ", italic, "latin-1", advance=40)
    put("L", italic, "latin-1", advance=20)
    put("p", small, "latin-1", 6, 18)
    put(" ( ", italic, "latin-1", advance=36)
    put("h", italic, "latin-1", advance=20)
    put(" − ", symbol, "cp932", advance=48)
    put("L", italic, "latin-1", advance=20)
    put("p", small, "latin-1", 6, 16)
    put(" / 2 )", italic, "latin-1", advance=80)

    for slot in (outline, thin, red, hinge, hollow, black, italic, small, symbol, symbol_small):
        mf.delete(slot)
    return mf


# ---- figures of the input data of the members and the foundation ----

class Pens:
    """The pens, brushes and fonts the input-data figures share; delete() releases them."""

    def __init__(self, mf):
        self.mf = mf
        self.outline = mf.pen(3)
        self.thin = mf.pen(0)
        self.dashed = mf.pen(0, style=2)
        self.concrete = mf.brush(rgb(220, 220, 220))
        self.hollow = mf.brush(0, style=1)
        self.black = mf.brush(0)
        self.italic = mf.font(40, "Times New Roman", ANSI_CHARSET, italic=True)
        self.symbol = mf.font(40, "ＭＳ 明朝", SHIFTJIS_CHARSET)
        mf.text_colour(0)
        mf.text_align(TA_BASELINE | TA_CENTER)

    def body(self):
        """Outlined concrete."""
        self.mf.select(self.outline)
        self.mf.select(self.concrete)

    def lines(self):
        """Thin lines and solid arrow heads."""
        self.mf.select(self.thin)
        self.mf.select(self.black)

    def label(self, x, y, string):
        label(self.mf, x, y, string, self.italic, self.symbol)

    def delete(self):
        for slot in (self.outline, self.thin, self.dashed, self.concrete, self.hollow, self.black, self.italic,
                     self.symbol):
            self.mf.delete(slot)


def dimension(pens, x1, y1, x2, y2, text, tx, ty, size=10):
    """A dimension line with arrow heads at both ends and its label at (tx, ty)."""
    mf = pens.mf
    pens.lines()
    mx, my = (x1 + x2) // 2, (y1 + y2) // 2
    mf.arrow(mx, my, x1, y1, size)
    mf.arrow(mx, my, x2, y2, size)
    pens.label(tx, ty, text)


def moment_arrow(pens, cx, cy, r, text, tx, ty):
    """A moment about (cx, cy): three quarters of a circle ending in an arrow head."""
    mf = pens.mf
    pens.lines()
    mf.arc(cx - r, cy - r, cx + r, cy + r, (cx + r, cy), (cx, cy + r))
    mf.polygon([(cx, cy + r), (cx + 14, cy + r - 8), (cx + 14, cy + r + 8)])
    pens.label(tx, ty, text)


def ground_line(pens, x1, x2, y):
    """The ground surface with short hatching below it."""
    mf = pens.mf
    pens.lines()
    mf.line(x1, y, x2, y)
    for x in range(x1 + 20, x2 - 10, 60):
        mf.line(x, y, x - 16, y + 16)


def superload_shoe_position():
    """The bearings on the cap beam seen along the bridge axis, 80 × 30 mm: the bearing positions X
    from the column centre and the distance d to the previous bearing, the reactions V and H."""
    mf = Metafile(800, 300)
    p = Pens(mf)
    p.body()
    mf.polygon([(60, 90), (740, 90), (740, 140), (520, 190), (280, 190), (60, 140)])
    mf.line(300, 190, 300, 295)
    mf.line(500, 190, 500, 295)
    for x in (170, 400, 630):
        mf.rectangle(x - 22, 72, x + 22, 90)
    mf.select(p.dashed)
    mf.line(400, 20, 400, 298)
    # d from bearing 1 to bearing 2, X from the column centre to bearing 3.
    p.lines()
    for x in (170, 630):
        mf.line(x, 22, x, 68)
    dimension(p, 170, 35, 400, 35, "d", 285, 27)
    dimension(p, 400, 35, 630, 35, "X", 515, 27)
    mf.arrow(660, 44, 660, 70, 10)
    p.label(682, 66, "V")
    mf.arrow(760, 80, 655, 80, 10)
    p.label(770, 72, "H")
    p.delete()
    return mf


def pier_across_axis(pens, footing, column, beam, bearing, superstructure, action_y, action_x):
    """The pier seen across the bridge axis with the superstructure on its bearing (boxes as left,
    top, right, bottom), the action line of the superstructure's inertia force dashed at action_y and
    its arrow from action_x outward."""
    mf = pens.mf
    pens.body()
    for box in (footing, column, beam, bearing):
        mf.rectangle(*box)
    mf.select(pens.hollow)
    mf.rectangle(*superstructure)
    mf.select(pens.dashed)
    mf.line(superstructure[0] - 20, action_y, superstructure[2] + 30, action_y)
    pens.lines()
    mf.arrow(action_x, action_y, superstructure[2] + 45, action_y, 12)


def column_superload_position():
    """The pier across the bridge axis, 60 × 35 mm: the superstructure on its bearing and the height
    Ho of its inertia force above the top of the cap beam."""
    mf = Metafile(600, 350)
    p = Pens(mf)
    pier_across_axis(p, (170, 315, 430, 345), (260, 185, 340, 315), (190, 145, 410, 185), (285, 130, 315, 145),
                     (60, 40, 540, 130), 75, 480)
    p.label(540, 62, "H")
    mf.line(70, 145, 185, 145)
    dimension(p, 110, 75, 110, 145, "Ho", 60, 122)
    p.delete()
    return mf


def column_calc_range():
    """The column between the cap beam and the stepped footing, 60 × 40 mm: the column height Hc
    the calculation takes (here from the lowest part of the footing's top)."""
    mf = Metafile(600, 400)
    p = Pens(mf)
    ground_line(p, 20, 580, 250)
    p.body()
    mf.polygon([(100, 300), (300, 300), (300, 320), (500, 320), (500, 370), (100, 370)])
    mf.polygon([(230, 110), (370, 110), (370, 320), (300, 320), (300, 300), (230, 300)])
    mf.polygon([(130, 60), (470, 60), (470, 90), (370, 110), (230, 110), (130, 90)])
    mf.select(p.dashed)
    mf.line(300, 40, 300, 390)
    p.lines()
    mf.line(375, 110, 450, 110)
    mf.line(505, 320, 540, 320)
    dimension(p, 440, 110, 440, 320, "Hc", 480, 225)
    p.delete()
    return mf


def eq_info_wu():
    """The superstructure's part in the level-2 check, 70 × 45 mm: its weight WU, the inertia force
    acting at the height hU above the column's base, and the eccentric moment Me."""
    mf = Metafile(700, 450)
    p = Pens(mf)
    pier_across_axis(p, (200, 380, 500, 430), (300, 170, 400, 380), (230, 130, 470, 170), (335, 120, 365, 130),
                     (80, 60, 620, 120), 95, 620)
    mf.select(p.dashed)
    mf.line(120, 380, 295, 380)
    p.lines()
    mf.arrow(350, 10, 350, 56, 12)
    p.label(395, 40, "WU")
    dimension(p, 140, 95, 140, 380, "hU", 100, 250)
    moment_arrow(p, 500, 95, 28, "Me", 560, 160)
    p.delete()
    return mf


def pile_angle():
    """The piles under the footing, 80 × 20 mm: the inclination θ of a pile from the vertical."""
    mf = Metafile(800, 200)
    p = Pens(mf)
    p.body()
    mf.rectangle(250, 20, 550, 70)
    mf.rectangle(390, 70, 410, 195)
    mf.polygon([(490, 70), (510, 70), (548, 195), (528, 195)])
    mf.polygon([(290, 70), (310, 70), (272, 195), (252, 195)])
    mf.select(p.dashed)
    mf.line(500, 70, 500, 198)
    mf.line(300, 70, 300, 198)
    p.lines()
    mf.arc(500 - 90, 70 - 90, 500 + 90, 70 + 90, (500, 160), (535, 153))
    mf.arc(300 - 90, 70 - 90, 300 + 90, 70 + 90, (265, 153), (300, 160))
    p.label(565, 165, "θ")
    p.label(235, 165, "θ")
    ground_line(p, 40, 240, 40)
    p.delete()
    return mf


def foundation_reaction(ml):
    """The level-2 forces at the underside of a direct foundation, 60 × 35 mm: the vertical load V
    and the horizontal reaction H with the ground reaction (ml: the moment ML that the uplifting
    footing takes and the width B, the figure of the newest edition)."""
    mf = Metafile(600, 350)
    p = Pens(mf)
    p.body()
    mf.rectangle(150, 180, 450, 260)
    mf.rectangle(250, 40, 350, 180)
    ground_line(p, 20, 145, 180)
    ground_line(p, 455, 580, 180)
    p.lines()
    mf.arrow(300, 2, 300, 38, 12)
    p.label(330, 30, "V")
    if ml:
        mf.polygon([(150, 262), (360, 262), (150, 320)])
        moment_arrow(p, 300, 220, 26, "ML", 390, 235)
        mf.arrow(420, 275, 320, 275, 10)
        p.label(440, 290, "H")
        mf.line(150, 265, 150, 345)
        mf.line(450, 265, 450, 345)
        dimension(p, 150, 335, 450, 335, "B", 300, 328)
    else:
        mf.polygon([(150, 262), (450, 262), (450, 320), (150, 295)])
        mf.arrow(420, 335, 320, 335, 10)
        p.label(440, 345, "H")
        p.label(300, 300, "q")
    p.delete()
    return mf


def ground_at_footing(slope):
    """The footing in its ground, 80 × 35 mm: its embedment h1 in the soil above the supporting
    ground and h2 in the supporting ground; on sloped ground the slope's inclination β and the margin
    b in front of the footing's base to the slope."""
    mf = Metafile(800, 350)
    p = Pens(mf)
    shoulder = 620
    ground_line(p, 20, shoulder if slope else 780, 110)
    mf.select(p.dashed)
    mf.line(20, 190, 720 if slope else 780, 190)
    if slope:
        mf.line(shoulder, 110, 780, 110)
    p.body()
    mf.rectangle(240, 180, 560, 270)
    mf.rectangle(360, 30, 440, 180)
    p.lines()
    mf.line(150, 270, 235, 270)
    dimension(p, 190, 110, 190, 190, "h1", 150, 165)
    dimension(p, 190, 190, 190, 270, "h2", 150, 245)
    if slope:
        # The slope falls from the shoulder at 1 : 0.83 (β 50°) and meets the base level at x 753.
        mf.line(shoulder, 110, 780, 302)
        mf.line(700, 206, 684, 222)
        mf.arc(shoulder - 90, 110 - 90, shoulder + 90, 110 + 90, (678, 180), (710, 110))
        p.label(700, 160, "β")
        mf.line(560, 275, 560, 310)
        mf.line(753, 275, 753, 310)
        dimension(p, 560, 300, 753, 300, "b", 656, 292)
    p.delete()
    return mf


def step_pressure_on_footing():
    """The vertical earth pressure behind the step on the footing's overhang, 100 × 35 mm: the column
    stub, the footing, the pressure spread from the column face to the footing's edge, its vertical
    component Pv, the check section at X from the column face and the width b beyond it."""
    mf = Metafile(1000, 350)
    p = Pens(mf)
    p.body()
    mf.rectangle(60, 20, 180, 170)
    mf.rectangle(60, 170, 900, 270)
    p.lines()
    # The pressure: 90 high at the column face, nothing at the edge.
    mf.select(p.hollow)
    mf.polygon([(180, 170), (180, 80), (900, 170)])
    for x in range(240, 880, 80):
        top = 80 + round(90 * (x - 180) / 720)
        if 170 - top > 18:
            mf.arrow(x, top, x, 168, 12)
    p.lines()
    mf.arrow(300, 30, 300, 90, 14)
    p.label(340, 50, "Pv")
    # The check section.
    mf.select(p.dashed)
    mf.line(420, 60, 420, 320)
    p.lines()
    mf.line(180, 275, 180, 320)
    mf.line(900, 275, 900, 320)
    dimension(p, 180, 305, 420, 305, "X", 300, 295)
    dimension(p, 420, 305, 900, 305, "b", 660, 295)
    p.delete()
    return mf


def footing_overhang(p, width, column_right=180):
    """The column stub and the footing of the reaction figures; the check section dashed at x 420."""
    mf = p.mf
    p.body()
    mf.rectangle(60, 20, column_right, 110)
    mf.rectangle(60, 110, width, 190)
    mf.select(p.dashed)
    mf.line(420, 40, 420, 215)
    p.lines()


def ground_reaction_on_footing(two_widths):
    """The ground reaction on the footing's overhang beyond the check section, 100 × 35 mm: the
    pressure q1 at the section to q2 at the edge over the loaded length L, its resultant S at X from
    the section, and on the right the plan of the width across the direction (B, or B1 and B2)."""
    mf = Metafile(1000, 350)
    p = Pens(mf)
    footing_overhang(p, 700)
    # The pressure under the part beyond the section: q1 at the section, q2 at the edge.
    mf.select(p.hollow)
    mf.polygon([(420, 190), (420, 270), (700, 240), (700, 190)])
    p.lines()
    for x in range(460, 700, 60):
        depth = 270 - round(30 * (x - 420) / 280)
        mf.arrow(x, depth, x, 194, 10)
    p.label(395, 262, "q1")
    p.label(735, 238, "q2")
    mf.arrow(530, 320, 530, 200, 14)
    p.label(560, 335, "S")
    dimension(p, 420, 300, 530, 300, "X", 470, 292)
    dimension(p, 420, 340, 700, 340, "L", 640, 332)
    # The plan across the direction.
    p.body()
    mf.rectangle(800, 40, 900, 300)
    p.lines()
    if two_widths:
        mf.select(p.dashed)
        mf.line(800, 150, 900, 150)
        p.lines()
        dimension(p, 940, 40, 940, 150, "B1", 975, 105)
        dimension(p, 940, 150, 940, 300, "B2", 975, 235)
    else:
        dimension(p, 940, 40, 940, 300, "B", 970, 180)
    mf.line(900, 40, 950, 40)
    mf.line(900, 300, 950, 300)
    p.delete()
    return mf


def pile_reaction_on_footing(level2):
    """The pile reactions beyond the check section, 120 × 35 mm: the column stub, the footing and its
    piles, the reaction PV of a pile at X from the section, Xo from the column face to the section;
    with the horizontal reactions also PH, the pile-head moment Mt and the level Y about which the
    moments are summed."""
    mf = Metafile(1200, 350)
    p = Pens(mf)
    footing_overhang(p, 1000)
    p.body()
    for x in (120, 560, 860):
        mf.rectangle(x - 25, 190, x + 25, 300)
    p.lines()
    for x in (560, 860):
        mf.arrow(x, 320, x, 196, 12)
    p.label(600, 340, "PV")
    mf.line(180, 20, 180, 40)
    dimension(p, 180, 30, 420, 30, "Xo", 300, 22)
    dimension(p, 420, 60, 560, 60, "X", 490, 52)
    dimension(p, 420, 95, 860, 95, "X", 700, 87)
    if level2:
        mf.arrow(860, 250, 960, 250, 12)
        p.label(985, 262, "PH")
        moment_arrow(p, 560, 250, 45, "Mt", 640, 262)
        mf.line(1000, 190, 1060, 190)
        mf.select(p.dashed)
        mf.line(380, 150, 1060, 150)
        p.lines()
        dimension(p, 1040, 150, 1040, 190, "Y", 1080, 182)
    p.delete()
    return mf


MEMBER_INPUT_FIGURES = (
    ("FigEpForFooting.wmf", step_pressure_on_footing),
    ("FigFootingGReact1.wmf", lambda: ground_reaction_on_footing(True)),
    ("FigFootingGReact2.wmf", lambda: ground_reaction_on_footing(False)),
    ("FigFootingPileReact.wmf", lambda: pile_reaction_on_footing(False)),
    ("FigFootingPileReactLV2.wmf", lambda: pile_reaction_on_footing(True)),
    ("FigSuperloadShoePosition.wmf", superload_shoe_position),
    ("FigColumnSuperloadPos.wmf", column_superload_position),
    ("FigColumnCalcRange.wmf", column_calc_range),
    ("FigEqInfoWu.wmf", eq_info_wu),
    ("FigPileAngle.wmf", pile_angle),
    ("FigLV2FoundReact.wmf", lambda: foundation_reaction(False)),
    ("FigLV2FoundReactH14.wmf", lambda: foundation_reaction(True)),
    ("FigGraundFlat.wmf", lambda: ground_at_footing(False)),
    ("FigGraundSlope.wmf", lambda: ground_at_footing(True)),
)



# ---- formulas: a small box layout of runs, sub- and superscripts, fractions and roots ----

def advance(string, height):
    """The width a run takes in the player's fonts: Greek and Japanese full width, narrow Latin
    letters and punctuation a third, the rest of Latin six tenths (the serif faces are wide)."""
    width = 0.0
    for c in string:
        if ord(c) >= 0x100 and c not in "−":
            width += 1.0
        elif c in "ijlt()[]{},.·:;' ":
            width += 0.36
        elif c in "−+=":
            width += 0.75
        else:
            width += 0.6
    return round(width * height)


class Run:
    """A text in one style: 'i' italic serif (symbols), 'r' upright serif (digits, operators,
    functions), 'j' the Japanese face (Greek letters, Japanese words)."""

    def __init__(self, string, style="i", scale=1.0):
        self.string, self.style, self.scale = string, style, scale

    def measure(self, h):
        size = round(h * self.scale)
        return advance(self.string, size), round(0.8 * size), round(0.25 * size)

    def draw(self, fig, x, base, h):
        fig.put(x, base, self.string, self.style, round(h * self.scale))


class Row:
    def __init__(self, *items, gap=0):
        self.items = [Run(i) if isinstance(i, str) else i for i in items]
        self.gap = gap

    def measure(self, h):
        width, ascent, descent = 0, 0, 0
        for item in self.items:
            w, a, d = item.measure(h)
            width += w + self.gap
            ascent, descent = max(ascent, a), max(descent, d)
        return width - (self.gap if self.items else 0), ascent, descent

    def draw(self, fig, x, base, h):
        for item in self.items:
            item.draw(fig, x, base, h)
            x += item.measure(h)[0] + self.gap


class Script:
    """A subscript (down) or a superscript (up) at six tenths of the size."""

    def __init__(self, item, up=False):
        self.item = Run(item) if isinstance(item, str) else item
        self.up = up

    def shift(self, h):
        return -round(0.45 * h) if self.up else round(0.25 * h)

    def measure(self, h):
        w, a, d = self.item.measure(round(0.6 * h))
        s = self.shift(h)
        return w + round(0.05 * h), max(0, a - s), max(0, d + s)

    def draw(self, fig, x, base, h):
        self.item.draw(fig, x + round(0.05 * h), base + self.shift(h), round(0.6 * h))


class Frac:
    """Numerator over denominator with a bar at the height of the operators' middle."""

    def __init__(self, top, bottom):
        self.top = Run(top) if isinstance(top, str) else top
        self.bottom = Run(bottom) if isinstance(bottom, str) else bottom

    def measure(self, h):
        wt, at, dt = self.top.measure(h)
        wb, ab, db = self.bottom.measure(h)
        axis = round(0.3 * h)
        gap = round(0.12 * h)
        return max(wt, wb) + round(0.3 * h), axis + gap + dt + at, gap + ab + db - axis

    def draw(self, fig, x, base, h):
        width = self.measure(h)[0]
        wt, _, dt = self.top.measure(h)
        wb, ab, _ = self.bottom.measure(h)
        axis = base - round(0.3 * h)
        gap = round(0.12 * h)
        fig.mf.line(x + round(0.1 * h), axis, x + width - round(0.1 * h), axis)
        self.top.draw(fig, x + (width - wt) // 2, axis - gap - dt, h)
        self.bottom.draw(fig, x + (width - wb) // 2, axis + gap + ab, h)


class Root:
    """A square root: the radical's hook and a bar over the item."""

    def __init__(self, item):
        self.item = Run(item) if isinstance(item, str) else item

    def measure(self, h):
        w, a, d = self.item.measure(h)
        return w + round(0.7 * h), a + round(0.15 * h), d

    def draw(self, fig, x, base, h):
        w, a, d = self.item.measure(h)
        top = base - a - round(0.12 * h)
        hook = round(0.55 * h)
        fig.mf.polyline([(x, base - round(0.3 * h)), (x + round(0.15 * h), base - round(0.38 * h)),
                         (x + round(0.3 * h), base + d), (x + hook, top), (x + hook + w + round(0.1 * h), top)])
        self.item.draw(fig, x + hook + round(0.1 * h), base, h)


class Figure:
    """A formula figure: fonts made once per size, text by baseline from the left."""

    def __init__(self, width, height):
        self.mf = Metafile(width, height)
        self.pen = self.mf.pen(2)
        self.fonts = {}
        self.mf.select(self.pen)
        self.mf.text_colour(0)
        self.mf.text_align(TA_BASELINE)

    def font(self, style, size):
        key = (style, size)
        if key not in self.fonts:
            if style == "j":
                self.fonts[key] = self.mf.font(size, "ＭＳ 明朝", SHIFTJIS_CHARSET)
            else:
                self.fonts[key] = self.mf.font(size, "Times New Roman", ANSI_CHARSET, italic=style == "i")
        return self.fonts[key]

    def put(self, x, base, string, style, size):
        self.mf.select(self.font(style, size))
        self.mf.text(x, base, string, "cp932" if style == "j" else "latin-1")

    def line(self, item, x, base, h):
        item.draw(self, x, base, h)
        return item.measure(h)

    def done(self):
        for slot in [self.pen] + list(self.fonts.values()):
            self.mf.delete(slot)
        return self.mf


def J(string):
    return Run(string, "j")


def R(string):
    return Run(string, "r")


def sub(symbol, index, style="i"):
    """A symbol with an upright index: K_A, p_EA, a_0."""
    return Row(Run(symbol, style), Script(R(index)))


def cos2(argument):
    return Row(R("cos"), Script(R("2"), up=True), argument)


def paren(*items):
    return Row(R("("), *items, R(")"))


def intensity(side, seismic):
    """p = K·γ·X ∓ 2·c·√K + K·q with the coefficient of the side and state."""
    name = ("E" if seismic else "") + ("A" if side == 0 else "P")
    k = sub("K", name)
    sign = "−" if side == 0 else "+"
    return Row(sub("p", name), R(" = "), k, R("·"), J("γ"), R("·"), "X", J(" " + sign + " "), R("2·"), "c",
               R("·"), Root(k), R(" + "), k, R("·"), "q")


def coulomb(side, seismic):
    """The Coulomb (Mononobe-Okabe with θ0) coefficient of the side."""
    name = ("E" if seismic else "") + ("A" if side == 0 else "P")
    pm = "−" if side == 0 else "+"   # φ ∓ θ (active φ − θ, passive φ + θ)
    t0 = [J(" − "), J("θ"), Script(R("0"))] if seismic else []
    t0_plus = [J(" + "), J("θ"), Script(R("0"))] if seismic else []
    top = cos2(paren(J("φ"), *t0, J(" " + pm + " "), J("θ")))
    inner_top = Row(R("sin"), paren(J("φ"), J(" " + ("+" if side == 0 else "−") + " "), J("δ")), R("·sin"),
                    paren(J("φ"), J(" " + ("−" if side == 0 else "+") + " "), J("α"), *t0))
    # The wall friction term: active cos(θ + θ0 + δ), passive cos(θ + δ − θ0), the passive δ
    # being negative (the wedge's friction acts the other way).
    friction = (paren(J("θ"), *t0_plus, J(" + "), J("δ")) if side == 0
                else paren(J("θ"), J(" + "), J("δ"), *t0))
    inner_bottom = Row(R("cos"), friction, R("·cos"), paren(J("θ"), J(" − "), J("α")))
    braces = Row(R("{1"), J(" + " if side == 0 else " − "), Root(Frac(inner_top, inner_bottom)), R("}"),
                 Script(R("2"), up=True))
    bottom_items = []
    if seismic:
        bottom_items += [R("cos"), J("θ"), Script(R("0")), R("·")]
    bottom_items += [cos2(J("θ")), R("·cos"), friction, R("·"), braces]
    return Row(sub("K", name), R(" = "), Frac(top, Row(*bottom_items)))


def fitting(item, height, width):
    """The largest text height up to `height` at which the item is no wider than `width`."""
    while height > 10 and item.measure(height)[0] > width:
        height -= 1
    return height


def earth_pressure_formula(side, edition, variant=None, height=250):
    """One formula figure, 100 mm wide. edition 'H8' (θ0 in the coefficient, both states), 'H14'
    ordinary (Coulomb), or the seismic forms of the newest edition: 'table' (K = a0 + a1·kh),
    'wedge' (the coefficient of the trial wedge with φpeak and φres) and 'wedge-a' (a0 and a1 from
    that wedge)."""
    fig = Figure(1000, height)
    h = 34 if height >= 250 else 30
    seismic = edition == "H8" or variant is not None
    name = ("E" if seismic else "") + ("A" if side == 0 else "P")
    k = sub("K", name)
    x = 20
    if variant is None:
        base = 58
        fig.line(intensity(side, edition == "H8"), x, base, h)
        coefficient = coulomb(side, edition == "H8")
        size = fitting(coefficient, h, 1000 - 2 * x)
        _, ascent, _ = coefficient.measure(size)
        fig.line(coefficient, x, base + 30 + ascent, size)
        if edition == "H8":
            note = Row(J("θ"), Script(R("0")), R(" = tan"), Script(R("-1"), up=True), sub("k", "h"),
                       J("（常時は θ"), Script(R("0")), J("＝０）"))
            fig.line(note, 640, base, fitting(note, 30, 1000 - 640 - x))
    else:
        base = 45
        fig.line(intensity(side, True), x, base, h)
        if variant == "table":
            fig.line(Row(k, R(" = "), sub("a", "0"), R(" + "), sub("a", "1"), R("·"), sub("k", "h")), 560, base, h)
        elif variant == "wedge":
            omega = Row(J("ω"), R(" = "), J("θ"), Script(R("s")), J(" − "), J("φ"), Script(R("res")))
            top = Row(paren(R("tan"), J("θ"), Script(R("0")), R(" + tan"), J("ω")), R("·cos"), J("ω"), R("·"),
                      paren(R("1 + tan"), J("θ"), R("·tan"), J("α")), R("·"),
                      paren(R("1 + tan"), J("θ"), Script(R("s")), R("·tan"), J("θ")))
            bottom = Row(R("cos"), paren(J("ω"), J(" − "), J("θ"), J(" − "), J("δ"), Script(R("res"))), R("·"),
                         paren(R("tan"), J("θ"), Script(R("s")), J(" − "), R("tan"), J("α")))
            fig.line(omega, 620, base, 26)
            fig.line(Row(k, R(" = "), Frac(top, bottom)), x, 98, 22)
        else:  # wedge-a
            fig.line(Row(k, R(" = "), sub("a", "0"), R(" + "), sub("a", "1"), R("·"), sub("k", "h")), 560, base, h)
            note = Row(sub("a", "0"), R(", "), sub("a", "1"), J("：ピーク強度 φ"), Script(R("peak")),
                       J(" と残留強度 φ"), Script(R("res")), J(" を用いた試行くさび法による "), k,
                       J(" から求める係数"))
            fig.line(note, x, 120, fitting(note, 28, 1000 - 2 * x))
    return fig.done()


def earth_pressure_kv_kh():
    """The pressures of entered coefficients, 100 × 12 mm: the vertical and the horizontal intensity
    each its coefficient times the soil's weight at the depth X and the surface load q."""
    fig = Figure(1000, 120)
    for x, name in ((20, "v"), (520, "h")):
        k = sub("K", name)
        fig.line(Row(sub("p", name), R(" = "), k, R("·"), paren(J("γ"), R("·"), "X", R(" + "), "q")), x, 75, 34)
    return fig.done()


EARTH_PRESSURE_FIGURES = (
    ("ExpEp2.wmf", earth_pressure_kv_kh),
    ("ExpEpActive.wmf", lambda: earth_pressure_formula(0, "H8")),
    ("ExpEpActive2.wmf", lambda: earth_pressure_formula(0, "H14")),
    ("ExpEpActive3.wmf", lambda: earth_pressure_formula(0, "H14", "table", 120)),
    ("ExpEpActive4.wmf", lambda: earth_pressure_formula(0, "H14", "wedge", 120)),
    ("ExpEpActive5.wmf", lambda: earth_pressure_formula(0, "H14", "wedge-a", 180)),
    ("ExpEpPassive.wmf", lambda: earth_pressure_formula(1, "H8")),
    ("ExpEpPassive2.wmf", lambda: earth_pressure_formula(1, "H14")),
    ("ExpEpPassive3.wmf", lambda: earth_pressure_formula(1, "H14", "table", 120)),
    ("ExpEpPassive4.wmf", lambda: earth_pressure_formula(1, "H14", "wedge", 120)),
    ("ExpEpPassive5.wmf", lambda: earth_pressure_formula(1, "H14", "wedge-a", 180)),
)


def cut_rock_faces():
    """The stepped rock face under the footing, 90 × 30 mm: a step of height h and offset u, the
    ground reaction q over the tread, a slip plane from the foot of the step at the angle βi and
    length Li that meets the tread where the reaction is qi, and the shares H and V on it."""
    mf = Metafile(900, 300)
    p = Pens(mf)
    p.body()
    # Footing underside: lower tread to the left, the step rising at the right.
    mf.polyline([(60, 230), (420, 230), (480, 120), (860, 120)])
    p.lines()
    # The reaction under the upper tread, larger at the toe of the step.
    mf.polyline([(480, 120), (480, 60), (860, 95), (860, 120)])
    for x in range(520, 861, 60):
        top = 60 + (x - 480) * 35 // 380
        mf.arrow(x, top, x, 118, 10)
    p.label(560, 50, "q")
    # The slip plane from the foot of the step to the tread.
    mf.select(p.dashed)
    mf.line(420, 230, 700, 120)
    p.lines()
    mf.arc(340, 150, 500, 310, (500, 230), (494, 201))
    p.label(515, 222, "βi")
    p.label(575, 190, "Li")
    mf.line(700, 120, 700, 100)
    p.label(690, 95, "qi")
    dimension(p, 380, 120, 380, 230, "h", 350, 180)
    dimension(p, 420, 260, 480, 260, "u", 440, 290)
    mf.arrow(640, 40, 740, 40, 12)
    p.label(760, 48, "H")
    p.delete()
    return mf


def rock_face_formula(which, height):
    """The formulas of the stepped rock face check, 90 mm wide: 1 the judgement, 2 τa, 3 τ1, 4 τ2."""
    fig = Figure(900, height)
    h = 32
    tau = lambda index: Row(J("τ"), Script(R(index)))
    beta = Row(J("β"), Script(R("i")))
    if which == 1:
        # Checked on every slip plane from the steepest β1 to the flattest β2.
        item = Row(tau("1"), R(" + "), tau("2"), J(" ≦ "), tau("a"), J("　（"), J("β"), Script(R("1")), J(" ≦ "),
                   J("β"), Script(R("i")), J(" ≦ "), J("β"), Script(R("2")), J(" のすべり面）"))
    elif which == 2:
        item = Row(tau("a"), R(" = "), Frac(Row("c", R("·"), sub("L", "i")), Row("n")), J("　（"), sub("L", "i"),
                   R(" = "), Frac(Row("h"), Row(R("sin"), beta)), J("）"))
    elif which == 3:
        item = Row(tau("1"), R(" = "), "V", R("·sin"), beta, R(" + "), "H", R("·cos"), beta)
    else:
        weight = Row(Frac(R("1"), R("2")), R("·"), J("γ"), R("·"), "h", R("·"),
                     paren(Frac(Row("h"), Row(R("tan"), beta)), J(" − "), Run("u")))
        item = Row(tau("2"), R(" = "), weight, R("·sin"), beta)
    size = fitting(item, h, 860)
    _, ascent, descent = item.measure(size)
    while size > 10 and ascent + descent > height - 6:
        size -= 1
        _, ascent, descent = item.measure(size)
    # Centred in the height, so that nothing reaches past the figure's box.
    fig.line(item, 20, (height + ascent - descent) // 2, size)
    return fig.done()


ROCK_FACE_FIGURES = (
    ("FigCutTarvo.wmf", cut_rock_faces),
    ("ExpCutTarvo1.wmf", lambda: rock_face_formula(1, 60)),
    ("ExpCutTarvo2.wmf", lambda: rock_face_formula(2, 60)),
    ("ExpCutTarvo3.wmf", lambda: rock_face_formula(3, 130)),
    ("ExpCutTarvo4.wmf", lambda: rock_face_formula(4, 130)),
)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    # The design conditions' figures (input_data_figures.py) draw with this module's records.
    import input_data_figures
    import level2_formula_figures
    import beam_formula_figures
    import footing_level2_figures
    import slab_formula_figures
    figures = (("FigVolumeData.wmf", volume_data), ("ExpLevel2Lp.wmf", level2_lp)) + MEMBER_INPUT_FIGURES + \
        EARTH_PRESSURE_FIGURES + ROCK_FACE_FIGURES + tuple(input_data_figures.figures()) + \
        level2_formula_figures.figures() + \
        beam_formula_figures.figures() + \
        footing_level2_figures.figures() + \
        slab_formula_figures.figures()
    for name, figure in figures:
        with open(resource_path("figures", name, folder), "wb") as out:
            out.write(figure().bytes())
    # The abutment's input-data figures keep the pier's names and go into the abutment's own folder
    # (into a folder given, beside the pier's, under "tamsolo").
    import abutment_input_figures
    for name, figure in abutment_input_figures.figures():
        target = os.path.join(folder, "tamsolo") if folder is not None else None
        with open(resource_path("figures", name, target, "tamsolo"), "wb") as out:
            out.write(figure().bytes())


if __name__ == "__main__":
    main()
