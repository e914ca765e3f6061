/*
 * Builds a read-only edit beside a spin button and sets both to a number. Nothing here links the
 * two: the caller handles the spin's event and calls ShowSpinNumber to bring the edit up to date.
 */
#include "common/ui/dialogs/rebar_detail/view/spin_number.h"

#include "platform/ui/dialog_units.h"

#include <string>

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

namespace rebardetail {

wxSizer* NewSpinNumber(wxWindow* parent, int editId, int spinId, int widthUnits, int lowest, int highest) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* edit = new wxTextCtrl(parent, editId, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_RIGHT | wxTE_READONLY);
    // Only the width comes from dialog units; -1 leaves the height to the control.
    edit->SetInitialSize(wxSize(platform::DialogSizeToPixels(*parent, widthUnits, 12).x, -1));
    row->Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
    auto* spin = new wxSpinButton(parent, spinId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    spin->SetRange(lowest, highest);
    row->Add(spin, 0, wxALIGN_CENTRE_VERTICAL);
    return row;
}

void ShowSpinNumber(wxWindow& parent, int editId, int spinId, int value) {
    // ChangeValue sends no text event, unlike SetValue. An id without a control of the expected
    // type is skipped.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(parent.FindWindow(editId))) edit->ChangeValue(std::to_string(value));
    if (auto* spin = dynamic_cast<wxSpinButton*>(parent.FindWindow(spinId))) spin->SetValue(value);
}

}  // namespace rebardetail
