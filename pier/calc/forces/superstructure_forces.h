#pragma once
// Force lists of the superstructure's bearing reactions ("上部工反力") of a load case, by the input
// method of the direction. Their Mx carries -ΣV·X (X the bearing position from the column centre,
// about the footing also the column-centre position of the direction), the opposite sign of the
// body and soil lists.

#include "common/model/forces/force_list.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// One bearing line's reactions.
struct SuperReaction {
    double x = 0.0;    // bearing position
    double v = 0.0;    // dead plus live vertical reaction
    double mx = 0.0;
    double x0 = 0.0;   // column-centre position of the direction (0 about a section)
    double h = 0.0;
    double y = 0.0;    // level of the horizontal reaction
    double my = 0.0;
    double vd = 0.0;   // dead-load vertical reaction
    double mxd = 0.0;
};

// 0 when the case does not exist.
int GetSuperstructureReaction(const CTarvoPCalc& model, int direction, int line, int caseIndex, SuperReaction& out,
                              int aboutSection, double sectionLevel);
// All bearing lines of the case; 0 when the case does not exist or every reaction is 0. The
// horizontal parts change sign for the right-hand result of a case with inertia both ways.
int CalcSuperstructureForces(const CTarvoPCalc& model, int direction, int caseIndex, int inertiaDirection,
                             CForceList& out, int aboutSection, double sectionLevel);
// Dead-load vertical reactions and their moment only; empty for a negative or missing case.
void CalcSuperstructureDeadForces(const CTarvoPCalc& model, int direction, int caseIndex, CForceList& out);

}  // namespace pier::calc
