// The direct-foundation checks against values worked by hand: with V = 10000 kN on a base B = 8 m
// along the load and L = 10 m across it,
//   M = 8000 kN·m:  e = 0.8, X = 3·(4 - 0.8) = 9.6 > B, q = 10000/80 ± 6·8000/(10·64) = 200 / 50;
//   M = 16000 kN·m: e = 1.6, X = 3·(4 - 1.6) = 7.2 <= B, q1 = 2·10000/(7.2·10) = 277.8, q2 = 0;
//   sliding with cB = 20, tan φB = 0.6: Hu = 20·(8 - 2e)·10 + 10000·0.6.

#include "pier/calc/stability/direct_foundation.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_results.h"
#include "common/model/text/name_tables.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace pier::calc {
namespace {

// A flat footing 10 m long in the step direction (the bridge axis) and 8 m wide: the direction
// across it has B = 8 and L = 10.
class FlatFooting : public ::testing::Test {
protected:
    void SetUp() override {
        CTarvoFootingShape shape;
        shape.m_dWidth = 8.0;
        shape.m_dTop[StepProfile::H1] = 1.0;
        shape.m_dTop[StepProfile::B1] = 10.0;
        model.SetFootingShape(shape);
        CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
        direct.m_bStepReactionCorrection = 0;
        direct.m_dCB = 20.0;
        model.AddCalcCase(1, pier_calc_test::MakeCase(CaseInertiaDirection::None, 0.0, 0.0, 0.0));
        InitSafetyBasicInfo(model, 1);
    }
    // A result of direction 1 with the case forces and the other direction's dead load standing
    // on the centre.
    CTarvoSafetyFoundResult& Result(double v, double h, double m) {
        auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(1, model.GetSafetyResultCount(1)));
        SafetyCaseRecord& r = result->m_caseRecord;
        r.m_dV = r.m_dSlidingV = v;
        r.m_dH = h;
        r.m_dM = r.m_dSlidingM = m;
        r.m_dPermanentVAcross = v;
        return *result;
    }
    CTarvoPCalc model;
};

TEST_F(FlatFooting, TrapezoidAndTriangleOfTheGroundReaction) {
    const struct {
        double m, x, q1, q2, e;
    } cases[] = {
        {8000.0, 9.6, 200.0, 50.0, 0.8},
        {16000.0, 7.2, 277.8, 0.0, 1.6},
        {0.0, 12.0, 125.0, 125.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        CTarvoSafetyFoundResult& result = Result(10000.0, 1500.0, c.m);
        CheckDirectFoundationCase(model, 1, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(1), result);
        const DirectCheckRecord& check = result.m_checkRecord;
        EXPECT_DOUBLE_EQ(check.m_dE, c.e);
        EXPECT_DOUBLE_EQ(check.m_dX, c.x);
        EXPECT_DOUBLE_EQ(check.m_dQ1, c.q1);
        EXPECT_DOUBLE_EQ(check.m_dQ2, c.q2);
        EXPECT_EQ(check.m_bReactionComputed, 1);
        // A' = (B - 2e)·L'; Hu = cB·A' + V·tanφB; Fs = Hu/H.
        const double area = (8.0 - 2.0 * c.e) * 10.0;
        EXPECT_DOUBLE_EQ(check.m_dBearingArea, area);
        EXPECT_DOUBLE_EQ(check.m_dHu, 20.0 * area + 6000.0);
        EXPECT_DOUBLE_EQ(check.m_dSlidingFactor, (20.0 * area + 6000.0) / 1500.0);
    }
}

// On a base B = 12 wide (L = 10) under V = 12000: M = 24000 puts e = 2 at B/6, X = 3·(6 − 2) = 12
// = B, where the triangle q1 = 2·12000/(12·10) = 200 covers the whole base (the trapezoid would give
// the same, 100 ± 100). M = 23000: e = 1.917, X = 12.249 > B, the trapezoid
// q = 100 ± 6·23000/1440 = 195.8 and 4.2.
TEST_F(FlatFooting, AtXEqualToBTheTriangleCoversTheWholeBase) {
    CTarvoFootingShape shape = model.GetFootingShapeRecord();
    shape.m_dWidth = 12.0;
    model.SetFootingShape(shape);
    InitSafetyBasicInfo(model, 1);
    const struct {
        double m, x, q1, q2;
    } cases[] = {{24000.0, 12.0, 200.0, 0.0}, {23000.0, 12.249, 195.8, 4.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        CTarvoSafetyFoundResult& result = Result(12000.0, 0.0, c.m);
        CheckDirectFoundationCase(model, 1, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(1), result);
        EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dX, c.x);
        EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dQ1, c.q1);
        EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dQ2, c.q2);
    }
}

TEST_F(FlatFooting, AResultantBeyondTheBaseLeavesTheGroundReactionUncomputed) {
    // e = 4.5 > B/2: X = 3·(4 - 4.5) < 0.
    CTarvoSafetyFoundResult& result = Result(10000.0, 0.0, 45000.0);
    CheckDirectFoundationCase(model, 1, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(1), result);
    EXPECT_EQ(result.m_checkRecord.m_bReactionComputed, 0);
    EXPECT_EQ(result.m_checkRecord.m_dQ1, 1e20);
    EXPECT_EQ(result.m_checkRecord.m_dSlidingFactor, 100000.0);  // no horizontal force
}

TEST_F(FlatFooting, TheChecksCountTheirFailuresAndSetTheStabilityBits) {
    Result(10000.0, 1500.0, 8000.0);   // passes: e 0.8 <= 8/6, q1 200 <= 600, Fs 5.7 >= 1.5
    Result(0.0, 0.0, 0.0);             // ΣV = 0: e = 1e10 fails, B' = 0
    Result(10000.0, 0.0, 45000.0);     // X < 0: eccentricity fails, ground reaction not computed
    ASSERT_EQ(CheckDirectFoundation(model), 1);
    const CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(1);
    EXPECT_EQ(summary.m_nResultCount, 3);
    EXPECT_EQ(summary.m_nFailedEccentricity, 2);
    // The ΣV = 0 case: X = 3·(4 − 1e10) < 0, no reaction; the M 45000 case: e = 4.5, X = 3·(4 − 4.5)
    // < 0. Neither has a ground reaction to pass its check with.
    EXPECT_EQ(summary.m_nFailedReaction, 2) << "a case without a valid ground reaction counted as passing";
    const auto* noContact = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(1, 2));
    ASSERT_NE(noContact, nullptr);
    EXPECT_EQ(noContact->m_checkRecord.m_bReactionComputed, 0);
    EXPECT_EQ(noContact->m_checkRecord.m_bReactionOK, 0);
    EXPECT_EQ(summary.m_nFailedSliding, 0);
    EXPECT_EQ(summary.m_nFailedStepSurface, -1);  // the cut-face check is off
    EXPECT_EQ(summary.m_nFailedBearing, -1);      // no bearing-capacity calculation was given
    auto* zero = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(1, 1));
    EXPECT_EQ(zero->m_checkRecord.m_dE, 1e10);
    EXPECT_EQ(zero->m_checkRecord.m_dBearingWidth, 0.0);
    EXPECT_EQ(zero->m_checkRecord.m_bEccentricityOK, 0);
    EXPECT_NE(model.IsCalcDone(CalcBit::Stability, 0), 0);
    // One result without a ground reaction keeps the ground-reaction bit clear.
    EXPECT_EQ(model.IsCalcDone(CalcBit::GroundReaction, 0), 0);
}

TEST_F(FlatFooting, CorrectedAcrossTheStepByCentredDeadLoadsTheReactionStaysAsItWas) {
    model.GetSafetyDirectInfo().m_bStepReactionCorrection = 1;
    CTarvoSafetyFoundResult& result = Result(10000.0, 1500.0, 8000.0);
    result.m_caseRecord.m_dPermanentV = 9000.0;  // both dead loads on the centre lines
    CheckDirectFoundationCase(model, 1, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(1), result);
    EXPECT_EQ(result.m_checkRecord.m_bReactionComputed, 1);
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dQ1, 200.0);
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dQ2, 50.0);
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dQ1Uncorrected, 200.0);
}

TEST_F(FlatFooting, ADeadLoadFarOffTheCentreAlongTheStepCannotCorrectTheReaction) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    model.GetSafetyDirectInfo().m_bStepReactionCorrection = 1;
    CTarvoSafetyFoundResult& result = Result(10000.0, 1500.0, 8000.0);
    result.m_caseRecord.m_dPermanentV = 9000.0;
    result.m_caseRecord.m_dPermanentMAcross = 10000.0 * 6.0;  // e = 6 beyond half the length 5
    CheckDirectFoundationCase(model, 1, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(1), result);
    EXPECT_EQ(result.m_checkRecord.m_bReactionComputed, 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "段差方向死荷重による偏心が大きいため計算できません");
    EXPECT_EQ(messages.Shown()[0].caption, "Velquin for Windows");
}

TEST_F(FlatFooting, WithTheLiveLoadAlwaysConsideredSlidingIsGovernedByAllForces) {
    CTarvoSafetyFoundResult& result = Result(10000.0, 1500.0, 8000.0);
    // The sliding/overturning set differs: a second run decides when it gives a smaller Fs.
    result.m_caseRecord.m_dSlidingV = 5000.0;
    CheckDirectFoundationCase(model, 1, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(1), result);
    EXPECT_EQ(result.m_checkRecord.m_nAreaChoice, 0);
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dVDash, 5000.0);
    // The same values in both sets: no second run.
    result.m_caseRecord.m_dSlidingV = 10000.0;
    CheckDirectFoundationCase(model, 1, model.GetSafetyDirectInfo(), model.GetSafetyBasicInfo(1), result);
    EXPECT_EQ(result.m_checkRecord.m_nAreaChoice, 1);
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dVDash, 10000.0);
}

TEST_F(FlatFooting, AResultWithoutItsLoadCaseFailsAndLeavesTheStabilityBitsClear) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    model.SetCalcDone(CalcBit::Stability | CalcBit::GroundReaction, 1);
    Result(10000.0, 1500.0, 8000.0).SetCaseIndex(3);
    EXPECT_EQ(CheckDirectFoundation(model), 0);
    EXPECT_EQ(model.IsCalcDone(CalcBit::Stability, 0), 0);
    EXPECT_EQ(model.IsCalcDone(CalcBit::GroundReaction, 0), 0);
    ASSERT_EQ(messages.Shown().size(), 1u) << "the run stopped without a word";
    EXPECT_EQ(messages.Shown()[0].text, std::string(GetDirectionName(1, 0)) + " ｹｰｽ 4\n荷重ｹｰｽがありません");
}

TEST_F(FlatFooting, AResultThatIsNotADirectFoundationsStopsTheRunNamingItsCase) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    Result(10000.0, 1500.0, 8000.0);
    model.AppendSafetyResult(std::make_unique<CTarvoSafetyPileResult>(), 1);
    EXPECT_EQ(CheckDirectFoundation(model), 0);
    EXPECT_EQ(model.IsCalcDone(CalcBit::Stability, 0), 0);
    ASSERT_EQ(messages.Shown().size(), 1u) << "the run stopped without a word";
    // The second result of the direction; its case (index 1) does not exist: named by number.
    EXPECT_EQ(messages.Shown()[0].text, std::string(GetDirectionName(1, 0)) + " ｹｰｽ 2\n安定計算の結果がありません");
}

// The bearing capacity comes from the footing checks' share of the calculations; here a stand-in
// that gives Qu = Ru' = 30000.
class FixedCapacity : public BearingCapacityCalculator {
public:
    int Calculate(CTarvoPCalc&, int, int, CTarvoSafetyBasicInfo&, CTarvoSafetyFoundResult& result) override {
        result.m_checkRecord.m_dRuDash = 30000.0;
        return 1;
    }
};

TEST_F(FlatFooting, TheBearingCapacityIsCheckedAgainstVByItsSafetyFactor) {
    Result(10000.0, 1500.0, 8000.0);  // Qa = 30000/3 = 10000 >= 10000
    Result(12000.0, 1500.0, 8000.0);  // 10000 < 12000
    FixedCapacity capacity;
    ASSERT_EQ(CheckDirectFoundation(model, &capacity), 1);
    EXPECT_EQ(model.GetSafetyBasicInfo(1).m_nFailedBearing, 1);
    EXPECT_DOUBLE_EQ(dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(1, 0))->m_checkRecord.m_dQa, 10000.0);
}

// A result on which nothing presses (ΣV = 0) fails its eccentricity (e = 1e10, B' = 0) and is not
// asked for a bearing capacity, whose load inclination |H/V| would have no value; the results
// after it are checked as usual, and the stability calculation succeeds.
TEST_F(FlatFooting, AResultWithoutVerticalLoadFailsItsEccentricityAndSkipsTheBearingCapacity) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    Result(10000.0, 1500.0, 8000.0);
    Result(0.0, 300.0, 0.0);
    Result(10000.0, 1500.0, 8000.0);
    ASSERT_EQ(model.CheckDirectFoundation(), 1);
    EXPECT_TRUE(messages.Shown().empty());
    const CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(1);
    EXPECT_EQ(summary.m_nFailedEccentricity, 1);
    const auto check = [&](int j) -> const DirectCheckRecord& {
        return dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(1, j))->m_checkRecord;
    };
    EXPECT_EQ(check(1).m_bEccentricityOK, 0);
    EXPECT_EQ(check(1).m_dQa, 0.0);
    EXPECT_EQ(check(1).m_bBearingOK, 1);
    // The results on both sides of it have their bearing capacity: the same forces, the same Qa.
    EXPECT_GT(check(0).m_dQa, 0.0);
    EXPECT_EQ(check(2).m_dQa, check(0).m_dQa);
    EXPECT_EQ(check(2).m_bBearingOK, check(0).m_bBearingOK);
    EXPECT_NE(model.IsCalcDone(CalcBit::Stability, 0), 0);
}

// A load inclination that has no value for another reason (a damaged horizontal force) still stops
// the calculation, with a message that names the direction and the case.
TEST_F(FlatFooting, ABearingCapacityThatCannotBeComputedNamesItsCase) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    model.AddCalcCase(1, pier_calc_test::MakeCase(CaseInertiaDirection::None, 0.0, 0.0, 0.0));
    Result(10000.0, 1500.0, 8000.0);
    Result(10000.0, std::numeric_limits<double>::quiet_NaN(), 8000.0).SetCaseIndex(1);
    EXPECT_EQ(model.CheckDirectFoundation(), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "直角方向 2 ｹｰｽ : Nqの計算に失敗しました");
    EXPECT_EQ(model.IsCalcDone(CalcBit::Stability, 0), 0);
}

TEST(DirectFoundationOfTheSmallPier, TheStabilityCalculationThenItsChecks) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    CTarvoPCalc model;
    pier_calc_test::PrepareStability(model);
    // Through the model root's operations, as the stability form calls them.
    ASSERT_EQ(model.CalcStability(), 1);
    ASSERT_EQ(model.CheckDirectFoundation(), 1);
    EXPECT_NE(model.IsCalcDone(CalcBit::Stability, 0), 0);
    EXPECT_NE(model.IsCalcDone(CalcBit::GroundReaction, 0), 0);
    const CTarvoSafetyBasicInfo& axis = model.GetSafetyBasicInfo(0);
    EXPECT_EQ(axis.m_nResultCount, 5);
    EXPECT_DOUBLE_EQ(axis.m_dB, 8.0);
    EXPECT_DOUBLE_EQ(axis.m_dWidthAcross, 6.0);
    EXPECT_DOUBLE_EQ(axis.m_dStepHeight, 0.5);
    EXPECT_DOUBLE_EQ(axis.m_dLowestBaseWidth, 6.0);  // 8 less the raised 2 m
    // The ordinary case: V 5575.8, M -61.2 about the centre, e = 0.011; without its live load
    // (the sliding/overturning set) V 5075.8 and e = 0.012, which governs. Trapezoid over 8 × 6:
    // q = 5575.8/48 ± 6·61.2/(6·64) = 116.16 ± 0.96.
    const auto* result = dynamic_cast<const CTarvoSafetyFoundResult*>(model.GetSafetyResult(0, 0));
    ASSERT_NE(result, nullptr);
    EXPECT_DOUBLE_EQ(result->m_checkRecord.m_dEOrdinary, 0.011);
    EXPECT_DOUBLE_EQ(result->m_checkRecord.m_dE, 0.012);
    EXPECT_EQ(result->m_checkRecord.m_bEccentricityOrdinary, 0);
    EXPECT_DOUBLE_EQ(result->m_checkRecord.m_dQ1, 117.1);
    EXPECT_DOUBLE_EQ(result->m_checkRecord.m_dQ2, 115.2);
    EXPECT_TRUE(messages.Shown().empty());
    ResetSafetyBasicInfos(model);
    EXPECT_EQ(model.GetSafetyBasicInfo(0).m_nResultCount, -1);
}

}  // namespace
}  // namespace pier::calc
