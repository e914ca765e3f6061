// The checks of one footing check position of the abutment: bending at level 1 by allowable
// stresses and at level 2 by the yield moment, shear at level 1 with the stirrup dialog and at level
// 2 by the shear capacity.

#include "abutment/calc/footing/footing_check_runs.h"

#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/calc/footing/section_force_tables.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/calc/footing/footing_bending_cases.h"
#include "common/calc/footing/footing_shear_cases.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/units.h"
#include "common/rc/check/rc_effective_width.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/footing_bending_choice.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_base.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <string>

namespace abutment::calc {

namespace {

void ShowFootingCheckFailure(const char* text) {
    platform::Messages().Show(text, GetProgramTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

// The footing member with the member state and rebar check position of the footing options and the
// minimum-rebar rule of the program options (page "最小鉄筋量"), the rule the engineer edits; the
// footing options' own rule word is only what files before 4.00 kept it in.
CRcMember& PreparedFootingMember(CTarvoACalc& model) {
    model.SyncFootingMaterial();
    return model.GetFootingMemberRecord();
}

// The forces of every level-1 case at x (the wall face below -0.0001) into forces.lists and
// forces.tables, each case sum carrying its load case's increase factor for the allowables. For a
// shear check the piles' horizontal reactions and head moments follow "せん断照査に用いる作用力
// (ﾚﾍﾞﾙ1地震)": with "鉛直力による作用力のみ" only the vertical reactions act, as the footing
// chapter prints them for a shear position.
int CalcFootingCaseForces(CTarvoACalc& model, int section, int side, double x, double level, FootingCaseForces& forces,
                          int shear = 0) {
    FootingTableRequest request;
    request.section = section;
    request.lowerTension = side != 0 ? 1 : 0;
    request.x = x;
    request.referenceD = level;
    request.referenceE = level;
    request.pileOption = shear;
    forces.tables.Clear();
    forces.lists.RemoveAll();
    if (BuildFootingForceTables(model, TablesOf(forces.tables, 0), request, &forces.lists) == 0) return 0;
    const int direction = GetFootingSectionDirection(section);
    for (std::ptrdiff_t i = 0; CForceList* list = forces.lists.GetAt(i); ++i) {
        const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, list->m_nCaseIndex);
        if (loadCase == nullptr) return 0;
        list->m_dCaseFactor = loadCase->m_dIncreaseFactor;
    }
    return 1;
}

std::string FootingBendingTitle(int section, int side) {
    return std::string(GetFootingSectionName(section, 1)) + "･" + GetRebarSideName(side);
}


// The abutment's answers for the shear span of a position (SetUpFootingShearSpan): the footing's
// thickness at its end, at H8 on a direct foundation the span (L − W/6)·u at both levels, and from
// H14 a position beyond the outermost pile row when that row lies nearer the wall.
FootingShearSpan SetUpAbutmentShearSpan(const CTarvoACalc& model, int section, int side, const CRcPosition& position,
                                        double d, bool level1) {
    const CFootingOption& options = model.GetFootingOptionRecord();
    const double u = LengthPerMetre();
    FootingShearSpanSite site = FootingShearSpanSiteAt(side, level1, position, d);
    site.spanCorrection = options.Get(kFootShearSpanCorrection) != 0;
    site.spanLimit = options.Get(level1 ? kFootLevel1SpanLimit : kFootLevel2SpanLimit) != 0;
    site.direct = model.GetFoundationType() == 0;
    site.overhang = GetFootingEdgeDistance(model, section);
    site.halfSupport = GetWallWidth(model, section <= 1 ? 1 : 0) / 2.0;
    if (site.direct) {
        double mid = 0.0;
        site.endThickness = GetSectionThickness(model, section, -1.0, &mid, 1);
        site.directSpanH8 = (site.overhang - model.GetFootingLength(GetFootingSectionDirection(section)) / 6.0) * u;
    } else {
        site.outerPileRow = GetOuterPileRowDistance(model, section);
        site.beyondPileRow = site.outerPileRow < position.m_dReference;
    }
    return SetUpFootingShearSpan(site);
}

int RunFootingBendingCheckOnce(CTarvoACalc& model, int section, int side, CRcPosition& position,
                               const CCheckPositionRoot* root, const CCheckPositionRoot* list) {
    const double level = GetBendingCollectHeight(model, section, side, -1.0, 1, 1, list);
    FootingCaseForces forces;
    if (CalcFootingCaseForces(model, section, side, position.m_dDistance, level, forces) == 0) return 0;
    CRcBentStArrInfo* bars = position.GetBentBarArrangement();
    if (bars == nullptr) return 0;

    const CFootingOption& options = model.GetFootingOptionRecord();
    const int dimensions = options.Get(kFootMemberDimensions);
    const int upperWidth = options.Get(kFootUpperTensionWidth);
    const int lowerWidth = options.Get(kFootLowerTensionWidth);
    double left = 0.0, right = 0.0;
    double width = dimensions == 2 ? position.m_dB
                                   : GetFootingEffectiveWidth(model, section, side, position.m_dH, 0, &left, &right);
    // The upper bars under the older editions take the depth of the governing switched-on position.
    bool positionUsed = false;
    if (side == 0 && g_CodeEdition <= 3 && dimensions != 2 && root != nullptr) {
        const std::ptrdiff_t at = root->FindPositionAt(position.m_dDistance);
        if (const CRcPosition* governing = at >= 0 ? root->GetPosition(at) : nullptr) {
            positionUsed = true;
            width = GetFootingEffectiveWidth(model, section, side, position.m_dH - (governing->m_dH - governing->m_dD), 0,
                                             &left, &right);
        }
    }
    const double u = LengthPerMetre();
    const double wall = GetWallWidth(model, section <= 1 ? 1 : 0) * u;
    CRcEffectiveWidthInfo rule;
    rule.Reset();
    rule.m_nDepthRule = side;
    rule.m_nWidthMode = side == 0 ? (upperWidth == 1 ? 2 : (upperWidth == 2 ? 1 : 0)) : (lowerWidth != 0 ? 1 : 3);
    rule.m_dColumnWidth = wall;
    rule.m_dHalfWidth = wall / 2.0;
    rule.m_dGivenWidth = GetFootingSectionWidth(model, section);
    rule.m_dEdgeDistance1 = left;
    rule.m_dEdgeDistance2 = right;
    const bool handOver = dimensions != 2 && (side == 0 ? upperWidth == 1 && (!positionUsed || g_CodeEdition >= 4)
                                                        : lowerWidth == 0);

    CRcMember& member = PreparedFootingMember(model);
    if (ArrangeFootingPositionBars(member, *bars, forces, FootingBendingTitle(section, side), side, position, width,
                                   handOver ? &rule : nullptr, true) == 0)
        return 0;
    if (EvaluateFootingAllowableStresses(member, position, forces, side) == 0) {
        ShowFootingCheckFailure("曲げに対する照査に失敗しました");
        return 0;
    }
    return 1;
}

// The forces of every level-2 case of the section's direction at x (a pile foundation only); for a
// shear check the pile-head forces follow "せん断照査に用いる作用力" of level 2.
int CalcFootingEqCaseForces(CTarvoACalc& model, int section, int side, double x, double level,
                            FootingCaseForces& forces, int shear = 0) {
    FootingTableRequest request;
    request.section = section;
    request.lowerTension = side != 0 ? 1 : 0;
    request.x = x;
    request.referenceD = level;
    request.referenceE = level;
    request.pileOption = shear;
    forces.tables.Clear();
    forces.lists.RemoveAll();
    return CalcFootingSectionForces(model, TablesOf(forces.tables, 0), request, &forces.lists) != 0 ? 1 : 0;
}

// Level 1 on the bars as they stand: the forces again, then the case loop.
int RecheckFootingBendingOnce(CTarvoACalc& model, int section, int side, CRcPosition& position) {
    CRcBentStArrInfo* bars = position.GetBentBarArrangement();
    if (bars == nullptr || bars->GetSection() == nullptr) return 0;
    const double level = GetBendingCollectHeight(model, section, side, -1.0, 1, 1);
    FootingCaseForces forces;
    if (CalcFootingCaseForces(model, section, side, position.m_dDistance, level, forces) == 0) return 0;
    BuildFootingDesignForces(forces, bars->GetSection()->SetDirection(0));
    return EvaluateFootingAllowableStresses(PreparedFootingMember(model), position, forces, side);
}

int RunFootingEqBendingCheckOnce(CTarvoACalc& model, int section, int side, CRcPosition& position,
                                 const CCheckPositionRoot* lower, int mode, const CCheckPositionRoot* list) {
    CRcBentStArrInfo* bars = position.GetBentBarArrangement();
    if (bars == nullptr || bars->GetSection() == nullptr) return 0;
    CRcMember& member = PreparedFootingMember(model);
    if (mode == kEqBendingFromStored) {
        SpreadFirstYieldResult(position);
        return EvaluateFootingYieldMoments(member, position, side);
    }
    const bool quiet = mode == kEqBendingKeepBars;
    const double level = GetBendingCollectHeight(model, section, side, -1.0, 0, 1, list);
    FootingCaseForces forces;
    if (CalcFootingEqCaseForces(model, section, side, position.m_dDistance, level, forces) == 0) {
        if (!quiet)
            platform::ShowMessage("作用力の計算に失敗しました", platform::MessageIcon::None, platform::MessageButtons::Ok);
        return 0;
    }
    if (quiet) {
        BuildFootingDesignForces(forces, bars->GetSection()->SetDirection(0));
    } else {
        // The section keeps the position's entered width, except for the upper bars while the width
        // is not entered: under the older editions the effective width over the depth left by the
        // lower bars' switched-on position, else with "壁幅＋有効高" the level-2 effective width
        // (wall + 1.5·d), the design then following the bars it chooses.
        const CFootingOption& options = model.GetFootingOptionRecord();
        const bool entered = options.Get(kFootMemberDimensions) == 2;
        const bool wallPlusDepth = options.Get(kFootUpperTensionWidth) == 1;
        double width = position.m_dB;
        double left = 0.0, right = 0.0;
        bool handOver = false;
        if (side == 0 && !entered) {
            const CRcPosition* first = lower != nullptr && lower->GetPositionCount(1) > 0 ? lower->GetPosition(0) : nullptr;
            if (g_CodeEdition <= 3 && first != nullptr) {
                width = GetFootingEffectiveWidth(model, section, side, position.m_dH - (first->m_dH - first->m_dD), 1,
                                                 &left, &right);
            } else if (wallPlusDepth) {
                width = GetFootingEffectiveWidth(model, section, side, position.m_dH, 1, &left, &right);
                handOver = true;
            }
        }
        const double u = LengthPerMetre();
        const double wall = GetWallWidth(model, section <= 1 ? 1 : 0) * u;
        CRcEffectiveWidthInfo rule;
        rule.Reset();
        rule.m_nDepthRule = side;
        rule.m_nWidthMode = 4;
        rule.m_dColumnWidth = wall;
        rule.m_dHalfWidth = wall / 2.0;
        rule.m_dGivenWidth = GetFootingSectionWidth(model, section);
        rule.m_dEdgeDistance1 = left;
        rule.m_dEdgeDistance2 = right;
        if (ArrangeFootingPositionBars(member, *bars, forces, FootingBendingTitle(section, side), side, position, width,
                                       handOver ? &rule : nullptr) == 0)
            return 0;
    }
    if (AddFootingYieldResults(position, forces) == 0 || EvaluateFootingYieldMoments(member, position, side) == 0) {
        if (!quiet) ShowFootingCheckFailure("曲げに対する照査に失敗しました");
        return 0;
    }
    return 1;
}

// The shear check of a position at level 1 (every stability result's case, τm against the
// allowables) or level 2 (every level-2 case, the shear capacity with the bars' yield strength).
int RunFootingShearCheckOnce(CTarvoACalc& model, int section, int side, CRcPosition& position, int quiet,
                             bool level1) {
    const CFootingOption& options = model.GetFootingOptionRecord();
    const int edition = g_CodeEdition;
    // The wall-end depth enters the span correction when "せん断ｽﾊﾟﾝによる補正" is on (not for the
    // upper bars under edition 3): from the lower bars' wall-end position before edition 4.
    const bool corrected = options.Get(kFootShearSpanCorrection) != 0 && !(edition == 3 && side == 0);
    FootingBendingReference reference;
    const int otherLayer = edition < 4 ? 1 : side;
    const int skipOther = corrected ? 0 : 1;
    const double wallEnd =
        level1 ? GetShearBendingSection(model, section, side, otherLayer, position.m_dDistance, reference, skipOther)
               : GetEqShearBendingSection(model, section, side, otherLayer, position.m_dDistance, reference, skipOther);
    if (wallEnd < 0.0 || reference.index < 0 || reference.section == nullptr) return 0;
    position.SetBarPositionIndex(static_cast<std::int32_t>(reference.index));
    position.SetBarPositionSide(reference.isLevel1);
    const CRcBase& bending = *reference.section;
    const double area = bending.GetFaceBarArea(0);
    if (!(area > 0.0)) return 0;
    FootingShearInputs inputs;
    inputs.d = wallEnd > 0.0 ? wallEnd : bending.GetHeight() - bending.GetFaceBarCentroid(0);
    const double width = bending.GetWidth();
    inputs.as = width > 0.0 ? area / width * position.m_dB : area;
    const FootingShearSpan span = SetUpAbutmentShearSpan(model, section, side, position, inputs.d, level1);
    inputs.spanA = span.a;
    inputs.spanA1 = span.a1;
    inputs.spanA2 = span.a2;
    inputs.noCorrection = span.noCorrection;
    inputs.spanLimit = span.spanLimit;

    const int level = level1 ? 1 : 0;
    const double height = GetBendingCollectHeight(model, section, side, -1.0, level, 1);
    FootingCaseForces forces;
    const int computed = level1 ? CalcFootingCaseForces(model, section, side, position.m_dDistance, height, forces, 1)
                                : CalcFootingEqCaseForces(model, section, side, position.m_dDistance, height, forces, 1);
    if (computed == 0) return 0;
    CForceListRoot faceForces;
    if (CalcWallFaceForces(model, section, side, -1.0, level, quiet, nullptr, faceForces) == 0) return 0;
    // "せん断照査方向判定用ﾓｰﾒﾝﾄ位置": 0 the wall end, 1 the check position itself.
    inputs.tables = &forces.tables;
    inputs.forces = &forces.lists;
    inputs.signForces = options.Get(kFootShearDirectionMoment) == 1 ? &forces.lists : &faceForces;
    inputs.title = std::string(GetFootingSectionName(section, 1)) + ":" + GetRebarSideName(side);
    inputs.distanceFromFace = position.m_dReference;
    inputs.report = [](const char* text) { ShowFootingCheckFailure(text); };
    return CheckFootingPositionShear(PreparedFootingMember(model), position, side, inputs, quiet, level1);
}

}  // namespace

// A failed check gives the position back what it held: a loop failing half-way must not leave some
// cases recomputed under the old verdict and counts.
int CalcFootingBendingCheck(CTarvoACalc& model, int section, int side, CRcPosition& position,
                            const CCheckPositionRoot* root, const CCheckPositionRoot* list) {
    return RunKeepingPositionOnFailure(
        position, [&] { return RunFootingBendingCheckOnce(model, section, side, position, root, list); });
}

int CalcFootingEqBendingCheck(CTarvoACalc& model, int section, int side, CRcPosition& position,
                              const CCheckPositionRoot* lower, int mode, const CCheckPositionRoot* list) {
    return RunKeepingPositionOnFailure(
        position, [&] { return RunFootingEqBendingCheckOnce(model, section, side, position, lower, mode, list); });
}

int RecheckFootingBending(CTarvoACalc& model, int section, int side, CRcPosition& position) {
    return RunKeepingPositionOnFailure(position,
                                       [&] { return RecheckFootingBendingOnce(model, section, side, position); });
}

int RecheckFootingCheckLists(CTarvoACalc& model, int shear, int level1) {
    const int sections = level1 != 0 ? CTarvoACalc::kFootingSectionCount : CTarvoACalc::kFootingEqSectionCount;
    int failed = 0;
    for (int section = 0; section < sections; ++section) {
        const CCheckPositionRoot* lower = GetFootingCheckRoot(model, 0, section, 1, level1);
        for (int side = 0; side < 2; ++side) {
            CCheckPositionRoot* root = GetFootingCheckRoot(model, shear, section, side, level1);
            if (root == nullptr) continue;
            for (std::ptrdiff_t i = 0; CRcPosition* position = root->GetPosition(i); ++i) {
                if (position->IsEnabled() == 0 || position->GetResultCount() == 0) continue;
                int done = 0;
                if (shear != 0)
                    done = level1 != 0 ? CalcFootingShearCheck(model, section, side, i, *position, 1)
                                       : CalcFootingEqShearCheck(model, section, side, *position, 1);
                else
                    done = level1 != 0 ? RecheckFootingBending(model, section, side, *position)
                                       : CalcFootingEqBendingCheck(model, section, side, *position, lower, kEqBendingKeepBars);
                if (done == 0) ++failed;
            }
        }
    }
    return failed;
}

int CalcFootingShearCheck(CTarvoACalc& model, int section, int side, std::ptrdiff_t index, CRcPosition& position,
                          int quiet) {
    (void)index;  // the position itself is handed in
    return RunKeepingPositionOnFailure(position,
                                       [&] { return RunFootingShearCheckOnce(model, section, side, position, quiet, true); });
}

int CalcFootingEqShearCheck(CTarvoACalc& model, int section, int side, CRcPosition& position, int quiet) {
    return RunKeepingPositionOnFailure(
        position, [&] { return RunFootingShearCheckOnce(model, section, side, position, quiet, false); });
}

}  // namespace abutment::calc
