#pragma once
// The earth-pressure intensity figure of the abutment's earth-pressure formulas
// (common/graphics/figure/earth_intensity_figure.h): the values' room is 36 mm right of the widest
// intensity, and a block of the varying-width form shows its acting width's triangle.

#include "common/graphics/figure/earth_intensity_figure.h"

namespace abutment::figures {

using graphics::EarthIntensityProfile;
using graphics::EarthIntensityWidth;
using graphics::kIntensityPassive;

// 1 when drawn; 0, with nothing drawn, for an acting width over a height that is not positive.
inline int DrawEarthPressureIntensityFigure(graphics::DrawingSurface& surface, graphics::Rect& box, int unitSystem,
                                            const EarthIntensityProfile& profile, int kind,
                                            const EarthIntensityWidth& actingWidth = {}) {
    return graphics::DrawEarthIntensityFigure(surface, box, unitSystem, profile, kind, graphics::EarthIntensityLook{36.0, 0},
                                              actingWidth)
               ? 1
               : 0;
}

}  // namespace abutment::figures
