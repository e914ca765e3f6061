#pragma once
// The small explanatory pictures of the pile arrangement and quantity data dialogs, drawn through
// the drawing surface in pixels (the Text mapping) onto a white picture of a fixed size:
//  - 289, the axes of the pile plan: X to the right, Y downward;
//  - 294, the sign of a pile row's inclination θ: a pile leaning left is negative, one leaning right
//    positive;
//  - 434, the excavation of the quantity calculation: the footing in its pit below a ground sloping
//    at α, the depth Ｈ at the column centre below the ground, the working margin ｄ beside the
//    footing, and the pit's slope 1:n.

#include "common/graphics/surface/drawing_surface.h"

namespace dialog_pictures {

struct PictureSize {
    int width;
    int height;
};

inline constexpr PictureSize kPlanAxesSize{72, 60};
inline constexpr PictureSize kInclinationSize{176, 92};
inline constexpr PictureSize kExcavationSize{360, 170};

void DrawPlanAxes(graphics::DrawingSurface& surface);
void DrawInclinationSign(graphics::DrawingSurface& surface);
void DrawExcavation(graphics::DrawingSurface& surface);

}  // namespace dialog_pictures
