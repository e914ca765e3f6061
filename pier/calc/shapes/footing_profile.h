#pragma once
// The footing's step profiles as the pier's builders read them (the shared stepped-footing profile),
// with the number of steps from the body options.

#include "common/model/geometry/step_footing_profile.h"
#include "pier/model/footing/footing_shape.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

using FootingProfile = ::StepFootingProfile;

FootingProfile ReadFootingProfile(const CTarvoPCalc& model);

// Whether a direction (0 bridge axis, any other value the perpendicular one) is the one in which
// the footing steps.
bool IsStepDirection(const CTarvoPCalc& model, int direction);

}  // namespace pier::calc
