/*
 * Draws a section with its layers of bars into a frame, in four variants that share one course:
 * paint the frame, find the scale, draw the concrete, then a hollow, then the bars. The order
 * counts because a filled shape covers what was drawn before it. Place turns section lengths about
 * the centre into surface coordinates, and the style functions set the pen and brush that stay in
 * force for the shapes after them. Layers without steel area are left out. A scale that is not
 * positive ends the drawing after the frame and is returned as 0.
 */
#include "common/ui/dialogs/main_bars/section_figures.h"

#include "common/graphics/surface/coordinates.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "common/ui/dialogs/rebar_detail/rebar_figure_shapes.h"

#include <algorithm>
#include <vector>

namespace mainbars {

namespace {

using graphics::Point;
using graphics::Rect;

constexpr graphics::Colour kBlack{0, 0, 0};
constexpr graphics::Colour kWhite{255, 255, 255};

int Units(double v) { return graphics::ToCoordinate(v); }

// Where the section is drawn: the frame's centre and the scale.
struct Place {
    double cx = 0.0;
    double cy = 0.0;
    double s = 0.0;
    // With cx = 500 and s = 0.1, x = -2000 lands at 500 - 200 = 300.
    int X(double x) const { return Units(cx + x * s); }
    int Y(double y) const { return Units(cy + y * s); }  // y from the section's mid-height, upward
};

void DrawFrame(graphics::DrawingSurface& surface, int w, int h) {
    surface.SetPen(graphics::Pen{kBlack});
    surface.SetBrush(graphics::Brush{kWhite, graphics::FillStyle::Solid});
    // The corners go in as left, top, right, bottom; y runs upward, so the top is h and the bottom
    // 0.
    surface.DrawRectangle(Rect{0, h, w, 0});
}

void ConcreteStyle(graphics::DrawingSurface& surface) {
    surface.SetPen(graphics::Pen{kBlack});
    surface.SetBrush(graphics::Brush{kConcreteGrey, graphics::FillStyle::Solid});
}

// White over the grey makes the hollow look cut out, so it has to be drawn after the concrete.
void HollowStyle(graphics::DrawingSurface& surface) {
    surface.SetPen(graphics::Pen{kBlack});
    surface.SetBrush(graphics::Brush{kWhite, graphics::FillStyle::Solid});
}

// No fill, so that a ring leaves the concrete, the hollow and the rings around it visible.
void BarStyle(graphics::DrawingSurface& surface) {
    surface.SetPen(graphics::Pen{kBarRed});
    surface.SetBrush(graphics::Brush{kWhite, graphics::FillStyle::None});
}

// A centred rectangle of width × height (section lengths).
void CentredRectangle(graphics::DrawingSurface& surface, const Place& p, double width, double height) {
    surface.DrawRectangle(Rect{p.X(-width / 2.0), p.Y(height / 2.0), p.X(width / 2.0), p.Y(-height / 2.0)});
}

void HorizontalBar(graphics::DrawingSurface& surface, const Place& p, double y, double length) {
    surface.DrawLine(Point{p.X(-length / 2.0), p.Y(y)}, Point{p.X(length / 2.0), p.Y(y)});
}

// The covers of the face's layers that hold bars.
std::vector<double> LayerCovers(const CRcBase& section, int face) {
    std::vector<double> covers;
    for (int i = 0; i < section.GetLayerCount(face); ++i) {
        const CRcSteelBarInfo* layer = section.GetBarLayer(face, i);
        if (layer != nullptr && layer->GetLayerArea() > 0.0) covers.push_back(layer->GetCover());
    }
    return covers;
}

// A trapezoid section's outline from the top down as (depth from the top, half width) corners of its
// right side, and its width at a depth.
struct Outline {
    // The second value is the full width; DrawOutline halves it for each side.
    std::vector<std::pair<double, double>> right;  // (depth, width) from the top face down
    double height = 0.0;
    double widest = 0.0;

    // Takes the first segment whose lower end reaches the depth and interpolates along it: between
    // (0, 4000) and (1000, 6000) a depth of 250 gives 4000 + 2000 * 0.25 = 4500. The last segment
    // also serves depths below the bottom, where the clamp holds its end width.
    double WidthAt(double depth) const {
        for (std::size_t i = 1; i < right.size(); ++i) {
            const auto& [d0, w0] = right[i - 1];
            const auto& [d1, w1] = right[i];
            if (depth <= d1 || i + 1 == right.size()) {
                // Two corners at the same depth are a step in the width or a part of no height;
                // the lower corner's width is taken instead of dividing by zero.
                if (d1 - d0 <= 0.0) return w1;
                return w0 + (w1 - w0) * std::clamp((depth - d0) / (d1 - d0), 0.0, 1.0);
            }
        }
        // Reached only with fewer than two corners, as in the empty outline of a section that is
        // no trapezoid.
        return widest;
    }
};

// Lists the corners from the top down, which WidthAt relies on. A section of neither trapezoid
// type leaves the outline empty with zero sizes, so its scale becomes 0 and nothing is drawn from
// it.
Outline TrapezoidOutline(const CRcBase& section) {
    Outline o;
    if (const auto* v = dynamic_cast<const CRcVTrapezoid*>(&section)) {
        const double ht = v->GetTrapezoidHeight(), hm = v->GetMiddleHeight(), hb = v->GetBottomHeight();
        const double wt = v->GetTopWidth(), wm = v->GetMiddleWidth(), wb = hb > 0.0 ? v->GetBottomWidth() : wm;
        o.right = {{0.0, wt}, {ht, wm}, {ht + hm, wm}};
        // The depth ht + hm now stands twice, first with wm and then with wb, which makes the step
        // from the middle part to the bottom part.
        if (hb > 0.0) o.right.insert(o.right.end(), {{ht + hm, wb}, {ht + hm + hb, wb}});
        o.height = ht + hm + hb;
    } else if (const auto* t = dynamic_cast<const CRcHTrapezoid*>(&section)) {
        const double hz = t->GetTaperHeight(), hr = t->GetRectangleHeight();
        // The width runs from the top width to the full width over the taper and then stays
        // constant.
        o.right = {{0.0, t->GetTopWidth()}, {hz, t->GetWidth()}, {hz + hr, t->GetWidth()}};
        o.height = hz + hr;
    }
    for (const auto& corner : o.right) o.widest = std::max(o.widest, corner.second);
    return o;
}

void DrawOutline(graphics::DrawingSurface& surface, const Place& p, const Outline& o) {
    std::vector<Point> points;
    const double top = o.height / 2.0;
    for (const auto& [d, w] : o.right) points.push_back({p.X(w / 2.0), p.Y(top - d)});
    // Goes back up the left side, so that the points run once around the outline without crossing.
    for (auto it = o.right.rbegin(); it != o.right.rend(); ++it) points.push_back({p.X(-it->second / 2.0), p.Y(top - it->first)});
    surface.DrawPolygon(points);
}

// Bars across a trapezoid at the depth (from the top face) between its sides.
void TrapezoidBar(graphics::DrawingSurface& surface, const Place& p, const Outline& o, double depth) {
    HorizontalBar(surface, p, o.height / 2.0 - depth, o.WidthAt(depth));
}

bool IsTrapezoid(int kind) { return kind == kRcVTrapezoid || kind == kRcHTrapezoid; }

// Covers are measured from the bottom or the top edge, while the outline works with depths from
// the top: with a height of 4000, a cover of 500 from the bottom is a depth of 3500. Each bar is
// as long as the section is wide at that depth.
double DrawTrapezoid(graphics::DrawingSurface& surface, int w, int h, const CRcBase& section, int face,
                     bool fromBottom) {
    const Outline o = TrapezoidOutline(section);
    const Place p{w / 2.0, h / 2.0, FigureScale(w, h, o.widest, o.height)};
    if (!(p.s > 0.0)) return 0.0;
    ConcreteStyle(surface);
    DrawOutline(surface, p, o);
    BarStyle(surface);
    for (const double cover : LayerCovers(section, face)) TrapezoidBar(surface, p, o, fromBottom ? o.height - cover : cover);
    return p.s;
}

// A rectangle section (its member width by its height, a hollow part white) with the layers of one
// face as lines 0.9 of the width long, do from the top (fromTop) or from the bottom.
double DrawRectangleSection(graphics::DrawingSurface& surface, int w, int h, const CRcBase& section, int face,
                            bool fromTop, bool layers) {
    const double width = section.GetMemberWidth();
    const double height = section.GetHeight();
    const Place p{w / 2.0, h / 2.0, FigureScale(w, h, width, height)};
    if (!(p.s > 0.0)) return 0.0;
    ConcreteStyle(surface);
    CentredRectangle(surface, p, width, height);
    // A hollow needs both sizes; with only one of them the section is drawn solid.
    if (section.GetHollowWidth() > 0.0 && section.GetHollowHeight() > 0.0) {
        HollowStyle(surface);
        CentredRectangle(surface, p, section.GetHollowWidth(), section.GetHollowHeight());
    }
    // The concrete alone is wanted, but the scale is still returned.
    if (!layers) return p.s;
    BarStyle(surface);
    // With a height of 6000 and a cover of 500, y is 3000 - 500 = 2500 from the top or 500 - 3000
    // = -2500 from the bottom.
    for (const double cover : LayerCovers(section, face))
        HorizontalBar(surface, p, fromTop ? height / 2.0 - cover : cover - height / 2.0, 0.9 * width);
    return p.s;
}

}  // namespace

double FigureScale(int frameWidth, int frameHeight, double width, double height) {
    // The negated comparisons also catch NaN, and they keep zero sizes out of the divisions below.
    if (!(width > 0.0) || !(height > 0.0)) return 0.0;
    // The tighter side decides: a section 3000 wide and 1000 high in a frame of 1000 by 500 gives
    // 0.45 for the height and 0.3 for the width, so 0.3 is used.
    return std::min(0.9 * frameHeight / height, 0.9 * frameWidth / width);
}

// signFilter matters only for the last case, the rectangle, where 1 measures the covers from the
// top. Any shape that is neither a trapezoid nor a circle is drawn as a rectangle.
double DrawOneFaceSection(graphics::DrawingSurface& surface, int w, int h, const CRcBase& section, int signFilter) {
    DrawFrame(surface, w, h);
    const int kind = section.GetShapeKind();
    if (IsTrapezoid(kind)) return DrawTrapezoid(surface, w, h, section, 0, true);
    if (kind == kRcCircle) {
        const double R = section.GetRadius();
        // The circle is fitted by its diameter in both directions.
        const Place p{w / 2.0, h / 2.0, FigureScale(w, h, 2.0 * R, 2.0 * R)};
        if (!(p.s > 0.0)) return 0.0;
        ConcreteStyle(surface);
        rebardetail::DrawBarDisc(surface, Point{p.X(0.0), p.Y(0.0)}, Units(R * p.s));
        if (section.GetHollowRadius() > 0.0) {
            HollowStyle(surface);
            rebardetail::DrawBarDisc(surface, Point{p.X(0.0), p.Y(0.0)}, Units(section.GetHollowRadius() * p.s));
        }
        BarStyle(surface);
        for (const double cover : LayerCovers(section, 0))
            rebardetail::DrawRing(surface, Point{p.X(0.0), p.Y(0.0)}, Units((R - cover) * p.s));
        // Returned here so that a circle does not go on to the rectangle below.
        return p.s;
    }
    return DrawRectangleSection(surface, w, h, section, 0, signFilter == 1, true);
}

double DrawRingSection(graphics::DrawingSurface& surface, int w, int h, const CRcBase& section) {
    DrawFrame(surface, w, h);
    const double B = section.GetShapeWidth();
    const double H = section.GetShapeHeight();
    const double R = section.GetRadius();
    const Place p{w / 2.0, h / 2.0, FigureScale(w, h, B, H)};
    if (!(p.s > 0.0)) return 0.0;
    // The outline of width × height with corners of radius r, about the centre.
    auto rounded = [&](double width, double height, double r) {
        // The corner size handed on is twice the radius. A ring whose cover exceeds the radius
        // would get a negative one, so it is held at 0, which means square corners.
        const int corner = Units(2.0 * std::max(r, 0.0) * p.s);
        rebardetail::DrawRoundedRectangle(surface, p.X(-width / 2.0), p.Y(-height / 2.0), p.X(width / 2.0),
                                          p.Y(height / 2.0), corner, corner);
    };
    ConcreteStyle(surface);
    rounded(B, H, R);
    if (section.IsHollow() != 0 && section.GetShapeHollowWidth() > 0.0 && section.GetShapeHollowHeight() > 0.0) {
        HollowStyle(surface);
        rounded(section.GetShapeHollowWidth(), section.GetShapeHollowHeight(), section.GetHollowRadius());
    }
    BarStyle(surface);
    // Each side shrinks by twice the cover but the radius only by once, so the straight parts keep
    // their length: B = 10000 and R = 2000 leave 6000, and at a cover of 500 it is 9000 - 2 * 1500
    // = 6000.
    for (const double cover : LayerCovers(section, 0)) rounded(B - 2.0 * cover, H - 2.0 * cover, R - cover);
    return p.s;
}

double DrawTwoFaceSection(graphics::DrawingSurface& surface, int w, int h, const CRcBase& section, int activeFace) {
    DrawFrame(surface, w, h);
    // Any value other than 1 selects face 0, negative ones included.
    const int face = activeFace == 1 ? 1 : 0;
    // The last argument means from the bottom here, but the matching one of DrawRectangleSection
    // below means from the top, so the same test face == 0 measures from opposite edges.
    if (section.GetShapeKind() == kRcVTrapezoid) return DrawTrapezoid(surface, w, h, section, face, face == 0);
    return DrawRectangleSection(surface, w, h, section, face, face == 0, activeFace >= 0);
}

double DrawFourFaceSection(graphics::DrawingSurface& surface, int w, int h, const CRcBase& section, int face,
                           int layers, bool bothEdges) {
    DrawFrame(surface, w, h);
    const double width = section.GetShapeWidth();
    const double height = section.GetShapeHeight();
    const Place p{w / 2.0, h / 2.0, FigureScale(w, h, width, height)};
    if (!(p.s > 0.0)) return 0.0;
    const bool rounded = section.GetShapeKind() == kRcRRectZero;
    auto outline = [&](double ow, double oh, double radius) {
        // Other shapes get square corners whatever radius the section reports.
        const int corner = rounded ? Units(2.0 * radius * p.s) : 0;
        rebardetail::DrawRoundedRectangle(surface, p.X(-ow / 2.0), p.Y(-oh / 2.0), p.X(ow / 2.0), p.Y(oh / 2.0), corner,
                                          corner);
    };
    ConcreteStyle(surface);
    outline(width, height, section.GetRadius());
    if (section.IsHollow() != 0) {
        HollowStyle(surface);
        outline(section.GetShapeHollowWidth(), section.GetShapeHollowHeight(), section.GetHollowRadius());
    }
    // A face outside 0 to 3 asks for the concrete alone.
    if (face < 0 || face > 3) return p.s;
    BarStyle(surface);
    // The section's own count caps the request: 3 layers asked for and 2 present draw 2.
    const int shown = std::min(layers, section.GetLayerCount(face));
    for (int k = 0; k < shown; ++k) {
        const CRcSteelBarInfo* layer = section.GetBarLayer(face, k);
        if (layer == nullptr || !(layer->GetLayerArea() > 0.0)) continue;
        const double cover = layer->GetCover();
        if (face <= 1) {
            // The line ends where the rounding begins, or 3 % short of the sides: a width of 10000
            // gives an inset of 300 and a line from -4700 to 4700.
            const double inset = rounded ? section.GetRadius() : 0.03 * width;
            const double x0 = -width / 2.0 + inset, x1 = width / 2.0 - inset;
            auto line = [&](double y) { surface.DrawLine(Point{p.X(x0), p.Y(y)}, Point{p.X(x1), p.Y(y)}); };
            // With bothEdges the same cover is drawn from the top and the bottom, whichever of the
            // two faces was given.
            if (face == 0 || bothEdges) line(height / 2.0 - cover);
            if (face == 1 || bothEdges) line(-height / 2.0 + cover);
        } else {
            // The same for the left and right faces, with the inset taken along the height.
            const double inset = rounded ? section.GetRadius() : 0.03 * height;
            const double y0 = -height / 2.0 + inset, y1 = height / 2.0 - inset;
            auto line = [&](double x) { surface.DrawLine(Point{p.X(x), p.Y(y0)}, Point{p.X(x), p.Y(y1)}); };
            if (face == 2 || bothEdges) line(-width / 2.0 + cover);
            if (face == 3 || bothEdges) line(width / 2.0 - cover);
        }
    }
    return p.s;
}

}  // namespace mainbars
