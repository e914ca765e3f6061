/*
 * Builds a scrolling list of captions and value fields, with the settings button below it, outside
 * the scrolled part, so that it stays in view.
 */
#include "common/ui/forms/stability/view/safe_option_view.h"

#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/forms/view/form_controls.h"
#include "platform/ui/dialog_units.h"

namespace forms {

void LayOutSafeOptionForm(wxWindow& form, std::span<const SafeOptionRow> rows, int settingsButton,
                          const AfterSafeOptionRow& afterRow) {
    const auto units = [&form](int x) { return platform::DialogSizeToPixels(form, x, 0).x; };
    auto* scrolled = new wxScrolledWindow(&form, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 3));
    for (const SafeOptionRow& row : rows) {
        grid->Add(MakeLabel(scrolled, row.caption), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(MakeField(scrolled, row.valueId, 140, false), 0, wxALIGN_CENTER_VERTICAL);
        // The callback may be empty. The grid fills its two columns in order of adding, so a
        // callback that adds an odd number of items shifts the captions after it into the value
        // column.
        if (afterRow) afterRow(*scrolled, *grid, row.valueId);
    }
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->Add(grid, 0, wxALL, units(4));
    scrolled->SetSizer(inner);
    // A horizontal rate of 0 leaves vertical scrolling only, in steps of 10 pixels.
    scrolled->SetScrollRate(0, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the list the spare height; the button below keeps its own.
    column->Add(scrolled, 1, wxEXPAND | wxALL, units(4));
    column->Add(MakeSettingsButton(&form, settingsButton), 0, wxLEFT | wxBOTTOM, units(7));
    form.SetSizer(column);
}

}  // namespace forms
