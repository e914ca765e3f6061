/*
 * Shows a picker layout as radios, pictures and an optional check box, and moves the choice
 * between the presenter and these controls. Opening fills the controls from the presenter, and
 * accepting the dialog reads them back. In between, a radio click updates the presenter directly,
 * while a picture click goes to the presenter first, which names the radio that Select then
 * checks.
 */
#include "common/ui/dialogs/structure/view/shape_picker_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/dialogs/structure/view/picture_panel.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

namespace structure_dialogs {

// The presenter keeps a reference to the layout, so the layout must outlive the dialog.
ShapePickerDlg::ShapePickerDlg(wxWindow* parent, const PickerLayout& layout)
    : wxDialog(parent, wxID_ANY, U(layout.caption)), m_presenter(layout) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    if (layout.bitmapId >= 0) {
        // One picture whose top left corner lies at (10, 10) of the client area; its click regions
        // are client positions.
        auto* picture = new PicturePanel(this, wxID_ANY, layout.pictureWidth, layout.pictureHeight,
                                         [draw = layout.drawPicture, id = layout.bitmapId](graphics::DrawingSurface& surface) {
                                             if (draw != nullptr) draw(surface, id);
                                         });
        picture->SetClickHandler([this, picture](int x, int y) {
            const wxPoint at = picture->GetPosition();
            // The panel reports its own pixels but the regions are client positions, so the
            // panel's position is added: with the panel at (10, 10), a click at (5, 7) is tested
            // as (15, 17).
            if (const std::optional<int> radio = m_presenter.ClickAt(x + at.x, y + at.y)) Select(*radio);
        });
        column->Add(picture, 0, wxLEFT | wxTOP, kPictureOrigin);
    }
    for (std::size_t i = 0; i < layout.choices.size(); ++i) {
        const PickerChoice& choice = layout.choices[i];
        // Only the first radio starts a group; the later ones join it, so checking one unchecks
        // the others.
        auto* radio = new wxRadioButton(this, choice.radioId, U(choice.label), wxDefaultPosition, wxDefaultSize,
                                        i == 0 ? wxRB_GROUP : 0);
        radio->Bind(wxEVT_RADIOBUTTON, &ShapePickerDlg::OnRadio, this);
        if (choice.pictureId < 0) {
            // Proportion 1 shares the row's width equally among choices without pictures; cells
            // with a picture keep their own size.
            choices->Add(radio, 1, wxALL, 6);
            continue;
        }
        // A picture over its radio.
        auto* picture = new PicturePanel(this, choice.pictureId, layout.choicePictureWidth, layout.choicePictureHeight,
                                         [draw = layout.drawPicture, id = choice.bitmapId](graphics::DrawingSurface& surface) {
                                             if (draw != nullptr) draw(surface, id);
                                         });
        // The position is ignored because the whole picture stands for one choice.
        picture->SetClickHandler([this, id = choice.pictureId](int, int) {
            if (const std::optional<int> radio = m_presenter.ClickPicture(id)) Select(*radio);
        });
        auto* cell = new wxBoxSizer(wxVERTICAL);
        cell->Add(picture, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 4);
        cell->Add(radio, 0, wxALIGN_CENTRE_HORIZONTAL);
        choices->Add(cell, 0, wxALL, 10);
    }
    column->Add(choices, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    if (layout.checkId >= 0)
        column->Add(new wxCheckBox(this, layout.checkId, U(layout.checkLabel)), 0, wxLEFT | wxTOP, 16);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(column);
}

bool ShapePickerDlg::TransferDataToWindow() {
    // A value outside the choices gives -1 here, and no choice with a real id matches it, so each
    // radio is set to unchecked. With three choices, value 1 sets them to false, true, false.
    const int radio = m_presenter.RadioOf(m_presenter.Value());
    for (const PickerChoice& choice : m_presenter.Layout().choices)
        static_cast<wxRadioButton*>(FindWindow(choice.radioId))->SetValue(choice.radioId == radio);
    if (m_presenter.Layout().checkId >= 0)
        static_cast<wxCheckBox*>(FindWindow(m_presenter.Layout().checkId))->SetValue(m_presenter.Check() != 0);
    return true;
}

bool ShapePickerDlg::TransferDataFromWindow() {
    for (const PickerChoice& choice : m_presenter.Layout().choices) {
        // If no radio is checked, SelectRadio is not called and the presenter keeps the value it
        // had.
        if (static_cast<wxRadioButton*>(FindWindow(choice.radioId))->GetValue()) m_presenter.SelectRadio(choice.radioId);
    }
    // The check box has no event handler in this dialog, so its state reaches the presenter only
    // here.
    if (m_presenter.Layout().checkId >= 0)
        m_presenter.SetCheck(static_cast<wxCheckBox*>(FindWindow(m_presenter.Layout().checkId))->GetValue());
    return true;
}

void ShapePickerDlg::OnRadio(wxCommandEvent& event) { m_presenter.SelectRadio(event.GetId()); }

void ShapePickerDlg::Select(int radioId) {
    auto* radio = static_cast<wxRadioButton*>(FindWindow(radioId));
    // SetValue sends no radio event, so OnRadio does not run; the presenter already took the
    // choice in ClickAt or ClickPicture before this call.
    radio->SetValue(true);
    radio->SetFocus();
}

}  // namespace structure_dialogs
