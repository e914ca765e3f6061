#pragma once
// A display-only property sheet embedded in a form (the stability calculation form's results, the
// seismic coefficients' directions): a notebook that is a child of the form and takes the place of
// an invisible placeholder control of the form's template. The form's view creates and places it
// once, in OnFirstDisplay.

#include <cstddef>

#include <wx/notebook.h>

namespace pier::ui {

// The caption of the sheet's page (a direction's name).
void SetPageCaption(wxNotebook& sheet, std::size_t page, const wxString& caption);

// A new sheet as a visible child of the form.
wxNotebook* AttachSheetAsChild(wxWindow& form, wxWindowID id = wxID_ANY);

// The sheet takes the placeholder's place in the form's layout (its sizer item and size); the
// placeholder stays hidden. False when the form has no control of that id.
bool PlaceSheetOverControl(wxWindow& sheet, wxWindow& form, int placeholderId);

}  // namespace pier::ui
