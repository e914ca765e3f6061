#pragma once
// The figures of the cap-beam chapter: the beam in elevation across the bridge axis with its lengths,
// moment check positions, heights and the rows of bearing loads (design conditions); the beam's RC
// cross-section with its bars and dimension chains (bending check); one side of the beam with its
// numbered shear check positions and the depth at each (shear check).

#include "common/graphics/surface/drawing_surface.h"

#include <cstddef>
#include <string>

class CRcBase;

namespace pier {
class CPierBeamInfo;
class CTarvoPCalc;
class CTarvoStructPier;
}  // namespace pier

namespace pier::figures {

// The beam figure in the box; the box's left and top become 0.
void DrawBeamFigure(graphics::DrawingSurface& surface, graphics::Rect& box, const CTarvoPCalc& model);
// The column broken off below the beam between its sides at level y: a step of 1 mm up and down at
// the middle.
void DrawColumnBreakMark(graphics::DrawingSurface& surface, int leftX, int rightX, int y);
// The moment check position of a side (0 left, 1 right) at the distance (m) from the column centre:
// its dashed line, the distances to the beam end from it and from the column face, and the chain of
// the beam's heights beside the end. lowerY is the level below the beam that the distances stand
// on, topY the beam top.
void DrawBeamMomentCheckPosition(graphics::DrawingSurface& surface, int side, int centreX, int lowerY, int topY,
                                 double distance, double scale);
// The bearings of a row (0 or 1) of the model: an arrow down onto baseY at each, numbered when asked,
// and the chain of their spacings at chainY between the beam's ends.
void DrawBeamLoadPositionRow(graphics::DrawingSurface& surface, const CTarvoPCalc& model, int row, int centreX,
                             int chainY, int baseY, double scale, int numbered);
// The section in the box (nothing without one); bothFaces draws both faces' bars and the chain of
// both bar centroids.
void DrawBeamStressSectionFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, const CRcBase* section,
                                 int bothFaces);
// One side (0 left, 1 right) of the beam with the positions of its shear check root of the kind.
void DrawBeamShearPositionFigure(graphics::DrawingSurface& surface, const graphics::Rect& box,
                                 const CTarvoStructPier& pier, const CPierBeamInfo& beam, int side, int kind);

// The text of a link of equal bearing spacings: "%d @ %ld=%ld" in whole millimetres.
std::string BearingGroupText(std::size_t count, double spacing);

}  // namespace pier::figures
