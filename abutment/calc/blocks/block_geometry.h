#pragma once
// The footing profiles and the wall as the block builders read them from the model, with the
// rounding of lengths and levels they share.

#include "common/model/forces/force_total.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc::blocks_detail {

// Lengths, levels and lever arms to 3 decimals.

// The footing along the step direction. Top: t0 at the low end, rises h1 over w1 after the flat x1
// and h2 over w2 after x2, then x3. Underside: rises d1 over g1, flat f1, rises d2 over g2, flat
// f2, ending at B. A one-step footing has no second rise on either face, whatever is stored.
struct FootingProfile {
    bool twoSteps = false;
    double length = 0.0;     // B
    double width = 0.0;      // across the step
    double thickness = 0.0;  // t0 + h1 + h2
    double t0 = 0.0, h1 = 0.0, h2 = 0.0, x1 = 0.0, w1 = 0.0, x2 = 0.0, w2 = 0.0, x3 = 0.0;
    double d1 = 0.0, d2 = 0.0, f1 = 0.0, f2 = 0.0, g1 = 0.0, g2 = 0.0;
    int stepDirection = 0;
    double stepSign = 1.0;
    // Every dimension finite and none negative. A profile that fails builds no blocks: its levels
    // and positions, which the builders divide by its rises and slope widths, are not defined.
    bool usable = false;
};
FootingProfile ReadFootingProfile(const CTarvoACalc& model);

// Level of the footing top at x; at a vertical rise edgeFlag 0 answers the higher side, 1 the
// lower.
double TopLevelAt(const CTarvoACalc& model, double x, int edgeFlag);

// All ten records back to empty ones.
void ClearBlocks(CTarvoACalc& model);
// Record index, or null outside 0..9.
CForceTotal* BlockAt(CTarvoACalc& model, int index);

}  // namespace abutment::calc::blocks_detail
