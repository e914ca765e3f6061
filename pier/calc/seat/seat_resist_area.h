#pragma once
// The resisting area Ac of a bridge seat: the concrete surface that breaks out at 45° from the
// bearing (or its anchor group) toward the beam's side face, spread along the beam toward both
// ends, projected and multiplied by √2. The surface ends within the beam's end height H1 (+ the
// raised part HT under a bearing standing on it), at the end height of a beam without taper, or on
// the tapered side face; where it would pass below the beam's underside, that part is cut away.
//
// Lengths in m inside; the area is stored in mm² (SI) or cm².

namespace pier {
class CShoeSeatInfo;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {


inline constexpr const char* kSeatNoBeam = "梁部がありません";

// How the area was bounded: 0 by the edge distance within the end height, 1 the same with a tip
// flag set, 2 by the beam's depth (the end height, or a cut below the underside), 3 the same with a
// tip flag set.
enum SeatAreaKind : int { kSeatAreaEdge = 0, kSeatAreaEdgeTip = 1, kSeatAreaDepth = 2, kSeatAreaDepthTip = 3 };

// The failure surface over a tapered beam in m: its depth D(s) below the seat along the beam (z on
// the band [R, Q], falling with the slope r outside it to the ends V and W) and the beam's depth
// Hb(s) under the seat.
struct SeatFailureSurface {
    double z = 0.0;  // depth where the surface meets the tapered side face
    double r = 0.0;  // slope of the depth beyond the band
    double V = 0.0, R = 0.0, Q = 0.0, W = 0.0;
    double raised = 0.0;  // HT under a bearing on the raised part, else 0
    double H1 = 0.0, H2 = 0.0, halfL2 = 0.0, leftTip = 0.0, rightTip = 0.0;

    double DepthAt(double s) const;
    double BeamDepthAt(double s) const;
    // ∫ max(0, D − Hb) over [a, b], exact: both are linear between the beam's breaks.
    double CutBetween(double a, double b) const;
};

// Ac of an enabled bearing whose distances are valid, stored in m_dAc; the kind goes to kind when
// given. onStep: the bearing stands on the raised part of the beam top. Returns 1, or 0 with the
// message "梁部がありません" when the pier has no cap beam (H1 + H2 ≤ 0).
int CalcSeatResistArea(const CTarvoStructPier& pier, CShoeSeatInfo& bearing, int onStep, int* kind = nullptr);

}  // namespace pier::calc
