#pragma once
// The section drawn in the decision dialogs' frame (1001), in 0.1 mm units with the origin at the
// frame's bottom-left corner and y upward: the frame white with a black border; the concrete light
// grey (192, 192, 192) with a black outline, a hollow part white; each layer that holds bars as a
// red (255, 0, 0) line or ring at its cover do. The scale fits the section's width and height into
// nine tenths of the frame, about the frame's centre; nothing but the frame is drawn while it is not
// positive. Every figure draws the section it is given: the dialogs give the governing section
// record's.
//
//  DrawOneFaceSection   416: a rectangle (its layers from the tension face: the upper one when the
//                       design takes only cases with M ≥ 0, else the lower one, 0.9 of the width
//                       long), a circle (rings of radius R − do), a trapezoid (its outline; the
//                       layers across it, do from the bottom face where the section measures them).
//  DrawRingSection      346, 347: an oval or rounded rectangle, each layer the outline taken in
//                       by do (arcs of radius R − do joined by straight lines).
//  DrawTwoFaceSection   721: the rectangle (or the vertical trapezoid) with the layers of the active
//                       face: face 0 above the centre and face 1 below for the rectangle, the
//                       trapezoid's face 0 from its bottom and face 1 from its top.
//  DrawFourFaceSection  713, 716, 717: the rectangle (rounded by its corner radius for shape 7,
//                       its hollow part rounded by the hollow radius) with the first `layers`
//                       layers of one face as lines at do from the face's edge (face 0 the top,
//                       1 the bottom, 2 the left, 3 the right; a face that carries its partner's
//                       bars from both edges of the pair), each line short of the corners by the
//                       corner radius (shape 7) or 3 % of the drawn width or height.
//
// Each returns the scale it drew at (logical units per section length unit), 0 when none.

#include "common/graphics/surface/drawing_surface.h"

class CRcBase;

namespace mainbars {

inline constexpr graphics::Colour kConcreteGrey{192, 192, 192};
inline constexpr graphics::Colour kBarRed{255, 0, 0};

double FigureScale(int frameWidth, int frameHeight, double width, double height);

double DrawOneFaceSection(graphics::DrawingSurface& surface, int frameWidth, int frameHeight, const CRcBase& section,
                          int signFilter);
double DrawRingSection(graphics::DrawingSurface& surface, int frameWidth, int frameHeight, const CRcBase& section);
double DrawTwoFaceSection(graphics::DrawingSurface& surface, int frameWidth, int frameHeight, const CRcBase& section,
                          int activeFace);
double DrawFourFaceSection(graphics::DrawingSurface& surface, int frameWidth, int frameHeight, const CRcBase& section,
                           int face, int layers, bool bothEdges);

}  // namespace mainbars
