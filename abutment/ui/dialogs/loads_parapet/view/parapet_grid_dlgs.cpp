/*
 * Runs the parapet's grid dialogs, the shared material dialogs and the cost calculation for
 * openers that know them by class name. The grid and cost runners work on a local copy of the
 * opener's block and write it back only after OK, because their presenters edit the data directly
 * while the window is open. The material runner passes the block on to RunMaterialDialog and just
 * translates its answer.
 */
#include "abutment/ui/dialogs/loads_parapet/view/parapet_grid_dlgs.h"

#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"
#include "abutment/ui/dialogs/loads_parapet/material_openers.h"
#include "common/ui/dialogs/quantities/view/cost_calc_dlg.h"
#include "common/ui/dialogs/materials/view/material_dlgs.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace abutment::ui {

CParapetEpCoefDlg::CParapetEpCoefDlg(wxWindow* parent, ParapetEpCoefBlock& block)
    : PresenterFirst(block),
      CEditGridDlg(parent, U(ParapetEpCoefPresenter::kCaption), m_presenter, ParapetEpCoefPresenter::kGridId) {
    // Position 1 places the note right after the first item of the layout that CEditGridDlg has
    // already built.
    GetSizer()->Insert(1, new wxStaticText(this, ParapetEpCoefPresenter::kNoteId, U(ParapetEpCoefPresenter::kNote)), 0,
                       wxLEFT | wxRIGHT | wxBOTTOM, 8);
    // The base was sized without the note, so the window is measured again to make room for it.
    GetSizer()->SetSizeHints(this);
}

CParapetAnyloadDlg::CParapetAnyloadDlg(wxWindow* parent, ParapetAnyloadBlock& block)
    : PresenterFirst(block),
      CEditGridDlg(parent, U(ParapetAnyloadPresenter::kCaption), m_presenter, ParapetAnyloadPresenter::kGridId) {}

namespace {

// Runs a grid dialog on a copy of the block; the block takes the copy back on OK.
template <class Dialog, class Block>
forms::DialogRunner ParapetGridRunner() {
    return [](wxWindow* parent, int, forms::DialogBlock block) {
        Block* values = block.As<Block>();
        if (values == nullptr) return forms::kIdCancel;
        // Edits land in this copy as they are made, so Cancel needs no undo. It is declared before
        // the dialog and therefore outlives it.
        Block copy = *values;
        Dialog dialog(parent, copy);
        if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
        *values = copy;
        return forms::kIdOk;
    };
}

// The shared material dialogs on the abutment's templates, on a member's material block.
template <class Dialog, class Ids>
forms::DialogRunner AbutmentMaterialRunner(const Ids& ids) {
    // The ids are captured by reference and the runner is kept after this function returns, so
    // they must be objects that last for the whole program, never a temporary.
    return [&ids](wxWindow* parent, int, forms::DialogBlock block) {
        auto* material = block.As<MemberMaterialBlock>();
        if (material == nullptr) return forms::kIdCancel;
        Dialog dialog(parent, ids);
        return RunMaterialDialog(dialog, *material) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
    };
}

// "概算工費の計算" on a copy of the quantity record, which takes the priced copy back on OK.
int RunAbutmentCostCalc(wxWindow* parent, int, forms::DialogBlock block) {
    auto* volume = block.As<CTarvoVolume>();
    if (volume == nullptr) return forms::kIdCancel;
    CTarvoVolume copy;
    copy.Copy(*volume);
    // data writes prices into copy, and presenter and dialog build on it in turn. Locals are
    // destroyed in reverse order, so each one outlives its user; keep this order of declaration.
    AbutmentVolumeCostData data(copy);
    CostCalcPresenter presenter(data, AbutmentCostGrid());
    CCostCalcDlg dialog(parent, presenter);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    volume->Copy(copy);
    return forms::kIdOk;
}

ZW_REGISTER_DIALOG(kAbutmentCostCalcDialog.className, RunAbutmentCostCalc);
ZW_REGISTER_DIALOG(kParapetEpCoefDialog.className, (ParapetGridRunner<CParapetEpCoefDlg, ParapetEpCoefBlock>()));
ZW_REGISTER_DIALOG(kParapetAnyloadDialog.className, (ParapetGridRunner<CParapetAnyloadDlg, ParapetAnyloadBlock>()));
ZW_REGISTER_DIALOG(kAbutmentConcreteAllowDialog.className,
                   (AbutmentMaterialRunner<CConcreteAllowDlg>(kAbutmentConcreteAllowIds)));
ZW_REGISTER_DIALOG(kAbutmentSteelBarAllowDialog.className,
                   (AbutmentMaterialRunner<CSteelBarAllowDlg>(kAbutmentSteelBarAllowIds)));
ZW_REGISTER_DIALOG(kAbutmentSectionConstantDialog.className,
                   (AbutmentMaterialRunner<CSectionConstantDlg>(kAbutmentSectionConstantIds)));

}  // namespace

}  // namespace abutment::ui
