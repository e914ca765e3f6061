#pragma once
// The pier's earth pressures behind the step whose coefficients are computed, read with the ranges
// of their coefficient sheet's page "一般" (common/model/document/earth_coefficient_bounds.h); the
// entered forces are read in pier_input_bounds.cpp.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// The column's records at level 1 and 2 on the column's page; the stability's and footing's level-1
// record and, where it is a record of its own, the footing's level-2 one on the step's page.
void AddComputedStepEarthPressures(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
