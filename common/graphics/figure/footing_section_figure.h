#pragma once
// The reinforced-concrete section at one footing check position as both programs' footing chapters
// draw it: its rectangle with the bar layers, the chain of its height split at the effective depth on
// the right, its height on the left and its width below. Figure coordinates of the figure context
// (y up), which the caller has placed in its box with the figure font selected.

#include "common/graphics/surface/drawing_surface.h"

#include <span>

namespace graphics {

// The section h × b with effective depth d (the section's unit: mm under SI units, cm otherwise) in
// a box of that size: scale min((H − 2 mm − 1.5 lines)/h, (W − 6 mm − 3.5 lines)/b), centred across,
// 1 mm and 1.5 lines above the bottom. Each bar layer a line 2 mm in from the sides at its depth from
// the bottom (side non-zero, bars below) or from the top (side 0). Texts "%10.0f" (siUnits) or
// "%10.1f" of the values as given; a height part of 0.001 or less has no dimension. The width's
// dimension lies 1.5 lines and `widthDropMm` below the section (the pier's 0.8 mm; the abutment's
// 0, which keeps its heads inside the box). 1, or 0 with nothing drawn when h or b is not positive
// or the box leaves no room.
int DrawFootingSectionFigure(DrawingSurface& surface, Size box, double h, double b, double d,
                             std::span<const double> barDepths, int side, int siUnits, double widthDropMm);

}  // namespace graphics
