#pragma once
// The shapes that the reinforcement dialogs' pictures are made of, on a drawing surface with the
// pen and brush in force: a bar (a disc), and a rectangle with rounded corners.

#include "common/graphics/surface/drawing_surface.h"

namespace rebardetail {

// The pictures' colours: outlines and the neighbours' bars black, the paper white, the concrete
// light grey, the bars of the face being set red.
inline constexpr graphics::Colour kFigureBlack{0, 0, 0};
inline constexpr graphics::Colour kFigureWhite{255, 255, 255};
inline constexpr graphics::Colour kFigureConcrete{224, 224, 224};
inline constexpr graphics::Colour kFigureBar{255, 0, 0};

// A length in logical units truncated toward zero, as the pictures place everything.
int TruncUnits(double value);
// The radius of a bar of that area at scale s, at least `smallest` units.
int BarRadiusUnits(double barArea, double s, int smallest);

// A bar drawn as a filled circle of the radius about the centre.
void DrawBarDisc(graphics::DrawingSurface& surface, graphics::Point centre, int radius);
// A circle of the radius about the centre, outlined only (the brush is left as it was).
void DrawRing(graphics::DrawingSurface& surface, graphics::Point centre, int radius);

// The rectangle between x = left .. right and y = bottom .. top (either way up) with each corner
// rounded by a quarter of an ellipse cornerWidth wide and cornerHeight high (the drawing devices'
// rounded rectangle); a corner of 0 gives a plain rectangle.
void DrawRoundedRectangle(graphics::DrawingSurface& surface, int left, int bottom, int right, int top,
                          int cornerWidth, int cornerHeight);

}  // namespace rebardetail
