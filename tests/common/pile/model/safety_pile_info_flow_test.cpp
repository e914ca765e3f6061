// Whether the level-1 analysis of the pile-foundation model takes the lateral flow of the ground,
// for which direction and cases, and the row results it prepares for a case.

#include "common/pile/model/safety_pile_info.h"
#include "common/pile/results/safety_pile_result.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace safety_pile_info_flow_test {

class LateralFlowUse : public ::testing::Test {
protected:
    CSafetyPileInfo model;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

TEST_F(LateralFlowUse, TheModeAndTheExaminationDecide) {
    struct Case {
        std::int32_t mode;
        std::int32_t examined;
        std::int32_t outcome;
        std::int32_t considered;
        std::int32_t shown;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 0},  // not considered
        {2, 0, 0, 1, 0},  // always considered
        {1, 1, 1, 1, 0},  // the examination's outcome
        {1, 1, 0, 0, 0},
        {1, 0, 1, 0, 1},  // no examination: the message
    };
    for (const Case& c : cases) {
        messages.Clear();
        model.m_lateralFlowMode = c.mode;
        model.m_lateralFlow.m_nExamined = c.examined;
        model.m_lateralFlow.m_nResult = c.outcome;
        std::int32_t shown = -1;
        EXPECT_EQ(model.IsLateralFlowConsidered(&shown), c.considered) << c.mode << c.examined << c.outcome;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(messages.Shown().size(), static_cast<std::size_t>(c.shown));
        if (c.shown) {
            EXPECT_EQ(messages.Shown()[0].text, "側方移動の検討を行っていません");
        }
        // Asked without the flag it stays silent.
        messages.Clear();
        EXPECT_EQ(model.IsLateralFlowConsidered(nullptr), c.considered);
        EXPECT_TRUE(messages.Shown().empty());
    }
}

TEST_F(LateralFlowUse, OnlyAlongTheBridgeAxisAndInSeismicCasesWhenTheDataSaySo) {
    model.m_lateralFlowMode = 2;
    CSafetyPileResult ordinary;
    CSafetyPileResult seismic;
    seismic.SetInertiaDirection(1);
    EXPECT_EQ(model.UsesLateralFlow(0, nullptr), 1);
    EXPECT_EQ(model.UsesLateralFlow(1, nullptr), 0);
    EXPECT_EQ(model.UsesLateralFlow(0, &ordinary), 1);
    EXPECT_EQ(model.UsesLateralFlow(0, &seismic), 0);
    model.m_lateralFlow.m_nSeismicCaseSetting = 1;
    EXPECT_EQ(model.UsesLateralFlow(0, &seismic), 1);
    model.m_lateralFlowMode = 0;
    EXPECT_EQ(model.UsesLateralFlow(0, &ordinary), 0);
}

}  // namespace safety_pile_info_flow_test
