#pragma once
// The small elevation of a footing section that the footing check pages of both programs draw:
// fitting the section (its drawn length along the page and its height with the piles drawn below
// it) into a device box with room left for the type on each side, and drawing a pile drawing list
// mapped to device units.

#include "common/graphics/surface/drawing_surface.h"

#include <functional>

class CPileDrawElementRoot;

// The section's place in the box: the scale (device units per m) and the device position of the
// section's left end and top, not yet rounded (each program rounds or truncates as it draws).
struct FootingSketchFit {
    bool valid = false;  // false when the box leaves no room or the section has no size
    double scale = 0.0;
    double left = 0.0;
    double top = 0.0;
};

// The larger scale at which length and height fit into the box less sideRoom across and topRoom
// and bottomRoom down, centred in the room left.
FootingSketchFit FitFootingSketch(double boxWidth, double boxHeight, double length, double height, double sideRoom,
                                  double topRoom, double bottomRoom);

// Each element of a list mapped to device units (TransformPileDrawElements): a polygon filled white
// and outlined, a straight element as a line down from each of its points to lineEnd(point's y),
// and a triangle of markWidth with its apex on the element's highest point over the row.
void DrawPileSketchElements(graphics::DrawingSurface& surface, const CPileDrawElementRoot& piles,
                            const std::function<int(int headY)>& lineEnd, int markWidth);
