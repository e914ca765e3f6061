/*
 * Fits one RC section into a frame and draws it in passes that each rely on the pen set just
 * before: black outline and hollow part, red bar layers, then thin depth chain, side names and
 * dimensions. DrawColumnSectionFigure works out the scale, the extremes and the outline and stores
 * them in a SectionFigure. The const drawing methods only read that state, so it has to be
 * complete before the first of them runs. Bar depths, radii and bar coordinates are still asked of
 * the section in its own length unit and multiplied by the scale at the point of drawing.
 */
#include "pier/figures/members/column/column_section_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/section/rc_steel_bar_position.h"
#include "pier/figures/members/column/section_outline.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_dims.h"
#include "pier/figures/structure/structure_strokes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace pier::figures {

namespace {

using graphics::DrawFigureDimension;
using graphics::DrawFigureLine;
using graphics::ToCoordinate;


// Section lengths as stored: whole millimetres in SI units, tenths of centimetres otherwise.
struct LengthFormat {
    // Both initialisers run whenever a LengthFormat is built, so each SectionFigure takes the unit
    // system in force at its own construction.
    const char* format = g_UnitSystem != 0 ? "%10.0f" : "%10.1f";
    int flags = g_UnitSystem != 0 ? 9 : 12;
    std::string Text(double value) const { return FormatNumberTrimmed(format, value); }
};

// Two kinds share the rounded outline and differ only in how their bars are drawn. A kind without
// a case here is drawn as a plain rectangle.
OutlineShape ShapeOfKind(int kind) {
    switch (kind) {
    case kRcCircle: return OutlineShape::Circle;
    case kRcHKoban: return OutlineShape::LyingOval;
    case kRcVKoban: return OutlineShape::StandingOval;
    case kRcRRectangle:
    case kRcRRectZero: return OutlineShape::RoundedRectangle;
    default: return OutlineShape::Rectangle;
    }
}

// A layer the section does not return counts as depth 0, so its line falls on the edge of the
// section instead of being left out.
double LayerDepth(const CRcBase& section, int face, int layer) {
    const CRcSteelBarInfo* info = section.GetBarLayer(face, layer);
    return info != nullptr ? info->GetCover() : 0.0;
}

// The bar coordinates of a layer (from the section's centre line), when the section places its bars
// one by one (the level-2 layout a section keeps beside its layers, or the layers of a level-2
// section themselves); empty otherwise.
struct BarSpan {
    bool known = false;
    double first = 0.0, last = 0.0;
};
BarSpan LayerBarSpan(const CRcBase& section, int face, int layer) {
    // The layout of single bars is an accessor of the section that does not change it.
    auto* layout = const_cast<CRcBase&>(section).GetFaceLevel2Layout(face);
    // A level-2 layout takes precedence: if the face has one but it lacks this layer, the
    // section's ordinary layer is not tried. Without a layout, the cast yields null for a layer
    // that does not place single bars, and the result stays unknown.
    const CRcSteelBarSuitePosition* bars =
        layout != nullptr ? layout->GetLayer(layer)
                          : dynamic_cast<const CRcSteelBarSuitePosition*>(section.GetBarLayer(face, layer));
    if (bars == nullptr || bars->GetBarCount() <= 0) return {};
    // The ends are the first and last bar by index, so they are the outermost bars only if the
    // positions are stored in order. A single bar gives first equal to last.
    return {true, bars->GetBarPosition(0), bars->GetBarPosition(bars->GetBarCount() - 1)};
}

struct SectionFigure {
    // Only references are kept, so the surface and the section must outlive the figure.
    SectionFigure(graphics::DrawingSurface& s, const CRcBase& r) : surface(s), section(r) {}
    graphics::DrawingSurface& surface;
    const CRcBase& section;
    int direction = 0;
    int detail = 0;
    LengthFormat lengths;
    int p = 0;            // 1.5 line heights
    double c = 0.0;       // figure units per section length unit
    // The shape kind as seen in the drawn direction, after the ovals have been exchanged, so it
    // can differ from the section's own kind.
    int kind = 0;
    // In the section's length unit: D runs up the figure and B across it, in both directions.
    double D = 0.0, B = 0.0;
    SectionOutline outline;
    // Extremes of the whole section in figure units, taken from D and B and not from the outline's
    // arcs.
    int left = 0, right = 0, bottom = 0, top = 0;

    void DrawBarLayers() const;
    void DrawFaceLayers() const;
    void DrawBarDepthChain() const;
    void DrawSideNames() const;
    void DrawDimensions() const;
    void DrawHollowDimensions(const SectionOutline& hollow) const;
};

// Each layer is a copy of the outline with only the radius reduced by the layer's depth. Since the
// arc centres stay put, the arcs remain concentric and the straight sides move inwards by the same
// depth. With R = 500, depth 100 and c = 0.1 the radius falls from 50 to 40. A plain rectangle has
// no radius to reduce and is left at once.
void SectionFigure::DrawBarLayers() const {
    if (outline.shape == OutlineShape::Rectangle) return;
    const double R = section.GetRadius();
    for (int k = 0; k < section.GetLayerCount(0); ++k) {
        const double t = LayerDepth(section, 0, k);
        SectionOutline bars = outline;
        bars.r = ToCoordinate((R - t) * c);
        // A layer deeper than the corner radius would turn the radius negative; at 0 the layer
        // becomes the rectangle through the corner centres.
        if (outline.shape == OutlineShape::RoundedRectangle && bars.r < 0) bars.r = 0;
        DrawSectionOutline(surface, bars);
    }
}

// Direction 1 shows the section turned by a quarter: the right face comes to the top, the upper
// face to the left, the left face to the bottom and the lower face to the right. The face pairs
// here must match the ones in DrawBarDepthChain, or the chain would measure other layers than
// those drawn.
void SectionFigure::DrawFaceLayers() const {
    const int upper = direction == 0 ? kFaceUpper : kFaceRight;
    const int lower = direction == 0 ? kFaceLower : kFaceLeft;
    const int inset = ToCoordinate((right - left) * 0.04);
    for (const int face : {upper, lower}) {
        const int sign = face == upper ? 1 : -1;
        for (int k = 0; k < section.GetLayerCount(face); ++k) {
            // Depth counts inwards from the face, so the distance from the centre is half the
            // height less the depth. With D = 2000, depth 150 and c = 0.1 the upper layer lies 85
            // units above cy and a lower one of equal depth 85 below.
            const int y = outline.cy + sign * ToCoordinate(c * (D / 2.0 - LayerDepth(section, face, k)));
            // Without detail the span stays unknown on purpose, which sends the layer to the inset
            // line below.
            const BarSpan span = detail != 0 ? LayerBarSpan(section, face, k) : BarSpan{};
            if (span.known)
                DrawFigureLine(surface, outline.cx + ToCoordinate(span.first * c), y,
                               outline.cx + ToCoordinate(span.last * c), y);
            else
                DrawFigureLine(surface, left + inset, y, right - inset, y);
        }
    }
    if (detail == 0) return;
    const int leftFace = direction == 0 ? kFaceLeft : kFaceUpper;
    const int rightFace = direction == 0 ? kFaceRight : kFaceLower;
    for (const int face : {leftFace, rightFace}) {
        const int sign = face == rightFace ? 1 : -1;
        for (int k = 0; k < section.GetLayerCount(face); ++k) {
            const int x = outline.cx + sign * ToCoordinate(c * (B / 2.0 - LayerDepth(section, face, k)));
            const BarSpan span = LayerBarSpan(section, face, k);
            // Unlike the upper and lower faces, a side layer without known bar positions has no
            // substitute line and is skipped.
            if (!span.known) continue;
            DrawFigureLine(surface, x, outline.cy + ToCoordinate(span.first * c), x,
                           outline.cy + ToCoordinate(span.last * c));
        }
    }
}

// Splits the height into three links that add up to D: the lower bar centroid's depth, the
// distance between the centroids, and the upper one's depth. D = 2000 with both depths 150 gives
// 150, 1700 and 150.
void SectionFigure::DrawBarDepthChain() const {
    const int upper = direction == 0 ? kFaceUpper : kFaceRight;
    const int lower = direction == 0 ? kFaceLower : kFaceLeft;
    const double cl = section.GetFaceBarCentroid(lower);
    const double cu = section.GetFaceBarCentroid(upper);
    const int x = left - p;
    const int gap = Mm(0.8);
    // The extension lines at the bottom and top reach the straight edge of a rounded section.
    const int edgeEnd = (outline.shape == OutlineShape::RoundedRectangle ? outline.cx - outline.dx : left) - gap;
    DrawFigureLine(surface, x - gap, bottom, edgeEnd, bottom);
    DrawFigureLine(surface, x - gap, top, edgeEnd, top);
    const int yl = bottom + ToCoordinate(cl * c);
    const int yu = top - ToCoordinate(cu * c);
    DrawFigureLine(surface, x - gap, yl, left - gap, yl);
    DrawFigureLine(surface, x - gap, yu, left - gap, yu);

    graphics::FigureContext& context = graphics::GetFigureContext();
    // The links below are handed over as section lengths and not as figure lengths, so the shared
    // context has to carry this figure's scale first.
    context.scale = c;
    int free = graphics::kFigureChainStartRoom, side = 0;
    int y = bottom;
    for (const double link : {cl, D - cl - cu, cu}) {
        // A link of practically no length gets no dimension, but y still advances by it so that
        // the next link starts in the right place.
        if (link > 0.001)
            graphics::DrawFigureDimensionValue(surface, free, side, x, y, link, 0, std::nullopt, lengths.flags,
                                               kBothHeads);
        y += ToCoordinate(link * c);
    }
}

// Index 0 of the direction's names goes below and index 1 above. With detail, the other
// direction's names follow the same order from left to right, and the right-hand one needs the
// extra p that the scale calculation reserves.
void SectionFigure::DrawSideNames() const {
    const int w = right - left;
    graphics::DrawFigureTextInBox(surface, {left, top + 3 * p}, {w, p}, GetSideName(direction, 1), 4);
    graphics::DrawFigureTextInBox(surface, {left, p}, {w, p}, GetSideName(direction, 0), 4);
    if (detail == 0) return;
    const int other = direction == 0 ? 1 : 0;
    graphics::DrawFigureTextRotated(surface, {left - 2 * p, bottom}, {p, top - bottom}, GetSideName(other, 0), 4);
    graphics::DrawFigureTextRotated(surface, {right + 3 * p, bottom}, {p, top - bottom}, GetSideName(other, 1), 4);
}

// The hollow's dimension lines lie nearer to the section than the overall ones: width at 2p
// against p from the bottom of the frame, height at one p to the right against two. Changing one
// of these offsets means checking its counterpart in DrawDimensions.
void SectionFigure::DrawHollowDimensions(const SectionOutline& hollow) const {
    const int gap = Mm(0.8);
    const int hl = hollow.Left(), hr = hollow.Right();
    const int low = hollow.LowestAtSides();
    DrawFigureLine(surface, hl, low - gap, hl, 2 * p - gap);
    DrawFigureLine(surface, hr, low - gap, hr, 2 * p - gap);
    DrawFigureDimension(surface, {hl, 2 * p}, hr - hl, lengths.Text(section.GetHollowWidth()), 1, kBothHeads);
    // The width dimension of a circle already gives its diameter, so a height would only repeat
    // it.
    if (hollow.shape != OutlineShape::Circle) {
        const int x = right + p;
        const int hb = hollow.Bottom(), ht = hollow.Top(), rx = hollow.RightmostAtEnds();
        DrawFigureLine(surface, rx + gap, hb, x + gap, hb);
        DrawFigureLine(surface, rx + gap, ht, x + gap, ht);
        DrawFigureDimension(surface, {x, hb}, ht - hb, lengths.Text(section.GetHollowHeight()), 0, kBothHeads);
    }
    const double Rh = section.GetHollowRadius();
    if (hollow.shape == OutlineShape::RoundedRectangle && Rh > 0.0) {
        const int y = hollow.Top() + p;
        DrawFigureLine(surface, hr - hollow.r, hollow.Top() + gap, hr - hollow.r, y + gap);
        // The extension line starts where the corner arc meets the straight side, at the height of
        // the arc's centre. The radius is shown at the right corner here and at the left corner
        // for the outline, which keeps the two apart.
        DrawFigureLine(surface, hr, hollow.cy + hollow.dy, hr, y + gap);
        DrawFigureDimension(surface, {hr - hollow.r, y}, hollow.r, lengths.Text(Rh), 1, kBothHeads);
    }
}

void SectionFigure::DrawDimensions() const {
    const int gap = Mm(0.8);
    // The width's extension lines start where the outline really touches its extreme x; for a
    // circle that is at centre height, not at the bottom.
    const int low = outline.LowestAtSides();
    DrawFigureLine(surface, left, low - gap, left, p - gap);
    DrawFigureLine(surface, right, low - gap, right, p - gap);
    DrawFigureDimension(surface, {left, p}, right - left, lengths.Text(B), 1, kBothHeads);
    if (outline.shape != OutlineShape::Circle) {
        const int x = right + 2 * p, rx = outline.RightmostAtEnds();
        DrawFigureLine(surface, rx + gap, bottom, x + gap, bottom);
        DrawFigureLine(surface, rx + gap, top, x + gap, top);
        DrawFigureDimension(surface, {x, bottom}, top - bottom, lengths.Text(D), 0, kBothHeads);
    }
    const double R = section.GetRadius();
    // A rounded kind may come with radius 0, which would give a dimension of no length.
    if (outline.shape == OutlineShape::RoundedRectangle && R > 0.0) {
        const int y = top + p;
        DrawFigureLine(surface, left, outline.cy + outline.dy, left, y + gap);
        DrawFigureLine(surface, left + outline.r, top + gap, left + outline.r, y + gap);
        DrawFigureDimension(surface, {left, y}, outline.r, lengths.Text(R), 1, kBothHeads);
    }
}

}  // namespace

void DrawColumnSectionFigure(graphics::DrawingSurface& surface, const graphics::Rect& frame, const CRcBase& section,
                             int direction, int barDetail) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, frame);
    SectionFigure f(surface, section);
    f.direction = direction != 0 ? 1 : 0;
    f.detail = barDetail != 0 ? 1 : 0;
    f.p = LineHeights(1.5);
    f.D = section.GetHeight();
    f.B = section.GetWidth();
    // Written as a negated comparison so that NaN is refused as well; both values are divisors of
    // the scale below.
    if (!(f.D > 0.0) || !(f.B > 0.0)) return;
    f.kind = section.GetShapeKind();
    // The else matters: two separate ifs would turn a lying oval into a standing one and straight
    // back. Only the kind is exchanged, while D and B stay as read.
    if (f.direction == 1 && f.kind == kRcHKoban) f.kind = kRcVKoban;
    else if (f.direction == 1 && f.kind == kRcVKoban) f.kind = kRcHKoban;

    // Margins across the figure in units of p: two on the left and two on the right, or three on
    // the right when a rotated name stands there.
    const int k = f.detail != 0 ? 5 : 4;
    const int gap = Mm(0.8);
    // The tighter direction decides. With p = 50, gap = 10, D = 2000, B = 1000 and a frame 1210
    // wide and 1300 high, the height allows 0.5 and the width 1.0, so c is 0.5.
    f.c = std::min((size.height - 6 * f.p) / f.D, (size.width - k * f.p - gap) / f.B);
    // A frame smaller than its margins gives a negative scale, and nothing is drawn.
    if (!(f.c > 0.0)) return;
    const double d = f.c * f.B, e = f.c * f.D;
    // Spare width is shared between both sides, while spare height stays above because the bottom
    // is fixed at 3p. In the example above d is 500, so cx = 100 + 250 + 250 = 600, left is 350
    // and right 850.
    const int cx = 2 * f.p + (size.width - k * f.p - ToCoordinate(d) - gap) / 2 + ToCoordinate(d / 2.0);
    const int cy = 3 * f.p + ToCoordinate(e / 2.0);
    f.left = cx - ToCoordinate(d / 2.0);
    f.right = cx + ToCoordinate(d / 2.0);
    f.bottom = 3 * f.p;
    f.top = cy + ToCoordinate(e / 2.0);

    const OutlineShape shape = ShapeOfKind(f.kind);
    f.outline = MakeSectionOutline(shape, cx, cy, d, e, section.GetRadius() * f.c);
    const graphics::Pen outlinePen = OutlinePen(), thin = ThinPen(), red = ThinPen(kFigureRed);

    surface.SetPen(outlinePen);
    DrawSectionOutline(surface, f.outline);
    std::optional<SectionOutline> hollow;
    if (section.IsHollow() != 0) {
        // The hollow part takes the shape and the centre of the outline, so it is always
        // concentric with it.
        hollow = MakeSectionOutline(shape, cx, cy, section.GetHollowWidth() * f.c, section.GetHollowHeight() * f.c,
                                    section.GetHollowRadius() * f.c);
        DrawSectionOutline(surface, *hollow);
    }

    surface.SetPen(red);
    // kRcRRectZero has a rounded outline but bars by face, so the choice follows the kind and not
    // the outline's shape.
    const bool faceLayers = f.kind == kRcRectangle || f.kind == kRcRRectZero;
    if (faceLayers) f.DrawFaceLayers();
    else f.DrawBarLayers();

    surface.SetPen(thin);
    // With detail, a rotated side name uses the left margin in which the chain would stand.
    if (faceLayers && f.detail == 0) f.DrawBarDepthChain();
    f.DrawSideNames();
    f.DrawDimensions();
    if (hollow) f.DrawHollowDimensions(*hollow);
}

}  // namespace pier::figures
