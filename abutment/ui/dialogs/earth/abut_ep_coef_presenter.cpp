/*
 * Runs the two-tab entry of KH and KV with one load width for both tabs. The constructor binds a
 * tab's two fields to that tab's entries in the block, OpenPage opens a page and then sets whether
 * its edits are in use, and OnOk has the pages check their pending edits.
 */
#include "abutment/ui/dialogs/earth/abut_ep_coef_presenter.h"

namespace abutment::ui {

namespace {
fields::FieldSpec EnteredCoefficientField(int id) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = AbutEpCoefPresenter::kRange;
    setup.family = fields::RangeFamily::B;
    setup.holdTyped = true;  // a refused coefficient shows the accepted one again
    setup.format = AbutEpCoefPresenter::kFormat;
    return setup;
}
}  // namespace

AbutEpCoefPresenter::AbutEpCoefPresenter(AbutEpCoefBlock& block) : block_(block) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        pages_[tab].AddField(EnteredCoefficientField(kKhId), block_.kh[tab]);
        pages_[tab].AddField(EnteredCoefficientField(kKvId), block_.kv[tab]);
    }
}

const char* AbutEpCoefPresenter::TabCaption(int tab) { return tab == 1 ? "地震時" : "常時"; }

void AbutEpCoefPresenter::OpenPage(int tab) {
    fields::FieldEditor& page = Page(tab);
    page.Open();
    for (const int id : {kKhId, kKvId}) page.SetFieldInUse(id, IsEditable());
}

void AbutEpCoefPresenter::ClickLoadWidth(int id) {
    if (!IsEditable()) return;
    if (id == kWallWidthId) block_.loadWidth = 0;
    if (id == kFootingWidthId) block_.loadWidth = 1;
}

bool AbutEpCoefPresenter::OnOk() {
    // Cleared first, so that a tab refused by an earlier OK is not reported after a success.
    failedTab_ = -1;
    if (!IsEditable()) return true;
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The first refusal ends the loop: with tab 0 refused, tab 1 waits for the next OK.
        if (!pages_[tab].OnApply()) {
            failedTab_ = tab;
            return false;
        }
    }
    return true;
}

}  // namespace abutment::ui
