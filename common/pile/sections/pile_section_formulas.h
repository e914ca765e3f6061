#pragma once
// The circle constants of the pile sections, as the pile programs have always used them, and the
// section lengths: pile dimensions are mm in both unit systems, section properties mm-based in SI
// and cm-based in gravitational units.

#include "common/model/units.h"
#include "common/rc/section/section_formulas.h"

inline constexpr double kPileQuarterPi = 0.785398163397449;           // π/4
inline constexpr double kPileThirtySecondPi = 0.09817477042468112;    // π/32
inline constexpr double kPileSixtyFourthPi = 0.04908738521234056;     // π/64

// A pile dimension (mm) in the length unit of the section properties: mm (SI) or cm.
inline double PileSectionLength(double mm) { return IsSI() ? mm : mm / 10.0; }

// π t (D − t): area of a ring of outer diameter D and wall t.
inline double RingArea(double D, double t) { return kRcPi * t * (D - t); }
// π/64 (D⁴ − (D − 2t)⁴): second moment of that ring.
inline double RingInertia(double D, double t) {
    const double d = D - 2.0 * t;
    return kPileSixtyFourthPi * (D * D * D * D - d * d * d * d);
}

// π/4 D²: area of a solid circle.
inline double CircleArea(double D) { return kPileQuarterPi * D * D; }
// π/64 D⁴: its second moment.
inline double CircleInertia(double D) { return kPileSixtyFourthPi * D * D * D * D; }
// Self weight per metre of a solid concrete pile of diameter D (mm): π/4 (D / 1000)² × 24.5 kN/m³
// in N/m, or × 2.5 tf/m³ in kgf/m.
inline double SolidConcreteWeightPerMetre(double diameterMm) {
    return CircleArea(diameterMm / 1000.0) * (IsSI() ? 24500.0 : 2500.0);
}
