#pragma once
// The abutment's earth pressures whose coefficients are computed, read with the ranges of their
// coefficient sheets' state pages "常時" and "地震時" (common/model/document/earth_state_bounds.h):
// behind the abutment, behind the step and the wall's at level 1 with both pages and the surcharges,
// the footing's own level-2 records with "地震時" alone, and the parapet's "胸壁設計用土圧" (while its
// coefficients are computed) with both pages but no passive pressure and no surcharge.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

void AddComputedEarthStates(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
