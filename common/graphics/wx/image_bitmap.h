#pragma once
// A picture of the drawing layer as a toolkit bitmap (tree and toolbar images, the splash window).

#include "common/graphics/surface/drawing_surface.h"

#include <wx/bitmap.h>

namespace graphics {

// An invalid bitmap for an empty picture.
wxBitmap ToWxBitmap(const Image& image);

}  // namespace graphics
