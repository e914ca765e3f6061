/*
 * Loads, stores, copies and derives the values of one level-2 case. Its owned point list runs from
 * the top down with y ascending: the insert methods build it, and NumberSegments then walks it
 * once from the head, so it has to run again after a later insertion. The Update methods work on
 * members that must be set beforehand, such as the section depth, the failure mode and the state
 * displacements. Serialize runs one field sequence for both directions and fills in much of what
 * older records lack.
 */
#include "pier/model/column/level2/column_level2_result.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CColumnLevel2Result, platform::PersistentObject, 0)

CColumnLevel2Result::CColumnLevel2Result() = default;
CColumnLevel2Result::~CColumnLevel2Result() = default;

void CColumnLevel2Result::Serialize(platform::Archive& ar) {
    const bool storing = ar.IsStoring();
    // The number is set before it is transferred, so that the record names the layout that
    // follows. After loading, m_nVersion keeps the record's own number until the next store.
    if (storing) m_nVersion = kCurrentVersion;
    else m_points.clear();
    ar.Transfer(m_nVersion);
    ar.Transfer(m_bRequested);
    ar.Transfer(m_bPresent);
    ar.Transfer(m_bOverallOk);
    const std::int32_t v = m_nVersion;
    // What a record of version v lacks reads as 0; the khc bound before version 6 was field 22.
    auto readsFrom = [&](std::int32_t first) { return storing || v >= first; };

    if (readsFrom(1)) {
        // The order of the addresses is the order in the archive; a new field needs a version step
        // of its own, not a place in this list.
        for (std::int32_t* value : {&m_nReserved, &m_nMotionType, &m_nFailureMode, &m_bResidualChecked,
                                    &m_bEccentricPresent, &m_bCapacityOk, &m_bResidualOk, &m_bPcBelowPu}) {
            ar.Transfer(*value);
        }
    }
    if (readsFrom(8)) {
        ar.Transfer(m_bMcBelowMy);
        ar.Transfer(m_bMyBelowMu);
    } else {
        m_bMcBelowMy = 0;
        m_bMyBelowMu = 0;
    }
    if (readsFrom(1)) {
        for (double* value : {&m_dPu, &m_dPc, &m_dD, &m_dR, &m_dLpRaw, &m_dLp, &m_dKy, &m_dKhc0, &m_dKhc,
                              &m_dKhcBounded, &m_dWtOverKy, &m_dKhc0OrCr, &m_dAlpha}) {
            ar.Transfer(*value);
        }
    }
    if (readsFrom(3)) {
        ar.Transfer(m_dDelta0);
        ar.Transfer(m_dCdKhc);
    } else {
        m_dDelta0 = 0.0;
        m_dCdKhc = 0.0;
    }
    if (readsFrom(1)) {
        for (double* value : {&m_dKhDesign, &m_dMuaComputed, &m_dMua, &m_dPa, &m_dKheComputed, &m_dKhUsed, &m_dW,
                              &m_dCp, &m_dKhW, &m_dMuR, &m_dMuRForDeltaR, &m_dDeltaRa, &m_dDeltaR, &m_dCsFactor}) {
            ar.Transfer(*value);
        }
    }
    if (readsFrom(2)) {
        ar.Transfer(m_bMuaLimited);
        if (storing || v >= 5) {
            ar.Transfer(m_dBeamInertia);
            ar.Transfer(m_dColumnInertia);
        } else if (v == 4) {
            ar.Transfer(m_dBeamInertia);
        }
    } else {
        m_bMuaLimited = 0;
        m_dBeamInertia = 0.0;
        m_dColumnInertia = 0.0;
    }
    // Relies on m_dKhc0 having been read above: a version 5 record with khc0 = 0.6 ends with
    // m_dCzKhc0 = 0.6.
    if (readsFrom(6)) ar.Transfer(m_dCzKhc0);
    else m_dCzKhc0 = m_dKhc0;
    if (readsFrom(7)) ar.Transfer(m_dPhi0);
    else m_dPhi0 = 0.0;

    if (readsFrom(1)) {
        for (CColumnLV2MomentResult& state : m_states) state.Serialize(ar);
        m_ps0.Serialize(ar);
        m_ps.Serialize(ar);
        platform::SerializeObjectList(ar, m_points);
    }
    if (!storing && v == 4) {
        // The inertia of every section; the column's is the first.
        std::vector<std::unique_ptr<CColumnLV2MomentInertiaSection>> sections;
        platform::SerializeObjectList(ar, sections);
        if (!sections.empty()) m_dColumnInertia = sections.front()->m_dInertia;
    }
    // Comes last because the judgements are derived from m_points, which must be loaded by now.
    if (!storing && v < kCurrentVersion && m_bRequested != 0 && m_bPresent != 0) RepairJudgements();
}

void CColumnLevel2Result::RepairJudgements() {
    // Both start as satisfied and a single point can clear them; equal moments pass, and so does
    // an empty list. With Mc = 500 and a first-yield moment of 450 at one point, m_bMcBelowMy
    // becomes 0.
    m_bMcBelowMy = 1;
    m_bMyBelowMu = 1;
    for (const auto& point : m_points) {
        const auto& a = point->m_answers;
        if (a[kLevel2FirstYield].m_dM < a[kLevel2Cracking].m_dM) m_bMcBelowMy = 0;
        if (a[kLevel2Ultimate].m_dM < a[kLevel2FirstYield].m_dM) m_bMyBelowMu = 0;
    }
}

void CColumnLevel2Result::CopyFrom(const CColumnLevel2Result& other) {
    // Without this test, copying a result onto itself would clear the points before they are read.
    if (&other == this) return;
    m_points.clear();
    m_nVersion = other.m_nVersion;
    m_bRequested = other.m_bRequested;
    m_bPresent = other.m_bPresent;
    m_bOverallOk = other.m_bOverallOk;
    m_nReserved = other.m_nReserved;
    m_nMotionType = other.m_nMotionType;
    m_nFailureMode = other.m_nFailureMode;
    m_bResidualChecked = other.m_bResidualChecked;
    m_bEccentricPresent = other.m_bEccentricPresent;
    m_bCapacityOk = other.m_bCapacityOk;
    m_bResidualOk = other.m_bResidualOk;
    m_bPcBelowPu = other.m_bPcBelowPu;
    m_bMcBelowMy = other.m_bMcBelowMy;
    m_bMyBelowMu = other.m_bMyBelowMu;
    m_dPu = other.m_dPu;
    m_dPc = other.m_dPc;
    m_dD = other.m_dD;
    m_dR = other.m_dR;
    m_dLpRaw = other.m_dLpRaw;
    m_dLp = other.m_dLp;
    m_dKy = other.m_dKy;
    m_dKhc0 = other.m_dKhc0;
    m_dKhc = other.m_dKhc;
    m_dKhcBounded = other.m_dKhcBounded;
    m_dWtOverKy = other.m_dWtOverKy;
    m_dKhc0OrCr = other.m_dKhc0OrCr;
    m_dAlpha = other.m_dAlpha;
    m_dDelta0 = other.m_dDelta0;
    m_dCdKhc = other.m_dCdKhc;
    m_dKhDesign = other.m_dKhDesign;
    m_dMuaComputed = other.m_dMuaComputed;
    m_dMua = other.m_dMua;
    m_dPa = other.m_dPa;
    m_dKheComputed = other.m_dKheComputed;
    m_dKhUsed = other.m_dKhUsed;
    m_dW = other.m_dW;
    m_dCp = other.m_dCp;
    m_dKhW = other.m_dKhW;
    m_dMuR = other.m_dMuR;
    m_dMuRForDeltaR = other.m_dMuRForDeltaR;
    m_dDeltaRa = other.m_dDeltaRa;
    m_dDeltaR = other.m_dDeltaR;
    m_dCsFactor = other.m_dCsFactor;
    m_bMuaLimited = other.m_bMuaLimited;
    m_dBeamInertia = other.m_dBeamInertia;
    m_dColumnInertia = other.m_dColumnInertia;
    m_dCzKhc0 = other.m_dCzKhc0;
    m_dPhi0 = other.m_dPhi0;
    for (int s = 0; s < kStates; ++s) m_states[s].CopyFrom(other.m_states[s]);
    m_ps0.CopyFrom(other.m_ps0);
    m_ps.CopyFrom(other.m_ps);
    for (const auto& point : other.m_points) {
        auto copy = std::make_unique<CColumnLV2SegmentResult>();
        copy->CopyFrom(*point);
        m_points.push_back(std::move(copy));
    }
}

CColumnLV2SegmentResult* CColumnLevel2Result::GetItem(std::ptrdiff_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_points.size()) return nullptr;
    return m_points[static_cast<std::size_t>(i)].get();
}

namespace {

std::unique_ptr<CColumnLV2SegmentResult> NewPoint(double y, double height, std::int32_t kinds) {
    auto point = std::make_unique<CColumnLV2SegmentResult>();
    point->m_dY = y;
    point->m_dHeight = height;
    point->m_nKinds = kinds;
    return point;
}

// The two sides of one discontinuity, in the order they are tested.
constexpr std::int32_t kConflictGroups[] = {0x180, 0x1800, 0x60, 0x18};

// True when a and b both hit the same group, be it with different bits or the same one. 0x80 and
// 0x100 both lie in 0x180 and conflict; 0x80 and 0x20 share no group, so their kinds can live on
// one point.
bool OnTwoSides(std::int32_t a, std::int32_t b) {
    return std::any_of(std::begin(kConflictGroups), std::end(kConflictGroups),
                       [&](std::int32_t group) { return (a & group) != 0 && (b & group) != 0; });
}

}  // namespace

int CColumnLevel2Result::InsertSegmentAt(double y, double height, std::int32_t kinds) {
    for (auto it = m_points.begin(); it != m_points.end(); ++it) {
        CColumnLV2SegmentResult& point = **it;
        // Tested before the check for a greater y; otherwise y = 5.0 would get a second point in
        // front of one at 5.00005 instead of joining it. Only the first point within the tolerance
        // is examined.
        if (std::fabs(point.m_dY - y) < kColumnHeightTolerance) {
            if (OnTwoSides(point.m_nKinds, kinds)) {
                m_points.insert(it + 1, NewPoint(y, height, kinds));
            } else {
                // The existing point keeps its own y and height; only the kinds are taken over.
                point.m_nKinds |= kinds;
            }
            return 1;
        }
        if (point.m_dY > y) {
            m_points.insert(it, NewPoint(y, height, kinds));
            return 1;
        }
    }
    m_points.push_back(NewPoint(y, height, kinds));
    return 1;
}

int CColumnLevel2Result::InsertSegmentAfter(std::ptrdiff_t i, double y, double height, std::int32_t kinds) {
    // The size is cast to signed so that −1 compares correctly. y is not checked against the
    // neighbours: the caller must choose an i that keeps y ascending, on which the scan in
    // InsertSegmentAt relies.
    if (i < -1 || i >= static_cast<std::ptrdiff_t>(m_points.size())) return 0;
    m_points.insert(m_points.begin() + (i + 1), NewPoint(y, height, kinds));
    return 1;
}

void CColumnLevel2Result::NumberSegments(int sectionCount, int zoneCount, double hollowTop) {
    int section = sectionCount - 1;
    int zone = zoneCount - 1;
    int region = 0;
    // A top point already below hollowTop starts inside the hollow part. One exactly at hollowTop
    // starts as solid and turns hollow through its kHollowTopHollow kind.
    if (!m_points.empty() && m_points.front()->m_dHeight < hollowTop) region = 1;
    for (const auto& point : m_points) {
        // Counting down before the assignment gives the marked point itself the lower section.
        // With three sections the index starts at 2, and the first point with kChangeBelow and
        // those after it get 1. Nothing clamps the index at 0, so the counts must match the marks.
        if (point->Has(ColumnKind::kChangeBelow)) --section;
        if (point->Has(ColumnKind::kTieBelow)) --zone;
        if (point->Has(ColumnKind::kHollowBottomSolid)) region = 0;
        if (point->Has(ColumnKind::kHollowTopHollow)) region = 1;
        point->m_nSectionIndex = section;
        point->m_nTieZone = zone;
        point->m_nRegion = region;
    }
}

void CColumnLevel2Result::SetResultPresent(std::int32_t present) {
    m_bPresent = present;
    // Only the points go; the scalar results and state records keep their values.
    if (present == 0) m_points.clear();
}

void CColumnLevel2Result::UpdateWeightFactor() { m_dCp = m_nFailureMode == 2 ? 1.0 : 0.5; }

double CColumnLevel2Result::GetStateDisplacement(int state) const {
    if (state < 0 || state >= kStates) return m_dDelta0;
    return m_states[state].m_dDelta;
}

void CColumnLevel2Result::UpdatePlasticHingeLength(double h) {
    // With D = 2 and h = 10 the raw length is 2.0 − 0.2 = 1.8 and Lp is cut to 1.0; with h = 1.5
    // the raw 0.1 is raised to 0.2.
    m_dLpRaw = 0.2 * h - 0.1 * m_dD;
    m_dLp = std::min(std::max(m_dLpRaw, 0.1 * m_dD), 0.5 * m_dD);
}

int CColumnLevel2Result::UpdateComputedDuctility() {
    if (m_nFailureMode != 0) {
        m_dMuaComputed = 1.0;
        return 1;
    }
    const int yieldState = g_CodeEdition <= 2 ? kLevel2FirstYield : kLevel2Yield;
    const double deltaY = m_states[yieldState].m_dDelta;
    const double denominator = m_dAlpha * (deltaY - m_dDelta0);
    // Written as a negated comparison so that a NaN is turned away as well as zero and negative
    // values.
    if (!(denominator > 0.0)) return 0;
    // With α = 1.2, δ0 = 0, δy = 0.05 and δu = 0.17 this gives 1 + 0.12 / 0.06 = 3.0.
    m_dMuaComputed = 1.0 + (m_states[kLevel2Ultimate].m_dDelta - deltaY) / denominator;
    return 1;
}

}  // namespace pier
