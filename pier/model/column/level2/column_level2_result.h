#pragma once
// The outcome of the column's level-2 check for one direction, one side of the inertia force and
// one seismic motion type: the flags and judgements, the scalar results of the horizontal-capacity
// method, the four state records (cracking, first yield, yield, ultimate), the shear capacities
// Ps0 and Ps, and the points of the column from the top down to the base.
//
// Units: forces kN or tf, moments kN·m or tf·m, lengths and displacements m, curvatures 1/m.
// Editions with index 2 or lower know type I alone; there state 1 is the yield state and state 2
// is not computed.

#include "pier/model/column/level2/column_lv2_segment_result.h"
#include "pier/model/column/level2/column_lv2_state_records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pier {

class CColumnLevel2Result : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::int32_t kCurrentVersion = 8;
    static constexpr int kStates = 4;

    CColumnLevel2Result();
    ~CColumnLevel2Result() override;
    CColumnLevel2Result(const CColumnLevel2Result&) = delete;
    CColumnLevel2Result& operator=(const CColumnLevel2Result&) = delete;

    // Always writes the layout of version 8. Older records miss fields that read as their
    // defaults (see the .cpp); version 4 carries a list of section inertias of which the first
    // becomes the column's inertia. After a record below version 8 that is requested and present,
    // the judgements Mc ≤ My and My ≤ Mu are rebuilt from its points.
    void Serialize(platform::Archive& ar) override;
    // Every field, the state and shear records and a copy of every point.
    void CopyFrom(const CColumnLevel2Result& other);

    void RemoveAllSegments() { m_points.clear(); }
    std::size_t GetItemCount() const { return m_points.size(); }
    // The point at list position i; null when i is out of range.
    CColumnLV2SegmentResult* GetItem(std::ptrdiff_t i) const;
    // Inserts a point at distance y below the point of the inertia force, keeping y ascending. At a
    // point of the same y (within 0.0001) the new kinds join that point, unless both carry a bit of
    // one discontinuity (0x180, 0x1800, 0x60, 0x18): the new point then goes right after it, as the
    // other side. Returns 1.
    int InsertSegmentAt(double y, double height, std::int32_t kinds);
    // A new point right after list position i (-1: at the head). 0 for any other i.
    int InsertSegmentAfter(std::ptrdiff_t i, double y, double height, std::int32_t kinds);
    // Section index, tie-zone index and region flag of every point, counting down from the top:
    // sections and zones from count − 1, the region from the upper end of the hollow part (height
    // hollowTop, −1 for a solid column) down to its lower end.
    void NumberSegments(int sectionCount, int zoneCount, double hollowTop);
    // 0 also deletes the points.
    void SetResultPresent(std::int32_t present);
    // cP: 1.0 for shear failure, else 0.5.
    void UpdateWeightFactor();
    // δ of state 0..3; δ0 for any other value.
    double GetStateDisplacement(int state) const;

    // Plastic hinge length for the height h of the inertia force above the column base and the
    // section depth D (field m_dD): Lp raw = 0.2·h − 0.1·D, Lp = Lp raw within 0.1·D .. 0.5·D.
    void UpdatePlasticHingeLength(double h);
    // μa computed = 1 + (δu − δy)/(α·(δy − δ0)) for flexural failure, 1.0 otherwise; δu of the
    // ultimate state, δy of the yield state (state 1 in editions 0 to 2, else state 2). 0, the value
    // unchanged, when α·(δy − δ0) is not positive.
    int UpdateComputedDuctility();

    // How the report prints this case: 0 "印刷しない", 1 "概略印刷", 2 "詳細印刷" (the record keeps it
    // in its reserved word, which the calculation leaves alone).
    std::int32_t GetPrintMode() const { return m_nReserved; }
    void SetPrintMode(std::int32_t mode) { m_nReserved = mode; }

    std::int32_t m_nVersion = kCurrentVersion;
    std::int32_t m_bRequested = 1;        // the user asked for this side and motion type
    std::int32_t m_bPresent = 0;          // a result is stored
    std::int32_t m_bOverallOk = 0;        // capacity and residual displacement both satisfied
    std::int32_t m_nReserved = 2;         // how the report prints the case (GetPrintMode)
    std::int32_t m_nMotionType = 0;
    std::int32_t m_nFailureMode = 0;      // 0 flexural, 1 shear after flexural damage, 2 shear
    std::int32_t m_bResidualChecked = 0;
    std::int32_t m_bEccentricPresent = 0; // a point carries an eccentric moment; δ0 applies
    std::int32_t m_bCapacityOk = 0;       // kh·W ≤ Pa
    std::int32_t m_bResidualOk = 0;       // δR ≤ δRa
    std::int32_t m_bPcBelowPu = 0;
    std::int32_t m_bMcBelowMy = 0;        // at every point
    std::int32_t m_bMyBelowMu = 0;        // at every point
    double m_dPu = 0.0;
    double m_dPc = 0.0;
    double m_dD = 0.0;                    // section depth in the direction, m
    double m_dR = 0.0;                    // secondary stiffness ratio
    double m_dLpRaw = 0.0;                // 0.2·h − 0.1·D
    double m_dLp = 0.0;                   // bounded to 0.1·D .. 0.5·D
    double m_dKy = 0.0;                   // yield stiffness
    double m_dKhc0 = 0.0;                 // khc0, or the base factor in editions 0 to 2
    double m_dKhc = 0.0;
    double m_dKhcBounded = 0.0;
    double m_dWtOverKy = 0.0;             // editions 0 to 2
    double m_dKhc0OrCr = 0.0;             // khc0 (editions 0 to 2) or cR
    double m_dAlpha = 0.0;                // safety factor of the allowable ductility
    double m_dDelta0 = 0.0;               // initial displacement from the eccentric moments
    double m_dCdKhc = 0.0;
    double m_dKhDesign = 0.0;
    double m_dMuaComputed = 0.0;
    double m_dMua = 0.0;
    double m_dPa = 0.0;
    double m_dKheComputed = 0.0;
    double m_dKhUsed = 0.0;
    double m_dW = 0.0;                    // equivalent weight
    double m_dCp = 0.0;                   // weight factor of the pier
    double m_dKhW = 0.0;
    double m_dMuR = 0.0;
    double m_dMuRForDeltaR = 0.0;
    double m_dDeltaRa = 0.0;              // h/100
    double m_dDeltaR = 0.0;
    double m_dCsFactor = 0.0;
    std::int32_t m_bMuaLimited = 0;
    double m_dBeamInertia = 0.0;          // −1.0 for a rigid cap beam
    double m_dColumnInertia = 0.0;
    double m_dCzKhc0 = 0.0;
    double m_dPhi0 = 0.0;
    std::array<CColumnLV2MomentResult, kStates> m_states;
    CColumnLV2ShearResult m_ps0;  // without the correction for the motion type
    CColumnLV2ShearResult m_ps;   // with it

private:
    // Rebuilds m_bMcBelowMy and m_bMyBelowMu from the points' answers.
    void RepairJudgements();
    std::vector<std::unique_ptr<CColumnLV2SegmentResult>> m_points;
};

}  // namespace pier
