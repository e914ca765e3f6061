"""The figures of the pier report's input data (入力データ) as placeable metafiles, drawn with the
records of make_figures.Metafile: each names the dimensions or values that the table beside it lists.

    FigSoil1, FigSoil2          the surcharge soil, sloped or of constant height (Ｈd, θd)
    FigSoilEQ1, FigSoilEQ2      the part of it whose seismic inertia counts (Ｈd')
    FigWaterLevel               the water level above the footing's underside (Ｈw)
    FigTarvoEp, FigColumnEarthPress    the earth pressure behind the footing step and the column
                                (ｑ, α, φ, Ｃ, ｋH, δ, Ｈ, Ｈo)
    FigEpInputP, FigEpColumnInputP     the entered pressures (ｐv, ｐh, ｙ; Ｐv, Ｐh, ｙ, Ｈ)
    FigSuperload1 .. 4          the superstructure reactions: along the bridge axis, across it; as
                                resultants (V, H, M) or per bearing (V, H, X, Y)
    FigAnyloadV, H, M, QHC, QVC, QVF   the arbitrary loads by form (X, Y, Y1, Y2, X1, X2, W1, W2)
    FigWallPos, FigWallPos2     the column centre on the footing (X, Y), rectangular or round column
    FigFootingStruct1, 2        the footing of one or two steps (HA1.., BA1.., SA1.., HB1.., BB1..,
                                SB1.., LF, 全高, 全幅)
    FigColumnStruct<T><S><B>[V] the cap beam and column: beam top T (H level, F raised at the start,
                                B raised at the end), section S (R rectangle, C circle), beam B (S
                                symmetric, U not), V hollow: 24 files
    FigVoidStruct<T><S>         the hollow part of the column: 6 files

Every figure is drawn in "picture pixels" (the structure dialogs' pictures are drawn on the same
plan), four metafile units a pixel. Texts stand in the Gothic face with their top-left corner, centre
or right end at the point given.
"""
import math

import make_figures as mfg

K = 4  # metafile units per picture pixel
TEXT = 12  # text height in pixels

INK = 0
CONCRETE = mfg.rgb(222, 222, 222)
DARKER = mfg.rgb(190, 190, 190)
SOIL = mfg.rgb(214, 190, 150)
WATER = mfg.rgb(190, 215, 245)
SURFACE = mfg.rgb(0, 70, 190)
LOAD = mfg.rgb(255, 255, 0)
COUNTED = mfg.rgb(240, 160, 120)

TA_TOP_LEFT, TA_TOP_RIGHT, TA_TOP_CENTRE = 0, 2, 6


class Canvas:
    """The structure dialogs' drawing kit on a metafile: outlines in black, parts lightly filled,
    dimension lines with filled heads at both ends and their labels."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.mf = mfg.Metafile(width * K, height * K)
        m = self.mf
        self.outline = m.pen(3)
        self.thin = m.pen(0)
        self.dashed = m.pen(0, style=2)
        self.centre = m.pen(0, style=3)
        self.blue = m.pen(4, SURFACE)
        self.hollow = m.brush(0, style=1)
        self.black = m.brush(INK)
        self.brushes = {}
        self.font = m.font(TEXT * K, "ＭＳ ゴシック", mfg.SHIFTJIS_CHARSET)
        m.select(self.font)
        m.text_colour(INK)
        self.align = None
        self.pen = None
        self.brush = None
        self.use(self.thin, self.hollow)

    def use(self, pen, brush=None):
        if pen is not None and pen != self.pen:
            self.mf.select(pen)
            self.pen = pen
        if brush is not None and brush != self.brush:
            self.mf.select(brush)
            self.brush = brush

    def fill(self, colour):
        if colour not in self.brushes:
            self.brushes[colour] = self.mf.brush(colour)
        return self.brushes[colour]

    @staticmethod
    def p(points):
        return [(round(x * K), round(y * K)) for x, y in points]

    # ---- lines and areas ----
    def line(self, x1, y1, x2, y2, pen=None):
        self.use(pen if pen is not None else self.thin)
        self.mf.line(round(x1 * K), round(y1 * K), round(x2 * K), round(y2 * K))

    def dashed_line(self, x1, y1, x2, y2):
        self.line(x1, y1, x2, y2, self.dashed)

    def centre_line(self, x1, y1, x2, y2):
        self.line(x1, y1, x2, y2, self.centre)

    def area(self, points, colour=CONCRETE, pen=None):
        self.use(pen if pen is not None else self.outline, self.fill(colour))
        self.mf.polygon(self.p(points))

    def box(self, left, top, right, bottom, colour=CONCRETE):
        self.area([(left, top), (right, top), (right, bottom), (left, bottom)], colour)

    def ellipse(self, left, top, right, bottom, colour=CONCRETE):
        self.use(self.outline, self.fill(colour))
        self.mf.ellipse(round(left * K), round(top * K), round(right * K), round(bottom * K))

    def polyline(self, points, pen=None):
        self.use(pen if pen is not None else self.thin)
        self.mf.polyline(self.p(points))

    def ground(self, x1, x2, y):
        self.line(x1, y, x2, y, self.outline)
        x = x1 + 2
        while x + 4 <= x2:
            self.line(x + 4, y + 1, x, y + 5)
            x += 6

    def head(self, x1, y1, x2, y2, size=4.5):
        """A filled head at (x2, y2) on the line from (x1, y1)."""
        a = math.atan2(y2 - y1, x2 - x1)
        h = math.radians(18)
        left = (x2 - size * math.cos(a - h), y2 - size * math.sin(a - h))
        right = (x2 - size * math.cos(a + h), y2 - size * math.sin(a + h))
        self.use(self.thin, self.black)
        self.mf.polygon(self.p([(x2, y2), left, right]))

    def arrow(self, x1, y1, x2, y2, pen=None):
        """A line from the first point to the second with a head at the second."""
        self.line(x1, y1, x2, y2, pen)
        self.head(x1, y1, x2, y2)

    def arc(self, cx, cy, r, start_degrees, end_degrees):
        """Counter-clockwise on the page (y down: a positive angle turns upward) from start to end."""
        s = math.radians(start_degrees)
        e = math.radians(end_degrees)
        start = (round((cx + r * math.cos(s)) * K), round((cy - r * math.sin(s)) * K))
        end = (round((cx + r * math.cos(e)) * K), round((cy - r * math.sin(e)) * K))
        self.use(self.thin)
        self.mf.arc(round((cx - r) * K), round((cy - r) * K), round((cx + r) * K), round((cy + r) * K), start, end)

    def arc_head(self, cx, cy, r, degrees):
        """A head at the end of a counter-clockwise arc that ends at the angle."""
        a = math.radians(degrees)
        end = (cx + r * math.cos(a), cy - r * math.sin(a))
        back = (end[0] + 6 * math.sin(a), end[1] + 6 * math.cos(a))
        self.head(back[0], back[1], end[0], end[1])

    # ---- texts ----
    def _text(self, x, y, text, align):
        if align != self.align:
            self.mf.text_align(align)
            self.align = align
        self.mf.text(round(x * K), round(y * K), text, "cp932")

    def text(self, x, y, text):
        self._text(x, y, text, TA_TOP_LEFT)

    def centred_text(self, x, y, text):
        self._text(x, y, text, TA_TOP_CENTRE)

    def right_text(self, x, y, text):
        self._text(x, y, text, TA_TOP_RIGHT)

    # ---- dimensions ----
    def dim_h(self, x1, x2, y, label, at="above"):
        self.line(x1, y, x2, y)
        self.head((x1 + x2) / 2, y, x1, y)
        self.head((x1 + x2) / 2, y, x2, y)
        middle = (x1 + x2) / 2
        if at == "below":
            self.centred_text(middle, y + 2, label)
        elif at == "after":
            self.text(max(x1, x2) + 3, y - TEXT / 2, label)
        elif at == "before":
            self.right_text(min(x1, x2) - 3, y - TEXT / 2, label)
        else:
            self.centred_text(middle, y - TEXT - 1, label)

    def dim_v(self, x, y1, y2, label, at="left"):
        self.line(x, y1, x, y2)
        self.head(x, (y1 + y2) / 2, x, y1)
        self.head(x, (y1 + y2) / 2, x, y2)
        middle = (y1 + y2) / 2 - TEXT / 2
        if at == "right":
            self.text(x + 3, middle, label)
        else:
            self.right_text(x - 2, middle, label)

    def extension_h(self, x1, x2, y):
        """An extension line along y from x1 to x2."""
        self.line(x1, y, x2, y)

    def bytes(self):
        m = self.mf
        for slot in [self.outline, self.thin, self.dashed, self.centre, self.blue, self.hollow, self.black,
                     self.font] + list(self.brushes.values()):
            m.delete(slot)
        return m.bytes()


# ---------------------------------------------------------------- the pier's body (12.115) ----

# Levels of the elevations (pixels from the top), as the structure dialogs draw them.
RAISED_TOP, BEAM_TOP, H1_BOTTOM, H2_BOTTOM, FOOTING_TOP = 33, 43, 59, 75, 136


def draw_body(c, cx, w, along_axis, raised, circle):
    """The cap beam and column of one view about the centre cx, with half widths w (beam top, haunch
    foot, column; the overhangs left and right): the raised part over the whole top across the axis,
    over a third of it on its side (1 the start, 2 the end) along it; a round column shaded."""
    left, right = cx - w["left"], cx + w["right"]
    c.area([(left, BEAM_TOP), (right, BEAM_TOP), (right, H1_BOTTOM), (cx + w["foot"], H2_BOTTOM),
            (cx - w["foot"], H2_BOTTOM), (left, H1_BOTTOM)])
    if raised:
        if along_axis:
            width = (right - left) / 3
            start = left if raised == 1 else right - width
            c.box(start, RAISED_TOP, start + width, BEAM_TOP)
        else:
            c.box(left, RAISED_TOP, right, BEAM_TOP)
    c.box(cx - w["column"], H2_BOTTOM, cx + w["column"], FOOTING_TOP)
    if circle:
        c.line(cx - w["column"] / 2, H2_BOTTOM + 2, cx - w["column"] / 2, FOOTING_TOP - 2)
        c.line(cx + w["column"] / 2, H2_BOTTOM + 2, cx + w["column"] / 2, FOOTING_TOP - 2)


def column_struct(top, circle, symmetric, hollow):
    """The cap beam and column along the bridge axis (left) and across it (right), as the column
    dimension dialog pictures them: B1, BT, B2, B3 (D), H, H1, H2, HT on the left; L1 (L1L, L1R), L2,
    L3 on the right."""
    c = Canvas(300, 155)
    raised = {"H": 0, "F": 1, "B": 2}[top]
    b1_line, bt_line = 15, 29
    raised_top, beam_top, h1_bottom, h2_bottom, footing_top = RAISED_TOP, BEAM_TOP, H1_BOTTOM, H2_BOTTOM, FOOTING_TOP
    along = dict(top=37, foot=27, column=18, left=37, right=37)
    across = dict(top=56, foot=30, column=18, left=56, right=56)
    if not symmetric:
        across["left"], across["right"] = 48, 68

    def body(cx, w, along_axis):
        draw_body(c, cx, w, along_axis, raised, circle)
        if not symmetric and not along_axis:
            c.centre_line(cx, b1_line - 5, cx, footing_top + 4)

    def top_of(here):
        return raised_top if raised and here else beam_top

    left_centre, right_centre = 80, 222
    body(left_centre, along, True)
    body(right_centre, across, False)
    c.ground(2, 298, footing_top)
    c.right_text(298, footing_top - TEXT - 2, "ﾌｰﾁﾝｸﾞ天端")
    c.centred_text(left_centre, footing_top + 5, "橋軸方向")
    c.centred_text(right_centre, footing_top + 5, "直角方向")
    if hollow:
        for cx in (left_centre, right_centre):
            hollow_outline(c, cx, h2_bottom + 13, footing_top - 24, 5, 8, 11, 8)

    # Along the bridge axis.
    cx, w = left_centre, along
    left, right = cx - w["left"], cx + w["right"]
    c.line(left, top_of(raised == 1) - 2, left, b1_line - 3)
    c.line(right, top_of(raised == 2) - 2, right, b1_line - 3)
    c.dim_h(left, right, b1_line, "B1")
    if raised:
        width = (right - left) / 3
        start = left if raised == 1 else right - width
        edge = start + (width if raised == 1 else 0)
        c.line(edge, raised_top - 2, edge, bt_line - 3)
        c.dim_h(start, start + width, bt_line, "BT")
    b2_line = h2_bottom + 8
    c.line(cx - w["foot"], h2_bottom + 2, cx - w["foot"], b2_line + 3)
    c.line(cx + w["foot"], h2_bottom + 2, cx + w["foot"], b2_line + 3)
    c.dim_h(cx - w["foot"], cx + w["foot"], b2_line, "B2", "after")
    c.dim_h(cx - w["column"], cx + w["column"], footing_top - 10 if hollow else footing_top - 18, "D" if circle else "B3")
    hx = left - 14
    c.line(left - 2, beam_top, hx - 3, beam_top)
    c.dim_v(hx, beam_top, footing_top, "H")
    rx = right + 10
    c.line(right + 2, h1_bottom, rx + 3, h1_bottom)
    c.line(cx + w["foot"] + 2, h2_bottom, rx + 3, h2_bottom)
    c.line(right + 2, beam_top, rx + 3, beam_top)
    c.dim_v(rx, beam_top, h1_bottom, "H1", "right")
    c.dim_v(rx, h1_bottom, h2_bottom, "H2", "right")
    if raised == 1:
        c.line(left - 2, raised_top, hx - 3, raised_top)
        c.dim_v(hx, raised_top, beam_top, "HT")
    elif raised == 2:
        c.line(right + 2, raised_top, rx + 3, raised_top)
        c.dim_v(rx, raised_top, beam_top, "HT", "right")

    # Across it.
    cx, w = right_centre, across
    left, right = cx - w["left"], cx + w["right"]
    c.line(left, top_of(True) - 2, left, b1_line - 3)
    c.line(right, top_of(True) - 2, right, b1_line - 3)
    if symmetric:
        c.dim_h(left, right, b1_line, "L1")
    else:
        c.dim_h(left, cx, b1_line, "L1L")
        c.dim_h(cx, right, b1_line, "L1R")
    l2_line = h2_bottom + 8
    c.line(cx - w["foot"], h2_bottom + 2, cx - w["foot"], l2_line + 3)
    c.line(cx + w["foot"], h2_bottom + 2, cx + w["foot"], l2_line + 3)
    c.dim_h(cx - w["foot"], cx + w["foot"], l2_line, "L2", "after")
    if not circle:
        c.dim_h(cx - w["column"], cx + w["column"], footing_top - 10 if hollow else footing_top - 18, "L3")
    return c


def hollow_outline(c, cx, top, bottom, taper, upper, middle, lower):
    points = [(cx - upper, top), (cx + upper, top), (cx + middle, top + taper), (cx + middle, bottom - taper),
              (cx + lower, bottom), (cx - lower, bottom), (cx - middle, bottom - taper), (cx - middle, top + taper),
              (cx - upper, top)]
    c.polyline(points, c.dashed)


def void_struct(top, circle):
    """The hollow of the column in both views, as the hollow dialog pictures it: YV, HV, HVA, HVB on
    the left view's sides, BVA, BV, BVB (DVA, DV, DVB) inside it, LVA, LV, LVB inside the right view
    of a rectangular column."""
    c = Canvas(261, 155)
    raised = {"H": 0, "F": 1, "B": 2}[top]
    beam_top, h2_bottom, footing_top = BEAM_TOP, H2_BOTTOM, FOOTING_TOP
    views = ((70, dict(top=45, foot=36, column=30, left=45, right=45), True),
             (180, dict(top=56, foot=40, column=30, left=56, right=56), False))
    for cx, w, along_axis in views:
        draw_body(c, cx, w, along_axis, raised, circle)
    c.ground(2, 259, footing_top)
    c.centred_text(70, footing_top + 5, "橋軸方向")
    c.centred_text(180, footing_top + 5, "直角方向")
    top_level, bottom_level, taper, upper, middle, lower = h2_bottom + 5, footing_top - 4, 10, 13, 20, 15
    for cx, w, along_axis in views:
        hollow_outline(c, cx, top_level, bottom_level, taper, upper, middle, lower)
        if not along_axis and circle:
            continue
        names = (("DVA", "DV", "DVB") if circle else ("BVA", "BV", "BVB")) if along_axis else ("LVA", "LV", "LVB")
        c.dim_h(cx - upper, cx + upper, top_level + 2, names[0], "below")
        c.dim_h(cx - middle, cx + middle, (top_level + bottom_level) / 2 + 8, names[1])
        c.dim_h(cx - lower, cx + lower, bottom_level - 2, names[2])
        if not along_axis:
            continue
        hx = cx - w["left"] - 10
        c.line(cx - w["left"] - 2, beam_top, hx - 3, beam_top)
        c.line(cx - upper - 2, top_level, hx - 3, top_level)
        c.line(cx - lower - 2, bottom_level, hx - 3, bottom_level)
        c.dim_v(hx, beam_top, top_level, "YV")
        c.dim_v(hx, top_level, bottom_level, "HV")
        rx = cx + w["column"] + 6
        c.line(cx + middle + 2, top_level + taper, rx + 3, top_level + taper)
        c.line(cx + middle + 2, bottom_level - taper, rx + 3, bottom_level - taper)
        c.line(cx + w["column"] + 2, top_level, rx + 3, top_level)
        c.line(cx + w["column"] + 2, bottom_level, rx + 3, bottom_level)
        c.dim_v(rx, top_level, top_level + taper, "HVA", "right")
        c.dim_v(rx, bottom_level - taper, bottom_level, "HVB", "right")
    return c


def wall_position(circle):
    """The column centre on the footing's plan: the offsets X and Y from the footing centre."""
    c = Canvas(250, 153)
    left, right, top, bottom = 48, 202, 32, 122
    fx, fy = (left + right) // 2, (top + bottom) // 2
    cx, cy = fx + 24, fy - 14
    c.box(left, top, right, bottom)
    if circle:
        c.ellipse(cx - 15, cy - 15, cx + 16, cy + 16, DARKER)
    else:
        c.box(cx - 17, cy - 12, cx + 18, cy + 13, DARKER)
    c.centre_line(left - 8, fy, right + 8, fy)
    c.centre_line(fx, top - 8, fx, bottom + 6)
    c.arrow(right + 4, fy, right + 12, fy)
    c.arrow(fx, top - 4, fx, top - 12)
    c.centred_text(fx, 4, "Y(+)")
    c.centred_text(fx, bottom + 8, "Y(−)")
    c.right_text(left - 4, fy - TEXT - 2, "X(−)")
    c.text(right + 4, fy - TEXT - 2, "X(+)")
    c.right_text(left - 2, fy + 3, "起点側")
    c.text(right + 3, fy + 3, "終点側")
    c.line(cx - 4, cy, cx + 5, cy)
    c.line(cx, cy - 4, cx, cy + 5)
    c.line(cx + 3, cy - 3, cx + 16, cy - 16)
    c.text(cx + 17, cy - 24, "柱中心")
    c.line(fx - 3, fy + 3, fx - 30, fy + 30)
    c.right_text(fx - 14, fy + 32, "フーチング中心")
    x_line = fy + 12
    c.line(cx, cy + 5, cx, x_line + 3)
    c.dim_h(fx, cx, x_line, "X", "after")
    y_line = cx + 30
    c.line(cx + 19, cy, y_line + 3, cy)
    c.line(fx + 2, fy, y_line + 3, fy)
    c.dim_v(y_line, fy, cy, "Y", "right")
    return c


def footing_struct(two_steps):
    """The footing's section along its step as the footing dialog pictures it (the top's lengths
    chained above it, 全幅 over them; the underside's below; HA1 and 全高 at the start end, HA2 (HA3)
    and HB1 (HB2) at the other), and its plan beside it with LF."""
    c = Canvas(360, 150)
    if two_steps:
        ha = (1.0, 0.6, 0.6)
        top_lengths = (("BA1", 1.4), ("SA1", 0.8), ("BA2", 1.4), ("SA2", 0.8), ("BA3", 1.8))
        under = (("SB1", 0.7, 0.5), ("BB1", 0.9, 0.0), ("SB2", 0.7, 0.5), ("BB2", 0.9, 0.0))
    else:
        ha = (1.0, 0.8)
        top_lengths = (("BA1", 2.0), ("SA1", 1.0), ("BA2", 3.0))
        under = (("SB1", 0.6, 0.6), ("BB1", 1.6, 0.0))
    scale, x0, base = 30.0, 66, 112
    X = lambda x: x0 + round(x * scale)
    Y = lambda y: base - round(y * scale)
    length = sum(v for _, v in top_lengths)
    height = sum(ha)
    # The outline: the top from the start end, then the underside back from the far end.
    top_points, x, y = [(0.0, ha[0])], 0.0, ha[0]
    rises = list(ha[1:])
    for name, v in top_lengths:
        x += v
        if name.startswith("SA"):
            y += rises.pop(0)
        top_points.append((x, y))
    under_width = sum(v for _, v, _ in under)
    under_points, x, y = [(length - under_width, 0.0)], length - under_width, 0.0
    for name, v, rise in under:
        x += v
        y += rise
        under_points.append((x, y))
    outline = [(0.0, 0.0)] + top_points + list(reversed(under_points))
    c.area([(X(px), Y(py)) for px, py in outline])

    top_y = Y(height)
    chain = top_y - 12
    x = 0.0
    y = ha[0]
    rises = list(ha[1:])
    for name, v in top_lengths:
        c.line(X(x), Y(y) - 2, X(x), chain - 3)
        c.dim_h(X(x), X(x + v), chain, name)
        x += v
        if name.startswith("SA"):
            y += rises.pop(0)
    c.line(X(length), top_y - 2, X(length), chain - 19)
    whole = chain - 16
    c.line(X(0), chain - 3, X(0), whole - 3)
    c.dim_h(X(0), X(length), whole, "全幅")
    below = base + 12
    x, y = length - under_width, 0.0
    for name, v, rise in under:
        c.line(X(x), Y(y) + 2, X(x), below + 3)
        c.dim_h(X(x), X(x + v), below, name, "below")
        x += v
        y += rise
    c.line(X(length), Y(y) + 2, X(length), below + 3)
    c.line(X(0) - 2, Y(ha[0]), X(0) - 15, Y(ha[0]))
    c.dim_v(X(0) - 12, Y(0), Y(ha[0]), "HA1")
    c.line(X(0) - 2, base, X(0) - 40, base)
    c.line(X(0) - 2, top_y, X(0) - 40, top_y)
    c.dim_v(X(0) - 37, base, top_y, "全高")
    right = X(length) + 12
    c.line(X(length) + 2, Y(ha[0]), right + 3, Y(ha[0]))
    c.line(X(length) + 2, top_y, right + 3, top_y)
    c.dim_v(right, Y(ha[0]), Y(ha[0] + ha[1]), "HA2", "right")
    if two_steps:
        c.line(X(length) + 2, Y(ha[0] + ha[1]), right + 3, Y(ha[0] + ha[1]))
        c.dim_v(right, Y(ha[0] + ha[1]), top_y, "HA3", "right")
    c.line(X(length) + 2, base, right + 3, base)
    rises = [rise for _, _, rise in under if rise > 0]
    c.dim_v(right, base, Y(rises[0]), "HB1", "right")
    if two_steps:
        c.dim_v(right, Y(rises[0]), Y(rises[0] + rises[1]), "HB2", "right")
    c.dashed_line(X(length - under_width), base, X(length) + 2, base)
    # The plan: LF across the step.
    px, pw, pt, pb = 308, 36, 40, 110
    c.box(px, pt, px + pw, pb)
    c.centred_text(px + pw / 2, pb + 6, "平面")
    c.line(px + pw + 2, pt, px + pw + 12, pt)
    c.line(px + pw + 2, pb, px + pw + 12, pb)
    c.dim_v(px + pw + 9, pt, pb, "LF", "right")
    return c


# ---------------------------------------------------------------- surcharge soil and water ----

def soil_scene(shape, limit):
    """The footing along its step with the surcharge soil: shape 1 sloped (Hd at the column centre
    from the footing's underside, θd at the toe end), shape 2 of constant thickness Hd over the
    footing top; with `limit` the level Hd' above the footing's highest top up to which its seismic
    inertia counts, the counted part darker."""
    c = Canvas(180, 105)
    w, h = c.width, c.height
    left, right, bottom = 6, w - 30, h - 6
    low_top, high_top = bottom - 13, bottom - 21
    step_x, step_run = left + (right - left) * 3 // 10, 6
    column_x, column_half = (left + right) // 2 + 4, 10

    def top_at(x):
        if x <= step_x:
            return low_top
        if x >= step_x + step_run:
            return high_top
        return low_top + (high_top - low_top) * (x - step_x) / step_run

    surface_at_column = high_top - 34
    rise = 0.25 if shape == 1 else 0.0

    def surface_at(x):
        if shape == 2:
            return top_at(x) - (high_top - surface_at_column)
        return surface_at_column - (x - column_x) * rise

    def soil(from_x, to_x, ceiling=None, colour=SOIL):
        xs = [x for x in (from_x, step_x, step_x + step_run, to_x) if from_x <= x <= to_x]
        area = []
        for x in xs:
            if not area or area[-1][0] != x:
                area.append((x, top_at(x)))
        upper = [(x, surface_at(x) if ceiling is None else max(surface_at(x), ceiling)) for x in reversed(xs)]
        c.area(area + upper, colour)

    for a, b in ((left, column_x - column_half), (column_x + column_half, right)):
        soil(a, b)
    limit_y = high_top - (high_top - surface_at_column) // 2
    if limit:
        for a, b in ((left, column_x - column_half), (column_x + column_half, right)):
            soil(a, b, limit_y, COUNTED)
    c.area([(left, bottom), (right, bottom), (right, high_top), (step_x + step_run, high_top), (step_x, low_top),
            (left, low_top)])
    c.box(column_x - column_half, 2, column_x + column_half, high_top)
    c.centre_line(column_x, 2, column_x, bottom + 3)
    x = right + 10
    if not limit:
        if shape == 1:
            c.dashed_line(column_x, surface_at_column, x + 3, surface_at_column)
            c.line(right + 2, bottom, x + 3, bottom)
            c.dim_v(x, bottom, surface_at_column, "Ｈd", "right")
            x0 = left + 4
            y0 = surface_at(x0)
            c.dashed_line(x0, y0, x0 + 44, y0)
            c.arc(x0, y0, 36, 0, math.degrees(math.atan(rise)))
            c.text(x0 + 40, y0 - 16, "θd")
        else:
            c.line(right + 2, high_top, x + 3, high_top)
            c.line(right + 2, surface_at(right), x + 3, surface_at(right))
            c.dim_v(x, high_top, surface_at(right), "Ｈd", "right")
    else:
        c.dashed_line(left + 2, limit_y, right - 2, limit_y)
        c.line(right + 2, high_top, x + 3, high_top)
        c.dim_v(x, high_top, limit_y, "Ｈd'", "right")
    return c


def water_level():
    """A pier on its footing in the ground, the water surface with its mark ▽ and the water over the
    ground, and the water level Hw from the footing's underside up to the surface."""
    c = Canvas(240, 100)
    ground, surface = 62, 34
    footing_top, footing_bottom = 76, 92
    cx, col_half = 90, 12
    c.box(4, surface, 200, ground, WATER)
    c.box(4, ground, 200, 98, SOIL)
    c.box(cx - 44, footing_top, cx + 44, footing_bottom)
    c.box(cx - col_half, 14, cx + col_half, footing_top)
    c.box(cx - 34, 4, cx + 34, 14)
    c.line(4, surface, 200, surface, c.blue)
    mx = 160
    c.use(c.blue, c.hollow)
    c.mf.polygon(c.p([(mx - 5, surface - 9), (mx + 5, surface - 9), (mx, surface - 1)]))
    c.right_text(mx - 8, surface - 15, "水位")
    x = 214
    c.line(cx + 46, footing_bottom, x + 4, footing_bottom)
    c.line(202, surface, x + 4, surface)
    c.dim_v(x, surface, footing_bottom, "Ｈw", "right")
    c.text(cx + 48, footing_bottom - TEXT - 1, "ﾌｰﾁﾝｸﾞ下面")
    return c


# ---------------------------------------------------------------- earth pressure (12.112) ----

def earth_pressure(column, entered):
    """The soil behind the step of the footing (or behind the column base) on the right of the
    member: calculated pressures show the soil (its surface at α with the surcharge q, φ, C and kH),
    the pressure triangle from the lower end Ho up to the height H with the wall friction δ;
    entered pressures show their resultants: ph (Ph) at the height y above the footing's underside
    and pv (Pv) downward."""
    c = Canvas(320, 140)
    base = 128  # the footing's underside
    if column:
        c.box(20, 104, 200, base)                # footing
        c.box(84, 8, 124, 104)                   # column
        face, lower, member_top = 124, 104, 8
        c.text(130, lower + 3, "柱基部")
    else:
        c.area([(20, base), (170, base), (170, 96), (120, 96), (110, 110), (20, 110)])
        c.box(62, 8, 92, 110)
        face, lower, member_top = 170, 116, 96
    c.centre_line(20, base, 200, base)
    c.text(24, base - TEXT - 1, "ﾌｰﾁﾝｸﾞ下面")
    top = 44 if column else 52
    soil_right = 300
    if not entered:
        slope = 0.1
        surface = lambda x: top - (x - face) * slope
        c.area([(face, lower), (soil_right, lower), (soil_right, surface(soil_right)), (face, top)], SOIL)
        # The pressure: a triangle on the face from the top down to the lower end.
        depth = (lower - top) * 0.45
        c.area([(face, top), (face + depth, lower), (face, lower)], LOAD, c.thin)
        for k in range(1, 5):
            y = top + (lower - top) * k / 5
            c.arrow(face + depth * k / 5, y, face + 1, y)
        # δ between the resultant and the normal of the face.
        ry = top + (lower - top) * 2 / 3
        c.arrow(face + 34, ry - 10, face + 2, ry, c.outline)
        c.dashed_line(face, ry, face + 40, ry)
        c.text(face + 40, ry - 6, "δ")
        c.text(face + 34, ry - 22, "P")
        # The surcharge and the soil's symbols.
        for x in range(face + 40, soil_right - 10, 22):
            c.arrow(x, surface(x) - 14, x, surface(x) - 1)
        c.text(face + 84, surface(face + 84) - 28, "ｑ")
        c.dashed_line(face + 120, surface(face + 120), soil_right - 4, surface(face + 120))
        c.arc(face + 120, surface(face + 120), 28, 0, math.degrees(math.atan(slope)))
        c.text(soil_right - 22, surface(face + 120) - TEXT - 1, "α")
        for k, symbol in enumerate(("φ", "Ｃ", "ｋH")):
            c.text(face + 60 + 24 * k, (top + lower) / 2 + 6, symbol)
        # H from the lower end to the soil's top at the face, Ho from the underside to the lower end.
        x = soil_right + 8
        c.line(face + 2, top, x + 3, top)
        c.line(soil_right + 2, lower, x + 3, lower)
        c.dim_v(x, top, lower, "Ｈ", "right")
        if not column:
            c.line(soil_right + 2, base, x + 3, base)
            c.dim_v(x, lower, base, "Ｈo", "right")
    else:
        c.area([(face, lower), (soil_right, lower), (soil_right, top), (face, top)], SOIL)
        y = top + (lower - top) * 2 / 3
        names = ("Ｐv", "Ｐh") if column else ("ｐv", "ｐh")
        c.arrow(face + 50, y, face + 2, y, c.outline)
        c.text(face + 54, y - TEXT / 2, names[1])
        c.arrow(face + 16, y - 40, face + 16, y - 2, c.outline)
        c.text(face + 20, y - 46, names[0])
        x = soil_right + 8
        c.line(face + 2, y, x + 3, y)
        c.line(soil_right + 2, base, x + 3, base)
        c.dim_v(x, y, base, "ｙ", "right")
        if column:
            c.line(face + 2, top, x - 20, top)
            c.dim_v(x - 22, top, lower, "Ｈ", "left")
    return c


# ---------------------------------------------------------------- superstructure (12.113) ----

def superload(direction, per_bearing):
    """The head of the pier with the superstructure's reactions: resultants V, H and the moment M at
    the beam top, or per bearing (支承1, 支承2) V at X from the pier axis and H at the height Y above
    the beam top, with the sign of X."""
    c = Canvas(320, 120)
    cx, beam_top, beam_bottom = 150, 64, 88
    half = 46 if direction == 0 else 110
    foot = 30 if direction == 0 else 70
    c.area([(cx - half, beam_top), (cx + half, beam_top), (cx + half, beam_top + 10), (cx + foot, beam_bottom),
            (cx - foot, beam_bottom), (cx - half, beam_top + 10)])
    c.box(cx - 18, beam_bottom, cx + 18, 116)
    c.centre_line(cx, 6, cx, 118)
    if not per_bearing:
        c.arrow(cx, beam_top - 40, cx, beam_top - 1, c.outline)
        c.text(cx + 4, beam_top - 44, "Ｖ")
        c.arrow(cx - 56, beam_top - 8, cx - 8, beam_top - 8, c.outline)
        c.text(cx - 60 - 2 * TEXT, beam_top - 8 - TEXT / 2, "Ｈ")
        c.arc(cx, beam_top - 6, 26, 20, 160)
        c.arc_head(cx, beam_top - 6, 26, 160)
        c.text(cx + 22, beam_top - 36, "Ｍ")
        return c
    bearings = (cx - half * 0.55, cx + half * 0.55)
    names = ("支承1", "支承2")
    shoe = 5
    for i, bx in enumerate(bearings):
        c.box(bx - shoe, beam_top - shoe, bx + shoe, beam_top)
        c.arrow(bx, beam_top - 42, bx, beam_top - shoe - 1, c.outline)
        c.text(bx + 3, beam_top - 46, "Ｖ")
        c.centred_text(bx, beam_top + 2, names[i])
    h_y = beam_top - 22
    c.arrow(bearings[0] - 50, h_y, bearings[0] - 6, h_y, c.outline)
    c.text(bearings[0] - 64, h_y - TEXT / 2, "Ｈ")
    # X from the pier axis to the bearing; Y from the beam top up to the horizontal reaction.
    x_line = 12
    c.line(bearings[1], beam_top - 44, bearings[1], x_line - 3)
    c.line(cx, x_line + 3, cx, x_line - 3)
    c.dim_h(cx, bearings[1], x_line, "Ｘ", "after")
    c.centred_text(cx, x_line + 2, "(-)  (+)")
    y_x = cx + half + 14
    c.line(cx + half + 2, beam_top, y_x + 3, beam_top)
    c.line(bearings[0] - 4, h_y, y_x + 3, h_y)
    c.dim_v(y_x, h_y, beam_top, "Ｙ", "right")
    return c


# ---------------------------------------------------------------- arbitrary loads (12.114) ----

def anyload(form):
    """The pier in elevation with one arbitrary load by its form: V, H or M at X from the column
    centre and the height Y above the footing top; a horizontal distribution on the column from Y1
    to Y2 (W1, W2); a vertical distribution on the column at X from Y1 to Y2; a vertical
    distribution on the footing from X1 to X2."""
    c = Canvas(220, 120)
    base, footing_top = 112, 98
    cx = 100
    c.box(30, footing_top, 170, base)
    c.box(cx - 12, 22, cx + 12, footing_top)
    c.box(cx - 40, 10, cx + 40, 22)
    c.centre_line(cx, 4, cx, base + 4)
    c.line(170, footing_top, 214, footing_top)
    if form in ("V", "M", "H"):
        px, py = cx + 44, 52
        if form == "V":
            c.arrow(px, py - 26, px, py, c.outline)
            c.text(px + 3, py - 30, "V")
        elif form == "H":
            px = cx + 12
            c.arrow(px + 40, py, px + 1, py, c.outline)
            c.text(px + 42, py - TEXT / 2, "H")
        else:
            c.arc(px, py, 10, 30, 300)
            c.arc_head(px, py, 10, 300)
            c.text(px + 12, py - 22, "M")
        if form != "H":
            c.line(px, py + 2, px, footing_top - 30)
            c.dim_h(cx, px, footing_top - 26, "X", "after")
        yx = 200
        c.line(px + 2, py, yx + 3, py)
        c.dim_v(yx, py, footing_top, "Y", "right")
        return c
    if form == "QHC":
        y1, y2 = 84, 36
        face = cx + 12
        w1, w2 = 34, 18
        c.area([(face, y1), (face + w1, y1), (face + w2, y2), (face, y2)], LOAD, c.thin)
        for k in range(5):
            y = y1 + (y2 - y1) * k / 4
            c.arrow(face + w1 + (w2 - w1) * k / 4, y, face + 1, y)
        c.text(face + w1 + 2, y1 - TEXT, "W1")
        c.text(face + w2 + 2, y2 - TEXT, "W2")
        for y, name, x in ((y1, "Y1", 180), (y2, "Y2", 200)):
            c.line(face + w1 + 16, y, x + 3, y)
            c.dim_v(x, y, footing_top, name, "right")
        return c
    if form == "QVC":
        y1, y2 = 84, 36
        px = cx + 30
        w1, w2 = 24, 12
        c.area([(px, y1), (px + w1, y1), (px + w2, y2), (px, y2)], LOAD, c.thin)
        c.line(px, y1, px, y2, c.outline)
        for k in range(4):
            y = y1 + (y2 - y1) * k / 3
            c.arrow(px + 3, y - 10, px + 3, y)
        c.text(px + w1 + 2, y1 - TEXT, "W1")
        c.text(px + w2 + 2, y2 - TEXT, "W2")
        c.line(px, y2 - 2, px, 6)
        c.dim_h(cx, px, 10, "X", "after")
        for y, name, x in ((y1, "Y1", 180), (y2, "Y2", 200)):
            c.line(px + w1 + 16, y, x + 3, y)
            c.dim_v(x, y, footing_top, name, "right")
        return c
    # QVF: on the footing from X1 to X2 (from the column centre).
    x1, x2 = cx + 22, 164
    w1, w2 = 26, 14
    c.area([(x1, footing_top - w1), (x2, footing_top - w2), (x2, footing_top), (x1, footing_top)], LOAD, c.thin)
    for k in range(5):
        x = x1 + (x2 - x1) * k / 4
        c.arrow(x, footing_top - (w1 + (w2 - w1) * k / 4), x, footing_top - 1)
    c.right_text(x1 - 2, footing_top - w1 - 4, "W1")
    c.text(x2 + 2, footing_top - w2 - 4, "W2")
    for x, name, y in ((x1, "X1", 50), (x2, "X2", 34)):
        c.line(x, footing_top - 30, x, y - 3)
        c.dim_h(cx, x, y, name, "after")
    return c


def figures():
    """(file name, maker) of every figure of this module."""
    out = []
    for top in "HFB":
        for section in "RC":
            for beam in "SU":
                for hollow in ("", "V"):
                    out.append(("FigColumnStruct%s%s%s%s.wmf" % (top, section, beam, hollow),
                                lambda t=top, s=section, b=beam, h=hollow: column_struct(t, s == "C", b == "S", h == "V")))
            out.append(("FigVoidStruct%s%s.wmf" % (top, section), lambda t=top, s=section: void_struct(t, s == "C")))
    out += [
        ("FigWallPos.wmf", lambda: wall_position(False)),
        ("FigWallPos2.wmf", lambda: wall_position(True)),
        ("FigFootingStruct1.wmf", lambda: footing_struct(False)),
        ("FigFootingStruct2.wmf", lambda: footing_struct(True)),
        ("FigSoil1.wmf", lambda: soil_scene(1, False)),
        ("FigSoil2.wmf", lambda: soil_scene(2, False)),
        ("FigSoilEQ1.wmf", lambda: soil_scene(1, True)),
        ("FigSoilEQ2.wmf", lambda: soil_scene(2, True)),
        ("FigWaterLevel.wmf", water_level),
        ("FigTarvoEp.wmf", lambda: earth_pressure(False, False)),
        ("FigColumnEarthPress.wmf", lambda: earth_pressure(True, False)),
        ("FigEpInputP.wmf", lambda: earth_pressure(False, True)),
        ("FigEpColumnInputP.wmf", lambda: earth_pressure(True, True)),
        ("FigSuperload1.wmf", lambda: superload(0, False)),
        ("FigSuperload2.wmf", lambda: superload(0, True)),
        ("FigSuperload3.wmf", lambda: superload(1, False)),
        ("FigSuperload4.wmf", lambda: superload(1, True)),
    ]
    for form in ("V", "H", "M", "QHC", "QVC", "QVF"):
        out.append(("FigAnyload%s.wmf" % form, lambda f=form: anyload(f)))
    return out
