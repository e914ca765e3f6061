#!/usr/bin/env python3
"""Pile head outlines of the small abutments' stepped undersides, worked from the circle directly.

A pile of radius r centred at w along the step profile is seen across the step: its point at angle
phi (0 at the row's centre line, a quarter turn at the far side w + r) lies at row -/+ r*cos(phi)
and is drawn at the underside's rise there, L(w + r*sin(phi)). The outline starts and ends at the
stub, y = +D*sqrt(3)/4 below the underside (y runs downward, y = -level). Prints (x, y) per point.
"""
import math

def underside(p, steps):
    # one step: flat 0 to 4.5, rise 0.5 over 4.5..5.0, flat 0.5 to 6.0
    # two steps: flat 0 to 4.0, rise 0.4 over 4.0..4.4, flat 0.4 to 5.0, rise 0.3 over 5.0..5.3, flat 0.7
    if steps == 1:
        pts = [(0, 0), (4.5, 0), (5.0, 0.5), (6.0, 0.5)]
    else:
        pts = [(0, 0), (4.0, 0), (4.4, 0.4), (5.0, 0.4), (5.3, 0.7), (6.0, 0.7)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if p <= x1:
            return y0 + (y1 - y0) * (p - x0) / (x1 - x0)
    return pts[-1][1]

def outline(row, d, w, steps, head_angles, quarter):
    """head_angles: the arc angles in ascending order (the flat top's ends at angle 0 included when
    the head starts flat); quarter: the far point's profile coordinate or None."""
    r = d / 2
    stub = d * math.sqrt(3) / 4
    minus = [(row - r * math.cos(a), -round(underside(w + r * math.sin(a), steps), 12)) for a in head_angles]
    plus = [(row + r * math.cos(a), y) for (a, (_, y)) in zip(head_angles, minus)][::-1]
    mid = [(row, -underside(quarter, steps))] if quarter is not None else []
    return [(row - r, stub)] + minus + mid + plus + [(row + r, stub)]

def thirds(a, b):
    return [a, a + (b - a) / 3, a + 2 * (b - a) / 3]

cases = {
    # one step, row 0.5 across the axis
    "far side before the slope (w 1.0, D 1.0)": outline(0.5, 1.0, 1.0, 1, [0.0], None),
    "centre on the slope, crosses it (w 4.6, D 1.0)": outline(0.5, 1.0, 4.6, 1, thirds(0, math.asin(0.4 / 0.5)) + [math.asin(0.8)], None),
    "centre on the slope, ends on it (w 4.6, D 0.6)": outline(0.5, 0.6, 4.6, 1, thirds(0, math.pi / 2), 4.9),
    "flat, ends on the slope (w 4.3, D 1.0)": outline(0.5, 1.0, 4.3, 1, [0.0] + thirds(math.asin(0.2 / 0.5), math.pi / 2), 4.8),
    "flat, crosses the slope (w 4.2, D 2.0)": outline(0.5, 2.0, 4.2, 1, [0.0] + thirds(math.asin(0.3), math.asin(0.8)) + [math.asin(0.8)], None),
    # two steps
    "two steps: slope 1 crossed, ends on slope 2 (w 4.2, D 1.8)": outline(0.5, 1.8, 4.2, 2,
        thirds(0, math.asin(0.2 / 0.9)) + [math.asin(0.2 / 0.9)] + thirds(math.asin(0.8 / 0.9), math.pi / 2), 5.1),
    "two steps: flat between, ends on slope 2 (w 4.6, D 1.0)": outline(0.5, 1.0, 4.6, 2, [0.0] + thirds(math.asin(0.4 / 0.5), math.pi / 2), 5.1),
}
for name, pts in cases.items():
    print(name, len(pts))
    print("    " + ", ".join("{%.6f, %.6f}" % p for p in pts))
