#pragma once
// Volumes, weights and lever arms of the simple solids a part of a structure is cut into (the
// pier's shapes, the abutment's blocks). A solid is one CForceTotal: its kind, its dimensions
// d0..d4, its weight W and the lever arms X and Y.
//
// Kinds and dimensions (d0 is always the height H):
//   1 box            B, L
//   2 right triangular prism with legs H and B, length L
//   3 given weight (W as stored)
//   4 prismoid       B1, L1 (upper end), B2, L2 (lower end)
//   5 cylinder       R
//   6 cone frustum   R1 (upper end), -, R2 (lower end)
//   7 band of a circle between the chords at half-angles φ1 < φ2 under a sloping top: R, φ1, tan α, φ2
//   8 band of a circle between two chords, straight prism (sheared by tan α): R, φ1, tan α, φ2
// A chord at half-angle φ lies R·cos φ from the circle's centre: φ = 0 is the circle's edge, φ = π
// the opposite edge. The kind-7 solid is the material between a bottom that stands H below its flat
// top at the chord φ1 and rises with tan α towards the chord φ2.

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_total.h"

#include <cstddef>

namespace ShapeKind {
inline constexpr int None = 0;
inline constexpr int Box = 1;
inline constexpr int Wedge = 2;
inline constexpr int GivenWeight = 3;
inline constexpr int Prismoid = 4;
inline constexpr int Cylinder = 5;
inline constexpr int ConeFrustum = 6;
inline constexpr int SlopedBand = 7;
inline constexpr int CircleBand = 8;
}  // namespace ShapeKind

// Weights by the unit rule (1 decimal in SI units, 2 in gravitational units); gamma 1.0 gives the
// volume rounded likewise.
double PrismoidWeight(const CForceTotal& solid, double gamma);
double ConeFrustumWeight(const CForceTotal& solid, double gamma);
double CircleBandWeight(const CForceTotal& solid, double gamma);
double SlopedBandWeight(const CForceTotal& solid, double gamma);

// Height of the prismoid's centroid above its B2×L2 end.
double PrismoidCentroidHeight(const CForceTotal& solid);
// Height of the frustum's centroid above its R2 end, rounded to 3 decimals.
double ConeFrustumCentroidHeight(const CForceTotal& solid);

// Lever arms of the bands: X from the circle's centre, positive away from the edge φ = 0 (the
// column builders put that edge at the column's near face); Y the level of the centroid, counted
// from the level Y0 that the builder stored in Y before the call.
void CircleBandLevers(CForceTotal& solid);
void SlopedBandLevers(CForceTotal& solid);

// The weight of any kind before rounding (kind 3: the stored W; a wedge with B <= 0 and an
// unknown kind: 0).
double ShapeVolumeWeight(const CForceTotal& solid, double gamma);

// Clears out, weighs every solid of the count with gamma (kind 3 keeps its W; to force digits),
// writes W, H = W·kh, Mx = W·X and My = H·Y (each to force digits) back into the solid, and adds
// them into out, deducted solids with the opposite sign; a solid of no weight gets no force or
// moment. The weights are all dead load: Vs and Ms follow V and Mx.
void SumSolidForces(CForceTotal* solids, std::size_t count, double gamma, double kh, CForceList& out);
