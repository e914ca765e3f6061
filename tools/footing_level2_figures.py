"""The figures of the footing's level-2 write-ups (フーチングの設計(レベル２地震時)) as placeable
metafiles, as large as the boxes the report draws them in (0.1 mm units):

    FigEqGReact1, FigEqGReact2        60 × 50   the pier on its footing with the weights W_U, W_P, W_F
                                                 and their inertia forces at h_U, h_P, h_F, R_D, the
                                                 vertical load V and the shear ground reaction H_N on
                                                 the base; 1 with the surcharge soil W_S, 2 without
    FigLevel2Exp1, FigLevel2Exp1B     80 × 28   H_N = V·e_N/h_G, h_G = ΣW·h/ΣW (B: ΣW·k·h/ΣW·k)
    ExpEqGReact, ExpEqGReactH8B       80 × 28   H = V(B/2 − B/20)/h_G with the same h_G
    FigLevel2Exp2                     80 × 30   the uplift: the triangular reaction over 3(B/2 − e_N),
                                                 e_N from M_L and M_O = B·V/6
    ExpEqShear, ExpEqShear2           80 × 25   Ps = Sc + Ss with Cdc and Cds (2: without)
"""
from make_figures import (ANSI_CHARSET, TA_BASELINE, Figure, Frac, J, Metafile, Pens, R, Root, Row, Script,
                          dimension, fitting, ground_line, rgb, sub)
from level2_formula_figures import formula, greek, op


# ---- the pier and its ground reaction ----

def indexed(pens, small, x, y, symbol, index):
    """A symbol with a small upright index below its baseline, centred on x."""
    mf = pens.mf
    pens.label(x - 10, y, symbol)
    mf.select(small)
    mf.text(x + 18, y + 8, index, "latin-1")


def ground_reaction_figure(surcharge):
    mf = Metafile(600, 500)
    p = Pens(mf)
    small = mf.font(28, "Times New Roman", ANSI_CHARSET)
    soil = mf.brush(rgb(235, 215, 170))
    base, top = 400, 330            # the footing's underside and top
    left, right = 120, 420          # the footing's edges
    col_left, col_right = 240, 300  # the column
    beam_top = 110
    ground_line(p, 20, 580, 300)
    # The surcharge soil on the footing beside the column.
    if surcharge:
        mf.select(p.thin)
        mf.select(soil)
        mf.rectangle(left, 300, col_left, top)
        mf.rectangle(col_right, 300, right, top)
    # Footing, column and cap beam.
    p.body()
    mf.rectangle(left, top, right, base)
    mf.rectangle(col_left, 150, col_right, top)
    mf.polygon([(180, beam_top), (360, beam_top), (360, 135), (col_right, 150), (col_left, 150), (180, 135)])
    # The superstructure's reaction R_D and weight W_U on the bearings.
    p.lines()
    mf.arrow(270, 40, 270, beam_top - 4, 12)
    indexed(p, small, 300, 60, "R", "D")
    # Inertia forces of the superstructure, the pier body and the footing at their heights.
    for y, index in ((80, "U"), (200, "P"), (365, "F")):
        mf.arrow(col_right + (140 if y == 365 else 20), y, 500, y, 12)
        indexed(p, small, 535, y + 12, "W", index)
    # Their heights above the base, on the left.
    mf.select(p.dashed)
    for y in (80, 200, 365):
        mf.line(40, y, col_left, y)
    mf.line(20, base, left, base)
    p.lines()
    for x, y, index in ((40, 80, "U"), (75, 200, "P"), (110, 365, "F")):
        mf.arrow(x, (y + base) // 2, x, y, 10)
        mf.arrow(x, (y + base) // 2, x, base, 10)
        indexed(p, small, x - (14 if index == "U" else 24), (y + base) // 2 - (24 if index == "F" else 0), "h", index)
    if surcharge:
        indexed(p, small, 370, 322, "W", "S")
    # The ground reaction: a triangle under the footing, the resultant V and the shear H_N.
    mf.select(p.thin)
    mf.select(p.hollow)
    mf.polygon([(left, base), (right, base), (right, base + 60)])
    p.lines()
    for x in range(200, right + 1, 60):
        depth = round(60 * (x - left) / (right - left))
        if depth > 14:
            mf.arrow(x, base + depth, x, base + 2, 10)
    mf.arrow(350, 490, 350, base + 30, 12)
    p.label(330, 480, "V")
    mf.arrow(right - 10, base + 12, left + 40, base + 12, 12)
    indexed(p, small, 170, 470, "H", "N")
    mf.delete(soil)
    mf.delete(small)
    p.delete()
    return mf


# ---- formulas ----

def h_g(coefficients):
    """h_G = ΣW·h / ΣW, or with the seismic coefficients ΣW·k·h / ΣW·k."""
    def term(w, k, h):
        items = [sub("W", w), R("·")]
        if coefficients:
            items += [sub("k", k), R("·")]
        return Row(*items, sub("h", h))

    def weight(w, k):
        return Row(sub("W", w), R("·"), sub("k", k)) if coefficients else sub("W", w)

    top = Row(term("U", "hcF", "U"), op("+"), term("P", "hcF", "P"), op("+"), term("F", "hcG", "F"))
    bottom = Row(weight("U", "hcF"), op("+"), weight("P", "hcF"), op("+"), weight("F", "hcG"))
    return Row(sub("h", "G"), op("="), Frac(top, bottom))


def shear_reaction(newest, coefficients):
    if newest:
        first = Row(sub("H", "N"), op("="), Frac(Row("V", R("·"), sub("e", "N")), sub("h", "G")))
    else:
        first = Row("H", op("="),
                    Frac(Row("V", R("·("), Frac("B", R("2")), op("−"), Frac("B", R("20")), R(")")), sub("h", "G")))
    return formula(800, 280, [first, h_g(coefficients)], 34)


def span(pens, x1, x2, y, size=8):
    """A horizontal dimension line with arrow heads at both ends, its label written apart."""
    pens.lines()
    middle = (x1 + x2) // 2
    pens.mf.arrow(middle, y, x1, y, size)
    pens.mf.arrow(middle, y, x2, y, size)


def uplift():
    """The triangular reaction over 3(B/2 − e_N) beside e_N from M_L and M_O."""
    fig = Figure(800, 300)
    mf = fig.mf
    p = Pens(mf)
    small = mf.font(26, "Times New Roman", ANSI_CHARSET)
    left, right, base = 30, 270, 90
    p.body()
    mf.rectangle(left, 40, right, base)
    # The reaction over 3(B/2 − e_N) from the right edge, its resultant at e_N from the centre.
    width = 180
    mf.select(p.thin)
    mf.select(p.hollow)
    mf.polygon([(right - width, base), (right, base), (right, base + 70)])
    p.lines()
    for x in range(right - width + 40, right + 1, 40):
        depth = round(70 * (x - (right - width)) / width)
        mf.arrow(x, base + depth, x, base + 2, 8)
    centre, resultant = (left + right) // 2, right - width // 3
    mf.select(p.dashed)
    mf.line(centre, 20, centre, 200)
    mf.line(resultant, base, resultant, 200)
    span(p, centre, resultant, 190)
    indexed(p, small, (centre + resultant) // 2, 180, "e", "N")
    span(p, right - width, right, 236)
    dimension(p, left, 286, right, 286, "B", (left + right) // 2, 278, 8)
    mf.select(small)
    mf.text(right - width // 2, 228, "3(B/2-eN)", "latin-1")
    mf.delete(small)
    p.delete()
    # The formulas on the right, left-aligned on their baselines.
    mf.text_align(TA_BASELINE)
    mf.select(fig.pen)
    lines = [
        Row(sub("e", "N"), op("="), R("[ 3"), op("−"),
            Frac(R("12"), Row(R("4 + "), Root(Row(R("6 ("), Frac(sub("M", "L"), sub("M", "O")), R(")"),
                                                  Script(R("2"), up=True), op("−"), R("2"))))),
            R(" ] ·"), Frac(sub("M", "O"), "V")),
        Row(sub("M", "O"), op("="), Frac(Row("B", R("·"), "V"), R("6"))),
    ]
    slot = 150
    for i, item in enumerate(lines):
        size = fitting(item, 30, 480)
        while size > 10 and sum(item.measure(size)[1:]) > slot - 8:
            size -= 1
        _, ascent, descent = item.measure(size)
        fig.line(item, 310, round(slot * i + (slot + ascent - descent) / 2), size)
    return fig.done()


def shear_capacity(corrected):
    """Ps = Sc + Ss, Sc = (Cdc·)Cc·Ce·Cpt·τc·b·d, Ss = (Cds·)Aw·σsy·d(sinθ + cosθ)/(1.15·s)."""
    capacity = Row(sub("P", "s"), op("="), sub("S", "c"), op("+"), sub("S", "s"))
    concrete = [sub("S", "c"), op("=")]
    if corrected:
        concrete += [sub("C", "dc"), R("·")]
    concrete += [sub("C", "c"), R("·"), sub("C", "e"), R("·"), sub("C", "pt"), R("·"), greek("τ", "c"), R("·b·d")]
    bars = [sub("S", "s"), op("=")]
    if corrected:
        bars += [sub("C", "ds"), R("·")]
    bars.append(Frac(Row(sub("A", "w"), R("·"), greek("σ", "sy"), R("·d·(sin"), J("θ"), op("+"), R("cos"), J("θ"),
                         R(")")),
                     Row(R("1.15·"), "s")))
    return even_formula(800, 250, [capacity, Row(*concrete), Row(*bars)], 40)


def even_formula(width, height, lines, size):
    """Lines of formulas spread over the height, all in the size that the largest of them allows."""
    fig = Figure(width, height)
    slot = height / len(lines)
    h = size
    for item in lines:
        s = fitting(item, size, width - 40)
        while s > 10 and sum(item.measure(s)[1:]) > slot - 8:
            s -= 1
        h = min(h, s)
    for i, item in enumerate(lines):
        _, ascent, descent = item.measure(h)
        fig.line(item, 20, round(slot * i + (slot + ascent - descent) / 2), h)
    return fig.done()


def figures():
    return (
        ("FigEqGReact1.wmf", lambda: ground_reaction_figure(True)),
        ("FigEqGReact2.wmf", lambda: ground_reaction_figure(False)),
        ("FigLevel2Exp1.wmf", lambda: shear_reaction(True, False)),
        ("FigLevel2Exp1B.wmf", lambda: shear_reaction(True, True)),
        ("ExpEqGReact.wmf", lambda: shear_reaction(False, False)),
        ("ExpEqGReactH8B.wmf", lambda: shear_reaction(False, True)),
        ("FigLevel2Exp2.wmf", uplift),
        ("ExpEqShear.wmf", lambda: shear_capacity(True)),
        ("ExpEqShear2.wmf", lambda: shear_capacity(False)),
    )
