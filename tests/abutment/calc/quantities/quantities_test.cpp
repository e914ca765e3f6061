// The abutment's quantities on the small one-step abutment (step toward the start, wall of
// constant thickness), against the values tools/abutment_calc/quantities.py works from the
// geometry: the sections by integration, the excavation by the trench integral ∫a(K + n·a)dx of
// each slice and the end wedges as the quantity calculation takes them.

#include "abutment/calc/quantities/quantities.h"

#include "abutment/calc/quantities/excavation_footing.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/text/abutment_names.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace abutment::calc {
namespace {

constexpr int kConcrete = CTarvoVolume::kConcreteRow;
constexpr int kFormwork = CTarvoVolume::kFormworkRow;
constexpr int kRebar = CTarvoVolume::kRebarRow;
constexpr int kWall = CTarvoVolume::kWallPart;
constexpr int kFooting = CTarvoVolume::kFootingPart;

// α = atan 0.1, H 2.0, d 0.5, 1:0.5; rebar 0.1 and 0.05 per m³; unit prices for the cost.
void SetQuantityData(CTarvoACalc& model, double depth) {
    CTarvoVolume& v = model.GetVolume();
    v.m_dValues[CTarvoVolume::kSlopeAngleValue] = std::atan(0.1) * 180.0 / std::numbers::pi;
    v.m_dValues[CTarvoVolume::kExcavationDepthValue] = depth;
    v.m_dValues[CTarvoVolume::kExcavationMarginValue] = 0.5;
    v.m_dValues[CTarvoVolume::kExcavationSlopeValue] = 0.5;
    v.m_dValues[CTarvoVolume::kWallRebarRateValue] = 0.1;
    v.m_dValues[CTarvoVolume::kFootingRebarRateValue] = 0.05;
    v.m_dUnitPrice[CTarvoVolume::kExcavationItem] = 2000.0;  // yen per m³
}

class Quantities : public ::testing::Test {
protected:
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
};

TEST_F(Quantities, ConcreteFormworkRebarAndExcavationOfTheSmallAbutment) {
    auto model = test::MakeSmallAbutment({});
    SetQuantityData(*model, 2.0);
    ASSERT_EQ(CalcQuantities(*model), 1);
    EXPECT_TRUE(messages.Shown().empty());
    const CTarvoVolume& v = model->GetVolume();
    EXPECT_DOUBLE_EQ(v.m_dQuantity[kConcrete][kWall], 24.6);    // 6.15 m² × LW 4
    EXPECT_DOUBLE_EQ(v.m_dQuantity[kConcrete][kFooting], 49.9); // 7.125 m² × LF 7
    EXPECT_DOUBLE_EQ(v.m_dQuantity[kFormwork][kWall], 59.2);
    // (HA1 + √(1² + 0.5²) + lower face 1.0) × 7 + 2 × 7.125 − the slope under the wall 2.7
    EXPECT_DOUBLE_EQ(v.m_dQuantity[kFormwork][kFooting], 33.4);
    EXPECT_DOUBLE_EQ(v.m_dQuantity[kRebar][kWall], 2.5);        // 24.6 × 0.1
    EXPECT_DOUBLE_EQ(v.m_dQuantity[kRebar][kFooting], 2.5);     // 49.9 × 0.05
    // Slices 90.1 + 9.1 + 25.1, end wedges 6.7 + 9.3.
    EXPECT_DOUBLE_EQ(v.m_dValues[CTarvoVolume::kExcavationValue], 140.3);
    EXPECT_DOUBLE_EQ(v.m_dCost[CTarvoVolume::kExcavationItem], 281.0);  // 140.3 × 2000 yen
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kQuantities, 0), 0);
    EXPECT_NE(model->IsCalcDone(CTarvoACalc::kCost, 0), 0);
}

// The wall's formwork by hand, each term to 0.1:
//  step along, constant: sides 0.4 + 0.2 + 10.8 + 1.0, parapet front and back 9.6, front and back
//    from the footing top (1.0 at 1.4, 1.3 at 2.6) to the seat 5.8: 4 × 9.3 = 37.2.
//  step along, varying (BW 1.0 over 1.5 .. 2.5, taper 0.2 × 1.0 under 1.8): sides 0.3 + 0.1 + 9.1
//    + 0.2 + 0.7 + 1.0, the tapered back −4.0 + √(0.2² + 1²)·4 = 4.1, 9.6, 4 × (4.8 + 4.55) = 37.4.
//  step across (option 1, LW 4 over 0.5 .. 4.5): the front and back, 2 × (4 × 5.8 − 5.0) as the
//    blocks give them 1.5 + 0.5 + 34.4, the parapet all round 2 × 1.2 × 4.4 = 10.6, the ends
//    1.2 × (4.8 + 4.3) = 10.9.
TEST_F(Quantities, WallFormworkOfEachWallAndStep) {
    struct Case {
        const char* name;
        test::SmallAbutmentOptions options;
        double formwork;
    };
    for (const Case& c : {Case{"along, constant", {1, 0, false, 0}, 59.2}, Case{"along, varying", {1, 0, true, 0}, 58.5},
                          Case{"across, constant", {1, 0, false, 1}, 57.9}}) {
        SCOPED_TRACE(c.name);
        auto model = test::MakeSmallAbutment(c.options);
        EXPECT_DOUBLE_EQ(CalcWallFormwork(*model), c.formwork);
    }
}

// The wall of varying thickness (1.5 .. 2.5) covers run 0.5 and rise 0.25 of the footing's slope:
// √(0.5² + 0.25²) = 0.559 × 4 = 2.2 comes off the footing's 36.076; its taper's back face is the
// wall's own formwork and stays on (taking it off too would leave 29.8).
TEST_F(Quantities, OnlyTheSlopeUnderTheWallComesOffTheFootingFormwork) {
    auto model = test::MakeSmallAbutment({1, 0, true, 0});
    SetQuantityData(*model, 2.0);
    ASSERT_EQ(CalcQuantities(*model), 1);
    EXPECT_DOUBLE_EQ(model->GetVolume().m_dQuantity[kFormwork][kFooting], 33.9);
    EXPECT_DOUBLE_EQ(model->GetVolume().m_dQuantity[kFormwork][kWall], 58.5);
}

// A top slope flatter than 1:3 (SA1 1.0 over HA2 0.3) needs no sloped formwork: the upper face is
// HA1 alone. Footing section 2·1.0 + 1.0·1.15 + 3·1.3 − 0.625 = 6.425; formwork
// (1.0 + 1.3 − 0.5) × 7 + 2 × 6.425 − the slope under the wall (run 0.6, rise 0.18: flatter, 0).
TEST_F(Quantities, ASlopeFlatterThanOneInThreeNeedsNoFormwork) {
    auto model = test::MakeSmallAbutment({});
    CTarvoFootingShape shape = test::SmallFootingShape(1);
    shape.m_dTop[StepProfile::H2] = 0.3;
    shape.DeriveTotals(false);
    model->SetFootingShape(shape);
    SetQuantityData(*model, 2.0);
    CalcQuantities(*model);
    const CTarvoVolume& v = model->GetVolume();
    EXPECT_NEAR(FootingSectionArea(*model), 6.425, 1e-9);
    EXPECT_DOUBLE_EQ(v.m_dQuantity[kFormwork][kFooting], 25.5);  // 12.6 + 12.85 = 25.45
}

// An excavation line below the underside's raised end: the volume is 0, the states stay as they
// were, the message names the crossing.
TEST_F(Quantities, AnExcavationLineCuttingTheUndersideLeavesTheStatesAndNoVolume) {
    for (const bool doneBefore : {false, true}) {
        SCOPED_TRACE(doneBefore);
        messages.Clear();
        auto model = test::MakeSmallAbutment({});
        SetQuantityData(*model, 0.2);  // y(5.0) = 0.2 − 0.1·(2 − 5) = 0.5 at the rise's end, then 0.0
        model->GetVolume().m_dValues[CTarvoVolume::kSlopeAngleValue] = 0.0;
        model->GetVolume().m_dValues[CTarvoVolume::kExcavationValue] = 99.0;
        if (doneBefore) model->SetCalcDone(CTarvoACalc::kQuantities | CTarvoACalc::kCost, 1);
        EXPECT_EQ(CalcQuantities(*model), 0);
        EXPECT_EQ(model->GetVolume().m_dValues[CTarvoVolume::kExcavationValue], 0.0);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kQuantities, 0) != 0, doneBefore);
        EXPECT_EQ(model->IsCalcDone(CTarvoACalc::kCost, 0) != 0, doneBefore);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します\n掘削数量は計算できません");
        EXPECT_EQ(messages.Shown()[0].caption, GetProgramTitle());
    }
}

}  // namespace
}  // namespace abutment::calc
