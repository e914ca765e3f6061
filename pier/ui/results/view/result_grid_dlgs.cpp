#include "pier/ui/results/view/result_grid_dlgs.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "pier/ui/forms/grid_cells.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/forms/view/grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace pier {

namespace {
// Runs the dialog on the block the opener hands over; the dialogs edit nothing and answer OK.
template <class Dialog, class Block>
int RunResultDialog(wxWindow* parent, forms::DialogBlock block) {
    Block* data = block.As<Block>();
    if (data == nullptr) return forms::kIdCancel;
    Dialog dialog(parent);
    dialog.Presenter().CopyIn(*data);
    dialog.ShowModal();
    return forms::kIdOk;
}

// Columns as wide as the twips the tables give, or as their texts need at the screen's font: a
// cell's text counts unless it repeats a neighbour's in its row (merged across columns).
void WidenColumnsToTheirTexts(platform::FlexGrid& grid) {
    constexpr int kPadding = 10;
    wxClientDC dc(grid.GetGridWindow());
    dc.SetFont(grid.GetDefaultCellFont());
    for (int col = 0; col < grid.Cols(); ++col) {
        int needed = grid.GetColSize(col);
        for (int row = 0; row < grid.Rows(); ++row) {
            const wxString text = grid.GetCellValue(row, col);
            if (text.empty()) continue;
            if ((col > 0 && grid.GetCellValue(row, col - 1) == text) ||
                (col + 1 < grid.Cols() && grid.GetCellValue(row, col + 1) == text))
                continue;
            needed = std::max(needed, dc.GetTextExtent(text).x + kPadding);
        }
        grid.SetColSize(col, needed);
    }
}

int RunQuantityResults(wxWindow* parent, int, forms::DialogBlock block) {
    return RunResultDialog<CQuantityResultDlg, VolumeResultBlock>(parent, block);
}
int RunCostResults(wxWindow* parent, int, forms::DialogBlock block) {
    return RunResultDialog<CCostResultDlg, VolumeResultBlock>(parent, block);
}
int RunMomentCheckResults(wxWindow* parent, int, forms::DialogBlock block) {
    return RunResultDialog<CMomentCheckResultDlg, CheckResultBlock>(parent, block);
}
int RunShearCheckResults(wxWindow* parent, int, forms::DialogBlock block) {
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
    // Read-only tables: no focus frame around the current cell.
    m_grid->SetCellHighlightPenWidth(0);
    m_grid->SetCellHighlightROPenWidth(0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(column);
    SetEscapeId(wxID_OK);
}

void CResultGridDlg::KeepCaseCellsApart() { m_grid->SetMergeFixedOnly(true); }

bool CResultGridDlg::TransferDataToWindow() {
    ui::GridCells cells;
    FillGrid(cells);
    ui::ApplyGridCells(cells, *m_grid);
    WidenColumnsToTheirTexts(*m_grid);
    m_grid->SetGridCursor(cells.Row(), cells.Col());
    m_grid->SetMinSize(m_grid->GetBestSize());
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    return true;
}

}  // namespace pier
