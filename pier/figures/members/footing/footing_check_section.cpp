/*
 * Draws the rectangle and bar layers of one footing check position. The position is looked up
 * first, then the section that holds its bars, and all checks are done before the surface is
 * touched, so a missing item leaves the surface as it was. Sizes and bars can come from two
 * different positions, because a shear position only refers to the bending position whose bars it
 * uses.
 */
#include "pier/figures/members/footing/footing_check_section.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/figure/footing_section_figure.h"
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

#include <vector>

namespace pier::figures {

namespace {


// The section holding the bars of a footing check position: a bending position's own; for a shear
// position that of the bending position it names (in the level-1 or the level-2 list).
const CRcBase* BarSectionOf(const CTarvoPCalc& model, CRcPosition& position, int kind, int section, int side) {
    if (kind == 0) {
        const CRcBentStArrInfo* bars = position.GetBentBarArrangement();
        return bars != nullptr ? bars->GetSection() : nullptr;
    }
    // A negative index means that the shear position names no bending position.
    const std::ptrdiff_t index = position.GetBarPositionIndex();
    if (index < 0) return nullptr;
    // Always looks among the bending positions (kind 0) of the same section and side; the last
    // argument, taken from the shear position, selects the list.
    CRcPosition* bending = calc::GetFootingCheckPosition(model, 0, section, side, index, position.GetBarPositionSide());
    const CRcBentStArrInfo* bars = bending != nullptr ? bending->GetBentBarArrangement() : nullptr;
    return bars != nullptr ? bars->GetSection() : nullptr;
}

}  // namespace

void DrawFootingCheckSectionFigure(const CTarvoPCalc& model, graphics::DrawingSurface& surface,
                                   const graphics::Rect& box, int level2, int section, int side, std::ptrdiff_t index,
                                   int kind) {
    // The lookup numbers its lists the other way round from level2: 0 for level 2 and 1 for level
    // 1.
    CRcPosition* position = calc::GetFootingCheckPosition(model, kind, section, side, index, level2 != 0 ? 0 : 1);
    if (position == nullptr) return;
    const CRcBase* bars = BarSectionOf(model, *position, kind, section, side);
    if (bars == nullptr) return;
    const double h = position->m_dH, b = position->m_dB, d = position->m_dD;
    if (!(h > 0.0) || !(b > 0.0)) return;

    const graphics::SurfaceStateKeeper keep(surface);
    const graphics::Size size = BeginMemberFigure(surface, box);
    std::vector<double> depths;
    for (int k = 0; k < bars->GetLayerCount(0); ++k) {
        const CRcSteelBarInfo* layer = bars->GetBarLayer(0, k);
        // A missing layer keeps its place in the list with depth 0, so there is one depth for each
        // layer of face 0.
        depths.push_back(layer != nullptr ? layer->GetCover() : 0.0);
    }
    graphics::DrawFootingSectionFigure(surface, size, h, b, d, depths, side, g_UnitSystem != 0 ? 1 : 0, 0.8);
}

}  // namespace pier::figures
