#pragma once
// What the cap beam's check sheets work on: the model's pier shape, bearings, unit weight and
// seismic coefficient together with the sheet's own copy of the cap-beam data, so that the runs
// change nothing but the copy until the form takes it back.

#include "pier/calc/beam/cap_beam_model.h"

namespace pier {

class CPierBeamInfo;
class CTarvoPCalc;

// The cap-beam calculations' model with `beam` in place of the model's cap-beam data.
calc::CapBeamModel CapBeamModelOn(CTarvoPCalc& model, CPierBeamInfo& beam);

// The copy brought up to the pier's shape before the checks: the column's shape and width, the
// overhangs, and from them the support section and the span of every bending root (a root is
// applicable while its direction has a case and its span is positive).
void RefreshBeamGeometry(const CTarvoPCalc& model, CPierBeamInfo& beam);

}  // namespace pier
