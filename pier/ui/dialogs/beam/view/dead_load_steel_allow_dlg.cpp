/*
 * Builds the small dialog for one allowable stress: a number field with its unit, a button that
 * restores the initial value, and the OK/Cancel row. The value stays with the presenter, and the
 * window fills its controls when it is shown.
 */
#include "pier/ui/dialogs/beam/view/dead_load_steel_allow_dlg.h"

#include "common/ui/dialogs/materials/view/material_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

using P = DeadLoadSteelAllowPresenter;

// m_presenter can be used in the base initialiser because PresenterFirst stands before FieldDialog
// in the base list and is constructed first.
CDeadLoadSteelAllowDlg::CDeadLoadSteelAllowDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(P::kCaption), m_presenter.Fields()) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, U("死荷重時の鉄筋許容応力度σsa")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    row->Add(fields::NewNumberEdit(this, P::kIdValue), 0, wxALIGN_CENTRE_VERTICAL);
    row->Add(new CMarkupStatic(this, P::kIdUnit), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, P::kIdDefault, U("初期値に設定(&I)")), 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(fields::NewOkCancelRow(this));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 0, wxALL, 12);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.SetDefault(); }, P::kIdDefault);
}

bool CDeadLoadSteelAllowDlg::TransferDataToWindow() {
    // The unit text is set before Fit, so that the window is sized for it.
    materials::ShowStressUnit(*this, P::kIdUnit, m_presenter.UnitSystem(), false);
    OpenFields();
    Fit();
    return true;
}

}  // namespace pier
