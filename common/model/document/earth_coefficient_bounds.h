#pragma once
// The inputs of an earth pressure whose coefficients are computed ("土圧係数を計算する") with the
// ranges of the coefficient sheet's page "一般" (common/model/document/input_bounds.h): the shear
// resistance angle φ and the slope α from 0 to 85 degrees, the cohesion Ｃ from 0 to 100000 (kN/m2 or
// tf/m2), the height Ｈ, the step sheet's lower end Ｈo and the column sheet's entered width from 0 to
// 1000 m, every bound included. The caller decides whether the record's coefficients are computed.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"

class CEarthPressInfo;

namespace earth_coefficient_bounds {

// Which page edits the record: the column's (with the loaded width) or the step's (with Ｈo).
enum class Page { Column, Step };

// Named "<item> 段差背面土のせん断抵抗角 φ" and so on, as the page labels them.
void AddComputedInputs(const CEarthPressInfo& record, Page page, const std::string& item, int unitSystem,
                       std::vector<input_bounds::BoundedValue>& out);

}  // namespace earth_coefficient_bounds
