// Whether the primed bearing-capacity factors Nc' and Nγ' apply in a direction: a slope method, the
// direction on a slope (the step direction, or the other one with a slope across the step), and a
// slope angle above 0.00001 degrees, all three at once.

#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

TEST(UsesSlopeFactors, NeedTheSlopeMethodADirectionOnTheSlopeAndAnAngle) {
    CTarvoPCalc model;
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nStepPosition = 0;  // the step along the bridge axis: direction 0 is the step direction
    model.SetBodyOption(body);
    ASSERT_EQ(model.GetStepDirection(), 0);
    CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    direct.m_slopes[0].m_dBeta = 20.0;
    direct.m_slopes[1].m_dBeta = 20.0;
    const struct {
        int method, slopePosition;
        double beta0;
        int axis, across;
    } cases[] = {
        {0, 1, 20.0, 0, 0},       // the specification's method: never
        {2, 0, 20.0, 1, 0},       // a method: the step direction, not the other without a slope across
        {2, 2, 20.0, 1, 1},       // a slope across the step: both
        {1, 0, 0.00001, 0, 0},    // an angle not above 0.00001
        {4, 0, 0.000011, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.method << " " << c.slopePosition << " " << c.beta0);
        direct.m_nSlopeCapacityMethod = c.method;
        direct.m_nSlopePosition = c.slopePosition;
        direct.m_slopes[0].m_dBeta = c.beta0;
        EXPECT_EQ(model.UsesSlopeFactors(0), c.axis);
        EXPECT_EQ(model.UsesSlopeFactors(1), c.across);
    }
}

}  // namespace
}  // namespace pier
