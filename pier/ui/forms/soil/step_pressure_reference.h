#pragma once
// The reference height that the step earth-pressure dialog and its coefficient sheets offer as the
// top of the earth pressure: the level of the ground behind the step above the footing's lowest
// underside, from the surcharge soil.

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

// forColumn 1: the ground over the column base (without surcharge soil the column base level, else
// the soil surface at the column centre); 0, stability and footing: without surcharge soil the
// footing's total height T, with a constant slope the soil surface over the footing's far end
// (x = L), with a constant height the soil surface. Rounded to 3 decimals.
double GetStepEarthPressReferenceHeight(const CTarvoPCalc& model, int forColumn);

}  // namespace pier::ui
