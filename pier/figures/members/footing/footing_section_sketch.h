#pragma once
// The footing in elevation along one check section (A-A to D-D) for the footing chapters: the column
// stub broken off above the footing, the stepped outline (or the footing seen across its steps with
// the step levels), the piles, and a numbered tick at every check position of the section that the
// table of checks below refers to.

#include "common/graphics/surface/drawing_surface.h"

#include <vector>

class CCalcPosDrawingData;

namespace pier {
using ::CCalcPosDrawingData;
class CTarvoPCalc;
}  // namespace pier

namespace pier::figures {

// The sketch of the section that the record names (its check kind, direction, section and side,
// set by the chapter) in the box, laid out by the footing sketch layout (pier/calc/sketch), which
// also fills the record's pile list; level1 1 for the level-1 check positions, 0 for level 2. The
// box's left and top become 0. Nothing but the font is touched when the layout fails.
void DrawFootingSectionSketch(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                              CCalcPosDrawingData& layout, int level1);

// Where the numbers of the check positions stand: the ticks' x in walking order (to the left for
// sections A and C, walk −1; to the right for B and D, +1), and the number's width. A number whose
// centre lies closer than its width to the previous number's moves to one width beyond it.
std::vector<int> PlaceCheckNumbers(const std::vector<int>& tickX, const std::vector<int>& widths, int walk);

}  // namespace pier::figures
