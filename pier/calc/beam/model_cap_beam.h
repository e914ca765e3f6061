#pragma once
// The cap beam as the pier model holds it: its dimensions, the cap-beam data, the bearing positions
// of the lines that carry bearings, the beam concrete's unit weight and the beam's seismic
// coefficient along the bridge axis.

#include "pier/calc/beam/cap_beam_model.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

CapBeamModel CapBeamModelOf(CTarvoPCalc& model);

}  // namespace pier::calc
