#pragma once
// The footing profiles and the wall as the block builders read them from the model, with the
// rounding of lengths and levels they share.

#include "common/model/forces/force_total.h"
#include "common/model/geometry/step_footing_profile.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc::blocks_detail {

// Lengths, levels and lever arms to 3 decimals.

// The footing along the step direction (the shared stepped-footing profile), with the direction in
// which it steps and that direction's sign.
struct FootingProfile : StepFootingProfile {
    int stepDirection = 0;
    double stepSign = 1.0;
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
