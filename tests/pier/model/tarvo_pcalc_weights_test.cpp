#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <vector>

namespace pier {
namespace {

// The four earth-pressure records behind the footing step: the model's two, then the column's two.
std::vector<const CEarthPressInfo*> EarthPressRecords(const CTarvoPCalc& model) {
    return {model.GetStepEarthPressRecord(0), model.GetStepEarthPressRecord(1),
            &model.GetColumnInfo().m_earthPress, &model.GetColumnInfo().m_earthPressLevel2};
}

CKhDirectionInfo StepSoilKh(double kh) {
    CKhDirectionInfo info;
    info.m_dStepSoil = kh;
    return info;
}

TEST(UnitWeightsOfTheModel, StepSoilWeightsReachAllFourEarthPressRecords) {
    CTarvoPCalc model;
    CUnitWeight weights;
    weights.m_dStepSoil = 19.0;
    weights.m_dStepSoilSubmerged = 10.0;
    weights.m_dGround = 21.0;  // not a step-soil weight: kept by the model, not copied
    model.SetUnitWeight(weights);

    EXPECT_EQ(model.GetUnitWeight().m_dStepSoil, 19.0);
    EXPECT_EQ(model.GetUnitWeight().m_dStepSoilSubmerged, 10.0);
    EXPECT_EQ(model.GetUnitWeight().m_dGround, 21.0);
    for (const CEarthPressInfo* record : EarthPressRecords(model)) {
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_dGamma, 19.0);
        EXPECT_EQ(record->m_dGammaSubmerged, 10.0);
    }
}

TEST(UnitWeightsOfTheModel, ANewModelHoldsTheDefaultWeightsAndCoefficients) {
    const CTarvoPCalc model;
    const CUnitWeight& w = model.GetUnitWeight();
    EXPECT_EQ((std::vector<double>{w.m_dBeamConcrete, w.m_dColumnConcrete, w.m_dFootingConcrete, w.m_dWater,
                                   w.m_dGround, w.m_dGroundSubmerged, w.m_dSurcharge, w.m_dSurchargeSubmerged,
                                   w.m_dStepSoil, w.m_dStepSoilSubmerged}),
              (std::vector<double>{24.5, 24.5, 24.5, 10.0, 20.0, 11.0, 18.0, 9.0, 18.0, 9.0}));
    for (int direction : {0, 1}) {
        const CKhInfo& kh = model.GetKhInfo();
        EXPECT_EQ((std::vector<double>{kh.GetBeamKh(direction), kh.GetColumnKh(direction),
                                       kh.GetFootingKh(direction), kh.GetGroundKh(direction),
                                       kh.GetSurchargeKh(direction), kh.GetStepSoilKh(direction)}),
                  (std::vector<double>{0.2, 0.2, 0.2, 0.2, 0.0, 0.2}));
    }
}

// The bridge axis first gets 0.25, then the perpendicular direction 0.35: the first earth-pressure
// record behind the step and the column's level-1 record take the value of the step direction.
TEST(SeismicCoefficientsOfTheModel, StepSoilCoefficientOfTheStepDirectionReachesTheFirstRecords) {
    const struct {
        std::int32_t stepPosition;
        double expected;
    } cases[] = {{0, 0.25}, {1, 0.35}, {2, 0.25}, {3, 0.35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stepPosition);
        CTarvoPCalc model;
        {
            CTarvoBodyOption options;
            model.GetBodyOption(options);
            options.m_nStepPosition = c.stepPosition;
            model.SetBodyOption(options);
        }
        ASSERT_TRUE(model.SetKhDirectionInfo(0, StepSoilKh(0.25)));
        ASSERT_TRUE(model.SetKhDirectionInfo(1, StepSoilKh(0.35)));

        EXPECT_EQ(model.GetKhInfo().GetStepSoilKh(0), 0.25);
        EXPECT_EQ(model.GetKhInfo().GetStepSoilKh(1), 0.35);
        EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_dKh[0], c.expected);
        EXPECT_EQ(model.GetColumnInfo().m_earthPress.m_dKh[0], c.expected);
        // The second records and the level-2 slot are not the level-1 step coefficient's.
        EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_dKh[1], 0.0);
        EXPECT_EQ(model.GetStepEarthPressRecord(1)->m_dKh[0], 0.0);
        EXPECT_EQ(model.GetColumnInfo().m_earthPressLevel2.m_dKh[0], 0.0);
    }
}

TEST(SeismicCoefficientsOfTheModel, APerpendicularChangeMovesTheEarthPressOnlyWhenTheStepLiesAcross) {
    for (std::int32_t stepPosition : {0, 1}) {
        SCOPED_TRACE(stepPosition);
        CTarvoPCalc model;
        {
            CTarvoBodyOption options;
            model.GetBodyOption(options);
            options.m_nStepPosition = stepPosition;
            model.SetBodyOption(options);
        }
        ASSERT_TRUE(model.SetKhDirectionInfo(0, CKhDirectionInfo()));  // 0.2 in both records
        const double before = model.GetStepEarthPressRecord(0)->m_dKh[0];
        EXPECT_EQ(before, 0.2);

        ASSERT_TRUE(model.SetKhDirectionInfo(1, StepSoilKh(0.3)));
        const double expected = stepPosition == 1 ? 0.3 : before;
        EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_dKh[0], expected);
        EXPECT_EQ(model.GetColumnInfo().m_earthPress.m_dKh[0], expected);
    }
}

TEST(SeismicCoefficientsOfTheModel, ADirectionOutsideZeroAndOneIsRefusedAndChangesNothing) {
    CTarvoPCalc model;
    {
        CTarvoBodyOption options;
        model.GetBodyOption(options);
        options.m_nStepPosition = 1;
        model.SetBodyOption(options);
    }
    CKhDirectionInfo all;
    all.m_dBeam = all.m_dColumn = all.m_dFooting = all.m_dGround = all.m_dSurcharge = all.m_dStepSoil = 0.9;
    for (int direction : {-1, 2, 100}) {
        SCOPED_TRACE(direction);
        EXPECT_FALSE(model.SetKhDirectionInfo(direction, all));
        for (int d : {0, 1}) {
            EXPECT_EQ(model.GetKhInfo().GetBeamKh(d), 0.2);
            EXPECT_EQ(model.GetKhInfo().GetSurchargeKh(d), 0.0);
            EXPECT_EQ(model.GetKhInfo().GetStepSoilKh(d), 0.2);
        }
        // Nothing was copied into the earth-pressure records either (a new document gives them the
        // bridge axis's step-soil coefficient, 0.2).
        EXPECT_EQ(model.GetStepEarthPressRecord(0)->m_dKh[0], 0.2);
        EXPECT_EQ(model.GetColumnInfo().m_earthPress.m_dKh[0], 0.2);
    }
}

TEST(EarthPressOfTheModel, TheRecordsOfANewDocument) {
    const CTarvoPCalc model;
    // Behind the step: soil on concrete, the footing width, water in both situations; the first
    // record lets the moments decide between active and passive pressure, the second is always
    // active, and only the first carries the step soil's kh of the bridge axis.
    for (int which : {0, 1}) {
        const CEarthPressInfo* record = model.GetStepEarthPressRecord(which);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_nWallFrictionRule, 1);
        EXPECT_EQ(record->m_nLoadWidthRule, 1);
        EXPECT_EQ(record->m_bWaterOrdinary, 1);
        EXPECT_EQ(record->m_bWaterSeismic, 1);
        EXPECT_EQ(record->m_dQ, 10.0);
        EXPECT_EQ(record->m_nActivePassiveRule, which);
        EXPECT_EQ(record->m_dKh[0], which == 0 ? 0.2 : 0.0);
    }
    EXPECT_EQ(model.GetStepEarthPressRecord(-1), nullptr);
    EXPECT_EQ(model.GetStepEarthPressRecord(2), nullptr);

    // The column's records: soil on concrete, and its level-2 record always active.
    const CEarthPressInfo& level1 = model.GetColumnInfo().m_earthPress;
    const CEarthPressInfo& level2 = model.GetColumnInfo().m_earthPressLevel2;
    EXPECT_EQ(level1.m_nWallFrictionRule, 1);
    EXPECT_EQ(level1.m_nActivePassiveRule, 0);
    EXPECT_EQ(level2.m_nWallFrictionRule, 1);
    EXPECT_EQ(level2.m_nActivePassiveRule, 1);
    for (const CEarthPressInfo* record : {&level1, &level2}) {
        EXPECT_EQ(record->m_nLoadWidthRule, 0);
        EXPECT_EQ(record->m_dQ, 10.0);
        EXPECT_EQ(record->m_nInputMethod, 0);
    }
}

}  // namespace
}  // namespace pier
