/*
 * Paints by calling a supplied drawing function and passes left clicks to a handler in panel
 * coordinates; either function may be empty.
 */
#include "common/ui/dialogs/structure/view/picture_panel.h"

#include "common/graphics/wx/wx_drawing_surface.h"

#include <wx/dcclient.h>

namespace structure_dialogs {

PicturePanel::PicturePanel(wxWindow* parent, int id, int width, int height, Drawing drawing)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(width, height), wxBORDER_NONE), drawing_(std::move(drawing)) {
    // Equal minimum and maximum sizes keep a sizer from stretching the panel beyond its picture.
    SetMinSize(wxSize(width, height));
    SetMaxSize(wxSize(width, height));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PicturePanel::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &PicturePanel::OnLeftDown, this);
    // The second press of a double click arrives as this event, not as another wxEVT_LEFT_DOWN.
    Bind(wxEVT_LEFT_DCLICK, &PicturePanel::OnLeftDown, this);
}

void PicturePanel::SetDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    Refresh();
}

void PicturePanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    graphics::WxDrawingSurface surface(dc);
    if (drawing_) drawing_(surface);
}

void PicturePanel::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    if (clicked_) clicked_(event.GetX(), event.GetY());
}

}  // namespace structure_dialogs
