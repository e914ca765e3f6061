#include "pier/figures/loads/earth_intensity_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/markup/markup_runs.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "pier/figures/loads/load_drawing.h"
#include "pier/figures/structure/ground_water.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pier::figures {

namespace intensity_detail {

using graphics::DrawFigureLine;
using graphics::Point;
using graphics::ToCoordinate;

// The diagram's fill (red, green and blue 192).
constexpr graphics::Colour kDiagramGrey{192, 192, 192};
// The longest intensity, mm.
constexpr double kWidestIntensityMm = 30.0;
// Room right of the diagram for the values, mm (and 10 units more).
constexpr double kValueRoomMm = 26.0;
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
    else format = unitSystem == 1 ? "pa=%7.2f " : "pa=%7.3f ";
    return FormatNumber(format, value);
}

// The value with its unit from x, its top at y.
void DrawValueLabel(graphics::DrawingSurface& surface, int x, int y, const std::string& text, const std::string& unit) {
    graphics::DrawFigureText(surface, x, y, text);
    surface.MoveTo(graphics::GetFigureContext().ToSurface(FigureSum(x, TextWidth(surface, text)), y));
    graphics::DrawUnitText(surface, unit, "", 0);
}

double IntensityScale(const std::array<double, 4>& p, int width, int lh) {
    const graphics::FigureContext& c = graphics::GetFigureContext();
    const double m = *std::min_element(p.begin(), p.end());
    const double B = *std::max_element(p.begin(), p.end());
    const double range = m > 0.0 ? B : (B >= 0.0 ? B - m : -m);
    if (!(range > 0.0)) return 1.0;
    const int room = width - ToCoordinate(kValueRoomMm * c.unitsPerMm + 10.0) - ToCoordinate(1.5 * lh);
    return std::min(c.Mm(kWidestIntensityMm) / range, room / range);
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

void DrawEarthPressureFigure(graphics::DrawingSurface& surface, graphics::Rect& box, int unitSystem,
                             const EarthIntensityProfile& profile, int kind) {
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

    const double is = IntensityScale(p, width, lh);
    const double m = *std::min_element(p.begin(), p.end());
    const int x0 = FigureSum(c.Mm(10.0), m < 0.0 ? ToCoordinate(-m * is) : 0);
    const double T = h[0] + h[1] + h[2];
    c.scale = T > 0.0 ? (height - 2.0 * lh) / T : 1.0;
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
    const int xh = FigureSum(xmax, c.Mm(kValueRoomMm), ToCoordinate(1.5 * lh));
    int room = kLayerChainRoom, side = kLayerChainSide;
    const int heads = graphics::kFigureDimensionHeadAtStart | graphics::kFigureDimensionHeadAtEnd;
    const int metres = graphics::kFigureValueAsGiven | graphics::kFigureValueThreeDecimals;
    for (std::size_t i = 0; i < 3; ++i)
        if (h[i] > 0.0)
            graphics::DrawFigureDimensionValue(surface, room, side, xh, levels[i + 1], h[i], 0, std::nullopt, metres, heads);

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
}

}  // namespace pier::figures
