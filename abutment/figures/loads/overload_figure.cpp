/*
 * Draws a wall in side view with a band of load arrows on its parapet top and a dimension above
 * and below. DrawOverloadFigure loads the model into the shared figure model, fits one scale to
 * the box and stores it in the figure context. DrawWallOutline reads geometry and scale back from
 * those two shared places, so both must be set before it is called. Figure y runs upward, so
 * heights are added to the base level.
 */
#include "abutment/figures/loads/overload_figure.h"

#include "abutment/figures/figure_scale_limits.h"
#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/lines/device_lines.h"
#include "common/graphics/surface/coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace abutment::figures {

namespace overload_detail {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

constexpr graphics::Colour kOverloadBlack{0, 0, 0};
// Without a wall height the figure fits the parapet and seat width alone.
constexpr int kOverloadHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;

// A horizontal dimension in millimetres of a length in metres.
void DrawOverloadWidth(graphics::DrawingSurface& surface, int x, int y, double length) {
    int room = graphics::kFigureChainStartRoom, side = 0;
    graphics::DrawFigureDimensionValue(surface, room, side, x, y, length, 1, std::nullopt, 0, kOverloadHeads);
}

}  // namespace overload_detail

using namespace overload_detail;

// Leaves the outline open at the bottom, since the base line belongs to the caller, and puts the
// caller's pen back at the end.
int DrawWallOutline(graphics::DrawingSurface& surface, int x, int y) {
    const AbutmentFigureGeometry w = ReadFigureGeometry();
    if (!(w.wallHeight > 0.0)) return 1;
    const double s = graphics::GetFigureContext().scale;
    const graphics::Pen previous = graphics::SelectFigurePen(surface, 0, 0, kOverloadBlack);
    const auto at = [&](double metres) { return ToCoordinate(s * metres); };
    // The seat lies HP below the parapet top: with wallHeight 5, HP 1.5 and a scale of 20, yS is y
    // + 70 and yT is y + 100.
    const int yS = FigureSum(y, at(w.wallHeight - w.HP));
    const int yT = FigureSum(y, at(w.wallHeight));
    const int xF = FigureSum(x, -std::int64_t{at(w.BW / 2.0)});
    const int xSeat = FigureSum(xF, at(w.BS));
    const int xTop = FigureSum(xF, at(w.BS + w.BP));
    const int xBack = FigureSum(xF, at(w.BW));
    DrawFigureLine(surface, xF, y, xF, yS);
    DrawFigureLine(surface, xF, yS, xSeat, yS);
    DrawFigureLine(surface, xSeat, yS, xSeat, yT);
    DrawFigureLine(surface, xSeat, yT, xTop, yT);
    int fromX = xTop, fromY = yT;
    // A tapered back face is vertical for H1, slopes to BW over H2 and drops vertically to the
    // base. Otherwise the closing line runs straight from the parapet's back edge to the base,
    // sloping when BW differs from BS + BP.
    if (w.tapered) {
        const int yH1 = FigureSum(y, at(w.wallHeight - w.H1));
        const int yH2 = FigureSum(y, at(w.wallHeight - w.H1 - w.H2));
        DrawFigureLine(surface, xTop, yT, xTop, yH1);
        DrawFigureLine(surface, xTop, yH1, xBack, yH2);
        fromX = xBack;
        fromY = yH2;
    }
    DrawFigureLine(surface, fromX, fromY, xBack, y);
    surface.SetPen(previous);
    return 1;
}

int DrawOverloadFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    LoadFigureModel(model);
    const AbutmentFigureGeometry w = ReadFigureGeometry();
    const double top = w.BS + w.BP;
    // Nothing to fit the figure to: no wall height and no parapet or seat.
    if (!(w.wallHeight > 0.0) && !(top > 0.0)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    surface.SetTextBackground(std::nullopt);
    const graphics::Size extent = graphics::PlaceFigureInBox(box);
    const int W = extent.width, H = extent.height;
    graphics::SetFigureScale(surface);
    surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    graphics::SetFigureLineHeight(surface);
    const int g = c.Mm(0.5), a = c.Mm(2.5), p = c.Mm(3.0);
    const int l = ToCoordinate(1.5 * c.lineHeight);

    // The height kept free is g and l below the base, then the load band p, a up to the dimension
    // line and l above it. With H 1000, l 60, p 30, a 25 and g 5, a wall of 8.2 gets (1000 - 180)
    // / 8.2 = 100. Without a wall height the width decides alone.
    double s = w.wallHeight > 0.0 ? (double(H) - 2.0 * l - p - a - g) / w.wallHeight : kUnboundedScale;
    if (top > 0.0) s = std::min(s, (double(W) - 2.0 * g) / top);
    // A box smaller than the fixed margins gives a scale of zero or less; the caller's box has
    // already been placed by then.
    if (!(s > 0.0) || !(s < kUnboundedScale)) return 0;
    // Must precede DrawWallOutline, which takes its scale from the context.
    c.scale = s;
    const int A = ToCoordinate(g + (double(W) - 2.0 * g - s * top) / 2.0);
    const int yB = ToCoordinate(g + l + (double(H) - 2.0 * l - s * w.wallHeight - p - a - g) / 2.0);
    const int halfBase = ToCoordinate(s * w.BW / 2.0);
    DrawWallOutline(surface, FigureSum(A, halfBase), yB);
    const int xBack = FigureSum(A, ToCoordinate(s * w.BW));
    graphics::SelectFigurePen(surface, 0, 0, kOverloadBlack);
    DrawFigureLine(surface, A, yB, xBack, yB);

    // The overload: a band 3 mm high on the parapet top, an arrow every 1.5 mm and one at its end.
    graphics::SelectFigurePen(surface, 0, 1, kOverloadBlack);
    const int xI = FigureSum(A, ToCoordinate(s * w.BS));
    const int xJ = FigureSum(A, ToCoordinate(s * top));
    const int yT = FigureSum(yB, ToCoordinate(s * w.wallHeight));
    const int yLoad = FigureSum(yT, p);
    DrawFigureLine(surface, xI, yT, xJ, yT);
    DrawFigureLine(surface, xI, yLoad, xJ, yLoad);
    // At least 1, or the loop below would not advance. For a parapet 40 units wide and a pitch of
    // 15 the arrows stand at 0, 15, 30 and, from the call after the loop, 40.
    const int pitch = std::max(1, c.Mm(1.5));
    for (int x = xI; x < xJ; x = FigureSum(x, pitch)) graphics::DrawFigureArrowLine(surface, x, yLoad, x, yT, graphics::kArrowAtSecond);
    graphics::DrawFigureArrowLine(surface, xJ, yLoad, xJ, yT, graphics::kArrowAtSecond);
    if (w.BP > 0.0) {
        // The dimension line at 5.5 mm is the band's 3.0 plus the 2.5 reserved as a; the extension
        // lines start 0.5 mm above the band and end 0.5 mm past that line.
        DrawFigureLine(surface, xI, FigureSum(yT, c.Mm(3.5)), xI, FigureSum(yT, c.Mm(6.0)));
        DrawFigureLine(surface, xJ, FigureSum(yT, c.Mm(3.5)), xJ, FigureSum(yT, c.Mm(6.0)));
        DrawOverloadWidth(surface, xI, FigureSum(yT, c.Mm(5.5)), w.BP);
    }

    // The wall's thickness at its base.
    const int extTop = FigureSum(yB, -std::int64_t{g});
    const int extBottom = FigureSum(yB, -std::int64_t{l}, -std::int64_t{g});
    DrawFigureLine(surface, A, extTop, A, extBottom);
    DrawFigureLine(surface, xBack, extTop, xBack, extBottom);
    DrawOverloadWidth(surface, A, FigureSum(yB, -std::int64_t{l}), w.BW);
    return 1;
}

}  // namespace abutment::figures
