#pragma once
// A stored bitmap (CDib) on a surface.

#include "common/graphics/surface/drawing_surface.h"

class CDib;

namespace graphics {

// The whole bitmap stretched onto the rectangle at (x, y), width by height logical units, each
// target pixel taking its nearest source pixel: 0 when the bitmap is empty, else 1 (a bitmap of a
// kind that is not drawn leaves the rectangle as it is). A colour palette needs no selecting on
// these devices: its colours are the pixels'.
int DrawDib(DrawingSurface& surface, const CDib& dib, int x, int y, int width, int height);

}  // namespace graphics
