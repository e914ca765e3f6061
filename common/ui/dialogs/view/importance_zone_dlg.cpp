/*
 * Shows drop-down lists for zone, ground type and, on request, importance, with read-only factors
 * beside the first and last of these. TransferDataToWindow fills the controls from the presenter.
 * After that each choice goes straight to the presenter and the factor texts are read back from
 * it. Since the presenter changes before OK is pressed, the opener has to go by the dialog's
 * result before using its values.
 */
#include "common/ui/dialogs/view/importance_zone_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
using P = ImportanceZonePresenter;

// A group box with a drop-down list and, where the choice has a factor, its read-only value.
void AddGroup(wxWindow* dialog, wxSizer& column, const char* title, int comboId,
              const std::vector<std::string>& items, const char* factorLabel, int factorId) {
    // The controls are children of the static box, yet FindWindow on the dialog still reaches them
    // because it searches descendants too.
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, dialog, U(title));
    wxWindow* box = group->GetStaticBox();
    auto* combo = new wxChoice(box, comboId);
    for (const std::string& item : items) combo->Append(U(item));
    group->Add(combo, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    // A null label means the choice has no factor; factorId is then unused, which is why the
    // ground group can pass -1.
    if (factorLabel != nullptr) {
        group->Add(new wxStaticText(box, wxID_ANY, U(factorLabel)), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 12);
        auto* factor = fields::NewNumberEdit(box, factorId);
        factor->SetEditable(false);
        group->Add(factor, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    }
    column.Add(group, 0, wxEXPAND | wxALL, 6);
}
}  // namespace

// The same flag decides whether the importance controls exist and is given to the presenter, whose
// HasImportance guards every later lookup of them.
CImportanceZoneBaseDlg::CImportanceZoneBaseDlg(wxWindow* parent, bool withImportance)
    : wxDialog(parent, wxID_ANY, U(P::kCaption)), m_presenter(withImportance) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    AddGroup(this, *column, "地域区分", P::kIdZone, P::ZoneItems(), "補正係数 cZ", P::kIdZoneFactor);
    if (withImportance)
        AddGroup(this, *column, "重要度の区分", P::kIdImportance, P::ImportanceItems(), "補正係数 cI",
                 P::kIdImportanceFactor);
    AddGroup(this, *column, "地盤種別", P::kIdGround, P::GroundItems(), nullptr, -1);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
    // Choice events travel up from the lists through their boxes, so one handler on the dialog
    // serves them all.
    Bind(wxEVT_CHOICE, &CImportanceZoneBaseDlg::OnChoice, this);
}

bool CImportanceZoneBaseDlg::TransferDataToWindow() {
    // The list position is the presenter's number, as items are appended in its order.
    // SetSelection raises no event, so the factors need the explicit ShowFactors call below.
    static_cast<wxChoice*>(FindWindow(P::kIdZone))->SetSelection(m_presenter.Zone());
    static_cast<wxChoice*>(FindWindow(P::kIdGround))->SetSelection(m_presenter.GroundType());
    if (m_presenter.HasImportance())
        static_cast<wxChoice*>(FindWindow(P::kIdImportance))->SetSelection(m_presenter.Importance());
    ShowFactors();
    return true;
}

void CImportanceZoneBaseDlg::ShowFactors() {
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    static_cast<wxTextCtrl*>(FindWindow(P::kIdZoneFactor))->ChangeValue(U(m_presenter.CzText()));
    if (m_presenter.HasImportance())
        static_cast<wxTextCtrl*>(FindWindow(P::kIdImportanceFactor))->ChangeValue(U(m_presenter.CiText()));
}

void CImportanceZoneBaseDlg::OnChoice(wxCommandEvent& event) {
    const int index = event.GetSelection();
    switch (event.GetId()) {
    case P::kIdZone: m_presenter.SelectZone(index); break;
    case P::kIdImportance: m_presenter.SelectImportance(index); break;
    case P::kIdGround: m_presenter.SelectGround(index); break;
    // A choice event from any other control changes nothing and skips the factor update.
    default: return;
    }
    ShowFactors();
}
