#include "common/graphics/figure/earth_intensity_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/markup/markup_runs.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/graphics/figure/load_drawing.h"
#include "common/graphics/figure/water_level_mark.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace graphics {

namespace intensity_detail {

// The diagram's fill (red, green and blue 192).
constexpr graphics::Colour kDiagramGrey{192, 192, 192};
// The longest intensity, mm.
constexpr double kWidestIntensityMm = 30.0;
// The chain of the layers' heights stands this far right of the widest intensity, mm.
constexpr double kLayerChainMm = 26.0;
// The acting width's triangle stands this far right of the largest intensity, mm (and 3 lines more).
constexpr double kWidthTriangleMm = 29.0;
// Room the triangle leaves beside it, mm: 30 mm and 42 mm more (and 3 lines).
constexpr double kWidthTriangleRoomMm = 30.0;
constexpr double kWidthTriangleMoreRoomMm = 42.0;
// The layers' chain starts with this room, on the other side.
constexpr int kLayerChainRoom = 30000;
constexpr int kLayerChainSide = graphics::kFigureDimensionOtherSide;
// The unit of a pressure intensity (kN/m2, tf/m2).
constexpr int kPressureUnitKind = 30;
constexpr double kWaterMarkMm = 2.5;

std::string ValueText(int kind, int unitSystem, double value) {
    const char* format = nullptr;
    if (kind == kIntensityVertical) format = unitSystem == 1 ? "pv=%7.2f " : "pv=%7.3f ";
    else if (kind == kIntensityHorizontal) format = unitSystem == 1 ? "ph=%7.2f " : "ph=%7.3f ";
    else if (kind == kIntensityPassive) format = unitSystem == 1 ? "pp=%7.2f " : "pp=%7.3f ";
    else format = unitSystem == 1 ? "pa=%7.2f " : "pa=%7.3f ";
    return FormatNumber(format, value);
}

// The value with its unit from x, its top at y.
void DrawValueLabel(graphics::DrawingSurface& surface, int x, int y, const std::string& text, const std::string& unit) {
    graphics::DrawFigureText(surface, x, y, text);
    surface.MoveTo(graphics::GetFigureContext().ToSurface(FigureSum(x, TextWidth(surface, text)), y));
    graphics::DrawUnitText(surface, unit, "", 0);
}

// Logical units per unit of intensity: the widest 30 mm, and without the triangle no wider than the
// box leaves beside the values.
double IntensityScale(const std::array<double, 4>& p, int width, int lh, const EarthIntensityLook& look,
                      bool triangle) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const double m = *std::min_element(p.begin(), p.end());
    const double B = *std::max_element(p.begin(), p.end());
    const double range = m > 0.0 ? B : (B >= 0.0 ? B - m : -m);
    if (!(range > 0.0) || !std::isfinite(range)) return 1.0;
    const double widest = c.Mm(kWidestIntensityMm) / range;
    if (triangle) return widest;
    const int room = width - ToCoordinate(look.valueRoomMm * c.unitsPerMm + look.valueRoomUnits) - ToCoordinate(1.5 * lh);
    return std::min(widest, room / range);
}

// The outline and fill of the diagram: from the zero line at the top through the intensity points
// to the zero line at the bottom. A negative top (a tension zone) is only outlined down to the first
// level whose intensity is exactly zero; the rest below it is filled.
void DrawDiagram(graphics::DrawingSurface& surface, const std::array<double, 4>& p, const std::array<Point, 4>& pt,
                 int x0, int top, int bottom) {
    if (p[0] >= 0.0) {
        const Point polygon[] = {{x0, top}, pt[0], pt[1], pt[2], pt[3], {x0, bottom}};
        graphics::FillFigurePolygon(surface, polygon, kDiagramGrey);
        return;
    }
    DrawFigureLine(surface, x0, top, pt[0].x, pt[0].y);
    for (int i = 1; i < 3; ++i) {
        DrawFigureLine(surface, pt[i - 1].x, pt[i - 1].y, pt[i].x, pt[i].y);
        if (p[static_cast<std::size_t>(i)] == 0.0) {
            std::vector<Point> rest(pt.begin() + i, pt.end());
            rest.push_back({x0, bottom});
            graphics::FillFigurePolygon(surface, rest, kDiagramGrey);
            return;
        }
    }
    DrawFigureLine(surface, pt[2].x, pt[2].y, pt[3].x, pt[3].y);
    if (p[3] != 0.0) DrawFigureLine(surface, pt[3].x, pt[3].y, x0, bottom);
}

}  // namespace intensity_detail

using namespace intensity_detail;

bool DrawEarthIntensityFigure(DrawingSurface& surface, Rect& box, int unitSystem, const EarthIntensityProfile& profile,
                              int kind, const EarthIntensityLook& look, const EarthIntensityWidth& actingWidth) {
    const bool triangle = actingWidth.drawn;
    // The triangle's widths at the layer boundaries are (t2 + t3) b / c and t3 b / c.
    if (triangle && !(actingWidth.height > 0.0 && std::isfinite(actingWidth.height) && std::isfinite(actingWidth.width)))
        return false;
    const graphics::SurfaceStateKeeper keep(surface);
    graphics::FigureContext& c = graphics::GetFigureContext();
    const graphics::Size extent = PlaceFigureInBox(box);
    const int width = extent.width, height = extent.height;
    graphics::SetFigureScale(surface);
    surface.SetFont(graphics::CreateFigureFont(8.0, 0.0));
    graphics::SetFigureLineHeight(surface);
    const int lh = c.lineHeight;
    const std::array<double, 4>& p = profile.p;
    const std::array<double, 3>& h = profile.h;

    const double is = IntensityScale(p, width, lh, look, triangle);
    const double m = *std::min_element(p.begin(), p.end());
    const double v = *std::max_element(p.begin(), p.end());
    const int x0 = FigureSum(c.Mm(10.0), m < 0.0 ? ToCoordinate(-m * is) : 0);
    const double T = h[0] + h[1] + h[2];
    c.scale = T > 0.0 ? (height - 2.0 * lh) / T : 1.0;
    const double b = actingWidth.width;
    if (triangle && b > 0.0)
        c.scale = std::min(c.scale, (width - c.Mm(kWidthTriangleRoomMm) - 3.0 * lh - c.Mm(kWidthTriangleMoreRoomMm)) / b);
    const int xo = FigureSum(x0, ToCoordinate(is * v), FigureSum(c.Mm(kWidthTriangleMm), 3 * std::int64_t{lh}));
    const int y3 = lh;
    const int y2 = FigureSum(lh, ToCoordinate(h[2] * c.scale));
    const int y1 = FigureSum(lh, ToCoordinate((h[1] + h[2]) * c.scale));
    const int y0 = FigureSum(lh, ToCoordinate(T * c.scale));
    const std::array<int, 4> levels{y0, y1, y2, y3};
    std::array<Point, 4> pt{};
    int xmax = x0;
    for (std::size_t i = 0; i < 4; ++i) {
        pt[i] = {FigureSum(x0, ToCoordinate(p[i] * is)), levels[i]};
        xmax = std::max(xmax, pt[i].x);
    }

    DrawFigureLine(surface, x0, y0, x0, y3);
    const bool anyIntensity = std::any_of(p.begin(), p.end(), [](double v) { return v != 0.0; });
    if (anyIntensity) DrawDiagram(surface, p, pt, x0, y0, y3);

    // The layers' heights, in metres.
    const int xh = FigureSum(xmax, c.Mm(kLayerChainMm), ToCoordinate(1.5 * lh));
    int room = kLayerChainRoom, side = kLayerChainSide;
    const int heads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
    const int metres = graphics::kFigureValueAsGiven | graphics::kFigureValueThreeDecimals;
    for (std::size_t i = 0; i < 3; ++i)
        if (h[i] > 0.0)
            graphics::DrawFigureDimensionValue(surface, room, side, xh, levels[i + 1], h[i], 0, std::nullopt, metres, heads);

    // The acting width at the lower two layers' tops.
    if (triangle) {
        const double perHeight = b / actingWidth.height;
        int r1 = kLayerChainRoom, s1 = 0;
        if (h[1] > 0.0)
            graphics::DrawFigureDimensionValue(surface, r1, s1, xo, y1, (h[1] + h[2]) * perHeight, 1, std::nullopt, metres, 0);
        int r2 = kLayerChainRoom, s2 = 0;
        if (h[2] > 0.0)
            graphics::DrawFigureDimensionValue(surface, r2, s2, xo, y2, h[2] * perHeight, 1, std::nullopt, metres, 0);
    }

    // The values at the levels with their unit; a level too close under the one above hangs its
    // value below its line.
    const std::string unit = CUnitLabel(unitSystem, 1).GetPlainText(kPressureUnitKind);
    const int xv = FigureSum(xmax, c.Mm(0.8));
    const int hang = c.Mm(0.4);
    for (std::size_t i = 0; i < 4; ++i) {
        if (p[i] == 0.0) continue;
        if ((i == 2 && !(h[1] > 0.0)) || (i == 3 && !(h[2] > 0.0))) continue;
        const std::string text = ValueText(kind, unitSystem, p[i]);
        const int th = TextHeight(surface, text);
        const bool crowded = i > 0 && levels[i - 1] - levels[i] < th && p[i - 1] != 0.0;
        const int topY = crowded ? FigureSum(levels[i], -std::int64_t{hang}) : FigureSum(levels[i], th);
        DrawValueLabel(surface, xv, topY, text, unit);
    }

    // The acting width's triangle: its full width b at the top.
    if (triangle) {
        const int xb = FigureSum(xo, ToCoordinate(c.scale * b));
        DrawFigureLine(surface, xo, y0, xo, y3);
        DrawFigureLine(surface, xo, y3, xb, y0);
        DrawFigureLine(surface, xb, y0, xo, y0);
        int rb = kLayerChainRoom, sb = 0;
        graphics::DrawFigureDimensionValue(surface, rb, sb, xo, y0, b, 1, std::nullopt, metres, 0);
    }

    // Level lines from beside the diagram to the chain, and the boundaries across the diagram.
    const int to = FigureSum(xh, c.Mm(0.8));
    const auto from = [&](std::size_t i) { return FigureSum(p[i] < 0.0 ? x0 : pt[i].x, c.Mm(0.8)); };
    DrawFigureLine(surface, from(0), y0, to, y0);
    DrawFigureLine(surface, from(1), y1, to, y1);
    DrawFigureLine(surface, pt[1].x, y1, x0, y1);
    if (y2 < y1) {
        DrawFigureLine(surface, from(2), y2, to, y2);
        DrawFigureLine(surface, pt[2].x, y2, x0, y2);
    }
    if (y3 < y2) DrawFigureLine(surface, from(3), y3, to, y3);

    if (profile.water > 0.0 && profile.water < T) {
        const int yw = FigureSum(lh, ToCoordinate(profile.water * c.scale));
        DrawWaterLevelMark(surface, c.Mm(5.0), yw, kWaterMarkMm);
        DrawFigureLine(surface, 0, yw, x0, yw);
    }
    return true;
}

}  // namespace graphics
