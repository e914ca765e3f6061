/*
 * Shows the layer count and the layer grid of the presenter it is given, and rebuilds the grid
 * when the count is spun. Count and rows are read back from the presenter after each change, so
 * the dialog keeps no copy of either. The presenter is held by reference and must outlive the
 * dialog.
 */
#include "pier/ui/dialogs/column/view/rebar_setting_dlg.h"

#include "common/ui/dialogs/rebar_detail/view/spin_number.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

using Setting = RebarSettingPresenter;

// The base gets the parameter and not m_presenter, since members are initialised only after the
// bases. The lambda asks for the grid anew at each call.
CRebarSettingDlg::CRebarSettingDlg(wxWindow* parent, RebarSettingPresenter& presenter)
    : CStyledGridDlg(parent, U(Setting::kCaption), presenter, [&presenter] { return presenter.Grid(); }),
      m_presenter(presenter) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(new wxStaticText(this, wxID_ANY, U(Setting::kLayerCountLabel)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    count->Add(rebardetail::NewSpinNumber(this, Setting::kIdLayerCount, Setting::kIdLayerSpin, 20, 0, 5), 0,
               wxALIGN_CENTRE_VERTICAL);
    FindWindow(Setting::kIdLayerSpin)->Bind(wxEVT_SPIN, &CRebarSettingDlg::OnSpin, this);
    column->Add(count, 0, wxALL, 10);
    column->Add(NewGrid(this, Setting::kIdGrid), 0, wxLEFT | wxRIGHT, 10);
    column->Add(new wxStaticText(this, wxID_ANY, U(Setting::kNoteCover)), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    // A circle gets only the cover note; the other kinds also get the division note.
    if (presenter.GetKind() != Setting::Kind::Circle)
        column->Add(new wxStaticText(this, wxID_ANY, U(Setting::kNoteDivision)), 0, wxLEFT | wxRIGHT, 10);
    column->AddSpacer(8);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    // The window is not fitted here: RefreshRows does that once the grid has its rows.
    SetSizer(column);
}

// The returned runner keeps the bare parent pointer, so the parent must still exist when the
// runner is called. The dialog lives only for that call.
RebarSettingPresenter::Runner CRebarSettingDlg::ShowOver(wxWindow* parent) {
    return [parent](RebarSettingPresenter& presenter) {
        CRebarSettingDlg dialog(parent, presenter);
        return dialog.ShowModal() == wxID_OK;
    };
}

bool CRebarSettingDlg::TransferDataToWindow() {
    ShowLayerCount();
    RefreshRows();
    OpenFields();
    Grid().SetFocus();
    return true;
}

void CRebarSettingDlg::ShowLayerCount() {
    rebardetail::ShowSpinNumber(*this, Setting::kIdLayerCount, Setting::kIdLayerSpin, m_presenter.LayerCount());
}

// Fit comes after the grid is filled and shown whole, because the number of rows sets the height
// the window needs.
void CRebarSettingDlg::RefreshRows() {
    RefreshGrid(m_presenter.FixedRows(), 1);
    ShowWholeGrid();
    Fit();
    Layout();
}

// An open cell edit is committed first, since the rows are rebuilt below it. If the commit is
// refused, the presenter's layer count and the rows stay as they are.
void CRebarSettingDlg::OnSpin(wxSpinEvent& event) {
    if (!Grid().CommitEdit()) return;
    m_presenter.SetLayerCount(event.GetPosition());
    ShowLayerCount();
    RefreshRows();
}

}  // namespace pier
