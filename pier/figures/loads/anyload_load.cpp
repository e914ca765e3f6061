/*
 * Draws one load as an arrow, an arc or a filled diagram, with its texts, extension lines and
 * dimensions. The view is read once from the figure context and the figure model, so the layout
 * must have run before; the load's form then picks one drawer. Concentrated loads are drawn at the
 * height entered, while distributed loads are first cut to the pier, and the diagram and its
 * dimensions come from what the cut leaves. Each drawer makes its symbol with the outline pen and
 * changes to the thin pen for texts and dimensions. Load heights count from the footing's top, so
 * the depth is added to measure them from the underside.
 */
#include "pier/figures/loads/anyload_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/text/text_format.h"
#include "pier/calc/loads/distributed_loads.h"
#include "pier/figures/loads/anyload_view.h"
#include "pier/figures/loads/load_drawing.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pier::figures {

namespace anyload_load_detail {

using graphics::DrawFigureLine;
using graphics::Point;

// A position off the column centre by less than this is at the centre.
constexpr double kCentreTolerance = 0.0001;
// The intensity diagrams (red 255, green 255, blue 0).
constexpr graphics::Colour kDiagramYellow{255, 255, 0};
constexpr int kAnyloadBothHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;

// The view the load is drawn on, figure coordinates.
struct LoadView {
    AnyloadPier pier;
    int xc = 0;   // the column centre
    int yb = 0;   // the footing's lowest underside
    int xr = 0;   // the footing's right end
    int yt = 0;   // the top of the structure
    int xd = 0;   // the line of the height dimensions
    int mm08 = 0, mm15 = 0, mm23 = 0, mm10 = 0;
};

// Combines the anchors of the last layout with the pier read for the same direction; another
// direction than the layout's would put the footing's end and the dimension lines in the wrong
// place.
LoadView ReadLoadView(int direction) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    LoadView v;
    v.pier = ReadAnyloadPier(direction);
    v.xc = c.anchors.firstViewCentre;
    v.yb = c.anchors.upperRowBase;
    v.xr = FigureSum(v.xc, ToFigure(v.pier.L / 2.0 - v.pier.e));
    // The footing's depth counts as well, so the dimensions above yt also clear a footing that
    // stands higher than the body's top.
    v.yt = FigureSum(v.yb, ToFigure(std::max(v.pier.top, v.pier.depth)));
    v.xd = FigureSum(c.anchors.firstViewRight, graphics::ToCoordinate(1.5 * c.lineHeight));
    v.mm08 = c.Mm(0.8);
    v.mm15 = c.Mm(1.5);
    v.mm23 = c.Mm(2.3);
    v.mm10 = c.Mm(10.0);
    return v;
}

// A length in millimetres as the dimensions write it.
std::string Millimetres(double metres) { return FormatNumberTrimmed("%10.0f", metres * 1000.0); }

// A vertical dimension from y up to y + length with its value.
void VerticalDimension(graphics::DrawingSurface& surface, int x, int y, int length, double metres) {
    graphics::DrawFigureDimension(surface, {x, y}, length, Millimetres(metres), 0, kAnyloadBothHeads);
}

// A horizontal dimension between two x (either order) with its value.
void HorizontalDimension(graphics::DrawingSurface& surface, int xa, int xb, int y, double metres) {
    // The smaller x and the absolute distance give a dimension running to the right, whichever
    // side of the column centre the load is on.
    graphics::DrawFigureDimension(surface, {std::min(xa, xb), y}, std::abs(xb - xa), Millimetres(metres), 1, kAnyloadBothHeads);
}

// Forms 0 and 2: the extension lines of a load at P (from `above`, where the symbol's top ends, up
// past the top of the structure; at the base and at the load's height to the height line), its
// height above the underside and its distance from the column centre.
void DrawPointDimensions(graphics::DrawingSurface& surface, const LoadView& v, const AnyloadValues& a, Point P,
                         int above) {
    // The extension line ends 2.3 mm above the structure and the dimension stands at 1.5 mm, so
    // the line passes it by 0.8 mm, as the height's extension lines pass xd.
    DrawFigureLine(surface, P.x, FigureSum(above, v.mm08), P.x, FigureSum(v.yt, v.mm23));
    DrawFigureLine(surface, FigureSum(v.xr, v.mm08), v.yb, FigureSum(v.xd, v.mm08), v.yb);
    DrawFigureLine(surface, FigureSum(P.x, v.mm08), P.y, FigureSum(v.xd, v.mm08), P.y);
    const double height = v.pier.depth + a.height;
    // A load at or below the underside keeps its extension lines but gets no height dimension.
    if (height > 0.0) VerticalDimension(surface, v.xd, v.yb, P.y - v.yb, height);
    // The tolerance is 0.1 mm, a distance that would be written as 0 in whole millimetres.
    if (std::fabs(a.position) > kCentreTolerance)
        HorizontalDimension(surface, v.xc, P.x, FigureSum(v.yt, v.mm15), std::fabs(a.position));
}

void DrawVerticalLoad(graphics::DrawingSurface& surface, const LoadView& v, const AnyloadValues& a,
                      const graphics::Pen& thin) {
    const Point P{FigureSum(v.xc, ToFigure(a.position)), FigureSum(v.yb, ToFigure(v.pier.depth + a.height))};
    // The arrow is 10 mm long whatever the figure's scale; its other end, not P, is where the
    // extension line upward begins, so the line does not run through the symbol.
    const int tail = FigureSum(P.y, v.mm10);
    graphics::DrawFigureArrowLine(surface, P.x, P.y, P.x, tail, 1);
    surface.SetPen(thin);
    DrawPointDimensions(surface, v, a, P, tail);
    const int top = FigureSum(tail, v.mm08);
    // The letter stands on the side of the arrow away from the column centre: left of it for a
    // negative position, otherwise right.
    if (a.position < 0.0) DrawTextEndingAt(surface, FigureSum(P.x, -std::int64_t{v.mm08}), top, "V");
    else graphics::DrawFigureText(surface, FigureSum(P.x, v.mm08), top, "V");
}

void DrawHorizontalLoad(graphics::DrawingSurface& surface, const LoadView& v, const AnyloadValues& a,
                        const graphics::Pen& thin) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const int y = FigureSum(v.yb, ToFigure(v.pier.depth + a.height));
    // The arrow stands outside the footing's right end, 0.8 mm clear of it. The load's position
    // plays no part here, only its height.
    const int head = FigureSum(v.xr, v.mm08), tail = FigureSum(v.xr, c.Mm(10.8));
    graphics::DrawFigureArrowLine(surface, head, y, FigureSum(head, v.mm10), y, 1);
    surface.SetPen(thin);
    // This form has its own height line, 1.5 line heights beyond the arrow's far end, because the
    // arrow itself takes up the room right of the footing.
    const int xh = FigureSum(tail, graphics::ToCoordinate(1.5 * c.lineHeight));
    DrawFigureLine(surface, tail, y, FigureSum(xh, v.mm08), y);
    DrawFigureLine(surface, head, v.yb, FigureSum(xh, v.mm08), v.yb);
    // Its text keeps the field's leading blanks, which the dimension's text placement drops.
    graphics::DrawFigureDimension(surface, {xh, v.yb}, y - v.yb, FormatNumber("%10.0f", (v.pier.depth + a.height) * 1000.0),
                                  0, kAnyloadBothHeads);
    DrawTextStanding(surface, FigureSum(v.xr, c.Mm(2.0)), FigureSum(y, v.mm08), "H");
}

void DrawMomentLoad(graphics::DrawingSurface& surface, const LoadView& v, const AnyloadValues& a,
                    const graphics::Pen& thin) {
    const int radius = graphics::GetFigureContext().Mm(5.0);
    const Point P{FigureSum(v.xc, ToFigure(a.position)), FigureSum(v.yb, ToFigure(v.pier.depth + a.height))};
    graphics::DrawFigureArc(surface, P.x, P.y, radius, -30.0, 210.0, graphics::kFigureArcHeadAtEnd);
    surface.SetPen(thin);
    // The arc's highest point is one radius above P, so the extension line starts from there; the
    // height is still measured to P, the arc's centre.
    DrawPointDimensions(surface, v, a, P, FigureSum(P.y, radius));
    DrawTextStanding(surface, FigureSum(P.x, v.mm08), P.y, "M");
}

// The intensity diagram standing on the vertical line x0 from y1 to y2.
void FillSideDiagram(graphics::DrawingSurface& surface, int x0, int y1, int y2, const LoadArrowLengths& lengths) {
    const Point quad[] = {{x0, y1}, {FigureSum(x0, lengths.start), y1}, {FigureSum(x0, lengths.end), y2}, {x0, y2}};
    graphics::FillFigurePolygon(surface, quad, kDiagramYellow);
}

// The value dimensions of a load along the height at x3: its start above the underside, then its
// length.
void DrawHeightChain(graphics::DrawingSurface& surface, const LoadView& v, int x3, int y1, const calc::LinearLoad& l) {
    DimensionChain chain(surface, DimensionChain::kChainStartRoom, 0);
    chain.Link(x3, v.yb, v.pier.depth + l.x1);
    chain.Link(x3, y1, l.l);
}

// Forms 3 and 4: the load along the height, cut at the footing's underside; false when nothing of
// it is drawn.
bool CutAlongHeight(const CTarvoPCalc& model, const LoadView& v, const AnyloadValues& a, calc::LinearLoad& l) {
    l = {a.start, a.length, a.w1, a.w2};
    // A length of zero or less, as when the end lies below the start, is refused, and so is a NaN,
    // since the comparison is negated. One zero intensity is allowed; only two zeros leave nothing
    // to show.
    if (!(l.l > 0.0) || (a.w1 == 0.0 && a.w2 == 0.0)) return false;
    // In heights from the footing's top the underside is at -depth. With depth 2, a load from -5
    // with length 2.5 ends at -2.5 and is wholly below it.
    if (!(l.x1 + l.l > -v.pier.depth)) return false;
    return calc::ClipLoadToLevel(model, l, 0.0) != 0;
}

void DrawSideDistributedLoad(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const LoadView& v,
                             const AnyloadValues& a, const graphics::Pen& thin) {
    calc::LinearLoad l;
    if (!CutAlongHeight(model, v, a, l)) return;
    // Taken from the intensities after the cut, so the diagram's ends match y1 and y2 below.
    const LoadArrowLengths lengths = ComputeLoadArrowLengths(l.q1, l.q2);
    // The diagram stands just outside the footing's right end, not at the column's face, so the
    // outline drawn later does not cross it.
    const int x0 = FigureSum(v.xr, v.mm08);
    const int y1 = FigureSum(v.yb, ToFigure(v.pier.depth + l.x1));
    const int y2 = FigureSum(v.yb, ToFigure(v.pier.depth + l.x1 + l.l));
    FillSideDiagram(surface, x0, y1, y2, lengths);
    surface.SetPen(thin);
    graphics::DrawFigureText(surface, x0, FigureSum(y1, -std::int64_t{v.mm08}), "W1");
    DrawTextStanding(surface, x0, FigureSum(y2, v.mm08), "W2");
    // Negative lengths point left of x0 and need no room on the right, so they count as 0 for the
    // extension lines and the dimension line.
    const int a1 = std::max(lengths.start, 0), a2 = std::max(lengths.end, 0);
    const int x3 = FigureSum(x0, std::max(a1, a2), graphics::ToCoordinate(1.5 * graphics::GetFigureContext().lineHeight));
    const int to = FigureSum(x3, v.mm08);
    DrawFigureLine(surface, x0, v.yb, to, v.yb);
    DrawFigureLine(surface, FigureSum(x0, a1, v.mm08), y1, to, y1);
    DrawFigureLine(surface, FigureSum(x0, a2, v.mm08), y2, to, y2);
    DrawHeightChain(surface, v, x3, y1, l);
}

void DrawColumnDistributedLoad(const CTarvoPCalc& model, graphics::DrawingSurface& surface, const LoadView& v,
                               const AnyloadValues& a, const graphics::Pen& thin) {
    calc::LinearLoad l;
    if (!CutAlongHeight(model, v, a, l)) return;
    const LoadArrowLengths lengths = ComputeLoadArrowLengths(l.q1, l.q2);
    // Unlike the side load, this diagram stands at the load's own distance from the column centre,
    // which may be negative, so it can lie over the pier.
    const int x0 = FigureSum(v.xc, ToFigure(a.line));
    const int y1 = FigureSum(v.yb, ToFigure(v.pier.depth + l.x1));
    const int y2 = FigureSum(v.yb, ToFigure(v.pier.depth + l.x1 + l.l));
    FillSideDiagram(surface, x0, y1, y2, lengths);
    surface.SetPen(thin);
    graphics::DrawFigureText(surface, FigureSum(x0, v.mm08), FigureSum(y1, -std::int64_t{v.mm08}), "W1");
    DrawTextStanding(surface, FigureSum(x0, v.mm08), FigureSum(y2, v.mm08), "W2");
    const int a1 = std::max(lengths.start, 0), a2 = std::max(lengths.end, 0);
    // The dimension line must clear both the diagram and the footing, so it starts from whichever
    // reaches further right.
    const int x3 = FigureSum(std::max(FigureSum(x0, std::max(a1, a2)), v.xr),
                             graphics::ToCoordinate(1.5 * graphics::GetFigureContext().lineHeight));
    const int to = FigureSum(x3, v.mm08);
    DrawFigureLine(surface, FigureSum(v.xr, v.mm08), v.yb, to, v.yb);
    DrawFigureLine(surface, FigureSum(x0, a1, v.mm08), y1, to, y1);
    DrawFigureLine(surface, FigureSum(x0, a2, v.mm08), y2, to, y2);
    DrawHeightChain(surface, v, x3, y1, l);
    // Carries the load's line up past the structure, where its distance from the column centre is
    // dimensioned; the dimension is left out when the load is at the centre.
    DrawFigureLine(surface, x0, FigureSum(y1, v.mm08), x0, FigureSum(v.yt, v.mm23));
    if (std::fabs(a.line) > kCentreTolerance)
        HorizontalDimension(surface, v.xc, x0, FigureSum(v.yt, v.mm15), std::fabs(a.line));
}

void DrawFootingDistributedLoad(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int direction,
                                const LoadView& v, const AnyloadValues& a, const graphics::Pen& thin) {
    calc::LinearLoad l{a.start, a.length, a.w1, a.w2};
    if (!(l.l > 0.0) || (a.w1 == 0.0 && a.w2 == 0.0)) return;
    // The cut changes l in place, so the positions, lengths and dimensions below are those of the
    // part on the footing; nothing is drawn when none of it remains.
    if (calc::ClipLoadToFooting(model, direction, l) == 0) return;
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const LoadArrowLengths lengths = ComputeLoadArrowLengths(l.q1, l.q2);
    const int x1 = FigureSum(v.xc, ToFigure(l.x1));
    const int x2 = FigureSum(v.xc, ToFigure(l.x1 + l.l));
    // The diagram's base is level, 0.8 mm above the footing's full depth, even where a stepped
    // footing is thinner.
    const int y0 = FigureSum(v.yb, ToFigure(v.pier.depth), v.mm08);
    const Point quad[] = {{x1, y0}, {x1, FigureSum(y0, lengths.start)}, {x2, FigureSum(y0, lengths.end)}, {x2, y0}};
    graphics::FillFigurePolygon(surface, quad, kDiagramYellow);
    surface.SetPen(thin);
    const int lh = c.lineHeight;
    // The text's box is one line height wide and ends 0.8 mm left of the diagram; W2 mirrors it on
    // the right. Both boxes take the diagram's length at their end as height.
    graphics::DrawFigureTextRotated(surface, {FigureSum(x1, -std::int64_t{lh}, -std::int64_t{v.mm08}), y0},
                                    {lh, lengths.start}, "W1", 4);
    graphics::DrawFigureTextRotated(surface, {FigureSum(x2, v.mm08), y0}, {lh, lengths.end}, "W2", 4);
    const int a1 = std::max(lengths.start, 0), a2 = std::max(lengths.end, 0);
    const int upTo = FigureSum(v.yt, v.mm23);
    // Starts above the diagram's corner, or above its base when the length is negative, and rises
    // past the dimension line at y.
    DrawFigureLine(surface, x1, FigureSum(y0, a1, v.mm08), x1, upTo);
    DrawFigureLine(surface, x2, FigureSum(y0, a2, v.mm08), x2, upTo);
    // The positions from the column centre: its start and length, or the two parts either side of
    // the centre, or a load wholly left of it with its distance from the centre.
    DimensionChain chain(surface);
    const int y = FigureSum(v.yt, v.mm15);
    const double end = l.x1 + l.l;
    // Links run from left to right in each case. Start 1 and length 2 give 1 and 2; start -1 and
    // length 3 give 1 and 2 either side of the centre; start -3 and length 2 give 2 and then 1 up
    // to the centre. A load ending exactly at the centre takes the last case.
    if (l.x1 >= 0.0) {
        chain.Link(v.xc, y, l.x1);
        chain.Link(x1, y, l.l);
    } else if (end > 0.0) {
        chain.Link(x1, y, -l.x1);
        chain.Link(v.xc, y, end);
    } else {
        chain.Link(x1, y, l.l);
        chain.Link(x2, y, -end);
    }
}

}  // namespace anyload_load_detail

using namespace anyload_load_detail;

void DrawAnyloadLoad(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int direction,
                     const CAnyloadInfo& load) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Pen thin = ThinPen();
    // Set before the switch because the drawers rely on it for their symbols and only change to
    // the thin pen themselves.
    surface.SetPen(OutlinePen());
    const LoadView v = ReadLoadView(direction);
    const AnyloadValues a = ReadAnyloadValues(load);
    switch (a.form) {
    case AnyloadForm::VerticalConcentrated: DrawVerticalLoad(surface, v, a, thin); break;
    case AnyloadForm::HorizontalConcentrated: DrawHorizontalLoad(surface, v, a, thin); break;
    case AnyloadForm::ConcentratedMoment: DrawMomentLoad(surface, v, a, thin); break;
    case AnyloadForm::HorizontalOnColumn: DrawSideDistributedLoad(model, surface, v, a, thin); break;
    case AnyloadForm::VerticalOnColumn: DrawColumnDistributedLoad(model, surface, v, a, thin); break;
    case AnyloadForm::VerticalOnFooting: DrawFootingDistributedLoad(model, surface, direction, v, a, thin); break;
    // A form outside the six draws no load, and the pier is still drawn by the caller.
    default: break;
    }
}

}  // namespace pier::figures
