#pragma once
// Dialog templates give positions and sizes in dialog units: a quarter of the average character width
// and an eighth of the character height of the dialog's font. These place controls given that way.

#include <wx/gdicmn.h>
#include <wx/window.h>

namespace platform {

// The pixel rectangle of a rectangle in the dialog units of `dialog`. Like the framework's mapping of
// dialog rectangles, both corners are converted, so adjacent controls stay adjacent after rounding.
wxRect DialogRectToPixels(const wxWindow& dialog, const wxRect& units);

// Moves and sizes `control` to a rectangle given in the dialog units of its parent.
void PlaceInDialogUnits(wxWindow& control, int x, int y, int width, int height);

// A size in dialog units as pixels (a dialog's client size, a control's default size).
wxSize DialogSizeToPixels(const wxWindow& dialog, int width, int height);

}  // namespace platform
