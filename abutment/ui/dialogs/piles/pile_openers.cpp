#include "abutment/ui/dialogs/piles/pile_openers.h"

#include "abutment/calc/footing/footing_design_runs.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

bool EditPileArrangement(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    CPileArrangement copy;
    copy.CopyFrom(model.GetPileArrangement());
    // Written so that a NaN width is refused too.
    if (!(copy.GetAxisLength(0) > 0.0) || !(copy.GetAxisLength(1) > 0.0)) {
        platform::ShowMessage(piles::kNoBaseWidthMessage, platform::MessageIcon::Warning);
        return false;
    }
    if (forms::OpenDialog(opener, kPileArrangementDialog, copy) != forms::kIdOk) return false;
    model.GetPileArrangement().CopyFrom(copy);
    // The stability results stay, but their pile reactions are laid on the new rows at once, so that
    // the input that lists them prints before the footing checks fit them again.
    calc::FitPileReactionsToArrangement(model);
    model.BuildPileDrawElements();
    document.SetModifiedFlag(true);
    model.ClearCalcDone(kPileArrangementClearMask);
    return true;
}

}  // namespace abutment::ui
