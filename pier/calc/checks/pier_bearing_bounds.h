#pragma once
// The cap beam's bearings with the ranges their sheets take (common/model/document/input_bounds.h):
// "支承位置の設定", the position Ｘ of each bearing from the column centre (−1000000 to 1000000 m) and
// its distance ｄ from the previous bearing; "支承反力の設定", each bearing's load in every cap-beam
// case (−1000000 to 1000000 kN or tf; the dead and live loads of the vertical cases, the horizontal
// reaction of the horizontal ones). The second bearing line only where the beam carries two.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// ±1000000, both bounds included.
inline constexpr input_bounds::Range kBearingX{-1000000.0, 1000000.0, false, false, true};
inline constexpr input_bounds::Range kBearingLoad{-1000000.0, 1000000.0, false, false, true};
// The sheet types ｄ from 0 to 1000000; a ｄ follows from Ｘ typed too, and the bearings stand in
// ascending Ｘ, so a stored ｄ reaches the span of two Ｘ: 0 to 2000000.
inline constexpr input_bounds::Range kBearingSpacing{0.0, 2000000.0, false, false, true};

// Unless `every` is asked for, only a bearing load outside its range (a pier may hold many cases).
void AddPierBearings(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
