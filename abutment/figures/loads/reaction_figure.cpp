/*
 * Draws the top of an abutment, cut off below the seat, with the superstructure reactions acting
 * on it: the section for direction 0, the length LW otherwise. DrawSuperstructureReactionFigure
 * loads the shared figure model, and SetupReactionFigureScale turns it into a scale and two
 * anchors in the figure context. The drawing helpers work from these, so the order model, scale,
 * drawing must hold. The superload input method then picks between the symbols V, H, M and V, H
 * with their distances X and Y.
 */
#include "abutment/figures/loads/reaction_figure.h"

#include "abutment/figures/figure_scale_limits.h"
#include "abutment/figures/figure_model.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/surface/coordinates.h"

#include <algorithm>

namespace abutment::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

constexpr int kReactionHeadAtStart = 1;
constexpr int kReactionHeadAtEnd = 2;

struct ReactionSection {
    double HP = 0.0, BP = 0.0, BS = 0.0, LW = 0.0;
    bool startSide = true;  // the parapet on the left
    double Width(int direction) const { return direction != 0 ? LW : BP + BS; }
};

ReactionSection ReadReactionSection() {
    const AbutmentFigureModel& m = GetAbutmentFigureModel();
    return {m.wall.m_dHP, m.wall.m_dBP, m.wall.m_dBS, m.wall.m_dLW, m.bodyOption.m_nAbutmentSide == 0};
}

struct ReactionLevels {
    int seat = 0, top = 0;
};

// Seat and top lie HP apart, as 1.5 HP + 0.5 less (HP + 1) / 2 is HP; the body below the seat is
// schematic. HP 2 puts the seat 1.5 and the top 3.5 above the cut at y, before scaling.
ReactionLevels LevelsOf(const ReactionSection& r, int y) {
    const double s = graphics::GetFigureContext().scale;
    return {FigureSum(y, ToCoordinate(s * (r.HP + 1.0) / 2.0)), FigureSum(y, ToCoordinate(s * (1.5 * r.HP + 0.5)))};
}

void DrawReactionBody(graphics::DrawingSurface& surface, const ReactionSection& r, int direction, int cx, int y,
                      int height) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const ReactionLevels lv = LevelsOf(r, y);
    const int half = ToCoordinate(c.scale * r.Width(direction) / 2.0);
    const int left = FigureSum(cx, -std::int64_t{half}), right = FigureSum(cx, half);
    if (direction != 0) {
        graphics::SelectFigurePen(surface, 1, 1, {});
        DrawFigureLine(surface, cx, 0, cx, height);
        graphics::SelectFigurePen(surface, 0, 0, {});
        DrawFigureLine(surface, left, y, left, lv.top);
        DrawFigureLine(surface, left, lv.top, right, lv.top);
        DrawFigureLine(surface, right, lv.top, right, y);
        // The seat edge gets a different pen when startSide holds; pen 0, 0 is chosen again
        // afterwards because the cut line below uses it.
        graphics::SelectFigurePen(surface, r.startSide ? 3 : 0, r.startSide ? 3 : 0, {});
        DrawFigureLine(surface, left, lv.seat, right, lv.seat);
        graphics::SelectFigurePen(surface, 0, 0, {});
    } else {
        graphics::SelectFigurePen(surface, 0, 0, {});
        const int bp = ToCoordinate(c.scale * r.BP);
        // Both outlines run from the cut on the left to the cut on the right, so their five
        // segments leave the bottom open; endSide is the mirror image with the parapet on the
        // right.
        const graphics::Point startSide[] = {{left, y}, {left, lv.top}, {FigureSum(left, bp), lv.top},
                                             {FigureSum(left, bp), lv.seat}, {right, lv.seat}, {right, y}};
        const graphics::Point endSide[] = {{left, y}, {left, lv.seat}, {FigureSum(right, -std::int64_t{bp}), lv.seat},
                                           {FigureSum(right, -std::int64_t{bp}), lv.top}, {right, lv.top}, {right, y}};
        const graphics::Point* outline = r.startSide ? startSide : endSide;
        for (int i = 1; i < 6; ++i) DrawFigureLine(surface, outline[i - 1].x, outline[i - 1].y, outline[i].x, outline[i].y);
    }
    // The cut along the bottom with its break at the centre.
    const int mm1 = c.Mm(1.0), mm2 = c.Mm(2.0);
    // The cut runs 2 mm past each side and breaks within 1 mm of the centre: up 2 mm, across to 2
    // mm below, and back to y.
    DrawFigureLine(surface, FigureSum(left, -std::int64_t{mm2}), y, FigureSum(cx, -std::int64_t{mm1}), y);
    DrawFigureLine(surface, FigureSum(cx, -std::int64_t{mm1}), y, FigureSum(cx, -std::int64_t{mm1}), FigureSum(y, mm2));
    DrawFigureLine(surface, FigureSum(cx, -std::int64_t{mm1}), FigureSum(y, mm2), FigureSum(cx, mm1),
                   FigureSum(y, -std::int64_t{mm2}));
    DrawFigureLine(surface, FigureSum(cx, mm1), FigureSum(y, -std::int64_t{mm2}), FigureSum(cx, mm1), y);
    DrawFigureLine(surface, FigureSum(cx, mm1), y, FigureSum(right, mm2), y);
}

// The symbols are placed from the centre cx and the seat level alone, so neither BP nor LW shifts
// them sideways. V has its head at the start, on the seat, and so points down; H points left.
void DrawReactionsVHM(graphics::DrawingSurface& surface, const ReactionSection& r, int cx, int y) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const int ys = LevelsOf(r, y).seat;
    graphics::SelectFigurePen(surface, 0, 0, {});
    graphics::DrawFigureArrowLine(surface, cx, ys, cx, FigureSum(ys, c.Mm(10.0)), kReactionHeadAtStart);
    const int yh = FigureSum(ys, c.Mm(6.0));
    graphics::DrawFigureArrowLine(surface, FigureSum(cx, -std::int64_t{c.Mm(5.0)}), yh, FigureSum(cx, c.Mm(5.0)), yh,
                                  kReactionHeadAtStart);
    graphics::DrawFigureArc(surface, cx, ys, c.Mm(5.0), -30.0, 210.0, graphics::kFigureArcHeadAtEnd);
    graphics::DrawFigureText(surface, FigureSum(cx, c.Mm(1.0)), FigureSum(ys, c.Mm(10.0)), "Ｖ");
    graphics::DrawFigureText(surface, FigureSum(cx, c.Mm(6.0)), FigureSum(yh, graphics::TextHeight(surface, "Ｈ") / 2),
                             "Ｈ");
    graphics::DrawTextEndingAt(surface, FigureSum(cx, -std::int64_t{c.Mm(5.0)}),
                               FigureSum(ys, graphics::TextHeight(surface, "Ｍ")), "Ｍ");
}

void DrawReactionsVXHY(graphics::DrawingSurface& surface, const ReactionSection& r, int direction, int cx, int y) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const ReactionLevels lv = LevelsOf(r, y);
    const int ys = lv.seat;
    const int g = c.Mm(0.8), a10 = c.Mm(10.0), d6 = c.Mm(6.0);
    // Clears both the parapet and the arrows: the tail ends 10.8 mm above the seat, while yd is at
    // least 11.5 mm above it. With 10 units per mm, ys 200 and top 260, yd is max(260, 300) + 15 =
    // 315 and tail is 308.
    const int yd = FigureSum(std::max(lv.top, FigureSum(ys, a10)), c.Mm(1.5));
    const int yh = FigureSum(ys, d6);
    const int tail = FigureSum(ys, g, a10);
    const auto arrowPen = [&] { graphics::SelectFigurePen(surface, 0, 0, {}); };
    const auto thinPen = [&] { graphics::SelectFigurePen(surface, 0, 1, {}); };
    const int heads = kReactionHeadAtStart | kReactionHeadAtEnd;
    if (direction != 0) {
        const int half = ToCoordinate(c.scale * r.LW / 2.0);
        for (const int side : {-1, 1}) {
            const int x = FigureSum(cx, side * std::int64_t{d6});
            arrowPen();
            graphics::DrawFigureArrowLine(surface, x, FigureSum(ys, g), x, tail, kReactionHeadAtStart);
            thinPen();
            DrawFigureLine(surface, x, tail, x, yd);
        }
        arrowPen();
        graphics::DrawFigureArrowLine(surface, FigureSum(cx, g), yh, FigureSum(cx, g, a10), yh, kReactionHeadAtStart);
        thinPen();
        graphics::DrawFigureDimension(surface, {FigureSum(cx, -std::int64_t{d6}), yd}, d6, std::nullopt, 1, heads);
        graphics::DrawFigureDimension(surface, {cx, yd}, d6, std::nullopt, 1, heads);
        graphics::DrawTextEndingAt(surface, FigureSum(cx, -std::int64_t{d6}, -std::int64_t{c.Mm(0.5)}), tail, "Ｖ");
        const int xw = graphics::TextWidth(surface, "(-)Ｘ(+)");
        graphics::DrawFigureText(surface, FigureSum(cx, -std::int64_t{xw / 2}), FigureSum(yd, c.lineHeight), "(-)Ｘ(+)");
        graphics::DrawTextStanding(surface, FigureSum(cx, g, a10), yh, "Ｈ");
        // Measured from the body's edge or the tail of the H arrow, whichever reaches further
        // right, so that on a narrow body the dimension still clears the arrow.
        const int yx = FigureSum(std::max(FigureSum(cx, half), FigureSum(cx, g, a10)), ToCoordinate(1.5 * c.lineHeight));
        graphics::DrawFigureDimension(surface, {yx, ys}, d6, "Ｙ", 0, heads);
        return;
    }
    const int bp = ToCoordinate(c.scale * r.BP);
    const int half = ToCoordinate(c.scale * r.Width(0) / 2.0);
    const int left = FigureSum(cx, -std::int64_t{half}), right = FigureSum(cx, half);
    const int o = r.startSide ? 1 : -1;  // from the parapet's front face over the seat
    // Multiplying by o mirrors the arrows about pf. With the parapet on the right, pf 400 and 10
    // units per mm, V stands at 340 and H runs from 392 to 292, pointing away from the parapet.
    const int pf = r.startSide ? FigureSum(left, bp) : FigureSum(right, -std::int64_t{bp});
    const int xv = FigureSum(pf, o * std::int64_t{d6});
    arrowPen();
    graphics::DrawFigureArrowLine(surface, xv, FigureSum(ys, g), xv, tail, kReactionHeadAtStart);
    const int xh0 = FigureSum(pf, o * std::int64_t{g}), xh1 = FigureSum(pf, o * (std::int64_t{g} + a10));
    graphics::DrawFigureArrowLine(surface, xh0, yh, xh1, yh, kReactionHeadAtEnd);
    thinPen();
    DrawFigureLine(surface, xv, tail, xv, yd);
    DrawFigureLine(surface, pf, lv.top, pf, yd);
    graphics::DrawFigureDimension(surface, {std::min(pf, xv), yd}, d6, "Ｘ", 1, heads);
    const int vw = graphics::TextWidth(surface, "Ｖ");
    graphics::DrawFigureText(surface, FigureSum(xv, -std::int64_t{vw / 2}), ys, "Ｖ");
    graphics::DrawTextStanding(surface, xh1, yh, "Ｈ");
    const int yx = r.startSide ? FigureSum(std::max(xh1, right), ToCoordinate(1.5 * c.lineHeight))
                               : FigureSum(std::min(xh1, left), -std::int64_t{c.Mm(1.5)});
    graphics::DrawFigureDimension(surface, {yx, ys}, d6, "Ｙ", 0, heads);
}

}  // namespace

// Reads the figure model without loading it, so LoadFigureModel must have run. The fitted scale
// and the anchors are stored only when it returns 1.
int SetupReactionFigureScale(graphics::DrawingSurface& surface, int width, int height, int direction) {
    graphics::SetFigureScale(surface);
    graphics::SetFigureLineHeight(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const ReactionSection r = ReadReactionSection();
    const double u = c.lineHeight;
    const double e = c.unitsPerMm * 1.5 + 1.5 * u;
    const double below = 0.5 * u;
    const double figureHeight = 1.5 * r.HP + 0.5;
    const double figureWidth = r.Width(direction);
    // kFreeScale stands for a direction that sets no limit, so a zero width leaves the height to
    // decide alone. With height 1000, line height 30 and 10 units per mm, e is 15 + 45 = 60 and
    // below is 15, and HP 1 gives 925 / 2 = 462.5.
    const double sv = figureHeight > 0.0 ? (height - e - below) / figureHeight : kFreeScale;
    const double sh = figureWidth > 0.0 ? (width - 2.0 * e) / figureWidth : kFreeScale;
    double s = std::min(sv, sh);
    // When the parapet is lower than the V arrow with its gap, 10 + 0.8 mm, the arrow rises above
    // the top, so the height is fitted again with 10.8 mm more left free. With the same box, HP
    // 0.05 gives about 1608 and a parapet of 80 units, under 108, so the scale falls to 817 /
    // 0.575, about 1420. A width that already asks for a smaller scale keeps it.
    if (ToCoordinate(r.HP * s) < c.Mm(10.8)) {
        // The parapet drawn at least 10.8 mm high where the box still allows it.
        const double lowered = (height - c.unitsPerMm * 10.8 - e - below) / figureHeight;
        if (lowered > 0.0 && lowered < s) s = lowered;
    }
    if (!(s > 0.0) || s >= kFreeScale) return 0;
    c.scale = s;
    c.anchors.upperRowBase = ToCoordinate(below);
    // The body starts at the margin e from the left, whatever room is left on the right: e 60, a
    // scale of 100 and a width of 5 put the centre at 310.
    c.anchors.firstViewCentre = ToCoordinate(e + s * figureWidth / 2.0);
    return 1;
}

void DrawSuperstructureReactionFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box,
                                      int direction) {
    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = graphics::PlaceFigureInBox(box);
    // Must come before the scale is set up, since SetupReactionFigureScale and ReadReactionSection
    // both read the model loaded here.
    LoadFigureModel(model);
    if (!SetupReactionFigureScale(surface, size.width, size.height, direction)) return;
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const ReactionSection r = ReadReactionSection();
    const int cx = c.anchors.firstViewCentre, y = c.anchors.upperRowBase;
    DrawReactionBody(surface, r, direction, cx, y, size.height);
    CSuperloadMethod method;
    // The input method is asked for by direction, so the two views of one model can show different
    // symbols.
    model.GetSuperloadMethod(method, direction);
    if (method.m_nInputMethod != 0) DrawReactionsVXHY(surface, r, direction, cx, y);
    else DrawReactionsVHM(surface, r, cx, y);
}

}  // namespace abutment::figures
