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

// The shear reinforcement (common/rc/check/shear_bar_bounds.h): the cap beam's stirrups at the
// positions of the shear checks that are on, the column's hoops and lateral ties of every height
// range at level 1 and 2, the footing's stirrups at the positions of the shear lists that are on,
// and the footing slab's diagonal tension bars of each section (θ and Aw as their dialog takes
// them).
inline constexpr input_bounds::Range kDiagonalBarAngle{0.0, 180.0, false, false, true};
inline constexpr input_bounds::Range kDiagonalBarArea{0.0, 100000000.0, true, false, false};
void AddPierShearBars(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
