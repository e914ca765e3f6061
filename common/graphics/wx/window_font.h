#pragma once
// The font of a window in the measures the captions take: its face and its height in millimetres.

#include "common/graphics/surface/drawing_surface.h"

class wxWindow;

namespace graphics {

// The height of the window's font (its cell height, as the window's screen shows it) in
// millimetres; a window without a font of its own reports the system's GUI font. The face and the
// height in pixels go to `font` when given.
double GetWindowFontHeight(const wxWindow& window, Font* font = nullptr);

}  // namespace graphics
