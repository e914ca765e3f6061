// The layouts of the wall's two result diagrams (the resisting-moment diagram of both faces and the
// shear-capacity diagram), measured on the surface they are drawn on.

#include "abutment/model/wall/wall_info.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/graphics/figure/figure_measures.h"
#include "common/model/text/text_format.h"
#include "platform/core/checked_integer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace abutment {

namespace {

int TruncWall(double v) { return platform::TruncateToInteger<int>(v); }

// The steps both diagrams begin with: the measures and the wall's checked height in the frame.
bool BeginWallDiagram(graphics::DrawingSurface& surface, const CWallMrListRoot& face0, CWallDiagramLayout& layout,
                      graphics::FigureMeasures& m) {
    if (!graphics::MeasureFigure(surface, m)) return false;
    layout.unitsPerMm = m.unitsPerMm;
    layout.lineHeight = m.lineHeight;
    // A height so small that the scale overflows lays out nothing, as a height of 0.
    return graphics::LayoutFigureHeight(layout.top, layout.bottom, m, face0.m_dCheckedHeight, layout.verticalScale,
                                        layout.yTop, layout.yBase) &&
           std::isfinite(layout.verticalScale);
}

}  // namespace

// Fixed widths come off the frame first, and the two faces share the remainder: face 0 to the left
// of the axis, face 1 to the right. The caller must have set left and right. On a return of 0 the
// layout may be partly filled and must not be drawn from.
int CAbutTWallInfo::LayoutResistMomentDiagram(graphics::DrawingSurface& surface, CWallDiagramLayout& layout) const {
    graphics::FigureMeasures m;
    if (!BeginWallDiagram(surface, m_bending[0], layout, m)) return 0;
    const int L = m.lineHeight, b = m.m15, g = m.m25, u = m.m1;

    int tw[2] = {0, 0};
    // A negative governing case means the face has no value to print, so no room is kept for its
    // text.
    for (std::size_t f = 0; f < 2; ++f) {
        if (m_bending[f].m_nGoverningCase >= 0)
            tw[f] = surface.GetTextExtent(FormatNumberTrimmed("%10.1f", m_bending[f].m_dMaxResisting)).width;
    }
    const double max0 = std::fabs(m_bending[0].m_dDiagramMax);
    const double max1 = std::fabs(m_bending[1].m_dDiagramMax);
    const double S = max0 + max1;
    // Stops before the division by S below; the negated test also catches NaN.
    if (!(S > 0.0)) return 0;

    layout.textGap = 2 * b;
    layout.textGap2 = b + TruncWall(3.6 * L);
    const int V = u + 2 * layout.textGap2 + b;
    const int width = std::abs(layout.right - layout.left);
    const int rest = width - 4 * u - 2 * V - (tw[0] + tw[1]) - u - 2 * g - 2 * b;
    // One scale serves both faces, so their lengths can be compared: with maxima of 600 and 400
    // and a rest of 500 it is 0.5, giving 300 units left and 200 right.
    layout.horizontalScale = rest / S;
    // A frame too narrow for the texts makes rest zero or negative, and a tiny S can make the
    // scale infinite.
    if (!(layout.horizontalScale > 0.0) || !std::isfinite(layout.horizontalScale)) return 0;

    const int x0 = g + (rest - TruncWall(layout.horizontalScale * S)) / 4;
    const int x1 = x0 + V + b;
    // The axis lies past x1 by face 0's length, two small gaps and its text width; x3 repeats this
    // for face 1.
    layout.xAxis = x1 + TruncWall(layout.horizontalScale * max0) + 2 * u + tw[0];
    const int x3 = b + layout.xAxis + TruncWall(layout.horizontalScale * max1) + 2 * u + tw[1];
    layout.x = {x0, x1, x3, x3 + g};
    return 1;
}

int CAbutTWallInfo::LayoutShearCapacityDiagram(graphics::DrawingSurface& surface, CWallDiagramLayout& layout) const {
    graphics::FigureMeasures m;
    if (!BeginWallDiagram(surface, m_bending[0], layout, m)) return 0;
    double M = 0.0;
    for (const CWallSrListRoot& record : m_governingShear) {
        // Records without a shear case are left out; M stays 0 when none counts, and the layout is
        // then refused.
        if (record.m_nShearCase >= 0) M = std::max(M, record.m_dDiagramMax);
    }
    if (!(M > 0.0)) return 0;
    layout.valueMax = M;
    if (!graphics::LayoutShearDiagram(layout.left, layout.right, m, M, layout.horizontalScale, layout.x[0],
                                      layout.xAxis) ||
        !std::isfinite(layout.horizontalScale))
        return 0;
    // Ticks are chosen for a range a fifth beyond the largest value: 500 gives 600.
    graphics::ChooseAxisTicks(1.2 * M, layout.textGap2, layout.tickStep);
    return 1;
}

}  // namespace abutment
