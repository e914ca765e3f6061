#pragma once
// The neutral-axis search that the circle and trapezoid sections share: the residual is stepped
// from 0 until it vanishes or changes sign, then the bracket is narrowed by bisection or by false
// position. Every loop is bounded, and a residual that is not a number ends the search.

#include <functional>
#include <optional>

enum class RootRefinement { Bisection, FalsePosition };

struct RootScan {
    double step = 0.0;       // the residual is tried at step, 2·step, ... (0 gives the reference value)
    double limit = 0.0;      // no abscissa beyond limit is tried
    double tolerance = 0.0;  // |residual| below it is a root
    RootRefinement refinement = RootRefinement::Bisection;
};

// Halvings of a plain bisection: the doubles stop changing long before, so a search that has not
// settled by then never will.
inline constexpr int kMaxHalvings = 200;

// Narrowing steps of one bracket. Bisection reaches the resolution of doubles long before; false
// position converges more slowly when one end of the bracket stays put, hence the generous bound.
inline constexpr int kMaxRootRefinements = 1000;

// The root of a residual that is continuous on the scanned range, or empty when the scan finds no
// sign change up to the limit, the residual is not finite, or the bracket does not settle within the
// bound. When the tolerance lies below the resolution of the residual (a large section in small
// units), a bracket that can no longer narrow gives its last point: the root to machine precision.
std::optional<double> ScanForRoot(const std::function<double(double)>& residual, const RootScan& scan);
