/*
 * Keeps the two entry options as 0 or 1 and pushes them to the sheet's pages each time they are
 * set. Opening through CopyIn leaves the changed flag alone, whereas the setters raise it. Cancel
 * combines that flag with the pages' own.
 */
#include "common/ui/dialogs/piles/pile_react_dialog_presenter.h"

#include "common/ui/fields/field_editor.h"

namespace piles {

void PileReactDialogPresenter::CopyIn(std::int32_t pileHeadForces, std::int32_t sameRowReaction) {
    pileHeadForces_ = pileHeadForces != 0 ? 1 : 0;
    sameRowReaction_ = sameRowReaction != 0 ? 1 : 0;
    ApplyToPages();
}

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
    for (int d = 0; d < PageCount(); ++d) {
        PileReactPagePresenter& page = sheet_.Page(d);
        // The page's level, direction and edit mode are read back and passed in again, so that
        // just the two options differ.
        page.SetUp(page.Level2(), page.Direction(), page.EditMode(), pileHeadForces_, sameRowReaction_);
    }
}

bool PileReactDialogPresenter::IsChanged() const {
    if (changed_) return true;
    for (int d = 0; d < PageCount(); ++d)
        if (sheet_.Page(d).IsChanged()) return true;
    return false;
}

bool PileReactDialogPresenter::OnCancel() const { return !IsChanged() || fields::AskDiscardChanges(); }

}  // namespace piles
