#pragma once
// The pieces the parapet (胸壁) figures share: what they read of the parapet data, the parapet's
// outline with its bracket (受台) and approach slab (踏掛版), the backfill surface with its slope mark
// and surcharge arrows, and the filled shapes of the fall-prevention device (落橋防止構造) figure.
// Figure coordinates of the current figure context (y upward); lengths in metres times its scale.
// The outline starts at the wall front `firstViewCentre` and the stub's bottom `lowerRowBase`, which
// each parapet figure sets before drawing it.

#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/drawing_surface.h"

namespace abutment {
class CParapetInfo;
}

namespace abutment::figures {

// The parapet figures' view of the parapet data, m.
struct ParapetFigureData {
    int slab = 0;              // an approach slab rests on a bracket at the parapet's back
    int slabReactions = 0;     // the slab's reactions are entered ("ＲV"/"ＲH"); the slab drawn 8 m long
    int rectangularPlate = 0;  // the device's anchor plate is rectangular (else circular)
    double bracketTop = 0.0;   // HR1: depth of the bracket's top below the parapet top
    double bracketFace = 0.0;  // HR2: height of its vertical outer face
    double bracketUnder = 0.0; // HR3: height of its sloped underside
    double bracketWidth = 0.0; // BR: its projection beyond the parapet's back face
    double loadedLength = 0.0; // T-load's side a along the bridge axis: the load behind the parapet
    double slabLength = 0.0;   // Lo
    double supportOffset = 0.0;  // L (0.7·Lo): the slab's far support from the bracket's outer face
    double deviceHeight = 0.0;   // y: the device force above the seat
    double anchorSpacing = 0.0;  // Ls
    double plateSize = 0.0;      // H, or the diameter D of a circular plate
    double plateWidth = 0.0;     // B of a rectangular plate

    // The bracket's depth from the parapet top to its lowest point.
    double BracketDepth() const { return bracketTop + bracketFace + bracketUnder; }
    // The slab as drawn: 8 m when its reactions are entered.
    double DrawnSlabLength() const { return slabReactions != 0 ? 8.0 : slabLength; }
};
ParapetFigureData ReadParapetFigureData(const CParapetInfo& parapet);

// The parapet's outline (0.2 mm solid pen, put back): the break line across the wall stub at
// lowerRowBase, the wall front up to the seat at ys, the seat, the parapet up to its top and across,
// then with a slab the bracket and, unless skipped because the reactions are entered, the slab rising
// at the backfill slope from the back face (clipped at yl, closed at its end when it ends below yl);
// without a slab the back face straight down. 1.
int DrawParapetOutline(graphics::DrawingSurface& surface, const ParapetFigureData& data, int ys, int yl, int slabFlag,
                       int skipWhenReactions);

// The line from (x1, y1) towards x2 at slope k, ended at y = yl above or y = 0 below; its end x.
int DrawClippedSlopeLine(graphics::DrawingSurface& surface, int x1, int y1, int x2, int yl, double k);

// The ten hatch strokes (1.6 mm at 45°, 0.8 mm pitch) on the ground line that starts at (x0, y0),
// beginning at x; with the slope flag the strokes start on the line rising at the backfill slope.
// A stroke that would start above yLimit (the box's top, where the ground line ends) is left out.
void DrawGroundHatchMarks(graphics::DrawingSurface& surface, int x, int y0, int x0, int slopeFlag,
                          int yLimit = graphics::kCoordinateLimit);

// The backfill's ground line from (x0, y0) rising at the angle towards x1 (ended at yl) with its
// hatch; with the mark flag and a slope, the horizontal, the arc with both heads and "α"; with
// arrowMm > 0, the surcharge line that far above the ground from xa to xb and its arrows.
void DrawBackfillSurface(graphics::DrawingSurface& surface, int x0, int y0, int x1, int yl, int xa, int xb,
                         double angleDegrees, double arrowMm, int markFlag);

// A pie about the point from the start to the end angle (degrees counter-clockwise), filled in the
// colour; a rectangle between two corners, filled; the break line of a cut plan view. 1.
int FillFigurePie(graphics::DrawingSurface& surface, int x, int y, int radius, double startDegrees,
                  double endDegrees, graphics::Colour colour);
int FillFigureRectangle(graphics::DrawingSurface& surface, int x1, int y1, int x2, int y2, graphics::Colour colour);
int DrawVerticalBreakLine(graphics::DrawingSurface& surface, int x, int y1, int y2);

// One half of the anchor seen from behind about (x, y): the punching area (the plate enlarged by BP
// all round, corners rounded) grey, the plate white, cut at the break x, and the bolt of diameter d.
void DrawDeviceAnchorView(graphics::DrawingSurface& surface, const ParapetFigureData& data, double BP, int x, int y,
                          int boltDiameter, int breakX, int leftHalf);

// The figures' grey and white.
inline constexpr graphics::Colour kParapetGrey{192, 192, 192};
inline constexpr graphics::Colour kParapetWhite{255, 255, 255};

}  // namespace abutment::figures
