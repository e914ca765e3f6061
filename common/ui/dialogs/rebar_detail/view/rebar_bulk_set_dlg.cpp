/*
 * Builds the edits for a bar range and an interval plus a check box, and mirrors the presenter's
 * state in them. Opening sets the check box before the fields are opened, and AfterOpen settles
 * whether the interval row is usable. A later click on the box goes to the presenter first, and
 * the row is then enabled or greyed from its answer.
 */
#include "common/ui/dialogs/rebar_detail/view/rebar_bulk_set_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace rebardetail {

using Bulk = RebarBulkSetPresenter;

CRebarBulkSetDlg::CRebarBulkSetDlg(wxWindow* parent, RebarBulkSetPresenter& presenter)
    : fields::FieldDialog(parent, U(Bulk::kCaption), presenter.Fields()), m_presenter(presenter) {
    // Four columns filled row by row, so the spacers stand for empty cells: the start row has
    // three controls and one spacer, the end row two and two, the interval row three and one.
    // Without a spacer the next row's label would move up into the gap.
    auto* grid = new wxFlexGridSizer(4, wxSize(6, 6));
    grid->Add(new wxStaticText(this, wxID_ANY, U(Bulk::kStartLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(fields::NewNumberEdit(this, Bulk::kIdStart), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(new wxStaticText(this, wxID_ANY, U("～")), 0, wxALIGN_CENTRE_VERTICAL);
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(this, wxID_ANY, U(Bulk::kEndLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(fields::NewNumberEdit(this, Bulk::kIdEnd), 0, wxALIGN_CENTRE_VERTICAL);
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(this, Bulk::kIdIntervalLabel, U(Bulk::kIntervalLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(fields::NewNumberEdit(this, presenter.IntervalId()), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(new wxStaticText(this, presenter.IntervalUnitId(), U(presenter.LengthUnit())), 0, wxALIGN_CENTRE_VERTICAL);
    grid->AddSpacer(0);

    auto* fixed = new wxCheckBox(this, Bulk::kIdFixed, U(Bulk::kFixedLabel));
    fixed->Bind(wxEVT_CHECKBOX, &CRebarBulkSetDlg::OnFixed, this);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 10);
    column->Add(fixed, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
}

bool CRebarBulkSetDlg::TransferDataToWindow() {
    static_cast<wxCheckBox*>(FindWindow(Bulk::kIdFixed))->SetValue(m_presenter.Fixed());
    OpenFields();
    return true;
}

void CRebarBulkSetDlg::AfterOpen() {
    // The presenter's fix state comes first, because the interval row is enabled from what the
    // presenter answers afterwards.
    m_presenter.UpdateFixState();
    UpdateIntervalState();
}

void CRebarBulkSetDlg::OnFixed(wxCommandEvent& event) {
    m_presenter.SetFixed(event.IsChecked());
    UpdateIntervalState();
}

void CRebarBulkSetDlg::UpdateIntervalState() {
    const bool enabled = m_presenter.IntervalEnabled();
    // The results of FindWindow are used directly, so these three ids must be the ones the
    // constructor gave its controls.
    for (const int id : {Bulk::kIdIntervalLabel, m_presenter.IntervalId(), m_presenter.IntervalUnitId()}) FindWindow(id)->Enable(enabled);
}

}  // namespace rebardetail
