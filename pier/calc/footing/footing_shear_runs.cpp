// The shear checks of a footing check position at level 1 and level 2, and the runs over every
// shear list.

#include "pier/calc/calc_messages.h"
#include "pier/calc/footing/footing_check_runs.h"

#include "common/calc/footing/footing_shear_cases.h"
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

// The pier's answers for the shear span of a position (SetUpFootingShearSpan): the footing's
// height at its end, at H8 on a direct foundation the span (L − W/6)·u at level 1 and (L − W/20)·u
// at level 2, and from H14 a position at the outermost pile row counting as beyond it, one before
// the row taking no span limit.
FootingShearSpan SetUpShearSpan(const CTarvoPCalc& model, int section, int side, const CRcPosition& position, double d,
                                bool level1) {
    CFootingOption options;
    model.GetFootingOption(options);
    const double u = LengthPerMetre();
    FootingShearSpanSite site = FootingShearSpanSiteAt(side, level1, position, d);
    site.spanCorrection = options.Get(kFootShearSpanCorrection) != 0;
    site.spanLimit = options.Get(level1 ? kFootLevel1SpanLimit : kFootLevel2SpanLimit) != 0;
    site.direct = model.GetFoundationType() == 0;
    site.overhang = GetFootingOverhang(model, section);
    site.halfSupport = GetColumnWidth(model, section) / 2.0;
    if (site.direct) {
        double mid = 0.0;
        site.endThickness = GetFootingSectionHeight(model, section, -1.0, &mid, 1);
        const double width = model.GetFootingLength(GetFootingSectionDirection(section));
        site.directSpanH8 = (site.overhang - width / (level1 ? 6.0 : 20.0)) * u;
    } else {
        site.outerPileRow = GetOuterPileRowDistance(model, section);
        site.beyondPileRow = position.m_dReference >= site.outerPileRow;
        site.limitOffBeforePileRow = true;
    }
    return SetUpFootingShearSpan(site);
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

// A bending list of the level with an enabled position.
bool BendingChecked(const CTarvoPCalc& model, int section, int side, bool level1) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, 0, section, side, level1 ? 1 : 0);
    if (root == nullptr) return false;
    for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i)
        if (p->IsEnabled() != 0) return true;
    return false;
}

// Why a shear check finds no bars, naming the bending check it misses: the side of the bars, or
// the other side whose depth it takes, when that side's bending is not checked; else its bars.
std::string MissingBarsText(const CTarvoPCalc& model, int section, int side, bool level1) {
    const std::string name = std::string(level1 ? "" : "ﾚﾍﾞﾙ2地震時 ") + GetFootingSectionName(section, 1) + "･";
    for (const int s : {side, 1 - side})
        if (!BendingChecked(model, section, s, level1))
            return name + GetRebarSideName(s) + "の曲げﾓｰﾒﾝﾄに対する照査が未計算です\n参照する軸方向鉄筋が特定できません";
    return name + GetRebarSideName(side) + "の曲げﾓｰﾒﾝﾄに対する照査に軸方向鉄筋が設定されていません\n"
                                           "参照する軸方向鉄筋が特定できません";
}

// The shear check of a position at one level.
int RunPositionShear(CTarvoPCalc& model, int section, int side, CRcPosition& position, int silent, bool level1) {
    ShearBars bars;
    if (!FindShearBars(model, section, side, position, level1, bars)) {
        if (silent == 0) ShowCalcMessage(MissingBarsText(model, section, side, level1));
        return 0;
    }
    position.SetBarPositionIndex(static_cast<std::int32_t>(bars.reference.index));
    position.SetBarPositionSide(bars.reference.isLevel1);
    const FootingShearSpan span = SetUpShearSpan(model, section, side, position, bars.d, level1);

    const double level = GetMomentCollectLevel(model, section, side, -1.0, level1 ? 1 : 0, silent);
    const SectionForceOptions atPosition = SectionForceOptionsFor(model, side, level1 ? 1 : 0, position.m_dDistance, level);
    SectionForceOptions atFace = atPosition;
    atFace.offset = -1.0;
    SectionForceTables tables;
    CForceListRoot forces;
    CForceListRoot faceForces;
    const auto compute = level1 ? CalcFootingSectionForces : CalcLevel2FootingSectionForces;
    if (compute(model, &tables, section, atPosition, &forces) == 0) return 0;
    if (compute(model, nullptr, section, atFace, &faceForces) == 0) return 0;

    FootingShearInputs inputs;
    inputs.d = bars.d;
    inputs.as = bars.as;
    inputs.spanA = span.a;
    inputs.spanA1 = span.a1;
    inputs.spanA2 = span.a2;
    inputs.noCorrection = span.noCorrection;
    inputs.spanLimit = span.spanLimit;
    inputs.tables = &tables;
    inputs.forces = &forces;
    inputs.signForces = &faceForces;
    inputs.title = std::string(GetFootingSectionName(section, 1)) + ":" + GetRebarSideName(side);
    inputs.distanceFromFace = position.m_dDistance - GetColumnWidth(model, section) / 2.0;
    inputs.report = [](const char* text) { ShowCalcMessage(text); };
    return CheckFootingPositionShear(model.GetFootingMemberRecord(), position, side, inputs, silent, level1);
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
