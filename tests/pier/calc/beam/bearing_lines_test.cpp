// The superstructure's bearing lines seen by the report and by the cap beam's yield check.

#include "pier/calc/beam/bearing_lines.h"

#include "cap_beam_fixture.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace pier::calc {
namespace {

void SetLine(CTarvoPCalc& model, int line, std::initializer_list<double> xs) {
    CPierShoeLoadPositionArr positions;
    positions.CShoeLoadPositionArr::CopyFrom(cap_beam_test::Bearings(xs));
    model.SetShoeLoadPositions(positions, line);
}

TEST(ShoeLineDirections, TheLinesWithBearingsInOrderAndTheOnlyOneTwice) {
    struct Case {
        int line0, line1;  // bearings on each line
        int count, first, second;
    };
    for (const Case& c : {Case{0, 0, 0, -1, -1}, Case{2, 0, 1, 0, 0}, Case{0, 3, 1, 1, 1}, Case{2, 3, 2, 0, 1}}) {
        CTarvoPCalc model;
        if (c.line0 > 0) SetLine(model, 0, {-1.0, 1.0});
        if (c.line1 > 0) SetLine(model, 1, {-2.0, 0.0, 2.0});
        int first = 7, second = 7;
        EXPECT_EQ(GetShoeLineDirections(model, first, second), c.count) << c.line0 << c.line1;
        EXPECT_EQ(first, c.first) << c.line0 << c.line1;
        EXPECT_EQ(second, c.second) << c.line0 << c.line1;
    }
}

TEST(BeamYieldPositions, EachLineFollowsItsBearingsAndKeepsTheEnteredReactions) {
    CTarvoPCalc model;
    CPierBeamYieldInfo& yield = model.GetBeamInfo().m_yieldInfo;
    yield.SetReactionCount(0, 3);
    yield.GetPosition(0, 0)->m_dReaction = {1200.0, 1500.0};
    yield.SetReactionCount(1, 2);
    SetLine(model, 0, {-1.5, 1.5});  // one bearing fewer than the records

    SyncBeamYieldPositions(model);
    ASSERT_EQ(yield.GetReactionCount(0), 2u);
    EXPECT_EQ(yield.GetPosition(0, 0)->m_dPosition, -1.5);
    EXPECT_EQ(yield.GetPosition(0, 1)->m_dPosition, 1.5);
    EXPECT_EQ(yield.GetPosition(0, 0)->m_dReaction[1], 1500.0);
    EXPECT_EQ(yield.GetReactionCount(1), 0u);  // line 2 holds no bearing
}

}  // namespace
}  // namespace pier::calc
