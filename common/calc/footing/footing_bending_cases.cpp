/*
 * Runs the bending checks of a footing position in two chains that share forces.design.
 * ArrangeFootingPositionBars builds that list on the way to choosing the bars, so it or
 * BuildFootingDesignForces must come first. At level 1 EvaluateFootingAllowableStresses then makes
 * and judges the results in one loop; at level 2 AddFootingYieldResults makes them and
 * EvaluateFootingYieldMoments judges them afterwards. Both levels count only the cases that put
 * the side's bars in tension and pass the counts to FinishFootingPosition.
 */
#include "common/calc/footing/footing_bending_cases.h"

#include "common/rc/check/rc_effective_width.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_moment_results.h"

#include <cmath>

void BuildFootingDesignForces(FootingCaseForces& forces, double factor) {
    // Clearing first lets the list be rebuilt for the same forces without doubled cases. Entry i
    // must stay the partner of entry i in forces.lists, since AddFootingCaseResult reads both with
    // one index.
    forces.design.RemoveAll();
    for (std::ptrdiff_t i = 0; const CForceList* list = forces.lists.GetAt(i); ++i) {
        CForceList design = *list;
        design.m_dMx = list->m_dMx * factor;
        design.m_dV = 0.0;
        design.m_nDirection = 0;
        forces.design.AddForceList(design);
    }
}

int ArrangeFootingPositionBars(CRcMember& member, CRcBentStArrInfo& bars, FootingCaseForces& forces,
                               const std::string& title, int side, CRcPosition& position, double width,
                               const CRcEffectiveWidthInfo* widthRule, bool minimumBars) {
    CRcBase* bendingSection = bars.GetSection();
    if (bendingSection == nullptr) return 0;
    bendingSection->SetHeight(position.m_dH);
    bendingSection->SetWidth(width);
    // SetDirection(0) turns the section to its own axes and its return value is the factor on M,
    // so the turn and the building of the design list belong together.
    BuildFootingDesignForces(forces, bendingSection->SetDirection(0));
    CRcArrangeDesign design;
    design.m_pMember = &member;
    design.m_pSections = {&bars, nullptr};
    design.m_nDirectionSelection = 1;
    design.m_nSectionSelection = 1;
    design.m_nSignFilter = side == 0 ? 1 : 2;
    design.m_strCaptions[0] = title;
    // The design holds a pointer to the list, not a copy, so forces must stay unchanged until the
    // selection ends.
    design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(0, 0)] = &forces.design;
    design.m_pEffectiveWidth = widthRule;
    if (minimumBars)
        design.m_failedBesidesStresses = [&member, &forces, side, &position](const CRcBase& shown, int face) {
            // The minimum bars are those of the tension face (face 0 the upper, 1 the lower bars).
            return face == side ? FootingBarsFailBesidesStresses(member, forces, side, position, shown) : std::string();
        };
    int cancelled = 0;
    // A cancel and a failure both come back as 0. By then the section already has the height and
    // width set above, but nothing has been written to the position.
    if (design.SelectArrangement(&cancelled) == 0) return 0;
    // The section goes back to its own axes before its height is read: a dialog may have turned it.
    bendingSection->SetDirection(0);
    position.m_dH = bendingSection->GetHeight();
    position.m_dD = bendingSection->GetEffectiveDepth(side == 0 ? 0 : 1);
    // The width the stresses are computed on (an effective width follows the chosen bars), so that
    // the position's B is the width its checks used.
    position.m_dB = bendingSection->GetMemberWidth();
    return 1;
}

// With no case checked, failed is 0 and the position counts as OK. An evaluation that breaks off
// does not get here, so it leaves the counts and verdict without an update.
void FinishFootingPosition(CRcPosition& position, std::int32_t checked, std::int32_t failed) {
    position.SetCalculatedCount(checked);
    position.SetNgCount(failed);
    position.SetEnabled(1, 0);
    position.m_nPositionOk = failed == 0 ? 1 : 0;
    position.MarkComputedCases();
}

namespace {

// One case at level 1 on the section: its allowable stresses, stresses, required bars and minimum
// bars into the result with their pass flags; 0 when a calculation fails.
int EvaluateFootingCase(CRcMember& member, CRcBase& section, const CForceList& forcesOfCase, int side,
                        CRcBeamMomentResult& result) {
    CRcSectionCalc calc;
    calc.m_pSection = &section;
    const double M = forcesOfCase.m_dMx;
    double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
    member.GetAllowableStresses(forcesOfCase, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
    result.m_dSigmaCa = sigmaCa;
    result.m_dSigmaSa = sigmaSa;
    result.m_dSigmaSaC = sigmaSaC;
    calc.m_dM = M;
    calc.m_dN = 0.0;
    if (calc.CalcStresses(member, &result) == 0) return 0;
    // The limits are inclusive: a stress of 8.0 against an allowable of 8.0 passes.
    result.m_nSigmaCOk = result.m_dSigmaC <= sigmaCa ? 1 : 0;
    result.m_nSigmaSOk = result.m_dSigmaS <= sigmaSa ? 1 : 0;
    double required = 0.0;
    if (calc.CalcNeedAsForCases(member, nullptr, 0, side == 0 ? 1 : 2, required, &forcesOfCase) == 0) return 0;
    CRcNeedAs& need = result.m_needAs;
    need.m_dSigmaCa = sigmaCa;
    need.m_dSigmaCaN = sigmaCaN;
    need.m_dSigmaSa = sigmaSa;
    need.m_dSigmaSaC = sigmaSaC;
    need.m_dAsRequired = required;
    section.CalcRebarSums(member, M);
    // Set again so that the minimum-bar check works on the case's moment, whatever the
    // required-bar calculation left in calc.
    calc.m_dM = M;
    return calc.CheckMinRebar(member, &result);
}

}  // namespace

const char* const kFootingMinimumBars = "最小鉄筋量";

std::string FootingBarsFailBesidesStresses(CRcMember& member, const FootingCaseForces& forces, int side,
                                           const CRcPosition& position, const CRcBase& shown) {
    // The evaluation turns the section and recalculates its bar sums, so it works on a clone and
    // leaves the section being shown alone.
    std::unique_ptr<CRcBase> section = shown.Clone();
    if (!section) return {};
    section->SetDirection(0);
    for (std::ptrdiff_t i = 0; const CForceList* forcesOfCase = forces.design.GetAt(i); ++i) {
        // A moment of exactly 0 counts for both sides.
        if (!FootingTensionOnSide(side, forcesOfCase->m_dMx)) continue;
        // This result serves the test alone and is dropped afterwards; it does not join the
        // position's results.
        std::unique_ptr<CRcResultBase> made = position.CreateResult();
        auto* result = dynamic_cast<CRcBeamMomentResult*>(made.get());
        // A calculation that fails is the run's to tell, after the choice.
        if (result == nullptr || EvaluateFootingCase(member, *section, *forcesOfCase, side, *result) == 0) return {};
        if (result->GetCheckFlag() == 0) return kFootingMinimumBars;
    }
    return {};
}

int EvaluateFootingAllowableStresses(CRcMember& member, CRcPosition& position, const FootingCaseForces& forces,
                                     int side) {
    CRcBentStArrInfo* bars = position.GetBentBarArrangement();
    if (bars == nullptr || bars->GetSection() == nullptr) return 0;
    CRcBase& section = *bars->GetSection();
    position.DeleteResults();
    std::int32_t checked = 0, failed = 0;
    for (std::ptrdiff_t i = 0; const CForceList* forcesOfCase = forces.design.GetAt(i); ++i) {
        auto* result = AddFootingCaseResult<CRcBeamMomentResult>(position, forces, i);
        if (result == nullptr) return 0;
        // The result is added before this test, so a case without tension on the side still has
        // one, with its forces but not marked as calculated, and result i stays with case i.
        if (!FootingTensionOnSide(side, forcesOfCase->m_dMx)) continue;
        if (EvaluateFootingCase(member, section, *forcesOfCase, side, *result) == 0) return 0;
        result->SetCalculated(1);
        ++checked;
        const bool pass = result->m_nSigmaCOk != 0 && result->m_nSigmaSOk != 0 && result->GetCheckFlag() != 0;
        result->m_nJudgement = pass ? 1 : 0;
        if (!pass) ++failed;
    }
    FinishFootingPosition(position, checked, failed);
    return 1;
}

int AddFootingYieldResults(CRcPosition& position, const FootingCaseForces& forces) {
    position.DeleteResults();
    for (std::ptrdiff_t i = 0; forces.design.GetAt(i) != nullptr; ++i)
        if (AddFootingCaseResult<CRcFootingYieldMomentInfo>(position, forces, i) == nullptr) return 0;
    return 1;
}

void SpreadFirstYieldResult(CRcPosition& position) {
    const auto* first = dynamic_cast<const CRcFootingYieldMomentInfo*>(position.GetResult(0, 0));
    if (first == nullptr) return;
    // A copy of the yield data part alone; assigning through the same base type below leaves each
    // result's moment and case number as they were.
    const RcYieldMomentData data = *first;
    for (std::size_t i = 1; i < position.GetResultCount(); ++i)
        if (auto* other = dynamic_cast<CRcFootingYieldMomentInfo*>(position.GetResult(static_cast<std::ptrdiff_t>(i), 0)))
            static_cast<RcYieldMomentData&>(*other) = data;
}

int EvaluateFootingYieldMoments(CRcMember& member, CRcPosition& position, int side) {
    CRcBentStArrInfo* bars = position.GetBentBarArrangement();
    if (bars == nullptr || bars->GetSection() == nullptr) return 0;
    CRcBase& section = *bars->GetSection();
    const int face = side == 0 ? 0 : 1;
    CRcSectionCalc calc;
    calc.m_pSection = &section;
    // The ratio belongs to the bars and not to a case, so one calculation before the loop serves
    // every result.
    section.CalcRebarRatio(face);
    const double ratio = section.GetFaceRebarRatio(face);
    std::int32_t checked = 0, failed = 0;
    for (std::size_t i = 0; i < position.GetResultCount(); ++i) {
        auto* result = dynamic_cast<CRcFootingYieldMomentInfo*>(position.GetResult(static_cast<std::ptrdiff_t>(i), 0));
        if (result == nullptr) return 0;
        const double M = result->GetMoment();
        // Cleared before the side test, so a case skipped on a repeated run does not keep an
        // earlier mark.
        result->SetCalculated(0);
        if (!FootingTensionOnSide(side, M)) continue;
        result->m_dSigmaSy = member.m_material.m_rebarAllow.GetValue(kSteelAllowYield);
        const double es = member.m_material.m_dSteelModulus;
        // A strength of 345 over a modulus of 200000 gives 0.001725; a modulus of 0 or less gives
        // strain 0 instead of a division by zero.
        result->m_dEpsSy = es > 0.0 ? result->m_dSigmaSy / es : 0.0;
        result->m_dD = section.GetEffectiveDepth(face);
        result->m_dAs = section.GetFaceBarArea(face);
        if (calc.CalcYieldState(member, result, nullptr, face) == 0) return 0;
        if (calc.CalcBalancedRebar(member, result, face) == 0) return 0;
        // The lower bars go with moments of 0 or less, so the magnitude is compared: -120 against
        // a yield moment of 150 passes.
        result->m_nMomentOk = std::fabs(M) <= result->m_dMy ? 1 : 0;
        result->m_nRatioOk = ratio <= result->m_dBalancedRatioHalf ? 1 : 0;
        result->SetCalculated(1);
        ++checked;
        const bool pass = result->m_nMomentOk != 0 && result->m_nRatioOk != 0;
        result->m_nJudgement = pass ? 1 : 0;
        if (!pass) ++failed;
    }
    FinishFootingPosition(position, checked, failed);
    return 1;
}
