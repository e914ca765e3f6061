// The level-2 pile data: the spacing ratios of the correction factors, the limits by code edition
// and structure kind, the push-in and pull-out limits of the first layout, the level-2 layer and
// pile data layouts, and the moment-curvature root that the pile members refer into.

#include "common/model/globals.h"
#include "common/pile/level2/lv2_layer_info.h"
#include "common/pile/level2/lv2_limits.h"
#include "common/pile/level2/lv2_moment_fai_root.h"
#include "common/pile/level2/lv2_pile_base_info.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace lv2_pile_data_test {

using test_support::LeBytes;

TEST(LV2PileImproveFactor, SpacingRatioIsTheLengthOverTheDiameterUpToTheCap) {
    CLV2PileImproveFactor factors;
    EXPECT_EQ(factors.m_dSpacingRatio[0], 0.0);
    EXPECT_EQ(factors.m_dDiameter, 0.0);
    factors.m_dDiameter = 0.8;
    factors.SetLength(0, 2.0);
    EXPECT_EQ(factors.m_dSpacingRatio[0], 2.5);  // 2.0 / 0.8
    factors.SetLength(0, 3.0);
    EXPECT_EQ(factors.m_dSpacingRatio[0], 3.0) << "3.75 capped at 3.0";
    factors.SetLength(1, 2.0 / 3.0);
    EXPECT_EQ(factors.m_dSpacingRatio[1], 0.833) << "0.8333… rounded to three decimals";

    factors.m_dDiameter = 0.0;
    factors.SetLength(0, 1.0);
    EXPECT_EQ(factors.m_dSpacingLength[0], 1.0);
    EXPECT_EQ(factors.m_dRatioLength[0], 1.0);
    EXPECT_EQ(factors.m_dSpacingRatio[0], 3.0) << "without a diameter the ratio stays";

    // ResetFactors restores the cap and derives both ratios from the spacing lengths.
    factors.m_dDiameter = 0.5;
    factors.m_dRatioCap = 10.0;
    factors.m_dResetFactorsC = {7.0, 7.0};
    factors.SetRatioLength(1, 0.6);
    EXPECT_EQ(factors.m_dSpacingRatio[1], 1.2);
    EXPECT_EQ(factors.m_dSpacingLength[1], 2.0 / 3.0) << "SetRatioLength leaves the spacing length";
    factors.ResetFactors();
    EXPECT_EQ(factors.m_dRatioCap, 3.0);
    EXPECT_EQ(factors.m_dResetFactorsC[1], 1.0);
    EXPECT_EQ(factors.m_dSpacingRatio[0], 2.0);    // 1.0 / 0.5
    EXPECT_EQ(factors.m_dSpacingRatio[1], 1.333);  // (2/3) / 0.5
}

TEST(LV2PileBaseInfo, LayoutOfTheSettingsFactorsAndJoint) {
    CLV2PileBaseInfo base;
    base.m_nSettings[4] = 5;
    base.m_joint.m_strTieBarName = "D13";
    LeBytes expected;
    expected.I32(0).I32(0).I32(0).I32(0).I32(5);
    expected.I32(0).I32(0).I32(0).F64(1.1).F64(2.0 / 3.0).F64(0.0).F64(0.0).F64(1.5).F64(1.5).F64(3.0).F64(1.5);
    expected.F64(1.0).F64(1.0).F64(0.0).F64(0.0).F64(2.0 / 3.0).Zeros(4 * 8);
    expected.I32(0).I32(0).ShortString("D13").F64(0.0).F64(100.0).F64(1000.0).F64(0.0).F64(24.5);
    EXPECT_EQ(test_support::StoreRecord(base), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CLV2PileBaseInfo>(expected);
}

TEST(LV2PileDistancePrasticLimit, LimitsByEditionAndStructureKind) {
    test_support::GlobalsScope globals;
    struct Case { std::int32_t edition; std::int32_t kind; double rotation; double plasticity; };
    for (const Case c : {Case{4, 1, 0.02, 4.0}, Case{3, 0, 0.025, 3.0}, Case{0, 2, 0.025, 3.0}}) {
        g_CodeEdition = c.edition;
        CLV2PileDistancePrasticLimit limits;
        limits.InitLimits(c.kind);
        EXPECT_EQ(limits.m_dValues[CLV2PileDistancePrasticLimit::kDisplacement], 400.0);
        EXPECT_EQ(limits.m_dValues[CLV2PileDistancePrasticLimit::kRotation], c.rotation) << c.edition;
        EXPECT_EQ(limits.m_dValues[CLV2PileDistancePrasticLimit::kPlasticityRatio], c.plasticity) << c.kind;
    }
}

TEST(LV2PilePushPullLimit, AVersionZeroLimitGivesBothIndexesItsFourValues) {
    LeBytes old;
    old.I32(0).F64(1.0).F64(2.0).F64(3.0).F64(4.0);
    CLV2PilePushPullLimit limits;
    test_support::LoadRecord(limits, old);
    EXPECT_EQ(limits.m_dLimits[1], limits.m_dLimits[0]);
    EXPECT_EQ(limits.m_dLimits[1][3], 4.0);
    LeBytes current;
    current.I32(1).F64(1.0).F64(2.0).F64(3.0).F64(4.0).F64(1.0).F64(2.0).F64(3.0).F64(4.0);
    EXPECT_EQ(test_support::StoreRecord(limits), current.bytes());
    test_support::ExpectEveryTruncationRefused<CLV2PilePushPullLimit>(current);
}

TEST(LV2LayerInfo, SettingsValuesPassivePressuresAndReactionLimits) {
    CLV2LayerInfo layer;
    layer.m_reactLimits[1].m_elements[1].m_dValues[1] = 6.5;
    LeBytes expected;
    expected.I32(0).I32(0).I32(0).F64(1.0).Zeros(7 * 8);
    for (int i = 0; i < 2; ++i) expected.I32(0).F64(0.0).F64(0.0);
    expected.I32(0).F64(0.0).I32(0).F64(0.0).F64(0.0).I32(0).F64(0.0).F64(0.0);
    expected.I32(0).F64(0.0).I32(0).F64(0.0).F64(0.0).I32(0).F64(0.0).F64(6.5);
    EXPECT_EQ(test_support::StoreRecord(layer), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CLV2LayerInfo>(expected);
}

TEST(LV2PileMomentFaiRoot, CurvesAreReachedByListHolderAndIndex) {
    CLV2PileMomentFaiRoot root;
    auto holder = std::make_unique<CLV2PileMomentFaiInfo>();
    holder->m_curves.push_back(std::make_unique<CMomentFaiCurveBiLinear>());
    holder->m_curves.push_back(std::make_unique<CMomentFaiCurveTriLinear>());
    root.AddInfo(1, std::move(holder));
    EXPECT_NE(root.GetCurve(1, 0, 1), nullptr);
    EXPECT_EQ(root.GetCurve(1, 0, 2), nullptr) << "a curve index equal to the count";
    EXPECT_EQ(root.GetCurve(1, 1, 0), nullptr);
    EXPECT_EQ(root.GetCurve(3, 0, 0), nullptr);
    EXPECT_EQ(root.GetCurve(0, 0, 0), nullptr);

    const auto bytes = test_support::StoreRecord(root);
    CLV2PileMomentFaiRoot read;
    read.AddInfo(0, std::make_unique<CLV2PileMomentFaiInfo>());
    test_support::LoadRecord(read, bytes);
    EXPECT_EQ(read.GetInfo(0, 0), nullptr) << "reading empties the lists first";
    ASSERT_NE(read.GetCurve(1, 0, 1), nullptr);
    EXPECT_NE(dynamic_cast<const CMomentFaiCurveTriLinear*>(read.GetCurve(1, 0, 1)), nullptr);
    read.ClearList(1);
    EXPECT_EQ(read.GetInfo(1, 0), nullptr);
}

}  // namespace lv2_pile_data_test
