#pragma once
// The state increment that a lateral load, linear from q1 to q2 over a stretch of a piece of pile,
// adds at the piece's bottom (the load vector of transfer_matrix.h: state = T·x0 − p, so p is the
// end state of the piece under the load alone, negated). Closed forms of the beam on springs
// (β > 0) and of the bare beam (β = 0).

#include "common/pile/analysis/transfer/transfer_matrix.h"

namespace pile_analysis {

// The piece has length ℓ, the load starts `start` below its top and runs over `loadLength`;
// q1 and q2 are the load per length at the start and the end of the stretch.
Vector4 TrapezoidLoadVector(double beta, double length, double start, double loadLength, double q1, double q2,
                            double ei);

}  // namespace pile_analysis
