/*
 * Places the footing, column stub and piles in a device box and strokes them on a surface.
 * LayoutFootingSketch fits the scale, fixes the anchor coordinates and refills the layout's pile
 * list in device units. DrawFootingSketch then draws from that result, but reads the profile
 * levels and column offset from the model again, so the model must not change between the two
 * calls. Both map metres to device units through SketchFrame, which keeps lines and piles on the
 * same origin.
 */
#include "pier/calc/sketch/footing_sketch.h"

#include "common/graphics/figure/footing_sketch_fit.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/model/tarvo_pcalc.h"
#include "common/graphics/surface/coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pier::calc {

namespace {

using graphics::Point;

constexpr graphics::Colour kSketchBlack{0, 0, 0};

// A length of the sketch in device units, saturated (graphics::ToCoordinate): a footing width of
// −1e300 m draws off the frame instead of overflowing the sums below.
int RoundToDevice(double value) { return graphics::ToCoordinate(std::round(value)); }

// Device coordinates of the sketch: x from the footing centre along the sketch, levels upward from
// the lowest underside.
struct SketchFrame {
    // Held by reference, so the frame sees later changes to the layout and must not outlive it.
    const FootingSketchLayout& s;
    int X(double x) const {
        // The sum is taken in 64 bits, because two saturated ints could overflow an int before
        // SaturateCoordinate limits them.
        return graphics::SaturateCoordinate(std::int64_t{s.centreX} + graphics::ToCoordinate(s.scale * x));
    }
    int Y(double level) const {
        // Subtracted because device y grows downward: with baseY 400 and scale 50, level 1.5 m
        // lands at 325.
        return graphics::SaturateCoordinate(std::int64_t{s.baseY} - graphics::ToCoordinate(s.scale * level));
    }
};

void UseSketchPen(graphics::DrawingSurface& surface, graphics::LineStyle style) {
    surface.SetPen(graphics::Pen{kSketchBlack, 0, style});
}

// The profile's top and underside as (x from the footing centre, level) points, left to right.
struct SketchProfileLines {
    std::vector<std::pair<double, double>> top;
    std::vector<std::pair<double, double>> underside;
};

// Samples the model's levels at the profile's break points only, which is enough because the
// profile is straight between them.
SketchProfileLines AlongStepProfileLines(const CTarvoPCalc& model) {
    const FootingProfile p = ReadFootingProfile(model);
    const double sign = GetProfileSign(model);
    std::vector<double> topPoints = {0.0, p.topFlat1, p.topFlat1 + p.topSlope1, p.topFlat1 + p.topSlope1 + p.topFlat2};
    if (p.twoSteps) topPoints.push_back(p.topFlat1 + p.topSlope1 + p.topFlat2 + p.topSlope2);
    topPoints.push_back(p.length);
    // The underside steps are measured back from the far end: length 6, underSlope1 0.5 and
    // underFlat1 1.5 with one step give s0 = 4 and the points 0, 4, 4.5 and 6.
    double s0 = p.length - p.underSlope1 - p.underFlat1;
    if (p.twoSteps) s0 -= p.underSlope2 + p.underFlat2;
    std::vector<double> bottomPoints = {0.0, s0, s0 + p.underSlope1, s0 + p.underSlope1 + p.underFlat1};
    if (p.twoSteps) bottomPoints.push_back(s0 + p.underSlope1 + p.underFlat1 + p.underSlope2);
    bottomPoints.push_back(p.length);

    SketchProfileLines lines;
    // Profile coordinates run from 0 to the length. This centres them and mirrors them for a
    // negative sign, so coordinate 0 of a 6 m footing becomes x = -3 or +3.
    const auto x = [&](double coordinate) { return sign * (coordinate - p.length / 2.0); };
    for (double c : topPoints) {
        // Both levels at a vertical step face, in the order the line meets them.
        lines.top.push_back({x(c), model.GetFootingDepthAt(c, 1)});
        const double upper = model.GetFootingDepthAt(c, 0);
        if (upper != lines.top.back().second) lines.top.push_back({x(c), upper});
    }
    for (double c : bottomPoints) lines.underside.push_back({x(c), model.GetFootingUndersideAt(c)});
    // Mirroring makes the points run right to left. Reversing restores the left-to-right order on
    // which the end edges, taken from front() and back(), depend.
    if (sign < 0.0) {
        std::reverse(lines.top.begin(), lines.top.end());
        std::reverse(lines.underside.begin(), lines.underside.end());
    }
    return lines;
}

void DrawSketchPolyline(graphics::DrawingSurface& surface, const SketchFrame& f, const std::vector<std::pair<double, double>>& line) {
    std::vector<Point> points;
    for (const auto& [x, level] : line) points.push_back({f.X(x), f.Y(level)});
    surface.DrawPolyline(points);
}

void DrawSketchFootingOutline(graphics::DrawingSurface& surface, const CTarvoPCalc& model, const SketchFrame& f) {
    const FootingSketchLayout& s = f.s;
    UseSketchPen(surface, graphics::LineStyle::Solid);
    if (s.direction == model.GetStepDirection()) {
        const SketchProfileLines lines = AlongStepProfileLines(model);
        DrawSketchPolyline(surface, f, lines.top);
        DrawSketchPolyline(surface, f, lines.underside);
        // The end edges join the two open polylines into a closed outline, each from the top level
        // to the underside level at its own end.
        surface.DrawLine({s.leftX, f.Y(lines.top.front().second)}, {s.leftX, f.Y(lines.underside.front().second)});
        surface.DrawLine({s.rightX, f.Y(lines.top.back().second)}, {s.rightX, f.Y(lines.underside.back().second)});
        return;
    }
    // Across the step: the full height and the lowest underside are the visible edges; the lower top
    // levels and the raised underside levels lie behind them.
    const FootingProfile p = ReadFootingProfile(model);
    surface.DrawLine({s.leftX, s.topY}, {s.rightX, s.topY});
    surface.DrawLine({s.leftX, s.baseY}, {s.rightX, s.baseY});
    surface.DrawLine({s.leftX, s.topY}, {s.leftX, s.baseY});
    surface.DrawLine({s.rightX, s.topY}, {s.rightX, s.baseY});
    UseSketchPen(surface, graphics::LineStyle::Dot);
    for (double level : {p.t0, p.t0 + p.topRise1, p.underRise1, p.underRise1 + p.underRise2}) {
        // Levels on or beyond the solid edges are left out. With thickness 2, t0 1.2 and topRise1
        // 0.8, the level 1.2 is dotted and 2.0 is skipped, as is an underside rise of 0.
        if (level <= 0.0 || level >= p.thickness) continue;
        surface.DrawLine({s.leftX, f.Y(level)}, {s.rightX, f.Y(level)});
    }
}

void DrawSketchPiles(graphics::DrawingSurface& surface, const CCalcPosDrawingData& layout, const FootingSketchLayout& s) {
    const CPileDrawElementRoot& piles = layout.m_piles;
    // Every pile ends at this one level, whatever its head level. The mark width is scaled here,
    // while the element points were already mapped during layout.
    const int bottomY = s.baseY + graphics::ToCoordinate(s.scale * s.pileDepth);
    const int markWidth = graphics::ToCoordinate(s.scale * piles.m_dDiameterBySqrt3);
    DrawPileSketchElements(surface, piles, [bottomY](int) { return bottomY; }, markWidth);
}

}  // namespace

FootingSketchLayout LayoutFootingSketch(const CTarvoPCalc& model, CCalcPosDrawingData& layout, const SketchBox& box,
                                        int withDimensions) {
    FootingSketchLayout s;
    s.direction = layout.m_nDirection != 0 ? 1 : 0;
    const double f = box.fontHeight;
    const double e = box.margin;
    const double g = model.GetFootingLength(s.direction);
    const double height = model.GetFootingThickness();
    const bool piles = model.GetFoundationType() != 0;
    // Stays 0 without piles, so the fit below reserves height for the footing alone.
    s.pileDepth = piles ? GetPileDrawDepth(model.GetPileArrangement().m_dDiameter) : 0.0;

    // With font height 10 and margin 5, dimensions give 29 below and 60 above; without them it is
    // 45 below and 70 above.
    const double below = withDimensions != 0 ? e + 2.4 * f : e + 4.0 * f;
    const double above = withDimensions != 0 ? std::max(6.0 * f, below) : 6.0 * f + e + 0.5 * f;
    const double room = 2.0 * e + 2.0 * f;
    const FootingSketchFit fit = FitFootingSketch(box.width, box.height, g, height + s.pileDepth, room, above, below);
    // Returns with valid still false, and leaves the layout's pile list as it was.
    if (!fit.valid) return s;
    s.scale = fit.scale;

    s.leftX = RoundToDevice(fit.left);
    s.rightX = s.leftX + RoundToDevice(g * s.scale);
    s.centreX = s.leftX + RoundToDevice(g * s.scale / 2.0);
    // baseY is the footing's underside, not the pile ends: the pile depth counted in the fit lies
    // below it.
    s.baseY = RoundToDevice(fit.top + s.scale * height);
    // The frame works only from here on, since it needs scale, centreX and baseY already set.
    const SketchFrame frame{s};
    s.topY = frame.Y(height);
    const double centre = model.GetColumnOffset(s.direction);
    const double width = GetStructDimension(model, s.direction, 0);
    s.faceLeftX = frame.X(centre - width / 2.0);
    s.faceRightX = frame.X(centre + width / 2.0);
    const int stepDirection = model.GetStepDirection();
    const double length = model.GetFootingLength(stepDirection);
    const double sign = GetProfileSign(model);
    double leftLevel = 0.0;
    double rightLevel = 0.0;
    // Along the step the two column faces can meet the top at different levels. Length 6, a
    // centred 2 m column and sign 1 read the profile at 2 and 4; sign -1 swaps them.
    if (s.direction == stepDirection) {
        leftLevel = model.GetFootingDepthAt(length / 2.0 + sign * (centre - width / 2.0), 1);
        rightLevel = model.GetFootingDepthAt(length / 2.0 + sign * (centre + width / 2.0), 1);
    } else {
        // Across the step both faces share one level, read where the column centre lies on the
        // profile.
        leftLevel = rightLevel = model.GetFootingDepthAt(length / 2.0 + sign * model.GetColumnOffset(stepDirection), 1);
    }
    s.faceLeftTopY = frame.Y(leftLevel);
    s.faceRightTopY = frame.Y(rightLevel);
    // The larger y is the lower one, so the stub rises two font heights above the footing but
    // never past the margin: topY 60 and font height 10 give 40.
    s.stubTopY = std::max(box.margin, s.topY - RoundToDevice(2.0 * f));

    if (piles) {
        model.CopyPileDrawElements(s.direction, layout.m_piles);
        // The transform works on the copy just made. Running it again without a new copy would
        // scale the points twice.
        TransformPileDrawElements(layout.m_piles, s.scale, s.centreX, s.baseY);
    } else {
        // Drops piles that an earlier layout may have left in the same drawing data.
        layout.m_piles.DeleteAll();
    }
    s.valid = true;
    return s;
}

void DrawFootingSketch(graphics::DrawingSurface& surface, const CTarvoPCalc& model, const CCalcPosDrawingData& layout,
                       const FootingSketchLayout& sketch) {
    if (!sketch.valid) return;
    const SketchFrame frame{sketch};
    UseSketchPen(surface, graphics::LineStyle::Solid);
    surface.DrawLine({sketch.faceLeftX, sketch.faceLeftTopY}, {sketch.faceLeftX, sketch.stubTopY});
    surface.DrawLine({sketch.faceRightX, sketch.faceRightTopY}, {sketch.faceRightX, sketch.stubTopY});
    UseSketchPen(surface, graphics::LineStyle::DashDot);
    const int centreX = frame.X(model.GetColumnOffset(sketch.direction));
    surface.DrawLine({centreX, sketch.stubTopY}, {centreX, sketch.baseY});
    DrawSketchFootingOutline(surface, model, frame);
    // Piles come last, so that their white-filled heads cover the outline beneath them.
    if (model.GetFoundationType() != 0) DrawSketchPiles(surface, layout, sketch);
}

}  // namespace pier::calc
