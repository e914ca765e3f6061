/*
 * Draws the column and the pile arrangement as seen from above. Callers pass the centre in figure
 * coordinates and a scale for the sizes. The pile functions take the arrangement from the pier
 * figure model, which must therefore be loaded first, and hand it to the shared graphics code as a
 * flat plan record.
 */
#include "pier/figures/members/footing/plan_marks.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/figure/figure_primitives.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/members/member_frame.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"


namespace pier::figures {

void DrawColumnPlanShape(graphics::DrawingSurface& surface, const ColumnPlanMark& mark, double scale) {
    using graphics::ToCoordinate;
    if (mark.shape == 1) {
        graphics::DrawFigureCircle(surface, mark.centreX, mark.centreY, ToCoordinate(scale * mark.radius), 0,
                                   kFigureBlack);
        return;
    }
    // The half widths are converted once and used on both sides, so the rectangle stays
    // symmetrical about the centre whatever the conversion does to fractions.
    const int hx = ToCoordinate(mark.widthX * scale / 2.0), hy = ToCoordinate(mark.widthY * scale / 2.0);
    DrawFigureRectangle(surface, mark.centreX - hx, mark.centreY + hy, mark.centreX + hx, mark.centreY - hy);
}

void DrawColumnPlanMark(graphics::DrawingSurface& surface, const ColumnPlanMark& mark, double scale) {
    DrawColumnPlanShape(surface, mark, scale);
    const int arm = 2 * Mm(1.0);
    graphics::DrawFigureLine(surface, mark.centreX - arm, mark.centreY, mark.centreX + arm, mark.centreY);
    graphics::DrawFigureLine(surface, mark.centreX, mark.centreY - arm, mark.centreX, mark.centreY + arm);
}

graphics::PilePlan PierPilePlan() {
    graphics::PilePlan plan;
    const CTarvoPileArrangement* piles = GetPierFigureModel().pileArrangement;
    if (piles == nullptr) return plan;
    for (int i = 0; i < piles->GetRowCount(0); ++i) plan.rowsX.push_back(piles->GetRowPosition(0, i));
    for (int j = 0; j < piles->GetRowCount(1); ++j) plan.rowsY.push_back(piles->GetRowPosition(1, j));
    // The flags lie in one flat list with the axis 1 index running fastest, matching rowsX and
    // rowsY: with 3 by 2 rows, pile (2, 1) is entry 2 * 2 + 1 = 5.
    for (int i = 0; i < piles->GetRowCount(0); ++i)
        for (int j = 0; j < piles->GetRowCount(1); ++j) plan.present.push_back(piles->IsPilePresent(i, j) != 0 ? 1 : 0);
    plan.diameter = piles->m_dDiameter;
    plan.spanX = piles->GetSpan(0);
    plan.spanY = piles->GetSpan(1);
    return plan;
}

void DrawPilePlanMarks(graphics::DrawingSurface& surface, int centreX, int centreY, double scale) {
    if (GetPierFigureModel().pileArrangement == nullptr) return;
    graphics::DrawPilePlanMarks(surface, PierPilePlan(), centreX, centreY, scale);
}

}  // namespace pier::figures
