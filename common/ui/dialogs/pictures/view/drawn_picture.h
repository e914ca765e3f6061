#pragma once
// A dialog's picture drawn through the drawing surface: the drawing is made once onto a bitmap of
// the picture's size (pixels) and shown in a static bitmap control of the picture's id.

#include <functional>

class wxStaticBitmap;
class wxWindow;

namespace graphics {
class DrawingSurface;
}

namespace dialog_pictures {

struct PictureSize;

wxStaticBitmap* NewDrawnPicture(wxWindow* parent, int id, const PictureSize& size,
                                const std::function<void(graphics::DrawingSurface&)>& draw);

}  // namespace dialog_pictures
