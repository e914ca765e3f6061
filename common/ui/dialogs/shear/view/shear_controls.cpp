/*
 * Builds and updates small dialog controls: read-only value fields, unit captions, labelled rows
 * and the button row. The windows belong to their parent, the returned sizers to the layout the
 * caller puts them in.
 */
#include "common/ui/dialogs/shear/view/shear_controls.h"

#include "common/ui/markup_static.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace shear_view {

wxTextCtrl* NewValueField(wxWindow* parent, int id) {
    auto* field = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_RIGHT | wxTE_READONLY);
    // Fixes only the width, at 50 dialog units; -1 leaves the height to the control.
    field->SetInitialSize(wxSize(platform::DialogSizeToPixels(*parent, 50, 12).x, -1));
    return field;
}

CMarkupStatic* NewUnitLabel(wxWindow* parent, int id, const std::string& markup) {
    auto* label = new CMarkupStatic(parent, id, U(markup));
    label->TakeFontOf(*parent);
    return label;
}

// ChangeValue, unlike SetValue, sends no text event, so showing a value is not taken for typing.
// An id without a control is passed over.
void ShowText(wxWindow& parent, int id, const std::string& text) {
    wxWindow* control = parent.FindWindow(id);
    // A unit caption (CMarkupStatic) takes its markup as its label.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) edit->ChangeValue(U(text));
    else if (control != nullptr) control->SetLabel(U(text));
}

void MarkRed(wxWindow& control, bool red) {
    // wxNullColour gives the control its default background back.
    control.SetBackgroundColour(red ? kLimitRed : wxNullColour);
    control.Refresh();
}

wxSizer* NewButtonRow(wxWindow* dialog, const std::string& okLabel, const std::string& cancelLabel) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(dialog, wxID_OK, U(okLabel));
    ok->SetDefault();
    row->Add(ok, 0, wxALL, 5);
    // An empty label makes a dialog without a Cancel button.
    if (!cancelLabel.empty()) row->Add(new wxButton(dialog, wxID_CANCEL, U(cancelLabel)), 0, wxALL, 5);
    return row;
}

wxSizer* Row(wxWindow* parent, const std::string& label, wxWindow* control, wxWindow* unit, int labelWidthUnits) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* text = new wxStaticText(parent, wxID_ANY, U(label));
    // Rows given the same label width line up their controls.
    text->SetMinSize(wxSize(platform::DialogSizeToPixels(*parent, labelWidthUnits, 8).x, -1));
    row->Add(text, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    row->Add(control, 0, wxALIGN_CENTRE_VERTICAL);
    if (unit != nullptr) row->Add(unit, 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    return row;
}

}  // namespace shear_view
