#pragma once
// The stepped footing's dimensions are shared with the abutment program (common/model/geometry); the
// pier's code names them in its namespace as before.

#include "common/model/geometry/step_footing_shape.h"

namespace pier {
namespace StepProfile = ::StepProfile;
using ::CTarvoFootingShape;
using ::StepProfileValues;
}  // namespace pier
