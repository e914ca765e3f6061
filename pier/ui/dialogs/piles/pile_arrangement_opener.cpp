/*
 * Runs the pile arrangement dialog on a copy, so that Cancel leaves the model untouched, and after
 * OK renews what depends on the piles.
 */
#include "pier/ui/dialogs/piles/pile_arrangement_opener.h"

#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/form_base.h"
#include "platform/core/message_service.h"

namespace pier::ui {

bool EditPileArrangement(FormContext& context) {
    CTarvoPCalc& model = context.Document().GetModel();
    CTarvoPileArrangement copy;
    copy.CopyFrom(model.GetPileArrangement());
    // The negated comparison refuses NaN as well as zero and negative spans.
    if (!(copy.GetSpan(0) > 0.0) || !(copy.GetSpan(1) > 0.0)) {
        platform::ShowMessage(piles::kNoBaseWidthMessage, platform::MessageIcon::Warning);
        return false;
    }
    if (forms::OpenDialog(context.Opener(), kPileArrangementDialog, copy) != forms::kIdOk) return false;
    model.GetPileArrangement().CopyFrom(copy);
    // Both rebuilding steps work from the model, so the copy has to be back in it first.
    calc::BuildPileDrawElements(model);
    model.CopyPileDataToVolume();
    context.Document().SetModified();
    model.ClearCalcDone(kPileArrangementClearMask);
    context.UpdateAllViews();
    return true;
}

}  // namespace pier::ui
