/*
 * Builds the lap length and method B controls and passes what the user does on to the presenter.
 * The controls carry the presenter's ids, which is how they are found again once built.
 * TransferDataToWindow shows the stored choice and the enabled state before it opens the fields. A
 * click on a radio button goes to the presenter first, and the buttons are then set again from
 * what the presenter holds.
 */
#include "pier/ui/dialogs/column/view/lap_length_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

using LapIds = LapLengthPresenter;

// The base can already take m_presenter.Fields() here, because PresenterFirst stands before
// FieldDialog in the base list and so is constructed first.
CLapLengthDlg::CLapLengthDlg(wxWindow* parent) : fields::FieldDialog(parent, U(LapIds::kCaption), m_presenter.Fields()) {
    auto* lap = new wxStaticBoxSizer(wxHORIZONTAL, this, U("重ね継手長"));
    wxWindow* lapBox = lap->GetStaticBox();
    lap->Add(new wxStaticText(lapBox, wxID_ANY, U("重ね継手長 La")), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    lap->Add(fields::NewNumberEdit(lapBox, LapIds::kIdLapLength), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    lap->Add(new wxStaticText(lapBox, wxID_ANY, U("φ(≧20.0φ)")), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    auto* autoSet = new wxButton(lapBox, LapIds::kIdAutoSet, U("自動設定"));
    lap->Add(autoSet, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);

    auto* methodB = new wxStaticBoxSizer(wxVERTICAL, this, U("方法Ｂの有効高の取扱"));
    // TransferDataToWindow finds the box by this id and uses the result without a null check, so
    // the id must stay set.
    methodB->GetStaticBox()->SetId(LapIds::kIdMethodBGroup);
    // One group; a hidden third button holds the choice of neither (-1), which shows neither checked.
    m_actual = new wxRadioButton(methodB->GetStaticBox(), LapIds::kIdActualSection, U("実断面を使用(&R)"),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_transformed = new wxRadioButton(methodB->GetStaticBox(), LapIds::kIdTransformedSection, U("換算断面を使用(&C)"));
    // Only m_actual has wxRB_GROUP, so the buttons created after it under the same parent join its
    // group. Another radio button put between them would join it too.
    m_neither = new wxRadioButton(methodB->GetStaticBox(), wxID_ANY, wxString());
    m_neither->Hide();
    methodB->Add(m_actual, 0, wxALL, 4);
    methodB->Add(m_transformed, 0, wxALL, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(lap, 0, wxEXPAND | wxALL, 7);
    column->Add(methodB, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    column->Add(shear_view::NewButtonRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);

    autoSet->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.AutoSet(); });
    m_actual->Bind(wxEVT_RADIOBUTTON, &CLapLengthDlg::OnChoice, this);
    m_transformed->Bind(wxEVT_RADIOBUTTON, &CLapLengthDlg::OnChoice, this);
}

bool CLapLengthDlg::TransferDataToWindow() {
    ShowChoice();
    const bool enabled = m_presenter.IsMethodBEnabled();
    FindWindow(LapIds::kIdMethodBGroup)->Enable(enabled);
    m_actual->Enable(enabled);
    m_transformed->Enable(enabled);
    OpenFields();
    return true;
}

// Bound to the two visible buttons only, so an id other than the transformed section's means the
// actual section, choice 0.
void CLapLengthDlg::OnChoice(wxCommandEvent& event) {
    m_presenter.Choose(event.GetId() == LapIds::kIdTransformedSection ? 1 : 0);
    ShowChoice();
}

// Choice 0 checks m_actual, 1 checks m_transformed, and another value such as -1 checks the hidden
// button. Checking one button of a group clears the rest, and SetValue sends no radio event, so
// OnChoice is not entered again.
void CLapLengthDlg::ShowChoice() {
    const int choice = m_presenter.Choice();
    (choice == 0 ? m_actual : choice == 1 ? m_transformed : m_neither)->SetValue(true);
}

}  // namespace pier
