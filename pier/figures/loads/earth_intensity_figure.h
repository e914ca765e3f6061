#pragma once
// The diagram of an earth-pressure intensity over the depth of up to three soil layers that the
// forces chapter draws under its intensity calculation: the grey diagram against a vertical zero
// line, the value at the top of each layer and at the bottom with its unit, the layers' heights as
// a dimension chain, and the water level. It reads nothing of the model.

#include "common/graphics/surface/drawing_surface.h"

#include <array>

namespace pier::figures {

// Kinds of the value texts.
inline constexpr int kIntensityVertical = 1;    // "pv="
inline constexpr int kIntensityHorizontal = 2;  // "ph="; any other kind: "pa=" (active pressure)

struct EarthIntensityProfile {
    // At the top of the upper layer, at the boundaries upper/middle and middle/lower, at the bottom.
    std::array<double, 4> p{};
    // Heights of the upper, middle and lower layer, m.
    std::array<double, 3> h{};
    // Water level above the bottom, m; 0 or less: none.
    double water = 0.0;
};

// Draws the profile into the box (logical units of the surface, whose y grows downward as on a
// page; its left and top become the offset and are set to 0 in the caller's rectangle). unitSystem
// 1 writes the values with 2 decimals and the SI unit, else 3 decimals and the gravitational unit,
// the unit's exponent raised. Lines are drawn with the surface's pen; the figure's 8-point font is
// selected for its texts and the previous font put back.
void DrawEarthPressureFigure(graphics::DrawingSurface& surface, graphics::Rect& box, int unitSystem,
                             const EarthIntensityProfile& profile, int kind);

}  // namespace pier::figures
