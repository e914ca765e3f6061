#pragma once
// The controls the structure dimension dialogs share: a grid of labelled number edits with their
// unit, and the explanation box ("説明") that notes inconsistent input.

#include "pier/ui/dialogs/structure/column_dimension_presenter.h"

#include <string>
#include <vector>

class wxSizer;
class wxWindow;

namespace pier::ui {

// Label, edit and "m" per field, one column of them per group side by side, in the rows' order
// (which is also the order of the Tab key).
wxSizer* NewDimensionGroups(wxWindow* parent, const std::vector<DimensionField>& rows);
// The label "説明" over the read-only box 1522, `lines` lines high.
wxSizer* NewExplanationBox(wxWindow* parent, int lines);
// The box's text from the explanation (lines joined by CR LF; empty clears it).
void ShowExplanation(wxWindow& dialog, const std::string& text);
// Shows or hides the controls of a field: edit, label and unit.
void ShowField(wxWindow& dialog, const DimensionField& field, bool shown);

}  // namespace pier::ui
