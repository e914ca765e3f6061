/*
 * Shows the options, allowable values and results of the direct foundation's stability check, and
 * runs that check. The three forms read the same safety record in the model, so an option such as
 * the bearing check also decides which allowable values are enabled and which results are shown.
 * The first two forms redraw after their dialog reports a change. The third calculates the forces,
 * lets the user confirm the bearing factors where the record asks for it, checks the foundation,
 * and then turns the summaries into one page per direction.
 */
#include "abutment/ui/forms/stability/stability_forms.h"

#include <optional>
#include <string>

#include "abutment/calc/stability/direct_foundation_checks.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/calc/stability/stability_run_snapshot.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/stability/stability_names.h"
#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "abutment/ui/sheets/stability/stability_sheets.h"
#include "common/calc/bearing/bearing_factors.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/stability_option_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/unit_label.h"
#include "common/ui/forms/stability/safe_allow_table.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

namespace {

// The direct foundation's stability (bit 0x200, asked of the direct foundation whatever the type).
constexpr std::int32_t kStabilityBit = 0x200;
// Unit text of the ground's stresses.
constexpr int kGroundStressUnit = 30;

}  // namespace

// ---- CFDataSafeOption ----

const std::array<CFDataSafeOption::Row, 22>& CFDataSafeOption::Rows() {
    // Built on the first call and then shared, so callers may keep the reference. Each caption is
    // paired with the id of the field that Display fills; the array size must follow the number of
    // entries, since missing ones would be left as empty rows.
    static const std::array<Row, 22> kRows{{{"段差直角方向の斜面位置", kSlopePosition},
                                            {"基礎底面の形状", kBaseShape},
                                            {"水平地盤の極限支持力の計算方法", kLevelMethod},
                                            {"斜面上の極限支持力の計算方法", kSlopeMethod},
                                            {"斜面上の水平地盤極限支持力の計算方法", kLevelOnSlopeMethod},
                                            {"支持力係数の計算方法", kFactorInput},
                                            {"斜面上の水平支持力係数の計算方法", kSlopeFactorGraph},
                                            {"支持力係数を求めるｸﾞﾗﾌの適用", kFactorGraphSet},
                                            {"段差背面側転倒時の斜面の評価", kStepBackSlope},
                                            {"C*,B*の計算方法", kSizeEffectFixed},
                                            {"滑動照査に用いる底面幅", kSlidingWidth},
                                            {"地震時の斜面傾斜角の補正", kSlopeAngleCorrection},
                                            {"根入れ効果に対する割増", kEmbedmentIncrease},
                                            {"死荷重時の浮力", kDeadLoadBuoyancy},
                                            {"有効載荷面積の計算直角方向偏心", kCrossEccentricity},
                                            {"段差直角方向の地盤反力度の補正", kStepReactionCorrection},
                                            {"段切り岩盤面の照査", kStepSurfaceCheck},
                                            {"死荷重時の土圧作用力の過載荷重", kDeadLoadOverload},
                                            {"過載荷重の載荷方法", kOverloadMethod},
                                            {"上部工活荷重の取扱", kLiveLoad},
                                            {"土圧の再計算", kRecalcEarthPressure},
                                            {"極限支持力度の照査", kBearingCheck}}};
    return kRows;
}

void CFDataSafeOption::Display() {
    const CTarvoSafetyDirectInfo& d = Model().GetSafetyDirectRecord();
    const int stepPosition = Model().GetBodyOptionRecord().m_nStepPosition;
    forms::ShowSharedSafeOptions(Out(), d, stepPosition, forms::SafeOptionIdsOf<CFDataSafeOption>(),
                                 {BearingStandardName, GetBearingGraphName, true});
    // The abutment keeps the overload's loading method where the pier keeps its live-load rule,
    // and its live load of the superstructure in the record's option 21.
    Out().SetText(kOverloadMethod, d.m_nLiveLoadRule >= 0 && d.m_nLiveLoadRule <= 3
                                       ? GetIgnoreConsiderModeName(d.m_nLiveLoadRule)
                                       : "");
    Out().SetText(kLiveLoad, GetLoadingOptionName(d.m_nOption21));
}

void CFDataSafeOption::OnSettings() {
    if (EditSafeOption(Opener(), Document())) Display();
}

// ---- CFDataSafeAllow ----

void CFDataSafeAllow::Display() {
    const CTarvoSafetyDirectInfo& d = Model().GetSafetyDirectRecord();
    // The caption and both columns below use g_UnitSystem, so the figures and their unit change
    // together.
    Out().SetText(kUnitCaption, CUnitLabel(g_UnitSystem).GetText(kGroundStressUnit));
    // The same two flags drive the row labels and the columns, which keeps a label and its values
    // enabled or disabled together.
    const bool bearing = d.m_bBearingCapacityCheck != 0, stepFace = d.m_bStepSurfaceCheck != 0;
    Out().Enable(kStepFaceLabel, stepFace);
    Out().Enable(kBearingLabel, bearing);
    forms::ShowSafeAllowColumn(Out(), kOrdinary, d.m_ordinaryAllow, bearing, stepFace, g_UnitSystem);
    forms::ShowSafeAllowColumn(Out(), kSeismic, d.m_seismicAllow, bearing, stepFace, g_UnitSystem);
}

void CFDataSafeAllow::OnSettings() {
    if (EditSafeAllow(Opener(), Document())) Display();
}

// ---- CFDataSafeCalc ----

void CFDataSafeCalc::Display() {
    const CTarvoACalc& model = Model();
    const CTarvoSafetyDirectInfo& d = model.GetSafetyDirectRecord();
    const bool valid = model.IsCalcDone(kStabilityBit, 1) != 0;
    // Reduced to 0 or 1 so that it can be compared with the loop's direction. With a step
    // direction of 1 and the step check on, page 0 gets stepFace 0 and page 1 gets 1.
    const int stepDirection = model.GetStepDirection() != 0 ? 1 : 0;
    for (int direction = 0; direction < 2; ++direction) {
        CTarvoSafetyBasicInfo summary;
        model.GetSafetyBasicInfo(summary, direction);
        SafeResultSummaryPresenter::Inputs& page = m_pages[static_cast<std::size_t>(direction)];
        page.calculated = valid ? 1 : 0;
        page.ultimateBearing = d.m_bBearingCapacityCheck != 0 ? 1 : 0;
        // The stepped rock faces lie along the step: only that direction's page shows them.
        page.stepFace = d.m_bStepSurfaceCheck != 0 && direction == stepDirection ? 1 : 0;
        page.caseCount = summary.m_nResultCount;
        // The counts are matched by position: reaction, sliding, eccentricity, bearing, step
        // surface. Reordering them would put a count under the wrong check.
        page.failed = {summary.m_nFailedReaction, summary.m_nFailedSliding, summary.m_nFailedEccentricity,
                       summary.m_nFailedBearing, summary.m_nFailedStepSurface};
    }
    // Raised last, once both pages are complete, so a changed count means a full new set of
    // inputs.
    ++m_displays;
}

// The order matters: the snapshot is taken before CalcStability changes the results, the factors
// are confirmed before the check uses them, and Display comes last. The early returns leave the
// pages as they were.
void CFDataSafeCalc::RunStabilityCalculation() {
    if (!CheckPreconditions(0)) return;
    int checked = 0;
    {
        // Held in an optional so that the wait cursor can be taken away while the factor sheet
        // waits for the user, and put back for the check.
        std::optional<WaitCursor> wait(std::in_place, *this);
        // The results as they stand, for a Cancel of the factor sheet to leave them so.
        const calc::StabilityRunSnapshot before(Model());
        if (calc::CalcStability(Model()) == 0) return;
        // Zero skips the sheet and goes straight on to the check.
        if (Model().GetSafetyDirectRecord().m_nBearingFactorInput != 0) {
            wait.reset();
            // Cancelled: the run ends and the document keeps the results it had. A result that
            // cannot be read (said by the step): the run ends here.
            const FactorOutcome outcome = ConfirmBearingFactors(Opener(), Model());
            // Only Stopped puts the old results back; the next line then ends the run for every
            // outcome but Entered, so a cancelled run does not reach MarkModified.
            if (outcome == FactorOutcome::Stopped) before.Restore(Model());
            if (outcome != FactorOutcome::Entered) return;
            wait.emplace(*this);
        }
        // Marked before the check because the calculation has already changed the document,
        // whether or not the check succeeds.
        MarkModified();
        checked = calc::CheckDirectFoundation(Model());
    }
    // The summaries are reset before Display reads them, so the pages do not show counts from a
    // check that failed. The wait cursor has already gone when the message opens.
    if (checked == 0) {
        calc::ResetSafetySummaries(Model());
        platform::Messages().Show(kFailed, "", platform::MessageIcon::None, platform::MessageButtons::Ok);
    }
    Display();
}

}  // namespace abutment::ui
