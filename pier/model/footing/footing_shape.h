#pragma once
// The footing's own dimensions as the footing form edits them: thickness T, length L in the step
// direction, width W across it, and the two step profiles. The first profile describes the top
// surface, which starts at HA1 at the toe end (x = 0) and steps up towards x = L; the second the
// underside, which is raised only at the heel end. Lengths in metres.

#include "common/model/geometry/step_profile.h"

namespace pier {

// The step profiles are the footing's of both programs (common/model/geometry/step_profile.h).
namespace StepProfile = ::StepProfile;
using StepProfileValues = ::StepProfileValues;

struct CTarvoFootingShape {
    double m_dThickness = 0.0;  // T = HA1 + HA2 + HA3, derived
    double m_dLength = 0.0;     // L = BA1 + BA2 + BA3 + SA1 + SA2, derived
    double m_dWidth = 1.0;      // W, across the step direction
    StepProfileValues m_dTop{};
    StepProfileValues m_dBottom{};
};

}  // namespace pier
