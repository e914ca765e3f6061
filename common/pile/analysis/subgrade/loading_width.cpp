/*
 * Averages the soil over a depth and searches for the depth x that equals BH²/D of the soil
 * averaged down to it. Both searches get BH and D from the caller's evaluator and use the last D
 * for the next guess of BH, so a result can depend on the order of the evaluations. They write bh
 * only when they converge.
 */
#include "common/pile/analysis/subgrade/loading_width.h"

#include <algorithm>
#include <cmath>

namespace pile_analysis {

bool AverageSoilToDepth(const std::vector<SoilPiece>& pieces, double depthMetres, AveragedSoil& out) {
    out = AveragedSoil{};
    if (pieces.empty() || !(depthMetres > 0.0)) return false;
    double top = 0.0;
    for (const SoilPiece& p : pieces) {
        if (top >= depthMetres) break;
        // The last piece counts only down to the depth. With pieces of 2 m and 3 m, E0 of 10 and
        // 20 and a depth of 4 m, both count 2 m and the mean is (20 + 40) / 4 = 15.
        const double t = std::min(p.thickness, depthMetres - top);
        out.diameter += p.diameter * t;
        out.inertia += p.inertia * t;
        out.modulus += p.modulus * t;
        out.inertia2 += p.inertia2 * t;
        out.modulus2 += p.modulus2 * t;
        out.e0 += p.e0 * t;
        // The full thickness is added even for a cut piece, which makes the test at the top of the
        // loop end it.
        top += p.thickness;
    }
    out.diameter /= depthMetres;
    out.inertia /= depthMetres;
    out.modulus /= depthMetres;
    out.inertia2 /= depthMetres;
    out.modulus2 /= depthMetres;
    out.e0 /= depthMetres;
    return true;
}

double LoadingWidthFromKh(double kh, double diameter, double ei, const SubgradeUnits& units) {
    // Written as a negation so that NaN is refused too. The −1 is a value that UsablePoint rejects
    // when an evaluator passes it on as BH.
    if (!(ei > 0.0)) return -1.0;
    const double q = kh * diameter * units.betaOfAverage / (4.0 * ei);
    const double beta = q > 0.0 ? std::pow(q, 0.25) : 0.0;
    if (!(beta > 0.0) || !std::isfinite(beta)) return -1.0;
    // The factor brings D to the search unit, in which 1/β is measured as well: D = 1000 mm and β
    // = 0.25 per m give √(1 / 0.25) = 2 m.
    return std::sqrt(diameter * units.searchUnitsPerDiameterUnit / beta);
}

namespace {

bool UsablePoint(const LoadingWidthPoint& p) {
    return p.bh > 0.0 && std::isfinite(p.bh) && p.diameter > 0.0 && std::isfinite(p.diameter);
}

}  // namespace

LoadingWidthOutcome IterateLoadingWidth(const LoadingWidthEvaluator& evaluate, double x0, double d0,
                                        double tolerance, double& bh) {
    double x = x0;
    double g = d0;
    for (int round = 0; round < kLoadingWidthRounds; ++round) {
        LoadingWidthPoint p;
        // The product is tested before the root is taken, so the evaluator gets a real guess above
        // 0. The guess √(D·x) is x = BH²/D solved for BH.
        if (!(g * x > 0.0) || !evaluate(x, std::sqrt(g * x), p) || !UsablePoint(p)) return LoadingWidthOutcome::Failed;
        g = p.diameter;
        const double next = p.bh * p.bh / g;
        // The depth is compared with its own image, so bh belongs to the x just evaluated and not
        // to next.
        if (std::fabs(x - next) < tolerance) {
            bh = p.bh;
            return LoadingWidthOutcome::Converged;
        }
        x = next;
    }
    return LoadingWidthOutcome::NotConverged;
}

namespace {

// The residual of the bracketing; the diameter of the guess follows the last evaluation.
class LoadingWidthResidual {
public:
    // The evaluator is held by reference and must outlive this object.
    LoadingWidthResidual(const LoadingWidthEvaluator& evaluate, double d0) : evaluate_(evaluate), diameter_(d0) {}
    // False when the evaluation fails.
    bool At(double x, double& residual, double& bh) {
        LoadingWidthPoint p;
        if (!(x * diameter_ > 0.0) || !evaluate_(x, std::sqrt(x * diameter_), p) || !UsablePoint(p)) return false;
        // Each call changes the guess of the following one, so evaluating the same x twice need
        // not give the same residual.
        diameter_ = p.diameter;
        // Positive when x lies deeper than the depth that its own BH asks for, negative when it
        // lies above it.
        residual = x - p.bh * p.bh / p.diameter;
        bh = p.bh;
        return std::isfinite(residual);
    }

private:
    const LoadingWidthEvaluator& evaluate_;
    double diameter_;
};

}  // namespace

LoadingWidthOutcome BracketLoadingWidth(const LoadingWidthEvaluator& evaluate, double b0, double d0, double limit,
                                        double tolerance, double& bh) {
    LoadingWidthResidual residual(evaluate, d0);
    const double h = 0.05 * limit;
    double b = b0;
    double fb = 0.0;
    double bhb = 0.0;
    // The start b0 must be above 0 for a positive diameter, or the evaluation is refused.
    if (!residual.At(b, fb, bhb)) return LoadingWidthOutcome::Failed;
    if (std::fabs(fb) < tolerance) {
        bh = bhb;
        return LoadingWidthOutcome::Converged;
    }
    // Without a positive step the bracket would never advance, so a limit of zero or NaN ends
    // after the test of b0.
    if (!(h > 0.0)) return LoadingWidthOutcome::NotConverged;
    // The bracket [b, b + h] moves along the pile, at most limit / h = 20 steps.
    for (double o = b + h;; o += h) {
        double fo = 0.0;
        double bho = 0.0;
        if (!residual.At(o, fo, bho)) return LoadingWidthOutcome::Failed;
        if (std::fabs(fo) < tolerance) {
            bh = bho;
            return LoadingWidthOutcome::Converged;
        }
        if ((fo < 0.0) != (fb < 0.0)) {
            double lo = b;
            double hi = o;
            double flo = fb;
            for (int round = 0; round < kLoadingWidthRounds; ++round) {
                const double r = 0.5 * (lo + hi);
                double fr = 0.0;
                double bhr = 0.0;
                if (!residual.At(r, fr, bhr)) return LoadingWidthOutcome::Failed;
                if (std::fabs(fr) < tolerance) {
                    bh = bhr;
                    return LoadingWidthOutcome::Converged;
                }
                // lo keeps the sign of flo and hi the opposite one, so the change of sign stays
                // between them.
                if ((fr < 0.0) == (flo < 0.0)) {
                    lo = r;
                    flo = fr;
                } else {
                    hi = r;
                }
            }
            return LoadingWidthOutcome::NotConverged;
        }
        b = o;
        fb = fo;
        // The search ends when the next step would reach the limit: for a limit of 20 and b0 = 0.5
        // the step is 1 and the last depth tried is 19.5.
        if (o + h >= limit) return LoadingWidthOutcome::NotConverged;
    }
}

}  // namespace pile_analysis
