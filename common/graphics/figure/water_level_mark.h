#pragma once
// The water-level mark that the structure and load figures of both programs put on a water level.

#include "common/graphics/surface/drawing_surface.h"

namespace graphics {

// The mark of a size s in millimetres with its apex at the figure point (x, y): a blue (0xFF0000)
// triangle up to y + s, s × 0.5773672055427251 to each side there; below the apex three lines with
// the current pen at y − s/4 (s to each side), y − s/2 (s/2) and y − 3s/4 (s/4), and a stem from
// y − s down to y − 1.5 s.
void DrawWaterLevelMark(DrawingSurface& surface, int x, int y, double sizeMm);

}  // namespace graphics
