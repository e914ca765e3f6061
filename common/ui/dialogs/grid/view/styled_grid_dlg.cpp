/*
 * Runs a dialog whose grid is rebuilt from a layout function after each accepted edit. NewGrid
 * creates the grid and binds it to the logic; from then on an accepted edit triggers RefreshGrid
 * and then GridChanged, so an override of GridChanged finds the new layout in place.
 */
#include "common/ui/dialogs/grid/view/styled_grid_dlg.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "platform/ui/flex_grid.h"

#include <wx/toplevel.h>

CStyledGridDlg::CStyledGridDlg(wxWindow* parent, const wxString& caption, editgrid::GridLogic& logic,
                               LayoutSource layout)
    : fields::FieldDialog(parent, caption, logic.Fields()), m_logic(logic), m_layout(std::move(layout)) {}

platform::FlexGrid* CStyledGridDlg::NewGrid(wxWindow* parent, int id) {
    m_grid = new platform::FlexGrid(parent, id);
    editgrid::BindGridLogic(
        *m_grid, m_logic,
        [this] {
            if (Fields().IsClosing() || !IsShown()) return fields::FocusPlace{fields::FocusPlace::CancelButton, wxID_CANCEL};
            return FocusPlace();
        },
        [this] {
            RefreshGrid();
            GridChanged();
        });
    return m_grid;
}

void CStyledGridDlg::RefreshGrid(int cursorRow, int cursorCol) {
    if (m_grid == nullptr) return;
    editgrid::StyledLayout layout = m_layout();
    // The arguments replace any cursor the layout names; with the default -1 the current cell is
    // not moved.
    layout.currentRow = cursorRow;
    layout.currentCol = cursorCol;
    editgrid::ApplyStyledLayout(*m_grid, layout);
    m_grid->SetEditable(true);
}

void CStyledGridDlg::ShowWholeGrid() {
    if (m_grid == nullptr) return;
    // wxWidgets does not report a best size below the minimum size, so the old minimum is cleared
    // first; otherwise a grid that lost rows would keep its former height.
    m_grid->SetMinSize(wxSize(-1, -1));
    m_grid->SetMinSize(m_grid->GetBestSize());
}

fields::FocusPlace CStyledGridDlg::FocusPlace() const {
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == nullptr) return {fields::FocusPlace::Nowhere, -1};
    if (focus == this) return {fields::FocusPlace::Self, -1};
    if (focus == FindWindow(wxID_CANCEL)) return {fields::FocusPlace::CancelButton, wxID_CANCEL};
    const bool mine = wxGetTopLevelParent(focus) == this;
    return {mine ? fields::FocusPlace::Control : fields::FocusPlace::Elsewhere, focus->GetId()};
}

// A refused edit ends the check here, so CheckGridOnOk only sees committed values.
bool CStyledGridDlg::CheckOnOk() { return (m_grid == nullptr || m_grid->CommitEdit()) && CheckGridOnOk(); }
