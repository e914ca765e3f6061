#pragma once
// What the layouts of the footing's and the column's earth-pressure figures need of the earth
// pressure behind the step (pier/calc/earth/step_earth_pressure.h): how it is given, the slope of
// the ground behind the step, the height of the soil and the level its pressure starts from, and the
// heights of the entered pressures.

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

struct StepEarthExtent {
    int inputKind = 0;              // 0 computed from the soil behind the step, else entered
    double slopeAngle = 0.0;        // β of the ground behind the step, degrees
    double earthHeight = 0.0;       // the soil's height above the footing's lowest underside, m
    double additionalHeight = 0.0;  // the level the pressure starts from above that underside, m
};

// The record of the member (1 the column, 3 the stability and footing data) and level flag (1 the
// first data set, 0 the second).
StepEarthExtent ReadStepEarthExtent(CTarvoPCalc& model, int member, int level1);

// The height of the entered pressure of the active side of a state (0 ordinary, 1 seismic; at level 2
// the seismic type) with buoyancy (0 ignored, 1 considered), in metres above the footing's lowest
// underside, for the column less the column base; never below 0.
double GetStepEarthPressHeight(CTarvoPCalc& model, int state, int buoyancy, int member, int level1);
// The largest of those heights over the four states and buoyancies.
double GetStepEarthPressMaxHeight(CTarvoPCalc& model, int member, int level1);

}  // namespace pier::figures
