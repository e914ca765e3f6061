#pragma once
// The superstructure reactions (上部工反力, load kind 0) of an abutment load case as a force term:
// the vertical reaction and its moment, the horizontal reaction and its moment, with the dead-load
// parts. Reactions entered as V-X-H-Y act at the bearing (X from the seat, Y above it); entered as
// V-H-M they come with their own moments. Moments either about the wall's seat line (the wall
// design) or about the centre of the footing's underside.

#include "common/model/forces/force_list.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

struct SuperstructureReaction {
    double v = 0.0;             // dead plus live vertical reaction
    double vd = 0.0;            // dead-load vertical reaction
    double h = 0.0;             // horizontal reaction, signed toward the front
    double mv = 0.0;            // moment of the vertical reaction at the wall
    double mvd = 0.0;           // its dead-load part (about the footing: less Vd times the wall offset)
    double mh = 0.0;            // moment of the horizontal reaction
    double m = 0.0;             // moment of the vertical reaction of the term
    double eccentricity = 0.0;  // bearing eccentricity (V-X-H-Y only)
    double leverY = 0.0;        // level of the horizontal reaction above the cut (V-X-H-Y only)
};

// The reaction of case caseIndex of the direction, with its horizontal moment about the level
// `level` above the underside (a negative level counts as 0). aboutFootingCentre nonzero moves the
// moment of V to the centre of the underside. With "上部工活荷重の取扱" = "常に載荷する" the
// dead-load parts are the totals. 0 when the case does not exist.
int CalcSuperstructureReaction(const CTarvoACalc& model, int direction, int caseIndex, SuperstructureReaction& out,
                               double level, int aboutFootingCentre);
// The reaction as a force list: V, H, the moment of V (m_dMx) and of H (m_dMy), the dead-load V and
// moment (m_dVs, m_dMs). For a case with inertia both ways, inertia index 2 reverses the horizontal
// parts. 0, out cleared, when the case does not exist.
int CalcSuperstructureForce(const CTarvoACalc& model, int direction, int caseIndex, int inertiaIndex, CForceList& out,
                            double level, int aboutFootingCentre);
// The dead-load vertical reaction and its moment about the centre of the underside (also as the
// dead-load parts); cleared for a case that does not exist.
void CalcSuperstructureDeadLoad(const CTarvoACalc& model, int direction, int caseIndex, CForceList& out);

}  // namespace abutment::calc
