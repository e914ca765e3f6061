/*
 * Builds the quantity data dialog from a layout table: one row per field, plus a total pile length
 * row when the layout asks for it. The presenter owns the values and the field editor, and this
 * class only creates controls and enables them. The pile button runs a second modal dialog, whose
 * count and length go back to the presenter to become the new total.
 */
#include "common/ui/dialogs/quantities/view/volume_data_dlg.h"

#include "common/ui/dialogs/pictures/dialog_pictures.h"
#include "common/ui/dialogs/pictures/view/drawn_picture.h"
#include "common/ui/dialogs/quantities/view/total_pile_length_dlg.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// These four controls are enabled or disabled together.
constexpr int kPileControls[] = {VolumeDataPresenter::kIdTotalPileLabel, VolumeDataPresenter::kIdTotalPileLength,
                                 VolumeDataPresenter::kIdTotalPileUnit, VolumeDataPresenter::kIdPileButton};

}  // namespace

// PresenterFirst is the first base, so the presenter exists before FieldDialog takes its Fields().
// The presenter keeps a reference to `layout`, which therefore has to outlive the dialog.
CVolumeDataDlg::CVolumeDataDlg(wxWindow* parent, const VolumeDataLayout& layout)
    : platform::PresenterFirst<VolumeDataPresenter>(layout),
      fields::FieldDialog(parent, U(VolumeDataPresenter::kCaption), m_presenter.Fields()) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(dialog_pictures::NewDrawnPicture(this, VolumeDataPresenter::kIdPicture, dialog_pictures::kExcavationSize,
                                                 dialog_pictures::DrawExcavation),
                0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 8);
    auto* grid = new wxFlexGridSizer(4, 5, 6);
    for (const VolumeDataField& row : layout.fields) {
        grid->Add(new wxStaticText(this, wxID_ANY, U(row.label)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, row.id), 0, wxALIGN_CENTRE_VERTICAL);
        // An empty unit still creates a text control and fills its cell; only a null unit selects
        // the markup caption.
        if (row.unit != nullptr) {
            grid->Add(new wxStaticText(this, row.unitId, U(row.unit)), 0, wxALIGN_CENTRE_VERTICAL);
        } else {
            auto* unit = new CMarkupStatic(this, row.unitId);
            unit->TakeFontOf(*this);
            unit->SetLabel(U(VolumeDataPresenter::RebarUnitMarkup()));
            grid->Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
        }
        // The grid has four columns and a plain row uses three. Without this spacer the next label
        // would move up into the fourth cell, which the pile row uses for its button.
        grid->AddSpacer(0);
    }
    if (layout.totalPileLength) {
        grid->Add(new wxStaticText(this, VolumeDataPresenter::kIdTotalPileLabel, U("全杭長(&P)")), 0,
                  wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, VolumeDataPresenter::kIdTotalPileLength), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(this, VolumeDataPresenter::kIdTotalPileUnit, "m"), 0, wxALIGN_CENTRE_VERTICAL);
        auto* button = new wxButton(this, VolumeDataPresenter::kIdPileButton, U("杭長計算(&L)..."));
        button->Bind(wxEVT_BUTTON, &CVolumeDataDlg::OnPileLength, this);
        grid->Add(button, 0, wxALIGN_CENTRE_VERTICAL);
    }
    column->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 8);
    SetSizerAndFit(column);
}

bool CVolumeDataDlg::TransferDataToWindow() {
    // Without the pile row these controls were not created and FindWindow would return null, so
    // the layout is tested first.
    if (m_presenter.Layout().totalPileLength)
        for (const int id : kPileControls) FindWindow(id)->Enable(m_presenter.PileControlsEnabled());
    OpenFields();
    return true;
}

void CVolumeDataDlg::OnPileLength(wxCommandEvent&) {
    // Result() returns a copy. The count and length typed in the small dialog are used only for
    // the total, so opening it again starts from the values handed in by CopyIn.
    const VolumeDataValues values = m_presenter.Result();
    CTotalPileLengthDlg dialog(this);
    dialog.Presenter().CopyIn(values.pileCount, values.pileLength);
    if (dialog.ShowModal() != wxID_OK) return;
    m_presenter.TakeTotalPileLength(dialog.Presenter().Count(), dialog.Presenter().Length());
}
