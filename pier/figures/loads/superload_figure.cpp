/*
 * Draws the pier's head with the superstructure's load on it, seen in one of two directions.
 * DrawSuperloadFigure loads the figure model, lets the layout choose a scale and the column
 * centre, then draws the beam and over it either the resultant or the bearing reactions. The steps
 * share the global figure context: the layout writes its scale and the drawing functions read it,
 * so the layout has to run first. Sizes of the structure are metres times that scale, while arrows
 * and gaps are fixed millimetres on paper.
 */
#include "pier/figures/loads/superload_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/loads/load_drawing.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/loads/superload_method.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pier::figures {

namespace superload_detail {

using graphics::DrawFigureArrowLine;
using graphics::DrawFigureLine;
using graphics::ToCoordinate;

// Where a figure has no extent to fit, its scale in that direction is this large, and the other
// direction decides.
constexpr double kUnboundedScale = 1e10;
// Widths or lengths differing by this much differ.
constexpr double kEdgeTolerance = 0.0001;

// L1 counts only for a symmetric beam when the ends are placed; otherwise L1L and L1R give the two
// arms from the column centre.
struct HeadShape {
    StructureDims d;
    bool symmetric = false;
    double L1 = 0.0;  // the beam's whole length across the bridge axis
    bool protruding() const { return d.topShape != 0; }
};

HeadShape ReadHeadShape() {
    const PierFigureModel& m = GetPierFigureModel();
    HeadShape h;
    h.d = ReadStructureDims();
    h.symmetric = m.bodyOption.m_bSymmetric != 0;
    h.L1 = m.structure.m_dL1;
    return h;
}

// The height of the horizontal arrow above the beam top: `wanted`, or just below the top of a
// protrusion that stands within a millimetre of it, so that the arrow does not run on its line.
int HorizontalArrowHeight(const HeadShape& h, int wanted) {
    // With 100 units to the millimetre and 600 wanted, a protrusion 650 high moves the arrow to
    // 550, while one 750 high leaves it at 600. The result never exceeds `wanted`.
    const graphics::FigureContext& c = graphics::GetFigureContext();
    if (!h.protruding()) return wanted;
    const int top = ToFigure(h.d.HT);
    const int u = c.Mm(1.0);
    return std::abs(top - wanted) <= u ? top - u : wanted;
}

}  // namespace superload_detail

using namespace superload_detail;

// Returns the column centre's x and the beam's underside y, and leaves the chosen scale in the
// figure context. No font is selected here, so the texts are measured in the font the caller has
// set.
SuperloadPlace LayoutSuperloadFigure(graphics::DrawingSurface& surface, int width, int height, int direction) {
    graphics::SetFigureScale(surface);
    graphics::SetFigureLineHeight(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double lh = c.lineHeight;
    const HeadShape h = ReadHeadShape();
    const StructureDims& d = h.d;

    const double depth = d.H1 + d.H2;
    double sv = kUnboundedScale;
    // The room kept free is what DrawSuperloadBearings needs: its dimension line lies 10 + 2.5 mm
    // above the beam top, its sign text takes the 1.5 lines over that, and the last half line is
    // the column stub under the beam.
    if (depth > 0.0)
        sv = (height - c.Mm(10.0) - ToCoordinate(1.5 * lh) - c.Mm(2.5) - ToCoordinate(0.5 * lh)) / depth;
    if (h.protruding()) {
        const double withTop = depth + d.HT;
        // A protrusion may reach into the room of the arrows, so it only has to fit under the
        // figure's top edge; the smaller scale wins.
        sv = std::min(sv, withTop > 0.0 ? (height - ToCoordinate(0.5 * lh)) / withTop : kUnboundedScale);
    }
    double l = 0.0, left = 0.0;
    if (direction == 1) {
        l = h.symmetric ? h.L1 : d.L1L + d.L1R;
        left = h.symmetric ? h.L1 / 2.0 : d.L1L;
        // A column wider than the beam sets the extent and is centred. Otherwise arms of 4 m and 6
        // m give l = 10 and left = 4, so the centre lies 4 m from the left margin.
        if (l < d.L3) {
            l = d.L3;
            left = d.L3 / 2.0;
        }
    } else {
        l = std::max(d.B1, d.B3);
        left = l / 2.0;
    }
    // Kept on both sides; on the right it holds the height dimension that stands 1.5 lines beyond
    // the beam's end.
    const int m = c.Mm(1.5) + ToCoordinate(1.5 * lh);
    const double sh = l > 0.0 ? (width - 2.0 * m) / l : kUnboundedScale;
    c.scale = std::min(sv, sh);
    return {FigureSum(m, ToCoordinate(c.scale * left)), ToCoordinate(0.5 * lh)};
}

void DrawCapBeamHead(graphics::DrawingSurface& surface, int direction, int x, int b, int height) {
    const graphics::SurfaceStateKeeper keep(surface);
    const double s = graphics::GetFigureContext().scale;
    const HeadShape h = ReadHeadShape();
    const StructureDims& d = h.d;
    int e = 0, end = 0, haunch = 0, column = 0;
    bool edgeLine = false;
    if (direction == 1) {
        if (h.symmetric) {
            e = x - ToCoordinate(h.L1 * s / 2.0);
            end = x + ToCoordinate(h.L1 * s / 2.0);
        } else {
            e = x - ToFigure(d.L1L);
            end = x + ToFigure(d.L1R);
        }
        haunch = ToCoordinate(d.L2 * s / 2.0);
        column = ToCoordinate(d.L3 * s / 2.0);
        // The level where the haunch begins shows as an edge across the beam only if the beam also
        // narrows downwards in the other direction, as with B1 = 3.0 and B2 = 2.5.
        edgeLine = d.B1 - d.B2 >= kEdgeTolerance;
    } else {
        e = x - ToCoordinate(d.B1 * s / 2.0);
        end = x + ToCoordinate(d.B1 * s / 2.0);
        haunch = ToCoordinate(d.B2 * s / 2.0);
        column = ToCoordinate(d.B3 * s / 2.0);
        edgeLine = h.L1 - d.L2 >= kEdgeTolerance;
    }
    const int y2 = FigureSum(b, ToFigure(d.H2));
    const int yt = FigureSum(b, ToFigure(d.H1 + d.H2));
    const int yp = h.protruding() ? FigureSum(b, ToFigure(d.H1 + d.H2 + d.HT)) : yt;

    surface.SetPen(CentreLinePen());
    DrawFigureLine(surface, x, 0, x, height);
    const graphics::Pen solid = OutlinePen();
    surface.SetPen(solid);
    // The path stays open at the top, since the top edge depends on the protrusion and is drawn
    // further down.
    FigurePath outline(surface, e, yt);
    outline.LineTo(e, y2);
    outline.LineTo(x - haunch, b);
    outline.LineTo(x + haunch, b);
    outline.LineTo(end, y2);
    outline.LineTo(end, yt);
    if (edgeLine) DrawFigureLine(surface, e, y2, end, y2);
    DrawFigureLine(surface, x - column, b, x + column, b);
    DrawFigureLine(surface, x - column, b, x - column, 0);
    DrawFigureLine(surface, x + column, b, x + column, 0);

    if (!h.protruding()) {
        DrawFigureLine(surface, e, yt, end, yt);
    } else if (direction == 1) {
        // The protrusion runs the beam's whole length; behind it the unraised top is hidden when it
        // protrudes on the start side.
        FigurePath top(surface, e, yt);
        top.LineTo(e, yp);
        top.LineTo(end, yp);
        top.LineTo(end, yt);
        // With HT zero the raised top falls on this line, which then stays solid.
        if (d.topShape == 1 && d.HT > 0.0) surface.SetPen(DottedPen());
        DrawFigureLine(surface, e, yt, end, yt);
        surface.SetPen(solid);
    } else {
        // Distance from the centre to the protrusion's inner face: B1 = 3 and BT = 0.5 give 1 m,
        // so for shape 1 the raised part runs from 1.5 m to 1 m left of the centre. Other shapes
        // mirror it to the right.
        const int S = ToCoordinate((d.B1 / 2.0 - d.BT) * s);
        if (d.topShape == 1) {
            FigurePath top(surface, e, yt);
            top.LineTo(e, yp);
            top.LineTo(x - S, yp);
            top.LineTo(x - S, yt);
            top.LineTo(end, yt);
        } else {
            FigurePath top(surface, end, yt);
            top.LineTo(end, yp);
            top.LineTo(x + S, yp);
            top.LineTo(x + S, yt);
            top.LineTo(e, yt);
        }
    }
}

void DrawSuperloadResultant(graphics::DrawingSurface& surface, int x, int b) {
    const graphics::SurfaceStateKeeper keep(surface);
    surface.SetPen(OutlinePen());
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const HeadShape h = ReadHeadShape();
    const int u = c.Mm(1.0), ten = c.Mm(10.0), five = c.Mm(5.0);
    const int e = FigureSum(b, ToFigure(h.d.H1 + h.d.H2));
    // Measured from the beam top, like HT, hence added to e below.
    const int k = HorizontalArrowHeight(h, c.Mm(6.0));

    DrawFigureArrowLine(surface, x, e, x, FigureSum(e, ten), 1);
    graphics::DrawFigureText(surface, FigureSum(x, u), FigureSum(e, ten), "Ｖ");

    const int y = FigureSum(e, k);
    DrawFigureArrowLine(surface, FigureSum(x, -five), y, FigureSum(x, five), y, 1);
    graphics::DrawFigureText(surface, FigureSum(x, five, u), FigureSum(y, TextHeight(surface, "Ｈ") / 2), "Ｈ");

    // The moment's arc is centred on the beam top at the column centre, where the vertical arrow
    // starts, and sweeps 240 degrees.
    graphics::DrawFigureArc(surface, x, e, five, -30.0, 210.0, graphics::kFigureArcHeadAtEnd);
    DrawTextEndingAt(surface, FigureSum(x, -five), FigureSum(e, TextHeight(surface, "Ｍ")), "Ｍ");
}

// The two bearings are symbols 6 mm either side of the centre, whatever the scale and the entered
// positions; X and Y are only named, not given as values.
void DrawSuperloadBearings(graphics::DrawingSurface& surface, int direction, int x, int b) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const HeadShape h = ReadHeadShape();
    const StructureDims& d = h.d;
    const int p = c.Mm(10.0), f = c.Mm(6.0), v = c.Mm(0.8);
    const int e = FigureSum(b, ToFigure(d.H1 + d.H2));
    const int k = HorizontalArrowHeight(h, f);
    const int q = FigureSum(e, p, c.Mm(2.5));
    const double half = direction == 0 ? d.B1 / 2.0 : (h.symmetric ? h.L1 / 2.0 : d.L1R);
    const int xr = FigureSum(x, ToFigure(half));
    // Clears both the horizontal arrow's tip and the beam's right end, whichever lies further out.
    const int xy = FigureSum(std::max(FigureSum(x, p, v), xr), ToCoordinate(1.5 * c.lineHeight));

    surface.SetPen(OutlinePen());
    const int arrowsTop = FigureSum(e, v, p);
    for (const int ax : {FigureSum(x, -f), FigureSum(x, f)}) DrawFigureArrowLine(surface, ax, FigureSum(e, v), ax, arrowsTop, 1);
    DrawTextEndingAt(surface, FigureSum(x, -f, -std::int64_t{v}), arrowsTop, "Ｖ");
    DrawFigureArrowLine(surface, FigureSum(x, v), FigureSum(e, k), FigureSum(x, p, v), FigureSum(e, k), 1);
    DrawTextEndingAt(surface, FigureSum(x, v, p), FigureSum(e, v, std::int64_t{k} + TextHeight(surface, "Ｈ")), "Ｈ");

    surface.SetPen(ThinPen());
    for (const int ax : {FigureSum(x, -f), FigureSum(x, f)}) DrawFigureLine(surface, ax, FigureSum(arrowsTop, v), ax, FigureSum(q, v));
    const char* sign = "(-)Ｘ(+)";
    graphics::DrawFigureText(surface, FigureSum(x, -(TextWidth(surface, sign) / 2)), FigureSum(q, v, TextHeight(surface, sign)), sign);
    const int both = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
    // Two dimensions without text meet at the centre line, so the one sign text centred above
    // serves both sides.
    graphics::DrawFigureDimension(surface, {FigureSum(x, -f), q}, f, "", 1, both);
    graphics::DrawFigureDimension(surface, {x, q}, f, "", 1, both);

    DrawFigureLine(surface, FigureSum(x, p, 2 * std::int64_t{v}), FigureSum(e, k), FigureSum(xy, v), FigureSum(e, k));
    DrawFigureLine(surface, FigureSum(xr, v), e, FigureSum(xy, v), e);
    graphics::DrawFigureDimension(surface, {xy, e}, k, "Ｙ", 0, both);
}

void DrawSuperloadFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& area, int direction) {
    const graphics::Size extent = PlaceFigureInBox(area);
    const int width = extent.width, height = extent.height;
    // Has to precede the layout, which reads the beam's shape from the figure model.
    LoadFigureModel(model);
    const SuperloadPlace place = LayoutSuperloadFigure(surface, width, height, direction);
    DrawCapBeamHead(surface, direction, place.centreX, place.baseY, height);
    CSuperloadMethod method;
    const bool known = model.GetSuperloadMethod(method, direction);
    // Bearings are drawn only when a method is found and it is not VHM; without a method the
    // figure falls back to the resultant.
    if (known && method.m_nInputMethod != SuperloadInput::VHM)
        DrawSuperloadBearings(surface, direction, place.centreX, place.baseY);
    else
        DrawSuperloadResultant(surface, place.centreX, place.baseY);
}

}  // namespace pier::figures
