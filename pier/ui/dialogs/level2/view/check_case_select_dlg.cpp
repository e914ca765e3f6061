/*
 * Shows the case grid with a tick box per case and hands the ticks back. TransferDataToWindow
 * fills headings and boxes from the presenter; CheckOnOk gives the presenter a function that reads
 * the boxes from the grid. In between, a changed tick is held by the grid alone.
 */
#include "pier/ui/dialogs/level2/view/check_case_select_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "pier/ui/dialogs/level2/view/level2_case_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace pier {

// FieldsFirst is the first base, so m_fields exists by the time FieldDialog's constructor receives
// it.
CCheckCaseSelectDlg::CCheckCaseSelectDlg(wxWindow* parent, CheckCaseSelectPresenter& presenter)
    : fields::FieldDialog(parent, U(CheckCaseSelectPresenter::kCaption), m_fields), m_presenter(presenter) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, CheckCaseSelectPresenter::kIdGrid);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizer(column);
    FindWindow(wxID_OK)->SetLabel(U(CheckCaseSelectPresenter::kOkText));
    // A tick is the only edit: a click on a box cell (or Space) toggles it.
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) {
        // The case itself is not used; just the return value counts, which refuses edits in
        // heading cells.
        Level2Case c;
        cancel = !Level2CaseOfCell(row, col, m_presenter.TypeCount(), c);
    });
}

bool CCheckCaseSelectDlg::TransferDataToWindow() {
    ShowLevel2CaseGrid(*m_grid, m_presenter.Grid());
    // Type k sits in row 2 + k, below the two heading rows: with two types the boxes are in rows 2
    // and 3.
    for (int k = 0; k < m_presenter.TypeCount(); ++k) {
        for (int col = 1; col <= 4; ++col)
            m_grid->SetCellChecked(2 + k, col, m_presenter.IsTicked(2 + k, col) ? platform::FlexGrid::kFlexChecked
                                                                                : platform::FlexGrid::kFlexUnchecked);
    }
    m_grid->SetEditable(true);
    OpenFields();
    GetSizer()->SetSizeHints(this);
    return true;
}

bool CCheckCaseSelectDlg::CheckOnOk() {
    m_presenter.OnOk([this](int row, int col) { return m_grid->CellChecked(row, col) == platform::FlexGrid::kFlexChecked; });
    return true;
}

}  // namespace pier
