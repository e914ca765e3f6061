/*
 * Implements the data record of the wall design: it stores and copies the settings, runs the
 * bending check section by section and derives the shear cases, diagram positions and summary from
 * the results. Section 0 is the wall base, and both BuildShearCases and RebuildSummary read only
 * its results. A check runs from CheckSection through CheckSectionCases into the result records,
 * after which StoreSectionCheck sets the state flags. Dependent data is dropped from the top down:
 * resetting the bending state clears sections, shear cases and summary, while storing any section
 * check clears the shear state. Callers therefore check the bending first and build the shear
 * cases afterwards.
 */
#include "abutment/model/wall/wall_info.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/stress_limits.h"
#include "platform/core/archive.h"

#include <new>
#include <string>

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CAbutTWallInfo, platform::PersistentObject, 0)

namespace {

// The option ints of the wall whose values name table entries, with the number of values each takes.
struct WallOptionRange {
    std::int32_t CAbutTWallInfo::*field;
    std::int32_t count;
    const char* name;
};
// Each count has to stay in step with its name table further down: values 0 to count - 1 load,
// anything else is refused. Moment method 2 passes, for example, and 3 does not.
constexpr WallOptionRange kWallOptionRanges[] = {
    {&CAbutTWallInfo::m_nMomentMethod, 3, "moment method"},
    {&CAbutTWallInfo::m_nChangeHandling, 2, "section-change handling"},
    {&CAbutTWallInfo::m_nCalcRange, 4, "calculation range"},
};

// By the time Serialize calls this, the words have been transferred and the old sections emptied,
// so a wall whose load was refused is neither the old one nor a complete new one.
void RefuseWall(const std::string& what) {
    platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "wall design data: " + what);
}

// Required rebar, σsa' and the second concrete allowable into both required-rebar records. The
// second allowable is the concrete's axial compressive one (σca of the design conditions, 6.50 N/mm²
// for σck 24, times the case's increase factor): the column minimum A' = N/(0.008·σsa' + σca)
// reads it as the record's σca. The record's σcaN stays the place of σbt, which the cracking moment
// of a beam-member check writes there.
bool StoreWallNeedAs(CRcStressAnswerInfo& part, double sigmaCaAxial, double sigmaSaC, double area) {
    // Both records get the same values. A missing record ends the check of the whole section,
    // because CheckSectionCases passes the failure on.
    for (int which = 0; which < 2; ++which) {
        CRcNeedAs* needAs = part.GetNeedAs(which);
        if (needAs == nullptr) return false;
        needAs->m_dSigmaCa = sigmaCaAxial;
        needAs->m_dSigmaSaC = sigmaSaC;
        needAs->m_dAsRequired = area;
    }
    return true;
}

void StoreAllowables(CRcStressAnswerInfo& part, double sigmaCa, double sigmaSa, double sigmaSaC) {
    part.m_dSigmaCa = sigmaCa;
    part.m_dSigmaSa = sigmaSa;
    part.m_dSigmaSaC = sigmaSaC;
}

}  // namespace

// CheckSectionCases hands this copy to the required-area search only; the stresses, the allowables
// and the minimum rebar are still worked out with m_member itself.
CRcMember WallRequiredAreaMember(const CRcMember& member) {
    CRcMember sized;
    sized.Copy(member);
    sized.m_nTrialCompressionBars = 0;
    return sized;
}

CAbutTWallInfo::CAbutTWallInfo() : m_backfill(1, 0, 10.0), m_surcharge(1, 0, 10.0) {
    m_member.m_dLapLength = 30.0;            // "重ね継手長 La", bar diameters
    m_member.m_dAllowReduction = 0.8;        // "σsaの低減係数 α"
    m_member.m_nMinRebarRange = 0;           // "最小鉄筋量の照査範囲"
    m_member.m_material.m_nEnvironment = 0;  // "部材の状態"
    m_member.m_material.m_nRebarCheckPosition = 0;  // "鉄筋応力度の照査位置"
    m_member.m_nMinRebarRule = 0;
    m_member.m_nSectionChangeMethod = 0;
    m_member.m_nIgnoreCompressionBars = 0;
    m_member.m_nShearDetailing = 1;
}

CAbutTWallInfo::~CAbutTWallInfo() = default;

// ---- persistence

void CAbutTWallInfo::Serialize(platform::Archive& ar) {
    // Emptied before the first word is read, so no section, bending record, shear case or bar
    // range of the previous wall is left beside the loaded settings if the load breaks off below.
    if (ar.IsLoading()) {
        ClearBendingSections();
        ClearShearCases();
        ClearShearBarRanges();
    }
    // Saving and loading run through the same calls, so the order of these transfers is the
    // storage format. There is no object version to tell layouts apart: moving, adding or removing
    // one makes every later value of an existing archive read from the wrong place.
    for (std::int32_t* value : {&m_nTransient, &m_nBendingDone, &m_nShearDone, &m_nAxialCorrection, &m_nCompareHeight,
                                &m_nMomentMethod})
        ar.Transfer(*value);
    ar.Transfer(m_dZeroMomentHeight);
    for (std::int32_t* value : {&m_nVerticalEccentricity, &m_nEarthPressureVertical, &m_nAnyloadEccentricity,
                                &m_nParapetOverload, &m_nBackWaterPressure, &m_nChangeHandling})
        ar.Transfer(*value);
    ar.Transfer(m_strWeldMinBar);
    ar.Transfer(m_nCalcRange);
    for (std::int32_t& state : m_nWaterState) ar.Transfer(state);
    if (ar.IsLoading()) {
        // Checked before any nested record is read. A stored moment method of 3 ends the load with
        // "wall design data: moment method 3".
        for (const WallOptionRange& range : kWallOptionRanges) {
            const std::int32_t value = this->*range.field;
            if (value < 0 || value >= range.count) RefuseWall(std::string(range.name) + " " + std::to_string(value));
        }
        for (std::int32_t state : m_nWaterState) {
            if (state < 0 || state > 2) RefuseWall("water state " + std::to_string(state));
        }
    }
    m_backfill.Serialize(ar);
    m_surcharge.Serialize(ar);
    m_member.Serialize(ar);
    platform::SerializeObjectList(ar, m_sections);
    // Ten sections load, eleven are refused.
    if (ar.IsLoading() && m_sections.size() > static_cast<std::size_t>(kMaxSections))
        RefuseWall(std::to_string(m_sections.size()) + " check sections");
    for (CWallMrListRoot& record : m_bending) record.Serialize(ar);
    platform::SerializeObjectList(ar, m_shearCases);
    platform::SerializeObjectList(ar, m_shearBarRanges);
    for (CWallSrListRoot& record : m_governingShear) record.Serialize(ar);
    // The word goes through the archive with the value it had and is zeroed only afterwards, so
    // saving changes this object too.
    m_nTransient = 0;
    // The summary is not in the archive. It is derived from m_nBendingDone, both pressure records
    // and the section 0 results, so it can be rebuilt only once all of them are loaded.
    if (ar.IsLoading()) RebuildSummary();
}

void CAbutTWallInfo::CopyFrom(const CAbutTWallInfo& other) {
    // Without this test, copying a wall onto itself would empty its own lists in the next three
    // lines and then find nothing to copy.
    if (this == &other) return;
    ClearBendingSections();
    ClearShearCases();
    ClearShearBarRanges();
    m_nTransient = other.m_nTransient;
    m_nBendingDone = other.m_nBendingDone;
    m_nShearDone = other.m_nShearDone;
    m_nAxialCorrection = other.m_nAxialCorrection;
    m_nCompareHeight = other.m_nCompareHeight;
    m_nMomentMethod = other.m_nMomentMethod;
    m_dZeroMomentHeight = other.m_dZeroMomentHeight;
    m_nVerticalEccentricity = other.m_nVerticalEccentricity;
    m_nEarthPressureVertical = other.m_nEarthPressureVertical;
    m_nAnyloadEccentricity = other.m_nAnyloadEccentricity;
    m_nParapetOverload = other.m_nParapetOverload;
    m_nBackWaterPressure = other.m_nBackWaterPressure;
    m_nChangeHandling = other.m_nChangeHandling;
    m_strWeldMinBar = other.m_strWeldMinBar;
    m_nCalcRange = other.m_nCalcRange;
    m_nWaterState = other.m_nWaterState;
    m_backfill.CopyFrom(other.m_backfill);
    m_surcharge.CopyFrom(other.m_surcharge);
    m_member.Copy(other.m_member);
    for (const auto& section : other.m_sections) {
        // The list can hold either root type that CreateSectionRoot makes, so the copy is left to
        // Clone; constructing a plain CWallMomentRoot here would lose the section change.
        if (auto copy = section->Clone()) m_sections.push_back(std::move(copy));
    }
    for (std::size_t face = 0; face < 2; ++face) {
        m_bending[face].Copy(other.m_bending[face]);
        m_governingShear[face].Copy(other.m_governingShear[face]);
    }
    for (const auto& shearCase : other.m_shearCases) {
        auto copy = std::make_unique<CWallShearCaseInfo>();
        copy->Copy(*shearCase);
        m_shearCases.push_back(std::move(copy));
    }
    for (const auto& range : other.m_shearBarRanges) {
        auto copy = std::make_unique<CRcShearStArrInfo>();
        copy->Copy(*range);
        m_shearBarRanges.push_back(std::move(copy));
    }
    m_anyloadNumbers.CopyFrom(other.m_anyloadNumbers);
    // The summary is copied as it stands, not rebuilt, so entries set through SetSummaryFlag carry
    // over as well.
    m_nSummary = other.m_nSummary;
    m_nWaterFlags = other.m_nWaterFlags;
    m_nCaseKindPresent = other.m_nCaseKindPresent;
}

// ---- state

std::int32_t CAbutTWallInfo::SetBendingDone(std::int32_t value) {
    m_nBendingDone = value;
    if (value == 0) {
        ClearBendingSections();
        ClearShearCases();
        m_nSummary = {};
        m_nWaterFlags = {};
        m_nCaseKindPresent = {};
        ResetAnyloadNumbers();
    }
    return value;
}

// Zero drops only the shear cases; the shear-bar ranges and the governing shear records stay.
std::int32_t CAbutTWallInfo::SetShearDone(std::int32_t value) {
    m_nShearDone = value;
    if (value == 0) ClearShearCases();
    return value;
}

// Sections and face records go together because BuildDiagramPositions combines them: the face
// records' positions take their heights and segments from the sections.
void CAbutTWallInfo::ClearBendingSections() {
    m_sections.clear();
    for (CWallMrListRoot& record : m_bending) record.Clear();
}

// ---- check sections

CWallMomentRoot* CAbutTWallInfo::GetMomentRoot(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_sections.size()) return nullptr;
    return m_sections[static_cast<std::size_t>(index)].get();
}

CRcBentStArrInfo* CAbutTWallInfo::GetSectionArrangement(std::ptrdiff_t index) const {
    CWallMomentRoot* root = GetMomentRoot(index);
    return root ? root->GetBentBarArrangement() : nullptr;
}

std::int32_t CAbutTWallInfo::IsSectionCalculated(std::ptrdiff_t index) const {
    const CWallMomentRoot* root = GetMomentRoot(index);
    return root ? root->IsEnabled() : 0;
}

// The conditional applies to the whole chain of conditions. A section not yet checked also gives
// 0, so a caller that must tell "failed" from "not checked" has to ask IsSectionCalculated as
// well.
std::int32_t CAbutTWallInfo::IsSectionOk(std::ptrdiff_t index) const {
    const CWallMomentRoot* root = GetMomentRoot(index);
    return root && root->IsEnabled() != 0 && root->GetNgCount() <= 0 ? 1 : 0;
}

CRcStressAnswerInfo* CAbutTWallInfo::GetMomentResult(std::ptrdiff_t index, std::ptrdiff_t caseIndex) const {
    const CWallMomentRoot* root = GetMomentRoot(index);
    return root ? dynamic_cast<CRcStressAnswerInfo*>(root->GetResult(caseIndex, 1)) : nullptr;
}

// When there is no memory for the root the result is null, which SetSection answers with 0.
std::unique_ptr<CWallMomentRoot> CAbutTWallInfo::CreateSectionRoot(int withChange) {
    if (withChange != 0) return std::unique_ptr<CWallMomentRoot>(new (std::nothrow) CWallMomentChangeRoot);
    return std::unique_ptr<CWallMomentRoot>(new (std::nothrow) CWallMomentRoot);
}

// With four sections, index 4 appends and index 1 leaves two: the old section 0 and the new one.
// Index 5 is refused, so the resize only ever shrinks the list and cannot create null entries. A
// refused root is deleted when the parameter goes out of scope.
int CAbutTWallInfo::SetSection(std::unique_ptr<CWallMomentRoot> root, std::ptrdiff_t index) {
    if (root == nullptr || index < 0 || static_cast<std::size_t>(index) > m_sections.size()) return 0;
    // Placing a section before the end drops every section above it: they were placed on the old one.
    m_sections.resize(static_cast<std::size_t>(index));
    m_sections.push_back(std::move(root));
    return 1;
}

// Here ok means that the check ran to its end, not that the stresses are within their limits;
// IsSectionOk answers that. A check that could not run leaves m_nBendingDone unchanged, so the
// results of other sections survive. The shear state goes in either case.
void CAbutTWallInfo::StoreSectionCheck(std::ptrdiff_t index, std::int32_t ok) {
    if (CWallMomentRoot* root = GetMomentRoot(index)) root->SetEnabled(ok, 1);
    if (ok != 0) SetBendingDone(ok);
    SetShearDone(0);
}

std::int32_t CAbutTWallInfo::CheckSection(const CForceListRoot& forces, std::ptrdiff_t index,
                                          const CForceListRoot* atAnchorage) {
    // The check fills the result records first, then its return value becomes the section's flag.
    StoreSectionCheck(index, CheckSectionCases(forces, index, atAnchorage));
    const std::int32_t calculated = IsSectionCalculated(index);
    // The summary reads only section 0, so checks higher up need no rebuild. It has to follow
    // StoreSectionCheck, because RebuildSummary leaves everything empty while m_nBendingDone is 0.
    if (index == 0 && calculated != 0) RebuildSummary();
    return calculated;
}

// The caller must have put the allowables into the part beforehand, as StoreAllowables does. A
// return of 0 means the stresses could not be calculated; a stress above its limit still returns 1
// and shows in m_nJudgement.
int CAbutTWallInfo::CheckStresses(CRcSectionCalc& work, CRcStressAnswerInfo& part) const {
    part.SetCalculated(1);
    work.m_dM = part.m_dMoment;
    work.m_dN = part.m_dAxialForce;
    if (work.CalcStresses(m_member, &part) == 0) return 0;
    part.m_nJudgement = 1;
    // Only results derived from CRcMomentResultBase carry the three separate stress flags. Any
    // other result keeps the judgement 1 set just above.
    if (auto* moment = dynamic_cast<CRcMomentResultBase*>(&part)) {
        moment->m_nSigmaCOk = StressWithin(part.m_dSigmaC, part.m_dSigmaCa) ? 1 : 0;
        moment->m_nSigmaSOk = StressWithin(part.m_dSigmaS, part.m_dSigmaSa) ? 1 : 0;
        moment->m_nSigmaSCOk = CompressionBarsWithin(part.m_dSigmaSC, part.m_dSigmaSa, part.m_dSigmaSaC) ? 1 : 0;
        if (moment->IsOk() == 0) part.m_nJudgement = 0;
    }
    return 1;
}

// Result b is paired with force record b. Each case needs its steps in this order: allowables,
// stresses, required area, minimum rebar, then the anchorage part. Any step that cannot run ends
// the whole check with 0, before the counts at the end are stored.
int CAbutTWallInfo::CheckSectionCases(const CForceListRoot& forces, std::ptrdiff_t index,
                                      const CForceListRoot* atAnchorage) {
    CWallMomentRoot* root = GetMomentRoot(index);
    if (root == nullptr || root->GetBentBarArrangement()->GetSection() == nullptr) return 0;
    CRcSectionCalc work;
    // This points to the arrangement's own section, not to a copy, so turning it during the check
    // turns it for the arrangement too.
    work.m_pSection = root->GetBentBarArrangement()->GetSection();
    // The section's height is the wall's thickness and its width the 1 m strip, as the bar design
    // chose the bars on it: the bending turns it in direction 0. Direction 1 would check a 1 m deep
    // section as wide as the wall is thick.
    work.m_nDirection = 0;
    // The wall is calculated per metre of its width: its minimum rebar as a column counts the bars
    // of the strip's two faces against 500 mm²/m on each.
    work.m_nStripOfUnitWidth = 1;
    work.m_dN = forces.GetMaxVerticalForce();

    const CRcMember sized = WallRequiredAreaMember(m_member);
    std::int32_t checked = 0;
    std::int32_t failed = 0;
    for (std::size_t b = 0; b < root->GetResultCount(); ++b) {
        const auto at = static_cast<std::ptrdiff_t>(b);
        auto* part = dynamic_cast<CRcStressAnswerInfo*>(root->GetResult(at, 1));
        const CForceList* force = forces.GetAt(at);
        // Fewer force records than results ends the check; surplus force records are not looked
        // at.
        if (part == nullptr || force == nullptr) return 0;

        double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
        m_member.GetAllowableStresses(*force, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
        StoreAllowables(*part, sigmaCa, sigmaSa, sigmaSaC);
        part->m_dIncreaseFactor = force->m_dCaseFactor;
        if (CheckStresses(work, *part) == 0) return 0;

        double area = 0.0;
        // The filter follows the sign of the case's own moment, and a moment of exactly 0 counts
        // as positive: -120 gives 2, 0 and 120 give 1.
        const int signFilter = part->GetMoment() >= 0.0 ? 1 : 2;
        if (work.CalcNeedAsForCases(sized, &forces, static_cast<int>(b), signFilter, area, nullptr) == 0) return 0;
        if (!StoreWallNeedAs(*part, sigmaCaN, sigmaSaC, area)) return 0;
        // The required-area search turned the section for its trials; the minimum-rebar check works
        // on the case's own moment and axial force.
        work.m_dM = part->GetMoment();
        work.SetCaseAxialForce(part->m_dAxialForce);
        work.m_pSection->SetDirection(0);
        if (work.CheckMinRebar(m_member, part) == 0) return 0;
        // The minimum-rebar flag can only lower the judgement that CheckStresses set, so a case
        // passes only if both hold. With six cases of which two fail, checked ends at 6 and failed
        // at 2, and IsSectionOk gives 0.
        if (part->GetCheckFlag() == 0) part->m_nJudgement = 0;
        if (part->m_nJudgement == 0) ++failed;
        ++checked;

        // Sections above the base have a second part, 0, for the anchorage position. Its judgement
        // stays in its own record and does not enter the failed count.
        if (index > 0) {
            auto* other = dynamic_cast<CRcStressAnswerInfo*>(root->GetResult(at, 0));
            // If part 0 were the same object as part 1, the lines below would overwrite the forces
            // and stresses that were just judged.
            if (other == nullptr || other == part) return 0;
            // Without anchorage forces, part 0 is checked with the moment and axial force it
            // already holds.
            if (atAnchorage != nullptr) {
                // The case at the anchorage position: its own forces, the case's words.
                const CForceList* anchored = atAnchorage->GetAt(at);
                if (anchored == nullptr) return 0;
                other->SetCaseIndex(part->GetCaseIndex());
                other->SetInertiaDirection(part->GetInertiaDirection());
                other->SetBuoyancy(part->GetBuoyancy());
                other->m_dIncreaseFactor = part->m_dIncreaseFactor;
                other->SetMoment(anchored->m_dM);
                other->SetShear(anchored->m_dH);
                other->m_dAxialForce = anchored->m_dV;
            }
            // It is the same load case, so the anchorage part gets the allowables found for part
            // 1.
            StoreAllowables(*other, sigmaCa, sigmaSa, sigmaSaC);
            if (CheckStresses(work, *other) == 0) return 0;
        }
    }
    root->SetCalculatedCount(checked);
    root->SetNgCount(failed);
    return 1;
}

// Each section above the base adds two positions at its height for each face: one closing the
// segment below and one opening the segment above. A failure returns 0 at once and leaves the
// positions built so far in place.
int CAbutTWallInfo::BuildDiagramPositions() {
    using namespace WallKind;
    for (int f = 0; f < 2; ++f) {
        CWallMrListRoot& record = m_bending[static_cast<std::size_t>(f)];
        // The positions go; the arbitrary-load heights that the force calculation stored stay.
        record.DeletePositions();
        // A negative governing case means the face has nothing to draw; it is left without
        // positions and does not count as a failure.
        if (record.m_nGoverningCase < 0) continue;
        if (record.BuildPositions() == 0) return 0;
        // Starts at 1 because section 0 is the wall base, where no change of bars takes place.
        for (std::size_t j = 1; j < m_sections.size(); ++j) {
            const CRcBentStArrInfo& arrangement = m_sections[j]->GetArrangement();
            // Face 0 looks at the arrangement's second per-face word, face 1 at its first.
            const std::int32_t bits = arrangement.GetChangeKind(f == 0 ? 1 : 0) == 0 ? kNoBarsAbove : 0;
            const double height = m_sections[j]->GetHeight();
            const auto segment = static_cast<std::int32_t>(j);
            if (record.AddBendingPosition(segment - 1, height, bits | kChangeBelow) == 0 ||
                record.AddBendingPosition(segment, height, bits | kChangeAbove) == 0)
                return 0;
        }
        // The segments are counted again over the finished list, which relies on its running
        // upward with "below" ahead of "above" at equal height. With changes at 2.0 m and 4.0 m,
        // the base and the lower position at 2.0 get 0, the upper one at 2.0 and the lower one at
        // 4.0 get 1, and the upper one at 4.0 gets 2.
        std::int32_t changes = 0;
        for (std::size_t i = 0; i < record.GetCount(); ++i) {
            CWallPositionBase* position = record.GetPosition(static_cast<std::ptrdiff_t>(i));
            if (position->Has(kChangeAbove)) ++changes;
            position->m_nSegment = changes;
        }
    }
    return 1;
}

int CAbutTWallInfo::ValidateMaterial() const { return m_member.m_material.Validate(); }

// ---- shear

int CAbutTWallInfo::BuildShearCases() {
    ClearShearCases();
    const CWallMomentRoot* base = GetMomentRoot(0);
    if (m_nBendingDone == 0 || base == nullptr) return 0;
    for (std::size_t i = 0; i < base->GetResultCount(); ++i) {
        const auto* part = dynamic_cast<const CRcStressAnswerInfo*>(base->GetResult(static_cast<std::ptrdiff_t>(i), 1));
        if (part == nullptr) {
            ClearShearCases();
            return 0;
        }
        auto shearCase = std::make_unique<CWallShearCaseInfo>();
        shearCase->m_nInertiaDirection = part->GetInertiaDirection();
        shearCase->m_nBuoyancy = part->GetBuoyancy();
        shearCase->m_nCaseNumber = part->GetCaseIndex();
        // The allowable steel stress is the one CheckSectionCases stored for this case, so the
        // base must have been checked with the current forces.
        shearCase->m_dBaseValue = part->m_dSigmaSa;
        m_shearCases.push_back(std::move(shearCase));
    }
    return 1;
}

CWallShearCaseInfo* CAbutTWallInfo::GetShearCase(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_shearCases.size()) return nullptr;
    return m_shearCases[static_cast<std::size_t>(index)].get();
}

// Walks the list once from its first position, so the positions must be in order from the base
// upward. The counters rise before they are stored, which puts an "above" position into the
// segment or range it opens. With two bar ranges, positions up to the boundary get range 0 and
// those from its upper side on get 1.
int CAbutTWallInfo::NumberShearPositions(CWallPositionListRoot& list) const {
    // With no bar ranges the number starts at -1, for which GetShearBarRange returns null.
    std::int32_t range = m_shearBarRanges.empty() ? -1 : 0;
    std::int32_t segment = 0;
    for (std::size_t i = 0; i < list.GetCount(); ++i) {
        CWallPositionBase* position = list.GetPosition(static_cast<std::ptrdiff_t>(i));
        if (position == nullptr) return 0;
        if (position->Has(WallKind::kChangeAbove)) ++segment;
        position->m_nSegment = segment;
        if (position->Has(WallKind::kBarRangeAbove)) ++range;
        position->m_nBarRange = range;
    }
    return 1;
}

CRcShearStArrInfo* CAbutTWallInfo::GetShearBarRange(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_shearBarRanges.size()) return nullptr;
    return m_shearBarRanges[static_cast<std::size_t>(index)].get();
}

// The list is not sorted here: the caller picks the index so that the start heights keep rising,
// as TrimShearBarRanges expects. Ranges from the index on move up by one.
void CAbutTWallInfo::InsertShearBarRange(std::unique_ptr<CRcShearStArrInfo> range, std::ptrdiff_t index) {
    if (range == nullptr || index < 0 || static_cast<std::size_t>(index) > m_shearBarRanges.size()) return;
    m_shearBarRanges.insert(m_shearBarRanges.begin() + index, std::move(range));
}

// Later ranges move down by one, so range numbers already given to positions are out of date until
// NumberShearPositions runs again.
void CAbutTWallInfo::DeleteShearBarRange(std::ptrdiff_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_shearBarRanges.size()) return;
    m_shearBarRanges.erase(m_shearBarRanges.begin() + index);
}

void CAbutTWallInfo::TrimShearBarRanges(double height) {
    // A range's first value is the height it starts at.
    while (!m_shearBarRanges.empty() && !(m_shearBarRanges.back()->m_dStoredValue < height))
        m_shearBarRanges.pop_back();
}

std::int32_t CAbutTWallInfo::HasShearFlag() const {
    for (const CWallSrListRoot& record : m_governingShear) {
        // A negative case number means that no governing case was found for the face, and its
        // check flag is then ignored.
        if (record.m_nShearCase >= 0 && record.m_nChecked != 0) return 1;
    }
    return 0;
}

// ---- summary

void CAbutTWallInfo::RebuildSummary() {
    m_nSummary = {};
    m_nWaterFlags = {};
    m_nCaseKindPresent = {};
    ResetAnyloadNumbers();
    if (m_nBendingDone == 0) return;
    const CWallMomentRoot* base = GetMomentRoot(0);
    if (base == nullptr) return;
    for (std::size_t i = 0; i < base->GetResultCount(); ++i) {
        const CRcResultBase* part = base->GetResult(static_cast<std::ptrdiff_t>(i), 1);
        if (part == nullptr) continue;
        // Kind 0 is a case without an inertia direction and kind 1 a case with one; the same
        // number selects the ordinary or the seismic water switch below.
        const int kind = part->GetInertiaDirection() != 0 ? 1 : 0;
        m_nCaseKindPresent[static_cast<std::size_t>(kind)] = 1;
        for (int s : {1, 0}) {
            if (part->GetAuxInt1(s) == 0) continue;
            // Side 1 carries the backfill's pressure, side 0 the surcharge soil's.
            // Computed pressures ignore the water level unless the record's switch for the case's
            // kind lets it act, so such a case is one without buoyancy; entered pressures keep a
            // block of their own per buoyancy state.
            const CEarthPressInfo& pressure = s == 1 ? m_backfill : m_surcharge;
            const std::int32_t waterWord = kind == 0 ? pressure.m_bWaterOrdinary : pressure.m_bWaterSeismic;
            const bool entered = pressure.m_nInputMethod == 1;
            // A case with buoyancy gets w = 1 if the pressures are entered, whatever the switch
            // says. If they are computed and the switch for its kind is 0, it falls under w = 0.
            const int w = part->GetBuoyancy() != 0 && (entered || waterWord != 0) ? 1 : 0;
            // The first index comes from the result's second word, not from s, which only selects
            // the words and the pressure record. A word other than 0 or 1 sets nothing, as
            // SetSummaryFlag ignores it.
            SetSummaryFlag(part->GetAuxInt2(s), kind, w, 1);
        }
        if (part->FindElement(ForceKind::WaterPressure) != nullptr) m_nWaterFlags[static_cast<std::size_t>(kind)] = 1;
        for (std::size_t a = 0; a < part->GetAnyloadCount(); ++a)
            m_anyloadNumbers.AddEntry(*part->GetAnyloadEntry(static_cast<std::ptrdiff_t>(a)));
    }
}

std::int32_t CAbutTWallInfo::GetSummaryFlag(int side, int kind, int w) const {
    // The indexes are tested here because operator[] of std::array does not check its bounds.
    auto in = [](int i) { return i == 0 || i == 1; };
    if (!in(side) || !in(kind) || !in(w)) return 0;
    return m_nSummary[static_cast<std::size_t>(side)][static_cast<std::size_t>(kind)][static_cast<std::size_t>(w)];
}

void CAbutTWallInfo::SetSummaryFlag(int side, int kind, int w, std::int32_t value) {
    auto in = [](int i) { return i == 0 || i == 1; };
    if (!in(side) || !in(kind) || !in(w)) return;
    m_nSummary[static_cast<std::size_t>(side)][static_cast<std::size_t>(kind)][static_cast<std::size_t>(w)] = value;
}

// ---- option names

const char* GetChangeHandlingName(int index, int edition) {
    if (edition < 0) edition = g_CodeEdition;
    static const char* const newer[] = {"計算上不要となる位置", "定着位置"};
    static const char* const older[] = {"計算上不要となる位置", "定着位置から逆算"};
    // The two editions differ only at index 1; index 0 has the same name in both.
    return edition >= 3 ? NameAt(newer, index) : NameAt(older, index);
}

// The positions in this table are the stored values of m_nCalcRange, so reordering it would rename
// the choice in existing data. A new entry also needs the count in kWallOptionRanges raised, or
// walls using it would be refused on loading.
const char* GetWallCalcRangeName(int index) {
    static const char* const names[] = {"柱中心高", "最高部高", "最低部高", "入力する"};
    return NameAt(names, index);
}

// Three names for the three values that loading accepts for m_nMomentMethod, in stored order.
const char* GetMomentMethodName(int index) {
    static const char* const names[] = {"逐次計算", "２つの直線分布", "１つの直線分布"};
    return NameAt(names, index);
}

const char* GetCutPositionName(int index) {
    static const char* const names[] = {"計算上不要となる位置", "定着位置から逆算した位置"};
    return NameAt(names, index);
}

}  // namespace abutment
