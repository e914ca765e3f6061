#pragma once
// Where the cap beam's shear is checked: at the h/2 point beyond the support section (vertical
// loads), at the support section itself (horizontal loads, or vertical ones with the option to
// check within h/2), and under every bearing beyond the support section. A position under bearings
// records, per bearing line, the bearing that stands there.

#include "pier/calc/beam/cap_beam_model.h"

namespace pier::calc {

// Clears the shear results and positions, then lays out the positions of every side and list
// kind whose bending span is at least 0.0001. 0 when a position cannot be added.
int SetBeamShearPositions(const CapBeamModel& model);

// A position at x of (side, kind), before the h/2 point f when x − f ≤ −0.0001. Within 0.0001 of
// an existing position only its bearing of line j is recorded; else the new position goes in
// descending order of x. A line other than 0 or 1 records no bearing. 0, with every shear position
// cleared, when the root is missing.
int AddBeamShearPosition(CPierBeamInfo& beam, int side, int kind, double x, double f, int line, int bearing);

// The shear-bar switch of position i of (side, kind); 0 without it.
int GetBeamShearPositionSwitch(const CPierBeamInfo& beam, int side, int kind, int index);
// 1 when position i exists, its switch is set and its diagonal bars keep a positive area required
// by the shear force.
int HasBeamShearBarValue(const CPierBeamInfo& beam, int side, int kind, int index);

// The number of bearing lines that hold bearings, with the first and the second of them (the
// second equals the first with one line; both −1 with none).
int GetBearingLineSides(const CapBeamModel& model, int& first, int& second);

}  // namespace pier::calc
