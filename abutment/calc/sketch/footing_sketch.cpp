/*
 * Works in two passes: LayoutFootingSketch turns the model's metres into device units held in the
 * record, and DrawFootingSketch draws from that record. The layout sets laidOut as its last act,
 * and the drawing does nothing without it. Both passes place levels through AbutSketchFrame, which
 * reads scale, left and footingBottomY of the record, so these three must be set before the frame
 * is used. The outline itself is not kept in the record: drawing reads the model again, so a model
 * changed after the layout needs a new layout first.
 */
#include "abutment/calc/sketch/footing_sketch.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/figure/footing_sketch_fit.h"
#include "common/graphics/surface/coordinates.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace abutment::calc {

namespace {

constexpr graphics::Colour kAbutSketchBlack{0, 0, 0};

// A length of the sketch in device units, saturated (graphics::ToCoordinate): a seat width of −1e300 m
// draws off the frame instead of overflowing the sums below.
int TruncateSketch(double value) { return graphics::ToCoordinate(value); }

void UseAbutSketchPen(graphics::DrawingSurface& surface, graphics::LineStyle style) {
    surface.SetPen(graphics::Pen{kAbutSketchBlack, 0, style});
}

// Device coordinates: x from the footing's left end in m, levels upward from the lowest underside.
struct AbutSketchFrame {
    // Held by reference: the frame sees the record's present values and must not outlive it.
    const FootingSketchRecord& r;
    // The product is cut to device units before left is added, as the layout does for
    // record.right, so X(g) falls on the drawn right end.
    int X(double x) const { return graphics::SaturateCoordinate(std::int64_t{r.left} + TruncateSketch(r.scale * x)); }
    int Y(double level) const {
        // Subtracted because device y grows downward: with footingBottomY 400 and scale 50, a
        // level of 1.2 m lies at 400 − 60 = 340.
        return graphics::SaturateCoordinate(std::int64_t{r.footingBottomY} - TruncateSketch(r.scale * level));
    }
};

// The top and the underside along the step as (profile coordinate, level) points from the origin.
std::pair<std::vector<std::pair<double, double>>, std::vector<std::pair<double, double>>> StepProfileOutline(
    const CTarvoACalc& model) {
    namespace P = StepProfile;
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    const StepProfileValues& a = shape.m_dTop;
    const StepProfileValues& b = shape.m_dBottom;
    const bool twoSteps = model.GetStepCountOption() == 1;
    const double W = shape.m_dLength;
    // The top is measured from the profile's origin: B1 = 1, S1 = 0.5 and W = 6 give breaks at 0,
    // 1, 1.5 and 6.
    std::vector<double> topBreaks = {0.0, a[P::B1], a[P::B1] + a[P::S1]};
    // The list's values are worked out from topBreaks[2] before insert starts, so growth of the
    // vector cannot disturb them.
    if (twoSteps) topBreaks.insert(topBreaks.end(), {topBreaks[2] + a[P::B2], topBreaks[2] + a[P::B2] + a[P::S2]});
    topBreaks.push_back(W);
    // The underside's steps are counted back from the far end. With W = 6, S1 = S2 = 0.5 and B1 =
    // B2 = 1, t0 is 3 and the breaks are 0, 3, 3.5, 4.5, 5 and 6.
    double t0 = W - b[P::S1] - b[P::B1];
    if (twoSteps) t0 -= b[P::S2] + b[P::B2];
    std::vector<double> underBreaks = {0.0, t0, t0 + b[P::S1]};
    if (twoSteps) underBreaks.insert(underBreaks.end(), {t0 + b[P::S1] + b[P::B1], t0 + b[P::S1] + b[P::B1] + b[P::S2]});
    underBreaks.push_back(W);
    std::vector<std::pair<double, double>> top, under;
    for (double x : topBreaks) {
        top.push_back({x, model.GetFootingDepthAt(x, 1)});
        const double upper = model.GetFootingDepthAt(x, 0);
        // Two different readings at one x make a vertical edge in the outline; equal readings add
        // no second point.
        if (upper != top.back().second) top.push_back({x, upper});
    }
    for (double x : underBreaks) under.push_back({x, model.GetStepHeightAt(x)});
    return {top, under};
}

void DrawAbutSketchOutline(graphics::DrawingSurface& surface, const CTarvoACalc& model, const AbutSketchFrame& f) {
    const FootingSketchRecord& r = f.r;
    UseAbutSketchPen(surface, graphics::LineStyle::Solid);
    if (r.direction == model.GetStepDirection()) {
        const double W = model.GetFootingLength(r.direction);
        const auto [top, under] = StepProfileOutline(model);
        // The closed outline: the top from the origin, the far end, the underside back.
        std::vector<graphics::Point> points;
        // A profile that starts at the right is mirrored: with W = 6 the profile point 1 is drawn
        // at 5 from the left end.
        const auto x = [&](double p) { return f.X(r.sideSign > 0 ? p : W - p); };
        for (const auto& [p, level] : top) points.push_back({x(p), f.Y(level)});
        // Walked backwards so that the line goes on from the far end of the top without crossing
        // the section.
        for (auto it = under.rbegin(); it != under.rend(); ++it) points.push_back({x(it->first), f.Y(it->second)});
        // Repeating the first point closes the ring; the top has at least one point for each of
        // its four or more breaks, so front() exists.
        points.push_back(points.front());
        surface.DrawPolyline(points);
        return;
    }
    // Across the step: the full height and the lowest underside bound the section; the lower top
    // levels and the raised underside levels lie behind.
    surface.DrawLine({r.left, r.footingTopY}, {r.right, r.footingTopY});
    surface.DrawLine({r.left, r.footingBottomY}, {r.right, r.footingBottomY});
    surface.DrawLine({r.left, r.footingTopY}, {r.left, r.footingBottomY});
    surface.DrawLine({r.right, r.footingTopY}, {r.right, r.footingBottomY});
    namespace P = StepProfile;
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    UseAbutSketchPen(surface, graphics::LineStyle::DashDot);
    for (double level : {shape.m_dTop[P::H1], shape.m_dTop[P::H1] + shape.m_dTop[P::H2], shape.m_dBottom[P::H1],
                         shape.m_dBottom[P::H1] + shape.m_dBottom[P::H2]}) {
        // Levels at 0 or at the full thickness would fall on the rectangle's own edges: with a
        // thickness of 2, a level of 1.2 is drawn and 0 and 2 are not.
        if (level <= 0.0 || level >= shape.m_dThickness) continue;
        surface.DrawLine({r.left, f.Y(level)}, {r.right, f.Y(level)});
    }
}

}  // namespace

// Settles the lengths in metres first, then fits the scale, then converts. Direction, margin and
// textHeight are read from the record; the other fields are results.
void LayoutFootingSketch(const CTarvoACalc& model, FootingSketchRecord& record, int width, int height, int compact) {
    record.laidOut = false;
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const int d = record.direction != 0 ? 1 : 0;
    const int other = d == 0 ? 1 : 0;
    const int stepDirection = model.GetStepDirection();
    const int option = model.GetBodyOptionRecord().m_nStepPosition;
    const double W = model.GetFootingLength(stepDirection);
    const double LF = model.GetFootingLength(stepDirection == 0 ? 1 : 0);
    const double f = d == 0 ? wall.m_dBW : wall.m_dLW;
    const double fOther = d == 0 ? wall.m_dLW : wall.m_dBW;
    const double e = model.GetWallOffset(d);
    const double eOther = model.GetWallOffset(other);
    // Step positions 2 and 3 run the profile against the drawing's x, which swaps the ends here
    // and in the outline.
    record.sideSign = option == 2 || option == 3 ? -1 : 1;
    // The wall offset counts from the footing's centre, so half the length is added: W = 6 and an
    // offset of 0.5 give t = 3.5, or 2.5 once turned to a profile starting at the other end.
    double t = (d == stepDirection ? e : eOther) + W / 2.0;
    if (record.sideSign < 0) t = W - t;
    // g is the length drawn. r is the wall's size along the step whichever way the section looks,
    // because the footing's depth varies only along the step.
    double g = 0.0, r = 0.0;
    if (d == stepDirection) {
        g = W;
        record.profileCentre = t;
        r = f;
    } else {
        g = LF;
        record.profileCentre = LF / 2.0 + e;
        r = fOther;
    }

    const double C = record.margin, Dt = record.textHeight;
    // With C = 10 and Dt = 12 the full layout keeps 58 above and 88 below, the compact one 38.8
    // and 72.
    const double top = compact != 0 ? C + 2.4 * Dt : C + 4.0 * Dt;
    const double bottom = compact != 0 ? std::max(6.0 * Dt, top) : 6.0 * Dt + C + 0.5 * Dt;
    const bool piles = model.GetFoundationType() == 1;
    record.piles.CopyFrom(model.GetPileDrawElementRoot(d));
    record.stubLength = piles ? record.piles.m_dDiameterBySqrt3 : 0.0;
    const double thickness = model.GetFootingShapeRecord().m_dThickness;
    const FootingSketchFit fit =
        FitFootingSketch(width, height, g, thickness + record.stubLength, 2.0 * C + 2.0 * Dt, top, bottom);
    // On this return the record is partly overwritten and its piles are still in metres, so
    // nothing but laidOut should be relied on.
    if (!fit.valid) return;

    record.scale = fit.scale;
    // Each sum of device lengths is formed wide and saturated (a length of 1e300 m lands off the frame).
    const auto sum = [](std::int64_t a, std::int64_t b) { return graphics::SaturateCoordinate(a + b); };
    record.left = TruncateSketch(fit.left);
    record.right = sum(record.left, TruncateSketch(g * fit.scale));
    record.footingTopY = TruncateSketch(fit.top);
    record.footingBottomY = sum(record.footingTopY, TruncateSketch(thickness * fit.scale));
    record.wallCentreX = sum(record.left, TruncateSketch((e + g / 2.0) * fit.scale));
    // One truncated half width serves both sides, which keeps the faces symmetrical about the
    // centre line.
    const int halfFace = TruncateSketch(fit.scale * f / 2.0);
    record.wallFaceX = {sum(record.wallCentreX, -std::int64_t{halfFace}), sum(record.wallCentreX, halfFace)};
    double near = model.GetFootingDepthAt(t - r / 2.0, 0);
    double far = model.GetFootingDepthAt(t + r / 2.0, 0);
    if (d == stepDirection) {
        // On a mirrored profile the edge nearer the origin is the right face, while faceTopY holds
        // the left one first.
        if (record.sideSign < 0) std::swap(near, far);
    } else if (near < far) {
        // Across the step the two depths belong to the wall's edges along the step, not to left
        // and right; the higher one goes to the left face.
        std::swap(near, far);
    }
    const AbutSketchFrame frame{record};
    record.faceTopY = {frame.Y(near), frame.Y(far)};
    if (piles) {
        // Pile points count from the footing's centre, hence the origin at half the drawn length.
        // Only the record's copy is converted; the model's list stays in metres.
        TransformPileDrawElements(record.piles, fit.scale, record.left + TruncateSketch(g / 2.0 * fit.scale),
                                  record.footingBottomY);
    } else {
        record.piles.DeleteAll();
    }
    record.laidOut = true;
}

void DrawFootingSketch(graphics::DrawingSurface& surface, const CTarvoACalc& model, const FootingSketchRecord& record) {
    if (!record.laidOut) return;
    const AbutSketchFrame frame{record};
    // The wall base: its centre line first, then its faces up to a break line above the footing.
    const int wallTop = std::max(0, record.footingTopY - TruncateSketch(3.0 * record.textHeight));
    UseAbutSketchPen(surface, graphics::LineStyle::Dash);
    surface.DrawLine({record.wallCentreX, wallTop}, {record.wallCentreX, record.footingBottomY});
    UseAbutSketchPen(surface, graphics::LineStyle::Solid);
    // Each face starts from the footing top at its own side, so a stepped top leaves no gap under
    // the wall.
    surface.DrawLine({record.wallFaceX[0], record.faceTopY[0]}, {record.wallFaceX[0], wallTop});
    surface.DrawLine({record.wallFaceX[1], record.faceTopY[1]}, {record.wallFaceX[1], wallTop});
    // The break mark: a zigzag across the wall's top.
    const int third = (record.wallFaceX[1] - record.wallFaceX[0]) / 3;
    // Faces at 100 and 190 with a text height of 12 give third 30 and jog min(10, 6) = 6, so the
    // zigzag turns at 136 and 154. A narrow wall still gets a jog of 2.
    const int jog = std::max(2, std::min(third / 3, TruncateSketch(record.textHeight / 2.0)));
    const graphics::Point zigzag[] = {{record.wallFaceX[0], wallTop},
                                      {record.wallFaceX[0] + third, wallTop},
                                      {record.wallFaceX[0] + third + jog, wallTop - jog},
                                      {record.wallFaceX[1] - third - jog, wallTop + jog},
                                      {record.wallFaceX[1] - third, wallTop},
                                      {record.wallFaceX[1], wallTop}};
    surface.DrawPolyline(zigzag);
    DrawAbutSketchOutline(surface, model, frame);
    if (model.GetFoundationType() != 1) return;
    const int stub = TruncateSketch(record.scale * record.stubLength);
    // The callback gives the lower end of a pile from its head: stubLength 0.577 at scale 50 is 28
    // units below headY.
    DrawPileSketchElements(surface, record.piles, [stub](int headY) { return graphics::SaturateCoordinate(std::int64_t{headY} + stub); },
                           TruncateSketch(record.scale * record.stubLength));
}

}  // namespace abutment::calc
