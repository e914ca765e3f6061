#!/usr/bin/env python3
"""Hand values of the abutment's earth pressure, worked apart from the program.

Coefficients: Mononobe-Okabe for a vertical wall back (theta = 0) under a level backfill
(alpha = 0); with kh = 0 they are Coulomb's.
    active   K = cos^2(phi - t0) / (cos t0 cos(d + t0) (1 + sqrt(sin(phi + d) sin(phi - t0) / cos(d + t0)))^2)
    passive  K = cos^2(phi - t0) / (cos t0 cos(d + t0) (1 - sqrt(sin(phi + d) sin(phi - t0) / cos(d + t0)))^2)
(d the size of the wall friction angle: the passive wedge is pushed up along the wall, so its
friction acts the other way and adds to the passive resistance; with d = 0 and kh = 0 both are
Rankine's, tan^2(45 -/+ phi/2))
with t0 = atan(kh). Coefficients to 3 decimals, intensities p = K * gamma * z to 2.

The backfill of the tests: phi = 30 degrees; wall friction "soil on soil": delta = phi in the
ordinary level-1 situation, phi / 2 in a seismic one and at level 2. Level-2 khcG: type I 0.12,
type II 0.24; the level-1 seismic coefficient 0.2. gamma 18 kN/m3, depth z = 4.0 m.

Run: python3 tools/abutment_calc/earth_pressure.py
"""
from math import atan, cos, radians, sin, sqrt


def r(x, n):
    """Half away from zero, as the program rounds."""
    s = -1.0 if x < 0 else 1.0
    return s * int(abs(x) * 10 ** n + 0.5 + 1e-9) / 10 ** n


def mo_active(phi, delta, kh):
    p, d, t0 = radians(phi), radians(delta), atan(kh)
    root = sqrt(sin(p + d) * sin(p - t0) / cos(d + t0))
    return cos(p - t0) ** 2 / (cos(t0) * cos(d + t0) * (1 + root) ** 2)


def mo_passive(phi, delta, kh):
    p, d, t0 = radians(phi), radians(delta), atan(kh)
    root = sqrt(sin(p + d) * sin(p - t0) / cos(d + t0))
    return cos(p - t0) ** 2 / (cos(t0) * cos(d + t0) * (1 - root) ** 2)


PHI, GAMMA, Z = 30.0, 18.0, 4.0
rows = [
    ("level 2, type I   active ", mo_active(PHI, 15.0, 0.12)),
    ("level 2, type I   passive", mo_passive(PHI, 15.0, 0.12)),
    ("level 2, type II  active ", mo_active(PHI, 15.0, 0.24)),
    ("level 2, type II  passive", mo_passive(PHI, 15.0, 0.24)),
    ("level 1, ordinary active ", mo_active(PHI, 30.0, 0.0)),
    ("level 1, ordinary passive", mo_passive(PHI, 30.0, 0.0)),
    ("level 1, seismic  active ", mo_active(PHI, 15.0, 0.2)),
    ("level 1, seismic  passive", mo_passive(PHI, 15.0, 0.2)),
]
for name, k in rows:
    kr = r(k, 3)
    print(f"{name}  K = {kr:.3f}   p(z = {Z}) = K*gamma*z = {r(kr * GAMMA * Z, 2):.2f}")


# --- Pressure diagrams of one face (intensities to 2 decimals, forces and moments to 1) ---
def part(pt, pb, hp, zp):
    """Resultant per unit width and its level: a trapezoid from pt (top) to pb (bottom)."""
    p = r((pt + pb) * hp * 0.5, 2)
    y = r(zp + hp * (pb + 2 * pt) / (3 * (pt + pb)), 3)
    return p, y


def forces(parts, delta, b, x):
    P = sum(p for p, _ in parts)
    Py = sum(p * y for p, y in parts)
    d = radians(delta)
    return dict(H=r(cos(d) * P * b, 1), V=r(sin(d) * P * b, 1), Mh=r(cos(d) * b * Py, 1), Mv=r(sin(d) * P * x * b, 1))


print("\nTrapezoid levels: uniform 10/10 over 4 from 0 ->", part(10, 10, 4, 0),
      "; triangle 0/10 over 3 from 1 ->", part(0, 10, 3, 1), "; 10/20 over 3 from 0.5 ->", part(10, 20, 3, 0.5))

# A: K 0.3, gamma 18, c 10, q 10, active, h 5, no water, delta 0, b 1, x 0.
K, g, gs = 0.3, 18.0, 9.0
z0 = r((2 * 10 * sqrt(K) - K * 10) / (g * K), 3)
pa = part(0, r(g * K * (5 - z0), 2), 5 - z0, 0)
print("A: z0 = (2c*sqrt(K) - Kq)/(gamma K) =", z0, " part", pa, forces([pa], 0, 1, 0))

# B: K 0.3, c 0, q 10, h 5, water at 2 (Hw 3), delta 15, b 4, x 2.
def p_at(z, gx, c=0.0, q=10.0, sigma=1.0):
    return r(K * gx * z - 2 * c * sqrt(K) * sigma + K * q, 2)
pw = p_at(3, g)
b1 = part(p_at(0, g), pw, 3, 2)
b2 = part(pw, r(gs * K * 2 + pw, 2), 2, 0)
print("B: p0", p_at(0, g), "pw", pw, "parts", b1, b2, forces([b1, b2], 15, 4, 2))

# C: K 0.3, c 10, q 0, h 5, water at 4 (Hw 1): z0 beyond the water level, submerged below.
z0 = r(2 * 10 * sqrt(K) / (g * K), 3)
pHw = p_at(1, g, c=10, q=0)
z0c = 1 - r(pHw / (K * gs), 3)
cc = part(0, r(gs * K * (5 - z0c), 2), 5 - z0c, 0)
print("C: z0 dry", z0, "p(Hw)", pHw, "z0", z0c, "part", cc, forces([cc], 0, 1, 0))

# D: entered coefficients Kh 0.3, Kv 0.1, q 10, h 5, gamma 18, no water, b 2, x 3.
dh = part(r(0.3 * 10, 2), r(0.3 * (10 + 18 * 5), 2), 5, 0)
dv = part(r(0.1 * 10, 2), r(0.1 * (10 + 18 * 5), 2), 5, 0)
print("D: horizontal", dh, "H", r(dh[0] * 2, 1), "Mh", r(dh[0] * dh[1] * 2, 1),
      " vertical", dv, "V", r(2 * dv[0], 1), "Mv", r(3 * 2 * dv[0], 1))

# E: the small abutment's back (h 7, b 4), entered Kh 0.3, seismic case (q 0), gamma 18 / 9.
#    Water at 3.0 (Hw 4) and without water.
pw = r(0.3 * 18 * 4, 2)
e1 = part(0, pw, 4, 3)
e2 = part(pw, r(9 * 0.3 * 3 + pw, 2), 3, 0)
ew = forces([e1, e2], 0, 4, 0)
e0 = forces([part(0, r(0.3 * 18 * 7, 2), 7, 0)], 0, 4, 0)
print("E: with water", e1, e2, ew, " dry", e0)


# --- Sloped step faces: the lowest L of a face narrows linearly to 0 at its bottom ---
def layer(z, hl, wa, wb, pa, pb):
    """Resultant of a layer (widths wa top, wb bottom; intensities pa top, pb bottom) and its level:
    the pressure p(t) and width w(t) vary linearly over the height, P = integral of p*w."""
    n = 2000  # midpoint integration, apart from the closed form of the program
    P = Py = 0.0
    for i in range(n):
        t = (i + 0.5) / n  # 0 at the top of the layer, 1 at its bottom
        p = pa + (pb - pa) * t
        w = wa + (wb - wa) * t
        level = z + hl * (1 - t)
        P += p * w * hl / n
        Py += p * w * level * hl / n
    return r(P, 1), r(Py / P, 3)


# F: K 0.3, c 0, q 10, h 3 with its lowest L 1 sloped (R0 2), b 2, no water, delta 0.
pR = r(0.3 * 18 * 2 + 0.3 * 10, 2)
f1 = layer(0, 1, 2, 0, pR, r(pR + 18 * 0.3 * 1, 2))
print("\nF: pR", pR, "layer", f1, "H", f1[0], "Mh", r(f1[0] * f1[1], 1))
# G: the same with the water level at 0.5 (within the sloped part, width 1.0 there).
pm = r(pR + r(18 * 0.3 * 0.5, 2), 2)
g1 = layer(0.5, 0.5, 2, 1, pR, pm)
g2 = layer(0, 0.5, 1, 0, pm, r(pm + r(9 * 0.3 * 0.5, 2), 2))
print("G: pm", pm, "dry", g1, "wet", g2, "H", r(g1[0] + g2[0], 1), "Mh", r(g1[0] * g1[1], 1) + r(g2[0] * g2[1], 1))


# --- Step faces of the abutment back when the footing steps across the bridge axis ---
# The small abutments (tests/abutment/calc/support/small_abutments.h): B 6.0 along the step, wall
# LW 4.0 along it, offset Y 0.5: the wall spans l = (B - LW)/2 -+ Y (left -, right +) to w = l + LW.
# Worked apart from the program's table: each face is the wall's extent [l, w] intersected with the
# stretch of the underside it stands on; a flat face's bottom is the underside level where it ends
# (capped at the top of its rise), a rise's bottom the level where it starts and its slope height
# the rise over its extent. Depth = H (7.0) - bottom (no backfill slope).
def underside(x, prof):
    """Level of the stepped underside at x: prof = [(start, rise width, rise height), ...]."""
    level = 0.0
    for start, g, d in prof:
        if x >= start + g:
            level += d
        elif x > start:
            level += d * (x - start) / g
    return level


def step_faces(B, prof, l, w, H=7.0):
    faces = []
    starts = [0.0] + [p[0] for p in prof]
    for i, (start, g, d) in enumerate(prof):
        # the flat face before rise i: from where the previous rise began (0 for the first) to start
        lo = starts[i]
        a, b_ = max(lo, l), min(start, w)
        if b_ - a > 1e-4:
            bottom = underside(a, prof) if i == 0 else underside(min(b_, lo + prof[i - 1][1]), prof)
            faces.append(("flat", round(b_ - a, 3), round(bottom, 3), round(H - bottom, 3), 0.0))
        a, b_ = max(start, l), min(start + g, w)
        if b_ - a > 1e-4:
            faces.append(("slope", round(b_ - a, 3), round(underside(a, prof), 3), round(H - underside(a, prof), 3),
                          round(d * (b_ - a) / g, 3)))
    lo = prof[-1][0]
    a, b_ = max(lo, l), min(B, w)
    if b_ - a > 1e-4:
        bottom = underside(min(b_, lo + prof[-1][1]), prof)
        faces.append(("flat", round(b_ - a, 3), round(bottom, 3), round(H - bottom, 3), 0.0))
    return faces


one = [(4.5, 0.5, 0.5)]
two = [(4.0, 0.4, 0.4), (5.0, 0.3, 0.3)]
print("\nStep faces (kind, length, bottom, depth, slope height):")
print(" one step, right (1.5 .. 5.5):", step_faces(6.0, one, 1.5, 5.5))
print(" one step, left  (0.5 .. 4.5):", step_faces(6.0, one, 0.5, 4.5))
print(" two steps, right (1.5 .. 5.5):", step_faces(6.0, two, 1.5, 5.5))
print(" two steps, left  (0.5 .. 4.5):", step_faces(6.0, two, 0.5, 4.5))
print(" one step, full width (0 .. 6):", step_faces(6.0, one, 0.0, 6.0))
print(" first rise from 1.2, wall from 1.5:", step_faces(6.0, [(1.2, 0.5, 0.5)], 1.5, 5.5))


# --- The step back: K 0.297 (level 1 ordinary, delta 30), face Ho 0.5, h 1.5 over the footing
#     width 7.0, lever B 6.0, gamma 18 / 9, the step-back record's surcharge q 10 ---
def step_back(K, delta, q, zw, zb=0.5, h=1.5, b=7.0, x=6.0, g=18.0, gs=9.0):
    top = zb + h
    hw = max(top - zw, 0.0)
    p = lambda z, gx: r(K * gx * z + K * q, 2)
    if zw <= zb or zw >= top:  # the water level outside the face
        parts = [part(p(0, g), p(h, gs if zw > zb else g), h, zb)]
    else:
        pw = p(hw, g)
        parts = [part(p(0, g), pw, hw, zw), part(pw, r(gs * K * (zw - zb) + pw, 2), zw - zb, zb)]
    return parts, forces(parts, delta, b, x)


print("\nStep back, water below the face (0.3):", step_back(0.297, 30.0, 10.0, 0.3))
print("Step back, water above the face (3.0):", step_back(0.297, 30.0, 10.0, 3.0))
print("Step back, water within the face (1.2):", step_back(0.297, 30.0, 10.0, 1.2))
print("Step back, seismic (K 0.452, delta 15, q 0), no water:", step_back(0.452, 15.0, 0.0, -1.0))

# Entered coefficients Kh 0.3, Kv 0.1 on the step back of height 2.0 (q 0, no water): each pass alone.
eh = part(0.0, r(0.3 * 18 * 2.0, 2), 2.0, 0.5)
ev = part(0.0, r(0.1 * 18 * 2.0, 2), 2.0, 0.5)
print("Step back entered: horizontal", eh, "H", r(eh[0] * 7, 1), "Mh", r(eh[0] * eh[1] * 7, 1),
      " vertical", ev, "V", r(ev[0] * 7, 1), "Mv", r(ev[0] * 6 * 7, 1))


# --- The abutment back over the faces of the one-step footing, stepping to the right (start-side
#     abutment: H and Mh negative), K 0.297, delta 30, no surcharge, no water, lever 7.0/2 = 3.5 ---
K, d30 = 0.297, 30.0
flat0 = part(0.0, r(K * 18 * 7.0, 2), 7.0, 0.0)
f0 = forces([flat0], d30, 3.0, 3.5)
pR = r(K * 18 * 6.5, 2)
sl = layer(0.0, 0.5, 0.5, 0.0, pR, r(pR + r(18 * K * 0.5, 2), 2))
dd = radians(d30)
fs = dict(H=r(cos(dd) * sl[0], 1), V=r(sin(dd) * sl[0], 1), Mh=r(cos(dd) * sl[1] * sl[0], 1), Mv=r(sin(dd) * 3.5 * sl[0], 1))
flat1 = part(0.0, r(K * 18 * 6.5, 2), 6.5, 0.5)
f1 = forces([flat1], d30, 1.0, 3.5)
tot = {k: round(f0[k] + fs[k] + f1[k], 1) for k in f0}
print("\nBack over the step faces: flat 0", flat0, f0, " slope", sl, fs, " flat 1", flat1, f1)
print("  sum", tot, " as the start side gives it: V", tot["V"], "H", -tot["H"], "Mv", tot["Mv"], "Mh", -tot["Mh"])

# Level 2 with the separate records: the step back of type I reads K 0.383 (khcG 0.12), type II
# K 0.492 (khcG 0.24), delta 15, no surcharge, no water.
print("\nStep back, level 2 type I:", step_back(0.383, 15.0, 0.0, -1.0))
print("Step back, level 2 type II:", step_back(0.492, 15.0, 0.0, -1.0))

# Diagram kinds for the report. H: K 0.3, c 10, q 0, h 5, water at 2 (Hw 3): the pressure starts at
# z0 above the water level: a zero-top part to the water level, then a trapezoid below it (kind 3).
z0 = r(2 * 10 * sqrt(0.3) / (18 * 0.3), 3)
pw = r(18 * 0.3 * (3 - z0), 2)
print("\nH: z0", z0, "pw", pw, "bottom", r(9 * 0.3 * 2 + pw, 2))
print("A bottom", r(18 * 0.3 * (5 - 1.473), 2), " B bottom", r(9 * 0.3 * 2 + 19.2, 2),
      " C bottom", r(9 * 0.3 * (5 - 3.056), 2), " G bottom", r(16.5 + r(9 * 0.3 * 0.5, 2), 2))
