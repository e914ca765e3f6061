#pragma once
// Rounding of the calculations by the quantity, the same in both programs: forces and moments to 1
// decimal in SI units and 2 in gravitational units (the unit rule), lengths, levels and lever arms
// to 3, load and pressure intensities to 2 or 3. All go through the one rounding rule of design
// values. Callers name them with their namespace (or take them into their own), so that a file's
// own helper of the same name never makes a call ambiguous.

#include "common/model/text/design_rounding.h"
#include "common/model/units.h"

namespace calc_rounding {

inline double RoundForce(double x) { return RoundDesignValue(x, ForceDecimals()); }
inline double RoundLength(double x) { return RoundDesignValue(x, 3); }
// Load and pressure intensities.
inline int IntensityDecimals() { return IsSI() ? 2 : 3; }
inline double RoundIntensity(double x) { return RoundDesignValue(x, IntensityDecimals()); }
// A height found by a search, rounded up to the millimetre: x = round(z, 3), or x + 0.001 when z − x
// exceeds the tolerance.
inline double RoundUpToMillimetre(double z, double tolerance) {
    const double x = RoundDesignValue(z, 3);
    return z - x > tolerance ? x + 0.001 : x;
}

}  // namespace calc_rounding
