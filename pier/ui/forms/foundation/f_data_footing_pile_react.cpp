/*
 * Runs the pile reaction form for level 1 or level 2: the document's level picks the settings that
 * are read and written, the forces that are prepared and the results that are cleared. Opening the
 * form prepares outdated forces before it displays them. A confirmed settings dialog writes the
 * settings back, clears the results that depend on them and marks the pages stale.
 */
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"

#include <cstddef>

#include "common/model/text/name_tables.h"
#include "pier/calc/footing/footing_check_runs.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "platform/core/message_service.h"

namespace pier::ui {

std::int32_t CFDataFootingPileReact::Level2() { return Document().m_nStepPressureLevel != 0 ? 1 : 0; }

void CFDataFootingPileReact::ReadSettings(std::int32_t& pileHeadForces, std::int32_t& sameRow) {
    // The two calc helpers take a level-1 flag, the reverse of Level2(): at level 2 they get 0.
    const int level1 = Level2() != 0 ? 0 : 1;
    pileHeadForces = calc::UsesStabilityPileReactions(Model(), level1);
    sameRow = calc::ReactionsByPileRow(Model(), level1);
}

void CFDataFootingPileReact::WriteSettings(std::int32_t pileHeadForces, std::int32_t sameRow) {
    // Level 2 keeps its settings in the case root and level 1 in the footing options, so storing
    // one level leaves the other's values alone.
    if (Level2() != 0) {
        CEqCaseRoot& cases = Model().GetEqCaseRoot();
        cases.m_nPileHeadForces = pileHeadForces;
        cases.m_nRowReaction = sameRow;
        return;
    }
    CFootingOption options = calc::FootingOptionsOf(Model());
    options.Set(kFootPileHeadForces, pileHeadForces);
    options.Set(kFootSameRowReaction, sameRow);
    Model().SetFootingOption(options);
}

void CFDataFootingPileReact::FillPages(PileReactSheetPresenter& sheet, std::int32_t editMode) {
    FillPileReactPages(sheet, Model(), Level2(), editMode);
}

void CFDataFootingPileReact::OnInitialUpdate() {
    CTarvoPCalc& model = Model();
    // At every click on the item, the form being kept between clicks: what there is is shown even
    // when the preparation failed (the calculation said so). Forces prepared for a document that has
    // not changed since are shown as they are.
    document_digest::DerivedValuesMark& prepared = Document().PileForcesMark(Level2());
    if (!prepared.UpToDate(model)) {
        WaitCursor wait(*this);
        const int done = Level2() != 0 ? calc::BuildLevel2Cases(model) : calc::PrepareFootingForces(model);
        // Only a nonzero result sets the mark; after a failure it is dropped, so the next click
        // prepares the forces again.
        if (done != 0)
            prepared.Derived(model);
        else
            prepared.Forget();
    }
    CFormBase::OnInitialUpdate();
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    // The negated comparison also counts a NaN diameter as no piles.
    if (!(piles.m_dDiameter > 0.0) || piles.m_nTotalPileCount < 1)
        platform::ShowMessage("杭が設定されていません", platform::MessageIcon::None);
}

void CFDataFootingPileReact::Display() {
    std::int32_t pileHeadForces = 1, sameRow = 1;
    ReadSettings(pileHeadForces, sameRow);
    Out().SetText(kPileHeadForces, GetPileActionRuleName(pileHeadForces));
    Out().SetText(kSameRow, GetPileReactionRuleName(sameRow));
}

void CFDataFootingPileReact::OnSettings() {
    CTarvoPCalc& model = Model();
    PileReactDialogBlock block;
    block.document = &Document();
    block.level2 = Level2();
    ReadSettings(block.pileHeadForces, block.sameRow);
    block.fillPages = [this](PileReactSheetPresenter& pages) { FillPages(pages, 1); };
    // The records go into the model's objects of the same index.
    block.takePages = [&model](PileReactSheetPresenter& pages) { return StorePileReactPages(pages, model); };
    if (forms::OpenDialog(Opener(), kPileReactDialog, block) != forms::kIdOk) return;
    WriteSettings(block.pileHeadForces, block.sameRow);
    MarkModified();
    const CFootingOption options = calc::FootingOptionsOf(model);
    if (Level2() != 0) {
        model.ClearCalcDone(kLevel2ClearMask);
        // Clearing 0x380 leaves the level-1 shear bit 0x40 set, so this test still sees whether
        // level-1 results exist that were computed with level-2 bars.
        if (options.Get(kFootLevel1RefersLevel2Bars) != 0 && model.IsCalcDone(CalcBit::FootingShear1, 0) != 0) {
            WaitCursor wait(*this);
            calc::RunAllShearChecks(model);
        }
    } else {
        model.ClearCalcDone(kLevel1ClearMask);
        if (options.Get(kFootLevel2RefersLevel1Bars) != 0 && model.IsCalcDone(CalcBit::FootingShear2, 0) != 0) {
            WaitCursor wait(*this);
            // When the rerun returns 0, the old level-2 shear results no longer match the bars, so
            // they are cleared together with the slab results.
            if (calc::RunAllEqShearChecks(model) == 0) model.ClearCalcDone(CalcBit::FootingShear2 | CalcBit::FootingSlab);
        }
    }
    // Display() renews only the two setting texts; the sheet's pages wait for the view, which sees
    // this flag.
    m_pagesStale = true;
    Display();
}

}  // namespace pier::ui
