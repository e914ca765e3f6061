/*
 * Lays out the two number edits with their units and relabels the OK and Cancel buttons; values
 * pass through the presenter's field editor.
 */
#include "common/ui/dialogs/quantities/view/total_pile_length_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

// m_presenter sits in the first base class, so it already exists when FieldDialog receives its
// Fields().
CTotalPileLengthDlg::CTotalPileLengthDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(TotalPileLengthPresenter::kCaption), m_presenter.Fields()) {
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    const auto addRow = [&](const char* label, int id, const char* unit) {
        grid->Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, id), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(this, wxID_ANY, U(unit)), 0, wxALIGN_CENTRE_VERTICAL);
    };
    addRow("１本の杭長(&L)", TotalPileLengthPresenter::kIdLength, "m");
    addRow("杭本数(&N)", TotalPileLengthPresenter::kIdCount, "本");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 14);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 8);
    // FindWindow can find the two buttons only after NewOkCancelRow has created them.
    FindWindow(wxID_OK)->SetLabel(U(TotalPileLengthPresenter::kOkLabel));
    FindWindow(wxID_CANCEL)->SetLabel(U("ｷｬﾝｾﾙ"));
    SetSizerAndFit(column);
}

bool CTotalPileLengthDlg::TransferDataToWindow() {
    // The fields open on the presenter's values, so CopyIn must come before ShowModal.
    OpenFields();
    return true;
}
