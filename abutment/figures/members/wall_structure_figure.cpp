/*
 * Draws the side view of the wall with its dimensions in one pass: the geometry is read, one scale
 * is found for both axes, and metres become figure units. The levels yB, yT, yS and the faces xF,
 * xS, xK, xP are computed before the first line, and outline, extension lines and dimension chains
 * start from them, so that they stay joined. The figure context is shared state: its units and
 * line height must be set before the margins are computed, and the scale before anything is drawn.
 */
#include "abutment/figures/members/wall_structure_figure.h"

#include "abutment/figures/figure_model.h"
#include "abutment/figures/structure/structure_geometry.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/surface/coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace abutment::figures {

namespace wall_structure_detail {

using graphics::DrawFigureLine;
using graphics::FigureSum;
using graphics::ToCoordinate;

constexpr graphics::Colour kWallStructureBlack{0, 0, 0};
// A length no longer than this (m) has no dimension.
constexpr double kWallShortestLength = 0.0001;
constexpr int kWallDimensionHeads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;

// Widened before the sign changes, since negating the smallest int would overflow.
std::int64_t Minus(int v) { return -std::int64_t{v}; }

}  // namespace wall_structure_detail

using namespace wall_structure_detail;

int DrawWallStructureFigure(const CTarvoACalc& model, graphics::DrawingSurface& surface, graphics::Rect& box) {
    LoadFigureModel(model);
    const AbutmentFigureGeometry w = ReadFigureGeometry();
    const double top = w.BP + w.BS;
    const double Hw = w.wallHeight;
    // The scale divides by the wall height and by the seat and parapet width.
    if (!(Hw > 0.0) || !(top > 0.0) || !std::isfinite(Hw) || !std::isfinite(top)) return 0;
    graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::SurfaceStateKeeper keep(surface);
    // Placing works on a copy, so the caller's rectangle is still unchanged if the scale below
    // turns out unusable.
    graphics::Rect placed = box;
    const graphics::Size extent = graphics::PlaceFigureInBox(placed);
    const int W = extent.width, H = extent.height;
    graphics::SetFigureScale(surface);
    surface.SetTextBackground(std::nullopt);
    surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    graphics::SetFigureLineHeight(surface);
    const int g = c.Mm(0.8);
    // Both margins are in figure units and independent of s: g keeps extension lines off the
    // outline, l is the distance of a dimension line from it. l has to be computed after the line
    // height is set for the 8-point font.
    const int l = ToCoordinate(1.5 * c.lineHeight);
    // The margins come off before the division: l + g below and 2l above the wall, 2l on either
    // side. With H = 800, W = 700, l = 60, g = 8, Hw = 6 and top = 2 the height gives 612 / 6 =
    // 102, the width 460 / 2 = 230, so s = 102.
    const double s = std::min((double(H) - 3.0 * l - g) / Hw, (double(W) - 4.0 * l) / top);
    // A wall so low or so narrow that the scale overflows draws nothing, as one of no size.
    if (!(s > 0.0) || !std::isfinite(s)) return 0;
    box = placed;
    c.scale = s;
    const auto at = [&](double metres) { return ToCoordinate(s * metres); };
    // Room left by the direction that did not govern is split evenly. In the example above xF =
    // 120 + (460 - 204) / 2 = 248, while yB = 60 + 0 + 8 = 68.
    const int xF = ToCoordinate(2.0 * l + (double(W) - 4.0 * l - s * top) / 2.0);
    const int yB = ToCoordinate(l + (double(H) - 3.0 * l - s * Hw - g) / 2.0 + g);
    const int yT = FigureSum(yB, at(Hw));
    const int yS = FigureSum(yT, -std::int64_t{at(w.HP)});
    const int xS = FigureSum(xF, at(w.BS));
    const int xK = FigureSum(xF, at(w.BW));
    // Without a taper the back face comes from the base thickness BW alone, and BP + BS serves
    // just for the scale.
    const int xP = w.tapered ? FigureSum(xF, at(top)) : xK;

    graphics::SelectFigurePen(surface, 0, 0, kWallStructureBlack);
    DrawFigureLine(surface, 0, yB, W, yB);
    DrawFigureLine(surface, xF, yB, xF, yS);
    DrawFigureLine(surface, xF, yS, xS, yS);
    DrawFigureLine(surface, xS, yS, xS, yT);
    const int yH1 = FigureSum(yT, -std::int64_t{at(w.H1)});
    const int yH2 = FigureSum(yT, -std::int64_t{at(w.H1 + w.H2)});
    if (w.tapered) {
        DrawFigureLine(surface, xS, yT, xP, yT);
        DrawFigureLine(surface, xP, yT, xP, yH1);
        DrawFigureLine(surface, xP, yH1, xK, yH2);
        DrawFigureLine(surface, xK, yH2, xK, yB);
    } else {
        DrawFigureLine(surface, xS, yT, xK, yT);
        DrawFigureLine(surface, xK, yT, xK, yB);
    }

    graphics::SelectFigurePen(surface, 0, 1, kWallStructureBlack);
    graphics::DrawFigureTextInBox(surface, {FigureSum(xK, c.Mm(3.0)), FigureSum(yB, Minus(g))}, {100, c.lineHeight},
                                  "竪壁基部", 0);

    // Heights on the left: the wall below the seat, the parapet.
    const int leftX = FigureSum(xF, Minus(l));
    DrawFigureLine(surface, FigureSum(leftX, Minus(g)), yS, FigureSum(xF, Minus(g)), yS);
    // The line at the top level runs on to xS, because above the seat the outline begins at the
    // parapet's front.
    DrawFigureLine(surface, FigureSum(leftX, Minus(g)), yT, FigureSum(xS, Minus(g)), yT);
    // room and side pass by reference from one value of a chain to the next, and are reset where a
    // new chain begins.
    int room = graphics::kFigureChainStartRoom, side = 0;
    // A difference of two inputs can leave a tiny remainder instead of zero; the limit keeps such
    // a part out of the chain.
    if (Hw - w.HP > kWallShortestLength)
        graphics::DrawFigureDimensionValue(surface, room, side, leftX, yB, Hw - w.HP, 0, std::nullopt, 0, kWallDimensionHeads);
    if (w.HP > kWallShortestLength)
        graphics::DrawFigureDimensionValue(surface, room, side, leftX, yS, w.HP, 0, std::nullopt, 0, kWallDimensionHeads);

    // Widths on top: the seat, the parapet.
    const int topY = FigureSum(yT, l);
    DrawFigureLine(surface, xF, FigureSum(topY, g), xF, FigureSum(yS, g));
    DrawFigureLine(surface, xS, FigureSum(topY, g), xS, FigureSum(yT, g));
    DrawFigureLine(surface, xP, FigureSum(topY, g), xP, FigureSum(yT, g));
    room = graphics::kFigureChainStartRoom;
    side = 0;
    if (w.BS > kWallShortestLength)
        graphics::DrawFigureDimensionValue(surface, room, side, xF, topY, w.BS, 1, std::nullopt, 0, kWallDimensionHeads);
    if (w.BP > kWallShortestLength)
        graphics::DrawFigureDimensionValue(surface, room, side, xS, topY, w.BP, 1, std::nullopt, 0, kWallDimensionHeads);

    // The thickness at the base.
    const int belowY = FigureSum(yB, Minus(l));
    DrawFigureLine(surface, xF, FigureSum(belowY, Minus(g)), xF, FigureSum(yB, Minus(g)));
    DrawFigureLine(surface, xK, FigureSum(belowY, Minus(g)), xK, FigureSum(yB, Minus(g)));
    room = graphics::kFigureChainStartRoom;
    side = 0;
    graphics::DrawFigureDimensionValue(surface, room, side, xF, belowY, w.BW, 1, std::nullopt, 0, kWallDimensionHeads);

    // The change of thickness on the right.
    if (w.tapered) {
        const int rightX = FigureSum(xP, l);
        const int from = FigureSum(xP, g);
        DrawFigureLine(surface, FigureSum(xK, g), yB, FigureSum(rightX, g), yB);
        DrawFigureLine(surface, FigureSum(xK, g), yH2, FigureSum(rightX, g), yH2);
        DrawFigureLine(surface, from, yH1, FigureSum(rightX, g), yH1);
        room = graphics::kFigureChainStartRoom;
        side = 0;
        // What remains below the change has the base thickness: Hw = 6, H1 = 1 and H2 = 2 leave 3
        // m, measured up from yB to yH2.
        const double below = Hw - w.H1 - w.H2;
        if (below > kWallShortestLength)
            graphics::DrawFigureDimensionValue(surface, room, side, rightX, yB, below, 0, std::nullopt, 0, kWallDimensionHeads);
        if (w.H2 > kWallShortestLength)
            graphics::DrawFigureDimensionValue(surface, room, side, rightX, yH2, w.H2, 0, std::nullopt, 0, kWallDimensionHeads);
        if (w.H1 > kWallShortestLength)
            graphics::DrawFigureDimensionValue(surface, room, side, rightX, yH1, w.H1, 0, std::nullopt, 0, kWallDimensionHeads);
        if (w.taper > 0.0) {
            const int taperY = FigureSum(yH2, Minus(l));
            // One extension line is enough here: at xK the wall's own back face already runs down
            // from yH2.
            DrawFigureLine(surface, xP, FigureSum(yH1, Minus(g)), xP, FigureSum(taperY, Minus(g)));
            room = graphics::kFigureChainStartRoom;
            side = 0;
            graphics::DrawFigureDimensionValue(surface, room, side, xK, taperY, w.taper, 1, std::nullopt, 0,
                                               kWallDimensionHeads);
        }
    }
    return 1;
}

}  // namespace abutment::figures
