#!/usr/bin/env python3
"""The fit of the abutment's structure overview, worked apart from the program from the formulas
of the fit (two rows, 23.5 line heights of width reserved, the low-wall search in half lines), for
the small abutments of tests/abutment/calc/support/small_abutments.h. The figure tests hold the
values this prints (tests/abutment/figures/structure_figure_test.cpp).

Figure units are ints, every product truncated toward zero as the program truncates it."""

import math


def trunc(v):
    return int(math.trunc(v))


def fit(W, Hbox, u, *, x_off, y_off, BW, LW, H, T, along_x, along_y, P, step_across):
    xmin = min(x_off - BW / 2, -along_x / 2)
    xmax = max(x_off + BW / 2, along_x / 2)
    ymin = min(-y_off - LW / 2, -along_y / 2)
    ymax = max(LW / 2 - y_off, along_y / 2)
    m = (xmax - xmin) + (ymax - ymin)
    f = trunc(23.5 * u)
    sh = (W - f) / m if m > 0 else -1
    Hm = max(H, T)
    z = 0.0
    while True:
        w = trunc((z + 15.7) * u)
        sv = (Hbox - w) / (2 * (Hm + P)) if Hm > 0 else -1
        s = min(sh, sv)
        if s <= 0:
            return None
        tallest = H if H > T else T
        if trunc(tallest * s) + trunc(z * u) >= trunc(T * s) + 3 * u or z >= 3:
            break
        z += 0.5
    g = ((Hbox - w) - 2 * (Hm + P) * s) / 3
    k = ((W - f) - m * s) / 3
    r1b = Hbox - trunc(Hm * s + 6.7 * u + g)
    r1t = r1b + trunc(Hm * s)
    r2b = trunc(P * s + 4.5 * u + g)
    r2t = r2b + trunc(Hm * s)
    n = 4.5 if step_across else 8.0
    c1 = trunc(k + 5.5 * u + (x_off - xmin) * s)
    c2 = W - trunc(k + n * u + (y_off + ymax) * s)
    return dict(scale=s, z=z, w=w, r1b=r1b, r1t=r1t, r2b=r2b, r2t=r2t, c1=c1,
                l1=c1 + trunc((xmin - x_off) * s), r1=c1 + trunc((xmax - x_off) * s),
                c2=c2, l2=c2 + trunc((y_off + ymin) * s), r2=c2 + trunc((y_off + ymax) * s))


U = 19  # the recorder's line: 16 high with 3 of external leading
SMALL = dict(x_off=-1.0, y_off=0.5, BW=1.2, LW=4.0, H=7.0)
CASES = {
    # one step toward the start, start side, direct foundation: 全幅 6 along x, LF 7 along y, 全高 1.5
    "one step direct": dict(SMALL, T=1.5, along_x=6.0, along_y=7.0, P=0.0, step_across=False),
    # two steps toward the left, end side, piles of diameter 1.0 (drawn 2.0 deep): 全幅 along y
    "two steps piles": dict(SMALL, T=1.9, along_x=7.0, along_y=6.0, P=2.0, step_across=True),
    # the wall cut to the footing's height: the search runs to z = 3
    "low wall": dict(SMALL, H=1.5, T=1.5, along_x=6.0, along_y=7.0, P=0.0, step_across=False),
}

if __name__ == "__main__":
    for name, case in CASES.items():
        r = fit(2000, 1500, U, **case)
        print(name, {k: (round(v, 9) if isinstance(v, float) else v) for k, v in r.items()})
    print("narrow box (446 < 23.5 u):", fit(446, 1500, U, **CASES["one step direct"]))
    print("text mode 96 dpi, one step:", fit(2000, 1500, U, **CASES["one step direct"]))
