#pragma once
// The diagram of an earth-pressure intensity over the depth of up to three soil layers that both
// programs' reports draw under their intensity calculations: the grey diagram against a vertical
// zero line, the value at the top of each layer and at the bottom with its unit, the layers' heights
// as a dimension chain, the water level, and for a pressure acting on a width that narrows with depth
// the triangle of that width beside it. It reads nothing of the model.

#include "common/graphics/surface/drawing_surface.h"

#include <array>

namespace graphics {

// Kinds of the value texts.
inline constexpr int kIntensityVertical = 1;    // "pv="
inline constexpr int kIntensityHorizontal = 2;  // "ph="
inline constexpr int kIntensityPassive = 3;     // "pp=" (passive pressure); any other kind: "pa=" (active)

struct EarthIntensityProfile {
    // At the top of the upper layer, at the boundaries upper/middle and middle/lower, at the bottom.
    std::array<double, 4> p{};
    // Heights of the upper, middle and lower layer, m.
    std::array<double, 3> h{};
    // Water level above the bottom, m; 0 or less: none.
    double water = 0.0;
};

// The width the pressure acts on: `width` (m) at the top, narrowing to 0 at the bottom over `height` (m).
struct EarthIntensityWidth {
    bool drawn = false;
    double width = 0.0;
    double height = 0.0;
};

// What the two programs' figures differ in: the room kept right of the widest intensity when the
// intensities' scale is fitted to the box (millimetres plus logical units).
struct EarthIntensityLook {
    double valueRoomMm = 36.0;
    int valueRoomUnits = 0;
};

// Draws the profile into the box (logical units of the surface, whose y grows downward as on a
// page; its left and top become the offset and are set to 0 in the caller's rectangle). unitSystem
// 1 writes the values with 2 decimals and the SI unit, else 3 decimals and the gravitational unit,
// the unit's exponent raised. Lines are drawn with the surface's pen; the figure's 8-point font is
// selected for its texts and the previous font put back. Returns false, having drawn nothing, when
// the acting width is drawn over a height that is not positive (its widths at the layer boundaries
// cannot be told).
bool DrawEarthIntensityFigure(DrawingSurface& surface, Rect& box, int unitSystem, const EarthIntensityProfile& profile,
                              int kind, const EarthIntensityLook& look, const EarthIntensityWidth& actingWidth = {});

}  // namespace graphics
