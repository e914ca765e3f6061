/*
 * Connects the controls of the beam's pages to the data behind them. RadioGroup and CheckBox keep
 * a reference to an int and write it on a click before they call the optional callback.
 * BindGridEditing sends a grid's edits through the page's canEdit and validate functions, and
 * CommitGridsOnOk ends open edits before OK takes effect, so a value still being typed passes the
 * same check.
 */
#include "pier/ui/sheets/beam/view/beam_sheet_controls.h"

#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace pier::beam_view {

wxSizer* RadioGroup(wxWindow& page, const char* title, std::initializer_list<Choice> choices, int& value,
                    std::function<void()> changed, int groupId) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(&page, groupId, U(title)), wxVERTICAL);
    int index = 0;
    for (const Choice& choice : choices) {
        auto* radio = new wxRadioButton(box->GetStaticBox(), choice.id, U(choice.label), wxDefaultPosition,
                                        wxDefaultSize, index == 0 ? wxRB_GROUP : 0);
        radio->SetValue(index == value);
        // value is captured by reference and must outlive the button, while index is captured by
        // value: a click on the third choice stores 2.
        radio->Bind(wxEVT_RADIOBUTTON, [&value, index, changed](wxCommandEvent&) {
            value = index;
            if (changed) changed();
        });
        box->Add(radio, 0, wxALL, 3);
        ++index;
    }
    return box;
}

wxWindow* CheckBox(wxWindow& page, int id, const char* label, int& value, std::function<void()> changed) {
    auto* box = new wxCheckBox(&page, id, U(label));
    box->SetValue(value != 0);
    box->Bind(wxEVT_CHECKBOX, [&value, box, changed](wxCommandEvent&) {
        // Any nonzero value shows as ticked, but it is turned into 1 or 0 by a click: a 5 stays 5
        // until the box is used.
        value = box->GetValue() ? 1 : 0;
        if (changed) changed();
    });
    return box;
}

}  // namespace pier::beam_view

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/dialogs/loads/view/load_grid.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "platform/ui/flex_grid.h"

namespace pier::beam_view {

void BindGridEditing(sheets::PropertyPage& page, platform::FlexGrid& grid, std::function<bool(int row, int col)> canEdit,
                     std::function<void(editgrid::Edit&, const fields::FocusPlace&)> validate,
                     std::function<void()> afterChange) {
    grid.OnBeforeEdit([canEdit](int row, int col, bool& cancel) { cancel = !canEdit(row, col); });
    grid.OnValidateEdit([&page, validate, afterChange](platform::FlexCellEdit& cell) {
        editgrid::Edit edit{cell.row, cell.col, cell.text, false};
        fields::FocusPlace focus = load_dialogs::FocusPlaceFrom(page);
        // A sheet being cancelled or closed checks nothing: the cell shows its value again. A page put
        // away for another (its tab clicked) is still open: the value is checked, and a refused one
        // brings its page back to the front, where the cell opens again.
        if (page.Fields().IsClosing() || !page.GetSheet().SheetWindow().IsShownOnScreen())
            focus = {fields::FocusPlace::CancelButton, wxID_CANCEL};
        validate(edit, focus);
        if (edit.cancel && !page.IsShownOnScreen()) page.GetSheet().ActivatePage(page.PageIndex());
        // validate may rewrite the text as well as refuse it, so both results go back to the cell.
        cell.text = edit.text;
        cell.cancel = edit.cancel;
        // Deferred because the grid is still inside its edit event here. It is queued after a
        // refused edit as well.
        if (afterChange) page.CallAfter(afterChange);
    });
}

void CommitGridsOnOk(sheets::PropertySheet& sheet, std::function<platform::FlexGrid*(int page)> grids) {
    sheet.Bind(wxEVT_BUTTON, [&sheet, grids](wxCommandEvent& event) {
        for (int i = 0; i < sheet.PageCount(); ++i) {
            platform::FlexGrid* grid = grids(i);
            // Pages are tried in order and the first refusal stops the loop, leaving edits on
            // later pages open.
            if (grid != nullptr && !grid->CommitEdit()) {
                sheet.ActivatePage(i);
                return;
            }
        }
        // Skip passes OK on to the sheet's own handling; the return above swallows the click,
        // which is what keeps the sheet open.
        event.Skip();
    }, wxID_OK);
}

}  // namespace pier::beam_view
