#include "common/rc/design/rc_arrange_design.h"

#include "common/model/forces/force_list.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/check/rc_effective_width.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/model/globals.h"
#include "common/rc/design/section_arrangement.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Range {
    int first;
    int last;
};

// Directions or sections of a selection value: 0 both, 2 the second, anything else the first.
Range SelectionRange(int selection) {
    if (selection == 0) return {0, 1};
    if (selection == 2) return {1, 1};
    return {0, 0};
}

bool IsRoundKind(int kind) { return kind >= kRcCircle && kind <= kRcRRectangle; }

// A section record as it stood before the dialogs: its section (all of it) and its pitch input.
struct SectionSnapshot {
    CRcBentStArrInfo* record = nullptr;
    std::unique_ptr<CRcBase> section;
    std::int32_t pitchInput = 0;

    static SectionSnapshot Of(CRcBentStArrInfo& record) {
        return {&record, record.GetSection()->Clone(), record.m_nPitchInput};
    }
    void PutBack() const {
        record->m_nPitchInput = pitchInput;
        if (section && record->GetSection() != nullptr) record->GetSection()->Copy(section.get());
    }
};

// Every record under design as it stood when the design began, put back when the design ends
// without a confirmed arrangement: the requirement tables already set the sections' direction, unit
// width, widths and depths before any dialog opens, and the dialogs edit layers in place.
class SectionsKept {
public:
    void Keep(CRcBentStArrInfo& record) { kept_.push_back(SectionSnapshot::Of(record)); }
    void Release() { kept_.clear(); }
    ~SectionsKept() {
        for (const SectionSnapshot& snapshot : kept_) snapshot.PutBack();
    }

private:
    std::vector<SectionSnapshot> kept_;
};

}  // namespace

// ---- bars that can be laid ----

bool CRcArrangeDesign::PitchFitsBar(double pitchMm, const CSteelBar& bar) {
    const double diameterMm = g_UnitSystem == 1 ? bar.m_dDiameter : bar.m_dDiameter * 10.0;
    return pitchMm >= diameterMm - 1e-9;
}

int CRcArrangeDesign::FindOverlappingLayer(const CRcBase& section, int face) const {
    if (m_pMember == nullptr) return -1;
    const std::string& grade = m_pMember->m_material.m_strSteelGrade;
    for (int i = 0; i < section.GetLayerCount(face); ++i) {
        const CRcSteelBarInfo* layer = section.GetBarLayer(face, i);
        if (layer == nullptr || layer->GetBarCount() <= 0 || layer->GetSpacing() <= 0.0) continue;
        CSteelBar bar;
        if (SteelBarTableFindBarIndex(grade, layer->GetBarName(), bar) < 0) continue;
        if (!PitchFitsBar(layer->GetSpacing(), bar)) return i;
    }
    return -1;
}

bool CRcArrangeDesign::CandidateFits(const CRcNeedAsRecord& candidate, CSteelBar* barOut) const {
    if (m_pMember == nullptr) return true;
    CSteelBar bar;
    if (SteelBarTableGetBar(m_pMember->m_material.m_strSteelGrade, candidate.m_nBarIndex, bar) == 0) return true;
    if (barOut != nullptr) *barOut = bar;
    return candidate.m_dPitch <= 0.0 || PitchFitsBar(candidate.m_dPitch, bar);
}

namespace {
// False when the face table holds candidates and the bars of none of them can be laid.
bool TableHasArrangement(const CRcNeedAsTable& table, const std::string& grade) {
    bool any = false;
    for (int g = 0; g < table.GetGroupCount(); ++g) {
        for (std::ptrdiff_t e = 0;; ++e) {
            const CRcNeedAsRecord* candidate = table.GetEntry(g, e);
            if (candidate == nullptr) break;
            // A shape whose candidates carry no pitch, or a bar the table does not know, is not judged.
            CSteelBar bar;
            if (candidate->m_dPitch <= 0.0 || SteelBarTableGetBar(grade, candidate->m_nBarIndex, bar) == 0) return true;
            if (CRcArrangeDesign::PitchFitsBar(candidate->m_dPitch, bar)) return true;
            any = true;
        }
    }
    return !any;
}
}  // namespace

// ---- selection ----

int CRcArrangeDesign::SelectArrangement(int* cancelled) {
    int ignored = 0;
    int& isCancelled = cancelled != nullptr ? *cancelled : ignored;
    isCancelled = 0;
    if (m_pMember == nullptr || m_pSections[0] == nullptr || m_pSections[0]->GetSection() == nullptr) return 0;

    const Range directions =
        m_pSections[0]->GetSection()->HasFourFaces() != 0 ? Range{0, 1} : SelectionRange(m_nDirectionSelection);
    const Range sections = SelectionRange(m_nSectionSelection);
    for (int j = sections.first; j <= sections.last; ++j) {
        if (m_pSections[j] == nullptr || m_pSections[j]->GetSection() == nullptr) return 0;
    }
    // Kept before the tables are built: they work on the sections themselves.
    SectionsKept kept;
    for (int j = sections.first; j <= sections.last; ++j) kept.Keep(*m_pSections[j]);

    CRcNeedAsTableSet best;
    m_nGoverningDirection = -1;
    for (int i = directions.first; i <= directions.last; ++i) m_nChosenSection[i] = -1;
    double bestArea = -1.0;

    for (int i = directions.first; i <= directions.last; ++i) {
        m_calc.m_nDirection = i;
        for (int j = sections.first; j <= sections.last; ++j) {
            m_calc.m_nCaseListIndex = j;
            m_calc.m_pSection = m_pSections[j]->GetSection();
            const CForceListRoot* cases = m_calc.GetCaseList();
            if (cases == nullptr || cases->GetCount() == 0) {
                platform::ShowMessage(kNoLoadCases, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
                return 0;
            }
            if (m_calc.BuildRequiredRebarTables(m_nTableArgument, *m_pMember, m_nSignFilter, m_pEffectiveWidth) == 0)
                return 0;
            const double v = m_calc.GetDirectionMaxArea();
            // A direction keeps the tables of its section with the larger requirement; the
            // governing direction is the one with the largest requirement of all.
            if (m_nChosenSection[i] >= 0 && !(GetStoredMaxArea(i, best) < v)) continue;
            if (StoreDirectionTables(i, best) == 0) return 0;
            m_nChosenSection[i] = j;
            if (v > bestArea) {
                bestArea = v;
                m_nGoverningDirection = i;
            }
        }
    }
    if (m_nGoverningDirection < 0) m_nGoverningDirection = directions.first;  // requirements not comparable

    const int D = m_nGoverningDirection;
    const int S = std::max(m_nChosenSection[D], 0);
    m_calc.m_nDirection = D;
    m_calc.m_nCaseListIndex = S;
    m_calc.m_pSection = m_pSections[S]->GetSection();
    if (RestoreTables(best) == 0) return 0;
    // The counts of the tables the dialog shows first: with direction 1 alone, tables 0 and 1 are
    // empty.
    const CRcNeedAsTable& shown = m_calc.m_needAsTables[D == 1 ? 2 : 0];
    m_nGroupCount = shown.GetGroupCount();
    m_nCandidateCount = shown.GetFirstGroupSize();
    // A requirement no bar can meet (an allowable-stress factor near 0 asks for thousands of bars
    // at a fraction of a millimetre): nothing is offered.
    for (const CRcNeedAsTable& table : m_calc.m_needAsTables) {
        if (!TableHasArrangement(table, m_pMember->m_material.m_strSteelGrade)) {
            platform::ShowMessage(kNoArrangement, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
            return 0;
        }
    }

    const int kind = GetDialogKind();
    CRcArrangeChooser* chooser = GetRcArrangeChooser();
    // The dialogs edit the sections in place; unless the user confirms, every record goes back (in
    // place, so that every pointer to a section stays good) as it was before the design.
    if (kind < kArrangeDialogOneFace || kind > kArrangeDialogRect4 || chooser == nullptr ||
        chooser->RunSelection(kind, *this) != 1) {
        isCancelled = 1;
        return 0;
    }
    kept.Release();
    // The four-face dialogs decide every face in the first record, whichever record governs: that
    // one is kept and copied. The other shapes keep the governing record's layers.
    CRcBentStArrInfo* chosen = kind >= kArrangeDialogRect2 ? m_pSections[0] : m_pSections[S];
    chosen->GetSection()->CompactBarLayers();
    if (sections.first != sections.last) {
        CRcBentStArrInfo* other = chosen == m_pSections[0] ? m_pSections[1] : m_pSections[0];
        other->CopyArrangement(chosen);
    }
    return 1;
}

double CRcArrangeDesign::GetStoredMaxArea(int direction, const CRcNeedAsTableSet& tables) const {
    if (direction < 0 || direction > 1) return 0.0;
    const std::size_t first = static_cast<std::size_t>(2 * direction);
    return std::max(tables[first].GetRequiredArea(0, 0), tables[first + 1].GetRequiredArea(0, 0));
}

int CRcArrangeDesign::StoreDirectionTables(int direction, CRcNeedAsTableSet& tables) const {
    if (direction < 0 || direction > 1) return 0;
    const int first = 2 * direction;
    return m_calc.CopyTableTo(first, &tables[static_cast<std::size_t>(first)]) != 0 &&
                   m_calc.CopyTableTo(first + 1, &tables[static_cast<std::size_t>(first + 1)]) != 0
               ? 1
               : 0;
}

int CRcArrangeDesign::RestoreTables(const CRcNeedAsTableSet& tables) {
    for (int t = 0; t < 4; ++t) {
        if (m_calc.CopyTableFrom(t, &tables[static_cast<std::size_t>(t)]) == 0) return 0;
    }
    return 1;
}

int CRcArrangeDesign::GetDialogKind() const {
    if (m_calc.m_pSection == nullptr) return -1;
    switch (m_calc.m_pSection->GetShapeKind()) {
    case kRcRectangleSingle:
    case kRcCircle:
    case kRcHTrapezoid: return kArrangeDialogOneFace;
    case kRcRectangleDbl: return kArrangeDialogFacePair;
    case kRcHKoban:
    case kRcVKoban: return kArrangeDialogOval;
    case kRcRRectangle: return kArrangeDialogRoundedRect;
    case kRcVTrapezoid: return UsesCompressionBarFlag() ? kArrangeDialogOneFace : kArrangeDialogFacePair;
    default: {
        const bool first = m_calc.m_nFacePairShared[0] != 0;
        const bool second = m_calc.m_nFacePairShared[1] != 0;
        if (first && second) return kArrangeDialogRect2;
        return first || second ? kArrangeDialogRect3 : kArrangeDialogRect4;
    }
    }
}

int CRcArrangeDesign::GetRebarGroupIndex(int slot) const {
    if (m_calc.m_pSection == nullptr || slot < 0 || slot > 3) return -1;
    const int kind = m_calc.m_pSection->GetShapeKind();
    if (kind < 0 || kind > kRcHTrapezoid) return -1;
    if (slot == 0) return 0;
    if (kind == kRcRectangle || kind == kRcRRectZero) {
        const bool first = m_calc.m_nFacePairShared[0] != 0;
        const bool second = m_calc.m_nFacePairShared[1] != 0;
        if (slot == 1) return first ? 2 : 1;
        if (slot == 2) return first ? 3 : 2;
        return !first && !second ? 3 : -1;
    }
    const bool facePair = kind == kRcRectangleDbl || (kind == kRcVTrapezoid && !UsesCompressionBarFlag());
    return facePair && slot == 1 ? 1 : -1;
}

int CRcArrangeDesign::IsSimpleMode() const { return m_calc.m_nMode == 0 && m_calc.m_nLeverArm == 1 ? 1 : 0; }

int CRcArrangeDesign::UsesCompressionBarFlag() const {
    return m_pMember != nullptr && m_pMember->m_nIgnoreCompressionBars != 0 ? 1 : 0;
}

CRcBentStArrInfo* CRcArrangeDesign::SectionRecord(int direction, int section) const {
    if (direction < 0 || direction > 1) return nullptr;
    int index = section >= 0 ? section : m_nChosenSection[static_cast<std::size_t>(direction)];
    if (index < 0) index = 0;
    if (index > 1) return nullptr;
    CRcBentStArrInfo* record = m_pSections[static_cast<std::size_t>(index)];
    return record != nullptr && record->GetSection() != nullptr ? record : nullptr;
}

CRcBentStArrInfo* CRcArrangeDesign::UseSection(int direction, int section) {
    CRcBentStArrInfo* record = SectionRecord(direction, section);
    if (record == nullptr) return nullptr;
    m_calc.m_nDirection = direction;
    const int chosen = m_nChosenSection[static_cast<std::size_t>(direction)];
    m_calc.m_nCaseListIndex = section >= 0 ? section : std::max(chosen, 0);
    m_calc.m_pSection = record->GetSection();
    return record;
}

// ---- callbacks of the dialogs ----

int CRcArrangeDesign::UpdateRequiredAreas() {
    if (m_pMember == nullptr) return 0;
    const int governing = std::max(m_nGoverningDirection, 0);
    const CRcBentStArrInfo* shown = SectionRecord(governing, -1);
    if (shown == nullptr) return 0;
    const int kind = shown->GetSection()->GetShapeKind();
    const bool round = IsRoundKind(kind);
    // 1. The directions: the governing one for the shapes that bend one way, else both.
    const bool oneDirection =
        kind == kRcRectangleSingle || kind == kRcRectangleDbl || kind == kRcVTrapezoid || kind == kRcHTrapezoid;
    const Range directions = oneDirection ? Range{governing, governing} : Range{0, 1};

    OverallRequirement overall;
    for (int c = directions.first; c <= directions.last; ++c) {
        // 2. The direction's section; a round section collects both directions into face 0, so
        // only the first direction clears it.
        m_nGoverningCases[static_cast<std::size_t>(c)] = {-1, -1};
        CRcBentStArrInfo* record = UseSection(c, -1);
        if (record == nullptr) return 0;
        CRcBase& section = *record->GetSection();
        if (!round || c == directions.first) ClearFaceRequirements(section);
        // 3. and 4.
        SlotRequirement slots;
        if (CollectCaseRequirements(c, section, slots, overall) == 0) return 0;
        TakeLargestMomentCases(c, section, slots);
        auto& cases = m_nGoverningCases[static_cast<std::size_t>(c)];
        if (round) cases[1] = cases[0];
    }
    // 5.
    if (round) return StoreRoundRequirement(governing, overall);
    return 1;
}

void CRcArrangeDesign::ClearFaceRequirements(CRcBase& section) {
    for (int ordinal = 0;; ++ordinal) {
        const int f = m_calc.GetFaceTable(*m_pMember, ordinal);
        if (f < 0) break;
        section.SetRequiredRebarArea(f, 0.0);
        section.SetRequiredRebarCase(f, -1);
        CRcNeedAsTable& table = m_calc.m_needAsTables[static_cast<std::size_t>(f)];
        table.m_nGoverningCase = -1;
        table.m_nMaxMomentCase = -1;
        table.m_dMaxMoment = -1.0;
    }
}

int CRcArrangeDesign::CollectCaseRequirements(int direction, CRcBase& section, SlotRequirement& slots,
                                              OverallRequirement& overall) {
    auto& cases = m_nGoverningCases[static_cast<std::size_t>(direction)];
    const CForceListRoot* list = m_calc.GetCaseList();
    for (int i = 0;; ++i) {
        const CForceList* forces = m_calc.GetCase(i);
        if (forces == nullptr) break;
        if (!PassesSignFilter(m_nSignFilter, forces->m_dMx)) continue;
        const int l = m_calc.GetTableForMoment(*m_pMember, forces->m_dMx);
        if (l < 0) return 0;
        const std::size_t g = static_cast<std::size_t>(l <= 1 ? l : l - 2);
        CRcNeedAsTable& table = m_calc.m_needAsTables[static_cast<std::size_t>(l)];
        double area = slots.area[g];
        if (m_calc.CalcNeedAsForCases(*m_pMember, list, i, 0, area, nullptr) == 0) return 0;
        if (area > slots.area[g]) {
            slots.area[g] = area;
            section.SetRequiredRebarArea(l, area);
            section.SetRequiredRebarCase(l, i);
            table.m_nGoverningCase = i;
            cases[g] = i;
        }
        const double moment = std::fabs(forces->m_dMx);
        if (moment > table.m_dMaxMoment) {
            table.m_dMaxMoment = moment;
            table.m_nMaxMomentCase = i;
            slots.momentCase[g] = i;
        }
        if (area > overall.area) {
            overall.area = area;
            overall.areaCase = i;
        }
        if (moment > overall.moment) {
            overall.moment = moment;
            overall.momentCase = i;
        }
    }
    return 1;
}

void CRcArrangeDesign::TakeLargestMomentCases(int direction, CRcBase& section, const SlotRequirement& slots) {
    // A face that needs no bars is checked with its largest moment.
    auto& cases = m_nGoverningCases[static_cast<std::size_t>(direction)];
    for (std::size_t g = 0; g < 2; ++g) {
        if (cases[g] < 0) cases[g] = slots.momentCase[g];
    }
    if (section.HasFourFaces() == 0 && direction != m_nGoverningDirection) return;
    for (int ordinal = 0;; ++ordinal) {
        const int t = m_calc.GetFaceTable(*m_pMember, ordinal);
        if (t < 0) break;
        const int largest = m_calc.m_needAsTables[static_cast<std::size_t>(t)].m_nMaxMomentCase;
        if (section.GetRequiredRebarCase(t) >= 0 || largest < 0) continue;
        section.SetRequiredRebarCase(t, largest);
        cases[static_cast<std::size_t>(t <= 1 ? t : t - 2)] = largest;
    }
}

int CRcArrangeDesign::StoreRoundRequirement(int governing, const OverallRequirement& overall) {
    CRcBentStArrInfo* record = UseSection(governing, -1);
    if (record == nullptr) return 0;
    record->GetSection()->SetRequiredRebarArea(0, std::max(overall.area, 0.0));
    record->GetSection()->SetRequiredRebarCase(0, overall.areaCase);
    CRcNeedAsTable& table = m_calc.m_needAsTables[0];
    table.m_nGoverningCase = overall.areaCase;
    table.m_dMaxMoment = overall.moment;
    table.m_nMaxMomentCase = overall.momentCase;
    return 1;
}

int CRcArrangeDesign::CalcGoverningStresses(int face, CRcStressAnswerInfo* answer, int direction, int section) {
    if (answer == nullptr || m_pMember == nullptr) return 0;
    if (direction < 0) direction = face <= kFaceLower ? 0 : 1;
    CRcBentStArrInfo* record = UseSection(direction, section);
    if (record == nullptr) return 0;
    CRcBase& s = *record->GetSection();
    const int governing = s.GetRequiredRebarCase(face);
    const CForceList* forces = m_calc.GetCase(governing < 0 ? 0 : governing);
    if (forces == nullptr) return 0;
    s.SetDirection(direction);
    const double ratio = s.GetUnitWidthRatio();
    m_calc.m_dM = forces->m_dMx * ratio;
    m_calc.m_dN = forces->m_dV * ratio;
    double sigmaCaN = 0.0;
    m_pMember->GetAllowableStresses(*forces, m_calc.m_dSigmaCa, sigmaCaN, m_calc.m_dSigmaSa, m_calc.m_dSigmaSaC);
    answer->m_dSigmaCa = m_calc.m_dSigmaCa;
    answer->m_dSigmaSa = m_calc.m_dSigmaSa;
    answer->m_dSigmaSaC = m_calc.m_dSigmaSaC;
    if (governing < 0) {
        answer->m_dSigmaC = 0.0;
        answer->m_dSigmaC2 = 0.0;
        answer->m_dSigmaS = 0.0;
        answer->m_dSigmaSC = 0.0;
        return 1;
    }
    return m_calc.CalcStresses(*m_pMember, answer);
}

int CRcArrangeDesign::CalcFaceBalancedRebar(int face, CRcFootingYieldMomentInfo* record, int section) {
    if (record == nullptr || m_pMember == nullptr) return 0;
    const int direction = std::max(m_nGoverningDirection, 0);
    CRcBentStArrInfo* sectionRecord = UseSection(direction, section);
    if (sectionRecord == nullptr) return 0;
    CRcBase& s = *sectionRecord->GetSection();
    double M = 0.0, N = 0.0;
    const int governing = s.GetRequiredRebarCase(face);
    if (governing >= 0) {
        const CForceList* forces = m_calc.GetCase(governing);
        if (forces == nullptr) return 0;
        s.SetDirection(direction);
        const double ratio = s.GetUnitWidthRatio();
        M = std::fabs(forces->m_dMx) * ratio;
        N = forces->m_dV * ratio;
    }
    m_calc.m_dM = M;
    m_calc.m_dN = N;
    record->SetMoment(M);
    record->m_dAxialForce = N;
    return m_calc.CalcBalancedRebar(*m_pMember, record, face);
}

int CRcArrangeDesign::UpdateLayoutValue(int face, int section) {
    if (m_pEffectiveWidth == nullptr) return 0;
    CRcBentStArrInfo* record = SectionRecord(std::max(m_nGoverningDirection, 0), section);
    if (record == nullptr) return 0;
    CRcBase& s = *record->GetSection();
    const double d = s.GetEffectiveDepth(face);
    s.SetWidth(m_pEffectiveWidth->GetEffectiveWidth(d, d));
    s.SetDirection(0);
    return 1;
}

void CRcArrangeDesign::UpdateFaceCentroidAndWidth(CRcBentStArrInfo* record) {
    if (m_pEffectiveWidth == nullptr || record == nullptr || record->GetSection() == nullptr) return;
    CRcBase& s = *record->GetSection();
    double weights = 0.0, moments = 0.0;
    for (int i = 0; i < s.GetLayerCount(kFaceUpper); ++i) {
        const CRcSteelBarInfo* layer = s.GetBarLayer(kFaceUpper, i);
        if (layer == nullptr) continue;
        // By pitch a layer weighs its area per unit width; a layer without a pitch holds no bars.
        const double pitch = layer->GetSpacing();
        const double w = record->m_nPitchInput != 0 ? (pitch > 0.0 ? layer->GetBarArea() / pitch : 0.0)
                                                     : layer->GetBarArea() * layer->GetBarCount();
        if (!(w > 0.0) || !std::isfinite(w)) continue;
        weights += w;
        moments += w * layer->GetCover();
    }
    // A face without bars has no centroid: it keeps the one it had, and the width with it.
    if (!(weights > 0.0)) return;
    const double centroid = moments / weights;
    s.SetFaceBarCentroid(kFaceUpper, centroid);
    const double d = s.GetHeight() - centroid;
    s.SetWidth(m_pEffectiveWidth->GetEffectiveWidth(d, d));
}
