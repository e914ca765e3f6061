/*
 * Creates a notebook inside a form and swaps it in for a placeholder control, which lends it its
 * size and its place in the layout.
 */
#include "pier/ui/forms/view/embedded_sheet.h"

#include <wx/sizer.h>

namespace pier::ui {

void SetPageCaption(wxNotebook& sheet, std::size_t page, const wxString& caption) {
    // A page index past the end is ignored.
    if (page < sheet.GetPageCount()) sheet.SetPageText(page, caption);
}

wxNotebook* AttachSheetAsChild(wxWindow& form, wxWindowID id) {
    auto* sheet = new wxNotebook(&form, id);
    sheet->Show();
    return sheet;
}

bool PlaceSheetOverControl(wxWindow& sheet, wxWindow& form, int placeholderId) {
    wxWindow* placeholder = form.FindWindow(placeholderId);
    if (placeholder == nullptr || placeholder == &sheet) return false;
    // Read first, as the size becomes the sheet's minimum in the layout.
    const wxSize size = placeholder->GetSize();
    placeholder->Hide();
    sheet.SetMinSize(size);
    if (wxSizer* sizer = placeholder->GetContainingSizer()) {
        sizer->Replace(placeholder, &sheet);
    } else {
        sheet.SetSize(placeholder->GetRect());
    }
    form.Layout();
    return true;
}

}  // namespace pier::ui
