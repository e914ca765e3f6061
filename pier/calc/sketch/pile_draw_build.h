#pragma once
// The model's two pile drawing lists (one per direction) built from the pile arrangement and the
// stepped underside, and the pile-head levels of the rows along the step.
//
// Element points are world metres: x from the footing centre along the list's direction (towards
// the end or right side positive), y downward from the footing's lowest underside level, so that a
// raised underside has a negative y (the list maps to device units with y growing downward).

#include <vector>

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Depth below the lowest underside to which the piles are drawn: twice the pile diameter.
double GetPileDrawDepth(double diameter);

// Builds both lists (then SetPileHeadLevels); 1. Rows seen along the step, or on a level underside,
// are straight elements (the two pile edges at the underside level there); rows seen across a
// stepped underside are polygon elements whose top follows the underside over the pile's circle.
int BuildPileDrawElements(CTarvoPCalc& model);

// The head level of every pile row of the step direction: the underside's rise at the row (3
// decimals); 0 for the rows of the other direction.
void SetPileHeadLevels(CTarvoPCalc& model);

// The top outline of a pile of radius r centred at profile coordinate p under the stepped
// underside, seen across the step: points (elevation offset from the pile's axis, rise of the
// underside) from -r to r; the rise at each offset w is the underside's at p + sqrt(r² − w²), the
// highest point of the head's rim behind it. A head on one level gives the two corners only.
struct OutlinePoint {
    double w;
    double rise;
};
std::vector<OutlinePoint> PileHeadOutline(const CTarvoPCalc& model, double p, double r);

}  // namespace pier::calc
