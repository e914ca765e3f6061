// The allowable-stress checks of the cap beam: bending at the support section of a side and
// direction, and shear at every shear position of it.

#include "common/model/forces/force_list.h"
#include "common/model/units.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/positions/rc_moment_results.h"
#include "pier/model/beam/beam_check_sections.h"
#include "pier/model/beam/pier_beam_info.h"

#include <cmath>

namespace pier {

namespace {

// 1 when a stress keeps to its allowable; a value that is not a finite number fails.
std::int32_t Within(double stress, double allowable) {
    return std::isfinite(stress) && std::isfinite(allowable) && stress <= allowable ? 1 : 0;
}

// The stress flags of a bending result. Unjudged stresses (a corbel computed as a corbel only) are
// OK; in single reinforcement the compression bars are not judged. σs' is stored tension-positive,
// so the compressive stress is its magnitude.
void JudgeStresses(CRcBeamMomentResult& result, bool judge, bool single) {
    if (!judge) {
        result.m_nSigmaCOk = result.m_nSigmaSOk = result.m_nSigmaSCOk = 1;
        return;
    }
    result.m_nSigmaCOk = Within(result.m_dSigmaC, result.m_dSigmaCa);
    result.m_nSigmaSOk = Within(result.m_dSigmaS, result.m_dSigmaSa);
    result.m_nSigmaSCOk = single ? 1 : Within(std::fabs(result.m_dSigmaSC), result.m_dSigmaSaC);
}

}  // namespace

int CPierBeamInfo::CheckMoment(const CForceListRoot& forces, int side, int direction) {
    CPierBeamMomentRoot* root = GetMomentRoot(side, direction);
    if (root == nullptr || root->GetSection() == nullptr) return 0;
    CRcBase& section = *root->GetSection();
    const double As0 = FaceZeroTensionArea(section, m_member);

    CRcSectionCalc calc;
    calc.m_pSection = &section;
    const bool corbel = direction == 0 && m_bCorbel[At(side)] != 0;
    if (corbel) {
        // Required bars by the lever arm 0.85 d, or 0.85 H by the NEXCO guide.
        calc.m_nLeverArm = 1;
        calc.m_nFullHeightLever = m_nCorbelRule != 0 ? 1 : 0;
    }
    const bool judge = !(corbel && m_nCorbelScope == 0);
    const bool single = !(direction == 0 && m_nVerticalRebar == 1 && !corbel);

    std::int32_t computed = 0;
    std::int32_t failing = 0;
    for (std::size_t i = 0; i < root->GetResultCount(); ++i) {
        const auto index = static_cast<std::ptrdiff_t>(i);
        auto* result = dynamic_cast<CRcBeamMomentResult*>(root->GetResult(index, 1));
        const CForceList* caseForces = forces.GetAt(index);
        if (result == nullptr || caseForces == nullptr || GetCalcCase(direction, result->GetCaseIndex()) == nullptr)
            return 0;
        const double M = caseForces->m_dMx;
        result->SetMoment(M);
        result->SetCalculated(0);
        if (single && M < 0.0) continue;

        double sigmaCa = 0.0, sigmaCa2 = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
        m_member.GetAllowableStresses(*caseForces, sigmaCa, sigmaCa2, sigmaSa, sigmaSaC);
        result->m_dSigmaCa = sigmaCa;
        result->m_dSigmaSa = sigmaSa;
        result->m_dSigmaSaC = sigmaSaC;
        calc.m_dM = M;
        calc.m_dN = caseForces->m_dV;
        if (calc.CalcStresses(m_member, result) == 0) return 0;
        result->SetCalculated(1);
        ++computed;
        JudgeStresses(*result, judge, single);
        bool pass = result->IsOk() != 0;

        double required = 0.0;
        if (calc.CalcNeedAsForCases(m_member, nullptr, 0, M >= 0.0 ? 1 : 2, required, caseForces) == 0) return 0;
        if (corbel) {
            // The lever arm is kept in the answer's first free value for the report.
            result->m_dValue1 = 0.85 * (m_nCorbelRule == 0 ? section.GetEffectiveDepth(kFaceUpper) : section.GetHeight());
            if (required > As0) pass = false;
        }

        CRcNeedAs& need = result->m_needAs;
        need.m_dSigmaCa = sigmaCa;
        need.m_dSigmaCaN = sigmaCa2;
        need.m_dSigmaSa = sigmaSa;
        need.m_dSigmaSaC = sigmaSaC;
        need.m_dAsRequired = required;
        // The required-bar search left trial bars in the section's sums.
        section.CalcRebarSums(m_member, M);
        calc.m_dM = M;
        calc.m_dN = caseForces->m_dV;
        if (calc.CheckMinRebar(m_member, result) == 0) return 0;
        // The result's own test: its stresses and its minimum bars.
        if (result->IsOk() == 0 || result->GetCheckFlag() == 0) pass = false;

        result->m_nJudgement = pass ? 1 : 0;
        if (!pass) ++failing;
    }
    root->SetCalculatedCount(computed);
    root->SetNgCount(failing);
    root->MarkComputedCases();
    root->m_bAllPass = failing == 0 ? 1 : 0;

    if (m_bLevel2 != 0 && direction == 1 && CalcLevel2Moment(*root) == 0) return 0;
    m_shear[At(side)][At(direction)].SetEnabledFlag(0);
    return 1;
}

int CPierBeamInfo::CheckShear(CRcShearRebarData& work, int side, int direction, CBeamShearCheckSteps* steps) {
    // Without shear bars the required area is shown per 100 mm (SI) or 10 cm of the member.
    const double u = IsSI() ? 100.0 : 10.0;
    CPierBeamShearRoot* root = GetShearRoot(side, direction);
    CPierBeamMomentRoot* momentRoot = GetMomentRoot(side, direction);
    if (root == nullptr || momentRoot == nullptr || momentRoot->GetSection() == nullptr) return 0;
    CRcBase& momentSection = *momentRoot->GetSection();
    const double As0 = FaceZeroTensionArea(momentSection, m_member);
    work.ResetResults();
    work.m_nCurrentIndices[1] = side;
    root->m_nFailing = 0;

    std::int32_t failingPositions = 0;
    for (std::size_t j = 0; j < root->GetCount(); ++j) {
        CPierBeamShearPosition* position = root->GetItem(static_cast<std::ptrdiff_t>(j));
        if (position == nullptr) return 0;
        position->m_bPass = 1;
        CRcShearStArrInfo& bars = *position->GetShearArrangement();
        if (bars.GetSection() == nullptr) return 0;
        CRcStressCheckValues values;
        if (!SolveForCheckValues(*bars.GetSection(), m_member, values)) return 0;
        work.m_nCurrentIndices[2] = static_cast<std::int32_t>(j);
        work.m_dEdgeValues = {position->m_dAngle1, position->m_dAngle2};
        work.m_dAs = ShearSectionTensionArea(m_nRebarRatioRule, As0, *bars.GetSection(), momentSection);
        work.m_pArrangement = &bars;
        const bool withBars = position->m_bShearRebar != 0;
        if (steps != nullptr) steps->BeforePosition(j, *position, work);

        std::int32_t computed = 0;
        std::int32_t failing = 0;
        for (std::size_t k = 0; k < position->GetResultCount(); ++k) {
            auto* result = dynamic_cast<CRcBeamShearResult*>(position->GetResult(static_cast<std::ptrdiff_t>(k), 1));
            if (result == nullptr) return 0;
            result->SetCalculated(0);
            result->m_dAw = withBars ? bars.m_dAw : 0.0;
            if (result->GetSignValue() < 0.0) {
                // A case marked to repeat the last computed one takes over its forces.
                result->SetMoment(work.m_dM);
                result->m_dAxialForce = work.m_dN;
                result->SetShear(work.m_dS);
                continue;
            }
            work.m_dM = result->GetMoment();
            work.m_dN = result->m_dAxialForce;
            work.m_dS = result->GetShear();
            work.m_nCurrentIndices[0] = result->GetCaseIndex();
            if (steps != nullptr) steps->BeforeCase(j, k, work);
            if (work.CalcShearRebar(m_member, &values, result, withBars ? 1 : 0) == 0) return 0;
            result->SetCalculated(1);
            ++computed;
            const double tauM = result->m_dTauM;
            const bool pass = !((tauM > result->m_dTauA1 && result->m_dAwn > result->m_dAw) || tauM > result->m_dTauA2);
            result->m_nTauA1Ok = result->m_dTauA1 >= tauM ? 1 : 0;
            result->m_nTauA2Ok = result->m_dTauA2 >= tauM ? 1 : 0;
            if (!withBars) result->m_dAwn *= u;
            result->m_nJudgement = pass ? 1 : 0;
            if (!pass) ++failing;
        }
        position->SetCalculatedCount(computed);
        position->SetNgCount(failing);
        position->m_bLevel2Pass = 1;
        if (m_bLevel2 != 0 && direction == 1 && CalcLevel2Shear(momentRoot->GetBentBars(), *position) == 0) return 0;
        if (failing > 0 || position->m_bLevel2Pass == 0) {
            position->m_bPass = 0;
            ++failingPositions;
        }
        position->MarkComputedCases();
    }
    root->m_nFailing = failingPositions;
    root->m_bAllPass = failingPositions == 0 ? 1 : 0;
    for (std::size_t j = 0; j < root->GetCount(); ++j) {
        CRcShearStArrInfo& bars = *root->GetItem(static_cast<std::ptrdiff_t>(j))->GetShearArrangement();
        bars.m_nRequiredIndices = work.m_nRequiredIndices;
        bars.m_nMinimumIndices = work.m_nMinimumIndices;
    }
    return 1;
}

}  // namespace pier
