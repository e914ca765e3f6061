#include "common/model/geometry/footing_plan.h"

#include "common/model/text/design_rounding.h"

namespace {
constexpr std::int32_t kStepAtStart = 0;  // 起点方向
constexpr std::int32_t kStepAtEnd = 2;    // 終点方向
constexpr std::int32_t kStepAtRight = 3;  // 右側方向
}  // namespace

int StepDirectionOf(std::int32_t stepPosition) {
    return stepPosition == kStepAtStart || stepPosition == kStepAtEnd ? 0 : 1;
}

double StepSignOf(std::int32_t stepPosition, int direction) {
    const bool towardsEndOrRight = stepPosition == kStepAtEnd || stepPosition == kStepAtRight;
    const int asked = direction == 0 ? 0 : 1;
    return asked == StepDirectionOf(stepPosition) && towardsEndOrRight ? -1.0 : 1.0;
}

double FootingLengthIn(const CTarvoFootingShape& shape, std::int32_t stepPosition, int direction) {
    const int asked = direction == 0 ? 0 : 1;
    return asked == StepDirectionOf(stepPosition) ? shape.m_dLength : shape.m_dWidth;
}

double BodyCentreOffsetIn(const CTarvoFootingShape& shape, std::int32_t stepPosition, int direction, double offset) {
    const int asked = direction == 0 ? 0 : 1;
    if (asked != StepDirectionOf(stepPosition)) return offset;
    return RoundDesignValue(StepSignOf(stepPosition, direction) * shape.m_dLength / 2.0 + offset, 3);
}

FootingPlan FootingPlanOf(const CTarvoFootingShape& shape, int stepDirection) {
    if (stepDirection == 0) return {shape.m_dLength, shape.m_dWidth};
    return {shape.m_dWidth, shape.m_dLength};
}

double FootingBeyondBody(const FootingPlan& plan, const BodyOnFooting& body, int side) {
    const double x = body.offset[0], y = body.offset[1];
    double value;
    switch (side) {
    case 1: value = plan.across / 2.0 - y - body.widthAcross / 2.0; break;
    case 2: value = plan.along / 2.0 - x - body.widthAlong / 2.0; break;
    case 3: value = plan.across / 2.0 + y - body.widthAcross / 2.0; break;
    default: value = plan.along / 2.0 + x - body.widthAlong / 2.0; break;
    }
    return RoundDesignValue(value, 3);
}

double FootingBeyondBodyAtSection(const FootingPlan& plan, const BodyOnFooting& body, int section) {
    const double x = body.offset[0], y = body.offset[1];
    double edge, width;
    switch (section) {
    case 1: edge = plan.along / 2.0 - x; width = body.widthAlong; break;
    case 2: edge = plan.across / 2.0 - y; width = body.widthAcross; break;
    case 3: edge = plan.across / 2.0 + y; width = body.widthAcross; break;
    default: edge = plan.along / 2.0 + x; width = body.widthAlong; break;
    }
    return edge - width / 2.0;
}

double FootingEdgeFromBody(const FootingPlan& plan, const BodyOnFooting& body, int section, double t) {
    const double x = body.offset[0], y = body.offset[1];
    double edge, width;
    switch (section) {
    case 1: edge = plan.along / 2.0 - x; width = body.widthAlong; break;
    case 2: edge = plan.across / 2.0 - y; width = body.widthAcross; break;
    case 3: edge = plan.across / 2.0 + y; width = body.widthAcross; break;
    default: edge = plan.along / 2.0 + x; width = body.widthAlong; break;
    }
    return RoundDesignValue(t >= -0.0001 ? edge - t : edge - width / 2.0, 3);
}
