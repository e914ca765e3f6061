#pragma once
// A point of the column in the level-2 check: its distance below the point of action of the
// superstructure inertia force, the section values there, the eccentric moment, the section's
// moment-curvature answer for each state (cracking, first yield, yield, ultimate) and, per state,
// the moment, curvature and displacement contribution at the point. The result's point list runs
// from the column top down to the base.

#include "common/rc/level2/rc_segment_records.h"
#include "pier/model/column/positions/column_position_base.h"

#include <array>
#include <cstdint>
#include <memory>

namespace pier {

// The values of one state at a point.
class CColumnLV2StatusResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Reserved int32 (as held), M, two reserved doubles, Δδ, φ, φ·y.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnLV2StatusResult& other) { *this = other; }

    std::int32_t m_nReserved = 0;
    double m_dM = 0.0;          // P·y + Me for the state's horizontal force (Me alone for the own state)
    double m_dReserved1 = 0.0;
    double m_dReserved2 = 0.0;
    double m_dDeltaDelta = 0.0; // Δy·(φ·y of the previous point + φ·y)/2
    double m_dPhi = 0.0;        // curvature for M, with the sign of M
    double m_dPhiY = 0.0;       // φ·y
};

class CColumnLV2SegmentResult : public CColumnPositionBase {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kStates = 4;

    CColumnLV2SegmentResult() = default;

    // The position; version (written as 2); y, Δy, N, A, Z, I, ye; Me (from version 2, else 0);
    // the own state; the four states; the four answers (from version 1).
    void Serialize(platform::Archive& ar) override;
    // Position fields, the point's values, the five state records and the four answers.
    void CopyFrom(const CColumnPositionBase& other) override;
    std::unique_ptr<CColumnPositionBase> Clone() const override;

    // State 0..3: that state's record; any other value: the own state (eccentric moment alone).
    CColumnLV2StatusResult& GetStateRecord(int state);
    const CColumnLV2StatusResult& GetStateRecord(int state) const {
        return const_cast<CColumnLV2SegmentResult*>(this)->GetStateRecord(state);
    }
    // Curvature at moment m (≥ 0) on the tri-linear line through (0, 0), the cracking, first-yield
    // and ultimate answers; beyond the ultimate moment the ultimate curvature. The yield answer
    // takes no part.
    double GetCurvatureAtMoment(double m) const;

    std::int32_t m_nSegmentVersion = 2;
    double m_dY = 0.0;         // below the point of action of the inertia force (lever arm)
    double m_dDeltaY = 0.0;    // from the previous point (the first point: y)
    double m_dN = 0.0;         // axial force
    double m_dA = 0.0;         // section area
    double m_dZ = 0.0;         // section modulus I / ye
    double m_dI = 0.0;         // moment of inertia
    double m_dYe = 0.0;        // centroid to the extreme fibre
    double m_dMe = 0.0;        // eccentric moment
    CColumnLV2StatusResult m_ownState;
    std::array<CColumnLV2StatusResult, kStates> m_states;
    std::array<CRcSegmentAnswerInfo, kStates> m_answers;
};

}  // namespace pier
