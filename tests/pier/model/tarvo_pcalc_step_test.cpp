#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

// For each step position of the body options: the step direction and the sign of each direction.
TEST(FootingStep, DirectionAndSignFollowTheStepPosition) {
    const struct {
        std::int32_t position;
        int direction;
        double sign0;
        double sign1;
    } cases[] = {
        {0, 0, +1.0, +1.0},  // 起点方向
        {1, 1, +1.0, +1.0},  // 左側方向
        {2, 0, -1.0, +1.0},  // 終点方向
        {3, 1, +1.0, -1.0},  // 右側方向
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        CTarvoPCalc model;
        {
            CTarvoBodyOption options;
            model.GetBodyOption(options);
            options.m_nStepPosition = c.position;
            model.SetBodyOption(options);
        }
        EXPECT_EQ(model.GetStepDirection(), c.direction);
        EXPECT_EQ(model.GetStepSign(0), c.sign0);
        EXPECT_EQ(model.GetStepSign(1), c.sign1);
        // Any direction other than 0 counts as the perpendicular one.
        EXPECT_EQ(model.GetStepSign(7), c.sign1);
        EXPECT_EQ(model.GetStepSign(-1), c.sign1);
    }
}

TEST(FootingStep, ANewModelStepsAlongTheBridgeAxisWithTheColumnCentred) {
    const CTarvoPCalc model;
    CTarvoBodyOption options;
    options.m_nStepPosition = 3;
    model.GetBodyOption(options);
    EXPECT_EQ(options.m_nStepPosition, 0);
    EXPECT_EQ(model.GetStepDirection(), 0);
    EXPECT_EQ(model.GetColumnOffset(0), 0.0);
    EXPECT_EQ(model.GetColumnOffset(1), 0.0);
}

TEST(FootingStep, TheOffsetAcrossTheBridgeAxisIsNegated) {
    CTarvoPCalc model;
    model.SetColumnCenterPosition({0.25, 0.4});
    EXPECT_EQ(model.GetColumnOffset(0), 0.25);
    EXPECT_EQ(model.GetColumnOffset(1), -0.4);
    EXPECT_EQ(model.GetColumnOffset(2), -0.4);
    EXPECT_EQ(model.GetColumnOffsets()[1], 0.4);  // stored as entered
}

}  // namespace
}  // namespace pier
