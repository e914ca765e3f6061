// Which bending position supplies the bars of a footing check, and the effective depth it gives.

#include "pier/calc/footing/footing_bending_reference.h"

#include "common/rc/design/section_arrangement.h"
#include "footing_fixture.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/footing/footing_option.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

using pier_footing_test::ShapeSteppedFooting;

// A-A: level-1 bending positions of both sides at 1.0 (bars 100 mm from the face, at the column
// face) and 2.0 (150 mm, 1.0 from the face); the level-2 lists one position at 1.5 (120 mm).
class BendingReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShapeSteppedFooting(model);
        for (int side = 0; side < 2; ++side) {
            Add(1, side, 1.0, 0.0, 100.0);
            Add(1, side, 2.0, 1.0, 150.0);
            Add(0, side, 1.5, 0.5, 120.0);
        }
    }
    void Add(int level1, int side, double distance, double offset, double barDepth) {
        CCheckPositionRoot& root = *GetFootingCheckRoot(model, 0, 0, side, level1);
        auto position = root.CreatePosition();
        position->m_dDistance = distance;
        position->m_dReference = offset;
        CRcBase* section = position->GetBentBarArrangement()->GetSection();
        section->SetHeight(1500.0);
        section->SetFaceBarCentroid(0, barDepth);
        position->SetEnabled(1, 0);
        root.InsertPosition(std::move(position), -1);
        root.UpdateEnabled();
    }
    void SetOption(FootingOptionId id, int value) { pier_footing_test::SetFootingOptionValue(model, id, value); }
    double Depth(double x, int level1Check) {
        return GetMomentEffectiveDepth(model, 0, 1, 1500.0, x, reference, level1Check);
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    BendingReference reference;
};

TEST_F(BendingReferenceTest, LevelOneCheckTakesALevelTwoPositionLyingBetween) {
    struct Case {
        double x;
        double depth;
        int index;
        int isLevel1;
    };
    // Both options at their defaults (each level may use the other's positions).
    const Case cases[] = {
        {2.5, 1350.0, 1, 1},  // level-1 position 2.0 governs; the level-2 one (1.5) lies before it
        {1.7, 1380.0, 0, 0},  // level-1 1.0 governs; level-2 1.5 lies between it and x
        {1.2, 1400.0, 0, 1},  // 1.5 lies beyond x
        {0.5, 1400.0, 0, 1},  // x before every level-1 position: the first one, and 1.5 is not before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(Depth(c.x, 1), c.depth);
        EXPECT_EQ(reference.index, c.index);
        EXPECT_EQ(reference.isLevel1, c.isLevel1);
        ASSERT_NE(reference.section, nullptr);
    }
    SetOption(kFootLevel1RefersLevel2Bars, 0);
    EXPECT_DOUBLE_EQ(Depth(1.7, 1), 1400.0);
}

TEST_F(BendingReferenceTest, LevelTwoCheckTakesALevelOnePositionLyingNearer) {
    EXPECT_DOUBLE_EQ(Depth(2.5, 0), 1350.0);  // level-1 2.0 lies between 1.5 and x
    EXPECT_EQ(reference.isLevel1, 1);
    EXPECT_DOUBLE_EQ(Depth(1.2, 0), 1400.0);  // 1.5 lies beyond x and level-1 1.0 before it
    EXPECT_DOUBLE_EQ(Depth(1.7, 0), 1380.0);
    EXPECT_EQ(reference.isLevel1, 0);
    SetOption(kFootLevel2RefersLevel1Bars, 0);
    EXPECT_DOUBLE_EQ(Depth(2.5, 0), 1380.0);
    // With the level-2 list off and level-1 positions not allowed there is nothing to take.
    GetFootingCheckRoot(model, 0, 0, 1, 0)->SetEnabled(0);
    EXPECT_DOUBLE_EQ(Depth(2.5, 0), 1500.0);
    EXPECT_EQ(reference.index, -1);
    SetOption(kFootLevel2RefersLevel1Bars, 1);
    EXPECT_DOUBLE_EQ(Depth(2.5, 0), 1350.0);
}

TEST_F(BendingReferenceTest, NoBendingPositionLeavesTheHeight) {
    for (int level1 = 0; level1 < 2; ++level1) GetFootingCheckRoot(model, 0, 0, 1, level1)->DeleteAllPositions();
    for (int level1 = 0; level1 < 2; ++level1) GetFootingCheckRoot(model, 0, 0, 1, level1)->UpdateEnabled();
    EXPECT_DOUBLE_EQ(Depth(1.0, 1), 1500.0);
    EXPECT_EQ(reference.index, -1);
}

TEST_F(BendingReferenceTest, ShearTakesTheDepthFromTheOtherSidesFirstPosition) {
    // Upper side's first level-1 position lies at the face: its own effective depth 1500 − 100.
    EXPECT_DOUBLE_EQ(GetShearBendingSection(model, 0, 1, 0, 1.7, reference, 0), 1400.0);
    EXPECT_EQ(reference.isLevel1, 0) << "on the lower side the level-2 position 1.5 governs at 1.7";
    // Level-2 shear: the level-2 first position (0.5 from the face) gives the face thickness
    // 1500 mm less its 120 mm; level-1 1.0 at the face lies nearer the face.
    EXPECT_DOUBLE_EQ(GetEqShearBendingSection(model, 0, 1, 0, 1.7, reference, 0), 1400.0);
    SetOption(kFootLevel2RefersLevel1Bars, 0);
    EXPECT_DOUBLE_EQ(GetEqShearBendingSection(model, 0, 1, 0, 1.7, reference, 0), 1500.0 - 120.0);
    EXPECT_EQ(reference.index, 0);
    EXPECT_EQ(reference.isLevel1, 0);
    // The caller that knows its position leaves the other side alone.
    EXPECT_DOUBLE_EQ(GetShearBendingSection(model, 0, 1, 0, 2.5, reference, 1), 0.0);
    EXPECT_EQ(reference.index, 1);
    // Without bending positions on the other side: -1.
    SetOption(kFootLevel1RefersLevel2Bars, 0);
    GetFootingCheckRoot(model, 0, 0, 0, 1)->DeleteAllPositions();
    EXPECT_DOUBLE_EQ(GetShearBendingSection(model, 0, 1, 0, 1.7, reference, 0), -1.0);
}

}  // namespace
}  // namespace pier::calc
