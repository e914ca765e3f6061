#pragma once
// The controls the structure dimension dialogs of both programs share: a grid of labelled number
// edits with their unit, and the explanation box ("説明") that notes inconsistent input.

#include "common/ui/dialogs/structure/dimension_field.h"

#include <string>
#include <vector>

class wxSizer;
class wxWindow;

namespace structure_dialogs {

// Label, edit and "m" per field, one column of them per group side by side, in the rows' order. The
// Tab key goes along the rows as they read across the columns: the first field of each column, then
// the second of each, and so on.
wxSizer* NewDimensionGroups(wxWindow* parent, const std::vector<DimensionField>& rows);
// The label "説明" over the read-only box `id`, `lines` lines high.
wxSizer* NewExplanationBox(wxWindow* parent, int lines, int id);
// The box's text from the explanation (lines joined by CR LF; empty clears it).
void ShowExplanation(wxWindow& dialog, const std::string& text, int id);
// Shows or hides the controls of a field: edit, label and unit.
void ShowField(wxWindow& dialog, const DimensionField& field, bool shown);

}  // namespace structure_dialogs
