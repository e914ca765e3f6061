#!/usr/bin/env python3
"""Quantities of the small one-step abutment (step toward the start, wall of constant thickness),
worked from its geometry by hand (tests/abutment/calc/support/small_abutments.h).

Footing along the step (x from the low end): top 1.0 to x 2, rising 0.5 over 2..3, then 1.5 to 6;
underside 0 to 4.5, rising 0.5 over 4.5..5, then 0.5 to 6; LF 7. Wall BW 1.2 over x 1.4..2.6
(X = -1), H 7, parapet 1.2 x 0.4, LW 4.
"""
import math

def r1(v):
    return math.floor(v * 10 + 0.5) / 10

def top(x):
    return 1.0 if x <= 2 else (1.0 + 0.5 * (x - 2) if x <= 3 else 1.5)

def under(x):
    return 0.0 if x <= 4.5 else (x - 4.5 if x <= 5 else 0.5)

def integrate(f, a, b, n=20000):
    h = (b - a) / n
    return h / 3 * (f(a) + f(b) + sum((4 if i % 2 else 2) * f(a + i * h) for i in range(1, n)))

# Concrete
wall_area = 1.2 * 5.8 - integrate(top, 1.4, 2.6) + 1.2 * 0.4   # below the seat less the footing, + parapet
print("wall concrete", r1(wall_area * 4.0), "section", wall_area)
A = integrate(top, 0, 6) - integrate(under, 0, 6)
print("footing section", A, "concrete", r1(A * 7.0))

# Formwork. The wall's sides: its section (the rectangle under the slope's level 1.3 split at the
# foot of the slope, the triangle over the slope, the rest to the seat, the parapet), each term to
# 0.1; the front (x 1.4, top 1.0) and back (x 2.6, top 1.3) from the top to the seat 5.8.
sides = r1(2 * 0.3 * 0.6) + r1(0.3 * 0.6) + r1(2 * 4.5 * 1.2) + r1(2 * 1.2 * 0.4)
wall_formwork = sides + r1(2 * 1.2 * 4.0) + r1(4.0 * ((5.8 - 1.0) + (5.8 - 1.3)))
print("wall formwork", r1(wall_formwork))
# The footing's slope under the wall (run 0.6, rise 0.3, steeper than 1:3) is covered by the wall.
covered = r1(round(math.hypot(0.6, 0.3), 3) * 4.0)
upper = 1.0 + round(math.hypot(1.0, 0.5), 3)     # SA1 1.0 <= 3 x HA2 0.5: the slope needs formwork
lower = 1.5 - 0.5
print("covered slope", covered, "footing formwork", r1((upper + lower) * 7.0 + 2 * A - covered))
# With the top slope flatter than 1:3 (SA1 1.0, HA2 0.3: 1.0 > 0.9) the upper height is HA1 alone.

# Excavation: ground y(x) = H - t(w - x) below the underside's lowest level, w = 2.0 the wall centre,
# t = 0.1 (alpha = atan 0.1), H 2.0, margin d 0.5, cut slope 1:n with n 0.5; trench bottom K = 7 + 2d.
t, H, w, d, n = 0.1, 2.0, 2.0, 0.5, 0.5
K = 7.0 + 2 * d
y = lambda x: H - t * (w - x)
a = lambda x: y(x) - under(x)   # depth of the pit below the ground
def trench_slice(x0, x1):
    return r1(integrate(lambda x: a(x) * (K + n * a(x)), x0, x1))
slices = [trench_slice(-d, 4.5), trench_slice(4.5, 5.0), trench_slice(5.0, 6.0 + d)]
# J, where the far cut face leaves the ground, lies beyond the margin: no slice is cut off.
J = (0.5 - (6.0 + d) / n - y(0)) / (t - 1 / n)
def wedge(h, L):   # as the quantity calculation takes an end wedge
    return r1(L * h * ((L + h * n) / 3 + K / 2))
def wedge_integral(h, L):   # the trench integral over the wedge, depth falling from h to 0 over L
    return K * h * L / 2 + n * h * h * L / 3
h0 = y(-d); L0 = h0 / (t + 1 / n)
h1 = y(6.0 + d) - 0.5; L1 = h1 / (1 / n - t)
total = sum(slices) + wedge(h0, L0) + wedge(h1, L1)
print("J", J, "slices", slices, "wedges", wedge(h0, L0), wedge(h1, L1), "excavation", r1(total))
print("wedges by the integral", wedge_integral(h0, L0), wedge_integral(h1, L1),
      "difference L^2 h/3:", L0 * L0 * h0 / 3, L1 * L1 * h1 / 3)
print("alpha", math.degrees(math.atan(0.1)))

# Wall of varying thickness (BW 1.0 over x 1.5..2.5): the slope it covers, run 0.5 rise 0.25.
covered_varying = r1(round(math.hypot(0.5, 0.25), 3) * 4.0)
print("varying: covered slope", covered_varying, "footing formwork", r1((upper + lower) * 7.0 + 2 * A - covered_varying))

# The near wedge integrated over the pit's corner itself: at s beyond the bottom's end the end wall
# stands at height s/n and the ground at h0 - t*s; the side walls flare from the bottom's level, so
# the section there is the integral of K + 2*n*z from s/n to h0 - t*s. It equals the wedge formula,
# which exceeds the plain trench integral of the wedge by L^2*h/3 (the walls' flare below s/n).
N = 20000
corner = sum((K * ((h0 - t * s) - s / n) + n * ((h0 - t * s) ** 2 - (s / n) ** 2)) * L0 / N
             for s in ((i + 0.5) * L0 / N for i in range(N)))
print("near wedge over the corner", round(corner, 4), "formula", round(L0 * h0 * ((L0 + h0 * n) / 3 + K / 2), 4))
