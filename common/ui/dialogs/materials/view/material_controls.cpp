/*
 * Builds two pieces the material dialogs repeat: a unit caption written when the dialog is
 * displayed, and label-and-edit rows made while it is constructed.
 */
#include "common/ui/dialogs/materials/view/material_controls.h"

#include "common/ui/dialogs/materials/material_fields.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace materials {

void ShowStressUnit(wxWindow& dialog, int id, std::int32_t unitSystem, bool inCaption) {
    auto* label = dynamic_cast<CMarkupStatic*>(dialog.FindWindow(id));
    // An id that is missing, or that names another kind of control, leaves the dialog as it was.
    if (label == nullptr) return;
    // The raised exponent matches the dialog's text: its font's face and height.
    label->TakeFontOf(dialog);
    label->SetLabel(U(StressUnitMarkup(unitSystem, inCaption)));
}

// Fills exactly two cells, so in a sizer with more columns the caller has to fill the rest of the
// row.
void AddFieldRow(wxWindow* parent, wxSizer& rows, const char* label, int editId, int labelId) {
    rows.Add(new wxStaticText(parent, labelId < 0 ? wxID_ANY : labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    rows.Add(fields::NewNumberEdit(parent, editId), 0, wxALIGN_CENTRE_VERTICAL);
}

}  // namespace materials
