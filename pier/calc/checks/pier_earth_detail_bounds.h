#pragma once
// The detail dialogs of the pier's computed step earth-pressure records, "受働土圧係数計算時の制限" and
// "φpeak/φresの設定", with their fields' ranges (common/model/document/earth_detail_bounds.h), on the
// records whose sheets the result tree opens (ForEachComputedStepRecord).

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

void AddComputedStepEarthDetails(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
