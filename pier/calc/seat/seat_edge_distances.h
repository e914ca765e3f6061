#pragma once
// Where a bearing stands on the cap beam, for the bridge-seat check: its distances across the beam
// to the edge on its own side (c1 from the one end of its anchor group, c1' from the other) and
// along the beam to the edges toward the left and the right end (e1, e2), which also tell whether
// the beam's tip rather than its side governs that way. A bearing outside the beam, or outside the
// raised part of the beam top (架け違い) that its bearing line stands on, has no distances.
//
// The beam runs across the bridge axis: x along it from the column centre (positive to the right),
// y across it from its centre line. A bearing's side (`m_bSideFlag`) is 1 when its bearing line,
// and so the edge that governs it, lies on the negative-y side, 0 on the positive-y side.
// A seat of type 2 is a point at (x, y); one of type 1 is an anchor-bolt group Lh long along the
// beam and Lv wide across it (mm or cm).

namespace pier {
class CShoeSeatInfo;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {


inline constexpr const char* kSeatOutsideBeam = "座標位置が,梁範囲外となります";
inline constexpr const char* kSeatOutsideStep = "座標位置が,架け違い部範囲外となります";
inline constexpr const char* kSeatBoltsOutsideBeam = "座標または,ｱﾝｶｰﾎﾞﾙﾄ間隔のため,梁範囲外となります";
inline constexpr const char* kSeatBoltsOutsideStep = "座標または,ｱﾝｶｰﾎﾞﾙﾄ間隔のため,架け違い部範囲外となります";

// Half the width of the beam across at x; 0 beyond the tip on that side.
double SeatBeamHalfWidthAt(const CTarvoStructPier& pier, double x);

// Stores c1 and c1' (m_dEdgeY1, m_dEdgeY2, mm or cm), e1 and e2 in m (m_dEdgeLeft0, m_dEdgeRight0)
// and in mm or cm (m_dEdgeLeft, m_dEdgeRight), the tip flags (m_bFixLeft, m_bFixRight) and the
// valid flag (m_bGeometry) and returns 1. Returns 0 with the bearing left invalid when it lies
// outside the beam or the raised part; the reason is shown only with showMessages set.
int CalcSeatEdgeDistances(const CTarvoStructPier& pier, CShoeSeatInfo& bearing, int showMessages);

}  // namespace pier::calc
