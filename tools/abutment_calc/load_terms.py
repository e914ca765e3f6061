#!/usr/bin/env python3
"""Hand-worked force terms of the abutment's overload, superstructure reactions, distributed loads on
the footing and the wall-foot water test, for the small abutments of
tests/abutment/calc/loads/load_terms_test.cpp. Worked from the formulas apart from the program; the
test holds the printed values. Run: python3 tools/abutment_calc/load_terms.py"""
from decimal import Decimal, ROUND_HALF_UP


def rnd(x, n):
    """Design rounding: half away from zero."""
    q = Decimal(1).scaleb(-n)
    d = Decimal(repr(abs(x))).quantize(q, rounding=ROUND_HALF_UP)
    return float(d) * (1 if x >= 0 else -1)


F = lambda x: rnd(x, 1)   # forces in SI units
L3 = lambda x: rnd(x, 3)  # lengths, levers
Q2 = lambda x: rnd(x, 2)  # distributed-load intensities in SI units

# Abutment A: start side, one flat step along the axis (B = 6, T = 1.5, width across 10), constant
# wall H 8, HP 2, BP 0.5, BS 1.5 -> BW 2, LW 10, offsets X 0.5, Y 0.2.
# Abutment B: end side, step across the axis to the left (B = 12 across, 7 along, T 1.5), varying
# wall BW 1.6 (back overhang 1.5 + 0.5 - 1.6 = 0.4), LW 10, offsets X -0.3, Y 0.4.
A = dict(B=6.0, Bx=6.0, W=10.0, T=1.5, H=8.0, HP=2.0, BP=0.5, BS=1.5, BW=2.0, LW=10.0, X=0.5, Y=0.2)
Bm = dict(B=12.0, Bx=7.0, W=7.0, T=1.5, H=8.0, HP=2.0, BP=0.5, BS=1.5, BW=1.6, LW=10.0, X=-0.3, Y=0.4)

print("== overload behind the abutment")
# A: heel = Bx/2 + X - BW/2 (start side)
heel = A['Bx'] / 2 + A['X'] - A['BW'] / 2
q, c = 10.0, A['LW']
t = heel
V = F(t * q * c)
print("A ordinary t", t, "V", V, "M along", F(V * L3(t / 2)), "M across", F(V * (0.0 - A['Y'])))
print("A seismic V", F(t * 5.0 * c), "M along", F(F(t * 5.0 * c) * L3(t / 2)))
t2 = heel + A['BP']  # parapet top loaded
V2 = F(t2 * q * c)
print("A parapet loaded t", t2, "V", V2, "M along", F(V2 * L3(t2 / 2)))
print("A step from the end (option 2) M along", F(V * L3(A['B'] - t / 2)))
# parapet top: p = BP, e = BS + BP - BW/2 - p/2
p = A['BP']
Vp = F(q * c * p)
e = L3(A['BS'] + A['BP'] - A['BW'] / 2 - p / 2)
print("A parapet top V", Vp, "e", e, "M", F(Vp * e))
# B: end side heel = Bx/2 - X - BW/2, less the overhang 0.4, plus BP (loaded); width 6 from 1.0
heelB = Bm['Bx'] / 2 - Bm['X'] - Bm['BW'] / 2
tB = heelB - 0.4 + Bm['BP']
VB = F(tB * 10.0 * 6.0)
u = L3(Bm['Bx'] / 2 - tB / 2)
l = Bm['B'] / 2 + (1.0 - Bm['Y'])  # step option 1
print("B heel", heelB, "t", tB, "V", VB, "u", u, "M along", F(VB * u), "l", l, "M across", F(VB * l))

print("== superstructure, A, case VD 1000 VL 200 H 150 MD 50 ML 20 MH 30")
VD, VL, Hh, MD, ML, MH = 1000.0, 200.0, 150.0, 50.0, 20.0, 30.0
V = VD + VL
g0 = A['H'] - A['HP']
v = L3(A['B'] / 2 + A['X'])  # wall centre from the low end's centre line, step sign +1
# V-H-M at the wall (d = -1 start side), level 0
d = -1
print("VHM wall: H", d * Hh, "MV", d * (ML + MD), "MVd", d * MD, "MH", F(d * Hh * g0) + d * MH)
# V-H-M about the footing centre (d = +1)
MVc = (ML + MD)
print("VHM centre: H", Hh, "MH", F(Hh * g0) + MH, "M", MVc - F(v * V), "MVd", MD - F(VD * v), "v", v)
# V-X-H-Y X 0.4 Y 1.2
e = 0.4 + (A['BW'] / 2 - A['BS'])
print("VXHY e", e)
print("VXHY centre: MV", -F(e * V), "M", -F(e * V) - F(v * V), "MVd", -F(e * VD) - F(VD * v),
      "y", 1.2 + g0, "MH", F((1.2 + g0) * Hh))
g = A['H'] - A['HP'] - 2.5
print("VXHY wall level 2.5: H", -Hh, "MV", F(e * V), "MVd", F(e * VD), "y", 1.2 + g, "MH", F((1.2 + g) * -Hh))
# B end side, V-X-H-Y at the wall: d = +1, e negated, t = -1
eB = -(0.4 + (Bm['BW'] / 2 - Bm['BS']))
print("B VXHY wall: e", eB, "ecc", -eB, "MV", F(eB * -1 * V), "MVd", F(eB * -1 * VD), "MH", F((1.2 + g0) * Hh))
print("dead load centre VHM", MD - F(v * VD), "VXHY", -F(e * VD) - F(v * VD))

print("== distributed loads")
def part(x1, l, q1, q2, a, b, w):
    lo, hi = max(x1, a), min(x1 + l, b)
    ln = hi - lo
    if ln <= 0:
        return 0.0, 0.0
    qa = Q2(q1 + (q2 - q1) / l * (lo - x1))
    qb = Q2(q1 + (q2 - q1) / l * (hi - x1))
    Vv = F((qa + qb) * w * ln / 2)
    lev = L3(lo + ln * (qa + 2 * qb) / (3 * (qa + qb)))
    return Vv, F(Vv * lev)

def whole(x1, l, q1, q2, w):
    Vv = F(l * w * (q1 + q2) / 2)
    lev = L3(x1 + l * (q1 + 2 * q2) / (3 * (q1 + q2)))
    return Vv, F(Vv * lev), lev

# A, direction 0: footing -3.5 .. 2.5 from the wall centre; W1 10 at -1, W2 20 at 2; width 10
Vw, Mw, lev = whole(-1.0, 3.0, 10.0, 20.0, A['W'])
Vp_, Mp_ = part(-1.0, 3.0, 10.0, 20.0, -(A['X'] + A['Bx'] / 2), A['BW'] / 2, A['LW'])
print("A dir0 whole", Vw, Mw, "lever", lev, "wall part", Vp_, Mp_, "net", round(Vw - Vp_, 6), round(Mw - Mp_, 6))
# crossing the back edge: 0 at -5 to 30 at -2 -> at -3.5: 15
print("A clip q1 at -3.5", Q2(0 + 30 / 3 * 1.5))
# above the footing: start 0.5, length 2, 10 -> 20, level 2.5: d = 1.0
print("above level q", Q2(10 + (1.0 - 0.5) * 10 / 2.0))
# B, direction 1: footing -(o + 6) .. 6 - o with o = -Y = -0.4 -> -5.6 .. 6.4; load 10 at 4 to 30 at 6;
# width across the load = 7 (along the axis); wall part -5 .. 5 over 3.5 + 0.3 + 0.8 = 4.6
wB = Bm['Bx'] / 2 - Bm['X'] + Bm['BW'] / 2
Vw, Mw, lev = whole(4.0, 2.0, 10.0, 30.0, Bm['Bx'])
Vp_, Mp_ = part(4.0, 2.0, 10.0, 30.0, -5.0, 5.0, wB)
print("B dir1 width", wB, "whole", Vw, Mw, "lever", lev, "wall part", Vp_, Mp_, "net", round(Vw - Vp_, 6),
      round(Mw - Mp_, 6))

print("== buoyancy of A from its blocks (water 10, backfill 19 - 10 = 9), levers from the start end")
gw, gb = 10.0, 19.0 - 10.0
for hw in (1.0, 3.0):
    f_h = min(hw, A['T'])
    V1 = F(A['B'] * f_h * A['W'] * gw)
    M1 = F(V1 * A['B'] / 2)
    wall_top = A['T']  # the wall foot stands on the footing top
    V3 = F(A['BW'] * max(hw - wall_top, 0) * A['LW'] * gw) if hw > wall_top else 0.0
    M3 = F(V3 * (A['B'] / 2 + A['X']))
    heel = A['Bx'] / 2 + A['X'] - A['BW'] / 2
    V4 = F(heel * max(hw - A['T'], 0) * A['W'] * gb)
    M4 = F(V4 * heel / 2)
    print("hw", hw, "V", V1 + V3 + V4, "M", round(M1 + M3 + M4, 6))

print("== net surcharge of A, constant height 1.0, wet 18")
g = 18.0
hs = 1.0
gross = F(A['B'] * (A['T'] + hs) * A['W'] * g)
foot = F(A['B'] * A['T'] * A['W'] * g)
front = A['B'] / 2 + A['X'] + A['BW'] / 2  # the wall's front face from the start end
over = F(front * hs * A['LW'] * g)
print("V", gross - foot - over, "M", F(gross * A['B'] / 2) - F(foot * A['B'] / 2) - F(over * front / 2))

print("== A's overload with q 1.03: gravitational units (2 decimals), SI (1 decimal)")
v = 2.5 * 1.03 * 10
print("grav V", rnd(v, 2), "M", rnd(rnd(v, 2) * 1.25, 2), "SI V", rnd(v, 1), "M", rnd(rnd(v, 1) * 1.25, 1))
