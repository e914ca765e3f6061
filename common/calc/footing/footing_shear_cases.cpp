#include "common/calc/footing/footing_shear_cases.h"

#include "common/calc/footing/footing_check_dialogs.h"
#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_records.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/check/section_check_values.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_base.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr int kFootingShearYieldKind = 5;  // σsy among the bar allowables

void ReportFootingShearFailure(const FootingShearInputs& inputs, const char* text, int silent) {
    if (silent == 0 && inputs.report) inputs.report(text);
}

// Whether a case's shear is carried by the side's bars: the moment at the column face (the sign
// value the forces' pages print in brackets) tells which face the shear puts in tension. The
// moment at the position itself does not: at a pile row it is the small moment of what lies beyond
// the row, often of the other sign, although the pile reactions bend the footing the face's way.
bool FootingShearTensionOnSide(int side, double faceMoment) { return side == 0 ? faceMoment >= 0.0 : faceMoment <= 0.0; }

// The forces of one case into the shear work record, with the bars' allowable stress of the case
// (level 1, sigmaSy < 0) or the yield stress sigmaSy (level 2). At level 1 the concrete's τa1 takes
// the case's increase (1.5 in a seismic case of the older editions, as σsa does) times the
// position's own factor K, which the member-section dialog adds besides the load combination.
void LoadFootingShearCase(const CRcMember& member, const CForceList& caseForces, double sigmaSy, double positionFactor,
                          CRcShearRebarData& work) {
    double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
    member.GetAllowableStresses(caseForces, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
    const bool level1 = sigmaSy < 0.0;
    const double caseFactor = caseForces.m_dCaseFactor > 0.0 ? caseForces.m_dCaseFactor : 1.0;
    work.m_dAllowFactor = (level1 ? caseFactor : 1.0) * positionFactor;
    work.m_dSigmaSa = sigmaSy >= 0.0 ? sigmaSy : sigmaSa;
    work.m_dM = caseForces.m_dMx;
    work.m_dN = 0.0;
    work.m_dS = std::fabs(caseForces.m_dV);
}

}  // namespace

void SetDeepBeamSpans(double overhang, double endThickness, double outerPileRow, double& a1, double& a2) {
    const double u = LengthPerMetre();
    a1 = std::max(overhang * u - endThickness / 2.0, 0.0);
    a2 = outerPileRow > 0.0 ? outerPileRow * u : 0.0;
}

FootingShearSpanSite FootingShearSpanSiteAt(int side, bool level1, const CRcPosition& position, double d) {
    FootingShearSpanSite site;
    site.side = side;
    site.level1 = level1;
    site.positionHeight = position.m_dH;
    site.d = d;
    return site;
}

FootingShearSpan SetUpFootingShearSpan(const FootingShearSpanSite& site) {
    constexpr double kSpanTolerance = 0.00001;
    const int edition = g_CodeEdition;
    const double u = LengthPerMetre();
    FootingShearSpan span;
    span.noCorrection = edition < 3 || !(site.spanCorrection && (site.side == 1 || edition >= 4));
    span.spanLimit = site.spanLimit;
    if (edition < 3) {
        span.a = site.direct ? site.endThickness : site.positionHeight;
    } else if (site.direct) {
        if (edition == 3) {
            span.a = site.directSpanH8;
            // (L − W/n)·u not above 0: the column leaves no span beyond W/n, and the span factors
            // would take Cds = 0.4·a/do = 0. No correction, as where no pile row lies beyond the face.
            if (span.a <= kSpanTolerance) span.noCorrection = true;
        } else {
            span.a = -1.0;
            span.noCorrection = true;
        }
    } else if (edition == 3) {
        if (site.outerPileRow > 0.0)
            span.a = site.outerPileRow * u;
        else
            span.noCorrection = true;
    } else if (site.beyondPileRow && site.outerPileRow > 0.0) {
        span.a = site.outerPileRow * u;
    } else {
        span.noCorrection = true;
        if (!site.beyondPileRow && site.limitOffBeforePileRow) span.spanLimit = false;
    }
    if (edition >= 4 && site.side == 0) span.a = std::clamp(site.d / u, 0.0, site.halfSupport) * u;
    if (edition < 3) {
        if (site.side == 0 && site.level1) span.noCorrection = false;
        // span.a is here the footing's thickness at its end, d2.
        SetDeepBeamSpans(site.overhang, span.a, site.direct ? 0.0 : site.outerPileRow, span.a1, span.a2);
    }
    return span;
}

int CheckFootingPositionShear(CRcMember& member, CRcPosition& position, int side, const FootingShearInputs& inputs,
                              int silent, bool level1) {
    if (inputs.forces == nullptr || !(inputs.d > 0.0) || !(position.m_dB > 0.0)) return 0;
    CRcShearStArrInfo* stirrups = position.GetShearArrangement();
    if (stirrups == nullptr || stirrups->GetSection() == nullptr) return 0;
    CRcBase& shearSection = *stirrups->GetSection();
    shearSection.SetHeight(position.m_dH);
    shearSection.SetWidth(position.m_dB);
    CRcStressCheckValues values;
    if (!SolveForCheckValues(shearSection, member, values)) return 0;

    CRcShearRebarData work;
    work.ResetResults();
    work.m_dCover = position.m_dH - inputs.d;
    work.m_dDo = inputs.d;
    work.m_dA = inputs.spanA;
    work.m_dA1 = inputs.spanA1;
    work.m_dA2 = inputs.spanA2;
    work.m_nShearSpan = inputs.noCorrection ? 0 : 1;
    work.m_nLeverLimit = inputs.spanLimit ? 1 : 0;
    work.m_dAs = inputs.as;
    work.m_dPt = inputs.as / (position.m_dB * inputs.d) * 100.0;
    position.SetBarRatio(work.m_dPt);
    work.m_dEdgeValues = {std::atan(position.GetSlopeLower()), std::atan(position.GetSlopeUpper())};
    const double positionFactor = position.GetIncreaseFactor() > 0.0 ? position.GetIncreaseFactor() : 1.0;
    work.m_pArrangement = stirrups;
    const double sigmaSy = member.m_material.m_rebarAllow.GetValue(kFootingShearYieldKind);

    // The requirement over the cases.
    position.DeleteResults();
    for (std::ptrdiff_t i = 0; const CForceList* caseForces = inputs.forces->GetAt(i); ++i) {
        std::unique_ptr<CRcResultBase> made = position.CreateResult();
        auto* result = dynamic_cast<CRcBeamShearResult*>(made.get());
        if (result == nullptr) return 0;
        if (const CForceTableRoot* table = inputs.tables != nullptr ? inputs.tables->GetAt(static_cast<std::size_t>(i)) : nullptr)
            result->CForceTableRoot::CopyFrom(*table);
        result->SetCaseIndex(caseForces->m_nCaseIndex);
        result->SetInertiaDirection(caseForces->m_nInertiaDirection);
        result->SetBuoyancy(caseForces->m_nBuoyancy);
        result->m_dIncreaseFactor = caseForces->m_dCaseFactor;
        const CForceList* face = inputs.signForces != nullptr ? inputs.signForces->GetAt(i) : nullptr;
        result->SetSignValue(face != nullptr ? face->m_dMx : caseForces->m_dMx);
        // The design shear and moment of the case stand on every case, checked on this side or not:
        // a case the side leaves out prints its own moment beside the other rows' "-" (not 0.0).
        result->SetShear(std::fabs(caseForces->m_dV));
        result->SetMoment(caseForces->m_dMx);
        position.AddResult(std::move(made));
        if (!FootingShearTensionOnSide(side, result->GetSignValue())) continue;
        LoadFootingShearCase(member, *caseForces, level1 ? -1.0 : sigmaSy, positionFactor, work);
        // Every level-2 case is seismic: from the third edition on its concrete takes τc on either
        // inertia side. The start side is stored as direction 0, which the shear routine would read
        // as an ordinary case and give τa1.
        if (!level1 && g_CodeEdition >= 3) result->m_nIncrease = 1;
        work.m_nCurrentIndices[0] = caseForces->m_nCaseIndex;
        if (work.CalcShearRebar(member, &values, result, 0) == 0) {
            ReportFootingShearFailure(inputs, "せん断力に対する照査に失敗しました", silent);
            return 0;
        }
    }

    if (silent == 0) {
        CRcShearArrangeDesign design;
        design.m_pMember = &member;
        design.m_data = work;
        design.m_strCaption = inputs.title;
        CRcChoiceList table;
        if (design.PrepareCandidates(table) == 0) {
            ReportFootingShearFailure(inputs, "せん断力に対する照査に失敗しました", silent);
            return 0;
        }
        FootingCheckDialogs* dialogs = GetFootingCheckDialogs();
        StirrupChoice choice{design.m_strCaption, work.m_dMaxRequiredArea, stirrups, &design,
                             inputs.distanceFromFace};
        if (dialogs == nullptr || dialogs->ConfirmStirrups(choice) != 1) return 0;
    }

    // The verdict of every case with the stirrups in place.
    std::int32_t checked = 0, failed = 0;
    for (std::ptrdiff_t i = 0; const CForceList* caseForces = inputs.forces->GetAt(i); ++i) {
        auto* result = dynamic_cast<CRcBeamShearResult*>(position.GetResult(i, 0));
        if (result == nullptr) return 0;
        result->SetCalculated(0);
        if (!FootingShearTensionOnSide(side, result->GetSignValue())) continue;
        LoadFootingShearCase(member, *caseForces, level1 ? -1.0 : sigmaSy, positionFactor, work);
        result->m_dAw = stirrups->m_dAw;
        if (work.CalcShearRebar(member, &values, result, 1) == 0) {
            ReportFootingShearFailure(inputs, "せん断に対する照査に失敗しました", silent);
            return 0;
        }
        result->SetCalculated(1);
        ++checked;
        bool pass = true;
        if (level1) {
            result->m_nTauA1Ok = result->m_dTauM <= result->m_dTauA1 ? 1 : 0;
            result->m_nTauA2Ok = result->m_dTauM <= result->m_dTauA2 ? 1 : 0;
            pass = (result->m_nTauA1Ok != 0 || stirrups->m_dAw >= result->m_dAwn) && result->m_nTauA2Ok != 0;
        } else {
            pass = result->m_dCapacityTotal >= work.m_dS;
        }
        result->m_nJudgement = pass ? 1 : 0;
        if (!pass) ++failed;
    }
    position.SetCalculatedCount(checked);
    position.SetNgCount(failed);
    position.SetEnabled(1, 0);
    position.m_nPositionOk = failed == 0 ? 1 : 0;
    position.MarkComputedCases();
    return 1;
}

