"""The formula figures of the column's level-2 write-ups (柱の設計(レベル２地震時)) as placeable
metafiles, drawn with the formula boxes of make_figures (runs, sub- and superscripts, fractions and
roots). Each file is as large as the box the report draws it in (0.1 mm units):

    ExpLevel2Lp2                    80 × 12   Lp = 0.2h − 0.1D (0.1D ≦ Lp ≦ 0.5D), δu with h'
    ExpLevel2MyuA1, A2, A1H2, A2H2  60 × 11   μa = 1 + (δu − δy)/(α·δy), with (δy − δ0); μ before H8
    ExpLevel2TEQ1, TEQ2             100 × 35  T_EQ = 2.01√δ, δ = W_T/Ky, W_T, Ky (with δ0)
    ExpLevel2Khc1, Khc2             60 × 17   khc = cS·cZ·khc0, cS = 1/√(2μa − 1) (isolated cE/√(2μm − 1))
    ExpLevel2KhcH8A, Khc3           60 × 11   khc = cZ·khc0; cZ·cI·cR·khc0, the note on cZ below
    ExpLevel2KhcH8B                 60 × 17   khcm = cE·khc, khem = khcm/√(2μm − 1)
    ExpLevel2KhcH8C                 60 × 12   khe = khc/√(2μa − 1)
    ExpLevel2JudgeH14, H8A, H8B     100 × 11  khc·W, khe·W, khem·W ≦ Pa, what each side is below
    ExpLevel2W1, W2, WEP            100 × 11  W = WU + cP·WP (+ cWP·WWP, + WEP), cP below
    ExpLevel2Pa1 .. Pa4             80 × 12   Pa by the safety factor or the capped ductility, PuE, PyE
    ExpLevel2JudgeDeltaR            100 × 11  δR ≦ δRa, what each side is below
    ExpLevel2DeltaRH8, DeltaRH14    80 × 6    δR = cR(μR − 1)(1 − r)δy (μr at H14)
    ExpLevel2MyuRH8, MyuRH14        100 × 14  μR = ½{(khc·W/Pa)² + 1} (cZ·khc0 at H14), the note on
                                              isolated bridges below (H8)

The explanatory notes in parentheses stand on a line of their own, their characters at least as
high as the report's body text (10 point, NOTE_SIZE).
"""
import make_figures as mfg
from make_figures import Figure, Frac, J, R, Root, Row, Run, Script, fitting, sub

LEFT = 20  # 2 mm


def greek(letter, index=None):
    """A Greek letter (Japanese face) with an upright index."""
    return Row(J(letter), Script(R(index))) if index else J(letter)


def op(text):
    """An operator with a blank either side; signs outside Latin-1 in the Japanese face."""
    string = " " + text + " "
    return R(string) if all(ord(c) < 0x100 for c in string) else J(string)


def formula(width, height, lines, size=None):
    """Lines of formulas spread over the height, each as large as fits the width."""
    fig = Figure(width, height)
    count = len(lines)
    h = size or min(40, int(height / count * 0.55))
    slot = height / count
    for i, item in enumerate(lines):
        s = fitting(item, h, width - 2 * LEFT)
        # Also as low as its slot, with a little room for the radicals' hooks.
        while s > 10 and sum(item.measure(s)[1:]) > slot - 8:
            s -= 1
        _, ascent, descent = item.measure(s)
        base = round(slot * i + (slot + ascent - descent) / 2)
        fig.line(item, LEFT, base, s)
    return fig.done()


# The notes' character height (0.1 mm): the body text's 10 point is 3.53 mm.
NOTE_SIZE = 36
NOTE_SLOT = 50


def with_note(width, item, note, size, slot):
    """A formula line `slot` high in at most `size`, and below it its note in NOTE_SIZE."""
    fig = Figure(width, slot + NOTE_SLOT)
    s = fitting(item, size, width - 2 * LEFT)
    while s > 10 and sum(item.measure(s)[1:]) > slot - 8:
        s -= 1
    _, ascent, descent = item.measure(s)
    fig.line(item, LEFT, round((slot + ascent - descent) / 2), s)
    n = fitting(note, NOTE_SIZE, width - 2 * LEFT)
    if n < NOTE_SIZE:
        raise ValueError("a note does not fit its figure at the body text's height")
    _, ascent, descent = note.measure(n)
    fig.line(note, LEFT, round(slot + (NOTE_SLOT + ascent - descent) / 2), n)
    return fig.done()


def d(index):
    return greek("δ", index)


def phi(index):
    return greek("φ", index)


def mu(index=None):
    return greek("μ", index)


def lp2():
    lp = sub("L", "p")
    first = Row(lp, op("="), R("0.2"), "h", op("−"), R("0.1"), "D", J("　（"), R("0.1"), "D", op("≦"), lp, op("≦"),
                R("0.5"), "D", J("）"))
    second = Row(d("u"), op("="), d("y"), op("+"), R("("), phi("u"), op("−"), phi("y"), R(")"), R("·"), lp, R("·"),
                 R("("), "h'", op("−"), Frac(lp, R("2")), R(")"))
    return formula(800, 120, [first, second], 30)


def myu_a(eccentric, newer):
    symbol = mu("a") if newer else mu()
    bottom = Row(J("α"), R("·"), R("("), d("y"), op("−"), d("0"), R(")")) if eccentric else Row(J("α"), R("·"), d("y"))
    return formula(600, 110, [Row(symbol, op("="), R("1 +"), Frac(Row(d("u"), op("−"), d("y")), bottom))], 32)


def teq(eccentric):
    ky_bottom = Row(d("y"), op("−"), d("0")) if eccentric else d("y")
    lines = [Row(sub("T", "EQ"), op("="), R("2.01"), Root(J("δ"))),
             Row(J("δ"), op("="), Frac(sub("W", "T"), sub("K", "y"))),
             Row(sub("W", "T"), op("="), sub("W", "U"), op("+"), R("0.3"), R("·"), sub("W", "P")),
             Row(sub("K", "y"), op("="), Frac(sub("P", "y"), ky_bottom))]
    return formula(1000, 350, lines, 36)


def khc(isolated):
    cs = Frac(sub("c", "E"), Root(Row(R("2"), mu("m"), op("−"), R("1")))) if isolated else \
        Frac(R("1"), Root(Row(R("2"), mu("a"), op("−"), R("1"))))
    return formula(600, 170, [Row(sub("k", "hc"), op("="), sub("c", "S"), R("·"), sub("c", "Z"), R("·"), sub("k", "hc0")),
                              Row(sub("c", "S"), op("="), cs)], 32)


def khc_plain(older):
    items = [sub("k", "hc"), op("="), sub("c", "Z"), R("·")]
    if older:
        items += [sub("c", "I"), R("·"), sub("c", "R"), R("·")]
    items.append(sub("k", "hc0"))
    return with_note(600, Row(*items), Row(J("（"), sub("c", "Z"), J("：地域別補正係数）")), NOTE_SIZE, 60)


def khc_h8b():
    return formula(600, 170, [Row(sub("k", "hcm"), op("="), sub("c", "E"), R("·"), sub("k", "hc")),
                              Row(sub("k", "hem"), op("="), Frac(sub("k", "hcm"), Root(Row(R("2"), mu("m"), op("−"), R("1")))))],
                   32)


def khc_h8c():
    return formula(600, 120, [Row(sub("k", "he"), op("="), Frac(sub("k", "hc"), Root(Row(R("2"), mu("a"), op("−"), R("1")))))],
                   32)


def judge(coefficient):
    """The capacity check with what each side is: the seismic force and the capacity."""
    return with_note(1000, Row(sub("k", coefficient), R("·"), "W", op("≦"), sub("P", "a")),
                     Row(J("（"), sub("k", coefficient), R("·"), "W", J("：地震時慣性力、"), sub("P", "a"),
                         J("：地震時保有水平耐力）")), NOTE_SIZE, 60)


def weight(extra):
    items = ["W", op("="), sub("W", "U"), op("+"), sub("c", "P"), R("·"), sub("W", "P")]
    if extra == "water":
        items += [op("+"), sub("c", "WP"), R("·"), sub("W", "WP")]
    elif extra == "earth":
        items += [op("+"), sub("W", "EP")]
    return with_note(1000, Row(*items), Row(J("（"), sub("c", "P"), J("：せん断破壊型 1.0、その他の破壊形態 0.5）")),
                     NOTE_SIZE, 60)


def pa(capped, eccentric):
    e = "E" if eccentric else ""
    py, pu = sub("P", "y" + e), sub("P", "u" + e)
    if capped:
        dy = Row(R("("), d("y"), op("−"), d("0"), R(")")) if eccentric else d("y")
        item = Row(sub("P", "a"), op("="), py, op("+"), Frac(Row(pu, op("−"), py), Row(d("u"), op("−"), d("y"))), R("·"),
                   R("("), mu("max"), op("−"), R("1"), R(")"), R("·"), dy)
    else:
        item = Row(sub("P", "a"), op("="), py, op("+"), Frac(Row(pu, op("−"), py), J("α")))
    return formula(800, 120, [item], 32)


def judge_delta_r():
    return with_note(1000, Row(d("R"), op("≦"), d("Ra")),
                     Row(J("（"), d("R"), J("：残留変位、"), d("Ra"), J("：許容残留変位＝ｈ／１００）")), NOTE_SIZE, 60)


def delta_r(newest):
    m = mu("r") if newest else mu("R")
    return formula(800, 60, [Row(d("R"), op("="), sub("c", "R"), R("·"), R("("), m, op("−"), R("1"), R(")"), R("·"),
                                 R("("), R("1"), op("−"), "r", R(")"), R("·"), d("y"))], 30)


def myu_r(newest):
    m = mu("r") if newest else mu("R")
    k = Row(sub("c", "Z"), R("·"), sub("k", "hc0")) if newest else sub("k", "hc")
    item = Row(m, op("="), Frac(R("1"), R("2")), R("·"), R("{"), R("("), Frac(Row(k, R("·"), "W"), sub("P", "a")), R(")"),
               Script(R("2"), up=True), op("+"), R("1"), R("}"))
    if not newest:
        return with_note(1000, item, Row(J("（免震橋の場合は "), sub("k", "hc"), J(" に代えて "), sub("k", "hcm"),
                                         J(" を用いる）")), 30, 90)
    return formula(1000, 140, [item], 30)


def figures():
    return (
        ("ExpLevel2Lp2.wmf", lp2),
        ("ExpLevel2MyuA1.wmf", lambda: myu_a(False, True)),
        ("ExpLevel2MyuA2.wmf", lambda: myu_a(True, True)),
        ("ExpLevel2MyuA1H2.wmf", lambda: myu_a(False, False)),
        ("ExpLevel2MyuA2H2.wmf", lambda: myu_a(True, False)),
        ("ExpLevel2TEQ1.wmf", lambda: teq(False)),
        ("ExpLevel2TEQ2.wmf", lambda: teq(True)),
        ("ExpLevel2Khc1.wmf", lambda: khc(False)),
        ("ExpLevel2Khc2.wmf", lambda: khc(True)),
        ("ExpLevel2KhcH8A.wmf", lambda: khc_plain(False)),
        ("ExpLevel2Khc3.wmf", lambda: khc_plain(True)),
        ("ExpLevel2KhcH8B.wmf", khc_h8b),
        ("ExpLevel2KhcH8C.wmf", khc_h8c),
        ("ExpLevel2JudgeH14.wmf", lambda: judge("hc")),
        ("ExpLevel2JudgeH8A.wmf", lambda: judge("he")),
        ("ExpLevel2JudgeH8B.wmf", lambda: judge("hem")),
        ("ExpLevel2W1.wmf", lambda: weight(None)),
        ("ExpLevel2W2.wmf", lambda: weight("water")),
        ("ExpLevel2WEP.wmf", lambda: weight("earth")),
        ("ExpLevel2Pa1.wmf", lambda: pa(False, False)),
        ("ExpLevel2Pa2.wmf", lambda: pa(True, False)),
        ("ExpLevel2Pa3.wmf", lambda: pa(False, True)),
        ("ExpLevel2Pa4.wmf", lambda: pa(True, True)),
        ("ExpLevel2JudgeDeltaR.wmf", judge_delta_r),
        ("ExpLevel2DeltaRH8.wmf", lambda: delta_r(False)),
        ("ExpLevel2DeltaRH14.wmf", lambda: delta_r(True)),
        ("ExpLevel2MyuRH8.wmf", lambda: myu_r(False)),
        ("ExpLevel2MyuRH14.wmf", lambda: myu_r(True)),
    )
