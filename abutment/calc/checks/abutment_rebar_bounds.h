#pragma once
// The main bars of the abutment's members with the ranges their arrangement dialogs take
// (common/rc/section/bar_layer_bounds.h): the parapet's bending sections that are checked (front
// and back), every bending section of the wall, and the footing's bending positions of the lists
// that are on.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// Unless `every` is asked for, only a value outside its range (the footing holds a section at
// every position).
void AddAbutmentRebar(const CTarvoACalc& model, bool every, std::vector<input_bounds::BoundedValue>& out);

// The shear reinforcement (common/rc/check/shear_bar_bounds.h): the parapet's stirrups where its
// shear check is on, and the footing's stirrups at the positions of the shear lists that are on.
void AddAbutmentShearBars(const CTarvoACalc& model, bool every, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
