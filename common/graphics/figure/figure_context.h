#pragma once
// The drawing context of every figure the programs draw themselves (the structure view, the
// structure, load and member figures of the report and of the result dialogs): where the figure
// sits on the surface, the surface's units, the text line height, the structure's scale and the
// layout anchors. A figure entry point fills it, then draws with the primitives of
// figure_primitives.h, which read it.
//
// Figure coordinates are integer logical units with x to the right and y upward from the figure's
// origin, whatever the mapping mode: the point (x, y) lies on the surface at
// (offsetX + originX + x, offsetY + (y + originY) · ySign). Structure lengths are metres times
// `scale`; paper sizes are millimetres times `unitsPerMm`.
//
// There is one context in the process and it keeps its values between figures: what a figure does
// not set is left from the one before. Figures are drawn on the user-interface thread only, one at
// a time; the context refuses any other thread (std::logic_error).

#include "common/graphics/surface/drawing_surface.h"

namespace graphics {

// Written by the structure figure's layout, reused as free anchors by other figures.
struct FigureAnchors {
    int secondViewRight = 0;
    int secondViewLeft = 0;
    int firstViewRight = 0;
    int firstViewLeft = 0;
    int lowerRowTop = 0;
    int upperRowTop = 0;
    int lowerRowBase = 0;
    int upperRowBase = 0;
    int secondViewCentre = 0;
    int firstViewCentre = 0;
};

struct FigureContext {
    int originX = 0;
    int originY = 0;
    int offsetX = 0;
    int offsetY = 0;
    int lineHeight = 0;        // one text line of the figure's font; paddings are multiples of it
    double unitsPerMm = 0.0;   // logical units per millimetre of the surface
    double scale = 0.0;        // logical units per metre of the structure
    int ySign = 1;             // -1 where the surface's y grows downward (MapMode::Text)
    FigureAnchors anchors;

    // The figure point on the surface, saturated (coordinates.h).
    Point ToSurface(int x, int y) const;
    // Paper millimetres in logical units, truncated: (int)(unitsPerMm × mm).
    int Mm(double mm) const;
};

// The process's one context, for the drawing thread.
FigureContext& GetFigureContext();

// A structure figure `size` large placed in `box` (its origin at the box's left and at the box's top
// less the figure's height) and shifted on the surface by `offset`.
void PlaceFigure(FigureContext& c, Point offset, const Rect& box, Size size);

// Units per millimetre (0 when the surface tells no resolution) and the y sign of the surface.
void SetFigureScale(const DrawingSurface& surface);
// The line height of the surface's current font (height plus external leading), or of 8 points when
// the surface cannot tell.
void SetFigureLineHeight(const DrawingSurface& surface);
// That line height on its own, for a surface of the given units per millimetre.
int MeasureFigureLineHeight(const DrawingSurface& surface, double unitsPerMm);

// The 8-point "ＭＳ　ゴシック" of the report's member figures, `height` logical units high.
Font ReportFigureFont(int height);
// Its millimetre height (8 points).
inline constexpr double kReportFigureFontMm = 2.8222;

}  // namespace graphics
