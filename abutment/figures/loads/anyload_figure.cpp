/*
 * Draws one arbitrary load on an elevation of the abutment, with the dimensions that place it.
 * DrawAnyloadFigure loads the figure model and the load, has SetupAnyloadFigureScale fit both into
 * the box, and then draws the load and the structure. The fit leaves its scale and anchor points
 * in the shared figure context, and both drawing steps read them from there, so neither gives a
 * usable result before a successful fit. Coordinates are measured from the wall centre
 * horizontally and from the footing underside vertically. The load form chooses the branch in the
 * fit and again in the drawing, so the two switches have to agree on what each form occupies.
 */
#include "abutment/figures/loads/anyload_figure.h"

#include "abutment/figures/figure_scale_limits.h"
#include "abutment/calc/loads/distributed_loads.h"
#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "abutment/figures/structure/structure_parts.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/text/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace abutment::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

// In metres: a load within 0.1 mm of the centre line gets no offset dimension, which would have no
// visible length.
constexpr double kAnyloadOnCentreLine = 0.0001;
constexpr int kAnyloadHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
constexpr graphics::Colour kAnyloadYellow = graphics::ColourFromRgbValue(0x00FFFF);

// The load's values by meaning.
struct AnyloadPlace {
    // The form tells which of the fields below apply. The reader fills them all, whatever the
    // form.
    int form = 0;
    double position = 0.0, height = 0.0;  // forms 0-2
    double start = 0.0, length = 0.0;     // forms 3-5
    double w1 = 0.0, w2 = 0.0, line = 0.0;
};

// Values 3 and 4 are read twice, as a point and as a band: 1.2 and 3.0 give position 1.2 and
// height 3.0, but also start 1.2 and length 1.8. A band entered in reverse order gets a negative
// length, which the drawing turns away.
AnyloadPlace ReadAnyloadPlace(const CAnyloadInfo& load) {
    const auto& v = load.m_dValues;
    AnyloadPlace p;
    p.form = load.m_nLoadForm;
    p.position = v[3];
    p.height = v[4];
    p.start = v[3];
    p.length = v[4] - v[3];
    p.w1 = v[1];
    p.w2 = v[2];
    p.line = v[5];
    return p;
}

// The footing in the figure's direction: S long, the wall offset e from its centre.
struct AnyloadFooting {
    // A positive e puts the footing centre left of the wall centre: S 6 and e 0.5 leave 2.5 m of
    // footing on the right and 3.5 m on the left.
    double S = 0.0, e = 0.0;
};

// B is the footing length in the step's direction and LF the other one, so B is taken when the
// figure looks along the steps. yOffset changes sign because it counts to the right in the view
// across the axis, while xOffset counts to the left in the other view.
AnyloadFooting FootingAlong(const AbutmentFigureGeometry& g, int direction) {
    const bool alongStep = direction != 0 ? g.stepAcross : !g.stepAcross;
    return {alongStep ? g.B : g.LF, direction != 0 ? -g.yOffset : g.xOffset};
}

int MmUnits(double mm) { return graphics::GetFigureContext().Mm(mm); }
// Uses the context's scale, so it is only meaningful once SetupAnyloadFigureScale has stored one.
int Metres(double m) { return ToCoordinate(m * graphics::GetFigureContext().scale); }
std::string AnyloadMillimetres(double m) { return FormatNumberTrimmed("%10.0f", m * 1000.0); }

void ThinPen(graphics::DrawingSurface& surface) { graphics::SelectFigurePen(surface, 0, 1, {}); }
void ArrowPen(graphics::DrawingSurface& surface) { graphics::SelectFigurePen(surface, 0, 0, {}); }

void VerticalDimension(graphics::DrawingSurface& surface, int x, int y, double metres) {
    if (!(metres > 0.0)) return;
    graphics::DrawFigureDimension(surface, {x, y}, Metres(metres), AnyloadMillimetres(metres), 0, kAnyloadHeads);
}

// |distance| from the centre line at the dimension level, toward x.
void OffsetDimension(graphics::DrawingSurface& surface, int cx, int x, int yd, double distance) {
    // The dimension starts at the smaller x, so its length stays positive for a load left of the
    // centre line, and the label shows the distance without its sign.
    if (!(std::fabs(distance) > kAnyloadOnCentreLine)) return;
    graphics::DrawFigureDimension(surface, {std::min(cx, x), yd}, std::abs(x - cx), AnyloadMillimetres(std::fabs(distance)),
                                  1, kAnyloadHeads);
}

}  // namespace

// Works out how far structure and load reach to each side of the wall centre and above and below
// the underside, takes the margins for text and dimensions off the box, and keeps the smaller of
// the two resulting scales.
int SetupAnyloadFigureScale(graphics::DrawingSurface& surface, int width, int height, int direction,
                            const CAnyloadInfo& load) {
    graphics::SetFigureScale(surface);
    graphics::SetFigureLineHeight(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    const AnyloadFooting fo = FootingAlong(g, direction);
    const AnyloadPlace p = ReadAnyloadPlace(load);
    const double u = c.lineHeight;
    const double right = fo.S / 2.0 - fo.e, left = fo.S / 2.0 + fo.e;
    // f and n are the load's reach right and left of the wall centre, zl and zh its lowest and
    // highest level above the underside. A point load at -2 gives f -2 and n 2, so only the left
    // side can grow.
    double f = 0.0, n = 0.0, zl = g.T, zh = g.T;
    switch (p.form) {
    case 0:
    case 2:
        zl = zh = g.T + p.height;
        f = p.position;
        n = -p.position;
        break;
    case 1:
        zl = zh = g.T + p.height;
        f = right;
        n = left;
        break;
    case 3:
    case 4:
        // Only the part of the band above the underside is drawn, so the level stops at 0 and such
        // a band never raises the base line.
        zl = std::max(0.0, g.T + p.start);
        zh = g.T + p.start + p.length;
        f = p.form == 3 ? right : p.line;
        n = p.form == 3 ? left : -p.line;
        break;
    default:
        // The strip load is cut to the footing before it is drawn, so it may not claim room beyond
        // the footing's ends.
        f = std::min(p.start + p.length, right);
        n = std::min(-p.start, left);
        break;
    }
    double wallRight = direction != 0 ? g.LW / 2.0 : g.BW / 2.0, wallLeft = wallRight;
    // The taper widens the wall on one side only, chosen by the abutment side, and shows only in
    // the view along the bridge axis.
    if (direction == 0 && g.tapered) (g.abutmentSide != 0 ? wallRight : wallLeft) += g.taper;
    const double E = std::max({wallRight, right, f}), W = std::max({wallLeft, left, n});
    const double sh = E + W > 0.0 ? (width - c.unitsPerMm * 10.0 - 3.0 * u) / (E + W) : kFreeScale;
    // The height to fit runs from the lowest to the highest point. With T 1.5, H 8 and a load
    // height of -2, zl is -0.5 and R becomes 8.5.
    double R = std::max({g.T, g.H, zh});
    if (zl < 0.0) R -= zl;
    const double sv = R > 0.0 ? (height - c.unitsPerMm * 1.5 - 1.5 * u) / R : kFreeScale;
    const double s = std::min(sh, sv);
    // Both directions without a limit leave s at kFreeScale, which is no real scale. The return
    // comes before the scale and anchors are assigned.
    if (!(s > 0.0) || s >= kFreeScale) return 0;
    c.scale = s;
    graphics::FigureAnchors& a = c.anchors;
    a.firstViewLeft = ToCoordinate(1.5 * u);
    a.firstViewCentre = a.secondViewCentre = ToCoordinate(1.5 * u + W * s);
    a.firstViewRight = FigureSum(a.firstViewCentre, ToCoordinate(E * s));
    // Lifts the underside by the depth of a load below it: zl -0.5 at 20 units per metre puts the
    // base 10 units up.
    a.upperRowBase = a.lowerRowBase = zl < 0.0 ? ToCoordinate(-zl * s) : 0;
    return 1;
}

void DrawAnyloadStructure(graphics::DrawingSurface& surface, int direction, int boxHeight) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureAnchors& a = graphics::GetFigureContext().anchors;
    graphics::SelectFigurePen(surface, 1, 1, {});
    DrawFigureLine(surface, a.firstViewCentre, 0, a.firstViewCentre, boxHeight);
    const int view = direction != 0 ? 1 : 0;
    DrawFootingOfView(surface, view, a.upperRowBase);
    DrawWallOfView(surface, view, a.upperRowBase);
}

// Needs the scale and anchors of SetupAnyloadFigureScale. A band without length or intensity draws
// nothing here, yet the figure still counts as drawn and shows the structure alone.
void DrawAnyloadArrows(const CTarvoACalc& model, graphics::DrawingSurface& surface, int direction,
                       const CAnyloadInfo& load) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const AbutmentFigureGeometry g = ReadFigureGeometry();
    const AnyloadFooting fo = FootingAlong(g, direction);
    AnyloadPlace p = ReadAnyloadPlace(load);
    const double u = c.lineHeight;
    const int cx = c.anchors.firstViewCentre, y0 = c.anchors.upperRowBase, vr = c.anchors.firstViewRight;
    const int yt = FigureSum(y0, Metres(std::max(g.H, g.T)));
    // Level of the horizontal offset dimensions, 1.5 line heights above the higher of wall top and
    // footing top.
    const int yd = FigureSum(yt, ToCoordinate(1.5 * u));
    const int xr = FigureSum(cx, Metres(fo.S / 2.0 - fo.e));
    const int gap = MmUnits(0.8), mm10 = MmUnits(10.0);
    const int outside = FigureSum(vr, ToCoordinate(1.5 * u));
    switch (p.form) {
    case 0:
    case 2: {
        const int px = FigureSum(cx, Metres(p.position)), py = FigureSum(y0, Metres(g.T + p.height));
        ArrowPen(surface);
        if (p.form == 0) graphics::DrawFigureArrowLine(surface, px, FigureSum(py, mm10), px, py, 2);
        else graphics::DrawFigureArc(surface, px, py, MmUnits(5.0), -30.0, 210.0, graphics::kFigureArcHeadAtEnd);
        ThinPen(surface);
        // The extension line starts at the arrow's tail for a force but at the arc's centre for a
        // moment, and ends at the dimension level.
        DrawFigureLine(surface, px, yd, px, p.form == 0 ? FigureSum(py, mm10) : py);
        DrawFigureLine(surface, xr, y0, outside, y0);
        DrawFigureLine(surface, px, py, outside, py);
        VerticalDimension(surface, outside, y0, g.T + p.height);
        OffsetDimension(surface, cx, px, yd, p.position);
        if (p.form == 0) {
            const int w = graphics::TextWidth(surface, "V");
            // The letter stands on the side away from the centre line; on the left its own width
            // has to be taken off as well.
            const int tx = p.position < 0.0 ? FigureSum(px, -std::int64_t{gap}, -std::int64_t{w}) : FigureSum(px, gap);
            graphics::DrawFigureText(surface, tx, FigureSum(py, MmUnits(10.8)), "V");
        } else {
            graphics::DrawFigureText(surface, FigureSum(px, gap), py, "M");
        }
        return;
    }
    case 1: {
        const int yl = FigureSum(y0, Metres(g.T + p.height));
        // This form has no position of its own: the arrow stands 0.8 mm off the footing's right
        // end at the load's height.
        const int tip = FigureSum(xr, gap), tail = FigureSum(tip, mm10);
        const int end = FigureSum(tail, ToCoordinate(1.5 * u));
        ArrowPen(surface);
        graphics::DrawFigureArrowLine(surface, tip, yl, tail, yl, 1);
        ThinPen(surface);
        DrawFigureLine(surface, tail, yl, end, yl);
        DrawFigureLine(surface, xr, y0, end, y0);
        VerticalDimension(surface, end, y0, g.T + p.height);
        graphics::DrawTextStanding(surface, FigureSum(xr, MmUnits(2.0)), yl, "H");
        return;
    }
    case 3:
    case 4: {
        // Also refuses a band that ends at or below the underside: T 1.5, start -4 and length 2
        // reach only -0.5.
        if (!(p.length > 0.0) || (p.w1 == 0.0 && p.w2 == 0.0) || g.T + p.start + p.length <= 0.0) return;
        // The part above the footing underside, W1 taken where the band meets it.
        double value = p.w1, endValue = p.w2;
        // The length is tested again after the cut, and the intensities come back through the two
        // local values.
        if (!calc::ClipLoadAboveFooting(model, p.start, p.length, value, endValue, 0.0) || !(p.length > 0.0)) return;
        p.w1 = value;
        p.w2 = endValue;
        const int x0 = p.form == 3 ? FigureSum(xr, gap) : FigureSum(cx, Metres(p.line));
        const int y1 = FigureSum(y0, Metres(g.T + p.start)), y2 = FigureSum(y1, Metres(p.length));
        const graphics::LoadArrowLengths w = graphics::ComputeLoadArrowLengths(p.w1, p.w2);
        ArrowPen(surface);
        const graphics::Point band[] = {{x0, y1}, {FigureSum(x0, w.start), y1}, {FigureSum(x0, w.end), y2}, {x0, y2}};
        graphics::FillFigurePolygon(surface, band, kAnyloadYellow);
        graphics::DrawFigureText(surface, x0, FigureSum(y1, -std::int64_t{gap}), "W1");
        graphics::DrawTextStanding(surface, x0, FigureSum(y2, gap), "W2");
        ThinPen(surface);
        // The 0 keeps the dimension chain right of the band's base line when both arrow lengths
        // are negative.
        const int chainX = FigureSum(x0, std::max({0, w.start, w.end}), ToCoordinate(1.5 * u));
        DrawFigureLine(surface, xr, y0, chainX, y0);
        DrawFigureLine(surface, x0, y1, chainX, y1);
        DrawFigureLine(surface, x0, y2, chainX, y2);
        // Both variables go through all links of the chain, so each label is placed with regard to
        // the one before it.
        int room = 1000, side = 0;
        if (g.T + p.start > 0.0)
            graphics::DrawFigureDimensionValue(surface, room, side, chainX, y0, g.T + p.start, 0, std::nullopt, 1,
                                               kAnyloadHeads);
        graphics::DrawFigureDimensionValue(surface, room, side, chainX, y1, p.length, 0, std::nullopt, 1, kAnyloadHeads);
        if (p.form == 4) {
            DrawFigureLine(surface, x0, yd, x0, y1);
            OffsetDimension(surface, cx, x0, yd, p.line);
        }
        return;
    }
    // Takes form 5 and every other number, like the default branch of the fit.
    default: {
        if (!(p.length > 0.0) || (p.w1 == 0.0 && p.w2 == 0.0)) return;
        if (!calc::ClipLoadToFooting(model, direction, p.start, p.length, p.w1, p.w2)) return;
        const int x1 = FigureSum(cx, Metres(p.start)), x2 = FigureSum(x1, Metres(p.length));
        const int yb = FigureSum(y0, Metres(g.T), gap);
        const graphics::LoadArrowLengths h = graphics::ComputeLoadArrowLengths(p.w1, p.w2);
        ArrowPen(surface);
        // The band stands on a base 0.8 mm above the footing top, its two heights following the
        // intensities at its ends.
        const graphics::Point band[] = {{x1, yb}, {x1, FigureSum(yb, h.start)}, {x2, FigureSum(yb, h.end)}, {x2, yb}};
        graphics::FillFigurePolygon(surface, band, kAnyloadYellow);
        // Each intensity's name stands upright beside its own end of the band, centred on that end's
        // height (below the base for a negative intensity).
        const int lh = c.lineHeight;
        const auto endText = [&](int left, int height, const char* text) {
            const int low = std::min(yb, FigureSum(yb, height));
            graphics::DrawFigureTextRotated(surface, {left, low}, {lh, std::abs(height)}, text, 4);
        };
        endText(FigureSum(x1, -std::int64_t{lh}), h.start, "W1");
        endText(x2, h.end, "W2");
        ThinPen(surface);
        const int ye = FigureSum(yt, MmUnits(1.5));
        DrawFigureLine(surface, x1, FigureSum(yb, h.start), x1, ye);
        DrawFigureLine(surface, x2, FigureSum(yb, h.end), x2, ye);
        int room = 1000, side = 0;
        const auto link = [&](int x, double metres) {
            if (metres > 0.0)
                graphics::DrawFigureDimensionValue(surface, room, side, x, ye, metres, 1, std::nullopt, 1, kAnyloadHeads);
        };
        // The chain runs from left to right and always includes the centre line. Start 0.5 with
        // length 2 gives 500 and 2000; start -1 with length 3 gives 1000 and 2000 on either side
        // of the centre; start -3 with length 2 gives 2000 and then 1000 up to the centre.
        if (p.start >= 0.0) {
            link(cx, p.start);
            link(x1, p.length);
        } else if (p.start + p.length > 0.0) {
            link(x1, -p.start);
            link(cx, p.start + p.length);
        } else {
            link(x1, p.length);
            link(x2, -(p.start + p.length));
        }
        return;
    }
    }
}

// The model has to be loaded before the fit, which reads the figure geometry. The structure comes
// after the load, so its lines lie over a yellow band placed at the wall. The caller's box has
// already been moved to 0 when 0 is returned.
int DrawAnyloadFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box, int direction,
                      int loadIndex) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = graphics::PlaceFigureInBox(box);
    LoadFigureModel(model);
    CAnyloadInfo load;
    if (!model.GetAnyload(load, loadIndex)) return 0;
    if (!SetupAnyloadFigureScale(surface, size.width, size.height, direction, load)) return 0;
    DrawAnyloadArrows(model, surface, direction, load);
    DrawAnyloadStructure(surface, direction, size.height);
    return 1;
}

}  // namespace abutment::figures
