/*
 * Carries the level-2 inertia records and foundation-reaction cases between the model and the
 * settings dialogs. Both forms work on copies: Fill takes them from the model, the dialog edits
 * them, and only OK writes them back, so a cancelled dialog changes nothing. After the write the
 * dependent results are cleared, the document is marked modified and the form's own pages are
 * filled again from the model.
 */
#include "pier/ui/forms/footing/footing_level2_forms.h"

#include <cstddef>
#include <utility>

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/checks/pier_inertia_bounds.h"
#include "pier/calc/footing/footing_check_runs.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/footing/footing_option_values.h"

namespace pier::ui {

// --- 上部構造の慣性力データ ---

void CFDataFootingEqInfo::Fill(std::array<InertiaPageInputs, 2>& pages) {
    const CTarvoPCalc& model = Model();
    // Worked out once and given to both directions alike; only the two records differ from page to
    // page.
    const calc::InertiaInUse use = calc::FootingInertiaInUse(model);
    for (int d = 0; d < 2; ++d) {
        InertiaPageInputs& page = pages[static_cast<std::size_t>(d)];
        for (int side = 0; side < 2; ++side)
            page.records[static_cast<std::size_t>(side)].CopyFrom(model.GetLevel2SuperWeight(d, side));
        page.typeChoice = use.typeChoice;
        // The page holds the opposite of the model's flag: weights in use means not excluded.
        page.weightsExcluded = !use.weights;
        page.meApplies = use.me;
        page.khcFApplies = use.khcF;
        page.khcGApplies = {use.khcG, use.khcG};
        page.caseNeeded = use.caseNeeded;
    }
}

void CFDataFootingEqInfo::OnInitialUpdate() {
    // Filled before the base class runs its part, so that anything shown there already has its
    // data.
    Fill(m_pages);
    CFormBase::OnInitialUpdate();
}

void CFDataFootingEqInfo::OnUpdate() {
    Fill(m_pages);
    Display();
}

void CFDataFootingEqInfo::OnSettings() {
    CTarvoPCalc& model = Model();
    FootingInertiaSheetBlock block;
    Fill(block.pages);
    for (int d = 0; d < 2; ++d) {
        InertiaPageInputs& page = block.pages[static_cast<std::size_t>(d)];
        // The load case names are gathered for the dialog only; Fill does not supply them to the
        // embedded pages.
        for (std::size_t i = 0; i < model.GetCalcCaseCount(d); ++i)
            if (const CTarvoCalcCaseBase* c = model.GetCalcCase(d, static_cast<std::ptrdiff_t>(i)))
                page.caseNames.push_back(c->m_strName);
    }
    if (forms::OpenDialog(Opener(), kFootingEqInfoSheet, block) != forms::kIdOk) return;
    for (int d = 0; d < 2; ++d) {
        const InertiaPageInputs& page = block.pages[static_cast<std::size_t>(d)];
        // These are references into the model, so the copies below change its records directly.
        CEqLV2SuperStructWeightInfo& first = model.GetLevel2SuperWeight(d, 0);
        CEqLV2SuperStructWeightInfo& second = model.GetLevel2SuperWeight(d, 1);
        first.CopyFrom(page.records[0]);
        second.CopyFrom(page.records[1]);
        // One load case serves both sides.
        second.m_nDeadLoadCase = first.m_nDeadLoadCase;
        second.m_strCaseName = first.m_strCaseName;
    }
    MarkModified();
    model.ClearCalcDone(kClearMask);
    // Runs after the new records are stored. Level-1 shear is repeated only if it takes its bars
    // from level 2 and its result is still valid; a check that was not done is not started here.
    if (calc::FootingOptionsOf(model).Get(kFootLevel1RefersLevel2Bars) != 0 &&
        model.IsCalcDone(CalcBit::FootingShear1, 0) != 0) {
        WaitCursor wait(*this);
        calc::RunAllShearChecks(model);
    }
    Fill(m_pages);
    Display();
}

// --- 基礎反力データ ---

bool CFootingFoundReactForm::Fill(FoundReactionSheetBlock& block, std::int32_t editable) {
    const CEqCaseRoot& cases = Model().GetEqCaseRoot();
    // Both pages are set up and emptied before any case is cloned, so a failure in the first
    // direction still leaves the second with its caption and no stale cases.
    for (int d = 0; d < 2; ++d) {
        FoundReactionPage& page = block.pages[static_cast<std::size_t>(d)];
        page.caption = GetDirectionName(d, 1);
        page.direction = d;
        page.editable = editable;
        page.cases.clear();
    }
    for (int d = 0; d < 2; ++d) {
        FoundReactionPage& page = block.pages[static_cast<std::size_t>(d)];
        for (int i = 0; i < cases.GetCaseCount(d); ++i) {
            const CTarvoSafetyLV2Base* eqCase = cases.GetCase(d, i);
            std::unique_ptr<CForceTableRoot> clone = eqCase != nullptr ? eqCase->Clone() : nullptr;
            auto* typed = dynamic_cast<CTarvoSafetyLV2Base*>(clone.get());
            // Until the release below, the clone still belongs to its smart pointer, so an object
            // of the wrong type is freed on this return.
            if (typed == nullptr) return false;
            clone.release();
            page.cases.emplace_back(typed);
        }
    }
    return true;
}

void CFootingFoundReactForm::OnInitialUpdate() {
    Fill(m_sheet, 0);
    CFormBase::OnInitialUpdate();
}

void CFootingFoundReactForm::OnSettings() {
    FoundReactionSheetBlock block;
    // A partly filled block must not reach the dialog, because OK replaces all cases of the model
    // with those of the block.
    if (!Fill(block, 1)) return;
    if (forms::OpenDialog(Opener(), m_dialog, block) != forms::kIdOk) return;
    CTarvoPCalc& model = Model();
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    // The block holds the complete set of both directions, so the old cases go first; otherwise
    // each would appear twice.
    cases.RemoveAll();
    for (int d = 0; d < 2; ++d)
        for (auto& eqCase : block.pages[static_cast<std::size_t>(d)].cases) cases.AddTail(d, std::move(eqCase));
    model.ClearCalcDone(kClearMask);
    MarkModified();
    // The dialog's objects were moved into the model, so the display takes fresh clones, not
    // editable ones.
    Fill(m_sheet, 0);
    Display();
}

}  // namespace pier::ui
