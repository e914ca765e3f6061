#pragma once
// "概算工費の計算" (dialog 435): the grid of the cost items with their quantities, the unit prices the
// user types and the costs in thousand yen, the total last; the derived cells are cyan, and each
// accepted price refills the costs and the total at once.

#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"
#include "common/ui/dialogs/quantities/cost_calc_presenter.h"

class CCostCalcDlg : public CEditGridDlg {
public:
    // The presenter (over the opener's copy of the quantity record) outlives the dialog.
    CCostCalcDlg(wxWindow* parent, CostCalcPresenter& presenter);

    CostCalcPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;

    CostCalcPresenter& m_presenter;
};
