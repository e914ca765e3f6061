#pragma once
// The pile reactions of a pier on piles with the range "杭反力の設定" takes
// (common/pile/reactions/pile_react_bounds.h): the level-1 cases' and the level-2 cases' reactions
// of both directions, as the footing's pile-reaction sheets show them.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Nothing on a direct foundation. Unless `every` is asked for, only a reaction outside its range.
void AddPierPileReactions(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
