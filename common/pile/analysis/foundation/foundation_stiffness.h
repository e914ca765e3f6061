#pragma once
// The displacement method of a pile foundation in one direction: the footing origin moves by
// (δx, δy, α); a pile of a row at position x with the inclination θ sees the displacement
// δ⊥ = δx·cosθ − (δy + α·x)·sinθ at right angles to its axis, δ∥ = δx·sinθ + (δy + α·x)·cosθ along
// it and the rotation −α at its head, and answers with the pile-head forces
//   PH = K1·δ⊥ − K2·α,  M = K4·α − K3·δ⊥,  PN = Kv·δ∥,
// which give the footing the horizontal force PN·sinθ + PH·cosθ, the vertical force
// PN·cosθ − PH·sinθ and the moment x·V + M about its origin. The 3 × 3 stiffness of the foundation
// sums these over the piles; a lateral load on the piles adds the forces with which the fixed
// footing holds the pile heads.
//
// Units: m, rad, kN (tf), kN·m (tf·m).

#include <array>

namespace pile_analysis {

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Vector3 = std::array<double, 3>;

// One row of piles that behave alike: n piles at x with θ (radians), the head springs and Kv.
struct RowSprings {
    double pileCount = 0.0;
    double position = 0.0;
    double inclination = 0.0;
    std::array<double, 4> k{};
    double kv = 0.0;
};

// Adds the row to the symmetric stiffness over (δx, δy, α).
void AddRowStiffness(Matrix3& a, const RowSprings& row);

// The forces on the pile head of a pile whose head the footing holds fixed against a lateral load:
// shear hf and moment mf (in the sign of PH and M) and the axial force e.
struct FixedHeadLoad {
    double hf = 0.0;
    double mf = 0.0;
    double axial = 0.0;
};
// The axial force of the fixed head under a lateral-flow force of resultant R: −R·sinθ.
double FixedHeadAxialForce(double resultant, double inclination);

// Adds n piles' fixed-head forces at x with θ to the footing's load term F (subtracted from the load).
void AddFixedHeadLoad(Vector3& f, double pileCount, double position, double inclination, const FixedHeadLoad& load);

// The forces of one pile of the row for the footing displacement d, with the fixed-head forces of a
// lateral load (zero without one).
struct PileHeadForces {
    double perpendicularDisplacement = 0.0;  // δ⊥
    double axialDisplacement = 0.0;          // δ∥
    double shear = 0.0;                      // PH
    double moment = 0.0;                     // M
    double axial = 0.0;                      // PN
    double vertical = 0.0;                   // PN·cosθ − PH·sinθ
    double horizontal = 0.0;                 // PN·sinθ + PH·cosθ
};
PileHeadForces PileHeadForcesOf(const RowSprings& row, const Vector3& d, const FixedHeadLoad& load);

}  // namespace pile_analysis
