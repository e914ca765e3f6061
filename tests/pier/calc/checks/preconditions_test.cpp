// The input checks before a calculation, with their messages, on the small pier.

#include "pier/calc/checks/preconditions.h"
#include "pier/calc/pier_fixture.h"
#include "pier/calc/quantities/model_quantity_sources.h"
#include "pier/model/calc_status_bits.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>

namespace pier::calc {
namespace {

class Preconditions : public ::testing::Test {
protected:
    void SetUp() override { pier_calc_test::ShapeSmallPier(model); }
    std::string LastMessage() const { return messages.Shown().empty() ? "" : messages.Shown().back().text; }
    void SetWeights(void (*change)(CUnitWeight&)) {
        CUnitWeight weights = model.GetUnitWeight();
        change(weights);
        model.SetUnitWeight(weights);
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    CTarvoPCalc model;
};

TEST_F(Preconditions, TheSmallPierMayRunItsStabilityCalculation) {
    EXPECT_EQ(CheckCalcPreconditions(model, CalcType::Stability), 1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(CheckCalcPreconditions(model, 99), 1);
}

TEST_F(Preconditions, TheFootingCheckAsksForTheStabilityCalculationFirst) {
    SetWeights([](CUnitWeight& w) { w.m_dWater = -1.0; });
    EXPECT_EQ(CheckCalcPreconditions(model, CalcType::FootingLevel1), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(LastMessage(), "安定計算を行っていません");
    EXPECT_EQ(messages.Shown()[0].caption, "Velquin for Windows");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
}

TEST_F(Preconditions, UnitWeightsInTheirOrderAndTheFootingConcreteAboveZero) {
    const struct {
        void (*change)(CUnitWeight&);
        int type;
        const char* message;  // empty: accepted
    } cases[] = {
        {[](CUnitWeight& w) { w.m_dGroundSubmerged = -0.1; }, CalcType::Stability, "支持地盤:単位重量の値が不正です"},
        {[](CUnitWeight& w) { w.m_dWater = -1.0; w.m_dStepSoil = -1.0; }, CalcType::Stability, "水:単位重量の値が不正です"},
        {[](CUnitWeight& w) { w.m_dStepSoilSubmerged = -1.0; }, CalcType::Stability, "段差背面土圧用:単位重量の値が不正です"},
        {[](CUnitWeight& w) { w.m_dFootingConcrete = 0.0; }, CalcType::Stability, "底版部:単位重量の値が不正です"},
        {[](CUnitWeight& w) { w.m_dWater = 0.0; w.m_dSurcharge = 0.0; }, CalcType::Stability, ""},
        // The quantities do not need water and soil.
        {[](CUnitWeight& w) { w.m_dWater = -1.0; }, CalcType::Quantities, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        model.SetUnitWeight(CUnitWeight{});
        messages.Clear();
        SetWeights(c.change);
        const std::string expected = c.message;
        EXPECT_EQ(CheckCalcPreconditions(model, c.type), expected.empty() ? 1 : 0);
        EXPECT_EQ(LastMessage(), expected);
    }
}

// A pile foundation's calculations (stability, footing, quantities) take its pile layout: piles of
// no diameter or no piles at all are refused with the message naming the value, as the pile model
// words it; a direct foundation does not ask for piles.
TEST_F(Preconditions, APileFoundationNeedsItsPileDiameterAndItsPiles) {
    const struct {
        const char* what;
        int foundation;
        double diameter;
        bool piles;
        const char* message;  // empty: accepted
    } cases[] = {
        {"piles of no diameter", 1, 0.0, true, "杭径が設定されていません"},
        {"a diameter without piles", 1, 1.0, false, "杭本数が設定されていません"},
        {"2 × 2 piles of 1.0 m", 1, 1.0, true, ""},
        {"a direct foundation", 0, 0.0, false, ""},
    };
    for (const auto& c : cases) {
        for (const int type : {CalcType::Stability, CalcType::Quantities}) {
            SCOPED_TRACE(testing::Message() << c.what << ", type " << type);
            model.SetFoundationType(c.foundation);
            CTarvoPileArrangement& piles = model.GetPileArrangement();
            piles.SetRowCount(0, c.piles ? 2 : 0);
            piles.SetRowCount(1, c.piles ? 2 : 0);
            piles.CountPiles();
            piles.m_dDiameter = c.diameter;
            messages.Clear();
            const std::string expected = c.message;
            EXPECT_EQ(CheckCalcPreconditions(model, type), expected.empty() ? 1 : 0);
            EXPECT_EQ(LastMessage(), expected);
        }
    }
}

// The ground line of a sloping surcharge, Hd above the lowest underside at the column centre
// (x = 4) and falling at θd = −20° toward the raised heel: it stands Hd − tan 20°·2 = Hd − 0.728
// above the lowest level where the vertical 0.5 m riser stands (x = 6). Hd = 1.2 leaves 0.472 < 0.5
// and cuts the underside; Hd = 1.3 leaves 0.572 and passes. The soil sheet takes θd from 0 only, so
// a falling line is a stored value the calculations refuse before they reach the line; the line
// itself is checked on it here.
TEST_F(Preconditions, TheGroundLineOfASlopingSurchargeMustStayClearOfTheUnderside) {
    const struct {
        double hd;
        bool cuts;
    } lines[] = {{1.2, true}, {1.3, false}};
    for (const auto& c : lines) {
        CTarvoSoilData soil;
        soil.m_nShape = 1;
        soil.m_dHd = c.hd;
        soil.m_dThetaD = -20.0;
        model.SetSoilData(soil);
        EXPECT_EQ(pier::calc::CheckSoilExcavationLine(model) < 0.0, c.cuts)
            << "Hd " << c.hd << ": the line stands Hd - 0.728 above the lowest level at the 0.5 m riser";
    }
}

// A level ground line (θd = 0) below the 0.5 m riser cuts the underside for the stability and the
// footing's level-2 check; the quantities check their own line, and a soil of constant height is not
// checked against it. A falling line is refused for its θd.
TEST_F(Preconditions, TheSurchargesGroundLineIsCheckedByTheCalculationsThatStandOnIt) {
    const struct {
        int shape;
        double hd, thetaD;
        int type;
        const char* message;  // empty: accepted
    } cases[] = {
        {1, 0.4, 0.0, CalcType::Stability, "掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します"},
        {1, 0.4, 0.0, CalcType::FootingLevel2, "掘削ﾗｲﾝがﾌｰﾁﾝｸﾞ下面と交差します"},
        {1, 0.6, 0.0, CalcType::Stability, ""},
        {2, 0.4, 0.0, CalcType::Stability, ""},
        {1, 0.4, 0.0, CalcType::Quantities, ""},
        {1, 1.3, -20.0, CalcType::Stability,
         "次の値が入力できる範囲の外にあります。\n上載土 地表面の勾配 θd = -2.000e+001 度 (0 以上 85 以下)\n"
         "値を修正してから計算してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape << " " << c.hd << " " << c.thetaD << " " << c.type);
        CTarvoSoilData soil;
        soil.m_nShape = c.shape;
        soil.m_dHd = c.hd;
        soil.m_dThetaD = c.thetaD;
        model.SetSoilData(soil);
        messages.Clear();
        const std::string expected = c.message;
        EXPECT_EQ(CheckCalcPreconditions(model, c.type), expected.empty() ? 1 : 0);
        EXPECT_EQ(LastMessage(), expected);
    }
}

TEST_F(Preconditions, ColumnWidthsAndPosition) {
    const struct {
        double b3, l3, offset;
        const char* message;
    } cases[] = {
        {-1.0, 3.0, 0.0, "橋軸方向の柱幅が不正です"},
        {9.0, 3.0, 0.0, "橋軸方向の柱幅が大き過ぎます"},
        {2.0, 7.0, 0.0, "直角方向の柱幅が大き過ぎます"},
        {2.0, 3.0, 3.5, "柱の位置が不正です\n柱中心位置または寸法を訂正して下さい"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        pier_calc_test::ShapeSmallPier(model);
        model.GetStructPierRecord().m_dB3 = c.b3;
        model.GetStructPierRecord().m_dL3 = c.l3;
        model.SetColumnCenterPosition({c.offset, 0.0});
        messages.Clear();
        EXPECT_EQ(CheckCalcPreconditions(model, CalcType::Stability), 0);
        EXPECT_EQ(LastMessage(), c.message);
    }
}

TEST_F(Preconditions, ARoundColumnIsCheckedWithEightTenthsOfItsDiameter) {
    model.GetStructPierRecord().m_nColumnShape = 1;
    model.GetStructPierRecord().m_dB3 = 2.5;
    ASSERT_EQ(CheckCalcPreconditions(model, CalcType::Stability), 1);
    EXPECT_DOUBLE_EQ(model.GetStructPier().m_dCheckWidthB, 2.0);
    EXPECT_DOUBLE_EQ(model.GetStructPier().m_dCheckWidthL, 2.0);
}

TEST_F(Preconditions, TheStepsOfTheUndersideMustFitTheFooting) {
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    shape.m_dBottom[StepProfile::H1] = 1.2;  // higher than the toe, 1.0
    model.SetFootingShape(shape);
    EXPECT_EQ(CheckCalcPreconditions(model, CalcType::Stability), 0);
    EXPECT_EQ(LastMessage(), "底版底面の段差部が高すぎます");
    shape.m_dBottom[StepProfile::H1] = 0.5;
    shape.m_dBottom[StepProfile::B1] = 8.0;
    model.SetFootingShape(shape);
    EXPECT_EQ(CheckCalcPreconditions(model, CalcType::Stability), 0);
    EXPECT_EQ(LastMessage(), "底版底面の段差部の幅が底版全幅以上となっています");
}

}  // namespace
}  // namespace pier::calc
