/*
 * Shows the shear-bar ranges in a grid and runs add, modify and delete on the range under the
 * cursor. Buttons, double click and Enter call the presenter, which gets the range editor passed
 * in, and the result goes through Act. Act refills the rows if something changed and then updates
 * the buttons. In display mode the grid can still be looked through, but nothing is edited.
 */
#include "pier/ui/dialogs/column/view/shear_bar_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "pier/ui/dialogs/column/view/hoop_tie_dlg.h"
#include "pier/ui/dialogs/column/view/shear_bar_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace pier {

using ListIds = ShearBarListPresenter;

// PresenterFirst is constructed before FieldDialog, so m_presenter.Fields() is ready for the base.
// The editor gets this dialog as the parent of its own windows.
CShearBarDlg::CShearBarDlg(wxWindow* parent, bool withTies, std::int32_t unitSystem)
    : PresenterFirst(withTies, unitSystem), fields::FieldDialog(parent, U(ListIds::kEditCaption), m_presenter.Fields()),
      m_editor(std::make_unique<HoopEditorDialogs>(this, withTies, unitSystem)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, ListIds::kIdGrid);
    m_grid->SetMinSize(wxSize(withTies ? 700 : 420, 240));
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ListIds::kIdAdd, U("追加(&A)")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, ListIds::kIdModify, U("修正(&E)")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, ListIds::kIdDelete, U("削除(&D)")), 0, wxALL, 4);
    buttons->AddStretchSpacer();
    buttons->Add(shear_view::NewButtonRow(this));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizerAndFit(column);

    // Button events travel up to the dialog, so they are bound here by id. m_editor is
    // dereferenced at the click, so an editor set later through SetEditor is the one used.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Add(Selected(), *m_editor)); }, ListIds::kIdAdd);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Modify(Selected(), *m_editor)); }, ListIds::kIdModify);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Delete(Selected())); }, ListIds::kIdDelete);
    m_grid->OnCurrentCellChanged([this](int, int) { UpdateButtons(); });
    // Hiding the buttons does not stop the grid's own events, so this handler and the Enter one
    // check for display mode themselves.
    m_grid->OnDoubleClick([this](int row, int) {
        if (m_presenter.IsEditable()) Act(m_presenter.DoubleClick(m_presenter.RangeOfRow(row), *m_editor));
    });
    m_grid->OnEnterKey([this](int row, int) {
        if (m_presenter.IsEditable()) Act(m_presenter.DoubleClick(m_presenter.RangeOfRow(row), *m_editor));
    });
}

// Turns the grid row of the cursor, which counts the heading rows too, into the presenter's range.
int CShearBarDlg::Selected() const { return m_presenter.RangeOfRow(m_grid->GetGridCursorRow()); }

bool CShearBarDlg::TransferDataToWindow() {
    // The constructor gave the edit caption; the presenter now knows whether the dialog edits or
    // only displays.
    SetTitle(U(m_presenter.Caption()));
    ShowShearBarGrid(*m_grid, m_presenter);

    if (!m_presenter.IsEditable()) {
        for (const int id : {int(ListIds::kIdAdd), int(ListIds::kIdModify), int(ListIds::kIdDelete)}) FindWindow(id)->Hide();
        FindWindow(wxID_OK)->Disable();
        FindWindow(wxID_CANCEL)->SetLabel(U("閉じる"));
    }
    OpenFields();
    UpdateButtons();
    // Hidden buttons and the new label change the space the row needs, so the sizers are run
    // again.
    Layout();
    return true;
}

void CShearBarDlg::FillRows() { FillShearBarRows(*m_grid, m_presenter); }

// In display mode the three buttons are hidden, and moving the cursor has nothing to update.
void CShearBarDlg::UpdateButtons() {
    if (!m_presenter.IsEditable()) return;
    const ShearBarListPresenter::ButtonStates states = m_presenter.StatesAt(Selected());
    FindWindow(ListIds::kIdAdd)->Enable(states.add);
    FindWindow(ListIds::kIdModify)->Enable(states.modify);
    FindWindow(ListIds::kIdDelete)->Enable(states.remove);
}

// The rows come first: refilling can move the cursor, and UpdateButtons reads the range under it.
// The buttons are updated even when nothing changed.
void CShearBarDlg::Act(bool changed) {
    if (changed) FillRows();
    UpdateButtons();
}

}  // namespace pier
