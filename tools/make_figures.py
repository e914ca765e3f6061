#!/usr/bin/env python3
"""Draws the report's explanatory figures as placeable Windows metafiles (WMF).

    tools/make_figures.py [folder]    (default resources/figures)

Writes FigVolumeData.wmf (the excavation around the footing: ground slope α, excavation depth H,
margin d, slope 1:n), ExpLevel2Lp.wmf (the ultimate displacement of the column with its plastic
hinge) and the earth-pressure formulas behind the footing step that the forces chapter prints
(ExpEpActive*.wmf, ExpEpPassive*.wmf: 100 mm wide and 25, 18 or 12 mm high, as their boxes). The files use only the records the programs' own player draws: window origin and extent,
pens, brushes and fonts made, selected and deleted, text colour, background mode and alignment,
lines, polylines, polygons, rectangles, ellipses, arcs and texts. Units are 0.1 mm (254 to the
inch). Only the standard library is used, so the figures can be drawn again anywhere.
"""
import math
import os
import struct
import sys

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
    mp = "+" if side == 0 else "−"
    t0 = [J(" − "), J("θ"), Script(R("0"))] if seismic else []
    t0_plus = [J(" + "), J("θ"), Script(R("0"))] if seismic else []
    top = cos2(paren(J("φ"), *t0, J(" " + pm + " "), J("θ")))
    inner_top = Row(R("sin"), paren(J("φ"), J(" " + ("+" if side == 0 else "−") + " "), J("δ")), R("·sin"),
                    paren(J("φ"), J(" " + ("−" if side == 0 else "+") + " "), J("α"), *t0))
    inner_bottom = Row(R("cos"), paren(J("θ"), *(t0_plus if side == 0 else t0), J(" " + mp + " "), J("δ")),
                       R("·cos"), paren(J("θ"), J(" − "), J("α")))
    braces = Row(R("{1"), J(" + " if side == 0 else " − "), Root(Frac(inner_top, inner_bottom)), R("}"),
                 Script(R("2"), up=True))
    bottom_items = []
    if seismic:
        bottom_items += [R("cos"), J("θ"), Script(R("0")), R("·")]
    bottom_items += [cos2(J("θ")), R("·cos"),
                     paren(J("θ"), *(t0_plus if side == 0 else t0), J(" " + mp + " "), J("δ")), R("·"), braces]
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


EARTH_PRESSURE_FIGURES = (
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


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "figures")
    os.makedirs(folder, exist_ok=True)
    for name, figure in (("FigVolumeData.wmf", volume_data), ("ExpLevel2Lp.wmf", level2_lp)) + EARTH_PRESSURE_FIGURES:
        with open(os.path.join(folder, name), "wb") as out:
            out.write(figure().bytes())


if __name__ == "__main__":
    main()
