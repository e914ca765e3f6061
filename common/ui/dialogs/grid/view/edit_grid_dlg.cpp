/*
 * Builds a dialog around one grid and lets a GridLogic decide everything about its cells. The
 * constructor wires the grid's edit events to the logic, and TransferDataToWindow later writes the
 * logic's layout into the grid and sizes the window to it. A committed edit goes to ValidateEdit
 * as an Edit copy, whose text and cancel flag are then copied back to the grid. OK takes the same
 * path, because CheckOnOk commits the open edit.
 */
#include "common/ui/dialogs/grid/view/edit_grid_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

CEditGridDlg::CEditGridDlg(wxWindow* parent, const wxString& caption, editgrid::GridLogic& logic, int gridId)
    : fields::FieldDialog(parent, caption, logic.Fields()), m_logic(logic) {
    m_grid = new platform::FlexGrid(this, gridId);
    m_grid->SetScrollbars(0, 0, 0, 0);
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) { cancel = !m_logic.CanEdit(row, col); });
    m_grid->OnValidateEdit([this](platform::FlexCellEdit& cell) {
        editgrid::Edit edit{cell.row, cell.col, cell.text, false};
        // A dialog being cancelled checks nothing; the logic still rewrites the cell.
        fields::FocusPlace focus = WhereIsFocus();
        // Reporting the Cancel button, wherever the focus really is, makes FocusSkipsCheck true,
        // so TakeValue restores the stored text and runs no range check.
        if (Fields().IsClosing() || !IsShown()) focus = {fields::FocusPlace::CancelButton, wxID_CANCEL};
        m_logic.ValidateEdit(edit, focus);
        cell.text = edit.text;
        cell.cancel = edit.cancel;
    });
    m_column = new wxBoxSizer(wxVERTICAL);
    m_column->Add(m_grid, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 10);
    m_column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizer(m_column);
}

void CEditGridDlg::AddPicture(int id, const wxBitmap& picture) {
    auto* figure = new wxStaticBitmap(this, id, picture);
    if (!picture.IsOk()) figure->SetMinSize(platform::DialogSizeToPixels(*this, 160, 80));
    // Position 0 puts the picture above the grid, which the constructor has already added; a later
    // picture would land above an earlier one.
    m_column->Insert(0, figure, 0, wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTRE_HORIZONTAL, 10);
}

void CEditGridDlg::SetCancelLabel(const wxString& label) {
    if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->SetLabel(label);
}

void CEditGridDlg::ApplyLayout() {
    const editgrid::Layout layout = m_logic.BuildLayout();
    platform::FlexGrid& grid = *m_grid;
    grid.SetRedraw(false);
    grid.SetRows(layout.rows);
    grid.SetCols(layout.cols);
    grid.SetFixedRows(layout.fixedRows);
    grid.SetFixedCols(layout.fixedCols);
    // The shorter of the column count and the width list ends the loop, so columns without a width
    // keep the grid's own.
    for (int col = 0; col < layout.cols && col < static_cast<int>(layout.colWidths.size()); ++col)
        grid.SetColWidthTwips(col, layout.colWidths[static_cast<std::size_t>(col)]);
    // Row 0 is the unit, read again for each entry. The map runs in ascending row order, so an
    // entry for row 0 would be applied before the others and change their unit.
    for (const auto& [row, times] : layout.rowHeightTimes) grid.SetRowSize(row, grid.GetRowSize(0) * times);
    for (const int row : layout.mergeRows) grid.SetMergeRow(row, true);
    for (const int col : layout.mergeCols) grid.SetMergeCol(col, true);
    for (const editgrid::Cell& cell : layout.cells) {
        grid.SetTextMatrix(cell.row, cell.col, cell.text);
        grid.SetCellAlign(cell.row, cell.col, static_cast<platform::FlexAlignment>(cell.align));
    }
    grid.SetRedraw(true);
    grid.SetEditable(true);
    if (layout.currentRow >= 0) grid.SetGridCursor(layout.currentRow, layout.currentCol);
    // The whole grid shows without scrolling.
    grid.SetMinSize(grid.GetBestSize());
}

// The layout has to be applied before Fit, since it sets the grid's minimum size from its cells
// and the dialog is sized around that.
bool CEditGridDlg::TransferDataToWindow() {
    ApplyLayout();
    OpenFields();
    Fit();
    Layout();
    m_grid->SetFocus();
    return true;
}

bool CEditGridDlg::CheckOnOk() { return m_grid->CommitEdit(); }

fields::FocusPlace CEditGridDlg::WhereIsFocus() const {
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr) return {fields::FocusPlace::Nowhere, -1};
    if (focus == this) return {fields::FocusPlace::Self, -1};
    // This test must come before the parent walk, which would report the Cancel button as an
    // ordinary Control because it is a child of the dialog too.
    if (focus == FindWindow(wxID_CANCEL)) return {fields::FocusPlace::CancelButton, wxID_CANCEL};
    // Walking up the parents also catches nested windows, such as an editor inside the grid; the
    // id returned is that of the focused window itself.
    for (const wxWindow* w = focus; w != nullptr; w = w->GetParent()) {
        if (w == this) return {fields::FocusPlace::Control, focus->GetId()};
    }
    return {fields::FocusPlace::Elsewhere, focus->GetId()};
}
