#pragma once
// The footing's step profiles as the builders read them, with the second-step values of a one-step
// footing counted as 0. Positions run from the toe end along the step direction.

#include "pier/model/footing/footing_shape.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

struct FootingProfile {
    // Top surface: thickness t0 at the toe, rises r1 and r2, toe flat f0, flat f1 between the slopes,
    // slope lengths s1 and s2.
    double t0 = 0.0, r1 = 0.0, r2 = 0.0, f0 = 0.0, f1 = 0.0, s1 = 0.0, s2 = 0.0;
    // Underside: step heights h1 and h2, first slope u1 with the flat n1 after it, second slope u2
    // with the flat n2 after it.
    double h1 = 0.0, h2 = 0.0, u1 = 0.0, n1 = 0.0, u2 = 0.0, n2 = 0.0;
    double length = 0.0;     // L, along the step direction
    double width = 0.0;      // W, across it
    double thickness = 0.0;  // T
    bool twoSteps = false;
};

FootingProfile ReadFootingProfile(const CTarvoPCalc& model);

// Whether a direction (0 bridge axis, any other value the perpendicular one) is the one in which
// the footing steps.
bool IsStepDirection(const CTarvoPCalc& model, int direction);

}  // namespace pier::calc
