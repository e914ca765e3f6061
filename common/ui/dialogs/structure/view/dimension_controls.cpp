/*
 * Builds the controls that the dimension dialogs share and finds them again later by number. A
 * field's edit is made with the field's id, while its label and unit carry names formed from that
 * id, which ShowField looks up. The explanation box is found by the id it was created with.
 */
#include "common/ui/dialogs/structure/view/dimension_controls.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace structure_dialogs {

namespace {
// The unit of a field whose unit has no id of its own.
int UnitIdOf(const DimensionField& field) { return field.unitId >= 0 ? field.unitId : wxID_ANY; }
}  // namespace

wxSizer* NewDimensionGroups(wxWindow* parent, const std::vector<DimensionField>& rows) {
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    wxFlexGridSizer* grid = nullptr;
    int group = -1;
    // The edits by their place: column (group) and row within it.
    std::vector<std::vector<wxWindow*>> columns;
    for (const DimensionField& field : rows) {
        // A change of group opens a new column, so rows of one group must stand next to each
        // other: groups 0, 0, 1, 0 would give three columns, not two.
        if (grid == nullptr || field.group != group) {
            grid = new wxFlexGridSizer(3, wxSize(4, 4));
            groups->Add(grid, 0, wxRIGHT, 10);
            group = field.group;
            columns.emplace_back();
        }
        auto* label = new wxStaticText(parent, field.labelId >= 0 ? field.labelId : wxID_ANY, U(field.label));
        label->SetMinSize(platform::DialogSizeToPixels(*parent, 16, -1));
        // The name is needed because the window id may be wxID_ANY, which cannot be searched for.
        label->SetName(U("label" + std::to_string(field.id)));
        grid->Add(label, 0, wxALIGN_CENTRE_VERTICAL);
        wxWindow* edit = fields::NewNumberEdit(parent, field.id);
        grid->Add(edit, 0, wxALIGN_CENTRE_VERTICAL);
        columns.back().push_back(edit);
        auto* unit = new wxStaticText(parent, UnitIdOf(field), "m");
        unit->SetName(U("unit" + std::to_string(field.id)));
        grid->Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
    }
    // Tab goes along the rows the engineer reads (HA1 BA1 SA1, then HA2 BA2), not down the columns
    // in which the edits were made.
    wxWindow* previous = nullptr;
    // The loop ends at the first row that no column reaches. With columns of 3 and 2 edits the
    // order is first, first, second, second, third, and row 3 stops it; with no fields it stops at
    // row 0.
    for (std::size_t row = 0;; ++row) {
        bool any = false;
        for (const std::vector<wxWindow*>& column : columns) {
            if (row >= column.size()) continue;
            any = true;
            if (previous != nullptr) column[row]->MoveAfterInTabOrder(previous);
            previous = column[row];
        }
        if (!any) break;
    }
    return groups;
}

wxSizer* NewExplanationBox(wxWindow* parent, int lines, int id) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(new wxStaticText(parent, wxID_ANY, U("説明")), 0, wxBOTTOM, 2);
    auto* text = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition,
                                wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
    // The height is in dialog units, so it scales with the font: 6 lines ask for 9 * 6 + 4 = 58
    // units.
    text->SetMinSize(platform::DialogSizeToPixels(*parent, 200, 9 * lines + 4));
    box->Add(text, 1, wxEXPAND);
    return box;
}

void ShowExplanation(wxWindow& dialog, const std::string& text, int id) {
    auto* box = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    if (box == nullptr) return;
    wxString shown = U(text);
    // A multi-line wxTextCtrl uses a single LF between lines in its text on every platform.
    shown.Replace("\r\n", "\n");
    box->ChangeValue(shown);
}

void ShowField(wxWindow& dialog, const DimensionField& field, bool shown) {
    for (const wxString& name : {U("label" + std::to_string(field.id)), U("unit" + std::to_string(field.id))}) {
        // The search is confined to this dialog, since another open window could use the same
        // names; a name not found is skipped.
        if (wxWindow* w = dialog.FindWindowByName(name, &dialog)) w->Show(shown);
    }
    if (wxWindow* edit = dialog.FindWindow(field.id)) edit->Show(shown);
}

}  // namespace structure_dialogs
