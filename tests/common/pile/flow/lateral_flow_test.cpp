// The lateral movement of the ground: the pressure at depth and the resultant of a row's triangular
// distribution worked by hand, the force list's resizing, and the layouts with their old forms and
// the indexes a damaged document may hold.

#include "common/pile/flow/lateral_flow.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lateral_flow_test {

using test_support::LeBytes;

// Top depth 0, intervals of 2 and 4, pressures 0, 10, 0 (a triangle peaking at depth 2).
void MakeTriangle(CAbutLateralFlowInfo& flow) {
    flow.m_dTopDepth = 0.0;
    flow.m_dUpperThickness = 2.0;
    flow.m_dLowerThickness = 4.0;
    // The force has to exist before GetForce(0) can be written through. Its top and bottom
    // pressures keep their initial 0.
    flow.SetForceCount(1);
    flow.GetForce(0)->m_dMiddle = 10.0;
}

TEST(AbutLateralFlowInfo, PressureAtDepthAlongTheTwoIntervals) {
    CAbutLateralFlowInfo flow;
    MakeTriangle(flow);
    struct Case { double depth; double pressure; };
    // Upper interval: 10·d/2; lower interval: 10·(4 − (d − 2))/4, which runs on within the tolerance
    // below the bottom.
    const Case cases[] = {{1.0, 5.0},  {2.0, 10.0},     {4.0, 5.0},     {6.0, 0.0},
                          {7.0, 0.0},  {-0.00005, 0.0}, {-0.001, 0.0},  {6.00005, -0.000125}, {6.0002, 0.0}};
    // The two ends behave differently. Just above the top the top pressure is returned without
    // extrapolation, but just below the bottom the line runs on: 10·(4 − 4.00005)/4 = −0.000125.
    // The narrow 1e-12 keeps that value distinct from 0.
    for (const Case& c : cases) EXPECT_NEAR(flow.GetPressureAtDepth(0, c.depth), c.pressure, 1e-12) << c.depth;
    EXPECT_EQ(flow.GetPressureAtDepth(1, 1.0), 0.0) << "a row without a force";

    CAbutLateralFlowInfo shifted;
    MakeTriangle(shifted);
    shifted.m_dTopDepth = 1.0;
    // A top pressure other than 0 is needed to tell a depth accepted by the tolerance, which gives
    // 3, from one outside the distribution, which gives 0.
    shifted.GetForce(0)->m_dTop = 3.0;
    EXPECT_EQ(shifted.GetPressureAtDepth(0, 0.99995), 3.0) << "within the tolerance of the top";
    EXPECT_EQ(shifted.GetPressureAtDepth(0, 0.9), 0.0);
    EXPECT_DOUBLE_EQ(shifted.GetPressureAtDepth(0, 2.0), 6.5);  // 3 + 1·(10 − 3)/2
}

TEST(AbutLateralFlowInfo, AnIntervalWithoutThicknessGivesTheValueAtItsLowerEnd) {
    CAbutLateralFlowInfo flow;
    MakeTriangle(flow);
    flow.m_dUpperThickness = 0.0;
    flow.GetForce(0)->m_dBottom = 4.0;
    // With no upper interval the lower one starts at the top depth, so depth 2 is halfway down it:
    // 4 + 6·2/4 = 7.
    EXPECT_DOUBLE_EQ(flow.GetPressureAtDepth(0, 2.0), 4.0 + (10.0 - 4.0) * 2.0 / 4.0);
    flow.m_dLowerThickness = 0.0;
    // Both thicknesses are now 0. The middle is 10 and the bottom 4, so a result of 0 rules out
    // either of them being returned.
    EXPECT_EQ(flow.GetPressureAtDepth(0, 0.00005), 0.0) << "the top pressure";
    EXPECT_EQ(flow.GetPressureAtDepth(0, 0.00009), 0.0);
    EXPECT_EQ(flow.GetPressureAtDepth(0, 0.0002), 0.0) << "below the distribution";
    EXPECT_TRUE(std::isfinite(flow.GetPressureAtDepth(0, -0.0001)));
}

TEST(LateralFlowForce, TheResultantOfTheTriangleIsItsArea) {
    CAbutLateralFlowInfo flow;
    MakeTriangle(flow);
    CLateralFlowForce& force = *flow.GetForce(0);
    // The thicknesses are passed in because they belong to the flow and are shared by its forces.
    // The resultant is a stored value: after a pressure changes it is stale until this is called
    // again.
    force.UpdateResultant(flow.m_dUpperThickness, flow.m_dLowerThickness);
    EXPECT_EQ(force.m_dResultant, 30.0);  // 10·2/2 + 10·4/2
    force.m_dTop = 2.0;
    force.m_dBottom = 4.0;
    force.UpdateResultant(2.0, 4.0);
    EXPECT_EQ(force.m_dResultant, 40.0);  // (2 + 10)·2/2 + (10 + 4)·4/2
}

TEST(AbutLateralFlowInfo, TheForceListGrowsByClonesOfItsLastForce) {
    CAbutLateralFlowInfo flow;
    flow.SetForceCount(3);
    flow.GetForce(2)->m_dPosition = 7.5;
    // Forces 3 and 4 are copies of force 2, position included, but separate objects, so editing
    // one leaves the others alone.
    flow.SetForceCount(5);
    ASSERT_EQ(flow.GetForceCount(), 5u);
    EXPECT_EQ(flow.GetForce(4)->m_dPosition, 7.5);
    EXPECT_NE(flow.GetForce(4), flow.GetForce(3));
    flow.SetForceCount(2);
    EXPECT_EQ(flow.GetForceCount(), 2u);
    flow.SetForceCount(0);
    EXPECT_EQ(flow.GetForceCount(), 0u);

    // Each group gets the single entry 0, even though the force list is empty at this point. Reads
    // outside the list are answered rather than refused: -1 for an entry, 0 for the size of an
    // unknown group.
    ASSERT_EQ(flow.ResetGroups(3), 1);
    EXPECT_EQ(flow.GetGroupCount(), 3u);
    EXPECT_EQ(flow.GetGroupSize(2), 1);
    EXPECT_EQ(flow.GetGroupEntry(2, 0), 0);
    EXPECT_EQ(flow.GetGroupEntry(2, 1), -1);
    EXPECT_EQ(flow.GetGroupSize(3), 0);
    CLateralFlowForceGroup group;
    group.SetCount(-2);
    EXPECT_EQ(group.GetCount(), 0);
}

// Version, the six ints 1..6, the sixteen doubles 8..23, then the later fields by version.
LeBytes FlowHead(std::int32_t version) {
    LeBytes b;
    b.I32(version);
    for (int i = 1; i <= 6; ++i) b.I32(i);
    // The values differ from field to field, so a field read from the wrong place shows up as a
    // wrong number.
    for (int i = 8; i <= 23; ++i) b.F64(i);
    if (version >= 1) b.F64(24.0);
    if (version >= 2) b.F64(25.0);
    b.I32(26);
    return b;
}

LeBytes& ForceV2(LeBytes& b, std::int32_t sameAs, double middle) {
    return b.I32(2).I32(sameAs).I32(3).F64(1.0).F64(0.0).F64(middle).F64(0.0).F64(0.5).F64(middle * 3.0);
}

TEST(AbutLateralFlowInfo, CurrentLayoutWithForcesAndGroups) {
    LeBytes current = FlowHead(3);
    current.U16(2).NewClass(0, "CLateralFlowForce");
    // The class name is written with the first object only; later objects of that class refer back
    // to it by index 1.
    ForceV2(current, -1, 10.0).OldClass(1);
    // The second force names force 0 as its equal, which is allowed because that one comes
    // earlier; -1 means none.
    ForceV2(current, 0, 10.0);
    current.U16(1).NewClass(0, "CLateralFlowForceGroup").I32(0).I32(2).I32(0).I32(1);
    CAbutLateralFlowInfo flow;
    test_support::LoadRecord(flow, current);
    EXPECT_EQ(flow.m_nSeismicCaseSetting, 6);
    EXPECT_EQ(flow.m_dFootingWidth, 14.0);
    EXPECT_EQ(flow.m_dLowerThickness, 23.0);
    EXPECT_EQ(flow.m_dPressureIntensity, 25.0);
    EXPECT_EQ(flow.m_nSetting26, 26);
    EXPECT_EQ(flow.GetForce(1)->m_nSameAs, 0);
    EXPECT_EQ(flow.GetGroupEntry(0, 1), 1);
    // Writing the record back byte for byte also covers the fields not checked by name above.
    EXPECT_EQ(test_support::StoreRecord(flow), current.bytes());
    test_support::ExpectEveryTruncationRefused<CAbutLateralFlowInfo>(current);

    CAbutLateralFlowInfo copy;
    copy.CopyFrom(flow);
    EXPECT_NE(copy.GetForce(0), flow.GetForce(0));
    EXPECT_EQ(test_support::StoreRecord(copy), current.bytes());
}

TEST(AbutLateralFlowInfo, AVersionZeroRecordHasNoGroupsAndOldForces) {
    LeBytes old = FlowHead(0);
    old.U16(1).NewClass(0, "CLateralFlowForce").I32(0).I32(-1).I32(2).F64(1.0).F64(0.0).F64(8.0).F64(0.0);
    CAbutLateralFlowInfo flow;
    // Groups and later fields are filled beforehand to prove that loading an old record resets
    // what it does not contain, instead of leaving the previous values.
    flow.ResetGroups(2);
    flow.m_dLayerThickness = flow.m_dPressureIntensity = 5.0;
    test_support::LoadRecord(flow, old);
    EXPECT_EQ(flow.m_dLayerThickness, 0.0);
    EXPECT_EQ(flow.m_dPressureIntensity, 0.0);
    EXPECT_EQ(flow.GetGroupCount(), 0u);
    EXPECT_EQ(flow.GetForce(0)->m_dLoadingWidth, 0.0);
    EXPECT_EQ(flow.GetForce(0)->m_dResultant, 0.0);
    EXPECT_EQ(flow.GetForce(0)->m_dMiddle, 8.0);
}

TEST(AbutLateralFlowInfo, IndexesThatNameNoForceAreADamagedDocument) {
    struct Case { const char* name; std::int32_t sameAs; std::int32_t groupCount; std::int32_t entry; };
    // There is one force in each case, so the only valid group entry is 0, and force 0 may name no
    // other force. Entry 1 is thus the first index past the end.
    const Case cases[] = {
        {"group entry past the forces", -1, 1, 1},
        {"negative group entry", -1, 1, -1},
        {"same-as naming itself", 0, 1, 0},
        {"same-as naming a later force", 3, 1, 0},
    };
    for (const Case& c : cases) {
        LeBytes damaged = FlowHead(3);
        damaged.U16(1).NewClass(0, "CLateralFlowForce");
        ForceV2(damaged, c.sameAs, 1.0);
        damaged.U16(1).NewClass(0, "CLateralFlowForceGroup").I32(0).I32(c.groupCount).I32(c.entry);
        test_support::ExpectRefused<CAbutLateralFlowInfo>(damaged, platform::ArchiveException::Cause::Generic, c.name);
    }
    // Just one entry follows the count. A negative count and a huge one are both reported as the
    // end of the file, not as the generic damage used for bad indexes.
    for (const std::int32_t count : {-1, 0x7FFFFFFF}) {
        LeBytes group;
        group.I32(0).I32(count).I32(0);
        test_support::ExpectRefused<CLateralFlowForceGroup>(group, platform::ArchiveException::Cause::EndOfFile);
    }
}

// A model without lateral flow keeps its groups reset (entry 0 per pile row) beside no forces.
TEST(AbutLateralFlowInfo, ResetGroupsWithoutForcesAreReadAndWrittenBack) {
    LeBytes reset = FlowHead(3);
    reset.U16(0);
    // Entry 0 names no existing force here, yet it must be accepted: the index check may not
    // refuse the reset state when the force list is empty.
    reset.U16(2).NewClass(0, "CLateralFlowForceGroup").I32(0).I32(1).I32(0).OldClass(1).I32(0).I32(1).I32(0);
    CAbutLateralFlowInfo flow;
    test_support::LoadRecord(flow, reset);
    EXPECT_EQ(flow.GetGroupCount(), 2u);
    EXPECT_EQ(test_support::StoreRecord(flow), reset.bytes());
}

}  // namespace lateral_flow_test
