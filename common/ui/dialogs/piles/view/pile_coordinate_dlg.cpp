/*
 * Lays out the window for one pile row's coordinate and inclination and fills its texts as it
 * opens. The constructor creates the controls under identifiers from the presenter and the table,
 * leaving the heading and the note blank. TransferDataToWindow then takes both texts from the
 * presenter, so the row must have been copied in before the dialog is shown.
 */
#include "common/ui/dialogs/piles/view/pile_coordinate_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using piles::PileCoordinatePresenter;

// The presenter's base is listed before FieldDialog, so m_presenter already exists when its
// Fields() is passed on.
CPileCoordinateDlg::CPileCoordinateDlg(wxWindow* parent, const piles::PileCoordinateTable& table)
    : platform::PresenterFirst<piles::PileCoordinatePresenter>(table),
      fields::FieldDialog(parent, U(PileCoordinatePresenter::kCaption), m_presenter.Fields()) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, PileCoordinatePresenter::kIdHeading, wxEmptyString), 0, wxALL | wxEXPAND, 10);
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    const auto addRow = [&](const char* label, int id, const char* unit) {
        grid->Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, id), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(this, wxID_ANY, U(unit)), 0, wxALIGN_CENTRE_VERTICAL);
    };
    addRow("杭座標(&P)", PileCoordinatePresenter::kIdCoordinate, "m");
    // This identifier comes from the table, not from a presenter constant, so the field created
    // here must match the table the presenter was given.
    addRow("杭傾斜角(&A)", table.inclinationId, "度");
    column->Add(grid, 0, wxLEFT | wxRIGHT, 20);
    column->Add(new wxStaticText(this, PileCoordinatePresenter::kIdNote, wxEmptyString), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(new wxStaticText(this, wxID_ANY, U(PileCoordinatePresenter::kInclinationNote)), 0,
                wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 8);
    SetSizer(column);
}

bool CPileCoordinateDlg::TransferDataToWindow() {
    FindWindow(PileCoordinatePresenter::kIdHeading)->SetLabel(U(m_presenter.Heading()));
    FindWindow(PileCoordinatePresenter::kIdNote)->SetLabel(U(m_presenter.Note()));
    OpenFields();
    // The two labels were empty when the sizer was built, so the window is fitted only now that
    // their texts give the real width.
    GetSizer()->SetSizeHints(this);
    return true;
}
