#pragma once
// Raised and lowered runs of text: the exponents and indices of the report's formula markup and the
// digits of a unit such as "m2". A run is drawn in a reduced font (0.6 of the nominal height, the
// figures' face unless one is given) at a position whose y is the top of the current text line, and
// the position moves on by the run's width. Heights are logical units; a size of 0 or less means 10
// points on the surface.

#include "common/graphics/surface/drawing_surface.h"

#include <string_view>

namespace graphics {

// The run's extent in its reduced font.
Size MeasureMarkupRun(DrawingSurface& surface, std::string_view text, std::string_view face, int size);
// The run raised by a fifth of its reduced height above the line's top; `position` (and the surface's
// current position) move on by its width. Returns its extent.
Size DrawMarkupRun(DrawingSurface& surface, Point& position, std::string_view text, std::string_view face, int size);
// The run lowered: its top (size − 0.85 × its reduced height) below the line's top.
Size DrawLoweredMarkupRun(DrawingSurface& surface, Point& position, std::string_view text, std::string_view face,
                          int size);
// A unit at the surface's current position, its digits and signs ("0"-"9", "-", "+") raised, the
// rest in the current font; the current position moves on.
void DrawUnitText(DrawingSurface& surface, std::string_view text, std::string_view face, int size);

}  // namespace graphics
