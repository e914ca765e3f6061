#pragma once
// The dimension dialogs' controls are shared with the abutment's; the pier's explanation box is
// control 1522.

#include "common/ui/dialogs/structure/view/dimension_controls.h"
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"

namespace pier::ui {

using structure_dialogs::NewDimensionGroups;
using structure_dialogs::ShowField;

inline wxSizer* NewExplanationBox(wxWindow* parent, int lines) {
    return structure_dialogs::NewExplanationBox(parent, lines, ColumnDimensionPresenter::kIdExplanation);
}
inline void ShowExplanation(wxWindow& dialog, const std::string& text) {
    structure_dialogs::ShowExplanation(dialog, text, ColumnDimensionPresenter::kIdExplanation);
}

}  // namespace pier::ui
