#pragma once
// The abutment's earth pressures whose coefficients are computed ("土圧係数を計算する"), read with the
// ranges of their coefficient sheet's page "一般": behind the abutment and for the wall the abutment's
// own page (裏込め土の φ 0 to 85 degrees and Ｃ 0 to 100000; its α is not edited there), behind the
// step the shared step page (common/model/document/earth_coefficient_bounds.h). The entered
// coefficients and forces are read in abutment_input_bounds.cpp.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

void AddComputedEarthPressures(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
