#pragma once
// The pier's earth pressures behind the step whose coefficients are computed, read with the ranges of
// their coefficient sheets' state pages "常時" and "地震時" (common/model/document/earth_state_bounds.h):
// the level-1 sheets of the column and the step with both pages and the surcharges, the level-2 ones
// with "地震時" alone and without a surcharge.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

void AddComputedStepEarthStates(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
