#pragma once
// The lateral-flow load on a piece of pile: the pressure of one lateral-flow force, linear over the
// upper and the lower interval of the distribution, where those intervals overlap the piece, taken
// at right angles to the pile (× cos θ of its inclination), as the piece's load increment.

#include "common/pile/analysis/transfer/transfer_matrix.h"

class CAbutLateralFlowInfo;

namespace pile_analysis {

// The increment over the piece from depth `top` (below the pile head) of length ℓ for force
// `forceIndex` of the data. out is zero when the piece lies outside the distribution. False when the
// data hold no such force.
bool LateralFlowLoadVector(const CAbutLateralFlowInfo& flow, int forceIndex, double top, double beta, double length,
                           double ei, double cosTheta, Vector4& out);

}  // namespace pile_analysis
