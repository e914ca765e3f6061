#include "pier/ui/results/view/result_grid_dlgs.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "pier/ui/forms/grid_cells.h"
#include "pier/ui/forms/view/dialog_opener.h"
#include "pier/ui/forms/view/grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier {

namespace {
// Runs the dialog on the block the opener hands over; the dialogs edit nothing and answer OK.
template <class Dialog, class Block>
int RunResultDialog(wxWindow* parent, ui::DialogBlock block) {
    Block* data = block.As<Block>();
    if (data == nullptr) return ui::kIdCancel;
    Dialog dialog(parent);
    dialog.Presenter().CopyIn(*data);
    dialog.ShowModal();
    return ui::kIdOk;
}

int RunQuantityResults(wxWindow* parent, int, ui::DialogBlock block) {
    return RunResultDialog<CQuantityResultDlg, VolumeResultBlock>(parent, block);
}
int RunCostResults(wxWindow* parent, int, ui::DialogBlock block) {
    return RunResultDialog<CCostResultDlg, VolumeResultBlock>(parent, block);
}
int RunMomentCheckResults(wxWindow* parent, int, ui::DialogBlock block) {
    return RunResultDialog<CMomentCheckResultDlg, CheckResultBlock>(parent, block);
}
int RunShearCheckResults(wxWindow* parent, int, ui::DialogBlock block) {
    return RunResultDialog<CShearCheckResultDlg, CheckResultBlock>(parent, block);
}

ZW_REGISTER_DIALOG("CQuantityResultDlg", RunQuantityResults);
ZW_REGISTER_DIALOG("CCostResultDlg", RunCostResults);
ZW_REGISTER_DIALOG("CMomentCheckResultDlg", RunMomentCheckResults);
ZW_REGISTER_DIALOG("CShearCheckResultDlg", RunShearCheckResults);
}  // namespace

CResultGridDlg::CResultGridDlg(wxWindow* parent, int templateId, const char* caption)
    : wxDialog(parent, templateId, U(caption), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    m_grid = new platform::FlexGrid(this, kIdGrid);
    m_grid->EnableEditing(false);
    m_grid->DisableDragRowSize();
    m_grid->DisableDragColSize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(column);
    SetEscapeId(wxID_OK);
}

bool CResultGridDlg::TransferDataToWindow() {
    ui::GridCells cells;
    FillGrid(cells);
    ui::ApplyGridCells(cells, *m_grid);
    m_grid->SetGridCursor(cells.Row(), cells.Col());
    m_grid->SetMinSize(m_grid->GetBestSize());
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    return true;
}

}  // namespace pier
