#pragma once
// The values an abutment document stores with the ranges their dialogs accept
// (common/model/document/input_bounds.h): the dimensions of the wall and the footing, the quantity
// data, the pile diameter and pile rows of a pile foundation, the unit weights, the horizontal
// seismic coefficients, the materials of the parapet, the wall and the footing, the superstructure
// reactions, the water levels, a direct foundation's soil constants, the parapet's seat, T-load and
// fall-prevention device, the entered earth-pressure coefficients and forces, the arbitrary loads,
// and the unit prices the cost grid edits. A document that holds one outside is named when it opens; no calculation,
// print or result pane computes on it, nor the steps that follow reading, until it is mended.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// The abutment's dimensions (wall, then footing), each with the dimension range.
std::vector<input_bounds::BoundedValue> AbutmentDimensions(const CTarvoACalc& model);
// The dimensions, then the other values, table by table; without the unit prices, which the cost
// grid itself edits (it opens on a price beyond its range, so that the engineer can mend it).
std::vector<input_bounds::BoundedValue> AbutmentInputValues(const CTarvoACalc& model);
std::vector<input_bounds::BoundedValue> AbutmentInputValuesBesidesPrices(const CTarvoACalc& model);

// True when every value lies in its dialog's range; without a message (the steps after reading, the
// result pane).
bool AbutmentInputWithinDialogs(const CTarvoACalc& model);
// The same, naming what lies outside in a message that says what follows.
bool CheckAbutmentInput(const CTarvoACalc& model, input_bounds::When when,
                       input_bounds::Below below = input_bounds::Below::Named);

}  // namespace abutment::calc
