/*
 * Draws the wall's shear figure from a finished layout and supplies the frame setup, level and
 * height tick helpers that the bending figure also uses. A figure first tests the layout, then
 * keeps the surface state, and only then moves the shared figure context to the frame. From there
 * y grows upward from the frame's bottom, and a height in the wall becomes the base level plus
 * height times vertical scale. In the shear figure the filled capacity areas come first, the
 * acting shear is drawn over them, and ticks and bar ranges follow, so the fills cannot hide them.
 */
#include "abutment/figures/members/wall_result_figures.h"

#include "abutment/model/wall/wall_info.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_measures.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/member_diagram_axis.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/text/text_format.h"
#include "platform/core/checked_integer.h"

#include <cmath>
#include <optional>
#include <string>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace abutment::figures {

namespace {

// The height is taken from the front face's bending list and stands for the whole wall, in the
// shear figure too.
double CheckedWallHeight(const CAbutTWallInfo& wall) { return wall.m_bending[0].m_dCheckedHeight; }

}  // namespace

// Callers add scaled heights to the base, so the base has to be the lower y. Taking minimum and
// maximum makes the result the same whichever of the two layout values is larger.
WallFigureLevels WallLevelsOf(const CWallDiagramLayout& layout) {
    return {std::min(layout.yTop, layout.yBase), std::max(layout.yTop, layout.yBase)};
}

// To be called before BeginWallResultFigure, so that a rejected wall leaves surface and context
// untouched. The positive tests also fail for NaN.
bool WallResultLayoutUsable(const CAbutTWallInfo& wall, const CWallDiagramLayout& layout) {
    const double H = CheckedWallHeight(wall);
    return layout.horizontalScale > 0.0 && std::isfinite(layout.horizontalScale) && layout.verticalScale > 0.0 &&
           std::isfinite(layout.verticalScale) && H > 0.0 && std::isfinite(H);
}

// Changes the text background and the shared context without restoring them, so the caller must
// already hold a SurfaceStateKeeper for the surface. No font is selected here.
void BeginWallResultFigure(graphics::DrawingSurface& surface, const CWallDiagramLayout& layout) {
    graphics::FigureContext& c = graphics::GetFigureContext();
    graphics::SetFigureScale(surface);
    c.offsetX = layout.left;
    c.offsetY = layout.top;
    c.originX = 0;
    // Puts the origin at the frame's bottom: top 100 and bottom 900 give 800 times the y sign. The
    // subtraction is done in 64 bits because the difference of two ints can overflow an int.
    c.originY = graphics::SaturateCoordinate((std::int64_t{layout.bottom} - layout.top) * c.ySign);
    surface.SetTextBackground(std::nullopt);
    graphics::SetFigureLineHeight(surface);
}

void DrawWallHeightTicks(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                         const CWallDiagramLayout& layout) {
    const WallFigureLevels levels = WallLevelsOf(layout);
    graphics::DrawMemberHeightTicks(surface, layout.xAxis, 0, std::abs(layout.bottom - layout.top), levels.base,
                                    layout.verticalScale, CheckedWallHeight(wall));
}

// Collects the ranges in stored order, each with its start only; the wall height is handed over
// beside the list.
void DrawWallShearBarRanges(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                            const CWallDiagramLayout& layout) {
    std::vector<graphics::MemberBarRange> ranges;
    for (std::size_t i = 0; i < wall.GetShearBarRangeCount(); ++i) {
        const CRcShearStArrInfo* range = wall.GetShearBarRange(static_cast<std::ptrdiff_t>(i));
        if (range == nullptr) continue;
        // The first range starts at the base whatever its stored start.
        ranges.push_back({ranges.empty() ? 0.0 : range->m_dStoredValue, range->m_strBarName, range->m_nSets,
                          range->m_dSpacing});
    }
    graphics::DrawMemberBarRanges(surface, ranges, CheckedWallHeight(wall), layout.x[0], layout.xAxis,
                                  WallLevelsOf(layout).base, layout.verticalScale);
}

int DrawWallBaseShearFigure(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                            const CWallDiagramLayout& layout) {
    const double H = CheckedWallHeight(wall);
    if (!WallResultLayoutUsable(wall, layout)) return 0;
    const graphics::SurfaceStateKeeper keep(surface);
    BeginWallResultFigure(surface, layout);
    graphics::FigureContext& c = graphics::GetFigureContext();

    const int width = std::abs(layout.right - layout.left);
    const int lh = layout.lineHeight, u1 = c.Mm(1.0);
    const int axis = layout.xAxis, labelX = layout.x[0];
    const WallFigureLevels levels = WallLevelsOf(layout);
    const auto Y = [&](double h) { return levels.base + graphics::ToCoordinate(h * layout.verticalScale); };
    const graphics::Pen black{};
    graphics::Pen red{};
    red.colour = graphics::Colour{255, 0, 0};

    surface.SetPen(black);
    graphics::DrawFigureLine(surface, 0, levels.top, width, levels.top);
    graphics::DrawFigureLine(surface, 0, levels.base, width, levels.base);
    graphics::DrawFigureTextInBox(surface, {labelX, levels.top + lh + u1 / 2}, {10, lh}, "橋座", 0);
    graphics::DrawFigureTextInBox(surface, {labelX, levels.base - u1}, {10, lh}, "壁基部", 0);
    // Text boxes hang down from their top, so the face names begin 5 units below the base label.
    // With the base at 100, lh = 20 and u1 = 10, the label takes 90 to 70 and the names start at
    // 65.
    const int nameTop = levels.base - lh - u1 - 5;
    graphics::DrawFigureTextInBox(surface, {axis - u1 - 10, nameTop}, {10, lh}, "前面側", 2);
    graphics::DrawFigureTextInBox(surface, {axis + u1, nameTop}, {10, lh}, "背面側", 0);

    for (int face = 0; face < 2; ++face) {
        const CWallSrListRoot& governing = wall.m_governingShear[static_cast<std::size_t>(face)];
        // A negative index means the face has no governing case. Such a face is skipped, and the
        // other one is still drawn.
        const CWallShearCaseInfo* shearCase =
            governing.m_nShearCase >= 0 ? wall.GetShearCase(governing.m_nShearCase) : nullptr;
        if (shearCase == nullptr) continue;
        const int e = face == 0 ? -1 : 1;
        // Positive values run away from the axis, to the left for the front face and to the right
        // for the back. With the axis at 300 and a scale of 0.5, a value of 200 lies at x = 200 or
        // x = 400.
        const auto X = [&](double value) { return axis + e * graphics::ToCoordinate(value * layout.horizontalScale); };
        // The order matters: the area of m_dSc is filled second, so it stays visible on top of the
        // total capacity.
        for (const int which : {0, 1}) {
            // The outline starts on the axis at the base and ends on it at the top, so its closing
            // side runs along the axis. The points are used in stored order without sorting;
            // heights out of order would make the outline cross itself.
            std::vector<graphics::Point> area{{axis, levels.base}};
            for (std::size_t i = 0; i < shearCase->GetCount(); ++i) {
                const CRcBeamShearResult* at = shearCase->GetShearResult(static_cast<std::ptrdiff_t>(i));
                const CWallPositionBase* position = shearCase->GetPosition(static_cast<std::ptrdiff_t>(i));
                if (at == nullptr || position == nullptr) continue;
                area.push_back({X(which == 0 ? at->m_dCapacityTotal : at->m_dSc), Y(position->m_dHeight)});
            }
            area.push_back({axis, levels.top});
            surface.SetPen(black);
            graphics::FillFigurePolygon(surface, area,
                                        which == 0 ? graphics::Colour{96, 255, 96} : graphics::Colour{192, 255, 255});
        }
        surface.SetPen(red);
        // Empty until the first usable point, which only starts the line. An entry without result
        // or position is bridged by joining its neighbours.
        std::optional<graphics::Point> previous;
        for (std::size_t i = 0; i < shearCase->GetCount(); ++i) {
            const CRcBeamShearResult* at = shearCase->GetShearResult(static_cast<std::ptrdiff_t>(i));
            const CWallPositionBase* position = shearCase->GetPosition(static_cast<std::ptrdiff_t>(i));
            if (at == nullptr || position == nullptr) continue;
            // The magnitude is plotted, so a negative shear still falls on its own face's side and
            // can be compared with the capacity areas.
            const graphics::Point p{X(std::fabs(at->GetShear())), Y(position->m_dHeight)};
            if (previous) graphics::DrawFigureLine(surface, previous->x, previous->y, p.x, p.y);
            previous = p;
        }
    }

    surface.SetPen(black);
    graphics::DrawMemberHeightTicks(surface, axis, 0, std::abs(layout.bottom - layout.top), levels.base,
                                    layout.verticalScale, H);
    const double step = layout.tickStep, largest = layout.valueMax;
    if (step > 0.0 && std::isfinite(step) && std::isfinite(largest) && largest > 0.0) {
        // The small addend keeps a last tick that rounding would lose: 0.3 / 0.1 comes out just
        // below 3 in doubles and would otherwise give 2.
        const int count = platform::FloorToInteger<int>(largest / step + 1e-9);
        // In this figure textGap2 is the number of ticks from one label to the next. With 5 and a
        // step of 100 the labels read 500, 1000 and so on. The lower bound of 1 prevents a
        // remainder by zero.
        const int every = std::max(1, layout.textGap2);
        // Counts steps from the axis, so the first offset is taken as one step and the axis itself
        // gets no label.
        int k = 1;
        for (const int offset : graphics::TickPositions(0, step * layout.horizontalScale, graphics::kCoordinateLimit, count)) {
            const bool labelled = k % every == 0;
            const int half = labelled ? c.Mm(1.5) : c.Mm(0.8);
            for (const int y : {levels.base, levels.top})
                for (const int x : {axis - offset, axis + offset}) graphics::DrawFigureLine(surface, x, y - half, x, y + half);
            if (labelled) {
                const std::string text = FormatNumberTrimmed("%10.0f", k * step);
                // Both sides get the same positive text, since the scale shows magnitudes. The box
                // is 100 wide and starts 50 left of the tick, which centres the text on it.
                for (const int x : {axis - offset, axis + offset})
                    graphics::DrawFigureTextInBox(surface, {x - 50, levels.base - c.Mm(1.5)}, {100, lh}, text, 1);
            }
            ++k;
        }
    }
    DrawWallShearBarRanges(surface, wall, layout);
    return 1;
}

}  // namespace abutment::figures
