/*
 * Draws one reinforced concrete section, scaled and centred, into a frame whose y axis points up.
 * DrawLevel2CheckSection paints the white area, takes scale and centre from
 * ComputeSectionPlacement, bundles them with surface and section in a Drawing and picks one of
 * three routines by shape kind. Those routines share one order: outline with the pen and brush
 * already set, hollow painted over it in white, then pen and brush switched to the bar colour.
 * Later shapes cover earlier ones, so that order matters.
 */
#include "pier/ui/dialogs/level2/level2_section_figure.h"

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/ui/dialogs/rebar_detail/rebar_figure_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pier {

using graphics::Point;
using graphics::Rect;
using rebardetail::TruncUnits;

namespace {

constexpr double kPi = std::numbers::pi;

// The section's outer width and height (a circle: its diameter both ways).
double OverallWidth(const CRcBase& s) { return s.GetShapeKind() == kRcCircle ? 2.0 * s.GetRadius() : s.GetShapeWidth(); }
double OverallHeight(const CRcBase& s) { return s.GetShapeKind() == kRcCircle ? 2.0 * s.GetRadius() : s.GetShapeHeight(); }

// The centre is added before truncating, so the point is cut to whole units once. Angle 0 lies
// right of the centre, pi/2 above it.
Point Polar(double cx, double cy, double r, double angle) {
    return {TruncUnits(cx + r * std::cos(angle)), TruncUnits(cy + r * std::sin(angle))};
}

// An arc of radius r about (cx, cy) counter-clockwise from angle a0 to a1 (radians).
void Arc(graphics::DrawingSurface& surface, int cx, int cy, int r, double a0, double a1) {
    // A bar layer whose cover reaches the corner radius has no arc: R 100 with cover 120 gives a
    // negative radius, and nothing is drawn.
    if (r <= 0) return;
    surface.DrawArc(Rect{cx - r, cy + r, cx + r, cy - r}, Polar(cx, cy, r, a0), Polar(cx, cy, r, a1));
}

void Bar(graphics::DrawingSurface& surface, Point centre, int radius) { rebardetail::DrawBarDisc(surface, centre, radius); }

// The geometry of one drawing, all in whole units.
struct Drawing {
    graphics::DrawingSurface& surface;
    const CRcBase& section;
    double s;
    int cx, cy;
    bool circles;

    int Units(double length) const { return TruncUnits(length * s); }
    // Two truncations: a length of 101.9 at scale 1 becomes 101 units and then 50, so the drawn
    // shape spans 100 units, evenly about the centre.
    int Half(double length) const { return Units(length) / 2; }
    int BarRadius(double barArea) const { return rebardetail::BarRadiusUnits(barArea, s, 2); }
};

// ---- the four-face sections (kinds 2 and 7) ----

const CRcSteelBarRectangleLevel2* FaceLayout(const CRcBase& section, int face) {
    return dynamic_cast<const CRcSteelBarRectangleLevel2*>(section.GetBarLayout(face));
}

// The depth of a face's outermost bars: where the other faces' layer lines stop (kind 2).
double FaceBarDepth(const CRcBase& section, int face) {
    const CRcSteelBarDan* layout = section.GetBarLayout(face);
    // Without a layout or layers the depth is 0, so the neighbouring faces' lines run right up to
    // this edge.
    return layout != nullptr && section.GetLayerCount(face) > 0 ? layout->GetMinLayerCover() : 0.0;
}

// Covers are measured inward from the face's own edge, and bar positions are signed offsets from
// the section's centre along it. Layer k takes its area and cover from GetBarLayer and its
// positions from the layout's GetLayer, so both must number the layers alike.
void DrawFourFaces(const Drawing& d) {
    graphics::DrawingSurface& surface = d.surface;
    const CRcBase& sec = d.section;
    const bool rounded = sec.GetShapeKind() == kRcRRectZero;
    const int hw = d.Half(sec.GetShapeWidth()), hh = d.Half(sec.GetShapeHeight());
    const int left = d.cx - hw, right = d.cx + hw, top = d.cy + hh, bottom = d.cy - hh;
    const int r = rounded ? d.Units(sec.GetRadius()) : 0;
    DrawRoundedOutline(surface, left, bottom, right, top, r);
    if (sec.IsHollow() != 0) {
        surface.SetBrush(graphics::Brush{rebardetail::kFigureWhite, graphics::FillStyle::Solid});
        const int hx = d.Half(sec.GetShapeHollowWidth()), hy = d.Half(sec.GetShapeHollowHeight());
        DrawRoundedOutline(surface, d.cx - hx, d.cy - hy, d.cx + hx, d.cy + hy, rounded ? d.Units(sec.GetHollowRadius()) : 0);
    }
    // Where the layer lines end.
    int limitLeft = left + r, limitRight = right - r, limitTop = top - r, limitBottom = bottom + r;
    // On the plain rectangle a line stops at the outermost bars of the adjoining faces: left edge
    // 100, scale 0.5 and cover 80 put limitLeft at 140. On the rounded one it stops where the
    // corners begin.
    if (!rounded) {
        limitLeft = left + d.Units(FaceBarDepth(sec, kFaceLeft));
        limitRight = right - d.Units(FaceBarDepth(sec, kFaceRight));
        limitTop = top - d.Units(FaceBarDepth(sec, kFaceUpper));
        limitBottom = bottom + d.Units(FaceBarDepth(sec, kFaceLower));
    }
    surface.SetPen(graphics::Pen{rebardetail::kFigureBar});
    surface.SetBrush(graphics::Brush{rebardetail::kFigureBar, graphics::FillStyle::Solid});
    for (int face = 0; face < 4; ++face) {
        const CRcSteelBarRectangleLevel2* positions = FaceLayout(sec, face);
        for (int k = 0; k < sec.GetLayerCount(face); ++k) {
            const CRcSteelBarInfo* layer = sec.GetBarLayer(face, k);
            // The negated comparison also skips an area that is not a number, besides zero and
            // negative ones.
            if (layer == nullptr || !(layer->GetLayerArea() > 0.0)) continue;
            const int t = d.Units(layer->GetCover());
            const CRcSteelBarSuitePosition* bars = positions != nullptr ? positions->GetLayer(k) : nullptr;
            // The positions are null when the face's layout is missing or of another type; its
            // layers are then lines even when discs were asked for.
            if (d.circles && bars != nullptr) {
                const int radius = d.BarRadius(layer->GetBarArea());
                for (int j = 0; j < bars->GetBarCount(); ++j) {
                    const int p = d.Units(bars->GetBarPosition(j));
                    switch (face) {
                    case kFaceUpper: Bar(surface, {d.cx + p, top - t}, radius); break;
                    case kFaceLower: Bar(surface, {d.cx + p, bottom + t}, radius); break;
                    case kFaceLeft: Bar(surface, {left + t, d.cy + p}, radius); break;
                    default: Bar(surface, {right - t, d.cy + p}, radius); break;
                    }
                }
                continue;
            }
            switch (face) {
            case kFaceUpper: surface.DrawLine({limitLeft, top - t}, {limitRight, top - t}); break;
            case kFaceLower: surface.DrawLine({limitLeft, bottom + t}, {limitRight, bottom + t}); break;
            case kFaceLeft: surface.DrawLine({left + t, limitTop}, {left + t, limitBottom}); break;
            default: surface.DrawLine({right - t, limitTop}, {right - t, limitBottom}); break;
            }
        }
    }
}

// ---- the circle (kind 3) ----

void DrawCircle(const Drawing& d) {
    graphics::DrawingSurface& surface = d.surface;
    const CRcBase& sec = d.section;
    const int R = d.Units(sec.GetRadius());
    surface.DrawEllipse(Rect{d.cx - R, d.cy + R, d.cx + R, d.cy - R});
    if (sec.IsHollow() != 0) {
        surface.SetBrush(graphics::Brush{rebardetail::kFigureWhite, graphics::FillStyle::Solid});
        const int Ri = d.Units(sec.GetHollowRadius());
        surface.DrawEllipse(Rect{d.cx - Ri, d.cy + Ri, d.cx + Ri, d.cy - Ri});
    }
    surface.SetPen(graphics::Pen{rebardetail::kFigureBar});
    surface.SetBrush(graphics::Brush{rebardetail::kFigureBar, graphics::FillStyle::Solid});
    for (int k = 0; k < sec.GetLayerCount(0); ++k) {
        const CRcSteelBarInfo* layer = sec.GetBarLayer(0, k);
        if (layer == nullptr || !(layer->GetLayerArea() > 0.0)) continue;
        // Kept as a double, so a disc's position is truncated just once. Radius 1000, cover 150
        // and scale 0.5 give 425.
        const double r = (sec.GetRadius() - layer->GetCover()) * d.s;
        if (!d.circles) {
            rebardetail::DrawRing(surface, {d.cx, d.cy}, TruncUnits(r));
            continue;
        }
        const int n = layer->GetBarCount();
        const int radius = d.BarRadius(layer->GetBarArea());
        // From the bottom point, turning first to the right.
        for (int j = 0; j < n; ++j) {
            // Sine goes with x and minus cosine with y, so four bars land at the bottom, right,
            // top and left. With n 0 the loop does not run, so nothing is divided by zero.
            const double a = j * 2.0 * kPi / n;
            Bar(surface, {TruncUnits(d.cx + r * std::sin(a)), TruncUnits(d.cy - r * std::cos(a))}, radius);
        }
    }
}

// ---- the ovals and the oval-family rounded rectangle (kinds 4, 5, 6) ----

// Bars at k · length / m (m spacings; 0 counts as one) along a straight part from `from` to `to`.
void BarsAlong(const Drawing& d, Point from, Point to, int m, int radius) {
    // Both ends get a disc, one more than there are spacings: 4 spacings from -100 to 100 give
    // -100, -50, 0, 50 and 100.
    const int spacings = std::max(m, 1);
    for (int k = 0; k <= spacings; ++k) {
        const double f = static_cast<double>(k) / spacings;
        Bar(d.surface, {TruncUnits(from.x + (to.x - from.x) * f), TruncUnits(from.y + (to.y - from.y) * f)}, radius);
    }
}

// The outline is split into round parts, listed with centre and sweep, and the straight parts
// between them. A bar layer follows the same split: the arc centres stay, while the arc radius
// shrinks and the straight lines move inward by the cover.
void DrawOval(const Drawing& d) {
    graphics::DrawingSurface& surface = d.surface;
    const CRcBase& sec = d.section;
    const int kind = sec.GetShapeKind();
    const int hw = d.Half(sec.GetShapeWidth()), hh = d.Half(sec.GetShapeHeight());
    const int left = d.cx - hw, right = d.cx + hw, top = d.cy + hh, bottom = d.cy - hh;
    const double R = sec.GetRadius();
    DrawRoundedOutline(surface, left, bottom, right, top, d.Units(R));
    if (sec.IsHollow() != 0) {
        surface.SetBrush(graphics::Brush{rebardetail::kFigureWhite, graphics::FillStyle::Solid});
        const int hx = d.Half(sec.GetShapeHollowWidth()), hy = d.Half(sec.GetShapeHollowHeight());
        DrawRoundedOutline(surface, d.cx - hx, d.cy - hy, d.cx + hx, d.cy + hy, d.Units(sec.GetHollowRadius()));
    }
    // Half lengths of the straight parts.
    const int xs = d.Units(sec.GetShapeWidth() - 2.0 * R) / 2;
    const int ys = d.Units(sec.GetShapeHeight() - 2.0 * R) / 2;
    const CRcSteelBarKoban* rings = dynamic_cast<const CRcSteelBarKoban*>(sec.GetBarLayout(0));
    surface.SetPen(graphics::Pen{rebardetail::kFigureBar});
    surface.SetBrush(graphics::Brush{rebardetail::kFigureBar, graphics::FillStyle::Solid});
    for (int k = 0; k < sec.GetLayerCount(0); ++k) {
        const CRcSteelBarInfo* layer = sec.GetBarLayer(0, k);
        if (layer == nullptr || !(layer->GetLayerArea() > 0.0)) continue;
        const CRcSteelBarKobanInfo* ring = rings != nullptr ? rings->GetLayer(k) : nullptr;
        const int t = d.Units(layer->GetCover());
        const int r = d.Units(R - layer->GetCover());
        // The round parts: centres and the angle each starts from, counter-clockwise.
        struct RoundPart {
            int x, y;
            double from, sweep;
        };
        std::vector<RoundPart> parts;
        if (kind == kRcVKoban) {
            // The upper half circle runs from the right over the top to the left, the lower one
            // from the left under the bottom to the right.
            parts = {{d.cx, d.cy + ys, 0.0, kPi}, {d.cx, d.cy - ys, kPi, kPi}};
        } else if (kind == kRcHKoban) {
            parts = {{d.cx + xs, d.cy, -kPi / 2, kPi}, {d.cx - xs, d.cy, kPi / 2, kPi}};
        } else {
            parts = {{d.cx + xs, d.cy + ys, 0.0, kPi / 2},
                     {d.cx - xs, d.cy + ys, kPi / 2, kPi / 2},
                     {d.cx - xs, d.cy - ys, kPi, kPi / 2},
                     {d.cx + xs, d.cy - ys, 3 * kPi / 2, kPi / 2}};
        }
        const bool vertical = kind != kRcHKoban;    // left and right straight parts
        const bool horizontal = kind != kRcVKoban;  // top and bottom straight parts
        if (d.circles && ring != nullptr) {
            const int radius = d.BarRadius(layer->GetBarArea());
            const int n = ring->m_nSpacesPerArc;
            for (const RoundPart& part : parts) {
                // The arc's first and last points are left out because BarsAlong puts discs at the
                // ends of the adjoining straight parts. With 4 spaces over a half circle the discs
                // sit 45, 90 and 135 degrees from its start; with 0 or 1 there are none.
                for (int j = 1; j < n; ++j) Bar(surface, Polar(part.x, part.y, r, part.from + j * part.sweep / n), radius);
            }
            if (vertical) {
                // The member is used as the number of spacings, so a value of 3 puts 4 discs on a
                // side, ends included.
                BarsAlong(d, {left + t, d.cy - ys}, {left + t, d.cy + ys}, ring->m_nVerticalBars, radius);
                BarsAlong(d, {right - t, d.cy - ys}, {right - t, d.cy + ys}, ring->m_nVerticalBars, radius);
            }
            if (horizontal) {
                BarsAlong(d, {d.cx - xs, top - t}, {d.cx + xs, top - t}, ring->m_nHorizontalBars, radius);
                BarsAlong(d, {d.cx - xs, bottom + t}, {d.cx + xs, bottom + t}, ring->m_nHorizontalBars, radius);
            }
            continue;
        }
        for (const RoundPart& part : parts) Arc(surface, part.x, part.y, r, part.from, part.from + part.sweep);
        if (vertical) {
            surface.DrawLine({left + t, d.cy - ys}, {left + t, d.cy + ys});
            surface.DrawLine({right - t, d.cy - ys}, {right - t, d.cy + ys});
        }
        if (horizontal) {
            surface.DrawLine({d.cx - xs, top - t}, {d.cx + xs, top - t});
            surface.DrawLine({d.cx - xs, bottom + t}, {d.cx + xs, bottom + t});
        }
    }
}

}  // namespace

void DrawRoundedOutline(graphics::DrawingSurface& surface, int left, int bottom, int right, int top, int r) {
    const int x0 = std::min(left, right), x1 = std::max(left, right);
    const int y0 = std::min(bottom, top), y1 = std::max(bottom, top);
    // A radius over half the shorter side is cut to that half: 100 by 60 with r 40 gets 30, which
    // leaves the short sides no straight part.
    r = std::clamp(r, 0, std::min(x1 - x0, y1 - y0) / 2);
    if (r <= 0) {
        surface.DrawRectangle(Rect{x0, y1, x1, y0});
        return;
    }
    // The fill without an outline, then the outline in the pen.
    const graphics::Pen pen = surface.GetPen();
    // The pen's line style is switched off just for the fill and restored before the edges, which
    // are drawn with it.
    surface.SetPen(graphics::Pen{pen.colour, pen.width, graphics::LineStyle::None});
    rebardetail::DrawRoundedRectangle(surface, x0, y0, x1, y1, 2 * r, 2 * r);
    surface.SetPen(pen);
    surface.DrawLine({x0 + r, y1}, {x1 - r, y1});
    surface.DrawLine({x0 + r, y0}, {x1 - r, y0});
    surface.DrawLine({x0, y0 + r}, {x0, y1 - r});
    surface.DrawLine({x1, y0 + r}, {x1, y1 - r});
    Arc(surface, x1 - r, y1 - r, r, 0.0, kPi / 2);
    Arc(surface, x0 + r, y1 - r, r, kPi / 2, kPi);
    Arc(surface, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
    Arc(surface, x1 - r, y0 + r, r, 3 * kPi / 2, 2 * kPi);
}

// The section's mode and direction are set before its sizes are read, and stay so for the caller.
// Without a section or with a size that is not positive, the placement keeps its old values.
bool ComputeSectionPlacement(CRcBase* section, int width, int height, SectionFigurePlacement& placement) {
    if (section == nullptr) return false;
    section->SetUnitWidthMode(0);
    section->SetDirection(0);
    const double w = OverallWidth(*section), h = OverallHeight(*section);
    if (!(w > 0.0) || !(h > 0.0)) return false;
    // The tighter direction decides: an area of 1740 by 960 and a section 2000 wide and 1000 high
    // give 0.783 and 0.864, so 0.783 is taken.
    placement.scale = std::min(0.9 * height / h, 0.9 * width / w);
    placement.cx = width / 2;
    placement.cy = height / 2;
    return placement.scale > 0.0;
}

void DrawLevel2CheckSection(graphics::DrawingSurface& surface, int width, int height, CRcBase* section,
                            bool barsAsCircles, SectionFigurePlacement& placement) {
    graphics::SurfaceStateKeeper keeper(surface);
    surface.SetPen(graphics::Pen{rebardetail::kFigureBlack});
    surface.SetBrush(graphics::Brush{rebardetail::kFigureWhite, graphics::FillStyle::Solid});
    surface.DrawRectangle(Rect{0, height, width, 0});
    // Tested after the area is painted, so a missing section still leaves the framed white area.
    if (!ComputeSectionPlacement(section, width, height, placement)) return;
    // The black pen set for the frame stays in force for the section's outline.
    surface.SetBrush(graphics::Brush{rebardetail::kFigureConcrete, graphics::FillStyle::Solid});
    const Drawing d{surface, *section, placement.scale, placement.cx, placement.cy, barsAsCircles};
    switch (section->GetShapeKind()) {
    case kRcRectangle:
    case kRcRRectZero: DrawFourFaces(d); break;
    case kRcCircle: DrawCircle(d); break;
    case kRcHKoban:
    case kRcVKoban:
    case kRcRRectangle: DrawOval(d); break;
    default: break;  // the trapezoids: the area alone
    }
}

}  // namespace pier
