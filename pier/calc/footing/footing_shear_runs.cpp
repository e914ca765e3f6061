// The shear checks of a footing check position at level 1 and level 2, and the runs over every
// shear list.

#include "pier/calc/calc_messages.h"
#include "pier/calc/footing/footing_check_runs.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/units.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_records.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/section/rc_base.h"
#include "pier/calc/footing/footing_bending_reference.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_check_dialogs.h"
#include "pier/calc/footing/footing_section_data.h"
#include "pier/calc/footing/footing_section_forces.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/model/beam/beam_check_sections.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/product_titles.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pier::calc {

namespace {

constexpr int kShearYieldKind = 5;  // σsy among the bar allowables
constexpr double kShearSpanTolerance = 0.00001;

void ShowShearFailure(const char* text, int silent) {
    if (silent != 0) return;
    ShowCalcMessage(text);
}

// Whether a case's shear is carried by the side's bars: the moment at the column face (the sign
// value the forces' pages print in brackets) tells which face the shear puts in tension. The
// moment at the position itself does not: at a pile row it is the small moment of what lies beyond
// the row, often of the other sign, although the pile reactions bend the footing the face's way.
bool ShearTensionOnSide(int side, double faceMoment) { return side == 0 ? faceMoment >= 0.0 : faceMoment <= 0.0; }

// The forces of one case into the shear work record, with the bars' allowable stress of the case
// (level 1, sigmaSy < 0) or the yield stress sigmaSy (level 2).
void LoadShearCase(const CRcMember& member, const CForceList& caseForces, double sigmaSy, CRcShearRebarData& work) {
    double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
    member.GetAllowableStresses(caseForces, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
    work.m_dSigmaSa = sigmaSy >= 0.0 ? sigmaSy : sigmaSa;
    work.m_dM = caseForces.m_dMx;
    work.m_dN = 0.0;
    work.m_dS = std::fabs(caseForces.m_dV);
}

// The shear span inputs of a position by the edition and the foundation.
struct ShearSpanSetup {
    double a = 0.0;           // shear span (section units); negative: not given
    bool noCorrection = false;
    bool spanLimit = true;
};

ShearSpanSetup SetUpShearSpan(const CTarvoPCalc& model, int section, int side, const CRcPosition& position,
                              double d, bool level1) {
    CFootingOption options;
    model.GetFootingOption(options);
    const double u = LengthPerMetre();
    const int edition = g_CodeEdition;
    const double overhang = GetFootingOverhang(model, section);
    ShearSpanSetup span;
    const bool correction = options.Get(kFootShearSpanCorrection) != 0 && (side == 1 || edition >= 4);
    span.noCorrection = edition < 3 ? true : !correction;
    span.spanLimit = options.Get(level1 ? kFootLevel1SpanLimit : kFootLevel2SpanLimit) != 0;
    if (edition < 3) span.a = position.m_dH;
    if (model.GetFoundationType() == 0) {
        const double width = model.GetFootingLength(GetFootingSectionDirection(section));
        if (edition < 3) {
            double mid = 0.0;
            span.a = GetFootingSectionHeight(model, section, -1.0, &mid, 1);
        } else if (edition == 3) {
            span.a = (overhang - width / (level1 ? 6.0 : 20.0)) * u;
            if (span.a < -kShearSpanTolerance) span.noCorrection = true;
        } else {
            span.a = -1.0;
            span.noCorrection = true;
        }
    } else {
        const double w = GetOuterPileRowDistance(model, section);
        const bool beyond = position.m_dReference >= w;
        if (edition >= 4) {
            if (beyond && w > 0.0) {
                span.a = w * u;
            } else {
                span.noCorrection = true;
                if (!beyond) span.spanLimit = false;
            }
        } else if (w <= 0.0) {
            span.noCorrection = true;
        } else if (edition >= 3) {
            span.a = w * u;
        }
    }
    if (edition >= 4 && side == 0) {
        const double halfColumn = GetColumnWidth(model, section) / 2.0;
        span.a = std::clamp(d / u, 0.0, halfColumn) * u;
    } else if (edition < 4 && (side == 0 || edition == 3)) {
        span.noCorrection = false;
    }
    return span;
}

// The bending position that supplies the bars, its effective depth (0 when none or without bars).
struct ShearBars {
    BendingReference reference;
    double d = 0.0;
    double as = 0.0;  // tension bars over the position's width
};

bool FindShearBars(const CTarvoPCalc& model, int section, int side, const CRcPosition& position, bool level1,
                   ShearBars& bars) {
    const double depth = level1 ? GetShearBendingSection(model, section, side, 1 - side, position.m_dDistance,
                                                         bars.reference, 0)
                                : GetEqShearBendingSection(model, section, side, 1 - side, position.m_dDistance,
                                                           bars.reference, 0);
    if (depth < 0.0 || bars.reference.section == nullptr) return false;
    const CRcBase& bending = *bars.reference.section;
    const double area = bending.GetFaceBarArea(0);
    if (!(area > 0.0)) return false;
    bars.d = depth > 0.0 ? depth : bending.GetHeight() - bending.GetFaceBarCentroid(0);
    const double width = bending.GetWidth();
    bars.as = width > 0.0 ? area / width * position.m_dB : area;
    return true;
}

// The shear check of a position at one level.
int RunPositionShear(CTarvoPCalc& model, int section, int side, CRcPosition& position, int silent, bool level1) {
    ShearBars bars;
    if (!FindShearBars(model, section, side, position, level1, bars)) return 0;
    position.SetBarPositionIndex(static_cast<std::int32_t>(bars.reference.index));
    position.SetBarPositionSide(bars.reference.isLevel1);
    const ShearSpanSetup span = SetUpShearSpan(model, section, side, position, bars.d, level1);

    const double level = GetMomentCollectLevel(model, section, side, -1.0, level1 ? 1 : 0, silent);
    SectionForceOptions atPosition;
    atPosition.offset = position.m_dDistance;
    atPosition.depth1 = atPosition.depth2 = level;
    SectionForceOptions atFace = atPosition;
    atFace.offset = -1.0;
    SectionForceTables tables;
    CForceListRoot forces;
    CForceListRoot faceForces;
    const auto compute = level1 ? CalcFootingSectionForces : CalcLevel2FootingSectionForces;
    if (compute(model, &tables, section, atPosition, &forces) == 0) return 0;
    if (compute(model, nullptr, section, atFace, &faceForces) == 0) return 0;

    CRcMember& member = model.GetFootingMemberRecord();
    CRcShearStArrInfo* stirrups = position.GetShearArrangement();
    if (stirrups == nullptr || stirrups->GetSection() == nullptr) return 0;
    CRcBase& shearSection = *stirrups->GetSection();
    shearSection.SetHeight(position.m_dH);
    shearSection.SetWidth(position.m_dB);
    CRcStressCheckValues values;
    if (!SolveForCheckValues(shearSection, member, values)) return 0;

    CRcShearRebarData work;
    work.ResetResults();
    work.m_dCover = position.m_dH - bars.d;
    work.m_dDo = bars.d;
    work.m_dA = span.a;
    work.m_nShearSpan = span.noCorrection ? 0 : 1;
    work.m_nLeverLimit = span.spanLimit ? 1 : 0;
    work.m_dAs = bars.as;
    work.m_dPt = bars.as / (position.m_dB * bars.d) * 100.0;
    position.SetBarRatio(work.m_dPt);
    work.m_dEdgeValues = {std::atan(position.GetSlopeLower()), std::atan(position.GetSlopeUpper())};
    work.m_dAllowFactor = position.GetIncreaseFactor() > 0.0 ? position.GetIncreaseFactor() : 1.0;
    work.m_pArrangement = stirrups;
    const double sigmaSy = member.m_material.m_rebarAllow.GetValue(kShearYieldKind);

    // The requirement over the cases.
    position.DeleteResults();
    for (std::ptrdiff_t i = 0; const CForceList* caseForces = forces.GetAt(i); ++i) {
        std::unique_ptr<CRcResultBase> made = position.CreateResult();
        auto* result = dynamic_cast<CRcBeamShearResult*>(made.get());
        if (result == nullptr) return 0;
        if (const CForceTableRoot* table = tables.GetAt(static_cast<std::size_t>(i))) result->CForceTableRoot::CopyFrom(*table);
        result->SetCaseIndex(caseForces->m_nCaseIndex);
        result->SetInertiaDirection(caseForces->m_nInertiaDirection);
        result->SetBuoyancy(caseForces->m_nBuoyancy);
        result->m_dIncreaseFactor = caseForces->m_dCaseFactor;
        const CForceList* face = faceForces.GetAt(i);
        result->SetSignValue(face != nullptr ? face->m_dMx : caseForces->m_dMx);
        // The design shear of the case stands on every case, checked on this side or not.
        result->SetShear(std::fabs(caseForces->m_dV));
        position.AddResult(std::move(made));
        if (!ShearTensionOnSide(side, result->GetSignValue())) continue;
        LoadShearCase(member, *caseForces, level1 ? -1.0 : sigmaSy, work);
        // Every level-2 case is seismic: from the third edition on its concrete takes τc on either
        // inertia side. The start side is stored as direction 0, which the shear routine would read
        // as an ordinary case and give τa1.
        if (!level1 && g_CodeEdition >= 3) result->m_nIncrease = 1;
        work.m_nCurrentIndices[0] = caseForces->m_nCaseIndex;
        if (work.CalcShearRebar(member, &values, result, 0) == 0) {
            ShowShearFailure("せん断力に対する照査に失敗しました", silent);
            return 0;
        }
    }

    if (silent == 0) {
        CRcShearArrangeDesign design;
        design.m_pMember = &member;
        design.m_data = work;
        design.m_strCaption = std::string(GetFootingSectionName(section, 1)) + ":" + GetRebarSideName(side);
        CRcChoiceList table;
        if (design.PrepareCandidates(table) == 0) {
            ShowShearFailure("せん断力に対する照査に失敗しました", silent);
            return 0;
        }
        FootingCheckDialogs* dialogs = GetFootingCheckDialogs();
        StirrupChoice choice{design.m_strCaption, work.m_dMaxRequiredArea, stirrups, &design,
                             position.m_dDistance - GetColumnWidth(model, section) / 2.0};
        if (dialogs == nullptr || dialogs->ConfirmStirrups(choice) != 1) return 0;
    }

    // The verdict of every case with the stirrups in place.
    std::int32_t checked = 0, failed = 0;
    for (std::ptrdiff_t i = 0; const CForceList* caseForces = forces.GetAt(i); ++i) {
        auto* result = dynamic_cast<CRcBeamShearResult*>(position.GetResult(i, 0));
        if (result == nullptr) return 0;
        result->SetCalculated(0);
        if (!ShearTensionOnSide(side, result->GetSignValue())) continue;
        LoadShearCase(member, *caseForces, level1 ? -1.0 : sigmaSy, work);
        result->m_dAw = stirrups->m_dAw;
        if (work.CalcShearRebar(member, &values, result, 1) == 0) {
            ShowShearFailure("せん断に対する照査に失敗しました", silent);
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

// The run of every shear list of one level.
int RunAllShear(CTarvoPCalc& model, bool level1) {
    CFootingOption options;
    model.GetFootingOption(options);
    const bool refreshData = level1 && options.Get(kFootDimensionInput) == 0;
    bool anyRan = false;
    for (int section = 0; section < 4; ++section) {
        const bool lowerNeeded =
            (level1 ? NeedsShearCheck(model, section, 1) : NeedsEqShearCheck(model, section, 1)) != 0;
        for (int side = 0; side < 2; ++side) {
            CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, side, level1 ? 1 : 0);
            if (root->GetPositionCount(0) == 0) continue;
            const bool needed = side == 0
                                    ? lowerNeeded && (level1 ? NeedsShearCheck(model, section, 0)
                                                             : NeedsEqShearCheck(model, section, 0)) != 0
                                    : lowerNeeded;
            if (!needed) {
                if (level1)
                    ResetShearRoot(model, section, side);
                else
                    ResetEqShearRoot(model, section, side);
                continue;
            }
            for (std::ptrdiff_t i = 0; CRcPosition* position = root->GetPosition(i); ++i) {
                if (position->IsEnabled() == 0) continue;
                if (refreshData) InitShearSectionData(model, *position, section, side, 1);
                const int done = level1 ? RunShearCheck(model, section, side, *position, 1)
                                        : RunEqShearCheck(model, section, side, *position, 1);
                if (done == 0) return 0;
            }
            root->UpdateEnabled();
            root->CountActivePositions();
            anyRan = anyRan || root->m_nCalculated != 0;
        }
    }
    if (level1) {
        model.SetCalcDone(CalcBit::FootingShear1, anyRan ? 1 : 0);
    } else if (anyRan) {
        model.SetCalcDone(CalcBit::FootingShear2, 1);
    } else {
        model.ClearCalcDone(CalcBit::FootingShear2 | CalcBit::FootingSlab);
    }
    return 1;
}

}  // namespace

int RunShearCheck(CTarvoPCalc& model, int section, int side, CRcPosition& position, int silent) {
    return RunPositionShear(model, section, side, position, silent, true);
}

int RunEqShearCheck(CTarvoPCalc& model, int section, int side, CRcPosition& position, int silent) {
    return RunPositionShear(model, section, side, position, silent, false);
}

int RunAllShearChecks(CTarvoPCalc& model) { return RunAllShear(model, true); }

int RunAllEqShearChecks(CTarvoPCalc& model) { return RunAllShear(model, false); }

}  // namespace pier::calc
