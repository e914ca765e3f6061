// The bending checks of a footing check position at level 1 (allowable stresses) and level 2 (yield
// moment).

#include "pier/calc/calc_messages.h"
#include "pier/calc/footing/footing_check_runs.h"

#include "common/calc/footing/footing_bending_cases.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/units.h"
#include "common/rc/check/rc_effective_width.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_moment_results.h"
#include "pier/calc/footing/footing_section_data.h"
#include "pier/calc/footing/footing_section_forces.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/product_titles.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <string>

namespace pier::calc {

namespace {

void ShowRunFailure(const char* text) {
    ShowCalcMessage(text);
}

using PositionForces = FootingCaseForces;

SectionForceOptions OptionsAt(const CTarvoPCalc& model, int side, int level1, const CRcPosition& position,
                              double level) {
    return SectionForceOptionsFor(model, side, level1, position.m_dDistance, level);
}

// The effective width of a spread rule: the column width across the section spread by a share of
// the effective depth, never beyond the footing edges; given: the full width.
void FillWidthRule(const CTarvoPCalc& model, int section, int mode, CRcEffectiveWidthInfo& rule) {
    rule.Reset();
    const double u = LengthPerMetre();
    double plus = 0.0, minus = 0.0;
    GetMemberWidth(model, section, 1, 0.0, 0, &plus, &minus);
    const int across = GetFootingSectionDirection(section) == 0 ? 1 : 0;
    const double column = GetStructDimension(model, across, 0) * u;
    rule.m_nWidthMode = mode;
    rule.m_nDepthRule = 1;
    rule.m_dGivenWidth = GetSectionFullWidth(model, section);
    rule.m_dColumnWidth = column;
    rule.m_dHalfWidth = column / 2.0;
    rule.m_dEdgeDistance1 = plus;
    rule.m_dEdgeDistance2 = minus;
}

// The companion list's position at the position's distance; null when there is none.
const CRcPosition* CompanionAt(const CCheckPositionRoot* companion, double distance) {
    if (companion == nullptr) return nullptr;
    for (std::ptrdiff_t i = 0; const CRcPosition* p = companion->GetPosition(i); ++i)
        if (std::fabs(p->m_dDistance - distance) < CCheckPositionRoot::kMergeTolerance) return p;
    return nullptr;
}

std::string DesignName(int section, int side) {
    return std::string(GetFootingSectionName(section, 1)) + "･" + GetRebarSideName(side);
}

}  // namespace

int RunBendingCheck(CTarvoPCalc& model, int section, int side, CRcPosition& position,
                    const CCheckPositionRoot* companion, const CCheckPositionRoot* list) {
    const double level = GetPositionCollectLevel(model, section, side, position, 1, 0, list);
    PositionForces forces;
    if (CalcFootingSectionForces(model, &forces.tables, section, OptionsAt(model, side, 1, position, level), &forces.lists) == 0)
        return 0;
    CRcBentStArrInfo* bars = position.GetBentBarArrangement();
    if (bars == nullptr || bars->GetSection() == nullptr) return 0;
    CFootingOption options;
    model.GetFootingOption(options);
    const int input = options.Get(kFootDimensionInput);
    double width = input == 2 ? position.m_dB : GetMemberWidth(model, section, side, position.m_dH, 0, nullptr, nullptr);
    CRcEffectiveWidthInfo rule;
    bool follows = false;
    if (side == 1) {
        const int lowerWidth = options.Get(kFootLowerTensionWidth);
        FillWidthRule(model, section, lowerWidth != 0 ? 1 : 3, rule);
        follows = input != 2 && lowerWidth == 0;
    } else {
        const CRcPosition* lower = g_CodeEdition <= 3 ? CompanionAt(companion, position.m_dDistance) : nullptr;
        if (lower != nullptr && input != 2)
            width = GetMemberWidth(model, section, side, position.m_dH - (lower->m_dH - lower->m_dD), 0, nullptr, nullptr);
        const int upperWidth = options.Get(kFootUpperTensionWidth);
        FillWidthRule(model, section, upperWidth == 1 ? 2 : (upperWidth == 2 ? 1 : 0), rule);
        follows = input != 2 && upperWidth == 1 && (lower == nullptr || g_CodeEdition > 3);
    }
    if (ArrangeFootingPositionBars(model.GetFootingMemberRecord(), *bars, forces, DesignName(section, side), side, position,
                                   width, follows ? &rule : nullptr, true) == 0)
        return 0;
    if (EvaluateFootingAllowableStresses(model.GetFootingMemberRecord(), position, forces, side) == 0) {
        ShowRunFailure("曲げに対する照査に失敗しました");
        return 0;
    }
    return 1;
}

int RunEqBendingCheck(CTarvoPCalc& model, int section, int side, CRcPosition& position,
                      const CCheckPositionRoot* companion, int storedOnly, const CCheckPositionRoot* list) {
    CRcBentStArrInfo* bars = position.GetBentBarArrangement();
    if (bars == nullptr || bars->GetSection() == nullptr) return 0;
    if (storedOnly != 0 && storedOnly != kEqBendingKeepBars) {
        SpreadFirstYieldResult(position);
        return EvaluateFootingYieldMoments(model.GetFootingMemberRecord(), position, side);
    }
    const double level = GetPositionCollectLevel(model, section, side, position, 0, 0, list);
    PositionForces forces;
    if (CalcLevel2FootingSectionForces(model, &forces.tables, section, OptionsAt(model, side, 0, position, level),
                                       &forces.lists) == 0) {
        ShowRunFailure("作用力の計算に失敗しました");
        return 0;
    }
    CFootingOption options;
    model.GetFootingOption(options);
    const int input = options.Get(kFootDimensionInput);
    double width = GetMemberWidth(model, section, side, position.m_dH, 1, nullptr, nullptr);
    CRcEffectiveWidthInfo rule;
    bool follows = false;
    if (side == 0) {
        const int upperWidth = options.Get(kFootUpperTensionWidth);
        const CRcPosition* lower = g_CodeEdition <= 3 ? CompanionAt(companion, position.m_dDistance) : nullptr;
        if (lower != nullptr && input != 2) {
            const CRcPosition* first = companion->GetPosition(0);
            width = GetMemberWidth(model, section, side, position.m_dH - (first->m_dH - first->m_dD), 1, nullptr, nullptr);
        } else {
            FillWidthRule(model, section, upperWidth == 1 ? 4 : (upperWidth == 2 ? 1 : 0), rule);
            follows = upperWidth == 1 && input != 2;
        }
    }
    if (input == 2) width = position.m_dB;
    if (storedOnly == kEqBendingKeepBars)
        BuildFootingDesignForces(forces, bars->GetSection()->SetDirection(0));
    else if (ArrangeFootingPositionBars(model.GetFootingMemberRecord(), *bars, forces, DesignName(section, side), side, position, width, follows ? &rule : nullptr) == 0)
        return 0;
    if (AddFootingYieldResults(position, forces) == 0) return 0;
    return EvaluateFootingYieldMoments(model.GetFootingMemberRecord(), position, side);
}

}  // namespace pier::calc
