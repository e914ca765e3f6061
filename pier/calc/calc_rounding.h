#pragma once
// Rounding of the pier calculations by the quantity: the rules both programs share
// (common/model/text/calc_rounding.h).

#include "common/model/text/calc_rounding.h"

namespace pier::calc {

using ::ForceDecimals;  // the unit rule of common/model/units.h
using ::IntensityDecimals;
using ::RoundForce;
using ::RoundIntensity;
using ::RoundLength;

}  // namespace pier::calc
