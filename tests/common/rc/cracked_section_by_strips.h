#pragma once
// An independent solution of a cracked RC section for the tests: the concrete is summed strip by
// strip over its width, the bars are given one by one (n·area at a depth), and the neutral axis is
// found by bisection on the equilibrium written about the neutral axis. No code of the library is
// used, so its closed-form integrals and root search can be checked against it.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace rc_test {

struct StripBar {
    double y;      // depth from the compression edge
    double nArea;  // n · area
};

struct StripSection {
    std::function<double(double)> width;  // concrete width at a depth (outline less hollow)
    double h = 0.0;
    std::vector<StripBar> bars;
    int strips = 20000;

    // ∫ w·f(y) dy over the compressed concrete 0..min(x, h), midpoint strips.
    double Concrete(double x, const std::function<double(double)>& f) const {
        const double end = std::min(x, h);
        const double dy = end / strips;
        double sum = 0.0;
        for (int i = 0; i < strips; ++i) {
            const double y = (i + 0.5) * dy;
            sum += width(y) * f(y) * dy;
        }
        return sum;
    }
    // Transformed first moment about the neutral axis (per unit σc/x).
    double FirstMoment(double x) const {
        double s = Concrete(x, [x](double y) { return x - y; });
        for (const StripBar& b : bars) s += b.nArea * (x - b.y);
        return s;
    }
    // Moment about the mid-depth of the linear stress block (per unit σc/x).
    double MidDepthMoment(double x) const {
        const double m = h / 2.0;
        double s = Concrete(x, [x, m](double y) { return (x - y) * (m - y); });
        for (const StripBar& b : bars) s += b.nArea * (x - b.y) * (m - b.y);
        return s;
    }
    // Second moment of the cracked transformed section about the neutral axis.
    double CrackedInertia(double x) const {
        double s = Concrete(x, [x](double y) { return (x - y) * (x - y); });
        for (const StripBar& b : bars) s += b.nArea * (x - b.y) * (x - b.y);
        return s;
    }

    // Bisection of a residual that changes sign on lo..hi.
    static double Bisect(const std::function<double(double)>& r, double lo, double hi) {
        double rLo = r(lo);
        for (int i = 0; i < 100; ++i) {
            const double mid = (lo + hi) / 2.0;
            const double rMid = r(mid);
            if ((rMid < 0.0) == (rLo < 0.0)) {
                lo = mid;
                rLo = rMid;
            } else {
                hi = mid;
            }
        }
        return (lo + hi) / 2.0;
    }

    // Pure bending (moment in N·mm): neutral axis, extreme concrete stress.
    void SolveBending(double momentNmm, double& x, double& sigmaC) const {
        x = Bisect([this](double t) { return FirstMoment(t); }, 1e-6 * h, h);
        sigmaC = momentNmm * x / CrackedInertia(x);
    }
    // Axial force (N) with a moment (N·mm) about the mid-depth: the first sign change of the ratio
    // equation on a scan, then bisection.
    void SolveEccentric(double forceN, double momentNmm, double& x, double& sigmaC) const {
        const double e = momentNmm / forceN;
        auto r = [&](double t) { return MidDepthMoment(t) - e * FirstMoment(t); };
        const int n = 200;
        double prev = r(1e-6 * h);
        x = h;
        for (int i = 1; i <= n; ++i) {
            const double t = h * i / n;
            const double v = r(t);
            if ((v < 0.0) != (prev < 0.0)) {
                x = Bisect(r, h * (i - 1) / n, t);
                break;
            }
            prev = v;
        }
        sigmaC = forceN * x / FirstMoment(x);
    }
};

// Bars of total area spread evenly over an angle: K bars at the middle of equal parts of the angle,
// at the depth centre − ρ·cos θ.
inline void SpreadOverArc(std::vector<StripBar>& bars, double nArea, double centre, double rho, double t0, double t1,
                          int K = 2000) {
    for (int k = 0; k < K; ++k) {
        const double t = t0 + (t1 - t0) * (k + 0.5) / K;
        bars.push_back({centre - rho * std::cos(t), nArea / K});
    }
}

// Bars of total area spread evenly over the depths y0..y1.
inline void SpreadAlongDepth(std::vector<StripBar>& bars, double nArea, double y0, double y1, int K = 2000) {
    for (int k = 0; k < K; ++k) bars.push_back({y0 + (y1 - y0) * (k + 0.5) / K, nArea / K});
}

// Width of a rounded outline b × h with corner radius R at depth y (0 outside).
inline double RoundedWidth(double b, double h, double R, double y) {
    if (y < 0.0 || y > h || b <= 0.0) return 0.0;
    double u = 0.0;
    if (y < R) u = R - y;
    if (y > h - R) u = y - (h - R);
    return b - 2.0 * R + 2.0 * std::sqrt(std::max(R * R - u * u, 0.0));
}

}  // namespace rc_test
