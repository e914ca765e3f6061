#include "pier/figures/members/footing/footing_check_section.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"

#include <algorithm>
#include <optional>

namespace pier::figures {

namespace {

using graphics::DrawFigureLine;
using graphics::ToCoordinate;


// The section holding the bars of a footing check position: a bending position's own; for a shear
// position that of the bending position it names (in the level-1 or the level-2 list).
const CRcBase* BarSectionOf(const CTarvoPCalc& model, CRcPosition& position, int kind, int section, int side) {
    if (kind == 0) {
        const CRcBentStArrInfo* bars = position.GetBentBarArrangement();
        return bars != nullptr ? bars->GetSection() : nullptr;
    }
    const std::ptrdiff_t index = position.GetBarPositionIndex();
    if (index < 0) return nullptr;
    CRcPosition* bending = calc::GetFootingCheckPosition(model, 0, section, side, index, position.GetBarPositionSide());
    const CRcBentStArrInfo* bars = bending != nullptr ? bending->GetBentBarArrangement() : nullptr;
    return bars != nullptr ? bars->GetSection() : nullptr;
}

}  // namespace

void DrawFootingCheckSectionFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface,
                                   const graphics::Rect& box, int level2, int section, int side, std::ptrdiff_t index,
                                   int kind) {
    CRcPosition* position = calc::GetFootingCheckPosition(model, kind, section, side, index, level2 != 0 ? 0 : 1);
    if (position == nullptr) return;
    const CRcBase* bars = BarSectionOf(model, *position, kind, section, side);
    if (bars == nullptr) return;
    const double h = position->m_dH, b = position->m_dB, d = position->m_dD;
    if (!(h > 0.0) || !(b > 0.0)) return;

    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, box);
    const int lh = graphics::GetFigureContext().lineHeight;
    const int a = ToCoordinate(1.5 * lh);
    const char* format = g_UnitSystem != 0 ? "%10.0f" : "%10.1f";
    const int formatFlags = g_UnitSystem != 0 ? 9 : 12;
    const double s = std::min((size.height - Mm(2.0) - a) / h, (size.width - Mm(6.0) - ToCoordinate(3.5 * lh)) / b);
    if (!(s > 0.0)) return;
    graphics::GetFigureContext().scale = s;
    const int y0 = Mm(1.0) + a;
    const int x0 = lh + (size.width - ToCoordinate(b * s) - Mm(6.0) - ToCoordinate(3.5 * lh)) / 2 + Mm(5.0);
    const int x1 = x0 + ToCoordinate(b * s), y1 = y0 + ToCoordinate(h * s);

    surface.SetPen(OutlinePen());
    DrawFigureRectangle(surface, x0, y0, x1, y1);
    for (int k = 0; k < bars->GetLayerCount(0); ++k) {
        const CRcSteelBarInfo* layer = bars->GetBarLayer(0, k);
        const double depth = layer != nullptr ? layer->GetCover() : 0.0;
        const int y = side != 0 ? y0 + ToCoordinate(depth * s) : y0 + ToCoordinate((h - depth) * s);
        DrawFigureLine(surface, x0 + Mm(2.0), y, x1 - Mm(2.0), y);
    }

    surface.SetPen(ThinPen());
    const double lower = side != 0 ? h - d : d, upper = side != 0 ? d : h - d;
    const int gap = Mm(0.8);
    for (const int y : {y0, y0 + ToCoordinate(lower * s), y1}) DrawFigureLine(surface, x1 + gap, y, x1 + gap + a, y);
    int free = graphics::kFigureChainStartRoom, textSide = 0;
    const int xChain = x1 + a;
    if (lower > 0.001)
        graphics::DrawFigureDimensionValue(surface, free, textSide, xChain, y0, lower, 0, std::nullopt, formatFlags,
                                           kBothHeads);
    if (upper > 0.001)
        graphics::DrawFigureDimensionValue(surface, free, textSide, xChain, y0 + ToCoordinate(lower * s), upper, 0,
                                           std::nullopt, formatFlags, kBothHeads);

    for (const int y : {y0, y1}) DrawFigureLine(surface, x0 - Mm(5.8), y, x0 - gap, y);
    graphics::DrawFigureDimension(surface, {x0 - Mm(5.0), y0}, y1 - y0, FormatNumberTrimmed(format, h), 0, kBothHeads);
    for (const int x : {x0, x1}) DrawFigureLine(surface, x, y0 - gap, x, y0 - gap - a);
    graphics::DrawFigureDimension(surface, {x0, y0 - gap - a}, x1 - x0, FormatNumberTrimmed(format, b), 1, kBothHeads);
}

}  // namespace pier::figures
