/*
 * Draws the axis of a member diagram and the shear-bar ranges beside it, turning heights in metres
 * into figure y with one signed units-per-metre factor. The two functions share no state and can
 * run in either order, but their drawings line up only when both get the same axisX, baseY and
 * unitsPerMetre. Both take their millimetre sizes from the current figure context and select no
 * pen or font themselves.
 */
#include "common/graphics/figure/member_diagram_axis.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_measures.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "platform/core/checked_integer.h"

#include <cmath>
#include <cstdio>

namespace graphics {

void DrawMemberHeightTicks(DrawingSurface& surface, int axisX, int lineFrom, int lineTo, int baseY,
                           double unitsPerMetre, double memberHeight) {
    DrawFigureLine(surface, axisX, lineFrom, axisX, lineTo);
    // Written as !(h > 1.0) so that a NaN height also leaves here, before it is converted to an
    // integer.
    if (!(memberHeight > 1.0) || !std::isfinite(memberHeight) || !std::isfinite(unitsPerMetre)) return;
    // The ceiling less one keeps a tick off the very top: 5.0 m gives 4 ticks, 5.2 m gives 5.
    const int count = platform::CeilToInteger<int>(memberHeight) - 1;
    const double spacing = std::fabs(unitsPerMetre);
    const int direction = unitsPerMetre < 0.0 ? -1 : 1;
    const FigureContext& context = GetFigureContext();
    int k = 1;
    for (const int t : TickPositions(0, spacing, ToCoordinate(memberHeight * spacing) + 1, count)) {
        const int half = k++ % 5 == 0 ? context.Mm(1.5) : context.Mm(0.8);
        const int y = baseY + direction * t;
        DrawFigureLine(surface, axisX - half, y, axisX + half, y);
    }
}

void DrawMemberBarRanges(DrawingSurface& surface, const std::vector<MemberBarRange>& ranges, double memberHeight,
                         int labelX, int axisX, int baseY, double unitsPerMetre) {
    const FigureContext& context = GetFigureContext();
    const auto Y = [&](double h) { return baseY + ToCoordinate(h * unitsPerMetre); };
    const char* spacingFormat = g_UnitSystem != 0 ? "%10.1fmm" : "%10.2fcm";
    const int gap = context.Mm(0.8);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const MemberBarRange& range = ranges[i];
        const bool last = i + 1 == ranges.size();
        // The ranges must come in rising order: starts 0 and 2 under a height of 5 give lengths of
        // 2000 and 3000 mm.
        const double to = last ? memberHeight : ranges[i + 1].start;
        if (!last) DrawFigureLine(surface, labelX - gap, Y(to), axisX - gap, Y(to));
        DrawFigureDimension(surface, {labelX, Y(range.start)}, Y(to) - Y(range.start),
                            FormatNumberTrimmed("%10.0f", (to - range.start) * 1000.0), 0,
                            kFigureDimensionHeadAtStart | kFigureDimensionHeadAtEnd);
        char sets[32];
        std::snprintf(sets, sizeof sets, "%d本@", range.sets);
        const std::string label = range.barName + "-" + sets + FormatNumberTrimmed(spacingFormat, range.spacing);
        DrawFigureDimension(surface, {labelX, Y(range.start)}, Y(to) - Y(range.start), label, 0,
                            kFigureDimensionTextOnly | kFigureDimensionOtherSide);
    }
}

}  // namespace graphics
