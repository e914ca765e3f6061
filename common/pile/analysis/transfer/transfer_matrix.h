#pragma once
// Transfer matrices of a pile as a beam on an elastic foundation. The state at a depth is
// (y, θ, M, S): displacement, rotation, moment and shear, with y' = θ, θ' = −M/EI, M' = S and
// S' = k·y − q for a soil spring k = kH·D per length and a lateral load q. The matrix of a piece
// maps the state at its top to the state at its bottom; the product over the pieces maps the pile
// head to the tip. A lateral load is carried as a vector p with state = T·x0 − p.
//
// From the product come the pile-head springs (the inverse of the head's flexibility under the tip
// condition), the forces that hold the head fixed against a lateral load, and the head state of a
// pile under given head forces.
//
// Units: lengths m, β 1/m, EI kN·m² (tf·m²), forces kN (tf).

#include <array>

namespace pile_analysis {

using Vector4 = std::array<double, 4>;
using Matrix4 = std::array<Vector4, 4>;

Matrix4 IdentityMatrix4();
Matrix4 Multiply(const Matrix4& a, const Matrix4& b);
Vector4 Multiply(const Matrix4& a, const Vector4& v);
bool IsFinite(const Matrix4& m);
bool IsFinite(const Vector4& v);

// The matrix of a piece of length ℓ with the characteristic value β (0 for a piece without soil).
Matrix4 PieceTransferMatrix(double beta, double length, double ei);

// The two rows of the head-to-tip product that vanish at the tip: 0 fixed (y, θ), 1 hinged (y, M),
// 2 free (M, S). False for another tip condition.
struct TipRows {
    int r1 = 0;
    int r2 = 1;
};
bool GetTipRows(int tipCondition, TipRows& rows);

// Head conditions.
inline constexpr int kRigidHead = 0;
inline constexpr int kHingedHead = 1;

// The pile-head springs K1..K4 with PH = K1·y0 + K2·θ0 and M = −K3·y0 − K4·θ0 (the rigid head), or
// K1 = PH/y0 with M = 0 and K2 = K3 = K4 = 0 (the hinged head). False for another head condition, a
// determinant of 0 or a result that is not finite.
bool HeadSpringsFromTransfer(const Matrix4& t, const TipRows& tip, int headCondition, std::array<double, 4>& k);

// The pile-head shear and moment (in the sign of the pile-head forces) that hold the head at
// y = θ = 0 under the load vector p while the tip condition holds; the head state is then
// (0, 0, −Mf, −Hf). False for a determinant of 0 or a result that is not finite.
bool FixedHeadForces(const Matrix4& t, const Vector4& p, const TipRows& tip, double& hf, double& mf);

// The head state (y0, θ0, −M, −PH) of a pile under the pile-head moment M and shear PH with the load
// vector p (zero without a lateral load). False for a determinant of 0 or a result that is not finite.
bool HeadStateVector(const Matrix4& t, const Vector4& p, const TipRows& tip, double moment, double shear,
                     Vector4& x0);

}  // namespace pile_analysis
