#!/usr/bin/env python3
"""Hand-worked values of the abutment wall's design forces, section change and shear check, worked
from the formulas apart from the code; tests/abutment/calc/wall/wall_design_forces_test.cpp and
wall_checks_test.cpp hold them.

Rounding as the engines round: |x| * 10^n + 1e-6 rounded to the nearest integer (SI forces: n = 1).
"""

import math


def rnd(x, n):
    s = abs(x) * 10 ** n + 1e-6
    m = round(s) / 10 ** n
    return -m if x < 0 else m


def force(x):
    return rnd(x, 1)


# ---- Stand-in terms of one section (the same at every height) ----
sup = dict(V=400.0, H=40.0, Me=80.0, M=200.0, V2=300.0, M2=60.0)
body = dict(V=500.0, H=100.0, Me=-20.0, M=350.0, V2=500.0, M2=-20.0)
top = dict(V=30.0, Me=12.0)            # parapet-top overload (its H 99 and M 77 must never count)
# Without the case's overload: V = 990 - 30 = 960 at the base.
ep = dict(V=60.0, H=150.0, Me=36.0, M=270.0)   # earth pressure at the wall base
LW, BW, Hw, HP, Ho = 4.0, 1.2, 6.0, 1.2, 0.5


def base_case(eccentric, sign):
    """Total at the wall base; sign 0 none, 1 positive, 2 negative; s1 = +1 (end side; the start
    side's s1 = -1 gives sign 1 the values of sign 2 here and the other way round)."""
    s2 = {0: 0.0, 1: 1.0, 2: -1.0}[sign]
    T = sup["M"] + sup["Me"]
    V, H = sup["V"], sup["H"]
    M = sup["M"] + (sup["Me"] if eccentric else 0.0)
    V2, M2 = sup["V2"], (sup["M2"] if eccentric else 0.0)
    s = [0.0] * 6
    s[2], s[3] = M, M2
    T += body["Me"]
    bMe = body["Me"] if eccentric else 0.0
    bM2 = body["M2"] if eccentric else 0.0
    V += body["V"]
    M += bMe
    s[0], s[1] = bMe, bM2
    if sign != 0:
        H += body["H"] * s2
        X = body["M"] * s2
        M += X
        s[0] += X
        T += X
    V2 += body["V2"]
    M2 += bM2
    T -= top["Me"]
    tMe = top["Me"] if eccentric else 0.0
    V += top["V"]
    M -= tMe
    s[4] -= tMe
    given = dict(V=V, H=H, T=T)
    # earth pressure with its vertical component
    H += ep["H"]
    M += ep["M"]
    M2 += ep["M"]
    s[4] += ep["M"]
    s[5] += ep["M"]
    V += ep["V"]
    M -= ep["Me"]
    V2 += ep["V"]
    M2 -= ep["Me"]
    s[4] -= ep["Me"]
    s[5] -= ep["Me"]
    return dict(V=V, H=H, M=M, V2=V2, M2=M2, s=s, given=given)


print("base, eccentric on, normal:", base_case(True, 0))
print("base, eccentric off, normal:", base_case(False, 0))
print("base, eccentric on, sign 1:", base_case(True, 1))
print("base, eccentric on, sign 2:", base_case(True, 2))
b = base_case(True, 0)
print("per metre at the base: V %.1f H %.1f M %.1f M2 %.1f V2 %.1f" % (
    force(b["V"] / LW), force(b["H"] / LW), force(b["M"] / LW), force(b["M2"] / LW), force(b["V2"] / LW)))

# ---- A section above the base: the stand-in pressure worked out over the height left above it,
# growing with depth: V, H and Me with Q^2, M with Q^3, Q = (Hw - z) / Hw (never the base values
# scaled by Q) ----
def section(z):
    Q = (Hw - z) / Hw
    e = dict(V=force(ep["V"] * Q * Q), H=force(ep["H"] * Q * Q), third=-force(ep["Me"] * Q * Q),
             M=force(ep["M"] * Q * Q * Q))
    Me = -e["third"]
    V = sup["V"] + body["V"] + top["V"] + e["V"]
    H = sup["H"] + e["H"]
    A = -top["Me"] + e["M"] - Me
    B = e["M"] - Me
    return dict(V=V, H=H, A=A, B=B, e=e)


for z in (2.0, 5.5):
    sec = section(z)
    print("section z=%.1f:" % z, sec)
    # method 1: the body line over Hw, the superstructure line over Hr = Hw - HP + Ho while z < Hr
    A, B = sec["A"], sec["B"]
    A += force((Hw - z) * b["s"][0] / Hw)
    B += force((Hw - z) * b["s"][1] / Hw)
    Hr = Hw - HP + Ho
    if z < Hr:
        A += force((Hr - z) * b["s"][2] / Hr)
        B += force((Hr - z) * b["s"][3] / Hr)
    print("  method 1: M %.1f M2 %.1f  per metre V %.1f H %.1f M %.1f M2 %.1f" % (
        A, B, force(sec["V"] / LW), force(sec["H"] / LW), force(A / LW), force(B / LW)))
    Hr2 = Ho + Hw
    M = force(b["M"] * (Hr2 - z) / Hr2)
    M2 = force(b["M2"] * (Hr2 - z) / Hr2)
    print("  method 2: M %.1f M2 %.1f  per metre M %.1f M2 %.1f" % (M, M2, force(M / LW), force(M2 / LW)))

# ---- Entered pressures without a kept base record: V, H by Q^2, M by Q, Me = V * round(BW/2, 3) ----
He, z = 6.0, 2.0
Q = (He - z) / He
Ve = force(ep["V"] * Q * Q)
He_ = force(ep["H"] * Q * Q)
Me_ = force(ep["M"] * Q)
print("entered at z=2: V %.1f H %.1f M %.1f Me %.1f" % (Ve, He_, Me_, force(Ve * rnd(BW / 2, 3))))

# ---- The wall's own weight on the small abutment (tests/abutment/calc/support/small_abutments.h) ----
# Wall H 7.0 from the underside; the wall's centre stands at x 2.0, where the footing top (1.0 up to
# x 2.0, then rising 0.5 to x 3.0) is 1.0: the wall base Zw = 1.0, so Hw = 7.0 - 1.0 = 6.0. Concrete
# 24.5, BW 1.2, LW 4.0, parapet 1.2 x 0.4. The section at z takes the wall above y = Zw + z.
Zw, Hw_s = 1.0, 6.0
for z in (0.0, 2.0):
    main = force((Hw_s - 1.2 - z) * 1.2 * 4.0 * 24.5)
    parapet = force(1.2 * 0.4 * 4.0 * 24.5)
    print("small abutment wall weight above z=%.1f: %.1f (main %.1f + parapet %.1f)" % (z, main + parapet, main, parapet))

# ---- Section change ----
# Linear design moment M(h) = 50 (6 - h) against a constant Mr 182.72: crossing at 6 - 182.72/50,
# rounded up to the next millimetre.
h = 6 - 182.72 / 50
print("crossing %.6f -> %.3f" % (h, math.ceil(h * 1000 - 1e-9) / 1000))
# Lap length la = 30 phi: D25 (SI, mm) and D2.5 cm (gravitational); the larger of D29 and D32.
print("la 30 x 25 mm = %.3f m; 30 x 2.5 cm = %.3f m; 30 x max(29, 32) mm = %.3f m" % (
    30 * 25 / 1000, 30 * 2.5 / 100, 30 * 32 / 1000))
# Cut-off, mode 1: h1 2.5, shear 1-1 2.2, la 0.75, 2-2 (half sigma_sa) 3.1 -> max(2.5 + 0.75, 3.1)
print("cut-off general %.2f" % max(max(2.2, 2.5) + 0.75, 3.1))
# Method B: 1-1' 1.9 -> used max(1.9, 2.5) = 2.5, d 0.3: 0.3 + 2.5 + 0.75
print("method B %.2f; against a general cut-off of max(3.25, 3.9) = 3.9" % (0.3 + 2.5 + 0.75))
# Mode 2: max(2.5 + 0.75, 3.4), stress asked alpha * sigma_sa = 0.8 * 180
print("mode 2 %.2f, stress %.1f" % (max(2.5 + 0.75, 3.4), 0.8 * 180))
# Position 2-2: sigma_s(h) = 200 - 40 h falls to 89.98 at h = (200 - 89.98) / 40, rounded up to the mm.
h = (200 - 89.98) / 40
print("2-2 at %.5f -> %.3f" % (h, math.ceil(h * 1000 - 1e-9) / 1000))
# Position 1-1 by shear, h1 2.5, la 0.75, top 4.8, limit 0.5:
#  tau_m = 0.5 + 0.2 (3.65 - z): exceeds at 2.5 (0.73), crosses at 3.65 (the first midpoint of 2.5 .. 4.8,
#  (2.5 + 4.8) / 2); at 3.65 + 0.75 = 4.4 it is 0.35, within the limit: 1-1 = 3.65.
print("shear 1-1: crossing %.3f, first midpoint %.3f" % (3.65, (2.5 + 4.8) / 2))
#  tau_m within the limit at 2.5 and 3.25 (0.4, 0.25): 1-1 = h1 = 2.5.
#  tau_m 0.4 below 3.0, then 0.5 + 0.2 (4.025 - z): fine at 2.5, exceeded at 2.5 + 0.75 = 3.25 (0.655);
#  searched from 3.25: the first midpoint (3.25 + 4.8) / 2 crosses.
print("shear 1-1 from z + la: %.3f" % ((3.25 + 4.8) / 2))
# Shear forces of a case at its positions (per metre, LW 4.0): superstructure H 40, no inertia, the earth
# pressure H 150 at the base and 150 Q^2 above it (Q = (6 - z) / 6), a horizontal load of 20 at
# z = 3.0 that acts on the sections below it and, exactly at its height, only on the upper-side
# position (bit 64).
for name, z, load in (("base", 0.0, True), ("3.0 lower side (32)", 3.0, False), ("3.0 upper side (64)", 3.0, True),
                      ("top 4.8", 4.8, False)):
    Q = (6.0 - z) / 6.0
    H = 40.0 + force(150.0 * Q * Q) + (20.0 if load else 0.0)
    print("shear S at %s: %.1f" % (name, force(H / LW)))
# The face's crossing with a real section after the change: b 1000, d 900 (h 1000, cover 100),
# As 3000 mm2, n 15, sigma_sa 180 (sigma_ca 10 not governing), no axial force:
# k = -np + sqrt((np)^2 + 2np), jd = d (1 - k/3), Mr = sigma_sa As jd.
b, d, As, n = 1000.0, 900.0, 3000.0, 15.0
p = As / (b * d)
k = -n * p + math.sqrt((n * p) ** 2 + 2 * n * p)
Mr = 180.0 * As * d * (1 - k / 3) / 1e6
# Design moment per metre M(z) = 400 (6 - z) / 4 = 100 (6 - z): crossing where it meets Mr.
z = 6 - Mr / 100.0
print("Mr %.3f kN m/m; crossing %.5f -> %.3f" % (Mr, z, math.ceil(z * 1000 - 1e-9) / 1000))
# Position 2-2 of that face: sigma_s = M / (As jd) falls to sigma_sa / 2 = 90 where
# M = 90 As jd, z = 6 - M / 100, rounded up to the mm.
M = 90.0 * As * d * (1 - k / 3) / 1e6
z = 6 - M / 100.0
print("2-2 of the face: M %.3f, z %.5f -> %.3f" % (M, z, math.ceil(z * 1000 - 1e-9) / 1000))
# The section change of that face (face 1 only governing): h1 = 1.578, la = 30 x 25 mm = 0.75,
# 1-1 by shear 2.0 (stand-in) -> used max(2.0, 1.578); 2-2 = 3.789 -> cut-off max(2.0 + 0.75, 3.789).
# Method B with 1-1' 1.9 and d 0.9: 0.9 + max(1.9, 1.578) + 0.75, lower, so it governs.
print("section change: general %.3f, method B %.3f" % (max(max(2.0, 1.578) + 0.75, 3.789), 0.9 + max(1.9, 1.578) + 0.75))
# The shear check end to end: case 0 (normal) base H 190 -> S 47.5 per metre, M 482 -> +120.5 (face 1);
# case 1 (negative sense) with a load moment of -2000: H 90 -> S 22.5, M 132 - 2000 -> -467.0 (face 0).
print("shear cases: S %.1f, M %.1f; S %.1f, M %.1f" % (force(190 / LW), force(482 / LW), force(90 / LW), force((132 - 2000) / LW)))
# The model's own earth pressure on the small abutment's wall (coefficients entered: KH 0.3, KV 0, no
# surcharge): backfill 18.0, pressure height Hw 6.0, width LW 4.0. H = 1/2 KH gamma he^2 LW,
# M = H he / 3 about the wall base; per metre.
H = 0.5 * 0.3 * 18.0 * 6.0 ** 2 * 4.0
print("wall earth pressure H %.1f M %.1f; per metre %.1f %.1f" % (H, H * 6.0 / 3, force(H / LW), force(H * 2.0 / LW)))
# The shear answer of a wall section (WallShearCheckTest.ShearAnswerOfAWallSectionWorkedByHand):
# 1000 x 1000 mm, tension bars of the face 4500 mm2 at 100 mm (d 900), S 500 kN; concrete tau_a1 0.23,
# tau_a2 1.7 N/mm2. tau_m = S / (b d). Editions from 3: pt = As / (b d) 100 -> Cpt = 1 + (pt - 0.3),
# Ce = 1.4 - (d - 0.3 m) 4/7, tau_a1 = Cpt Ce tau_a1; tau_a2 unfactored. Older editions: Cpt = Ce = 1,
# tau_a1 and tau_a2 times the case's factor 1.5. Diagonal bars (older edition): Aw 253.4 at 150,
# sigma_sa 180: Ss = sigma_sa Aw (d / 1.15) / s.
def r3(v):
    return math.floor(v * 1000 + 0.5) / 1000
b, d, As, S = 1000.0, 900.0, 4500.0, 500.0
pt = As / (b * d) * 100
Cpt, Ce = 1.0 + (pt - 0.3), 1.4 - (d / 1000 - 0.3) * 4 / 7
print("wall shear: tau_m %.3f; newer tau_a1 %.3f tau_a2 %.3f; older tau_a1 %.3f tau_a2 %.3f; Ss %.1f"
      % (r3(S * 1000 / (b * d)), r3(Cpt * Ce * 0.23), 1.7, r3(1.5 * 0.23), 1.7 * 1.5,
         round(180 * 253.4 * d / 1.15 / 150 / 1000, 1)))
# The section change's shear condition (WallDesignForcesTest.SectionChangeAsksTheSectionsForBarsDepthAndShear),
# older edition: S = 400 / 4 = 100 kN per metre at every height; limits 2/3 tau_a1 and 2/3 tau_a2.
for h in (1000.0, 500.0):
    tm = r3(100.0 * 1000 / (1000.0 * (h - 100.0)))
    print("1-1 by shear, %d thick: tau_m %.3f vs %.4f (tau_a1) / %.4f (tau_a2)" % (h, tm, 2 / 3 * 0.23, 2 / 3 * 1.7))
# The same face recomputed at z 2.0 without the kept record: he = 6.0 - 2.0.
he = 4.0
H = 0.5 * 0.3 * 18.0 * he ** 2 * 4.0
print("wall earth pressure at z 2.0: H %.1f M %.1f; per metre %.1f %.1f" % (H, H * he / 3, force(H / LW), force(H * he / 3 / LW)))
# The stresses of that change (WallDesignForcesTest.ResistingMomentDiagramOverTheWallHeight):
# sigma_s = M / (As jd) at the crossing 1.578 and at 2-2 3.789, M = 100 (6 - z).
b, d, As, n = 1000.0, 900.0, 3000.0, 15.0
p = As / (b * d)
k = -n * p + math.sqrt((n * p) ** 2 + 2 * n * p)
for z in (1.578, 3.789):
    print("change stress at %.3f: sigma_s %.3f" % (z, 100 * (6 - z) * 1e6 / (As * d * (1 - k / 3))))
