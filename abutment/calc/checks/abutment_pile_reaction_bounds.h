#pragma once
// The pile reactions of an abutment on piles with the range "杭反力の設定" takes
// (common/pile/reactions/pile_react_bounds.h): the level-1 cases' reactions of both directions and
// the level-2 cases' of the bridge axis, as the footing's pile-reaction sheets show them.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Nothing on a direct foundation. Unless `every` is asked for, only a reaction outside its range.
void AddAbutmentPileReactions(const CTarvoACalc& model, bool every, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
