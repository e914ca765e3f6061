#pragma once
// A foundation of one row of hinged piles cannot take a moment, and its stiffness is singular: the
// load is shared equally by the piles and the footing's displacement follows from the displacement
// of the pile heads. Each pile carries the horizontal share v = l0/N and the vertical share u = l1/N
// of the load (δx, δy components), that is the shear C = v·cosθ − u·sinθ at right angles to it and
// the axial force u·cosθ + v·sinθ along it.

#include "common/pile/analysis/foundation/foundation_stiffness.h"

#include <vector>

namespace pile_analysis {

struct SingleRowShare {
    double shear = 0.0;  // C
    double axial = 0.0;  // along the pile axis
};
SingleRowShare ShareOfSingleRow(const Vector3& load, double pileCount, double inclination);

// One group of the row's piles: n piles whose heads move by y0 at right angles to the axis, by the
// axial displacement along it, and rotate by θ0.
struct HeadMotion {
    double pileCount = 0.0;
    double y0 = 0.0;
    double theta0 = 0.0;
    double axialDisplacement = 0.0;
};
// The footing displacement (δx, δy, α), the mean of the groups' head motions turned back from the
// pile's axes: δx = y0·cosθ + a·sinθ, δy + α·x = a·cosθ − y0·sinθ, α = −θ0. Zero without piles.
Vector3 FootingDisplacementFromHeads(const std::vector<HeadMotion>& heads, double position, double inclination);

}  // namespace pile_analysis
