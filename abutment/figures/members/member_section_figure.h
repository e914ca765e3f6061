#pragma once
// The rectangular reinforced-concrete section under check, drawn beside its stresses in the member
// chapters and in the wall's table of section changes: the outline, a line for each bar layer, the
// split of the height into cover and effective depth on the right, height and width on the left and
// below, and with both faces the wall's face names "背面側" above and "前面側" below.

#include "common/graphics/surface/drawing_surface.h"

class CRcBase;

namespace abutment::figures {

// Draws the section into the box (logical units of a page whose y grows downward; the box's left and
// top become the figure's offset and are set to 0 in the caller's rectangle). Lengths are the
// section's own (mm under SI units, written "%10.0f"; cm otherwise, "%10.1f"). With `barsFromTop`
// a single face's layers are measured from the top edge, else from the bottom; with `twoFaces` the
// layers of face 0 are measured from the top and those of face 1 from the bottom. Returns false and
// draws nothing, leaving the box and the surface as they were, for no section, a section other than
// a single- or double-reinforced rectangle, or one without a positive width and height; returns false
// with the surface as it was when the box has no room for the section.
bool DrawMemberSectionFigure(graphics::DrawingSurface& surface, graphics::Rect& box, const CRcBase* section,
                             int unitSystem, bool barsFromTop, bool twoFaces);

}  // namespace abutment::figures
