#pragma once
// The names the structure figure draws with: the pier's dimensions, the footing's step profiles, the
// column offsets and the shape choices, read from the copies that LoadFigureModel took (figure_model.h),
// and the few measures that every part of the figure shares (structure lengths to figure units, line
// heights, the gap of the extension lines). Lengths in metres; figure coordinates as figure_context.h.
//
// The footing steps from its thin end (where its top is lowest and its underside lowest too) towards
// the other end. Step position 0 puts the thin end on the start side, 1 on the left side, 2 on the end
// side, 3 on the right side; 0 and 2 step along the bridge axis (the steps show in view 1, whose
// horizontal axis is the bridge axis), 1 and 3 across it (they show in view 2). In both views x grows
// towards the end side or the right side, so the profile runs to the right from a thin end on the
// start or left side and to the left from one on the end or right side.

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

struct StructureDims {
    // Footing: total thickness, length along the step direction, width across it.
    double T = 0.0, F1 = 0.0, F2 = 0.0;
    // Its top from the thin end: thickness there, the rises of the two steps, the level parts (at the
    // thin end, between the slopes, after the second slope) and the slopes' lengths.
    double fh1 = 0.0, fh2 = 0.0, fh3 = 0.0, fL1 = 0.0, fL2 = 0.0, fL3 = 0.0, fs1 = 0.0, fs2 = 0.0;
    // Its underside: the rises of its two steps, the level parts after them and the slopes' lengths.
    double u1 = 0.0, u2 = 0.0, U1 = 0.0, U2 = 0.0, t1 = 0.0, t2 = 0.0;

    // The pier: cap-beam widths along the bridge axis (top, underside at the column) and the column's
    // (its diameter D for a circular column); the beam's lengths left and right of the column centre,
    // its underside at the column and the column's width across the bridge axis; the pier height, the
    // beam's depth at its ends and the haunch; the protruding part of the beam top; the heights of the
    // beam top and of the column base above the footing's lowest underside.
    double B1 = 0.0, B2 = 0.0, B3 = 0.0;
    double L1L = 0.0, L1R = 0.0, L2 = 0.0, L3 = 0.0;
    double H = 0.0, H1 = 0.0, H2 = 0.0, HT = 0.0, BT = 0.0;
    double Hb = 0.0, columnBase = 0.0;
    // The hollow part: its top below the beam top, its height, its chamfers' heights, and its widths in
    // the middle, at the top and at the bottom along (B, for a circular column the diameters) and across
    // (L) the bridge axis.
    double YV = 0.0, HV = 0.0, HVA = 0.0, HVB = 0.0;
    double BV = 0.0, BVA = 0.0, BVB = 0.0, LV = 0.0, LVA = 0.0, LVB = 0.0;

    // Column centre minus footing centre, along the bridge axis (view 1 to the right) and across it
    // (view 2 shows the column Cy to the left of the footing centre).
    double Cx = 0.0, Cy = 0.0;

    int twoSteps = 0;       // the footing has two steps
    int stepPosition = 0;   // 0 start, 1 left, 2 end, 3 right side thin
    int stepAcross = 0;     // 1 for step positions 1 and 3
    int topShape = 0;       // 0 level beam top, 1 protruding on the start side, 2 on the end side
    int circular = 0;       // circular column
    int hollow = 0;         // hollow column

    // +1 when the profile runs to the right (thin end on the start or left side), else -1.
    int Direction() const { return stepPosition == 2 || stepPosition == 3 ? -1 : 1; }
    // The underside's level part, from the thin end to the first rise.
    double UndersideLevelPart() const { return F1 - U1 - t1 - (twoSteps ? U2 + t2 : 0.0); }
    // The column's width seen in the view along the step (along the step) and in the other view.
    double ColumnAlongStep() const { return stepAcross ? L3 : B3; }
    double ColumnAcrossStep() const { return stepAcross ? B3 : L3; }
    // The column's offset from the footing centre in the view along the step, to the right positive.
    double OffsetAlongStep() const { return stepAcross ? -Cy : Cx; }
    // The column centre's distance from the footing's left end in the view along the step, and from
    // its thin end.
    double ColumnFromLeft() const { return F1 / 2.0 + OffsetAlongStep(); }
    double ColumnFromThinEnd() const { return FromThinEnd(ColumnFromLeft()); }
    // A distance from the left end of the view along the step, measured from the thin end instead.
    double FromThinEnd(double fromLeft) const { return Direction() > 0 ? fromLeft : F1 - fromLeft; }
};

// The names of the copies LoadFigureModel took last.
StructureDims ReadStructureDims();

// (int)(metres × scale) of the figure context, saturated.
int ToFigure(double metres);
// (int)(n × line height).
int LineHeights(double n);
// The gap between an extension line and the edge it refers to, and its run past the dimension line:
// (int)(0.8 mm).
int ExtensionGap();

// The footing top's height above its lowest underside at a distance from the left end of the view
// along the step (CTarvoPCalc::GetFootingDepthAt, which measures from the thin end); at a vertical
// step face lowerSide picks the lower level.
double FootingTopFromLeft(const CTarvoPCalc& model, const StructureDims& d, double fromLeft, int lowerSide = 0);

// The footing top's height under the left and right face of the column in the view along the step:
// at the distance from the thin end that the face's edge distance (CTarvoPCalc::GetEdgeDistance)
// gives; where a vertical step lies under a face, the level on the column's side of it.
struct ColumnFaceLevels {
    double left = 0.0, right = 0.0;
};
ColumnFaceLevels FootingTopUnderColumnFaces(const CTarvoPCalc& model, const StructureDims& d);

// The figure x of the footing's left and right end in an elevation (1 or 2) about its column centre
// x, from the layout's anchors.
struct FootingEnds {
    int left = 0, right = 0;
};
FootingEnds FootingEndsInView(const StructureDims& d, int view);
// The elevation (1 or 2) that shows the footing's steps, and the other one.
inline int ViewAlongStep(const StructureDims& d) { return d.stepAcross ? 2 : 1; }
inline int ViewAcrossStep(const StructureDims& d) { return d.stepAcross ? 1 : 2; }
// The anchors of an elevation: its column centre x and its left and right x.
int ViewCentreX(int view);
int ViewLeftX(int view);
int ViewRightX(int view);

// 1 when the copied step position is 0 or 1 (the thin end on the start or the left side).
int IsFigureStepStartOrLeft();

}  // namespace pier::figures
