/*
 * Draws the beam's cross-section with its bars, and one side of the beam with its shear check
 * positions. Both functions return early when there is no size to show, then take paper margins
 * off the surface, use the smaller of a horizontal and a vertical scale, and derive the drawing
 * from a few corner coordinates. y grows upward, so y0 is the section's underside and yT the top
 * of the side view. In the section, the outline step also fixes the spans that the bars and the
 * bottom width use later.
 */
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "pier/figures/members/beam/beam_figures.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;

// The six shape values of the haunched sections: for kind 8 the raised part's height, the full-width
// part's height, the taper's height, the raised part's width, the full width and the underside
// width; for kind 9 the rectangle's height, the taper's height, the width and the top face's width.
std::array<double, 6> ShapeValues(const CRcBase& section) {
    // This class stands upside down relative to the figure: its top width is drawn at y0, the
    // underside, and its bottom width at y1, the upper side.
    if (const auto* v = dynamic_cast<const CRcVTrapezoid*>(&section))
        return {v->GetBottomHeight(), v->GetMiddleHeight(), v->GetTrapezoidHeight(),
                v->GetBottomWidth(),  v->GetMiddleWidth(),  v->GetTopWidth()};
    // The indices change meaning with the class: P[1] is the taper height and P[2] the full width
    // here, while above they are the full-width part's height and the taper's height.
    if (const auto* h = dynamic_cast<const CRcHTrapezoid*>(&section))
        return {h->GetRectangleHeight(), h->GetTaperHeight(), h->GetWidth(), h->GetTopWidth(), 0.0, 0.0};
    // Another class yields zeros, which the plain rectangle does not read. The caller picks the
    // outline by GetShapeKind, so kind and class have to agree.
    return {};
}

// The depth counts from the layer's own face. A layer without a record gets 0 and is drawn on the
// face itself.
double LayerDepthOf(const CRcBase& section, int face, int layer) {
    const CRcSteelBarInfo* info = section.GetBarLayer(face, layer);
    return info != nullptr ? info->GetCover() : 0.0;
}

}  // namespace

void DrawBeamStressSectionFigure(graphics::DrawingSurface& surface, const graphics::Rect& box, const CRcBase* section,
                                 int bothFaces) {
    if (section == nullptr) return;
    const double h = section->GetHeight(), b = section->GetWidth();
    if (!(h > 0.0) || !(b > 0.0)) return;
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, box);
    const char* format = g_UnitSystem != 0 ? "%10.0f" : "%10.1f";
    const int formatFlags = g_UnitSystem != 0 ? 9 : 12;
    const int m = LineHeights(1.5), e = Mm(0.8), g = Mm(3.0);
    // The margins do not scale, so they come off first: 3m + g + 2e in height and 3m + g + e in
    // width. A box smaller than them gives a scale that is not positive, and nothing is drawn.
    const double s = std::min((size.height - 2 * e - 3 * m - g) / h, (size.width - 3 * m - g - e) / b);
    if (!(s > 0.0)) return;
    // The value dimensions below receive unscaled lengths and no scale, so the context must hold
    // it before the chains are drawn.
    graphics::GetFigureContext().scale = s;
    const int x0 = m + (size.width - 3 * m - ToCoordinate(b * s) - g - e) / 2;
    const int x1 = x0 + ToCoordinate(b * s), y0 = m + e, y1 = y0 + ToCoordinate(h * s);
    const auto text = [&](double value) { return FormatNumberTrimmed(format, value); };
    const int kind = section->GetShapeKind();
    const std::array<double, 6> P = ShapeValues(*section);
    const auto S = [&](double value) { return ToCoordinate(value * s); };

    // The outline; the top and bottom spans the bars follow.
    int topL = x0, topR = x1, bottomL = x0, bottomR = x1;
    double bottomWidth = b;
    surface.SetPen(OutlinePen());
    FigurePath path(surface, x0, y0);
    if (kind == kRcVTrapezoid) {
        // The taper is symmetric: a full width of 4.0 over an underside of 3.0 moves each lower
        // corner in by 0.5.
        const int inset = ToCoordinate((P[4] - P[5]) * s / 2.0);
        const int xl = x0 + inset, xr = x1 - inset, yH = y0 + S(P[2]), yI = y0 + S(P[1] + P[2]), xG = x0 + S(P[3]);
        path.MoveTo(xl, y0);
        path.LineTo(x0, yH);
        // The raised part stands on the left, flush with x0. The upper bars may then run only as
        // far as its right side, hence the new topR.
        if (P[0] > 0.0) {
            path.LineTo(x0, y1);
            path.LineTo(xG, y1);
            path.LineTo(xG, yI);
            topR = xG;
        } else {
            path.LineTo(x0, yI);
        }
        path.LineTo(x1, yI);
        path.LineTo(x1, yH);
        path.LineTo(xr, y0);
        path.LineTo(xl, y0);
        bottomL = xl, bottomR = xr, bottomWidth = P[5];
    } else if (kind == kRcHTrapezoid) {
        // Without a taper the lower edge has the full width, xl falls on x0 when P[2] equals b,
        // and the path becomes a plain rectangle.
        const double c = P[1] > 0.0 ? P[3] : P[2];
        const int xl = x1 - S(c), yg = y0 + S(P[1]);
        path.MoveTo(xl, y0);
        path.LineTo(x0, yg);
        path.LineTo(x0, y1);
        path.LineTo(x1, y1);
        path.LineTo(x1, y0);
        path.LineTo(xl, y0);
        if (P[1] > 0.0 && P[3] < P[2]) {
            surface.SetPen(DottedPen());
            // The dotted line is the sloping left edge mirrored about mid-height, from x0 at P[1]
            // below the upper side to xl on it.
            DrawFigureLine(surface, x0, y1 - S(P[1]), xl, y1);
        }
        bottomL = xl, bottomWidth = c;
    } else {
        path.LineTo(x1, y0);
        path.LineTo(x1, y1);
        path.LineTo(x0, y1);
        path.LineTo(x0, y0);
    }

    // The haunched sections' widths above and their heights on the left.
    surface.SetPen(ThinPen());
    const int gap = Mm(0.8);
    const auto widthAbove = [&](int left, int right, int y, double value) {
        DrawFigureLine(surface, left, y1 + gap, left, y + gap);
        DrawFigureLine(surface, right, y1 + gap, right, y + gap);
        graphics::DrawFigureDimension(surface, {left, y}, right - left, text(value), 1, kBothHeads);
    };
    const auto leftChain = [&](std::initializer_list<double> links) {
        int free = graphics::kFigureChainStartRoom, side = 0, y = y0;
        for (const double link : links) {
            // A link too small to show loses its dimension, but y still advances by it, so the
            // levels after it stay in place.
            if (link > 0.001) {
                DrawFigureLine(surface, x0 - gap, y, x0 - g - gap, y);
                graphics::DrawFigureDimensionValue(surface, free, side, x0 - g, y, link, 0, std::nullopt, formatFlags,
                                                   kBothHeads);
            }
            y += S(link);
        }
        DrawFigureLine(surface, x0 - gap, y, x0 - g - gap, y);
    };
    if (kind == kRcVTrapezoid) {
        const double upper = P[0] > 0.0 ? P[3] : b;
        // The overall width is left out when the upper side, the underside and the full-width part
        // are equally wide, since the bottom dimension already gives it. When shown, it stands m
        // above the raised part's width.
        const bool overall = upper != P[5] || P[5] < P[4];
        if (overall) widthAbove(x0, x1, y1 + g + m, b);
        if (P[0] > 0.0) widthAbove(x0, topR, y1 + g, P[3]);
        if (overall || P[0] > 0.0) leftChain({P[2], P[1], P[0]});
    } else if (kind == kRcHTrapezoid && P[1] > 0.0 && P[3] < P[2]) {
        widthAbove(x0, x1, y1 + g + m, b);
        leftChain({P[1], P[0]});
    }

    // The bar layers, inset 4 % of their span at each end.
    surface.SetPen(OutlinePen());
    const auto layers = [&](int face, int left, int right, bool fromTop) {
        const int inset = ToCoordinate((right - left) * 0.04);
        for (int k = 0; k < section->GetLayerCount(face); ++k) {
            const double depth = LayerDepthOf(*section, face, k);
            // Upper layers are measured down from the top: with h 2.0 and depth 0.1 the line lies
            // 1.9 above y0. Lower layers measure up from y0.
            const int y = fromTop ? y0 + S(h - depth) : y0 + S(depth);
            DrawFigureLine(surface, left + inset, y, right - inset, y);
        }
    };
    layers(0, topL, topR, true);
    if (bothFaces != 0) layers(1, bottomL, bottomR, false);

    // The bar centroids on the right, the height and the bottom width.
    surface.SetPen(ThinPen());
    std::array<double, 3> chain{};
    std::size_t links = 0;
    if (bothFaces != 0) {
        const double c1 = section->GetFaceBarCentroid(1), c0 = section->GetFaceBarCentroid(0);
        // The links run upward from the underside and add up to h: with h 2.0, c1 0.15 and c0 0.12
        // they are 0.15, 1.73 and 0.12.
        chain = {c1, h - c1 - c0, c0};
        links = 3;
    } else {
        const double n = section->GetFaceBarCentroid(0);
        chain = {h - n, n, 0.0};
        links = 2;
    }
    int free = graphics::kFigureChainStartRoom, side = 0, y = y0;
    DrawFigureLine(surface, x1 + gap, y0, x1 + m + gap, y0);
    for (std::size_t i = 0; i < links; ++i) {
        if (chain[i] > 0.001)
            graphics::DrawFigureDimensionValue(surface, free, side, x1 + m, y, chain[i], 0, std::nullopt, formatFlags,
                                               kBothHeads);
        y += S(chain[i]);
        // The level line is drawn even when the link below it was too small for a dimension, so
        // the chain keeps its closing line.
        DrawFigureLine(surface, x1 + gap, y, x1 + m + gap, y);
    }
    DrawFigureLine(surface, x1 + gap, y1, x1 + 2 * m + gap, y1);
    graphics::DrawFigureDimension(surface, {x1 + 2 * m, y0}, y1 - y0, text(h), 0, kBothHeads);
    DrawFigureLine(surface, bottomL, y0 - gap, bottomL, y0 - m - gap);
    DrawFigureLine(surface, bottomR, y0 - gap, bottomR, y0 - m - gap);
    graphics::DrawFigureDimension(surface, {bottomL, y0 - m}, bottomR - bottomL, text(bottomWidth), 1, kBothHeads);
}

void DrawBeamShearPositionFigure(graphics::DrawingSurface& surface, const graphics::Rect& box,
                                 const CTarvoStructPier& pier, const CPierBeamInfo& beam, int side, int kind) {
    const double e = side == 1 ? pier.m_dL1R : pier.m_dL1L;
    // The depth is taken at the column face and at the support offset, and the larger one sets the
    // height to fit.
    const double q = std::max(pier.GetTaperedSizeAt(side, beam.m_dColumnWidth / 2.0),
                              pier.GetTaperedSizeAt(side, beam.m_dSupportOffset));
    if (!(q > 0.0)) return;
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, box);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const int lh = c.lineHeight, r = Mm(0.8), mm5 = Mm(5.0), mm6 = Mm(6.0);
    const double HT = pier.m_dHT;
    const int room = size.height - 3 * r - mm5 - mm6 - lh;
    const double vertical = room / (HT + q);
    const double A = beam.GetMomentRootValue(side), u = beam.GetSideLength(side);
    // B is the extent from the beam end that has to fit across. If A is not positive, the width
    // sets no limit and the height alone decides the scale.
    const double B = A > 0.0 ? std::max(A, u) : u;
    const int margin = ToCoordinate(0.07 * size.width);
    const double horizontal = A > 0.0 ? (size.width - margin - r) / B : 1e20;
    c.scale = std::min(vertical, horizontal);
    const double s = c.scale;
    int xF = 0, bottom = mm5;
    // When the height governs, the beam stands at the bottom margin and the spare width is halved.
    // Otherwise B fills the width, xF comes out at about r, and the spare height is halved
    // instead.
    if (vertical <= horizontal) {
        xF = r + (size.width - margin - r - ToCoordinate(B * s)) / 2;
    } else {
        xF = size.width - ToCoordinate(B * s) - margin;
        bottom = mm5 + (room - ToCoordinate((HT + q) * s)) / 2;
    }
    const int yT = bottom + ToCoordinate((HT + q) * s);
    const int xc = xF + ToCoordinate(e * s), xf = xF + ToCoordinate(u * s);

    surface.SetPen(OutlinePen());
    // The path stays open at the right edge, where the beam runs on, and at y = 0, where the
    // column is cut. The beam end is on the left for both sides, so the right side appears
    // mirrored.
    FigurePath outline(surface, size.width, yT);
    outline.LineTo(xF, yT);
    outline.LineTo(xF, yT - ToCoordinate((HT + pier.m_dH1) * s));
    outline.LineTo(xc - ToCoordinate(pier.m_dL2 * s / 2.0), yT - ToCoordinate((HT + pier.m_dH1 + pier.m_dH2) * s));
    // Reusing the path's own level keeps the line from the haunch to the column face exactly
    // horizontal.
    outline.LineTo(xf, outline.Y());
    outline.LineTo(xf, 0);
    if (HT > 0.0) DrawFigureLine(surface, xF, yT - ToCoordinate(HT * s), size.width, yT - ToCoordinate(HT * s));

    const CPierBeamShearRoot* root = beam.GetShearRoot(side, kind);
    // Without a root the beam is still shown, just without positions.
    if (root == nullptr) return;
    const int tip = yT + r, tail = tip + mm6;
    for (std::size_t k = 0; k < root->GetCount(); ++k) {
        const CPierBeamShearPosition* position = root->GetItem(static_cast<std::ptrdiff_t>(k));
        // The number comes from the index k, so a missing item leaves a gap in the numbering and
        // the others keep theirs.
        if (position == nullptr) continue;
        const double dk = position->m_dDistance;
        // Distances count from the column centre towards the beam end, which lies to the left for
        // either side.
        const int x = xc - ToCoordinate(dk * s);
        // The tapered size excludes HT, so it is added to reach the beam top: 1.5 at the position
        // with HT 0.5 gives a depth of 2.0, dimensioned from the underside up to yT.
        const double depth = pier.GetTaperedSizeAt(side, dk) + HT;
        surface.SetPen(ThinPen());
        graphics::DrawFigureTextInBox(surface, {x - 20, tail + lh}, {40, lh}, std::to_string(k + 1), 1);
        surface.SetPen(OutlinePen());
        graphics::DrawFigureArrowLine(surface, x, tail, x, tip, 2);
        surface.SetPen(ThinPen());
        graphics::DrawFigureDimension(surface, {x, yT - ToCoordinate(depth * s)}, ToCoordinate(depth * s),
                                      MillimetreText(depth), 0, 0);
    }
}

}  // namespace pier::figures
