// Small model queries of the report and the forms.

#include "pier/calc/print/model_queries.h"

#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <memory>

namespace pier::calc {
namespace {

// The one case is stored under direction 1, so index 0 exists there and is missing under direction
// 0. An absent case gives an empty name and, for the index -1 tried here, the neutral factor 1.0,
// so a caller can multiply by it without checking first.
TEST(ModelQueries, CaseNameAndFactorFallBackWithoutACase) {
    CTarvoPCalc model;
    auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
    calcCase->m_strName = "地震時";
    calcCase->m_dIncreaseFactor = 1.5;
    ASSERT_TRUE(model.AddCalcCase(1, std::move(calcCase)));
    EXPECT_EQ(GetCaseName(model, 1, 0), "地震時");
    EXPECT_DOUBLE_EQ(GetCaseIncreaseFactor(model, 1, 0), 1.5);
    EXPECT_EQ(GetCaseName(model, 1, 1), "");
    EXPECT_EQ(GetCaseName(model, 0, 0), "");
    EXPECT_DOUBLE_EQ(GetCaseIncreaseFactor(model, 0, -1), 1.0);
}

TEST(ModelQueries, FirstPrintedStabilityResult) {
    CTarvoPCalc model;
    // GetSafetyResult creates the result it is asked for, so this loop leaves direction 0 with
    // three results, all unmarked.
    for (int i = 0; i < 3; ++i) model.GetSafetyResult(0, i)->m_caseRecord.m_nPrintSetting = 0;
    EXPECT_EQ(GetFirstPrintedSafetyResult(model, 0), 2) << "none marked: the last one";
    model.GetSafetyResult(0, 1)->m_caseRecord.m_nPrintSetting = 1;
    EXPECT_EQ(GetFirstPrintedSafetyResult(model, 0), 1);
    EXPECT_EQ(GetFirstPrintedSafetyResult(model, 1), -1);
    // Asking about the empty direction 1 must give -1 and leave its count at 0. The query
    // therefore has to check the count before it fetches a result, because fetching would add one.
    EXPECT_EQ(model.GetSafetyResultCount(1), 0) << "the query makes no result";
}

// Footing stepping towards the end side (step direction 0, step sign -1); slopes of 20° in both
// directions, slope method 2.
class DirectCaseFlag : public ::testing::Test {
protected:
    void SetUp() override {
        // The option is read, changed and written back whole, so its other fields keep their
        // values.
        CTarvoBodyOption body;
        model.GetBodyOption(body);
        body.m_nStepPosition = 2;
        model.SetBodyOption(body);
        auto& info = model.GetSafetyDirectInfo();
        info.m_nSlopeCapacityMethod = 2;
        info.m_slopes[0].m_dBeta = 20.0;
        info.m_slopes[1].m_dBeta = 20.0;
        for (int direction = 0; direction < 2; ++direction) {
            // Both directions get one moment of each sign, so wherever the sign decides, exactly
            // one of results 0 and 1 tips toward the slope.
            model.GetSafetyResult(direction, 0)->m_caseRecord.m_dM = -100.0;
            model.GetSafetyResult(direction, 1)->m_caseRecord.m_dM = 100.0;
        }
    }
    CTarvoPCalc model;
};

TEST_F(DirectCaseFlag, MomentTowardTheSlopeMakesASlopeCase) {
    // Step direction: sign -1, so M = -100 tips toward the slope.
    EXPECT_EQ(GetDirectCaseFlag(model, 0, 0), 1);
    // The flag follows moment times sign: -100 · -1 = 100 is toward the slope, while 100 · -1 =
    // -100 is away from it.
    EXPECT_EQ(GetDirectCaseFlag(model, 0, 1), 0);
    // Across the step only with a slope position: 1 gives sign +1, 2 gives sign -1.
    EXPECT_EQ(GetDirectCaseFlag(model, 1, 1), 0);
    // Until this position is set, the 20° slope across the step counts for nothing. The two
    // positions then swap the answers of the same two moments.
    model.GetSafetyDirectInfo().m_nSlopePosition = 1;
    EXPECT_EQ(GetDirectCaseFlag(model, 1, 0), 0);
    EXPECT_EQ(GetDirectCaseFlag(model, 1, 1), 1);
    model.GetSafetyDirectInfo().m_nSlopePosition = 2;
    EXPECT_EQ(GetDirectCaseFlag(model, 1, 0), 1);
    EXPECT_EQ(GetDirectCaseFlag(model, 1, 1), 0);
    // A zero moment counts as toward the slope.
    model.GetSafetyResult(0, 1)->m_caseRecord.m_dM = 0.0;
    // The comparison has to include zero; a strict one would give 0 here.
    EXPECT_EQ(GetDirectCaseFlag(model, 0, 1), 1);
}

TEST_F(DirectCaseFlag, SlopeBehindTheStepMakesEveryCaseASlopeCase) {
    // This switch overrides the moment's sign in the step direction: result 1 with M = 100, which
    // gave 0 above, now gives 1. The result itself must still exist, so index 2 stays 0.
    model.GetSafetyDirectInfo().m_nStepBackSlope = 1;
    EXPECT_EQ(GetDirectCaseFlag(model, 0, 0), 1);
    EXPECT_EQ(GetDirectCaseFlag(model, 0, 1), 1);
    EXPECT_EQ(GetDirectCaseFlag(model, 0, 2), 0) << "a missing result";
}

TEST_F(DirectCaseFlag, NoSlopeNoSlopeMethodNoSlopeCase) {
    // An angle of 0.0001 still counts as level ground, so testing for exactly zero would not do.
    // The angle is put back to 20 before the method is switched off, so that each condition is
    // seen to refuse on its own.
    model.GetSafetyDirectInfo().m_slopes[0].m_dBeta = 0.0001;
    EXPECT_EQ(GetDirectCaseFlag(model, 0, 0), 0);
    model.GetSafetyDirectInfo().m_slopes[0].m_dBeta = 20.0;
    model.GetSafetyDirectInfo().m_nSlopeCapacityMethod = 0;
    EXPECT_EQ(GetDirectCaseFlag(model, 0, 0), 0);
}

TEST(ModelQueries, CapBeamCheckSwitches) {
    CTarvoPCalc model;
    // An index of -1 asks whether any switch is on, and a new model has none.
    EXPECT_EQ(HasBeamMomentCheck(model, -1), 0);
    model.GetBeamInfo().SetMomentEnabled(1, 1, 1);
    EXPECT_EQ(GetBeamMomentCheckFlag(model, 1, 1), 1);
    EXPECT_EQ(HasBeamMomentCheck(model, 1), 1);
    EXPECT_EQ(HasBeamMomentCheck(model, 0), 0);
    EXPECT_EQ(HasBeamMomentCheck(model, -1), 1);
    // Moment and shear switches are kept apart: the moment switch set above must not answer for
    // shear.
    EXPECT_EQ(HasBeamShearCheck(model, -1), 0);
}

TEST(ModelQueries, ResetPositionPrintFlagsRefreshesEveryPosition) {
    CTarvoPCalc model;
    auto position = std::make_unique<CRcShearPosition>();
    // The flags start at 0, so the 1 expected afterwards can only come from the reset. Shear and
    // level-2 moment checks carry the flag on each position, the footing slab on its root, and the
    // reset has to reach both kinds.
    position->m_nNeedsSetup = 0;
    model.GetShearCheckRoot(3, 1)->InsertPosition(std::move(position), -1);
    auto eqPosition = std::make_unique<CRcEqMomentPosition>();
    eqPosition->m_nNeedsSetup = 0;
    model.GetEqMomentCheckRoot(0, 0)->InsertPosition(std::move(eqPosition), -1);
    model.GetFootingSlabRoot(2)->m_nNeedsSetup = 0;
    ResetPositionPrintFlags(model);
    EXPECT_EQ(model.GetShearCheckRoot(3, 1)->GetPosition(0)->m_nNeedsSetup, 1);
    EXPECT_EQ(model.GetEqMomentCheckRoot(0, 0)->GetPosition(0)->m_nNeedsSetup, 1);
    EXPECT_EQ(model.GetFootingSlabRoot(2)->m_nNeedsSetup, 1);
}

TEST(ModelQueries, MemberRecordsTakeTheColumnShape) {
    CTarvoPCalc model;
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    body.m_nColumnShape = 1;
    body.m_bHollow = 1;
    model.SetBodyOption(body);
    // The member records as they stood before: the sync alone must bring them the column shape.
    model.GetBeamInfo() = CPierBeamInfo();
    model.GetColumnInfo().m_nColumnShape = 0;
    model.GetColumnInfo().m_bHollow = 0;
    // This is a reference to the model's own record, so the new dimensions are in place for the
    // sync without a setter call.
    CTarvoStructPier& pier = model.GetStructPierRecord();
    pier.m_dB3 = 2.4;
    pier.m_dL3 = 2.4;
    pier.m_dL1L = 4.0;
    // The two arms differ, so taking the left one for the right would show.
    pier.m_dL1R = 5.0;
    SyncMemberDimensions(model);
    const CPierBeamInfo& beam = model.GetBeamInfo();
    EXPECT_EQ(beam.m_bCircularColumn, 1);
    // The radius is half the column dimension, 2.4 / 2 = 1.2, while the width stays 2.4.
    EXPECT_DOUBLE_EQ(beam.m_dColumnRadius, 1.2);
    EXPECT_DOUBLE_EQ(beam.m_dColumnWidth, 2.4);
    EXPECT_DOUBLE_EQ(beam.m_dRightLength, 5.0);
    EXPECT_EQ(model.GetColumnInfo().m_nColumnShape, 1);
    EXPECT_EQ(model.GetColumnInfo().m_bHollow, 1);
    body.m_nColumnShape = 0;
    model.SetBodyOption(body);
    // Going back to a rectangular column must clear what the circular one left behind, the radius
    // as well as the flag, so both are planted here before the second sync.
    model.GetBeamInfo().m_bCircularColumn = 1;  // as it stood before
    model.GetBeamInfo().m_dColumnRadius = 1.2;
    SyncMemberDimensions(model);
    EXPECT_DOUBLE_EQ(model.GetBeamInfo().m_dColumnRadius, 0.0);
    EXPECT_EQ(model.GetBeamInfo().m_bCircularColumn, 0);
}

}  // namespace
}  // namespace pier::calc
