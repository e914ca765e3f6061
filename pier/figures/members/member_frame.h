#pragma once
// What every member figure (the column section and its diagrams, the bearing-seat plan, the level-2
// curves, the footing plans and check figures, the cap-beam figures) does first: place the figure
// context on the frame it is given so that figure (0, 0) is the frame's bottom-left corner and y
// grows upward in every mapping mode, take the surface's units, select the 8-point figure font with
// texts on a transparent background, and take that font's line height. The caller keeps the
// surface's state (graphics::SurfaceStateKeeper) around the figure, so that the font and pens it
// selects are put back.

#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/drawing_surface.h"
#include "pier/figures/structure/structure_dims.h"

#include <string>

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

// The frame's width and height (positive whatever the mapping mode). Without selectFont the caller's
// font stays, and the line height is that font's (the column's diagrams are laid out with it).
graphics::Size BeginMemberFigure(graphics::DrawingSurface& surface, const graphics::Rect& frame, bool selectFont = true);

// A figure of the pier: LoadFigureModel, then BeginMemberFigure on the box, whose left and top
// become 0 for the caller (as the report's figures leave them).
graphics::Size BeginPierFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box);

// The closed outline of the rectangle between two corners, with the current pen.
void DrawFigureRectangle(graphics::DrawingSurface& surface, int x1, int y1, int x2, int y2);

// Paper millimetres in logical units of the figure context, truncated.
int Mm(double mm);
// Arrow heads at both ends of a dimension line.
inline constexpr int kBothHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
// Reinforcement and acting forces; columns and check zones.
inline constexpr graphics::Colour kFigureRed{255, 0, 0};
inline constexpr graphics::Colour kFigureGrey{192, 192, 192};

// "%10.0f" of metres as millimetres, leading blanks removed: the dimension texts of the figures.
std::string MillimetreText(double metres);

// A column broken off at level y between its sides: a line from 1 mm left of the left side to 1 mm
// left of the middle, `rise` up, across to 1 mm right of the middle as far below, back to y and on to
// 1 mm right of the right side (1 mm is the units per millimetre truncated). Current pen.
void DrawBreakLine(graphics::DrawingSurface& surface, int leftX, int rightX, int middleX, int y, int rise);

// Line heights and structure lengths: LineHeights and ToFigure (structure/structure_dims.h).

}  // namespace pier::figures
