/*
 * Shows the cost presenter's grid and applies its complete styled layout both on opening and after
 * each edit, so the computed cells follow the record.
 */
#include "common/ui/dialogs/quantities/view/cost_calc_dlg.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

CCostCalcDlg::CCostCalcDlg(wxWindow* parent, CostCalcPresenter& presenter)
    : CEditGridDlg(parent, U(CostCalcPresenter::kCaption), presenter, CostCalcPresenter::kGridId),
      m_presenter(presenter) {
    // Each accepted price refills the costs and the total, its cell staying current.
    Grid().OnAfterEdit([this](int, int) { editgrid::ApplyStyledLayout(Grid(), m_presenter.Grid()); });
}

bool CCostCalcDlg::TransferDataToWindow() {
    // The base transfer has to succeed before the styled layout is applied on top of it.
    if (!CEditGridDlg::TransferDataToWindow()) return false;
    editgrid::ApplyStyledLayout(Grid(), m_presenter.Grid());
    return true;
}
