#!/usr/bin/env python3
"""Hand-worked design forces of the parapet of the small abutment (HP 1.2, BP 0.4, LW 4.0; backfill
18.0, wall concrete 24.5, kh 0.2) for tests/abutment/calc/parapet/parapet_forces_test.cpp, worked from
the formulas apart from the program; the test holds the printed values. SI units.
Run: python3 tools/abutment_calc/parapet_forces.py"""
from decimal import Decimal, ROUND_HALF_UP
import math


def rnd(x, n):
    """Design rounding: half away from zero."""
    q = Decimal(1).scaleb(-n)
    d = Decimal(repr(abs(x))).quantize(q, rounding=ROUND_HALF_UP)
    return float(d) * (1 if x >= 0 else -1)


F = lambda x: rnd(x, 1)   # forces and moments
L3 = lambda x: rnd(x, 3)  # lever arms

HP, BP, LW = 1.2, 0.4, 4.0
GAMMA, GAMMA_C, KH = 18.0, 24.5, 0.2
T, A_T, W = 100.0, 0.2, 2.75


def t_load(ka, h):
    q = ka * T / (W / 2)
    ln = math.log((A_T + h) / A_T)
    return F(q * ln), F(q * ((h + A_T) * ln - h))  # Sp, Mp


def earth(k, delta, he):
    p = F(0.5 * GAMMA * he * he * k * math.cos(math.radians(delta)))
    return p, F(p * he / 3)


print("== no approach slab, face 1 (ordinary): KA 0.3, delta 10 entered; anyload 1: H 20 at yA 1.0")
for a in (0.0, 0.2):
    h = HP - a
    sp, mp = t_load(0.3, h)
    p, m = earth(0.3, 10.0, h)
    ra = F(20.0 / LW)
    ma = F(ra * (1.0 - a))
    print(f"a {a}: Sp {sp} Mp {mp} | P {p} M {m} | RA {ra} MA {ma} | total H {F(sp + p + ra)} M {F(mp + m + ma)}")

for a in (0.9, 1.0):
    print(f"T-load a {a} (h {HP - a:.1f}): Sp, Mp", t_load(0.3, HP - a))

print("== computed KA (Coulomb, phi 30, delta = phi/3, wall vertical, level ground), a 0")
phi, d = math.radians(30.0), math.radians(10.0)
ka = math.cos(phi) ** 2 / (math.cos(d) * (1 + math.sqrt(math.sin(phi + d) * math.sin(phi) / math.cos(d))) ** 2)
ka = rnd(ka, 3)
sp, mp = t_load(ka, HP)
p, m = earth(ka, 10.0, HP)
print(f"KA {ka}: Sp {sp} Mp {mp} | P {p} M {m}")

# Approach slab: seat HR1 0.3 below the parapet top, rectangle HR2 0.2, haunch HR3 0.3, overhang BR 0.6.
HR1, HR2, HR3, BR = 0.3, 0.2, 0.3, 0.6
W1, W2, L, KHS = 3.2, 10.0, 3.5, 0.2


def block(weight, lever):
    w = F(weight)
    hk = F(w * KH)
    return w, hk, F(hk * lever)


def self_weight(a, gamma_c=GAMMA_C):
    h = HP - a
    blocks = [(h * BP * gamma_c, L3(h / 2))]
    t = h - HR1
    if t > 0.0001:
        s = min(t, HR2)
        blocks.append((BR * s * gamma_c, L3(h - HR1 - s / 2)))
        e = t - HR2
        if e > 0.0001:
            height, width = (e, L3(e * BR / HR3)) if HR3 > e else (HR3, BR)
            top = h - HR1 - HR2
            blocks.append((0.5 * width * height * gamma_c, L3(top - height / 3)))
            if BR - width > 0.0001:
                blocks.append(((BR - width) * height * gamma_c, L3(top - height / 2)))
    parts = [block(w, y) for w, y in blocks]
    return parts, tuple(F(sum(p[i] for p in parts)) for i in range(3))


print("== approach slab, self weight and inertia (V, H, M) per block and summed")
for a in (0.0, 0.5):
    parts, total = self_weight(a)
    print(f"a {a}: blocks {parts} total {total}")
print("h = 0.0001 with gamma_c 1e6: V", F(0.0001 * BP * 1.0e6), "H", F(F(0.0001 * BP * 1.0e6) * KH))

rf = F(0.5 * (W1 + W2) * L)
print("== approach slab: Rf", rf)
rh = F(2 * KHS * rf)
for a in (0.0, 0.5):
    yr = L3(HP - HR1 - a)
    print(f"inertia a {a}: RH {rh} yR {yr} M {F(rh * yr)}; entered Rh 36: RH {F(36 / LW)} M {F(F(36 / LW) * yr)}")
for edition, r in (("0-2", F(rf + T)), ("3+", F(rf + T / (W / 2)))):
    for name, lx in (("centroid", L3(BR + BP / 2)), ("bars off 0.1", L3(BR + BP - 0.1)),
                     ("bars 60 mm", L3(BR + BP - 0.06))):
        print(f"vertical edition {edition}: R {r} lx {name} {lx} M {-F(r * lx)}")
r_grav = rnd(rf + 10.0, 2)  # gravitational units: T 10 tf, bars 6 cm from the front face, 2 decimals
print(f"gravitational edition 0-2: R {r_grav} lx {L3(BR + BP - 6.0 / 100)} M {-rnd(r_grav * L3(BR + BP - 0.06), 2)}")
rv = F(100.0 / LW)
print("entered Rv 100: Rf", rv, "R edition 3", F(rv + T / (W / 2)), "M centroid", -F(F(rv + T / (W / 2)) * L3(BR + BP / 2)))

print("== seismic situation at the root, KEA 0.5, deltaE 0; anyload 1: H 20 at yA 1.0")
parts, sw = self_weight(0.0)
p, m = earth(0.5, 0.0, HP - HR1)
yr = L3(HP - HR1)
slab_h, slab_m = rh, F(rh * yr)
ra, ma = F(20.0 / LW), F(F(20.0 / LW) * 1.0)
print(f"P {p} M {m}; total H {F(sw[1] + slab_h + p + ra)} M {F(sw[2] + slab_m + m + ma)}")

print("== fall-prevention device: Rd 1234.4 -> HF 1.5 Rd, y 0.45")
hf = F(1.5 * 1234.4)
print("HF", hf, "Mo", F(hf * 0.45), "entered HF 500: Mo", F(500 * 0.45), "b", LW * 1000)
