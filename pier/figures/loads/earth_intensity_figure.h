#pragma once
// The diagram of an earth-pressure intensity over the depth of up to three soil layers that the
// forces chapter draws under its intensity calculation (common/graphics/figure/earth_intensity_figure.h),
// with the pier's room for the values: 26 mm and 10 units right of the widest intensity.

#include "common/graphics/figure/earth_intensity_figure.h"

namespace pier::figures {

using graphics::EarthIntensityProfile;
using graphics::kIntensityHorizontal;
using graphics::kIntensityPassive;
using graphics::kIntensityVertical;

inline void DrawEarthPressureFigure(graphics::DrawingSurface& surface, graphics::Rect& box, int unitSystem,
                                    const EarthIntensityProfile& profile, int kind) {
    graphics::DrawEarthIntensityFigure(surface, box, unitSystem, profile, kind, graphics::EarthIntensityLook{26.0, 10});
}

}  // namespace pier::figures
