/*
 * Paints a picture once into an off-screen bitmap and returns a static control that shows it; an
 * empty drawing function leaves it white.
 */
#include "common/ui/dialogs/pictures/view/drawn_picture.h"

#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/ui/dialogs/pictures/dialog_pictures.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/statbmp.h>

namespace dialog_pictures {

wxStaticBitmap* NewDrawnPicture(wxWindow* parent, int id, const PictureSize& size,
                                const std::function<void(graphics::DrawingSurface&)>& draw) {
    wxBitmap bitmap(size.width, size.height, 24);
    {
        // The block ends the device context, and so releases the bitmap, before the control below
        // takes it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        graphics::WxDrawingSurface surface(dc);
        if (draw) draw(surface);
    }
    return new wxStaticBitmap(parent, id, bitmap);
}

}  // namespace dialog_pictures
