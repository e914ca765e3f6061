#pragma once
// The column's level-2 options with the ranges their sheet "ｵﾌﾟｼｮﾝ" takes
// (common/model/document/input_bounds.h), each where the sheet edits it: "橋脚の高さ方向分割数" (10 up
// to 10000, the bound refused), "μaの上限" (2 up to 1000, where the ductility is limited, editions
// up to 2), the safety factors "ﾀｲﾌﾟⅠ" and "ﾀｲﾌﾟⅡ" of each direction (above 0, below 100, where they
// are entered; type Ⅱ from edition 3) and the damping constants (0 up to 1000, with isolation). Only
// a value above its range is named: one below is a value not set yet, which the level-2 check meets
// itself (a division count below 1 divides nothing).

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

inline constexpr input_bounds::Range kLevel2Divisions{10.0, 10000.0, false, true, false};
inline constexpr input_bounds::Range kLevel2MuLimit{2.0, 1000.0, false, true, false};
inline constexpr input_bounds::Range kLevel2SafetyFactor{0.0, 100.0, true, true, false};
inline constexpr input_bounds::Range kLevel2Damping{0.0, 1000.0, false, true, false};

void AddPierLevel2Options(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
