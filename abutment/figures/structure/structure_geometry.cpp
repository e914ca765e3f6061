/*
 * Turns the shared figure model's wall and footing into one plain struct, then measures from it
 * the rectangle that the fit scales into its box. The struct is a snapshot: a change to the figure
 * model after the read doesn't reach it. Measuring uses only the struct, while the pile depth goes
 * back to the figure model.
 */
#include "abutment/figures/structure/structure_geometry.h"

#include "abutment/figures/figure_model.h"

#include <algorithm>

namespace abutment::figures {

AbutmentFigureGeometry ReadFigureGeometry() {
    namespace P = StepProfile;
    const AbutmentFigureModel& m = GetAbutmentFigureModel();
    AbutmentFigureGeometry g;
    g.xOffset = m.wallOffsets[0];
    g.yOffset = m.wallOffsets[1];
    g.T = m.footing.m_dThickness;
    g.B = m.footing.m_dLength;
    g.LF = m.footing.m_dWidth;
    const CTarvoStructWall& w = m.wall;
    g.H = w.m_dH;
    g.HP = w.m_dHP;
    g.BP = w.m_dBP;
    g.BS = w.m_dBS;
    g.BW = w.m_dBW;
    g.LW = w.m_dLW;
    g.H1 = w.m_dH1;
    g.H2 = w.m_dH2;
    g.taper = w.m_dThicknessDifference;
    g.wallHeight = w.m_dHw;
    g.wallBase = w.m_dFootingTopLevel;
    g.twoSteps = m.bodyOption.m_nStepCount != 0;
    g.tapered = m.bodyOption.m_nWallThickness != 0;
    g.stepOption = m.bodyOption.m_nStepPosition;
    // Decides which axis B lies on: with option 1 or 3 FootingY() returns B and FootingX() returns
    // LF, otherwise the reverse.
    g.stepAcross = g.stepOption == 1 || g.stepOption == 3;
    g.abutmentSide = m.bodyOption.m_nAbutmentSide;
    const auto& top = m.footing.m_dTop;
    const auto& bottom = m.footing.m_dBottom;
    g.HA[0] = top[P::H1];
    g.HA[1] = top[P::H2];
    g.BA[0] = top[P::B1];
    g.BA[1] = top[P::B2];
    g.SA[0] = top[P::S1];
    g.HB[0] = bottom[P::H1];
    g.BB[0] = bottom[P::B1];
    g.SB[0] = bottom[P::S1];
    // With one step these entries stay 0, whatever the model holds for the second step.
    if (g.twoSteps) {
        g.HA[2] = top[P::H3];
        g.BA[2] = top[P::B3];
        g.SA[1] = top[P::S2];
        g.HB[1] = bottom[P::H2];
        g.BB[1] = bottom[P::B2];
        g.SB[1] = bottom[P::S2];
    }
    return g;
}

FigureExtents MeasureFigureExtents(const AbutmentFigureGeometry& g, bool wallAlone) {
    FigureExtents e;
    e.xmin = g.xOffset - g.BW / 2.0;
    e.xmax = g.xOffset + g.BW / 2.0;
    // The wall centre lies at −yOffset, so yOffset 0.5 with LW 8 gives −4.5 to 3.5.
    e.ymin = -g.yOffset - g.LW / 2.0;
    e.ymax = g.LW / 2.0 - g.yOffset;
    if (wallAlone) return e;
    // Each end takes the farther of wall and footing, so a wall overhanging the footing still
    // fits.
    e.xmin = std::min(e.xmin, -g.FootingX() / 2.0);
    e.xmax = std::max(e.xmax, g.FootingX() / 2.0);
    e.ymin = std::min(e.ymin, -g.FootingY() / 2.0);
    e.ymax = std::max(e.ymax, g.FootingY() / 2.0);
    return e;
}

double FigurePileDepth() {
    const AbutmentFigureModel& m = GetAbutmentFigureModel();
    if (m.foundationType != 1) return 0.0;
    return 2.0 * m.pileDrawings[0].m_dDiameter;
}

}  // namespace abutment::figures
