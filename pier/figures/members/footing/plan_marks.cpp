#include "pier/figures/members/footing/plan_marks.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"

#include <cmath>

namespace pier::figures {

namespace {

constexpr double kSameSpacing = 0.0001;

}  // namespace

void DrawColumnPlanShape(graphics::DrawingSurface& surface, const ColumnPlanMark& mark, double scale) {
    using graphics::ToCoordinate;
    if (mark.shape == 1) {
        graphics::DrawFigureCircle(surface, mark.centreX, mark.centreY, ToCoordinate(scale * mark.radius), 0,
                                   kFigureBlack);
        return;
    }
    const int hx = ToCoordinate(mark.widthX * scale / 2.0), hy = ToCoordinate(mark.widthY * scale / 2.0);
    DrawFigureRectangle(surface, mark.centreX - hx, mark.centreY + hy, mark.centreX + hx, mark.centreY - hy);
}

void DrawColumnPlanMark(graphics::DrawingSurface& surface, const ColumnPlanMark& mark, double scale) {
    DrawColumnPlanShape(surface, mark, scale);
    const int arm = 2 * Mm(1.0);
    graphics::DrawFigureLine(surface, mark.centreX - arm, mark.centreY, mark.centreX + arm, mark.centreY);
    graphics::DrawFigureLine(surface, mark.centreX, mark.centreY - arm, mark.centreX, mark.centreY + arm);
}

void DrawPilePlanMarks(graphics::DrawingSurface& surface, int centreX, int centreY, double scale) {
    const CTarvoPileArrangement* piles = GetPierFigureModel().pileArrangement;
    if (piles == nullptr) return;
    const graphics::Pen previous = surface.GetPen();
    const int r = graphics::ToCoordinate(piles->m_dDiameter * scale / 2.0);
    const int arm = Mm(0.75);
    for (int i = 0; i < piles->GetRowCount(0); ++i) {
        const int x = centreX + graphics::ToCoordinate(scale * piles->GetRowPosition(0, i));
        for (int j = 0; j < piles->GetRowCount(1); ++j) {
            if (piles->IsPilePresent(i, j) == 0) continue;
            const int y = centreY - graphics::ToCoordinate(scale * piles->GetRowPosition(1, j));
            surface.SetPen(OutlinePen());
            graphics::DrawFigureCircle(surface, x, y, r, 0, kFigureBlack);
            surface.SetPen(ThinPen());
            graphics::DrawFigureLine(surface, x - arm, y, x + arm, y);
            graphics::DrawFigureLine(surface, x, y - arm, x, y + arm);
        }
    }
    surface.SetPen(previous);
}

std::vector<SpacingLink> GroupSpacings(std::span<const double> points) {
    std::vector<SpacingLink> links;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double spacing = points[k + 1] - points[k];
        const bool edge = k == 0 || k + 2 == n;
        if (!edge && !links.empty()) {
            SpacingLink& last = links.back();
            const bool lastIsEdge = last.first == 0;
            if (!lastIsEdge && std::fabs(last.spacing - spacing) <= kSameSpacing) {
                ++last.count;
                continue;
            }
        }
        links.push_back({k, 1, spacing});
    }
    return links;
}

}  // namespace pier::figures
