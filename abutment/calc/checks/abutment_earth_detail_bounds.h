#pragma once
// The detail dialogs of the abutment's computed earth-pressure records, "受働土圧係数計算時の制限" and
// "φpeak/φresの設定", with their fields' ranges (common/model/document/earth_detail_bounds.h): the
// records of its own sheets (ForEachOwnEarthPressRecord) and the parapet's while its coefficients are
// computed (the parapet's page takes the passive limits out of use).

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

void AddComputedEarthDetails(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
