/*
 * Draws four figures of the parapet: earth pressure, dimensions, the falling-bridge device and the
 * load. They share one sequence: read the frame, keep the surface state, place the box, reserve
 * the parts sized in millimetres, divide the remaining room by the metres to be shown, then store
 * the scale and the anchors in the figure context. At, Up and Down read that scale, so coordinates
 * may be computed only after it is set. The section outline comes next, with pressures, arrows and
 * dimensions drawn over it. Each figure returns 0 when there is no parapet or no usable scale.
 */
#include "abutment/figures/parapet/parapet_figures.h"

#include "abutment/figures/figure_scale_limits.h"
#include "abutment/figures/figure_model.h"
#include "abutment/figures/parapet/parapet_parts.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace abutment::figures {

namespace parapet_figure_detail {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

constexpr graphics::Colour kParapetBlack{0, 0, 0};
constexpr graphics::Colour kParapetRed{255, 0, 0};
constexpr double kParapetDegree = 3.14159265358979323846 / 180.0;
constexpr int kParapetHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;

// What every parapet figure starts from.
struct ParapetFrame {
    AbutmentFigureGeometry w;
    ParapetFigureData data;
    double angle = 0.0;  // the backfill slope, degrees
    // Extent of the placed box in figure units; zero until PlaceParapetFigure has run.
    int W = 0, H = 0;
};

// Either width may be zero as long as their sum is positive; a NaN fails the comparisons and
// counts as no parapet.
bool HasParapet(const AbutmentFigureGeometry& w) { return w.HP > 0.0 && w.BP + w.BS > 0.0; }

// The model's copies and the parapet data; false (nothing placed) without a parapet to draw.
bool ReadParapetFrame(const CTarvoACalc& model, ParapetFrame& f) {
    // Has to come first: the geometry and the soil angle below are read from the copies it makes,
    // while the parapet data comes straight from the model.
    LoadFigureModel(model);
    f.w = ReadFigureGeometry();
    f.data = ReadParapetFigureData(model.GetParapetInfo());
    f.angle = GetAbutmentFigureModel().soil.m_dThetaD;
    // The angle goes into a tangent later, where a non-finite value would spread to heights and
    // coordinates.
    return HasParapet(f.w) && std::isfinite(f.angle);
}

// The box protocol, the figure's units and its 8-point font.
void PlaceParapetFigure(graphics::DrawingSurface& surface, graphics::Rect& box, ParapetFrame& f) {
    surface.SetTextBackground(std::nullopt);
    const graphics::Size extent = graphics::PlaceFigureInBox(box);
    f.W = extent.width;
    f.H = extent.height;
    graphics::SetFigureScale(surface);
    surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    graphics::SetFigureLineHeight(surface);
}

// kUnboundedScale stands for a direction that sets no limit. If neither direction limits the
// figure, the minimum is that value itself, and the strict comparison rejects it. A NaN fails the
// first test.
bool UsableScale(double s) { return s > 0.0 && s < kUnboundedScale && std::isfinite(s); }

// Uses the scale held in the context at the time of the call: at 100 units per metre, 0.45 m
// becomes 45.
int At(double metres) { return ToCoordinate(graphics::GetFigureContext().scale * metres); }
int Up(int y, double metres) { return FigureSum(y, At(metres)); }
// Takes figure units, whereas Up takes metres; a distance in metres has to go through At first, as
// in Down(yT, At(d.bracketTop)).
int Down(int y, std::int64_t units) { return FigureSum(y, -units); }

std::string ParapetMillimetres(double metres) { return FormatNumberTrimmed("%10.0f", metres * 1000.0); }

// The drawn height over the seat level's stub and the stub: HP + max(0.6 HP, 1), or the bracket's
// depth + 1 when that is deeper.
struct ParapetHeights {
    double drawn = 0.0;
    double stub = 0.0;
    double rise = 0.0;  // the backfill above the parapet top
};
ParapetHeights MeasureParapetHeights(const ParapetFrame& f) {
    ParapetHeights h;
    // The stub is at least 1 m, so the drawn height is more than 1 m however low the parapet is,
    // and divisions by it need no check for zero.
    h.stub = std::max(0.6 * f.w.HP, 1.0);
    h.drawn = f.w.HP + h.stub;
    const double J = f.data.BracketDepth();
    if (f.data.slab != 0 && J > h.drawn) {
        // Both values change together so that drawn = HP + stub still holds. With HP = 1.5 the
        // stub is 1 and drawn 2.5; a bracket depth of 3 makes drawn 4 and the stub 2.5.
        h.drawn = J + 1.0;
        h.stub = J + 1.0 - f.w.HP;
    }
    const double L = f.data.slab != 0 ? f.data.DrawnSlabLength() : 2.0 * (f.w.BP + f.w.BS);
    // The rise is capped at the parapet height, or at 1 m if that is more, so that a steep slope
    // over a long slab does not shrink the whole figure. With HP = 1.2 and L = 2.4, a slope of 30
    // degrees would rise 1.39 m and is cut to 1.2. A flat or falling surface adds nothing.
    if (f.angle > 0.0) h.rise = std::min(std::max(f.w.HP, 1.0), std::tan(f.angle * kParapetDegree) * L);
    return h;
}

// The wheel-load pressure behind the parapet: grey, from the back face at yT down to the stub's
// bottom, its top point `reach` right of the back face.
void FillWheelLoadCurve(graphics::DrawingSurface& surface, int xB, int yT, int y0, double HP, double drawn, int reach) {
    const double s = graphics::GetFigureContext().scale;
    // Falls steadily with the depth a. Dividing reach by f(0) makes the first point land exactly
    // at reach: f(0) is about 58.2 and f(0.2) about 22.5, so at 0.2 m depth the curve is down to
    // some 39 % of its width.
    const auto f = [](double a) { return 16.0 / (a + 0.2) / (2.0 * a + 1.375); };
    const double c = reach / f(0.0);
    // Five close samples cover the upper part, where the curve bends most, and the sixth jumps to
    // the full drawn depth. With HP = 0.6 the depths are 0, 0.12, 0.24, 0.36, 0.48 and drawn; from
    // HP = 1 on, the step stays at 0.2. Since drawn exceeds the fifth depth, the points run
    // downward in order.
    const double step = std::min(0.2 * HP, 0.2);
    // The outline goes up the back face first and then down the curve; the closing edge is the
    // stub's bottom.
    std::vector<graphics::Point> points{{xB, y0}, {xB, yT}};
    for (int i = 0; i <= 5; ++i) {
        const double a = i < 5 ? i * step : drawn;
        points.push_back({FigureSum(xB, ToCoordinate(f(a) * c)), Down(yT, ToCoordinate(s * a))});
    }
    graphics::FillFigurePolygon(surface, points, kParapetGrey);
}

// The grey pressure triangle from x: from yTop down to the seat, 10 mm wide at the seat.
void FillPressureTriangle(graphics::DrawingSurface& surface, int x, int yTop, int ys) {
    // With a bracket, yTop lies below the parapet top and can reach the seat; no height is then
    // left for a triangle.
    if (!(ys < yTop)) return;
    const graphics::Point corners[] = {{x, yTop}, {x, ys}, {FigureSum(x, graphics::GetFigureContext().Mm(10.0)), ys}};
    graphics::FillFigurePolygon(surface, corners, kParapetGrey);
}

void ChainPart(graphics::DrawingSurface& surface, int& room, int& side, int x, int y, double length, int horizontal) {
    // A zero part is passed over and leaves room and side as they were, so the next part follows
    // its true neighbour. The caller computes the start point of each part; nothing is advanced
    // here.
    if (!(length > 0.0)) return;
    graphics::DrawFigureDimensionValue(surface, room, side, x, y, length, horizontal, std::nullopt, 0, kParapetHeads);
}

}  // namespace parapet_figure_detail

using namespace parapet_figure_detail;

// Shows the parapet with the pressure behind it and no dimensions. With a slab there is just the
// triangle below the bracket's top part; without one, the wheel-load curve and the triangle stand
// side by side behind the back face.
int DrawParapetEarthPressureFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    ParapetFrame f;
    if (!ReadParapetFrame(model, f)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    PlaceParapetFigure(surface, box, f);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const ParapetHeights h = MeasureParapetHeights(f);
    const bool slab = f.data.slab != 0;
    const double extent = f.w.BP + f.w.BS + (slab ? f.data.DrawnSlabLength() : 0.0);
    // Millimetre-sized parts do not shrink with the scale, so their room is taken off first. With
    // a slab it is the 0.5 mm gap and the 10 mm triangle; without, the 12 mm curve, a 0.5 mm gap,
    // the triangle and space for the text.
    const int right = slab ? c.Mm(10.5) : FigureSum(c.Mm(22.0), ToCoordinate(1.5 * c.lineHeight));
    const int top = slab ? 0 : c.Mm(4.0);
    const double height = h.drawn + h.rise;
    const double sv = height > 0.0 ? (double(f.H) - top - c.Mm(2.0)) / height : kUnboundedScale;
    const double sh = extent > 0.0 ? (double(f.W) - right - c.Mm(0.5)) / extent : kUnboundedScale;
    const double s = std::min(sv, sh);
    if (!UsableScale(s)) return 0;
    c.scale = s;
    // 1.5 mm stay free below, and the height left over is halved. If 1 mm is 10 units, H = 900,
    // top = 0, height = 3.5 and s = 200, then 900 - 20 - 700 = 180 remain and y0 = 15 + 90 = 105.
    const int y0 = ToCoordinate(c.Mm(1.5) + (double(f.H) - top - c.Mm(2.0) - s * height) / 2.0);
    const int xF = ToCoordinate(c.Mm(0.5) + (double(f.W) - right - c.Mm(0.5) - s * extent) / 2.0);
    // DrawParapetOutline is passed neither y0 nor xF, so both go into the context's anchors before
    // it is called.
    c.anchors.lowerRowBase = y0;
    c.anchors.firstViewCentre = xF;
    const int ys = Up(y0, h.stub);
    const int yT = Up(ys, f.w.HP);
    const int xB = FigureSum(xF, At(f.w.BS + f.w.BP));

    DrawParapetOutline(surface, f.data, ys, f.H, 1, 0);
    graphics::SelectFigurePen(surface, 0, 1, kParapetBlack);
    int triangleX = 0;
    if (slab) {
        const int yb = Down(yT, At(f.data.bracketTop));
        // The triangle stands clear of the bracket, 0.5 mm right of its outer face, and starts at
        // the level where the bracket's top part ends.
        triangleX = FigureSum(xB, At(f.data.bracketWidth), c.Mm(0.5));
        FillPressureTriangle(surface, triangleX, yb, ys);
        DrawBackfillSurface(surface, xB, yT, FigureSum(xB, At(f.data.DrawnSlabLength()), c.Mm(0.5)), f.H, xB, xB,
                            f.angle, -1.0, 1);
    } else {
        FillWheelLoadCurve(surface, xB, yT, y0, f.w.HP, h.drawn, c.Mm(12.0));
        // Half a millimetre beyond the 12 mm reach of the curve, so that the two grey areas stay
        // apart.
        triangleX = FigureSum(xB, c.Mm(12.5));
        FillPressureTriangle(surface, triangleX, yT, ys);
        DrawBackfillSurface(surface, xB, yT, FigureSum(xB, right), f.H, xB, FigureSum(xB, c.Mm(12.0)), f.angle, 4.0, 1);
    }
    graphics::DrawFigureText(surface, FigureSum(triangleX, c.Mm(9.5)), FigureSum(ys, c.lineHeight), "φ");
    return 1;
}

// Shows the same section as the earth-pressure figure, with dimensions on up to four sides. The
// three layouts (slab with reactions, slab with loads, no slab) differ in the metres they cover
// and the millimetres they reserve, so the same case has to be chosen in the reserves and in the
// drawing below.
int DrawParapetDimensionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    ParapetFrame f;
    if (!ReadParapetFrame(model, f)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    PlaceParapetFigure(surface, box, f);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const ParapetHeights h = MeasureParapetHeights(f);
    const ParapetFigureData& d = f.data;
    // Reactions count only together with a slab; they replace the slab's length and loads by two
    // arrows at the bracket.
    const bool slab = d.slab != 0, reactions = slab && d.slabReactions != 0;
    const int lh = c.lineHeight;
    const int p = ToCoordinate(1.5 * lh), q = FigureSum(p, c.Mm(2.0));
    double extent = f.w.BP + f.w.BS;
    int reserve = 0, topRoom = 0;  // across (both sides) and above the drawn height
    if (reactions) {
        // The slab itself is not drawn in this case, so the bracket's width is enough for the
        // scale.
        extent += d.bracketWidth;
        reserve = FigureSum(3 * std::int64_t{p}, c.Mm(12.0), q);
        topRoom = FigureSum(c.Mm(1.5), p, c.Mm(12.0));
    } else if (slab) {
        extent += d.slabLength;
        reserve = FigureSum(3 * std::int64_t{p}, q);
        topRoom = FigureSum(c.Mm(1.5), p, q);
    } else {
        // The part right of the back face is the 25 mm curve, a 0.8 mm gap and the 10 mm triangle,
        // 35.8 mm together; the 2p are the left margin.
        reserve = FigureSum(2 * std::int64_t{p}, c.Mm(35.8));
        topRoom = FigureSum(c.Mm(5.5), p, q);
    }
    const double height = h.drawn + h.rise;
    const double sh = extent > 0.0 ? (double(f.W) - reserve) / extent : (slab ? kUnboundedScale : kFreeScale);
    const double sv = (double(f.H) - topRoom) / height;
    const double s = std::min(sv, sh);
    if (!UsableScale(s)) return 0;
    c.scale = s;
    // What remains after the left margin of 2p; in both slab layouts it includes one p beyond the
    // bracket's height chain.
    const int rightReserve = reserve - 2 * p;
    const int y0 = c.Mm(1.5);
    const int xF = ToCoordinate(2.0 * p + (double(f.W) - 2.0 * p - rightReserve - s * extent) / 2.0);
    c.anchors.lowerRowBase = y0;
    c.anchors.firstViewCentre = xF;
    const int ys = Up(y0, h.stub);
    const int yT = Up(ys, f.w.HP);
    const int xS = FigureSum(xF, At(f.w.BS));
    const int xB = FigureSum(xF, At(f.w.BS + f.w.BP));
    const int yb = Down(yT, At(d.bracketTop));
    const int xR = FigureSum(xB, At(d.bracketWidth));
    const int gap = c.Mm(0.8);
    // Rise per unit of length. It applies to figure units as well as metres, because both axes
    // share one scale.
    const double k = std::tan(f.angle * kParapetDegree);

    DrawParapetOutline(surface, d, ys, f.H, 1, 1);
    graphics::SelectFigurePen(surface, 0, 1, kParapetBlack);
    if (slab) {
        FillPressureTriangle(surface, FigureSum(xR, gap), yb, ys);
        if (!reactions)
            DrawBackfillSurface(surface, xB, yT, FigureSum(xB, At(d.slabLength), gap), f.H, xB, xB, f.angle, -1.0, 0);
    } else {
        FillWheelLoadCurve(surface, xB, yT, y0, f.w.HP, h.drawn, c.Mm(25.0));
        FillPressureTriangle(surface, FigureSum(xB, c.Mm(25.8)), yT, ys);
        DrawBackfillSurface(surface, xB, yT, FigureSum(xB, c.Mm(35.8)), f.H, xB, FigureSum(xB, At(d.loadedLength)),
                            f.angle, 4.0, 0);
    }

    // HP on the left; BS and BP (and the slab or the loaded length) along the top.
    graphics::DrawFigureDimension(surface, {FigureSum(xF, -std::int64_t{p}), ys}, At(f.w.HP),
                                  ParapetMillimetres(f.w.HP), 0, kParapetHeads);
    // The chain lies p below the upper end of the reserved room, which leaves that strip for its
    // texts. With reactions the distance above the drawn height comes to 12 mm, the length of the
    // vertical arrow; with a plain slab it is q, and without a slab q + 4 mm.
    const int yChain = ToCoordinate(y0 + s * height + (double(topRoom) - c.Mm(1.5) - p));
    const auto extension = [&](int x, int from) { DrawFigureLine(surface, x, FigureSum(from, gap), x, FigureSum(yChain, gap)); };
    // Without a seat width xF and xS coincide, and the line at xS serves for both.
    if (f.w.BS > 0.0) extension(xF, ys);
    extension(xS, yT);
    extension(xB, yT);
    // The branches below continue this chain with the slab or the loaded length, so room and side
    // must not be reset in between.
    int room = graphics::kFigureChainStartRoom, side = 0;
    ChainPart(surface, room, side, xF, yChain, f.w.BS, 1);
    ChainPart(surface, room, side, xS, yChain, f.w.BP, 1);

    if (reactions) {
        // Both arrows end at the same point, the bracket's outer upper corner: one comes from
        // above, the other from the right.
        const int twelve = c.Mm(12.0);
        graphics::DrawFigureArrowLine(surface, xR, FigureSum(yb, twelve), xR, yb, 2);
        graphics::DrawFigureTextInBox(surface, {FigureSum(xR, c.Mm(0.5)), FigureSum(yb, twelve)}, {100, lh}, "ＲV", 0);
        graphics::DrawFigureArrowLine(surface, FigureSum(xR, twelve), yb, xR, yb, 2);
        graphics::DrawFigureTextInBox(surface, {FigureSum(xR, twelve, -100), FigureSum(yb, lh)}, {100, lh}, "ＲH", 2);
    } else if (slab) {
        const int xEnd = FigureSum(xB, At(d.slabLength));
        ChainPart(surface, room, side, xB, yChain, d.slabLength, 1);
        // The extension line starts above the sloping surface, not at yT: with yT = 600, a slab
        // end 300 units behind the back face and a slope of 10 degrees, that is about 653. The
        // figure's height limits it.
        const int yEnd = std::min(f.H, ToCoordinate(yT + (double(xEnd) - xB) * k));
        DrawFigureLine(surface, xEnd, FigureSum(yEnd, gap), xEnd, FigureSum(yChain, gap));
        // The slab's loads at its middle: w1 on it, w2 its own weight.
        const int xM = FigureSum(xB, At(d.slabLength / 2.0));
        const int yM = std::min(f.H, ToCoordinate(yT + (double(xM) - xB) * k));
        const int depth = At(d.bracketTop);
        // The leaders start at different depths so that they can be told apart: for a depth of 40
        // units one starts 10 below the surface and goes up to the left, the other starts 30 below
        // and goes down to the right.
        const int w1From = Down(yM, depth / 4), w1ToX = FigureSum(xM, -std::int64_t{q}), w1ToY = FigureSum(yM, lh);
        DrawFigureLine(surface, xM, w1From, w1ToX, w1ToY);
        graphics::DrawFigureTextInBox(surface, {FigureSum(w1ToX, -100), FigureSum(w1ToY, lh / 2)}, {100, lh}, "ｗ1", 2);
        const int w2From = Down(yM, 3 * depth / 4), w2ToX = FigureSum(xM, q);
        const int w2ToY = FigureSum(yM, -std::int64_t{depth}, -std::int64_t{lh});
        DrawFigureLine(surface, xM, w2From, w2ToX, w2ToY);
        graphics::DrawFigureTextInBox(surface, {w2ToX, FigureSum(w2ToY, lh / 2)}, {100, lh}, "ｗ2", 0);
    } else if (d.loadedLength > 0.0) {
        const int xEnd = FigureSum(xB, At(d.loadedLength));
        DrawFigureLine(surface, xEnd, FigureSum(yT, gap), xEnd, FigureSum(yChain, gap));
        ChainPart(surface, room, side, xB, yChain, d.loadedLength, 1);
    }

    if (slab) {
        // The bracket's heights on the right, its width below.
        const int xC = ToCoordinate(xF + s * extent + rightReserve - p);
        // The levels are stacked from yb downward, each from the rounded one above it, so that
        // neighbouring dimensions share their end lines.
        const int yFace = Down(yb, At(d.bracketFace));
        const int yBottom = Down(yFace, At(d.bracketUnder));
        // A separate pair for the vertical chain, since the one for the top chain belongs to other
        // texts. The parts follow from the bottom up.
        int vRoom = graphics::kFigureChainStartRoom, vSide = 0;
        for (const int y : {yBottom, yFace, yb}) DrawFigureLine(surface, FigureSum(xR, gap), y, FigureSum(xC, gap), y);
        ChainPart(surface, vRoom, vSide, xC, yBottom, d.bracketUnder, 0);
        ChainPart(surface, vRoom, vSide, xC, yFace, d.bracketFace, 0);
        ChainPart(surface, vRoom, vSide, xC, yb, d.bracketTop, 0);
        // y grows upward, so the minimum is the lower of seat and bracket bottom; the chain clears
        // both. With ys = 300, yBottom = 260 and p = 60 it lies at 200.
        const int yW = FigureSum(std::min(ys, yBottom), -std::int64_t{p});
        DrawFigureLine(surface, xB, Down(yBottom, gap), xB, Down(yW, gap));
        DrawFigureLine(surface, xR, Down(yBottom, gap), xR, Down(yW, gap));
        int hRoom = graphics::kFigureChainStartRoom, hSide = 0;
        ChainPart(surface, hRoom, hSide, xB, yW, d.bracketWidth, 1);
        if (!reactions && d.supportOffset > 0.0) {
            const int xP = FigureSum(xR, At(d.supportOffset));
            // The support mark follows the backfill slope from the level yb at the back face,
            // raised by half a millimetre.
            const int apex = ToCoordinate(yb + c.Mm(0.5) + (double(xP) - xB) * k);
            // A mark above the figure's upper edge is left out together with its extension line,
            // while the dimension of the offset is still drawn.
            if (apex <= f.H) {
                const int half = c.Mm(0.75), rise = c.Mm(1.5);
                const graphics::Point triangle[] = {{xP, apex}, {FigureSum(xP, half), Down(apex, rise)},
                                                    {FigureSum(xP, -std::int64_t{half}), Down(apex, rise)}};
                graphics::FillFigurePolygon(surface, triangle, kParapetWhite);
                DrawFigureLine(surface, xP, Down(apex, rise), xP, Down(yW, gap));
            }
            ChainPart(surface, hRoom, hSide, xR, yW, d.supportOffset, 1);
        }
    }
    return 1;
}

// Combines two drawings on one device level yD: the section on the left with force, punching area
// and moment, and a view of two neighbouring anchors on the right. One scale serves both, so the
// height has to satisfy whichever reaches further.
int DrawFallingBridgeDeviceFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    ParapetFrame f;
    if (!ReadParapetFrame(model, f)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    PlaceParapetFigure(surface, box, f);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const ParapetFigureData& d = f.data;
    const double HP = f.w.HP, BP = f.w.BP, BS = f.w.BS;
    const int lh = c.lineHeight;
    const int p = ToCoordinate(1.5 * lh);
    const double stub = std::max(0.4 * HP, 1.0);
    // Half the height of the punching area at the front face: the area widens by BP on either side
    // over the thickness BP, that is at 45 degrees.
    const double t1 = BP + d.plateSize / 2.0;
    const double dh = d.deviceHeight;
    // Height needed above the device level: up to the parapet top or the upper edge of the
    // punching area, whichever is higher.
    const double u = std::max(HP - dh, t1);
    // A square plate has one size, which then serves as its width too.
    const double plateWidth = d.rectangularPlate != 0 ? d.plateWidth : d.plateSize;
    const double f1 = (double(f.H) - c.Mm(2.0) - 2.0 * p) / (u + t1);
    const double f2 = (double(f.H) - c.Mm(3.0) - p) / (u + stub + dh);
    // The last term is what the two anchor views need across besides their fixed 10 mm. With a
    // plate width of 0.3 and BP = 0.5 there are 0.65 m outside either centre and 0.3 m between
    // them, 1.6 m in all.
    const double extent = BS + BP + (d.slab != 0 ? d.bracketWidth : 0.0) + 2.0 * (plateWidth + BP);
    const double fw = extent > 0.0 ? (double(f.W) - c.Mm(1.0) - 2.0 * p - c.Mm(23.5)) / extent : kUnboundedScale;
    const double s = std::min({u + t1 > 0.0 ? f1 : kUnboundedScale, u + stub + dh > 0.0 ? f2 : kUnboundedScale, fw});
    if (!UsableScale(s)) return 0;
    c.scale = s;

    // Width left over when the height governs; about zero when the width does. A third of it goes
    // to the left of the section, and the views keep to the right edge.
    const int room = ToCoordinate(double(f.W) - c.Mm(1.0) - 2.0 * p - s * extent - c.Mm(23.5));
    const int xF = FigureSum(p + room / 3, c.Mm(9.0));
    const int xR = ToCoordinate(f.W - s * (BP + plateWidth / 2.0) - p - c.Mm(0.5));
    const int xL = FigureSum(xR, -std::int64_t{At(plateWidth)}, -std::int64_t{c.Mm(10.0)});
    const bool byF1 = f1 <= f2;
    const double t = byF1 ? t1 : stub + dh;
    const double wAbove = byF1 ? double(c.Mm(0.5)) - p : double(c.Mm(1.5));
    const int yD = ToCoordinate(wAbove + s * t + (f.H - s * (t + u) - c.Mm(1.5) - p - wAbove) / 2.0);
    // The section is placed from the device level, so that the force arrow, the bolt and both
    // anchor views lie on one line.
    const int ys = Down(yD, At(dh));
    const int yT = Up(ys, HP);
    const int y0 = Down(ys, At(stub));
    c.anchors.lowerRowBase = y0;
    c.anchors.firstViewCentre = xF;
    const int xS = FigureSum(xF, At(BS));
    const int xB = FigureSum(xS, At(BP));

    DrawParapetOutline(surface, d, ys, f.H, 0, 0);
    graphics::SelectFigurePen(surface, 0, 0, kParapetBlack);
    const int arrowEnd = FigureSum(xS, -std::int64_t{c.Mm(0.5)});
    const int arrowStart = FigureSum(arrowEnd, -std::int64_t{c.Mm(7.0)});
    graphics::DrawFigureArrowLine(surface, arrowStart, yD, arrowEnd, yD, 1);
    graphics::DrawFigureTextInBox(surface, {arrowStart, FigureSum(yD, lh)}, {c.Mm(7.0), lh}, "ＨF", 1);

    graphics::SelectFigurePen(surface, 0, 1, kParapetBlack);
    if (dh > 0.0) {
        const int xd = FigureSum(xF, -std::int64_t{c.Mm(1.5)}), from = FigureSum(xF, -std::int64_t{c.Mm(2.0)});
        DrawFigureLine(surface, from, ys, xF, ys);
        DrawFigureLine(surface, from, yD, arrowStart, yD);
        graphics::DrawFigureDimension(surface, {xd, ys}, yD - ys, ParapetMillimetres(dh), 0, kParapetHeads);
    }
    // Above yD + u, which clears both the parapet top and the punching area.
    const int yBP = FigureSum(Up(yD, u), c.Mm(1.5));
    DrawFigureLine(surface, xS, FigureSum(yT, c.Mm(0.5)), xS, FigureSum(yBP, c.Mm(0.5)));
    DrawFigureLine(surface, xB, FigureSum(yT, c.Mm(0.5)), xB, FigureSum(yBP, c.Mm(0.5)));
    graphics::DrawFigureDimension(surface, {xS, yBP}, xB - xS, ParapetMillimetres(BP), 1, kParapetHeads);

    // The punching area, the bolt through it and the plate at the back face.
    const int halfPlate = At(d.plateSize / 2.0), halfFront = At(d.plateSize / 2.0 + BP);
    // With BP = 0.5 and a plate of 0.3 the area is 1.3 m high at the front face and 0.3 m at the
    // back.
    const graphics::Point area[] = {{xS, FigureSum(yD, halfFront)}, {xB, FigureSum(yD, halfPlate)},
                                    {xB, Down(yD, halfPlate)}, {xS, Down(yD, halfFront)}};
    graphics::FillFigurePolygon(surface, area, kParapetGrey);
    const int bolt = c.Mm(1.1);
    // White over the grey area, so it has to come after it. Splitting the thickness as bolt / 2
    // and the rest keeps an odd value whole: 11 units become 5 above and 6 below.
    FillFigureRectangle(surface, xS, FigureSum(yD, bolt / 2), FigureSum(xB, c.Mm(2.5)), Down(yD, bolt - bolt / 2),
                        kParapetWhite);
    FillFigureRectangle(surface, xB, FigureSum(yD, halfPlate), FigureSum(xB, c.Mm(0.8)), Down(yD, halfPlate),
                        kParapetWhite);

    // The bars the device's moment is checked for.
    const graphics::Pen thin = graphics::SelectFigurePen(surface, 0, 1, kParapetRed);
    const int xBar = FigureSum(xB, -std::int64_t{At(BP / 4.0)});
    DrawFigureLine(surface, xBar, Down(yT, c.Mm(0.5)), xBar, y0);
    // Puts back the pen that SelectFigurePen handed over when the red one was chosen.
    surface.SetPen(thin);

    graphics::SelectFigurePen(surface, 0, 0, kParapetBlack);
    const int xM = FigureSum(xS, At(BP / 2.0)), radius = c.Mm(4.0);
    graphics::DrawFigureArc(surface, xM, ys, radius, -30.0, 210.0, graphics::kFigureArcHeadAtEnd);
    // The arc begins at -30 degrees, so its right end lies 4 mm × cos 30° = 3.46 mm from the
    // centre. The text starts beyond that end or the back face, whichever is further right.
    const int arcRight = FigureSum(xM, ToCoordinate(radius * std::cos(30.0 * kParapetDegree)));
    graphics::DrawFigureTextInBox(surface, {FigureSum(std::max(arcRight, xB), c.Mm(0.5)), FigureSum(ys, lh / 2)},
                                  {100, lh}, "Ｍo", 0);

    graphics::SelectFigurePen(surface, 0, 1, kParapetBlack);
    const int middle = xL + (xR - xL) / 2;
    const int boltDiameter = c.Mm(1.1);
    // The two views are given x values 2 mm to either side of the middle between the anchors,
    // which leaves 4 mm between them.
    DrawDeviceAnchorView(surface, d, BP, xL, yD, boltDiameter, FigureSum(middle, -std::int64_t{c.Mm(2.0)}), 1);
    DrawDeviceAnchorView(surface, d, BP, xR, yD, boltDiameter, FigureSum(middle, c.Mm(2.0)), 0);
    const int reach = At(BP + d.plateSize / 2.0);
    if (d.anchorSpacing > 0.0) {
        const int yS = FigureSum(yD, -std::int64_t{reach}, -std::int64_t{p});
        // The drawn distance is the plate width plus 10 mm and not to scale; the true spacing
        // stands in the text.
        graphics::DrawFigureDimension(surface, {xL, yS}, xR - xL, ParapetMillimetres(d.anchorSpacing), 1, kParapetHeads);
    }
    const int halfWidth = At(plateWidth / 2.0);
    graphics::DrawFigureDimension(surface, {FigureSum(xR, -std::int64_t{halfWidth}), FigureSum(yD, reach, c.Mm(1.5))},
                                  At(plateWidth), ParapetMillimetres(plateWidth), 1, kParapetHeads);
    // A square plate is fully described by the width above it; a rectangular one also needs its
    // height, placed p to the right of the punching area.
    if (d.rectangularPlate != 0) {
        const int xV = FigureSum(xR, halfWidth, At(BP) + std::int64_t{p});
        graphics::DrawFigureDimension(surface, {xV, Down(yD, halfPlate)}, At(d.plateSize),
                                      ParapetMillimetres(d.plateSize), 0, kParapetHeads);
    }
    return 1;
}

// Shows a horizontal force at half the parapet height and its lever arm above the seat. No
// pressure areas or chains are drawn, so the reserves are small.
int DrawParapetLoadFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    ParapetFrame f;
    if (!ReadParapetFrame(model, f)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    PlaceParapetFigure(surface, box, f);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const double HP = f.w.HP;
    const int lh = c.lineHeight;
    const int arrow = c.Mm(7.0), gap = c.Mm(0.5);
    const double bracket = f.data.slab != 0 ? f.data.bracketWidth : 0.0;
    const double extent = f.w.BP + f.w.BS + bracket;
    // Left of the section a line height and a gap for the lever arm's dimension; right of it the
    // arrow with a gap at either end.
    const int reserve = FigureSum(arrow, c.Mm(1.0), std::int64_t{lh} + gap);
    const double stub = std::max(0.6 * HP, 1.0);
    // At least 1 m above the seat is counted, so a low parapet is not blown up to fill the box: HP
    // = 0.5 gives 1 + 1 = 2, HP = 2 gives 2 + 1.2 = 3.2.
    const double drawn = HP >= 1.0 ? HP + stub : stub + 1.0;
    const double sh = extent > 0.0 ? (double(f.W) - reserve) / extent : kUnboundedScale;
    const double sv = (double(f.H) - c.Mm(2.0)) / drawn;
    const double s = std::min(sh, sv);
    if (!UsableScale(s)) return 0;
    c.scale = s;
    const int y0 = ToCoordinate(c.Mm(1.5) + (f.H - c.Mm(2.0) - s * drawn) / 2.0);
    const int xF = ToCoordinate(lh + gap + (double(f.W) - reserve - s * extent) / 2.0);
    c.anchors.lowerRowBase = y0;
    c.anchors.firstViewCentre = xF;
    const int ys = Up(y0, stub);
    const int yL = Up(ys, HP / 2.0);
    const int xS = FigureSum(xF, At(f.w.BS));
    // The bracket's width is included, so the arrow meets the outer face of the bracket when there
    // is a slab.
    const int xBack = FigureSum(xF, At(f.w.BS + f.w.BP + bracket));

    DrawParapetOutline(surface, f.data, ys, f.H, 0, 0);
    graphics::SelectFigurePen(surface, 0, 0, kParapetBlack);
    const int tail = FigureSum(xBack, gap, arrow);
    graphics::DrawFigureArrowLine(surface, tail, yL, FigureSum(xBack, gap), yL, 2);
    graphics::DrawFigureTextInBox(surface, {FigureSum(xBack, gap), FigureSum(yL, lh)}, {arrow, lh}, "Ｈ", 1);

    graphics::SelectFigurePen(surface, 0, 1, kParapetBlack);
    const int xD = FigureSum(xF, -std::int64_t{gap});
    // The upper line crosses the seat area up to the parapet's front at xS; the lower one ends at
    // the seat's front edge xF.
    DrawFigureLine(surface, FigureSum(xD, -std::int64_t{gap}), yL, xS, yL);
    DrawFigureLine(surface, FigureSum(xD, -std::int64_t{gap}), ys, xF, ys);
    // The length is drawn to scale, but its text is the symbol used for the lever arm, not a
    // number.
    graphics::DrawFigureDimension(surface, {xD, ys}, yL - ys, std::string_view("ｙ"), 0, kParapetHeads);
    return 1;
}

}  // namespace abutment::figures
