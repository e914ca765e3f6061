#include "abutment/figures/members/wall_result_figures.h"

#include "abutment/model/wall/wall_info.h"
#include "common/graphics/figure/member_diagram_axis.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace abutment::figures {

namespace {

double CheckedWallHeight(const CAbutTWallInfo& wall) { return wall.m_bending[0].m_dCheckedHeight; }

}  // namespace

WallFigureLevels WallLevelsOf(const CWallDiagramLayout& layout) {
    return {std::min(layout.yTop, layout.yBase), std::max(layout.yTop, layout.yBase)};
}

void DrawWallHeightTicks(graphics::DrawingSurface& surface, const CAbutTWallInfo& wall,
                         const CWallDiagramLayout& layout) {
    const WallFigureLevels levels = WallLevelsOf(layout);
    graphics::DrawMemberHeightTicks(surface, layout.xAxis, 0, std::abs(layout.bottom - layout.top), levels.base,
                                    layout.verticalScale, CheckedWallHeight(wall));
}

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

}  // namespace abutment::figures
