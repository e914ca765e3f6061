/*
 * Builds the common bodies of the settings and check forms and places them in a scrolled area
 * under the form's button. A settings view gets its rows as a sizer from MakeRowGroup and hands it
 * to LayOutRowsUnderButton, while LayOutGridUnderButton makes and places a summary grid in one
 * call. Values are not filled in here: the controls are given ids by which the form's display
 * reaches them later.
 */
#include "abutment/ui/forms/view/row_form_views.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statbox.h>

#include "common/ui/forms/view/form_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/flex_grid.h"

namespace abutment::ui {

wxSizer* MakeRowGroup(wxWindow* parent, const char* heading, std::initializer_list<FormRow> rows, int groupId) {
    // With a heading the controls become children of the static box instead of the form, as
    // wxWidgets advises for controls inside a box.
    wxWindow* owner = parent;
    wxStaticBoxSizer* box = nullptr;
    if (heading != nullptr) {
        box = forms::MakeGroupBox(parent, groupId, heading);
        owner = box->GetStaticBox();
    }
    // Three columns: every row must add exactly three cells, or the following rows slide sideways.
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 3));
    for (const FormRow& row : rows) {
        // Label and symbol share the first cell through a nested sizer, which keeps the count at
        // three.
        if (row.symbol != nullptr) {
            auto* label = new wxBoxSizer(wxHORIZONTAL);
            label->Add(forms::MakeLabel(owner, row.label, row.labelId), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
            label->Add(forms::MakeLabel(owner, row.symbol, row.symbolId), 0, wxALIGN_CENTER_VERTICAL);
            grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        } else {
            grid->Add(forms::MakeLabel(owner, row.label, row.labelId), 0, wxALIGN_CENTER_VERTICAL);
        }
        grid->Add(forms::MakeField(owner, row.valueId, row.width, !row.word), 0, wxALIGN_CENTER_VERTICAL);
        if (row.markupUnit) {
            auto* caption = new CMarkupStatic(owner, row.unitId);
            caption->TakeFontOf(*owner);
            grid->Add(caption, 0, wxALIGN_CENTER_VERTICAL);
        } else if (*row.unit == '\0' && row.unitId == wxID_ANY) {
            // Reached where a row has neither unit text nor unit id. An empty unit with an id gets
            // a real label below, which the form can fill later.
            forms::AddBlankLabel(owner, grid, wxALIGN_CENTER_VERTICAL);
        } else {
            grid->Add(forms::MakeLabel(owner, row.unit, row.unitId), 0, wxALIGN_CENTER_VERTICAL);
        }
    }
    if (box == nullptr) return grid;
    box->Add(grid, 0, wxALL, 4);
    return box;
}

void LayOutRowsUnderButton(wxWindow& form, wxSizer* rows, int buttonId, const char* caption, wxWindow* topRight) {
    // The two-step footing's three groups, for one, are wider than a small pane.
    forms::LayOutScrolledUnderButton(form, rows, buttonId, topRight, caption);
}

platform::FlexGrid* LayOutGridUnderButton(wxWindow& form, int gridId, int buttonId, int widthDu, int heightDu) {
    platform::FlexGrid* grid = forms::MakeSummaryGrid(&form, gridId, widthDu, heightDu);
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(grid, 1, wxEXPAND);
    forms::LayOutScrolledUnderButton(form, content, buttonId, nullptr, "計算実行", true);
    return grid;
}

}  // namespace abutment::ui
