#pragma once
// The values a pier document stores with the ranges their dialogs accept
// (common/model/document/input_bounds.h): the dimensions of the column, the cap beam and the footing,
// the quantity data, the pile arrangement and rows on a pile foundation, the unit weights, the
// horizontal seismic coefficients, the materials of the beam, the column and the footing, the
// superstructure reactions, the water levels, a direct foundation's soil constants, the earth-pressure
// forces entered behind the step, the arbitrary loads and the unit prices the cost grid edits. A document that holds one
// outside is named when it opens; no calculation, print or result pane computes on it, nor the steps
// that follow reading, until it is mended.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// The pier's dimensions (column and beam, then footing), each with the dimension range.
std::vector<input_bounds::BoundedValue> PierDimensions(const CTarvoPCalc& model);
// The dimensions, then the other values, table by table; without the unit prices, which the cost
// grid itself edits (it opens on a price beyond its range, so that the engineer can mend it).
std::vector<input_bounds::BoundedValue> PierInputValues(const CTarvoPCalc& model);
std::vector<input_bounds::BoundedValue> PierInputValuesBesidesPrices(const CTarvoPCalc& model);

// True when every value lies in its dialog's range; without a message (the steps after reading, the
// result pane).
bool PierInputWithinDialogs(const CTarvoPCalc& model);
// The same, naming what lies outside in a message that says what follows.
bool CheckPierInput(const CTarvoPCalc& model, input_bounds::When when,
                   input_bounds::Below below = input_bounds::Below::Named);

}  // namespace pier::calc
