#pragma once
// The RC cross-section at one footing check position for the footing chapters: its rectangle, its
// bar layers, its height split at the effective depth, its total height and its width.

#include "common/graphics/surface/drawing_surface.h"

#include <cstddef>

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// The section of position index of the check list (kind 0 bending, 1 shear; level2 0 for the
// level-1 lists) of section 0-3 and side (0 upper, 1 lower bars in tension) in the box. Height,
// width and effective depth are the position's; the bar layers those of the bending position's
// section (a bending position's own, the one a shear position names for its bars). Nothing is
// drawn when the position or that bending position is missing.
void DrawFootingCheckSectionFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface,
                                   const graphics::Rect& box, int level2, int section, int side, std::ptrdiff_t index,
                                   int kind);

}  // namespace pier::figures
