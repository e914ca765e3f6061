#pragma once
// The soil constants of a direct foundation with the ranges its "地盤ﾃﾞｰﾀ" dialog accepts
// (common/model/document/input_bounds.h): φ from 0 to 85 degrees, tanφB from 0 to 100, the
// cohesions Ｃ and ＣB from 0 to 10000 (kN/m2 or tf/m2), each bound included.

#include <vector>

#include "common/model/document/input_bounds.h"

class CTarvoSafetyDirectInfo;

namespace ground_data_bounds {

void AddSoilConstants(const CTarvoSafetyDirectInfo& record, int unitSystem,
                      std::vector<input_bounds::BoundedValue>& out);

}  // namespace ground_data_bounds
