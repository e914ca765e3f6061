/*
 * Fits the pier and one load into a box and draws both in elevation. Loading the figure model
 * comes first, because the layout reads the pier from it; the layout then writes the scale and the
 * anchors into the shared figure context, and the drawers of the load and the structure take their
 * positions from there. Lengths stay in metres until that scale turns them into figure
 * coordinates, with heights counted from the footing's lowest underside and widths from the column
 * centre.
 */
#include "pier/figures/loads/anyload_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/loads/anyload_info.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/loads/anyload_view.h"
#include "pier/figures/loads/load_drawing.h"
#include "pier/figures/structure/footing_outline.h"
#include "pier/figures/structure/pier_body.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_flags.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::figures {

namespace anyload_figure_detail {

// A direction in which nothing is to fit takes this scale, and the other direction decides.
constexpr double kFreeScale = 1e10;
// The longer end of an intensity diagram, mm.

// The lowest point of the load below (K) and the top of the load above (l) the footing's underside.
struct LoadHeights {
    double K = 0.0;
    double l = 0.0;
};

// Load heights count from the footing's top, so the depth is added: depth 2 and height -3 give K =
// -1, below the underside. K of a load along the height stops at 0, so only the first three forms
// can lower the view.
LoadHeights LoadHeightsOf(const AnyloadValues& v, double depth) {
    switch (v.form) {
    case AnyloadForm::VerticalConcentrated:
    case AnyloadForm::HorizontalConcentrated:
    case AnyloadForm::ConcentratedMoment: return {depth + v.height, depth + v.height};
    case AnyloadForm::HorizontalOnColumn:
    case AnyloadForm::VerticalOnColumn: return {std::max(depth + v.start, 0.0), depth + v.start + v.length};
    default: return {depth, depth};
    }
}

// The load's extents left and right of the column centre.
void LoadExtents(const AnyloadValues& v, const AnyloadPier& p, double& left, double& right) {
    switch (v.form) {
    case AnyloadForm::VerticalConcentrated:
    // Both extents are signed distances: position -4 gives left 4 and right -4, and the negative
    // one loses in the layout's maximum.
    case AnyloadForm::ConcentratedMoment:
        right = v.position;
        left = -v.position;
        return;
    case AnyloadForm::VerticalOnColumn:
        right = v.line;
        left = -v.line;
        return;
    case AnyloadForm::VerticalOnFooting:
        // Cut to the footing's own reach, so a load running past the footing never widens the
        // view.
        right = std::min(v.start + v.length, p.L / 2.0 - p.e);
        left = std::min(-v.start, p.L / 2.0 + p.e);
        return;
    default:
        right = p.L / 2.0 - p.e;
        left = p.L / 2.0 + p.e;
        return;
    }
}

}  // namespace anyload_figure_detail

using namespace anyload_figure_detail;

void LayoutAnyloadFigure(graphics::DrawingSurface& surface, int width, int height, int direction,
                         const CAnyloadInfo& load) {
    using graphics::ToCoordinate;
    graphics::SetFigureScale(surface);
    graphics::SetFigureLineHeight(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double lh = c.lineHeight;
    const AnyloadPier p = ReadAnyloadPier(direction);
    const AnyloadValues v = ReadAnyloadValues(load);
    const LoadHeights heights = LoadHeightsOf(v, p.depth);
    double loadLeft = 0.0, loadRight = 0.0;
    LoadExtents(v, p, loadLeft, loadRight);
    const double D = std::max({p.bodyLeft, p.L / 2.0 + p.e, loadLeft});
    const double R = std::max({p.bodyRight, p.L / 2.0 - p.e, loadRight});
    // When the width decides, 1.5 line heights stay free left of the view, and 1.5 line heights
    // plus 10 mm right of it.
    const double sx = D + R > 0.0 ? (width - c.Mm(10.0) - 2 * ToCoordinate(1.5 * lh)) / (D + R) : kFreeScale;
    double H = std::max(p.top, heights.l);
    // A load below the underside adds its distance to the height to be fitted: top 10 and K = -1
    // make H 11.
    if (heights.K < 0.0) H -= heights.K;
    const double sy = H > 0.0 ? (height - c.Mm(1.5) - ToCoordinate(1.5 * lh)) / H : kFreeScale;
    // The smaller scale fits both ways: 1200 units for 6 m allow 200 per metre, 1500 units for 10
    // m only 150, so 150 is taken.
    c.scale = std::min(sx, sy);
    graphics::FigureAnchors& a = c.anchors;
    a.firstViewLeft = ToCoordinate(1.5 * lh);
    a.firstViewCentre = FigureSum(a.firstViewLeft, ToCoordinate(D * c.scale));
    a.secondViewCentre = a.firstViewCentre;
    a.firstViewRight = FigureSum(a.firstViewCentre, ToCoordinate(R * c.scale));
    a.upperRowBase = heights.K < 0.0 ? ToCoordinate(-heights.K * c.scale) : 0;
    a.lowerRowBase = a.upperRowBase;
}

void DrawAnyloadStructure(const CTarvoPCalc& model, graphics::DrawingSurface& surface, int direction, int boxHeight) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const int xc = c.anchors.firstViewCentre, yb = c.anchors.upperRowBase;
    surface.SetPen(CentreLinePen());
    graphics::DrawFigureLine(surface, xc, 0, xc, boxHeight);
    surface.SetPen(OutlinePen());
    const int flags = direction != 0 ? kStructureView2Body | kStructureView2Footing
                                     : kStructureView1Body | kStructureView1Footing;
    const AnyloadPier p = ReadAnyloadPier(direction);
    if (p.alongStep) {
        // The profile starts at the footing's thin end.
        const StructureDims d = ReadStructureDims();
        // With L 6 and e 0.5 the footing reaches 3.5 left and 2.5 right of the column centre, so
        // the profile starts at 2.5 when Direction() is negative and at -3.5 otherwise.
        const int start = d.Direction() < 0 ? FigureSum(xc, ToFigure(p.L / 2.0 - p.e))
                                            : FigureSum(xc, -std::int64_t{ToFigure(p.L / 2.0 + p.e)});
        DrawFootingTopProfile(model, surface, start, yb, flags, 1);
        DrawFootingUnderside(surface, start, yb, flags);
    } else {
        DrawFootingAcrossStep(model, surface, xc, yb);
    }
    DrawPierBody(model, surface, yb, flags);
}

void DrawAnyloadFigure(CTarvoPCalc& model, graphics::DrawingSurface& surface, graphics::Rect& box, int direction,
                       int loadIndex) {
    const graphics::Size extent = PlaceFigureInBox(box);
    const int width = extent.width, height = extent.height;
    LoadFigureModel(model);
    CAnyloadInfo load;
    if (!model.GetAnyload(load, loadIndex)) load = CAnyloadInfo{};
    LayoutAnyloadFigure(surface, width, height, direction, load);
    // The load goes first so that the pier's outline lies over the diagram's fill.
    DrawAnyloadLoad(model, surface, direction, load);
    DrawAnyloadStructure(model, surface, direction, height);
}

}  // namespace pier::figures
