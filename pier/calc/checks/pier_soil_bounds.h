#pragma once
// The soil on the pier's footing, "上載土の設定", with the ranges its sheet's pages take
// (common/model/document/surcharge_soil_bounds.h): Hd, θd and Hd' as the pages enable them.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

void AddPierSurchargeSoil(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
