#pragma once
// The main bars of the pier's members with the ranges their arrangement dialogs take
// (common/rc/section/bar_layer_bounds.h): the cap beam's bending sections that are checked (left and
// right beam, vertical and horizontal), every check section of the column and its level-2 sections,
// and the footing's bending positions of the lists that are on.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Unless `every` is asked for, only a value outside its range (the footing holds a section at
// every position).
void AddPierRebar(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
