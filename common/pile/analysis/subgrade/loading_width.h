#pragma once
// The loading width BH of the soil averaged over the depth 1/β: the soil and pile section of the
// pieces below the ground are averaged down to a depth x, kH = α·Ē0·(BH/0.3)^(−3/4)/0.3 for a
// guess of BH, then β of the averaged section gives BH = √(D/β) and the next depth x' = BH²/D = 1/β.
// The fixed point is found by direct iteration, and where that does not settle by stepping a
// bracket of the residual x − BH(x)²/D(x) along the pile and halving it.
//
// Lengths of the search (x, BH, D) in m (SI) or cm; units as in subgrade_units.h.

#include "common/pile/analysis/subgrade/subgrade_units.h"

#include <functional>
#include <vector>

namespace pile_analysis {

// One piece of pile below the ground, from the top down.
struct SoilPiece {
    double thickness = 0.0;  // m
    double diameter = 0.0;   // mm or cm
    double inertia = 0.0;
    double modulus = 0.0;
    double inertia2 = 0.0;   // the second material of a composite section
    double modulus2 = 0.0;
    double e0 = 0.0;         // of the piece's stratum
};

// Thickness-weighted means over the depth (m) from the ground down; a piece reaching below it is cut
// there, and the sums are divided by the depth even where the pieces end above it.
struct AveragedSoil {
    double diameter = 0.0;
    double inertia = 0.0;
    double modulus = 0.0;
    double inertia2 = 0.0;
    double modulus2 = 0.0;
    double e0 = 0.0;
};
// False without a piece or for a depth that is not above 0.
bool AverageSoilToDepth(const std::vector<SoilPiece>& pieces, double depthMetres, AveragedSoil& out);

// BH of a kH for the averaged section (D' and EI' given): β = (kH·D'·f/(4EI'))^(1/4),
// BH = √(D'·(search units per diameter unit)/β); −1 when β is not above 0 or not finite.
double LoadingWidthFromKh(double kh, double diameter, double ei, const SubgradeUnits& units);

// One evaluation at the depth x (search units) with the guess of BH: the averaged soil's BH and its
// diameter D' in search units. False when the soil cannot be averaged.
struct LoadingWidthPoint {
    double bh = 0.0;
    double diameter = 0.0;
};
using LoadingWidthEvaluator = std::function<bool(double x, double bhGuess, LoadingWidthPoint& out)>;

enum class LoadingWidthOutcome { Converged, NotConverged, Failed };

inline constexpr int kLoadingWidthRounds = 200;

// Direct iteration from x0 with the first diameter d0: BH guess √(D·x), x' = BH²/D', at most 200
// rounds; converged when |x − x'| < tolerance. Failed when an evaluation fails or BH is not above 0
// or not finite.
LoadingWidthOutcome IterateLoadingWidth(const LoadingWidthEvaluator& evaluate, double x0, double d0,
                                        double tolerance, double& bh);
// The residual x − BH²/D' from b0 on, a bracket of 5 % of the limit e stepped forward until the sign
// changes (not converged when the bracket reaches e), then at most 200 halvings.
LoadingWidthOutcome BracketLoadingWidth(const LoadingWidthEvaluator& evaluate, double b0, double d0, double limit,
                                        double tolerance, double& bh);

}  // namespace pile_analysis
