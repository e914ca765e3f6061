#include "common/ui/results/view/result_grid_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "common/ui/forms/grid_cells.h"
#include "common/ui/forms/view/grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace results {

namespace {
// Columns as wide as the twips the tables give, or as their texts need at the screen's font: a
// cell's text counts unless it repeats a neighbour's in its row (merged across columns).
void WidenResultColumnsToTheirTexts(platform::FlexGrid& grid) {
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
}  // namespace

ResultGridDlg::ResultGridDlg(wxWindow* parent, int templateId, const char* caption, int gridId)
    : wxDialog(parent, templateId, U(caption), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    m_grid = new platform::FlexGrid(this, gridId);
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

void ResultGridDlg::KeepCaseCellsApart() {
    m_keepCaseCellsApart = true;
    m_grid->SetMergeFixedOnly(true);
}

bool ResultGridDlg::TransferDataToWindow() {
    forms::GridCells cells;
    FillGrid(cells);
    // Filling the grid takes the table's merge rule, which would undo the dialog's.
    if (m_keepCaseCellsApart) cells.SetMergeFixedOnly(true);
    forms::ApplyGridCells(cells, *m_grid);
    WidenResultColumnsToTheirTexts(*m_grid);
    m_grid->SetGridCursor(cells.Row(), cells.Col());
    m_grid->SetMinSize(m_grid->GetBestSize());
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    return true;
}

}  // namespace results
