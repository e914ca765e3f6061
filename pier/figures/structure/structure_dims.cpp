/*
 * Gathers what the structure figure's drawing code needs from the figure model and converts it to
 * figure positions. ReadStructureDims returns a snapshot by value, so the figure model must be
 * filled first and read again after a change. The other functions combine that snapshot with the
 * calculation model for footing levels, or with the shared figure context for scale and view
 * positions.
 */
#include "pier/figures/structure/structure_dims.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::figures {

StructureDims ReadStructureDims() {
    namespace P = StepProfile;
    const PierFigureModel& m = GetPierFigureModel();
    const CTarvoFootingShape& f = m.footingShape;
    const CTarvoStructPier& p = m.structure;
    StructureDims d;
    d.T = f.m_dThickness;
    d.F1 = f.m_dLength;
    d.F2 = f.m_dWidth;
    d.fh1 = f.m_dTop[P::H1];
    d.fh2 = f.m_dTop[P::H2];
    d.fh3 = f.m_dTop[P::H3];
    d.fL1 = f.m_dTop[P::B1];
    d.fL2 = f.m_dTop[P::B2];
    d.fL3 = f.m_dTop[P::B3];
    d.fs1 = f.m_dTop[P::S1];
    d.fs2 = f.m_dTop[P::S2];
    d.u1 = f.m_dBottom[P::H1];
    d.u2 = f.m_dBottom[P::H2];
    d.U1 = f.m_dBottom[P::B1];
    d.U2 = f.m_dBottom[P::B2];
    d.t1 = f.m_dBottom[P::S1];
    d.t2 = f.m_dBottom[P::S2];

    d.B1 = p.m_dB1;
    d.B2 = p.m_dB2;
    d.B3 = p.m_dB3;
    d.L1L = p.m_dL1L;
    d.L1R = p.m_dL1R;
    d.L2 = p.m_dL2;
    d.L3 = p.m_dL3;
    d.H = p.m_dH;
    d.H1 = p.m_dH1;
    d.H2 = p.m_dH2;
    d.HT = p.m_dHT;
    d.BT = p.m_dBT;
    d.Hb = p.m_dTotalHeight;
    d.columnBase = p.m_dColumnBaseLevel;
    d.YV = p.m_dYV;
    d.HV = p.m_dHV;
    d.HVA = p.m_dHVA;
    d.HVB = p.m_dHVB;
    d.BV = p.m_dBV;
    d.BVA = p.m_dBVA;
    d.BVB = p.m_dBVB;
    d.LV = p.m_dLV;
    d.LVA = p.m_dLVA;
    d.LVB = p.m_dLVB;

    d.Cx = m.columnOffsets[0];
    d.Cy = m.columnOffsets[1];

    const CTarvoBodyOption& o = m.bodyOption;
    // Any nonzero value means two steps; 0 is the profile with one.
    d.twoSteps = o.m_nStepCount != 0 ? 1 : 0;
    d.stepPosition = o.m_nStepPosition;
    d.stepAcross = IsFigureStepPerpendicular();
    d.topShape = o.m_nTopShape;
    d.circular = o.m_nColumnShape == 1 ? 1 : 0;
    d.hollow = o.m_bHollow != 0 ? 1 : 0;
    return d;
}

// Convert sums, not parts: at a scale of 10, 0.17 + 0.17 gives 3 as a sum but 1 + 1 = 2 in parts.
int ToFigure(double metres) { return graphics::ToCoordinate(metres * graphics::GetFigureContext().scale); }

int LineHeights(double n) { return graphics::ToCoordinate(n * graphics::GetFigureContext().lineHeight); }

int ExtensionGap() { return graphics::GetFigureContext().Mm(0.8); }

// Only the distance is turned round to start at the thin end. lowerSide is passed on unchanged, so
// the caller must choose it as seen from the thin end.
double FootingTopFromLeft(const CTarvoPCalc& model, const StructureDims& d, double fromLeft, int lowerSide) {
    return model.GetFootingDepthAt(d.FromThinEnd(fromLeft), lowerSide);
}

ColumnFaceLevels FootingTopUnderColumnFaces(const CTarvoPCalc& model, const StructureDims& d) {
    const int leftSide = d.stepAcross ? 1 : 0, rightSide = d.stepAcross ? 3 : 2;
    const bool thinLeft = d.Direction() > 0;
    // Both faces are expressed from the thin end. With F1 = 8 and edge distances of 2.5 left and
    // 3.5 right, a thin left end gives 2.5 and 4.5, a thin right end 5.5 and 3.5.
    const double left = thinLeft ? model.GetEdgeDistance(leftSide, 0) : d.F1 - model.GetEdgeDistance(leftSide, 0);
    const double right = thinLeft ? d.F1 - model.GetEdgeDistance(rightSide, 0) : model.GetEdgeDistance(rightSide, 0);
    // The column stands right of its left face and left of its right face.
    return {model.GetFootingDepthAt(left, thinLeft ? 0 : 1), model.GetFootingDepthAt(right, thinLeft ? 1 : 0)};
}

FootingEnds FootingEndsInView(const StructureDims& d, int view) {
    const double length = view == ViewAlongStep(d) ? d.F1 : d.F2;
    // View 2 shows the footing centre Cy to the right of the column centre.
    const double offset = view == 1 ? d.Cx : -d.Cy;
    const int centre = ViewCentreX(view);
    // A positive offset moves the footing left of the column centre. With a length of 8 and an
    // offset of 0.5 the ends lie 4.5 m to the left and 3.5 m to the right.
    return {centre - ToFigure(length / 2.0 + offset), centre + ToFigure(length / 2.0 - offset)};
}

int ViewCentreX(int view) {
    const graphics::FigureAnchors& a = graphics::GetFigureContext().anchors;
    return view == 1 ? a.firstViewCentre : a.secondViewCentre;
}

int ViewLeftX(int view) {
    const graphics::FigureAnchors& a = graphics::GetFigureContext().anchors;
    return view == 1 ? a.firstViewLeft : a.secondViewLeft;
}

int ViewRightX(int view) {
    const graphics::FigureAnchors& a = graphics::GetFigureContext().anchors;
    return view == 1 ? a.firstViewRight : a.secondViewRight;
}

// Positions 0 and 1 give 1, every other value gives 0.
int IsFigureStepStartOrLeft() {
    const int position = GetPierFigureModel().bodyOption.m_nStepPosition;
    return position == 0 || position == 1 ? 1 : 0;
}

}  // namespace pier::figures
