"""The figures of the abutment report's input data (入力データ) as placeable metafiles, drawn with
the kit of input_data_figures.Canvas: each names the dimensions or values that the table beside it
lists. They keep the names the pier's figures of the same subject carry, and go into the abutment's
own figure folder (resources/tamsolo/figures).

    FigSoil1, FigSoil2          the surcharge soil on the footing, sloped or of constant height (Ｈd, θd)
    FigSoilEQ1, FigSoilEQ2      the part of it whose seismic inertia counts (Ｈd')
    FigBackSoilAngle            the backfill surface behind the parapet at the slope α
    FigWaterLevel               the water level above the footing's underside (Ｈw)
    FigAbutEpA1 .. A3           the earth pressure on the abutment back for the stability: a footing
                                stepped along the bridge axis without (A1) or with (A2, down to Ｈo)
                                a pressure of the step's own, a step across the axis (A3)
                                (ｑ, α, φ, Ｃ, ｋH, δ, Ｈ, Ｈo)
    FigTarvoEp                  the earth pressure on the back of the footing step
    FigWallEarthPressDetail     the earth pressure on the wall's back, from the parapet top to the
                                wall's base
    FigSafetyEarthPressInput, FigEpInputP, FigWallEarthPressInput
                                entered pressures ｐv, ｐh at the height ｙ: abutment back, step back,
                                wall
    FigAbutOverload             the overload ｑ behind the abutment over the loaded width Ｌ at Ｘ
    FigSuperload1 .. 4          the superstructure reactions at the seat: along the bridge axis for
                                a start-side (1) or end-side (2) abutment (V, H, M); across it as
                                resultants (3: V, H, M) or with their positions (4: V, X, H, Y)
    FigAnyloadV, H, M, QHC, QVC, QVF
                                an arbitrary load on the abutment by its form (X, Y, V, H, M; Y1, Y2,
                                W1, W2 on the wall; X1, X2, W1, W2 on the footing)
    FigWallPos                  the wall's centre on the footing's plan (Ｘ, Ｙ)
    FigParapetAnyload           the parapet's arbitrary load Ｈ at the height ｙ above its root
    FigParapetTLoad             the T-load behind the parapet: Ｔ on its area ａ × ｂ within Ｗ
    FigParapetStruct1           the seat of the approach slab on the parapet's back (HW, HP, HR1 .. HR3,
                                BS, BP, BR)
    FigParapetEpDetail1, 2      the earth pressure on the parapet's back, without (1) or with (2) the
                                approach slab on its seat (ｑ, Ｋ, δ, ＨP)
    FigParapetCushionSlabForce, FigParapetCushionSlabForce2
                                the approach slab on the seat: from its dimensions (Ｌo, Ｌ, ｗ1, ｗ2, ｋh)
                                or its reactions entered (Ｒv, Ｒh)
    FigFallingBridgeUnit1, 2    the fall-prevention device at the parapet: a circular (1: Ｄ) or a
                                rectangular buffer (2: Ｈ, Ｂ), the bars' spacing Ｌ and the force ＨF at ｙ
    FigWallStruct1, 2           the wall with the parapet and the seat, of constant thickness (1) or
                                with a change of thickness (2: H1, H2) (H, HP, BP, BS, BW; LW in plan)

Pictures that fit both programs (the footing's dimensions, the ground under a direct foundation, the
pile inclination, the excavation of the quantities) are the pier's, written into this folder too
(shared_figures).

Along the bridge axis the abutment stands with its front (the bridge) on the left and the backfill on
the right; the start-side abutment of FigSuperload1 is the mirror image.
"""
import math

from input_data_figures import Canvas, CONCRETE, DARKER, SOIL, WATER, LOAD, COUNTED, TEXT


class Abutment:
    """An elevation along the bridge axis: the footing (toe on the left, heel on the right), the
    wall on it and the parapet above the seat at the wall's back. `mirror` draws it facing right."""

    def __init__(self, c, left, right, base, footing_h, wall_x0, wall_x1, top, seat_y, parapet_w, mirror=False):
        self.c = c
        self.left, self.right, self.base = left, right, base
        self.footing_top = base - footing_h
        self.wall_x0, self.wall_x1 = wall_x0, wall_x1
        self.top, self.seat_y, self.parapet_w = top, seat_y, parapet_w
        self.mirror = mirror

    def x(self, x):
        return self.c.width - x if self.mirror else x

    def draw(self, step=None):
        """step: (x, height) of a step down of the footing's underside toward the heel."""
        c, X = self.c, self.x
        if step is None:
            pts = [(self.left, self.footing_top), (self.right, self.footing_top), (self.right, self.base),
                   (self.left, self.base)]
        else:
            sx, sh = step
            pts = [(self.left, self.footing_top), (self.right, self.footing_top), (self.right, self.base - sh),
                   (sx, self.base - sh), (sx, self.base), (self.left, self.base)]
        c.area([(X(px), py) for px, py in pts])
        wall = [(self.wall_x0, self.seat_y), (self.wall_x1 - self.parapet_w, self.seat_y),
                (self.wall_x1 - self.parapet_w, self.top), (self.wall_x1, self.top), (self.wall_x1, self.footing_top),
                (self.wall_x0, self.footing_top)]
        c.area([(X(px), py) for px, py in wall])

    def wall_centre(self):
        return (self.wall_x0 + self.wall_x1) / 2


def soil_scene(shape, limit):
    """The footing with the surcharge soil on its toe and heel: shape 1 sloped (Ｈd at the wall centre
    from the footing's underside, θd), shape 2 of constant thickness over the footing top (Ｈd); with
    `limit` the level Ｈd' above the footing top up to which its seismic inertia counts."""
    c = Canvas(180, 105)
    a = Abutment(c, 6, 150, 99, 13, 66, 92, 4, 26, 10)
    ft = a.footing_top
    centre = a.wall_centre()
    surface_at_wall = ft - 30
    rise = 0.2 if shape == 1 else 0.0

    def surface(x):
        return surface_at_wall - (x - centre) * rise if shape == 1 else surface_at_wall

    for x0, x1 in ((a.left, a.wall_x0), (a.wall_x1, a.right)):
        c.area([(x0, ft), (x1, ft), (x1, surface(x1)), (x0, surface(x0))], SOIL)
    limit_y = ft - 14
    if limit:
        for x0, x1 in ((a.left, a.wall_x0), (a.wall_x1, a.right)):
            c.area([(x0, ft), (x1, ft), (x1, max(surface(x1), limit_y)), (x0, max(surface(x0), limit_y))], COUNTED)
    a.draw()
    c.centre_line(centre, 2, centre, a.base + 3)
    x = a.right + 12
    if not limit:
        if shape == 1:
            c.dashed_line(centre, surface_at_wall, x + 3, surface_at_wall)
            c.line(a.right + 2, a.base, x + 3, a.base)
            c.dim_v(x, a.base, surface_at_wall, "Ｈd", "right")
            x0 = a.left + 4
            y0 = surface(x0)
            c.dashed_line(x0, y0, x0 + 40, y0)
            c.arc(x0, y0, 32, 0, math.degrees(math.atan(rise)))
            c.text(x0 + 36, y0 - TEXT, "θd")
        else:
            c.line(a.right + 2, ft, x + 3, ft)
            c.line(a.right + 2, surface_at_wall, x + 3, surface_at_wall)
            c.dim_v(x, ft, surface_at_wall, "Ｈd", "right")
    else:
        c.dashed_line(a.left + 2, limit_y, a.right - 2, limit_y)
        c.line(a.right + 2, ft, x + 3, ft)
        c.dim_v(x, ft, limit_y, "Ｈd'", "right")
    return c


def backfill_angle():
    """The parapet and the wall's top with the backfill behind them, its surface rising at α from the
    parapet's top."""
    c = Canvas(180, 75)
    top, wall_x0, wall_x1 = 30, 40, 66
    slope = 0.18
    right = 176
    surface = lambda x: top - (x - wall_x1) * slope
    c.area([(wall_x1, top), (right, surface(right)), (right, 73), (wall_x1, 73)], SOIL)
    # Hatching under the soil's surface.
    for x in range(wall_x1 + 14, right - 4, 16):
        c.line(x, surface(x) + 1, x - 5, surface(x) + 6)
    c.area([(wall_x0, 48), (wall_x1 - 10, 48), (wall_x1 - 10, top), (wall_x1, top), (wall_x1, 73), (wall_x0, 73)])
    c.dashed_line(wall_x1, top, wall_x1 + 70, top)
    c.arc(wall_x1, top, 56, 0, math.degrees(math.atan(slope)))
    c.text(wall_x1 + 60, top - TEXT + 1, "α")
    c.text(wall_x1 + 30, 50, "裏込め土")
    return c


def water_level():
    """The abutment on its footing in the ground, the water surface with its mark ▽ in front of it,
    and the water level Ｈw from the footing's underside up to the surface."""
    c = Canvas(240, 100)
    a = Abutment(c, 40, 150, 92, 16, 96, 120, 4, 22, 8)
    surface, ground = 40, 62
    c.box(4, surface, a.wall_x0, ground, WATER)
    c.box(4, ground, 200, 98, SOIL)
    c.area([(a.wall_x1, a.top), (200, a.top), (200, ground), (a.wall_x1, ground)], SOIL)
    a.draw()
    c.line(4, surface, a.wall_x0, surface, c.blue)
    mx = 24
    c.use(c.blue, c.hollow)
    c.mf.polygon(c.p([(mx - 5, surface - 9), (mx + 5, surface - 9), (mx, surface - 1)]))
    c.text(mx + 8, surface - 15, "水位")
    x = 214
    c.line(a.right + 2, a.base, x + 4, a.base)
    c.line(4, surface, 6, surface)
    c.dashed_line(a.wall_x1 + 2, surface, x + 4, surface)
    c.dim_v(x, surface, a.base, "Ｈw", "right")
    c.text(a.left + 2, a.base - TEXT - 1, "ﾌｰﾁﾝｸﾞ下面")
    return c


def _pressure(c, face, top, lower, symbols=True, surcharge=True):
    """The soil behind a vertical face from `top` down to `lower`, its surface at α with the surcharge
    ｑ, the pressure triangle with δ, and φ, Ｃ, ｋH."""
    soil_right = 300
    slope = 0.08
    surface = lambda x: top - (x - face) * slope
    c.area([(face, lower), (soil_right, lower), (soil_right, surface(soil_right)), (face, top)], SOIL)
    depth = (lower - top) * 0.45
    c.area([(face, top), (face + depth, lower), (face, lower)], LOAD, c.thin)
    for k in range(1, 5):
        y = top + (lower - top) * k / 5
        c.arrow(face + depth * k / 5, y, face + 1, y)
    ry = top + (lower - top) * 2 / 3
    c.arrow(face + 34, ry - 10, face + 2, ry, c.outline)
    c.dashed_line(face, ry, face + 40, ry)
    c.text(face + 40, ry - 6, "δ")
    c.text(face + 32, ry - 24, "Ｐ")
    if surcharge:
        for x in range(face + 40, soil_right - 10, 22):
            c.arrow(x, surface(x) - 14, x, surface(x) - 1)
        c.text(face + 84, surface(face + 84) - 28, "ｑ")
    c.dashed_line(face + 110, surface(face + 110), soil_right - 4, surface(face + 110))
    c.arc(face + 110, surface(face + 110), 30, 0, math.degrees(math.atan(slope)))
    c.text(soil_right - 20, surface(face + 110) - TEXT - 1, "α")
    if symbols:
        for k, symbol in enumerate(("φ", "Ｃ", "ｋH")):
            c.text(face + 56 + 26 * k, (top + lower) / 2 + 4, symbol)


def abutment_back(kind):
    """The stability's earth pressure on the abutment back, a vertical plane through the footing's
    heel: A1 a footing stepped along the axis without a pressure of the step's own (the pressure
    reaches the underside), A2 with it (the pressure ends at Ｈo above the underside, the step's
    own acts below), A3 a step across the axis (the pressure reaches the underside)."""
    c = Canvas(320, 140)
    a = Abutment(c, 14, 150, 130, 16, 56, 86, 36, 56, 9)
    face = a.right
    top = a.top + 6
    step = (90, 8) if kind == "A2" else None
    lower = a.base - (8 if kind == "A2" else 0)
    _pressure(c, face, top, lower)
    c.area([(a.wall_x1, a.top + 6), (face, a.top + 6), (face, a.footing_top), (a.wall_x1, a.footing_top)], SOIL)
    a.draw(step)
    if kind == "A3":
        c.text(a.left + 2, a.base + 1 - TEXT - 18, "段差:橋軸直角方向")
    c.centre_line(a.left - 4, a.base, face + 4, a.base)
    c.dashed_line(face, a.top - 4, face, a.base + 4)
    x = 308
    c.line(face + 2, top, x + 3, top)
    c.line(face + 2, lower, x + 3, lower)
    c.dim_v(x, top, lower, "Ｈ", "right")
    if kind == "A2":
        c.line(face + 2, a.base, x + 3, a.base)
        c.dim_v(x, lower, a.base, "Ｈo", "right")
    c.text(a.left + 2, a.base - TEXT - 1, "ﾌｰﾁﾝｸﾞ下面")
    return c


def step_back():
    """The earth pressure on the back face of the footing step: the soil behind the step from the
    footing's upper step down to the underside, Ｈ the face's height."""
    c = Canvas(320, 140)
    base, upper = 128, 96
    c.area([(20, base), (150, base), (150, upper), (110, upper), (100, 110), (20, 110)])
    c.box(52, 10, 80, 110)
    face, top = 150, upper
    _pressure(c, face, 60, base, surcharge=True)
    c.area([(20, base), (150, base), (150, upper), (110, upper), (100, 110), (20, 110)])
    c.centre_line(16, base, 304, base)
    c.text(24, base - TEXT - 1, "ﾌｰﾁﾝｸﾞ下面")
    x = 308
    c.line(face + 2, 60, x + 3, 60)
    c.line(face + 2, base, x + 3, base)
    c.dim_v(x, 60, base, "Ｈ", "right")
    c.text(face - 70, top - TEXT - 18, "段差背面")
    return c


def wall_pressure():
    """The earth pressure on the wall's back for the wall's design: from the parapet top down to the
    wall's base on the footing (Ｈ)."""
    c = Canvas(320, 140)
    a = Abutment(c, 20, 200, 134, 16, 86, 120, 36, 58, 10)
    face = a.wall_x1
    _pressure(c, face, a.top, a.footing_top)
    a.draw()
    x = 308
    c.line(face + 2, a.top, x + 3, a.top)
    c.line(face + 2, a.footing_top, x + 3, a.footing_top)
    c.dim_v(x, a.top, a.footing_top, "Ｈ", "right")
    c.text(a.wall_x0 - 44, a.footing_top - TEXT - 20, "竪壁")
    return c


def entered(kind):
    """Entered pressures: the resultants ｐh at the height ｙ and ｐv downward, on the abutment back
    ("back": a plane through the heel, ｙ from the footing's underside), the step back ("step") or the
    wall's back ("wall": ｙ from the wall's base)."""
    c = Canvas(320, 140)
    if kind == "step":
        base, upper = 128, 96
        face, top, datum = 150, 60, base
        c.area([(face, base), (300, base), (300, top), (face, top)], SOIL)
        c.area([(20, base), (150, base), (150, upper), (110, upper), (100, 110), (20, 110)])
        c.box(52, 10, 80, 110)
        c.text(face - 70, upper - TEXT - 18, "段差背面")
    else:
        a = Abutment(c, 20, 170, 130, 16, 66, 98, 10, 34, 10)
        face = a.right if kind == "back" else a.wall_x1
        top = a.top + (6 if kind == "back" else 0)
        datum = a.base if kind == "back" else a.footing_top
        c.area([(face, datum), (300, datum), (300, top), (face, top)], SOIL)
        if kind == "back":
            c.area([(a.wall_x1, top), (face, top), (face, a.footing_top), (a.wall_x1, a.footing_top)], SOIL)
            c.dashed_line(face, a.top - 4, face, a.base + 4)
        a.draw()
        base = a.base
    c.centre_line(16, base, 304, base)
    y = top + (datum - top) * 2 / 3
    c.arrow(face + 50, y, face + 2, y, c.outline)
    c.text(face + 54, y - TEXT / 2, "ｐh")
    c.arrow(face + 16, y - 40, face + 16, y - 2, c.outline)
    c.text(face + 20, y - 46, "ｐv")
    x = 304
    c.line(face + 2, y, x + 3, y)
    c.line(300, datum, x + 3, datum)
    c.dim_v(x, y, datum, "ｙ", "left")
    return c


def overload():
    """The overload ｑ on the backfill behind the abutment; below, the plan across the bridge axis with
    the loaded width Ｌ whose centre lies Ｘ from the wall's centre."""
    c = Canvas(180, 90)
    a = Abutment(c, 6, 70, 50, 8, 24, 40, 6, 18, 5)
    c.area([(a.wall_x1, a.top), (176, a.top), (176, a.footing_top), (a.wall_x1, a.footing_top)], SOIL)
    a.draw()
    for x in range(a.wall_x1 + 6, 172, 12):
        c.arrow(x, a.top - 5, x, a.top - 1)
    c.line(a.wall_x1 + 4, a.top - 5, 172, a.top - 5)
    c.text(150, a.top + 4, "ｑ")
    # The plan across the axis: the wall's width and the loaded width.
    y0, y1 = 66, 74
    c.box(30, y0, 150, y1)
    centre = 90
    c.centre_line(centre, y0 - 6, centre, y1 + 6)
    lx0, lx1 = 104, 168
    c.area([(lx0, y0 - 4), (lx1, y0 - 4), (lx1, y0), (lx0, y0)], LOAD, c.thin)
    c.dim_h(lx0, lx1, y0 - 8, "Ｌ")
    lc = (lx0 + lx1) / 2
    c.line(lc, y0 - 4, lc, y1 + 10)
    c.dim_h(centre, lc, y1 + 8, "Ｘ", "below")
    c.text(4, y0 - 2, "竪壁")
    return c


def superload(direction, start_side=False, positions=False):
    """The seat of the abutment with the superstructure's reactions: along the axis the parapet, the
    seat and the girder's end with V, H and the moment M at the seat; across it the wall's width with
    V, H, M at its centre, or V at X from the centre and H at the height Y above the seat."""
    c = Canvas(320, 120)
    if direction == 0:
        a = Abutment(c, 60, 250, 118, 0, 110, 200, 8, 50, 16, mirror=start_side)
        X = a.x
        c.area([(X(a.wall_x1), a.top), (X(300), a.top), (X(300), 118), (X(a.wall_x1), 118)], SOIL)
        wall = [(a.wall_x0, a.seat_y), (a.wall_x1 - a.parapet_w, a.seat_y), (a.wall_x1 - a.parapet_w, a.top),
                (a.wall_x1, a.top), (a.wall_x1, 118), (a.wall_x0, 118)]
        c.area([(X(px), py) for px, py in wall])
        sx = (a.wall_x0 + a.wall_x1 - a.parapet_w) / 2
        c.area([(X(sx - 10), 42), (X(sx + 10), 42), (X(sx + 10), 50), (X(sx - 10), 50)], CONCRETE)  # the bearing
        c.arrow(X(sx), 6, X(sx), 40, c.outline)
        c.text(X(sx) + 4, 4, "V")
        c.arrow(X(sx - 70), 46, X(sx - 12), 46, c.outline)
        c.text(X(sx - 70) + (0 if not start_side else -12), 32, "H")
        # M turns about the bearing on the side of the bridge.
        arc = (-60, 60) if start_side else (120, 240)
        c.arc(X(sx), 46, 24, *arc)
        c.arc_head(X(sx), 46, 24, arc[1])
        c.text(X(sx - 34) - (0 if not start_side else 12), 60, "M")
        c.text(X(a.wall_x0 + 4), 80, "起点側橋台" if start_side else "終点側橋台")
    else:
        top, bottom, left, right = 40, 118, 60, 260
        c.box(left, top, right, bottom)
        centre = (left + right) / 2
        c.centre_line(centre, 10, centre, bottom + 2)
        c.text(right + 4, bottom - TEXT - 2, "竪壁")
        if not positions:
            c.arrow(centre, 8, centre, top - 2, c.outline)
            c.text(centre + 3, 4, "V")
            c.arrow(centre - 60, top - 6, centre - 4, top - 6, c.outline)
            c.text(centre - 60, top - 20, "H")
            c.arc(centre, top - 6, 18, 200, 340)
            c.text(centre + 22, top + 4, "M")
        else:
            vx = centre + 50
            c.arrow(vx, 8, vx, top - 2, c.outline)
            c.text(vx + 3, 4, "V")
            c.dim_h(centre, vx, top + 14, "X")
            hy = top - 18
            c.arrow(left - 40, hy, left + 20, hy, c.outline)
            c.text(left - 40, hy - 14, "H")
            c.line(left + 20, hy, left + 40, hy)
            c.line(left - 14, top, left + 4, top)
            c.dim_v(left - 8, hy, top, "Y", "left")
    return c


def anyload(form):
    """The abutment in elevation along the bridge axis with one arbitrary load by its form: V, H or M
    at X from the wall's centre and the height Y above the footing's underside; a horizontal
    distribution on the wall's front from Y1 to Y2 (W1, W2); a vertical distribution at X from Y1 to
    Y2; a vertical distribution on the footing from X1 to X2."""
    c = Canvas(220, 120)
    a = Abutment(c, 20, 176, 112, 14, 92, 116, 10, 30, 8)
    c.area([(a.wall_x1, a.top), (214, a.top), (214, a.footing_top), (a.wall_x1, a.footing_top)], SOIL)
    a.draw()
    cx = a.wall_centre()
    base = a.base
    c.centre_line(cx, 4, cx, base + 4)
    c.line(a.right, base, 214, base)
    if form in ("V", "M", "H"):
        px, py = cx - 44, 56
        if form == "V":
            c.arrow(px, py - 26, px, py, c.outline)
            c.text(px + 4, py - 22, "V")
        elif form == "H":
            px = a.wall_x0
            c.arrow(px - 40, py, px - 1, py, c.outline)
            c.text(px - 46, py - TEXT - 2, "H")
        else:
            c.arc(px, py, 10, 30, 300)
            c.arc_head(px, py, 10, 300)
            c.text(px + 12, py - 22, "M")
        if form != "H":
            c.line(px, py - 28, px, 8)
            c.dim_h(px, cx, 12, "X", "before")
        c.line(a.left - 8, base, a.left, base)
        c.line(px - 2, py, 8, py)
        c.dim_v(10, py, base, "Y", "right")
        return c
    if form in ("QHC", "QVC"):
        y1, y2 = 92, 40
        if form == "QHC":
            face = a.wall_x0
            w1, w2 = 30, 16
            c.area([(face, y1), (face - w1, y1), (face - w2, y2), (face, y2)], LOAD, c.thin)
            for k in range(5):
                y = y1 + (y2 - y1) * k / 4
                c.arrow(face - w1 + (w1 - w2) * k / 4, y, face - 1, y)
            c.right_text(face - w1 - 2, y1 - TEXT, "W1")
            c.right_text(face - w2 - 2, y2 - TEXT, "W2")
            edge = face - w1
        else:
            px = cx - 40
            w1, w2 = 22, 12
            c.area([(px, y1), (px - w1, y1), (px - w2, y2), (px, y2)], LOAD, c.thin)
            c.line(px, y1, px, y2, c.outline)
            for k in range(4):
                y = y1 + (y2 - y1) * k / 3
                c.arrow(px - 3, y - 10, px - 3, y)
            c.right_text(px - w1 - 2, y1 - TEXT, "W1")
            c.right_text(px - w2 - 2, y2 - TEXT, "W2")
            c.line(px, y2 - 2, px, 16)
            c.dim_h(px, cx, 20, "X", "before")
            edge = px - w1
        c.line(a.left - 8, base, a.left, base)
        for y, name, x in ((y1, "Y1", 24), (y2, "Y2", 8)):
            c.line(edge - 2, y, x - 3, y)
            c.dim_v(x, y, base, name, "right")
        return c
    # QVF: on the footing from X1 to X2 (from the wall's centre).
    top = a.footing_top
    x1, x2 = a.left + 6, a.wall_x0 - 8
    w1, w2 = 26, 14
    c.area([(x1, top - w1), (x2, top - w2), (x2, top), (x1, top)], LOAD, c.thin)
    for k in range(5):
        x = x1 + (x2 - x1) * k / 4
        c.arrow(x, top - (w1 + (w2 - w1) * k / 4), x, top - 1)
    c.right_text(x1 - 2, top - w1 - 4, "W1")
    c.text(x2 + 2, top - w2 - 12, "W2")
    for x, name, y in ((x2, "X2", 30), (x1, "X1", 14)):
        c.line(x, top - 30, x, y - 3)
        c.dim_h(x, cx, y, name)
    return c


def wall_position():
    """The wall's centre on the footing's plan: the offsets Ｘ (along the bridge axis) and Ｙ (across
    it) from the footing's centre."""
    c = Canvas(250, 153)
    left, right, top, bottom = 48, 202, 26, 128
    fx, fy = (left + right) // 2, (top + bottom) // 2
    cx, cy = fx + 22, fy - 10
    c.box(left, top, right, bottom)
    c.box(cx - 10, top + 8, cx + 10, bottom - 8, DARKER)
    c.centre_line(left - 8, fy, right + 8, fy)
    c.centre_line(fx, top - 8, fx, bottom + 6)
    c.centre_line(cx, top + 2, cx, bottom - 2)
    c.arrow(right + 4, fy, right + 12, fy)
    c.arrow(fx, top - 4, fx, top - 12)
    c.centred_text(fx, 2, "Ｙ(+)")
    c.right_text(left - 4, fy - TEXT - 2, "Ｘ(−)")
    c.text(right + 4, fy - TEXT - 2, "Ｘ(+)")
    c.right_text(left - 2, fy + 3, "起点側")
    c.text(right + 3, fy + 3, "終点側")
    c.line(cx - 4, cy, cx + 5, cy)
    c.line(cx + 3, cy - 3, cx + 26, cy - 26)
    c.text(cx + 27, cy - 34, "竪壁中心")
    c.line(fx - 3, fy + 3, fx - 30, fy + 30)
    c.right_text(fx - 14, fy + 30, "底版中心")
    x_line = bottom - 16
    c.dim_h(fx, cx, x_line, "Ｘ", "after")
    y_line = right - 14
    c.line(cx + 12, cy, y_line + 3, cy)
    c.dim_v(y_line, fy, cy, "Ｙ", "right")
    return c


def wall_struct(varying):
    """The wall in section along the bridge axis with the parapet and the seat on it: H from the
    footing's top to the parapet top, HP the parapet, BP its width, BS the seat, BW the wall's width
    at its base; with a change of thickness (2) the front steps at H1 and H2 above the base. Beside
    it the wall's front view across the axis with its length LW."""
    c = Canvas(300, 160)
    base, top = 140, 14
    back = 150
    bp, bs = 22, 46
    seat = 52
    c.area([(20, base), (170, base), (170, base + 10), (20, base + 10)], CONCRETE)
    if varying:
        bw = bp + bs + 30
        h1, h2 = 100, 78
        front = [(back - bw, base), (back - bw, h1), (back - bp - bs, h2), (back - bp - bs, seat)]
    else:
        bw = bp + bs
        front = [(back - bw, base), (back - bw, seat)]
    outline = front + [(back - bp, seat), (back - bp, top), (back, top), (back, base)]
    c.area(outline)
    # Heights on the right: H and HP.
    c.line(back + 2, top, 180, top)
    c.line(back + 2, seat, 170, seat)
    c.line(172, base, 180, base)
    c.dim_v(176, top, base, "H", "right")
    c.dim_v(164, top, seat, "HP", "left")
    # Widths above: BP and BS; below: BW.
    c.line(back - bp, top - 2, back - bp, 4)
    c.line(back, top - 2, back, 4)
    c.dim_h(back - bp, back, 8, "BP")
    c.line(back - bp - bs, seat - 2, back - bp - bs, 20)
    c.dim_h(back - bp - bs, back - bp, 24, "BS")
    c.dim_h(back - bw, back, base + 18, "BW", "below")
    c.line(back - bw, base + 12, back - bw, base + 20)
    c.line(back, base + 12, back, base + 20)
    if varying:
        x = back - bw - 12
        c.line(back - bw - 2, h1, x - 3, h1)
        c.line(back - bp - bs - 2, h2, x - 18, h2)
        c.dim_v(x, h1, base, "H1", "left")
        c.dim_v(x - 16, h2, base, "H2", "left")
    # The front view across the axis: the wall's length LW.
    left, right = 200, 292
    c.box(left, seat, right, base)
    c.box(left, top, right, seat, DARKER)
    c.dim_h(left, right, base + 18, "LW", "below")
    c.line(left, base + 2, left, base + 20)
    c.line(right, base + 2, right, base + 20)
    return c


def parapet_anyload():
    """The parapet above the seat with the arbitrary load H acting across it at the height y above
    its root (the seat's level), as both faces' rebar calculations take it: backfill on the right."""
    c = Canvas(240, 90)
    back, bp = 150, 24
    root, top, bottom = 70, 8, 88
    front = back - bp
    c.area([(back, top), (228, top), (228, bottom), (back, bottom)], SOIL)
    c.area([(front - 70, bottom), (front - 70, root), (front, root), (front, top), (back, top), (back, bottom)])
    y = 40
    c.arrow(front - 44, y, front - 1, y, c.outline)
    c.text(front - 52, y - TEXT - 2, "H")
    # y from the parapet's root up to the load.
    c.line(front - 72, root, front - 84, root)
    c.line(front - 46, y, front - 84, y)
    c.dim_v(front - 80, y, root, "y", "left")
    return c


def parapet_t_load():
    """The T-load behind the parapet: in elevation along the bridge axis the one-side load T on its
    loaded area of side a on the backfill's surface; in plan across the axis the area's side b within
    the width W that one set of T-loads occupies."""
    c = Canvas(240, 105)
    back, bp = 70, 20
    root, top, bottom = 70, 30, 100
    front = back - bp
    c.area([(back, top), (150, top), (150, bottom), (back, bottom)], SOIL)
    c.area([(front - 40, bottom), (front - 40, root), (front, root), (front, top), (back, top), (back, bottom)])
    x0, x1 = back + 24, back + 44
    c.area([(x0, top - 5), (x1, top - 5), (x1, top), (x0, top)], LOAD, c.thin)
    cx = (x0 + x1) / 2
    c.arrow(cx, 4, cx, top - 6, c.outline)
    c.text(cx + 4, 6, "T")
    c.line(x0, top + 2, x0, top + 18)
    c.line(x1, top + 2, x1, top + 18)
    c.dim_h(x0, x1, top + 14, "a", "below")
    # The plan across the axis: two loaded areas b wide, one set W wide.
    left, right = 172, 232
    c.line(left, 40, left, 80)
    c.line(right, 40, right, 80)
    for x in (left + 6, right - 26):
        c.box(x, 52, x + 20, 64, LOAD)
    c.dim_h(left + 6, left + 26, 46, "b")
    c.dim_h(left, right, 92, "W", "below")
    c.line(left, 80, left, 96)
    c.line(right, 80, right, 96)
    return c


def _parapet_with_seat(c, back, bp, top, root, bottom, seat_depth, seat_tip, seat_taper, seat_width, soil_right):
    """The parapet (front face at back - bp) over the wall's top with the seat on its back, the
    backfill behind it down to `bottom`. Returns the seat's top level and its tip's x."""
    front = back - bp
    seat_top = top + seat_depth
    tip = back + seat_width
    c.area([(back, top), (soil_right, top), (soil_right, bottom), (back, bottom)], SOIL)
    c.area([(front - 46, bottom), (front - 46, root), (front, root), (front, top), (back, top), (back, seat_top),
            (tip, seat_top), (tip, seat_top + seat_tip), (back, seat_top + seat_tip + seat_taper), (back, bottom)])
    return seat_top, tip


def parapet_struct():
    """The seat (受台) of the approach slab on the parapet's back: HR1 from the parapet top down to
    the seat, HR2 the seat's tip, HR3 its taper, BR its projection; the parapet HP high and BP wide
    on the wall's top of width BS, the wall HW high below it."""
    c = Canvas(240, 105)
    back, bp = 110, 22
    top, root, bottom = 10, 58, 100
    seat_top, tip = _parapet_with_seat(c, back, bp, top, root, bottom, 14, 10, 12, 44, 200)
    front = back - bp
    # Heights on the right of the seat: HR1, HR2, HR3.
    c.line(back + 2, top, 172, top)
    c.line(tip + 2, seat_top, 172, seat_top)
    c.line(tip + 2, seat_top + 10, 180, seat_top + 10)
    c.line(back + 2, seat_top + 22, 188, seat_top + 22)
    c.dim_v(168, top, seat_top, "HR1", "right")
    c.dim_v(176, seat_top, seat_top + 10, "HR2", "right")
    c.dim_v(184, seat_top + 10, seat_top + 22, "HR3", "right")
    c.dim_h(back, tip, seat_top - 4, "BR")
    # The parapet on the left: HP and BP; the wall below: BS and HW.
    c.line(front - 2, top, front - 30, top)
    c.line(front - 48, root, front - 64, root)
    c.dim_v(front - 26, top, root, "HP", "left")
    c.dim_h(front, back, top - 4, "BP")
    c.dim_h(front - 46, front, bottom - 8, "BS")
    c.dim_v(front - 56, root, bottom, "HW", "left")
    return c


def parapet_earth_pressure(slab):
    """The earth pressure on the parapet's back: a triangle (with the surcharge ｑ a trapezoid) over
    the parapet's height ＨP at the angle δ, its coefficient Ｋ from the backfill; with the approach
    slab (2) the slab rests on the seat and the pressure acts below it."""
    c = Canvas(240, 105)
    back, bp = 110, 22
    top, root, bottom = 12, 80, 100
    front = back - bp
    if slab:
        seat_top, tip = _parapet_with_seat(c, back, bp, top, root, bottom, 14, 10, 12, 30, 228)
        c.area([(back + 2, seat_top - 8), (228, seat_top - 8), (228, seat_top), (back + 2, seat_top)], DARKER)
        start = seat_top + 22
    else:
        c.area([(back, top), (228, top), (228, bottom), (back, bottom)], SOIL)
        c.area([(front - 46, bottom), (front - 46, root), (front, root), (front, top), (back, top), (back, bottom)])
        start = top
        for x in range(back + 14, 226, 14):
            c.arrow(x, top - 10, x, top - 1, c.outline)
        c.text(back + 60, 0, "q")
    # The pressure diagram on the back face, from `start` down to the root.
    width = 34
    c.area([(back + 1, start), (back + 8, start), (back + width, root), (back + 1, root)], LOAD, c.thin)
    for y in range(start + 8, root, 10):
        reach = 8 + (width - 8) * (y - start) / (root - start)
        c.arrow(back + reach, y, back + 2, y, c.thin)
    c.text(back + width + 4, root - TEXT - 2, "K")
    c.line(front - 2, start, front - 30, start)
    c.line(front - 48, root, front - 30, root)
    c.dim_v(front - 26, start, root, "HP" if not slab else "he", "left")
    return c


def cushion_slab_force(entered):
    """The approach slab on the seat at the parapet's back: from its dimensions (the slab's length
    Ｌo and its span Ｌ = 0.7·Ｌo, the pavement ｗ1 and the slab's weight ｗ2, the seismic ｋh) or, with
    its reactions entered (2), the vertical reaction Ｒv on the seat and the inertia force Ｒh."""
    c = Canvas(240, 105)
    # The wall's top reaches 46 left of the parapet's front: the back at 66 keeps it in the box.
    back, bp = 66, 18
    top, root, bottom = 16, 70, 100
    seat_top, tip = _parapet_with_seat(c, back, bp, top, root, bottom, 14, 10, 12, 24, 236)
    slab_left, slab_right = back + 2, 226
    c.area([(slab_left, seat_top - 8), (slab_right, seat_top - 8), (slab_right, seat_top),
            (slab_left, seat_top)], DARKER)
    # The slab's ends, down to the seat and past the far support.
    c.line(slab_left, seat_top + 2, slab_left, seat_top + 12)
    c.line(slab_right, seat_top + 2, slab_right, seat_top + 12)
    if entered:
        c.arrow(back + 14, seat_top - 26, back + 14, seat_top - 10, c.outline)
        c.text(back + 18, seat_top - 28, "Rv")
        c.arrow(back + 60, seat_top - 4, back + 30, seat_top - 4, c.outline)
        c.text(back + 64, seat_top - 10, "Rh")
        return c
    c.area([(slab_left, seat_top - 11), (slab_right, seat_top - 11), (slab_right, seat_top - 8),
            (slab_left, seat_top - 8)], LOAD, c.thin)
    c.text(110, seat_top - 27, "w1, w2, kh")
    c.line(slab_left, seat_top + 12, slab_left, seat_top + 40)
    c.line(slab_right, seat_top + 12, slab_right, seat_top + 26)
    c.dim_h(slab_left, slab_right, seat_top + 22, "Lo", "below")
    span = slab_left + 0.7 * (slab_right - slab_left)
    c.line(span, seat_top + 2, span, seat_top + 40)
    c.dim_h(slab_left, span, seat_top + 36, "L", "below")
    return c


def falling_bridge_unit(rectangle):
    """The fall-prevention device at the parapet's front: the buffer between the girder's end and the
    parapet, circular (1: diameter Ｄ) or rectangular (2: Ｈ high, Ｂ wide, in a front view), the
    device's force ＨF at the height ｙ above the bridge seat and the spacing Ｌ of the outermost bars."""
    c = Canvas(240, 105)
    seat, top = 92, 12
    front, back = 110, 132
    c.area([(front, top), (back, top), (back, 102), (40, 102), (40, seat), (front, seat)])
    girder_end = 70
    c.box(8, 40, girder_end, 62, DARKER)
    y = 51
    if rectangle:
        c.box(girder_end + 4, 42, front - 2, 60, LOAD)
    else:
        c.ellipse(girder_end + 4, 43, front - 2, 59, LOAD)
    c.arrow(back + 22, y, back + 1, y, c.outline)
    c.text(back + 4, y - TEXT - 2, "HF")
    c.line(back + 2, seat, back + 34, seat)
    c.line(back + 24, y, back + 34, y)
    c.dim_v(back + 30, y, seat, "y", "right")
    # A front view of the parapet with the bars' outermost spacing L and the buffer: its diameter D,
    # or its height H and width B.
    left, right = 174, 226
    c.box(left, 30, right, 78)
    for x in (left + 10, right - 10):
        c.line(x, 34, x, 74, c.outline)
    c.dim_h(left + 10, right - 10, 86, "L", "below")
    if rectangle:
        c.box(left + 20, 46, right - 20, 62, LOAD)
        c.dim_h(left + 20, right - 20, 26, "B")
        c.line(right - 18, 46, right + 8, 46)
        c.line(right - 18, 62, right + 8, 62)
        c.dim_v(right + 6, 46, 62, "H", "right")
    else:
        c.ellipse(left + 20, 46, right - 20, 62, LOAD)
        c.line(right - 26, 46, right + 8, 46)
        c.line(right - 26, 62, right + 8, 62)
        c.dim_v(right + 6, 46, 62, "D", "right")
    return c


def shared_figures():
    """(file name, maker) of the pier's pictures that fit the abutment as they are."""
    import input_data_figures
    import make_figures
    return [
        ("FigFootingStruct1.wmf", lambda: input_data_figures.footing_struct(False)),
        ("FigFootingStruct2.wmf", lambda: input_data_figures.footing_struct(True)),
        ("FigGraundFlat.wmf", lambda: make_figures.ground_at_footing(False)),
        ("FigGraundSlope.wmf", lambda: make_figures.ground_at_footing(True)),
        ("FigPileAngle.wmf", make_figures.pile_angle),
        ("FigVolumeData.wmf", make_figures.volume_data),
    ]


def figures():
    """(file name, maker) of every figure of this module."""
    return shared_figures() + [
        ("FigAnyloadV.wmf", lambda: anyload("V")),
        ("FigAnyloadH.wmf", lambda: anyload("H")),
        ("FigAnyloadM.wmf", lambda: anyload("M")),
        ("FigAnyloadQHC.wmf", lambda: anyload("QHC")),
        ("FigAnyloadQVC.wmf", lambda: anyload("QVC")),
        ("FigAnyloadQVF.wmf", lambda: anyload("QVF")),
        ("FigWallPos.wmf", wall_position),
        ("FigWallStruct1.wmf", lambda: wall_struct(False)),
        ("FigWallStruct2.wmf", lambda: wall_struct(True)),
        ("FigParapetAnyload.wmf", parapet_anyload),
        ("FigParapetTLoad.wmf", parapet_t_load),
        ("FigParapetStruct1.wmf", parapet_struct),
        ("FigParapetEpDetail1.wmf", lambda: parapet_earth_pressure(False)),
        ("FigParapetEpDetail2.wmf", lambda: parapet_earth_pressure(True)),
        ("FigParapetCushionSlabForce.wmf", lambda: cushion_slab_force(False)),
        ("FigParapetCushionSlabForce2.wmf", lambda: cushion_slab_force(True)),
        ("FigFallingBridgeUnit1.wmf", lambda: falling_bridge_unit(False)),
        ("FigFallingBridgeUnit2.wmf", lambda: falling_bridge_unit(True)),
        ("FigSoil1.wmf", lambda: soil_scene(1, False)),
        ("FigSoil2.wmf", lambda: soil_scene(2, False)),
        ("FigSoilEQ1.wmf", lambda: soil_scene(1, True)),
        ("FigSoilEQ2.wmf", lambda: soil_scene(2, True)),
        ("FigBackSoilAngle.wmf", backfill_angle),
        ("FigWaterLevel.wmf", water_level),
        ("FigAbutEpA1.wmf", lambda: abutment_back("A1")),
        ("FigAbutEpA2.wmf", lambda: abutment_back("A2")),
        ("FigAbutEpA3.wmf", lambda: abutment_back("A3")),
        ("FigTarvoEp.wmf", step_back),
        ("FigWallEarthPressDetail.wmf", wall_pressure),
        ("FigSafetyEarthPressInput.wmf", lambda: entered("back")),
        ("FigEpInputP.wmf", lambda: entered("step")),
        ("FigWallEarthPressInput.wmf", lambda: entered("wall")),
        ("FigAbutOverload.wmf", overload),
        ("FigSuperload1.wmf", lambda: superload(0, start_side=True)),
        ("FigSuperload2.wmf", lambda: superload(0, start_side=False)),
        ("FigSuperload3.wmf", lambda: superload(1)),
        ("FigSuperload4.wmf", lambda: superload(1, positions=True)),
    ]
