#pragma once
// Where a stepped footing steps and how its plan lies about the body that stands on it (the pier's
// column, the abutment's wall): the step direction and sign of a step position, the footing's
// lengths along and across the bridge axis, the body centre on the step profile, and the distances
// from the body to the footing edges. Lengths in metres.

#include "common/model/geometry/step_footing_shape.h"

#include <array>
#include <cstdint>

// Footing lengths along and across the bridge axis.
struct FootingPlan {
    double along;
    double across;
};

// 0 when the footing steps along the bridge axis (position 0 "起点方向" or 2 "終点方向"), else 1;
// a position outside 0..3 counts as 1.
int StepDirectionOf(std::int32_t stepPosition);
// -1.0 for the step direction when the step lies towards the end or the right side (position 2
// or 3), else 1.0; any direction other than 0 is the one across.
double StepSignOf(std::int32_t stepPosition, int direction);
// The length L in the step direction, the width W across it.
FootingPlan FootingPlanOf(const CTarvoFootingShape& shape, int stepDirection);
// The footing's length in a direction (any other than 0 is the one across): L in the step
// direction, W across it.
double FootingLengthIn(const CTarvoFootingShape& shape, std::int32_t stepPosition, int direction);
// The body's offset in a direction as the calculations take it: in the step direction from the
// centre line of the profile's origin, sign · L / 2 + offset rounded to 3 places; across it the
// offset as it stands.
double BodyCentreOffsetIn(const CTarvoFootingShape& shape, std::int32_t stepPosition, int direction, double offset);
// The body centre on the step profile, from the profile's origin edge: L / 2 + sign · offset.
inline double BodyCentreOnProfile(double length, double sign, double offset) { return length / 2.0 + sign * offset; }

// The body centre from the footing centre (along, across the bridge axis) and the body's widths.
struct BodyOnFooting {
    std::array<double, 2> offset;
    double widthAlong;
    double widthAcross;
};

// Footing beyond the body's face on a side (1 left, 2 end, 3 right, any other the start side),
// rounded to 3 places.
double FootingBeyondBody(const FootingPlan& plan, const BodyOnFooting& body, int side);
// Footing beyond the body's face on the side of a check section (1 end side, 2 left, 3 right, any
// other the start side), not rounded.
double FootingBeyondBodyAtSection(const FootingPlan& plan, const BodyOnFooting& body, int section);
// From the body to the footing edge of a check section (1 end side, 2 left, 3 right, any other the
// start side), rounded to 3 places: from the point t off the body centre, or from the body's face
// when t < -0.0001.
double FootingEdgeFromBody(const FootingPlan& plan, const BodyOnFooting& body, int section, double t);
