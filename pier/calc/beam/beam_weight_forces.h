#pragma once
// The weight of the cap beam beyond a section, block by block: the raised part of the top (HT × BT),
// the main part (B1 wide, H1 deep) and the tapered part below it, whose underside runs level at the
// full depth to L2/2 from the pier axis and then rises to the end height at the tip (a prismoid).
// Each block gives its weight W = V·γc, its lever arm about the section, its inertia H = W·kh and
// their moments.

#include "pier/calc/beam/cap_beam_model.h"

#include <array>
#include <vector>

namespace pier::calc {

// A block of the beam-weight table, as the report lists it.
struct BeamWeightBlock {
    int kind = 1;                  // 1 prism, 4 tapered part
    std::array<double, 5> dims{};  // prism: height, width, length; tapered: t, top length, bottom
                                   // length, top width, bottom width
    double volume = 0.0;
    double W = 0.0;
    double arm = 0.0;
    double H = 0.0;
    double momentW = 0.0;
    double momentH = 0.0;
};
using BeamWeightTable = std::vector<BeamWeightBlock>;

// The weight of the beam of side a beyond x into F (cleared first; its case attributes stay), with
// the beam's coefficient kh along the bridge axis (coefficientIndex −1) or the level-2 coefficient
// of that ground-motion type. List kind 0 makes the force and moment those of the weight, kind 1
// those of its inertia. The blocks go to table when given.
void CalcBeamSelfWeightForces(const CapBeamModel& model, int side, int kind, double x, CForceList& F,
                              int coefficientIndex, BeamWeightTable* table = nullptr);

}  // namespace pier::calc
