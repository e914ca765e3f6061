#include "common/ui/dialogs/quantities/view/cost_calc_dlg.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

CCostCalcDlg::CCostCalcDlg(wxWindow* parent, CostCalcPresenter& presenter)
    : CEditGridDlg(parent, U(CostCalcPresenter::kCaption), presenter, CostCalcPresenter::kGridId),
      m_presenter(presenter) {
    Grid().OnAfterEdit([this](int, int) { ShowValues(); });
}

bool CCostCalcDlg::TransferDataToWindow() {
    if (!CEditGridDlg::TransferDataToWindow()) return false;
    for (const auto& [row, col] : m_presenter.DerivedCells())
        Grid().SetCellBackColorBgr(row, col, CostCalcPresenter::kDerivedColour);
    Grid().ForceRefresh();
    return true;
}

void CCostCalcDlg::ShowValues() {
    const editgrid::Layout values = m_presenter.Values();
    platform::FlexGrid& grid = Grid();
    grid.SetRedraw(false);
    for (const editgrid::Cell& cell : values.cells) {
        grid.SetTextMatrix(cell.row, cell.col, cell.text);
        grid.SetCellAlign(cell.row, cell.col, static_cast<platform::FlexAlignment>(cell.align));
    }
    grid.SetRedraw(true);
    grid.SetGridCursor(values.currentRow, values.currentCol);
}
