/*
 * Builds the whole confirmation in the constructor, two read-only value rows above two buttons.
 * The presenter's texts are copied into the controls, so later changes to it do not show. No
 * handlers are bound: wxDialog itself ends ShowModal with wxID_OK or wxID_CANCEL.
 */
#include "common/ui/dialogs/anchorage/view/anchor_position_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace anchorage {

namespace {
// Adds exactly three cells to match the grid's three columns; one more or fewer would shift the
// rows that follow.
void AddRow(wxWindow* dialog, wxFlexGridSizer* rows, const char* label, int id, const std::string& value) {
    rows->Add(new wxStaticText(dialog, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    auto* edit = fields::NewNumberEdit(dialog, id);
    edit->SetEditable(false);
    // ChangeValue, unlike SetValue, raises no text event.
    edit->ChangeValue(U(value));
    rows->Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(dialog, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);
}
}  // namespace

CAnchorPositionDlg::CAnchorPositionDlg(wxWindow* parent, const AnchorPositionPresenter& presenter)
    : wxDialog(parent, wxID_ANY, U(AnchorPositionPresenter::kCaption)) {
    const AnchorPositionIds& ids = presenter.Ids();
    auto* rows = new wxFlexGridSizer(3, wxSize(6, 6));
    AddRow(this, rows, AnchorPositionPresenter::kPositionLabel, ids.position, presenter.PositionText());
    AddRow(this, rows, ids.remainingLabel, ids.remaining, presenter.RemainingText());
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, U(fields::kOkLabel));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, U(AnchorPositionPresenter::kCancelLabel)), 0, wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The pier's ids have no heading, and the column then starts with the rows.
    if (ids.heading != nullptr) column->Add(new wxStaticText(this, wxID_ANY, U(ids.heading)), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(rows, 0, wxALL, 12);
    column->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
    ok->SetFocus();
}

}  // namespace anchorage
