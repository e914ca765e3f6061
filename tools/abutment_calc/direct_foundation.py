#!/usr/bin/env python3
"""Hand-worked values of the abutment's direct-foundation checks (tests/abutment/calc/stability),
from the formulas alone, apart from the program.

Small abutment of tests/abutment/calc/support: footing 6.0 along the step (bridge axis, step toward
the start, s = +1) and 7.0 across it; one step of the underside 0.5 high over a slope 0.5 and a flat
1.0 at the high end, so that the lowest face is 4.5 long and starts at the low end. SI units: forces
to 1 decimal, lengths to 3. φ 30°, tan φB 0.6, ca 0.
"""
import math


def rnd(x, n):
    s = 1 if x >= 0 else -1
    return s * math.floor(abs(x) * 10 ** n + 0.5 + 1e-6) / 10 ** n


def force(x):
    return rnd(x, 1)


def length(x):
    return rnd(x, 3)


def ecc(v, m):
    return length(abs(m / v)) if v > 0.00001 else 1.0e10


def reaction(v, m, b, l):
    """X, q1, q2 of the trapezoid / triangle rule; None for no contact."""
    x = length(3 * (b / 2 - ecc(v, m)))
    if x > b:
        return x, force(v / (b * l) + 6 * abs(m) / (b * b * l)), force(v / (b * l) - 6 * abs(m) / (b * b * l))
    if x > 0:
        return x, force(2 * v / (x * l)), 0.0
    return x, None, None


def pressure_at(x, q1, q2, b0, p):
    if x <= b0:
        return q1 * (x - p) / x if p < x else 0.0
    return q1 + p * (q2 - q1) / b0


print('--- step direction: B 6, L 7, V 4200, H 900, M 2100 (s*M >= 0)')
B, L, V, H, M = 6.0, 7.0, 4200.0, 900.0, 2100.0
e = ecc(V, M)
X, q1, q2 = reaction(V, M, B, L)
print('e', e, 'e allow', length(B / 6), 'X', X, 'q1', q1, 'q2', q2)
Bd = length(B - 2 * e)
Ld = 7.0
A = Bd * Ld
theta = math.atan(H / V)
psi = math.radians(30) / 2 + math.pi / 4 - theta
d = 0.5 / math.tan(psi)
w = length(B - d)
qw = force(pressure_at(X, q1, q2, B, w))
Vs = force((qw + q1) * L * w / 2)
Hu = force(Vs * 0.6)
print("B'", Bd, "A'", A, 'psi', psi, "w'", w, 'qw', qw, 'Vs', Vs, 'Hu', Hu, 'Fs', Hu / H, 'Hu/Fs', force(Hu / 1.5))
# Sliding width 0 (全幅): w' = B = X? X 7.5 > 6: qw = q2.
qw0 = force(pressure_at(X, q1, q2, B, B))
Vs0 = force((qw0 + q1) * L * B / 2)
print("w' = B: qw", qw0, 'Vs', Vs0, 'Hu', force(Vs0 * 0.6))
# Sliding width 2 (最下面幅のみ): w' = 4.5.
qw2 = force(pressure_at(X, q1, q2, B, 4.5))
Vs2 = force((qw2 + q1) * L * 4.5 / 2)
print("w' = 4.5: qw", qw2, 'Vs', Vs2, 'Hu', force(Vs2 * 0.6))
# Sliding width 3 (水平面のみ): faces (0, 4.5) and (5.0, 1.0) from the low end, per metre across.
def seg(start, width):
    if start >= X:
        return 0.0
    end = min(start + width, X)
    a, b = force(pressure_at(X, q1, q2, B, start)), force(pressure_at(X, q1, q2, B, end))
    return force((end - start) * (a + b) / 2)
faces = seg(0.0, 4.5) + seg(5.0, 1.0)
Vs3 = force(L * force(faces))
print('faces', seg(0.0, 4.5), seg(5.0, 1.0), 'Vs', Vs3, 'Hu', force(Vs3 * 0.6))

print('--- e exactly B/6: V 4200, M 4200 on B 6, L 7')
print(reaction(4200.0, 4200.0, 6.0, 7.0), 'e', ecc(4200.0, 4200.0), 'allow', length(6.0 / 6))

print('--- across the step, plain rule: B 7, L 6, V 4200, M 700, H 900')
X1, a1, b1 = reaction(4200.0, 700.0, 7.0, 6.0)
print('e', ecc(4200.0, 700.0), 'X', X1, 'q1', a1, 'q2', b1, "B'", length(7.0 - 2 * ecc(4200.0, 700.0)))
print('Hu', force(4200 * 0.6), 'Fs', force(4200 * 0.6) / 900)
# Second set V2 3000, M2 1500: e2 = 0.5 governs; Hu2 = 1800, Fs 2.0 < 2.8.
print('e2', ecc(3000.0, 1500.0), "B'2", length(7.0 - 2 * ecc(3000.0, 1500.0)), 'Hu2', force(3000 * 0.6),
      'Fs2', force(3000 * 0.6) / 900, 'theta2', math.atan(900 / 3000))

print('--- across the step, corrected: B 7, L 6, V 4200, M 1000; along Vdp 3600 Mdp 1800; Vd 3600 Md 600')
B, L = 7.0, 6.0
Vdp, Mdp, Vd, Md, V, M = 3600.0, 1800.0, 3600.0, 600.0, 4200.0, 1000.0
ep = ecc(Vdp, Mdp)
Xp = length(3 * (L / 2 - ep))
qp1 = force(Vdp / (L * B) + 6 * abs(Mdp) / (B * L * L))
qp2 = force(Vdp / (L * B) - 6 * abs(Mdp) / (B * L * L))
qpm = force((qp1 + qp2) / 2)
qpm_unrounded = force((Vdp / (L * B) + 6 * abs(Mdp) / (B * L * L) + Vdp / (L * B) - 6 * abs(Mdp) / (B * L * L)) / 2)
print('ep', ep, 'Xp', Xp, 'qp1', qp1, 'qp2', qp2, 'qpm', qpm, '(pier, unrounded pressures:', qpm_unrounded, ')')
ed = ecc(Vd, Md)
Xd = length(3 * (B / 2 - ed))
qd1 = force((6 * Md / B + Vd) / (B * L))
qd2 = force((Vd - 6 * Md / B) / (B * L))
print('ed', ed, 'Xd', Xd, 'qd1', qd1, 'qd2', qd2)
ra = force(qp1 * qd1 / qpm)
rb = force(qp2 * qd2 / qpm)
c = length((0.5 - (2 * rb + ra) / (3 * (rb + ra))) * B)
Mdd = force(c * Vd)
Md2 = abs(Mdd + (M - Md))
e2 = length(Md2 / V)
Xc = length(3 * (B / 2 - e2))
print('ra', ra, 'rb', rb, 'c', c, "Md'", Mdd, "M'", Md2, "e'", e2, 'X', Xc,
      'q1', force(V / (B * L) + 6 * Md2 / (B * B * L)), 'q2', force(V / (B * L) - 6 * Md2 / (B * B * L)))
print('uncorrected', reaction(V, M, B, L))

print('--- bearing, entered factors Nc 0, Nq 0, Ngamma 10; edition 3; c 0, q 0, kappa 1; B\' 5, L\' 7')
Bd, Ld = 5.0, 7.0
r = Bd / Ld
beta = length(1 - 0.4 * r)
qu = force(0.5 * 20.0 * beta * Bd * 10.0)
Qu = force(qu * Bd * Ld)
print('beta', beta, 'qu', qu, 'Qu', Qu, 'Qa', force(Qu / 3.0))
