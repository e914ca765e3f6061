/*
 * Carries values between the document's model and the load and parapet dialogs. Each function
 * fills a local block, hands it to the opener and leaves unless the result is kIdOk, so until then
 * the model is untouched. After the write-back they all finish in AfterLoadsParapetOk with the
 * clear mask of their own presenter. Where a block has a unit system, it is input for the dialog
 * and is not written back.
 */
#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/struct_wall.h"
#include "abutment/ui/dialogs/loads_parapet/approach_slab_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/overload_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_grid_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_presenters.h"

namespace abutment::ui {

namespace {

std::int32_t DocumentUnitSystem(const CTarvoACalc& model) { return model.GetOptionRecord().m_nUnitSystem; }

// Call this once the new values are in the model. It does not compare old with new, so an OK
// without an edit also marks the document modified and clears the results in the mask.
void AfterLoadsParapetOk(CTamsoloDoc& document, std::int32_t mask) {
    document.SetModifiedFlag(true);
    document.GetModel().ClearCalcDone(mask);
}

}  // namespace

bool EditOverload(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    OverloadBlock block;
    // The overload passes through the model's getter and setter, not through a reference to the
    // record as the parapet values below do. Keep the write in SetOverload, so that what the model
    // ties to the record follows it.
    model.GetOverload(block.overload);
    block.unitSystem = DocumentUnitSystem(model);
    if (forms::OpenDialog(opener, kOverloadDialog, block) != forms::kIdOk) return false;
    model.SetOverload(block.overload);
    AfterLoadsParapetOk(document, OverloadPresenter::kClearMask);
    return true;
}

bool EditCushionSlabForce(forms::FormOpener& opener, CTamsoloDoc& document) {
    // This refers to the model's own record and is held while the dialog is open. The dialog gets
    // only the local values, which is why Cancel needs no restoring.
    CParapetInfo& parapet = document.GetModel().GetParapetInfo();
    // The initializers follow the member order of CushionSlabValues: lo, w1, w2, l, kh. All five
    // are doubles, so a swapped pair would compile and put a value in the wrong field.
    CushionSlabValues values{parapet.m_dLo, parapet.m_dW1, parapet.m_dW2, parapet.m_dL, parapet.m_dKh,
                             DocumentUnitSystem(document.GetModel())};
    if (forms::OpenDialog(opener, kCushionSlabForceDialog, values) != forms::kIdOk) return false;
    parapet.m_dLo = values.lo;
    parapet.m_dW1 = values.w1;
    parapet.m_dW2 = values.w2;
    // L is not typed by the user; the presenter derives it from Lo, for example 4.2 for Lo = 6.0.
    // It is stored together with Lo so that the two agree in the record.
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

bool EditParapetSeat(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    CParapetInfo& parapet = model.GetParapetInfo();
    // Positional again: the four wall dimensions come first, then HR1 to HR3, and BR last. The
    // wall is held as const because this function only reads it.
    ParapetSeatValues values{wall.m_dHW, wall.m_dHP, wall.m_dBS, wall.m_dBP,
                             parapet.m_dHR1, parapet.m_dHR2, parapet.m_dHR3, parapet.m_dBR};
    if (forms::OpenDialog(opener, kParapetSeatDialog, values) != forms::kIdOk) return false;
    parapet.m_dBR = values.br;
    parapet.m_dHR1 = values.hr1;
    parapet.m_dHR2 = values.hr2;
    parapet.m_dHR3 = values.hr3;
    AfterLoadsParapetOk(document, ParapetSeatPresenter::kClearMask);
    return true;
}

bool EditParapetTLoad(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    CParapetInfo& parapet = model.GetParapetInfo();
    TLoadBlock block;
    block.tLoad.Copy(parapet.m_tLoad);
    // The approach-slab setting goes in for the dialog's use and is not copied back; only the
    // T-load record returns to the parapet.
    block.approachSlab = parapet.m_nApproachSlab;
    block.unitSystem = DocumentUnitSystem(model);
    if (forms::OpenDialog(opener, kParapetTLoadDialog, block) != forms::kIdOk) return false;
    parapet.m_tLoad.Copy(block.tLoad);
    AfterLoadsParapetOk(document, ParapetTLoadPresenter::kClearMask);
    return true;
}

bool EditFallingBridgeUnit(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    CParapetInfo& parapet = model.GetParapetInfo();
    FallingBridgeValues values;
    values.bufferShape = parapet.m_nBufferShape;
    values.deviceForceMode = parapet.m_nDeviceForceMode;
    values.punchingMode = parapet.m_nPunchingForceMode;
    values.h = parapet.m_dBufferH;
    // Shape 0 has one dimension, so b starts from H and the stored B is disregarded. With H = 300
    // and B = 500, shape 0 opens with b = 300 and another shape with b = 500.
    values.b = parapet.m_nBufferShape == 0 ? parapet.m_dBufferH : parapet.m_dBufferB;
    values.l = parapet.m_dLs;
    values.hf = parapet.m_dHF;
    values.y = parapet.m_dY;
    values.n = parapet.m_nDeviceCount;
    values.sp = parapet.m_dSp;
    values.unitSystem = DocumentUnitSystem(model);
    if (forms::OpenDialog(opener, kFallingBridgeUnitDialog, values) != forms::kIdOk) return false;
    parapet.m_dBufferH = values.h;
    parapet.m_dBufferB = values.b;
    parapet.m_dLs = values.l;
    parapet.m_dHF = values.hf;
    parapet.m_dY = values.y;
    parapet.m_nDeviceCount = values.n;
    parapet.m_dSp = values.sp;
    AfterLoadsParapetOk(document, FallingBridgeUnitPresenter::kClearMask);
    return true;
}

bool EditParapetEpCoef(forms::FormOpener& opener, CTamsoloDoc& document) {
    CParapetInfo& parapet = document.GetModel().GetParapetInfo();
    ParapetEpCoefBlock block;
    // The first index is the quantity, KA or δ, and the second the state, ordinary or seismic. The
    // write-back below must use the same layout: values[0][1] is KEA, values[1][0] is the ordinary
    // δ.
    block.values = {{{parapet.m_dKA, parapet.m_dKEA}, {parapet.m_dDelta, parapet.m_dDeltaE}}};
    if (forms::OpenDialog(opener, kParapetEpCoefDialog, block) != forms::kIdOk) return false;
    parapet.m_dKA = block.values[0][0];
    parapet.m_dKEA = block.values[0][1];
    parapet.m_dDelta = block.values[1][0];
    parapet.m_dDeltaE = block.values[1][1];
    AfterLoadsParapetOk(document, ParapetEpCoefPresenter::kClearMask);
    return true;
}

bool EditParapetAnyload(forms::FormOpener& opener, CTamsoloDoc& document) {
    CParapetInfo& parapet = document.GetModel().GetParapetInfo();
    ParapetAnyloadBlock block;
    // The grid is turned against the model: the first index selects H or y and the second the
    // load, so values[1][0] is y of record 0. Both loops must keep this order.
    for (std::size_t load = 0; load < 2; ++load) {
        block.values[0][load] = parapet.m_anyloads[load].m_dH;
        block.values[1][load] = parapet.m_anyloads[load].m_dY;
    }
    block.unitSystem = DocumentUnitSystem(document.GetModel());
    if (forms::OpenDialog(opener, kParapetAnyloadDialog, block) != forms::kIdOk) return false;
    for (std::size_t load = 0; load < 2; ++load) {
        parapet.m_anyloads[load].m_dH = block.values[0][load];
        parapet.m_anyloads[load].m_dY = block.values[1][load];
    }
    AfterLoadsParapetOk(document, ParapetAnyloadPresenter::kClearMask);
    return true;
}

}  // namespace abutment::ui
