/*
 * Lays out the computation grid, the position hx and the remaining distance, and fills them from a
 * presenter the caller owns. The constructor only creates the controls; TransferDataToWindow gives
 * the grid its content and then fits the window to it. ShowRemaining overrides a hook of the base
 * dialog and is also called here when the dialog opens.
 */
#include "pier/ui/dialogs/column/view/section_change_position_dlg.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

using Change = SectionChangePositionPresenter;

CSectionChangePositionDlg::CSectionChangePositionDlg(wxWindow* parent, SectionChangePositionPresenter& presenter)
    : ChangePositionDialog(parent, Change::kCaption, presenter.Fields()), m_presenter(presenter) {
    RunConfirmationHere(m_presenter);
    m_grid = new platform::FlexGrid(this, Change::kIdGrid);

    // Four columns: label, symbol, edit and unit. A row must add exactly four items, or the
    // following ones slide into the wrong column.
    auto* rows = new wxFlexGridSizer(4, wxSize(6, 6));
    rows->Add(new wxStaticText(this, wxID_ANY, U(Change::kPositionLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(this, wxID_ANY, "hx"), 0, wxALIGN_CENTRE_VERTICAL);
    auto* position = MakeAnchorageField(Change::kIdPosition);
    rows->Add(position, 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(this, wxID_ANY, U(Change::kRemainingLabel)), 0, wxALIGN_CENTRE_VERTICAL);
    // The remaining distance has no symbol; the spacer takes the second column so that its edit
    // stands under that of hx.
    rows->AddSpacer(0);
    auto* remaining = fields::NewNumberEdit(this, Change::kIdRemaining);
    // Output only: the text is written by ShowRemaining.
    remaining->SetEditable(false);
    rows->Add(remaining, 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);

    // The button hands the click to the presenter, where the opener can later ask whether the user
    // went back.
    auto* back = MakeBackToRebarButton(Change::kIdBackToRebar, Change::kBackToRebarLabel,
                                       [this] { m_presenter.OnBackToRebar(); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, U(fields::kOkLabel));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, U(Change::kCancelLabel)), 0, wxALL, 5);
    buttons->Add(back, 0, wxALL, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_grid, 0, wxALL, 10);
    column->Add(rows, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(buttons, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizer(column);
}

// The order matters: the grid's best size is known only after its layout is applied, and Fit needs
// that size as the grid's minimum.
bool CSectionChangePositionDlg::TransferDataToWindow() {
    editgrid::ApplyStyledLayout(*m_grid, m_presenter.Grid());
    m_grid->SetMinSize(m_grid->GetBestSize());
    OpenFields();
    ShowRemaining();
    Fit();
    Layout();
    FindWindow(Change::kIdPosition)->SetFocus();
    return true;
}

// ChangeValue sets the text without sending wxEVT_TEXT, so showing the result does not look like
// typing. The cast relies on the control with this id being the edit made in the constructor.
void CSectionChangePositionDlg::ShowRemaining() {
    static_cast<wxTextCtrl*>(FindWindow(Change::kIdRemaining))->ChangeValue(U(m_presenter.RemainingDistanceText()));
}

}  // namespace pier
