#pragma once
// How the logical units of a drawing surface relate to the paper: the mapping modes of the
// drawing devices that figures and the report are laid out for, numbered as documents and printer
// settings of the original platform number them.

namespace graphics {

enum class MapMode : int {
    Text = 1,         // one logical unit per device pixel, y downward
    LoMetric = 2,     // 0.1 mm, y upward (so are all the modes below)
    HiMetric = 3,     // 0.01 mm
    LoEnglish = 4,    // 0.01 inch
    HiEnglish = 5,    // 0.001 inch
    Twips = 6,        // 1/1440 inch
    Isotropic = 7,    // scaled by the caller, pixels underneath
    Anisotropic = 8,  // likewise
};

// Millimetres per logical unit: fixed for the metric, English and twips modes; for the pixel-based
// modes 25.4 / pixelsPerInch, and 0.0 when the device reports no positive resolution (a caller
// then has no scale to lay out with).
double GetMillimetresPerLogicalUnit(MapMode mode, int pixelsPerInch);

// Whether y grows upward on the page: every mode but Text.
constexpr bool IsYUp(MapMode mode) { return mode != MapMode::Text && mode != MapMode::Isotropic && mode != MapMode::Anisotropic; }

// Device pixels per logical unit of the mode on a device of that resolution (1 for the pixel
// modes; 0 without a resolution).
double GetDevicePixelsPerLogicalUnit(MapMode mode, int pixelsPerInch);

}  // namespace graphics
