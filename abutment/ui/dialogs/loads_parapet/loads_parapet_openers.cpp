#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/loads_parapet/approach_slab_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/overload_presenters.h"

namespace abutment::ui {

namespace {

std::int32_t DocumentUnitSystem(const CTarvoACalc& model) { return model.GetOptionRecord().m_nUnitSystem; }

void AfterLoadsParapetOk(CTamsoloDoc& document, std::int32_t mask) {
    document.SetModifiedFlag(true);
    document.GetModel().ClearCalcDone(mask);
}

}  // namespace

bool EditOverload(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    OverloadBlock block;
    model.GetOverload(block.overload);
    block.unitSystem = DocumentUnitSystem(model);
    if (forms::OpenDialog(opener, kOverloadDialog, block) != forms::kIdOk) return false;
    model.SetOverload(block.overload);
    AfterLoadsParapetOk(document, OverloadPresenter::kClearMask);
    return true;
}

bool EditCushionSlabForce(forms::FormOpener& opener, CTamsoloDoc& document) {
    CParapetInfo& parapet = document.GetModel().GetParapetInfo();
    CushionSlabValues values{parapet.m_dLo, parapet.m_dW1, parapet.m_dW2, parapet.m_dL, parapet.m_dKh,
                             DocumentUnitSystem(document.GetModel())};
    if (forms::OpenDialog(opener, kCushionSlabForceDialog, values) != forms::kIdOk) return false;
    parapet.m_dLo = values.lo;
    parapet.m_dW1 = values.w1;
    parapet.m_dW2 = values.w2;
    parapet.m_dL = values.l;
    parapet.m_dKh = values.kh;
    AfterLoadsParapetOk(document, CushionSlabForcePresenter::kClearMask);
    return true;
}

bool EditCushionForceInput(forms::FormOpener& opener, CTamsoloDoc& document) {
    CParapetInfo& parapet = document.GetModel().GetParapetInfo();
    CushionForceValues values{parapet.m_dRv, parapet.m_dRh, DocumentUnitSystem(document.GetModel())};
    if (forms::OpenDialog(opener, kCushionForceInputDialog, values) != forms::kIdOk) return false;
    parapet.m_dRv = values.rv;
    parapet.m_dRh = values.rh;
    AfterLoadsParapetOk(document, CushionForceInputPresenter::kClearMask);
    return true;
}

}  // namespace abutment::ui
