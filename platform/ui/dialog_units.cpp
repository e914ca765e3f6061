/*
 * Converts dialog-unit rectangles to pixels corner by corner; placing and sizing both use that
 * conversion.
 */
#include "platform/ui/dialog_units.h"

namespace platform {

wxRect DialogRectToPixels(const wxWindow& dialog, const wxRect& units) {
    const wxPoint topLeft = dialog.ConvertDialogToPixels(units.GetTopLeft());
    // Left plus width, since wxRect's GetRight() is one less: left 10, width 20 ends at 30, where
    // a neighbour starts.
    const wxPoint bottomRight = dialog.ConvertDialogToPixels(
        wxPoint(units.GetLeft() + units.GetWidth(), units.GetTop() + units.GetHeight()));
    return wxRect(topLeft, wxSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y));
}

void PlaceInDialogUnits(wxWindow& control, int x, int y, int width, int height) {
    const wxWindow* parent = control.GetParent();
    // A control without a parent is measured by its own font.
    const wxRect pixels = DialogRectToPixels(parent != nullptr ? *parent : control, wxRect(x, y, width, height));
    control.SetSize(pixels);
}

wxSize DialogSizeToPixels(const wxWindow& dialog, int width, int height) {
    return DialogRectToPixels(dialog, wxRect(0, 0, width, height)).GetSize();
}

}  // namespace platform
