#pragma once
// The table that both programs' water-level forms draw around their values: two columns ("常時",
// "地震時") of three rows (buoyancy, the calculation with buoyancy ignored, the water height) in
// logical units of the form. The frame comes first (a line of width 2 is drawn as the rectangle of
// its two corners), then the diagonal of the head cell, two column lines and three row lines.

#include <array>

#include "common/ui/forms/table_lines.h"

namespace forms {

inline constexpr std::array<TableLine, 7> kWaterLevelTableLines{{{10, 35, 280, 135, 2},
                                                                 {10, 35, 120, 60, 1},
                                                                 {120, 35, 120, 135, 1},
                                                                 {200, 35, 200, 135, 1},
                                                                 {10, 60, 280, 60, 1},
                                                                 {10, 85, 280, 85, 1},
                                                                 {10, 110, 280, 110, 1}}};

}  // namespace forms
