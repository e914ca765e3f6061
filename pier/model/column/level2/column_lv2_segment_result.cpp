/*
 * Stores and copies one point of the column with its forces, section values and per-state records,
 * and reads a curvature from its moment-curvature answers. The base class part comes first in both
 * Serialize and CopyFrom, followed by the fields of the point.
 */
#include "pier/model/column/level2/column_lv2_segment_result.h"

#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnLV2StatusResult, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CColumnLV2SegmentResult, CColumnPositionBase, 0)

void CColumnLV2StatusResult::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nReserved);
    for (double* value : {&m_dM, &m_dReserved1, &m_dReserved2, &m_dDeltaDelta, &m_dPhi, &m_dPhiY}) ar.Transfer(*value);
}

void CColumnLV2SegmentResult::Serialize(platform::Archive& ar) {
    CColumnPositionBase::Serialize(ar);
    if (ar.IsStoring()) m_nSegmentVersion = 2;
    ar.Transfer(m_nSegmentVersion);
    for (double* value : {&m_dY, &m_dDeltaY, &m_dN, &m_dA, &m_dZ, &m_dI, &m_dYe}) ar.Transfer(*value);
    // Me arrived with version 2 but stands ahead of the state records, so this test cannot be
    // merged with the one for the answers below.
    if (ar.IsStoring() || m_nSegmentVersion >= 2) {
        ar.Transfer(m_dMe);
    } else {
        m_dMe = 0.0;
    }
    m_ownState.Serialize(ar);
    for (CColumnLV2StatusResult& state : m_states) state.Serialize(ar);
    if (ar.IsStoring() || m_nSegmentVersion >= 1) {
        for (CRcSegmentAnswerInfo& answer : m_answers) answer.Serialize(ar);
    }
}

void CColumnLV2SegmentResult::CopyFrom(const CColumnPositionBase& other) {
    CColumnPositionBase::CopyFrom(other);
    const auto* point = dynamic_cast<const CColumnLV2SegmentResult*>(&other);
    // A position of another class passes on its base part alone.
    if (point == nullptr || point == this) return;
    m_nSegmentVersion = point->m_nSegmentVersion;
    m_dY = point->m_dY;
    m_dDeltaY = point->m_dDeltaY;
    m_dN = point->m_dN;
    m_dA = point->m_dA;
    m_dZ = point->m_dZ;
    m_dI = point->m_dI;
    m_dYe = point->m_dYe;
    m_dMe = point->m_dMe;
    m_ownState.CopyFrom(point->m_ownState);
    for (int s = 0; s < kStates; ++s) {
        m_states[s].CopyFrom(point->m_states[s]);
        m_answers[s].Copy(point->m_answers[s]);
    }
}

std::unique_ptr<CColumnPositionBase> CColumnLV2SegmentResult::Clone() const {
    auto copy = std::make_unique<CColumnLV2SegmentResult>();
    copy->CopyFrom(*this);
    return copy;
}

CColumnLV2StatusResult& CColumnLV2SegmentResult::GetStateRecord(int state) {
    // An index out of range yields the point's own record, so writing through the reference then
    // changes m_ownState.
    if (state < 0 || state >= kStates) return m_ownState;
    return m_states[state];
}

double CColumnLV2SegmentResult::GetCurvatureAtMoment(double m) const {
    double M0 = 0.0;
    double phi0 = 0.0;
    // Follows straight lines from the origin through cracking, first yield and ultimate, leaving
    // out the yield state. With (100, 0.0001) and (300, 0.0011) as the first two corners, m = 200
    // gives 0.0001 + 0.001 / 200 · 100 = 0.0006.
    for (int state : {kLevel2Cracking, kLevel2FirstYield, kLevel2Ultimate}) {
        const double Mk = m_answers[state].m_dM;
        const double phik = m_answers[state].m_dPhi;
        if (Mk + 0.00001 >= m) {
            // A branch without length (no cracking moment) would divide zero by zero: the moment
            // lies at its start.
            if (!(Mk > M0)) return phi0;
            return phi0 + (phik - phi0) / (Mk - M0) * (m - M0);
        }
        M0 = Mk;
        phi0 = phik;
    }
    // Beyond the ultimate moment the curvature stays at its ultimate value; nothing is
    // extrapolated.
    return m_answers[kLevel2Ultimate].m_dPhi;
}

}  // namespace pier
