#pragma once
// The pier's dimensions as their dialogs name them (column and beam, then footing), for the check
// that none lies beyond what the dialogs accept (common/model/geometry/dimension_bounds.h).

#include <vector>

#include "common/model/geometry/dimension_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

std::vector<dimension_bounds::NamedDimension> PierDimensions(const CTarvoPCalc& model);

}  // namespace pier::calc
