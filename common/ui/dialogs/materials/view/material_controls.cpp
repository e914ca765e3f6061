#include "common/ui/dialogs/materials/view/material_controls.h"

#include "common/ui/dialogs/materials/material_fields.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_label.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace materials {

void ShowStressUnit(wxWindow& dialog, int id, std::int32_t unitSystem, bool inCaption) {
    if (auto* label = dynamic_cast<MarkupLabel*>(dialog.FindWindow(id)))
        label->SetMarkup(U(StressUnitMarkup(unitSystem, inCaption)));
}

void AddFieldRow(wxWindow* parent, wxSizer& rows, const char* label, int editId, int labelId) {
    rows.Add(new wxStaticText(parent, labelId < 0 ? wxID_ANY : labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    rows.Add(fields::NewNumberEdit(parent, editId), 0, wxALIGN_CENTRE_VERTICAL);
}

}  // namespace materials
