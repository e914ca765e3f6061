#pragma once
// Rounding of the pier calculations by the quantity: the rules both programs share
// (common/model/text/calc_rounding.h).

#include "common/model/text/calc_rounding.h"

namespace pier::calc {

using ::ForceDecimals;  // the unit rule of common/model/units.h
using calc_rounding::IntensityDecimals;
using calc_rounding::RoundForce;
using calc_rounding::RoundIntensity;
using calc_rounding::RoundLength;

}  // namespace pier::calc
