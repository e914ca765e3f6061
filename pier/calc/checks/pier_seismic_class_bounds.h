#pragma once
// The bridge's seismic classes of the level-2 check, "橋の重要度/地域/地盤種別", with the ranges their
// dialogs "重要度/地域区分/地盤種別" hold (common/model/document/input_bounds.h): the seismic zone
// (Ａ, Ｂ, Ｃ), the ground type (Ⅰ種 to Ⅲ種) and the importance class (two) are choices of their combos;
// cZ and cI are the factors the zone and the class give (Ａ 1.0 down to Ｃ 0.7; 1.0 or 0.8), which the
// dialogs show and store but never type. Both the column's and the footing's level-2 check take the
// zone, the ground type and cZ (the footing's coefficients are computed from them even where the
// column's check is off), so they are read always; cI only up to edition 2, the editions whose
// dialog stores it and whose check multiplies by it.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

inline constexpr input_bounds::Range kSeismicZoneIndex{0.0, 2.0, false, false, true};
inline constexpr input_bounds::Range kGroundTypeIndex{0.0, 2.0, false, false, true};
inline constexpr input_bounds::Range kImportanceClassIndex{0.0, 1.0, false, false, true};
// Above 0, up to the largest factor a zone or class gives.
inline constexpr input_bounds::Range kZoneFactor{0.0, 1.0, true, false, true};
inline constexpr input_bounds::Range kImportanceFactor{0.0, 1.0, true, false, true};

void AddPierSeismicClasses(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
