// The allowable-stress bending check of the column's check sections and the bending check
// positions along its height. The section mathematics is the RC library's; the design forces come
// from the engines, one force record per case result of the section in the results' order.

#include "pier/model/column/pier_column_info.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/stress_limits.h"
#include "common/rc/level2/rc_level2_calc.h"

#include <cmath>

namespace pier {

using namespace ColumnSectionKind;

namespace {

// The current stress record of case result i of a side, and the record of the other side of a
// section change (the record itself for other results).
CRcStressAnswerInfo* StressRecord(const CColumnMomentRoot& section, int side, std::ptrdiff_t i) {
    return dynamic_cast<CRcStressAnswerInfo*>(section.GetResult(side, i, 1));
}

CRcStressAnswerInfo* OtherSideRecord(CRcStressAnswerInfo& record) {
    auto* other = dynamic_cast<CRcStressAnswerInfo*>(record.GetPart(0));
    return other != &record ? other : nullptr;
}

// The second concrete allowable, σsa' and the required area into both required-rebar records. The
// second allowable is the concrete's axial compressive one: the column minimum A' = N/(0.008·σsa' +
// σca) reads it as the record's σca.
bool StoreNeedAs(CRcStressAnswerInfo& record, double sigmaCaN, double sigmaSaC, double area) {
    for (int which = 0; which < 2; ++which) {
        CRcNeedAs* needAs = record.GetNeedAs(which);
        if (needAs == nullptr) return false;
        needAs->m_dSigmaCa = sigmaCaN;
        needAs->m_dSigmaCaN = sigmaCaN;
        needAs->m_dSigmaSaC = sigmaSaC;
        needAs->m_dAsRequired = area;
    }
    return true;
}

// Sign filter of the required-area search that keeps the case's own moment.
int SignFilter(double M) { return M >= 0.0 ? 1 : 2; }

}  // namespace

// ---- check positions ----

int CPierColumnInfo::BuildAllMomentPositions() {
    using namespace ColumnKind;
    ClearMomentPositions();
    if (m_sections.empty()) return 0;
    const int withTies = UsesLateralTies();
    const CRcBase* baseSection = m_sections.front()->GetSection();
    const bool perFace = baseSection != nullptr && baseSection->HasFourFaces() != 0;
    for (int d = 0; d < 2; ++d) {
        const std::int32_t symmetric = d == 0 ? m_bSymmetricAxis : m_bSymmetricPerp;
        const int kinds = perFace && symmetric == 0 ? 2 : 1;
        for (int k = 0; k < kinds; ++k) {
            CColumnMrListRoot& list = m_momentPositions[d][k];
            if (list.m_nFace == -1) continue;
            if (list.BuildMomentPositions(m_bHollow, m_dHollowBottom, m_dHollowTop) == 0) return 0;
            const int face = GetColumnFaceIndex(d, k);
            for (std::size_t j = 1; j < m_sections.size(); ++j) {
                const CColumnMomentRoot& section = *m_sections[j];
                const bool changesFace = withTies != 0 ? section.HasKind(kChangeSection)
                                                       : section.GetBentRecord()->GetChangeKind(face) != 0;
                const std::int32_t unchanged = changesFace ? 0 : kNoBarChange;
                const double y = section.GetStartHeight();
                const auto below = static_cast<std::int32_t>(j - 1);
                if (list.AddMomentPosition(below, y, unchanged | kChangeBelow, 0) == 0 ||
                    list.AddMomentPosition(below + 1, y, unchanged | kChangeAbove, 0) == 0) {
                    return 0;
                }
            }
            if (withTies != 0) {
                // The first zone starts at the base; every later one adds its two sides.
                for (std::size_t i = 1; i < m_ties[d].size(); ++i) {
                    const double y = TieHeight(*m_ties[d][i]);
                    if (list.AddMomentPosition(0, y, kTieBelow, 0) == 0 ||
                        list.AddMomentPosition(0, y, kTieAbove, 0) == 0) {
                        return 0;
                    }
                }
                list.AssignTieZones(static_cast<int>(m_ties[d].size()));
            }
            std::int32_t section = 0;
            for (std::size_t i = 0; i < list.GetCount(); ++i) {
                CColumnPositionBase* position = list.GetAt(static_cast<std::ptrdiff_t>(i));
                if (position->Has(kChangeAbove)) ++section;
                if (i > 0 && position->Has(kHollowBottomHollow)) ++section;
                position->m_nSectionIndex = section;
            }
        }
    }
    return 1;
}

// ---- bending check ----

int CPierColumnInfo::LoadLevel2Material(CRcSegmentBase& segment) const {
    segment.Copy(m_segment);
    const CRcMaterial material = m_member.m_material;
    return CRcLevel2Calc::LoadMaterial(material, segment);
}

int CPierColumnInfo::CheckCaseStresses(CRcStressAnswerInfo& record, CRcSectionCalc& work, int solve) {
    record.SetCalculated(1);
    work.m_dM = record.GetResultValueA();
    work.m_dN = record.m_dAxialForce;
    if (solve != 0 && work.CalcStresses(m_member, &record) == 0) return 0;
    record.m_nJudgement = 1;
    if (auto* moment = dynamic_cast<CRcMomentResultBase*>(&record)) {
        moment->m_nSigmaCOk = StressWithin(record.m_dSigmaC, record.m_dSigmaCa) ? 1 : 0;
        moment->m_nSigmaSOk = StressWithin(record.m_dSigmaS, record.m_dSigmaSa) ? 1 : 0;
        moment->m_nSigmaSCOk = CompressionBarsWithin(record.m_dSigmaSC, record.m_dSigmaSa, record.m_dSigmaSaC) ? 1 : 0;
        if (moment->IsOk() == 0) record.m_nJudgement = 0;
    }
    return 1;
}

int CPierColumnInfo::RunMomentCheck(int direction, const CForceListRoot& forces, int index) {
    CColumnMomentRoot* section = GetSection(index, 1);
    if (section == nullptr || (direction != 0 && direction != 1)) return 0;
    section->SetCalculatedCount(direction, 0);
    section->SetNgCount(direction, 0);
    // A computed change that changes no face of the direction has nothing to check there.
    if (section->HasKind(kChangeSection) && !section->HasKind(kBaseSection | kHollowSection) &&
        HasChangeResult(*section, direction) == 0) {
        return 1;
    }
    if (section->GetSection() == nullptr) return 0;

    CRcSectionCalc work;
    work.m_pSection = section->GetSection();
    work.m_nDirection = direction;
    section->m_dMaxAxialForce[direction] = forces.GetMaxVerticalForce();
    work.m_dN = section->m_dMaxAxialForce[direction];
    CRcSegmentBase segment;
    CRcLevel2Calc level2;
    if (LoadLevel2Material(segment) == 0) return 0;
    work.m_pLevel2Calc = &level2;
    work.m_pLevel2Segment = &segment;
    const bool checksOtherSide = g_CodeEdition <= 2 && section->HasKind(kChangeSection);

    std::int32_t computed = 0;
    std::int32_t failed = 0;
    for (std::size_t i = 0; i < section->GetResultCount(direction); ++i) {
        CRcStressAnswerInfo* record = StressRecord(*section, direction, static_cast<std::ptrdiff_t>(i));
        const CForceList* force = forces.GetAt(static_cast<std::ptrdiff_t>(i));
        if (record == nullptr || force == nullptr) return 0;

        double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
        m_member.GetAllowableStresses(*force, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
        record->m_dSigmaCa = sigmaCa;
        record->m_dSigmaSa = sigmaSa;
        record->m_dSigmaSaC = sigmaSaC;
        record->m_dIncreaseFactor = force->m_dCaseFactor;
        if (CheckCaseStresses(*record, work, 1) == 0) return 0;

        double area = 0.0;
        if (work.CalcNeedAsForCases(m_member, &forces, static_cast<int>(i), SignFilter(record->GetMoment()), area,
                                    nullptr) == 0) {
            return 0;
        }
        if (!StoreNeedAs(*record, sigmaCaN, sigmaSaC, area)) return 0;
        // The required-area search turned the section for each trial; the minimum-rebar check
        // works on the case's own moment, axial force and direction.
        work.m_dM = record->GetMoment();
        work.SetCaseAxialForce(record->m_dAxialForce);
        work.m_pSection->SetDirection(direction);
        if (work.CheckMinRebar(m_member, record) == 0) return 0;
        if (record->IsOk() == 0) record->m_nJudgement = 0;
        ++computed;
        if (record->m_nJudgement == 0) ++failed;

        if (checksOtherSide) {
            if (CRcStressAnswerInfo* other = OtherSideRecord(*record)) {
                other->m_dSigmaCa = sigmaCa;
                other->m_dSigmaSa = sigmaSa;
                other->m_dSigmaSaC = sigmaSaC;
                if (CheckCaseStresses(*other, work, 1) == 0) return 0;
            }
        }
    }
    section->SetCalculatedCount(direction, computed);
    section->SetNgCount(direction, failed);
    return 1;
}

int CPierColumnInfo::CalcSectionMoment(int direction, const CForceListRoot& forces, int index) {
    SetSectionResult(index, RunMomentCheck(direction, forces, index));
    const std::int32_t valid = GetSectionResultFlag(index);
    if (valid != 0 && index == 0) RebuildCaseSummary();
    return valid;
}

int CPierColumnInfo::RecheckAllSections() {
    for (std::size_t p = m_sections.size(); p-- > 1;) {
        if (!m_sections[p]->HasKind(kHollowSection)) m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(p));
    }
    CRcSectionCalc work;
    CRcSegmentBase segment;
    CRcLevel2Calc level2;
    work.m_pLevel2Calc = &level2;
    work.m_pLevel2Segment = &segment;

    if (m_sections.size() > 1) {
        // The hollow section carries the base section's bars and is solved again.
        CColumnMomentRoot& hollow = *m_sections[1];
        hollow.m_nSectionKind = kHollowSection;
        CRcBase* hollowSection = hollow.GetSection();
        const CRcBase* baseSection = m_sections.front()->GetSection();
        if (hollowSection == nullptr || baseSection == nullptr) return 0;
        hollowSection->CopyBarLayout(baseSection);
        work.m_pSection = hollowSection;
        if (LoadLevel2Material(segment) == 0) return 0;
        for (int d = 0; d < 2; ++d) {
            work.m_nDirection = d;
            for (std::size_t j = 0; j < hollow.GetResultCount(d); ++j) {
                work.m_dN = hollow.m_dMaxAxialForce[d];
                CRcStressAnswerInfo* record = StressRecord(hollow, d, static_cast<std::ptrdiff_t>(j));
                if (record == nullptr || CheckCaseStresses(*record, work, 1) == 0) return 0;
                CForceList force;
                force.m_nDirection = d;
                force.m_nCaseIndex = record->GetCaseIndex();
                force.m_nInertiaDirection = record->GetInertiaDirection();
                force.m_nBuoyancy = record->GetBuoyancy();
                force.m_nAttributes[CaseAllowFields::kCollisionAttribute] = record->m_nCollision;
                force.m_dCaseFactor = record->m_dIncreaseFactor;
                force.m_dMx = record->GetMoment();
                force.m_dM = record->GetMoment();
                force.m_dV = record->m_dAxialForce;
                double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
                m_member.GetAllowableStresses(force, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
                double area = 0.0;
                if (work.CalcNeedAsForCases(m_member, nullptr, -1, SignFilter(force.m_dMx), area, &force) == 0) return 0;
                if (!StoreNeedAs(*record, sigmaCaN, sigmaSaC, area)) return 0;
            }
        }
    }

    for (const auto& section : m_sections) {
        work.m_pSection = section->GetSection();
        if (work.m_pSection == nullptr || LoadLevel2Material(segment) == 0) return 0;
        for (int d = 0; d < 2; ++d) {
            work.m_nDirection = d;
            std::int32_t failed = 0;
            for (std::size_t i = 0; i < section->GetResultCount(d); ++i) {
                work.m_dN = section->m_dMaxAxialForce[d];
                CRcStressAnswerInfo* record = StressRecord(*section, d, static_cast<std::ptrdiff_t>(i));
                if (record == nullptr || CheckCaseStresses(*record, work, 0) == 0) return 0;
                work.SetCaseAxialForce(record->m_dAxialForce);
                work.m_pSection->SetDirection(d);
                if (work.CheckMinRebar(m_member, record) == 0) return 0;
                if (record->IsOk() == 0) record->m_nJudgement = 0;
                if (record->m_nJudgement == 0) ++failed;
            }
            section->SetNgCount(d, failed);
        }
    }
    return 1;
}

}  // namespace pier
