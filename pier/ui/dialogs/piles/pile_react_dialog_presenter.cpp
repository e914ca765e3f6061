/*
 * Holds the two pile-reaction options as 0 or 1 and passes them to both direction pages whenever
 * they are set. The free functions carry the options between the model and the dialog's block. The
 * level decides where they are stored: level 2 uses the earthquake case root, level 1 the footing
 * options.
 */
#include "pier/ui/dialogs/piles/pile_react_dialog_presenter.h"

#include "common/ui/fields/field_editor.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"

namespace pier::ui {

// Loading does not touch changed_, so filling the dialog does not count as an edit.
void PileReactDialogPresenter::CopyIn(std::int32_t pileHeadForces, std::int32_t sameRowReaction) {
    pileHeadForces_ = pileHeadForces != 0 ? 1 : 0;
    sameRowReaction_ = sameRowReaction != 0 ? 1 : 0;
    ApplyToPages();
}

// Marks a change even when the box is set back to its first state.
void PileReactDialogPresenter::SetPileHeadForces(bool on) {
    pileHeadForces_ = on ? 1 : 0;
    changed_ = true;
    ApplyToPages();
}

void PileReactDialogPresenter::SetSameRowReaction(bool on) {
    sameRowReaction_ = on ? 1 : 0;
    changed_ = true;
    ApplyToPages();
}

void PileReactDialogPresenter::ApplyToPages() {
    for (int d = 0; d < 2; ++d) {
        PileReactPagePresenter& page = sheet_.Page(d);
        // The page gets its own level, direction and edit mode back, so only the two options
        // differ.
        page.SetUp(page.Level2(), page.Direction(), page.EditMode(), pileHeadForces_, sameRowReaction_);
    }
}

bool PileReactDialogPresenter::IsChanged() const {
    return changed_ || sheet_.Page(0).IsChanged() || sheet_.Page(1).IsChanged();
}

// The question is asked only when something changed; true lets the dialog close.
bool PileReactDialogPresenter::OnCancel() const { return !IsChanged() || fields::AskDiscardChanges(); }

// The two masks share no bit, and together they make 0x3E0, the mask that a changed pile
// arrangement clears.
std::int32_t PileReactClearMask(std::int32_t level2) { return level2 != 0 ? 0x380 : 0x60; }

PileReactDialogBlock PileReactDialogBlockOf(CTarvoPCalc& model, std::int32_t level2) {
    PileReactDialogBlock block;
    block.model = &model;
    block.level2 = level2 != 0 ? 1 : 0;
    // The calculation functions take the opposite flag: level2 = 0 gives 1 here, any other value
    // gives 0.
    const int level1 = level2 != 0 ? 0 : 1;
    block.pileHeadForces = calc::UsesStabilityPileReactions(model, level1);
    block.sameRowReaction = calc::ReactionsByPileRow(model, level1);
    return block;
}

void StorePileReactOptions(const PileReactDialogBlock& block, CTarvoPCalc& model) {
    if (block.level2 != 0) {
        model.GetEqCaseRoot().m_nPileHeadForces = block.pileHeadForces;
        model.GetEqCaseRoot().m_nRowReaction = block.sameRowReaction;
        return;
    }
    CFootingOption options;
    // The stored record is read first, so that setting two options and writing it back keeps the
    // others.
    model.GetFootingOption(options);
    options.Set(kFootPileHeadForces, block.pileHeadForces);
    options.Set(kFootSameRowReaction, block.sameRowReaction);
    model.SetFootingOption(options);
}

bool EditPileReactions(FormOpener& opener, CTarvoPCalc& model, std::int32_t level2) {
    PileReactDialogBlock block = PileReactDialogBlockOf(model, level2);
    if (OpenDialog(opener, kPileReactDialog, block) != kIdOk) return false;
    StorePileReactOptions(block, model);
    return true;
}

}  // namespace pier::ui
