// Scales and positions of the column's bending and shear figures in a frame of a drawing surface,
// measured on that surface: the line height from its font, the labels from its text extents, the
// millimetre from its mapping mode.

#include "pier/model/column/pier_column_info.h"

#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/drawing_surface.h"
#include "common/model/text/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pier {

namespace {

// "%10.1f" without its leading blanks.
std::string MomentLabel(double value) { return FormatNumberTrimmed("%10.1f", value); }

}  // namespace

bool CPierColumnInfo::BeginFigure(ColumnFigureLayout& layout, graphics::DrawingSurface& surface,
                                  FigureMeasures& m) const {
    const int d = layout.direction;
    if (d != 0 && d != 1) return false;
    if (!graphics::MeasureFigure(surface, m)) return false;
    layout.unitsPerMm = m.unitsPerMm;
    layout.lineHeight = m.lineHeight;
    return graphics::LayoutFigureHeight(layout.frameTop, layout.frameBottom, m,
                                        m_momentPositions[d][0].m_dValues[CColumnMrListRoot::kHeight],
                                        layout.verticalScale, layout.yTop, layout.yBottom);
}

int CPierColumnInfo::LayoutShearFigure(ColumnFigureLayout& layout, graphics::DrawingSurface& surface) const {
    FigureMeasures m;
    if (!BeginFigure(layout, surface, m)) return 0;
    const int d = layout.direction;

    double V = 0.0;
    for (const CColumnSrListRoot& record : m_governingShear[d]) {
        if (record.m_nShearCase >= 0) V = std::max(V, record.m_dSecondValue);
    }
    if (!(V > 0.0)) return 0;
    layout.maximumShear = V;

    if (!graphics::LayoutShearDiagram(layout.frameLeft, layout.frameRight, m, V, layout.horizontalScale, layout.xLeft,
                                      layout.x0))
        return 0;
    // Ticks: four of 0.5 or five of 0.2 of the decade of the axis length.
    graphics::ChooseAxisTicks(1.2 * V, layout.marginB, layout.tickStep);
    return 1;
}

int CPierColumnInfo::MaxBarLayerCount(int direction, int kind) const {
    int most = 0;
    for (const auto& section : m_sections) {
        const CRcBase* rc = section->GetSection();
        if (rc == nullptr) continue;
        const int face = rc->HasFourFaces() != 0 ? GetColumnFaceIndex(direction, kind) : 0;
        most = std::max(most, rc->GetLayerCount(face));
    }
    return most;
}

int CPierColumnInfo::LayoutMomentSectionFigure(ColumnFigureLayout& layout, graphics::DrawingSurface& surface) const {
    FigureMeasures m;
    if (!BeginFigure(layout, surface, m)) return 0;
    const int d = layout.direction;

    const CRcBase* baseSection = m_sections.empty() ? nullptr : m_sections.front()->GetSection();
    const std::int32_t symmetric = d == 0 ? m_bSymmetricAxis : m_bSymmetricPerp;
    const bool two = baseSection != nullptr && baseSection->HasFourFaces() != 0 && symmetric == 0;
    const int layers = two ? std::max(MaxBarLayerCount(d, 0), MaxBarLayerCount(d, 1)) : MaxBarLayerCount(d, 0);
    const int B = 3 * m.m15 + graphics::ToCoordinate(1.2 * m.lineHeight * layers);

    int w[2] = {0, 0};
    double M[2] = {0.0, 0.0};
    for (int k = 0; k < (two ? 2 : 1); ++k) {
        const CColumnMrListRoot& list = m_momentPositions[d][k];
        if (list.m_nFace == -1) {
            if (!two) return 0;
        } else {
            w[k] = surface.GetTextExtent(MomentLabel(list.m_dValues[CColumnMrListRoot::kMaxCapacity])).width;
        }
        M[k] = std::fabs(list.m_dValues[CColumnMrListRoot::kMaxMoment]);
    }
    if (!(M[0] + M[1] > 0.0)) return 0;
    layout.marginA = m.m15;
    layout.marginB = m.m15;

    const int frameWidth = std::abs(layout.frameRight - layout.frameLeft);
    if (!two) {
        const int W = frameWidth - 2 * m.m25 - 3 * m.m1 - w[0] - B - m.m15;
        layout.horizontalScale = W / M[0];
        if (!(layout.horizontalScale > 0.0)) return 0;
        const int p = graphics::ToCoordinate(layout.horizontalScale * M[0]);
        const int q = (frameWidth - 3 * m.m1 - p - 2 * m.m25 - w[0] - B - m.m15) / 3;
        layout.xLeft = q + m.m25;
        layout.xAxis1 = m.m15 + q + m.m25 + B + m.m1;
        layout.x0 = w[0] + p + 2 * m.m1 + layout.xAxis1 + q;
        return 1;
    }
    const int D = frameWidth - 2 * (B + 3 * m.m1 + m.m25 + m.m15);
    const int W = D - (w[0] + w[1]);
    layout.horizontalScale = W / (M[0] + M[1]);
    if (!(layout.horizontalScale > 0.0)) return 0;
    const int p = graphics::ToCoordinate(layout.horizontalScale * (M[0] + M[1]));
    const int q = (D - p - (w[0] + w[1])) / 4;
    layout.xLeft = q + m.m25;
    layout.xAxis1 = layout.xLeft + B + m.m1 + m.m15;
    layout.x0 = graphics::ToCoordinate(M[0] * layout.horizontalScale) + 2 * m.m1 + w[0] + q + layout.xAxis1;
    layout.xEnd2 = m.m15 + graphics::ToCoordinate(M[1] * layout.horizontalScale) + 2 * m.m1 + w[1] + q + layout.x0;
    layout.xEnd2b = layout.xEnd2 + m.m25;
    return 1;
}

}  // namespace pier
