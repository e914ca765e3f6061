#pragma once
// The abutment's dimensions as their dialogs name them (wall and parapet, then footing), for the
// check that none lies beyond what the dialogs accept (common/model/geometry/dimension_bounds.h).

#include <vector>

#include "common/model/geometry/dimension_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

std::vector<dimension_bounds::NamedDimension> AbutmentDimensions(const CTarvoACalc& model);

}  // namespace abutment::calc
