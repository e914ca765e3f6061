#pragma once
// Stresses of a reinforced rectangle worked out apart from the RC section library, for the report
// tests' hand values.

namespace report_test {

// A rectangle b × h under M (about its centre, tension on the face of As) and N (compression
// positive), bars As at d = h − dt and As' at dc from the compressed edge, n 15, concrete in tension
// left out. For the neutral axis x the stresses are σc at the edge, σs = n·σc·(d − x)/x,
// σs' = n·σc·(x − dc)/x (compression); σc from the moments about the centre:
//   M = σc·b·x/2·(h/2 − x/3) + σs'·As'·(h/2 − dc) + σs·As·(d − h/2),
// and x where the forces balance: N = σc·b·x/2 + σs'·As' − σs·As (bisection).
struct HandStresses {
    double x, sigmaC, sigmaS;
};

inline HandStresses DoublyReinforced(double M, double N, double b, double h, double As, double Asc, double dt,
                                     double dc) {
    const double n = 15.0, d = h - dt;
    const auto sigmaC = [&](double x) {
        return M / (b * x / 2.0 * (h / 2.0 - x / 3.0) + n * (x - dc) / x * Asc * (h / 2.0 - dc) +
                    n * (d - x) / x * As * (d - h / 2.0));
    };
    const auto residual = [&](double x) {
        const double c = sigmaC(x);
        return c * (b * x / 2.0 + n * (x - dc) / x * Asc - n * (d - x) / x * As) - N;
    };
    double lo = 1.0, hi = d - 1e-3;
    const bool loPositive = residual(lo) > 0.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        if ((residual(mid) > 0.0) == loPositive) lo = mid;
        else hi = mid;
    }
    const double x = (lo + hi) / 2.0;
    const double c = sigmaC(x);
    return {x, c, n * c * (d - x) / x};
}

}  // namespace report_test
