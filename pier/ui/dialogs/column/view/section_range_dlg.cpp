/*
 * Shows the two ends of a range, bottom and top, as number edits whose permitted values depend on
 * each other. A text change in either edit makes the presenter refresh the bounds. When the fields
 * are open, AfterOpen sets which ends may be edited. The presenter belongs to the caller and must
 * outlive the dialog.
 */
#include "pier/ui/dialogs/column/view/section_range_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

using Range = SectionRangePresenter;

CSectionRangeDlg::CSectionRangeDlg(wxWindow* parent, SectionRangePresenter& presenter)
    : fields::FieldDialog(parent, U(Range::kCaption), presenter.Fields()), m_presenter(presenter) {
    auto* range = new wxBoxSizer(wxHORIZONTAL);
    // Adds label, edit and unit for one end. The calls below run left to right, so the bottom
    // comes first, then the "～" and the top.
    auto position = [&](const char* label, int id) {
        range->Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
        auto* edit = fields::NewNumberEdit(this, id);
        // Each position bounds the other: the bounds follow every change of either.
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            // Without Skip the event would stop here and the handlers behind this one would not
            // see the change.
            event.Skip();
            m_presenter.RefreshRanges();
        });
        range->Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
        range->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 3);
    };
    position(Range::kBottomLabel, Range::kIdBottom);
    range->Add(new wxStaticText(this, wxID_ANY, U("～")), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT | wxRIGHT, 8);
    position(Range::kTopLabel, Range::kIdTop);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, Range::kIdLabel, U(presenter.LabelText())), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(range, 0, wxALL, 12);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
}

// The label is set again because the presenter may be filled between the construction of the
// dialog and ShowModal.
bool CSectionRangeDlg::TransferDataToWindow() {
    FindWindow(Range::kIdLabel)->SetLabel(U(m_presenter.LabelText()));
    OpenFields();
    return true;
}

// The presenter's own step runs before its two flags are read. An end that is not editable still
// shows its value, and its text can be selected, unlike in a disabled edit.
void CSectionRangeDlg::AfterOpen() {
    m_presenter.AfterOpen();
    static_cast<wxTextCtrl*>(FindWindow(Range::kIdBottom))->SetEditable(m_presenter.BottomEditable());
    static_cast<wxTextCtrl*>(FindWindow(Range::kIdTop))->SetEditable(m_presenter.TopEditable());
}

}  // namespace pier
