#pragma once
// Controls that the material dialogs share: the stress unit as a caption with a raised exponent,
// and rows of a label beside a number edit.

#include <cstdint>

class wxSizer;
class wxWindow;

namespace materials {

// Shows the stress unit of the unit system ("N/mm²", "kgf/cm²") in a unit caption (found by id;
// drawn in the dialog's font); inCaption wraps it as "(単位：…)".
void ShowStressUnit(wxWindow& dialog, int id, std::int32_t unitSystem, bool inCaption);

// A label and its number edit as one row of a two-column sizer (the label's own id when given).
void AddFieldRow(wxWindow* parent, wxSizer& rows, const char* label, int editId, int labelId = -1);

}  // namespace materials
