// The required-rebar tables of the calculation object: for the current bending direction, case
// list and section, the required tension-bar area of the load cases turned, for every bar-group
// size and every bar of the member's grade, into a concrete arrangement (bar count, pitch, area).

#include "common/model/forces/force_list.h"
#include "common/model/units.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/check/rc_effective_width.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsValidTable(int table) { return table >= 0 && table < 4; }

// The sections whose two faces of a direction each have a table of their own.
bool HasFacePairs(const CRcMember& member, int kind) {
    return kind == kRcRectangleDbl || (kind == kRcVTrapezoid && member.m_nIgnoreCompressionBars == 0);
}

// Allowables of the case into the candidate's required-rebar record.
void TakeAllowables(const CRcMember& member, const CForceList& forces, CRcNeedAsRecord& record) {
    member.GetAllowableStresses(forces, record.m_needAs.m_dSigmaCa, record.m_needAs.m_dSigmaCaN,
                                record.m_needAs.m_dSigmaSa, record.m_needAs.m_dSigmaSaC);
}

// Layer geometry of one bar-group size: first cover a, layer pitch b, mean cover t of the sets.
struct GroupLayers {
    int group;
    double a;
    double b;
    double t;
};

// The work of the first bar of a group: the required area of every case assigned to its face
// table, kept in the table's candidate when it is the largest so far.
int ComputeGroupRequirement(CRcSectionCalc& calc, const CRcMember& member, int signFilter, const GroupLayers& layers,
                            int bar, int& lastDirection, double& ratio, CRcStressAnswerInfo& answer) {
    CRcBase& section = *calc.m_pSection;
    const CRcCoverPair covers{layers.t, layers.t};
    for (int i = 0;; ++i) {
        const CForceList* forces = calc.GetCase(i);
        if (forces == nullptr) break;
        if (!PassesSignFilter(signFilter, forces->m_dMx)) continue;
        if (forces->m_nDirection != lastDirection) {
            lastDirection = forces->m_nDirection;
            ratio = section.SetDirection(lastDirection);
        }

        CRcNeedAsRecord work;
        work.m_nBarIndex = bar;
        work.m_dM = forces->m_dMx * ratio;
        work.m_dN = forces->m_dV * ratio;
        calc.m_dM = work.m_dM;
        calc.m_dN = work.m_dN;
        answer.SetMoment(work.m_dM);  // the trial solutions solve for the case's forces
        answer.m_dAxialForce = work.m_dN;
        TakeAllowables(member, *forces, work);

        const double H = section.GetHeight();
        const double c = section.GetCoverOffset() + layers.t;
        if (member.m_material.m_nRebarCheckPosition == 1) {
            section.SetTensionBarDepth(H - c);
            section.SetCompressionBarDepth(c);
        } else if (member.m_material.m_nRebarCheckPosition == 0) {
            section.SetTensionBarDepth(H - layers.a);
            section.SetCompressionBarDepth(layers.a);
        }
        work.m_dEffectiveDepth = H - c;
        calc.m_dTensionDepth = H - c;

        int table = -1;
        CRcNeedAsRecord* largest = calc.GetRecordForMoment(member, layers.group, bar, work.m_dM, &table);
        if (largest == nullptr) return 0;
        calc.m_needAsTables[static_cast<std::size_t>(table)].m_nMaxMomentCase = i;

        CRcNeedAs& need = work.m_needAs;
        need.m_dAsRequired = largest->m_needAs.m_dAsRequired;
        if (calc.m_nMode == 0 && calc.m_nLeverArm != 0) {
            const double z = calc.m_nFullHeightLever != 0 ? H : H - c;
            // Without an allowable steel stress or a lever arm the formula has no value.
            if (!(need.m_dSigmaSa > 0.0) || !(z > 0.0)) {
                platform::ShowMessage(CRcSectionCalc::kRequiredRebarFailed);
                return 0;
            }
            need.m_dAsRequired = std::fabs(work.m_dM) * MomentFactor() / need.m_dSigmaSa / (0.85 * z);
        } else if (calc.m_nYieldMethod != 0 && calc.m_nMode == 2) {
            if (calc.CalcYieldMomentRebar(member, &covers, &need) == 0) return 0;
        } else if (calc.SearchRequiredRebar(member, &answer, &covers, &need) == 0) {
            return 0;
        }

        if (largest->m_needAs.m_dAsRequired < need.m_dAsRequired) {
            *largest = work;
            largest->m_nGoverningCase = i;
            largest->m_nCaseDirection = forces->m_nDirection;
        }
    }
    return 1;
}

// Every face candidate of (group, bar) gets a case (the face's largest-moment case when no case
// required bars there), the layer geometry and its arrangement.
int ArrangeFaceCandidates(CRcSectionCalc& calc, const CRcMember& member, const GroupLayers& layers, int bar,
                          double barArea) {
    CRcBase& section = *calc.m_pSection;
    for (int ordinal = 0;; ++ordinal) {
        int table = -1;
        CRcNeedAsRecord* candidate = calc.GetFaceRecord(member, layers.group, bar, ordinal, &table);
        if (candidate == nullptr) break;
        if (candidate->m_nGoverningCase < 0) {
            const int v = calc.m_needAsTables[static_cast<std::size_t>(table)].m_nMaxMomentCase;
            const CForceList* forces = calc.GetCase(v < 0 ? 0 : v);
            if (forces == nullptr) return 0;
            candidate->m_nGoverningCase = v < 0 ? 0 : v;
            candidate->m_nCaseDirection = forces->m_nDirection;
            candidate->m_dM = v < 0 ? 0.0 : forces->m_dMx;
            candidate->m_dN = v < 0 ? 0.0 : forces->m_dV;
            if (v < 0) candidate->m_needAs.m_dAsRequired = 0.0;
            TakeAllowables(member, *forces, *candidate);
            // No case needed bars on this face: the candidate's depth still follows its layers, so
            // that a chosen arrangement puts the bars where the candidate says.
            candidate->m_dEffectiveDepth = section.GetHeight() - (section.GetCoverOffset() + layers.t);
        }
        candidate->m_dFirstCover = layers.a;
        candidate->m_dLayerPitch = layers.b;
        candidate->m_dSecondPitch = 0.1 * LengthPerMetre();
        section.ArrangeBars(member, candidate, layers.group, barArea, calc.m_dMinAreaPerWidth);
    }
    return 1;
}

// A later bar of a group: the requirement of the group's previous bar, arranged with this bar.
int CopyPreviousBar(CRcSectionCalc& calc, const CRcMember& member, int group, int bar, double barArea) {
    for (int ordinal = 0;; ++ordinal) {
        const int table = calc.GetFaceTable(member, ordinal);
        if (table < 0) break;
        const CRcNeedAsGroup* keyed = calc.m_needAsTables[static_cast<std::size_t>(table)].FindGroup(group);
        const CRcNeedAsRecord* previous = keyed != nullptr ? keyed->FindBar(bar - 1) : nullptr;
        if (previous == nullptr) break;
        CRcNeedAsRecord* candidate = calc.GetTableRecord(table, group, bar);
        if (candidate == nullptr) return 0;
        *candidate = *previous;
        candidate->m_nBarIndex = bar;
        calc.m_pSection->ArrangeBars(member, candidate, group, barArea, calc.m_dMinAreaPerWidth);
    }
    return 1;
}

}  // namespace

int CRcSectionCalc::BuildRequiredRebarTables(int, const CRcMember& member, int signFilter,
                                             const CRcEffectiveWidthInfo* width) {
    if (m_pSection == nullptr) return 0;
    CRcBase& section = *m_pSection;
    CRcStressAnswerInfo answer;
    section.SetUnitWidthMode(member.m_nUnitWidth);
    double ratio = 1.0;
    if (width == nullptr) {
        ratio = section.SetDirection(m_nDirection);
        section.ResetRebarSums();
        section.CalcSectionProperties(member, &answer);
    }
    m_nBarGroupSetting = member.m_nBarGroupSetting;
    if (PrepareTables() == 0) {
        platform::ShowMessage(kTablePrepareFailed);
        return 0;
    }

    const double a = m_dFirstLayerCover >= 0.0 ? m_dFirstLayerCover : 0.1 * LengthPerMetre();
    const double b = 0.1 * LengthPerMetre();
    const std::string& grade = member.m_material.m_strSteelGrade;
    int lastDirection = -1;
    CSteelBar bar;
    for (int g = kFirstBarGroup; g <= kLastBarGroup; ++g) {
        const GroupLayers layers{g, a, b, MeanLayerDepth(g, a, b)};
        // The covers, and with them the required area, depend on the group only: the first bar
        // computes it, every later bar of the group copies it and is arranged anew.
        for (int e = 0; SteelBarTableGetBar(grade, e, bar) != 0; ++e) {
            if (e > 0) {
                if (CopyPreviousBar(*this, member, g, e, bar.m_dArea) == 0) return 0;
                continue;
            }
            if (width != nullptr) {
                const double d = section.GetHeight() - layers.t;
                section.SetWidth(width->GetEffectiveWidth(d, d));
                ratio = section.SetDirection(lastDirection < 0 ? 0 : lastDirection);
                section.ResetRebarSums();
                section.CalcSectionProperties(member, &answer);
            }
            ResetLastCases();
            if (ComputeGroupRequirement(*this, member, signFilter, layers, e, lastDirection, ratio, answer) == 0)
                return 0;
            if (ArrangeFaceCandidates(*this, member, layers, e, bar.m_dArea) == 0) return 0;
        }
    }
    return 1;
}

int CRcSectionCalc::PrepareTables() {
    for (CRcNeedAsTable& table : m_needAsTables) table.RemoveAll();
    int ok = 1;
    for (int i = 0; i < 4; ++i) {
        if (PrepareTable(i) == 0) ok = 0;
    }
    return ok;
}

int CRcSectionCalc::PrepareTable(int table) {
    if (!IsValidTable(table)) return 0;
    CRcNeedAsTable& t = m_needAsTables[static_cast<std::size_t>(table)];
    for (int g = kFirstBarGroup; g <= kLastBarGroup; ++g) {
        if (t.AddGroup(g) == 0) {
            t.RemoveAll();
            return 0;
        }
    }
    return 1;
}

const CForceListRoot* CRcSectionCalc::GetCaseList() const {
    const int direction = m_nDirection < 0 ? 0 : m_nDirection;
    const int list = m_nCaseListIndex < 0 ? 0 : m_nCaseListIndex;
    if (direction > 1 || list > 1) return nullptr;
    const CForceListRoot* cases = m_caseLists[static_cast<std::size_t>(CaseListSlot(direction, list))];
    if (cases == nullptr && direction == 1) cases = m_caseLists[static_cast<std::size_t>(CaseListSlot(0, list))];
    return cases;
}

const CForceList* CRcSectionCalc::GetCase(int i, int direction, int list) const {
    if (direction < 0) direction = m_nDirection < 0 ? 0 : m_nDirection;
    if (list < 0) list = m_nCaseListIndex < 0 ? 0 : m_nCaseListIndex;
    if (direction > 1 || list > 1) return nullptr;
    const CForceListRoot* cases = m_caseLists[static_cast<std::size_t>(CaseListSlot(direction, list))];
    if (cases == nullptr && direction == 1) cases = m_caseLists[static_cast<std::size_t>(CaseListSlot(0, list))];
    return cases != nullptr ? cases->GetAt(i) : nullptr;
}

int CRcSectionCalc::GetTableForMoment(const CRcMember& member, double M) const {
    if (m_pSection == nullptr) return -1;
    const int kind = m_pSection->GetShapeKind();
    if (kind < 0 || kind > kRcHTrapezoid) return -1;
    const bool second = m_nDirection == 1;
    const bool negative = M < 0.0;
    if (HasFacePairs(member, kind)) return second ? (negative ? 2 : 3) : (negative ? 1 : 0);
    if (kind == kRcRectangle || kind == kRcRRectZero) {
        // A shared pair keeps both signs in the direction's first table.
        if (!second) return m_nFacePairShared[0] == 0 && negative ? 1 : 0;
        return m_nFacePairShared[1] == 0 && !negative ? 3 : 2;
    }
    // One face per direction: table 0 or 2. A vertical trapezoid without compression bars joins
    // them, so that its candidates of direction 1 lie where the selection and its dialogs read them.
    return second ? 2 : 0;
}

int CRcSectionCalc::GetFaceTable(const CRcMember& member, int ordinal) const {
    if (m_pSection == nullptr || ordinal < 0) return -1;
    const int kind = m_pSection->GetShapeKind();
    if (kind < 0 || kind > kRcHTrapezoid) return -1;
    const int first = m_nDirection == 1 ? 2 : 0;
    if (ordinal == 0) return first;
    if (ordinal > 1) return -1;
    if (HasFacePairs(member, kind)) return first + 1;
    if (kind == kRcRectangle || kind == kRcRRectZero) {
        return m_nFacePairShared[m_nDirection == 1 ? 1 : 0] != 0 ? -1 : first + 1;
    }
    return -1;
}

CRcNeedAsRecord* CRcSectionCalc::GetTableRecord(int table, int key, int bar) {
    if (!IsValidTable(table)) return nullptr;
    CRcNeedAsGroup* group = m_needAsTables[static_cast<std::size_t>(table)].FindGroup(key);
    if (group == nullptr) return nullptr;
    if (CRcNeedAsRecord* found = group->FindBar(bar)) return found;
    auto record = std::make_unique<CRcNeedAsRecord>();
    record->m_nBarIndex = bar;
    CRcNeedAsRecord* added = record.get();
    group->AddRecord(std::move(record));
    return added;
}

CRcNeedAsRecord* CRcSectionCalc::GetFaceRecord(const CRcMember& member, int key, int bar, int ordinal, int* table) {
    const int t = GetFaceTable(member, ordinal);
    if (table != nullptr) *table = t;
    return t < 0 ? nullptr : GetTableRecord(t, key, bar);
}

CRcNeedAsRecord* CRcSectionCalc::GetRecordForMoment(const CRcMember& member, int key, int bar, double M,
                                                    int* table) {
    const int t = GetTableForMoment(member, M);
    if (table != nullptr) *table = t;
    return t < 0 ? nullptr : GetTableRecord(t, key, bar);
}

void CRcSectionCalc::ResetLastCases() {
    for (CRcNeedAsTable& table : m_needAsTables) table.m_nMaxMomentCase = -1;
}

double CRcSectionCalc::GetDirectionMaxArea() const {
    if (m_pSection == nullptr) return 0.0;
    const int kind = m_pSection->GetShapeKind();
    if (kind < 0 || kind > kRcHTrapezoid) return 0.0;
    const std::size_t first = m_nDirection == 1 ? 2 : 0;
    const double area = m_needAsTables[first].GetRequiredArea(0, 0);
    const bool twoTables = kind == kRcRectangleDbl || kind == kRcRectangle || kind == kRcRRectZero ||
                           kind == kRcVTrapezoid;
    return twoTables ? std::max(area, m_needAsTables[first + 1].GetRequiredArea(0, 0)) : area;
}

int CRcSectionCalc::CopyTableTo(int table, CRcNeedAsTable* out) const {
    if (!IsValidTable(table) || out == nullptr) return 0;
    out->Copy(m_needAsTables[static_cast<std::size_t>(table)]);
    return 1;
}

int CRcSectionCalc::CopyTableFrom(int table, const CRcNeedAsTable* in) {
    if (!IsValidTable(table) || in == nullptr) return 0;
    m_needAsTables[static_cast<std::size_t>(table)].Copy(*in);
    return 1;
}
