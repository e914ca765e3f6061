#pragma once
// A stepped footing's two profiles read once into named values, as both programs' builders (the
// pier's shapes and sketches, the abutment's blocks and overhangs) use them. Positions run from the
// toe end (x = 0) along the step direction; a one-step footing counts every second-step value as 0,
// whatever the forms left stored.

#include "common/model/geometry/step_footing_shape.h"

struct StepFootingProfile {
    bool twoSteps = false;
    double length = 0.0;     // L, along the step direction
    double width = 0.0;      // W, across it
    double thickness = 0.0;  // T = t0 + topRise1 + topRise2
    // Top face: height t0 at the toe, the flat topFlat1, a rise of topRise1 over the slope topSlope1,
    // the flat topFlat2, a rise of topRise2 over topSlope2, the flat topFlat3 to the heel.
    double t0 = 0.0;
    double topRise1 = 0.0, topRise2 = 0.0;
    double topFlat1 = 0.0, topFlat2 = 0.0, topFlat3 = 0.0;
    double topSlope1 = 0.0, topSlope2 = 0.0;
    // Underside: raised by underRise1 over the slope underSlope1, then the flat underFlat1, raised by
    // underRise2 over underSlope2, then the flat underFlat2, which ends at the heel.
    double underRise1 = 0.0, underRise2 = 0.0;
    double underSlope1 = 0.0, underSlope2 = 0.0;
    double underFlat1 = 0.0, underFlat2 = 0.0;
    // Every value finite and none negative. Builders that divide by rises and slope lengths build
    // nothing from a profile that fails.
    bool usable = false;
};

StepFootingProfile ReadStepFootingProfile(const CTarvoFootingShape& shape, bool twoSteps);
