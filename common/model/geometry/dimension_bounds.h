#pragma once
// The footing's dimensions as the footing dimension dialog names them, for the check that no stored
// value lies beyond what its dialog accepts (common/model/document/input_bounds.h): every dimension
// dialog takes a length in m from 0 to 1000, both bounds included.

#include "common/model/document/input_bounds.h"

#include <vector>

struct CTarvoFootingShape;

namespace dimension_bounds {

// The top and underside step profiles and the width across the step, each with the dimension range.
void AddFootingDimensions(const CTarvoFootingShape& shape, std::vector<input_bounds::BoundedValue>& out);

}  // namespace dimension_bounds
