#pragma once
// The ground above the footing and the water levels of the structure figure: the ground line
// (dark red) over the footing in the view along the step, with its heights above the footing's
// lowest underside and the slope of the ground beyond the footing in the lower row; the ordinary and
// seismic water levels in the view across the step, each a blue line with its height, the water
// mark and its name.

#include "common/graphics/figure/water_level_mark.h"
#include "common/graphics/surface/drawing_surface.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// The ground of the surcharge soil over the stepped profile that starts at startX: none (option 0,
// or a constant height of 0 or less); the footing top raised by the height (option 2); the ground
// line through the stretches of the footing top under the soil and on beyond the far end at the
// soil's slope (option 1). With kStructureGroundHeights (the lower row) also the ground's heights at
// both ends and the slope's angle.
void DrawGroundAboveFooting(CTarvoPCalc& model, graphics::DrawingSurface& surface, int startX, int baseY, int flags);

// The two water levels ("常時", "地震時") of the row at baseY in the view across the step: a level
// whose flag is clear or whose height is negative is left out; a height of 0 draws the mark and the
// name at the base but no line and no dimension.
void DrawWaterLevels(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int baseY);

// The water-level mark, shared with the abutment's figures (common/graphics/figure/water_level_mark.h).
using graphics::DrawWaterLevelMark;

}  // namespace pier::figures
