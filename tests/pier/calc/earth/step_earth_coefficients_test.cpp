// The coefficients of the earth-pressure sets behind the footing step. The expected coefficients
// are Coulomb's and Mononobe-Okabe's with a vertical wall back, level ground and δ = 0, worked by
// hand: θ0 = atan(kh), r = sinφ·sin(φ − θ0)/cosθ0,
//   K_A = cos²(φ − θ0) / (cos²θ0·(1 + √r)²),   K_P = cos²(φ − θ0) / (cos²θ0·(1 − √r)²),
// rounded to 3 decimals: φ 30°: kh 0 → 0.333 and 3.000, kh 0.2 → 0.473;
// φ 40°: kh 0.2 → 0.328, kh 0.3 → 0.400 and 3.912, kh 0.5 → 0.596, kh 0.6 → 0.735 and 3.074.

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_coefficients.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/footing/footing_fixture.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/column/pier_column_info.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

using K = CEarthPressInfo::Kind;
constexpr int kColumn = StepPressureMember::Column;
constexpr int kFooting = StepPressureMember::Footing;

// A soil of φ with δ = 0 in every case (entered δ for the level-1 sets; the level-2 sets take the
// soil-on-concrete rule, which has no wall friction beyond the ordinary level-1 case).
void PrepareSoil(CEarthPressInfo& record, double phi, int wallFrictionRule) {
    record.m_nInputMethod = 0;
    record.m_dPhi = phi;
    record.m_nWallFrictionRule = wallFrictionRule;
    record.m_dKh = {0.0, 0.0};
    record.m_dK = {};
}

class StepCoefficients : public ::testing::Test {
protected:
    void SetUp() override {
        savedEdition = g_CodeEdition;
        g_CodeEdition = 3;  // the seismic coefficients by the trial-wedge formula above
        pier_calc_test::ShapeSmallPier(model);  // step direction: the bridge axis
        PrepareSoil(Footing1(), 30.0, 2);
        Footing1().m_dKh[0] = 0.2;
        PrepareSoil(Footing2(), 40.0, 1);
        PrepareSoil(Column1(), 30.0, 2);
        PrepareSoil(Column2(), 40.0, 1);
        CPierColumnInfo& column = model.GetColumnInfo();
        column.m_superWeight[0].m_dKhcG = {0.3, 0.6};
        column.m_superWeight[1].m_dKhcG = {0.9, 0.9};  // across the step: never taken
        model.GetLevel2SuperWeight(0, 0).m_dKhcG = {0.3, 0.6};
        model.GetLevel2SuperWeight(0, 1).m_dKhcG = {0.2, 0.5};
        model.GetLevel2SuperWeight(1, 0).m_dKhcG = {0.9, 0.9};
    }
    void TearDown() override { g_CodeEdition = savedEdition; }

    CEarthPressInfo& Footing1() { return *model.GetStepEarthPressRecord(0); }
    CEarthPressInfo& Footing2() { return *model.GetStepEarthPressRecord(1); }
    CEarthPressInfo& Column1() { return model.GetColumnInfo().m_earthPress; }
    CEarthPressInfo& Column2() { return model.GetColumnInfo().m_earthPressLevel2; }
    static bool Untouched(const CEarthPressInfo& record) { return record.m_dK == decltype(record.m_dK){}; }

    CTarvoPCalc model;
    int savedEdition = 4;
};

TEST_F(StepCoefficients, LevelOneSetsTakeCoulombAndTheirOwnSeismicCoefficient) {
    Column1().m_dKh[0] = 0.2;
    EXPECT_EQ(CalcStepEarthPressures(model, kFooting, 1), 1);
    EXPECT_DOUBLE_EQ(Footing1().GetCoefficient(K::kKA, 0), 0.333);
    EXPECT_DOUBLE_EQ(Footing1().GetCoefficient(K::kKP, 0), 3.0);
    EXPECT_DOUBLE_EQ(Footing1().GetCoefficient(K::kKEA, 0), 0.473);
    EXPECT_TRUE(Untouched(Column1()));
    EXPECT_TRUE(Untouched(Footing2()));

    EXPECT_EQ(CalcStepEarthPressures(model, kColumn, 1), 1);
    EXPECT_DOUBLE_EQ(Column1().GetCoefficient(K::kKEA, 0), 0.473);
    EXPECT_TRUE(Untouched(Column2()));  // the column's level-2 step earth pressure is off
}

TEST_F(StepCoefficients, LevelTwoSetsTakeTheGroundCoefficientOfTheirTableInTheStepDirection) {
    model.GetColumnInfo().m_eqBasic.m_bEarthPressure = 1;
    pier_footing_test::SetFootingOptionValue(model, kFootLevel2EarthPressure, 3);
    ASSERT_EQ(CalcStepEarthPressures(model, kColumn, 0), 1);
    ASSERT_EQ(CalcStepEarthPressures(model, kFooting, 0), 1);
    // Variant j takes khcG of motion type j: the column's 0.3 and 0.6 into slot 0; the footing's
    // block k into slot k (block 0: 0.3, 0.6; block 1: 0.2, 0.5).
    struct Case {
        const char* set;
        const CEarthPressInfo* record;
        int kind, slot;
        double k;
    };
    const Case cases[] = {{"column", &Column2(), K::kKA, 0, 0.400},   {"column", &Column2(), K::kKEA, 0, 0.735},
                          {"column", &Column2(), K::kKP, 0, 3.912},   {"column", &Column2(), K::kKEP, 0, 3.074},
                          {"footing", &Footing2(), K::kKA, 0, 0.400}, {"footing", &Footing2(), K::kKEA, 0, 0.735},
                          {"footing", &Footing2(), K::kKA, 1, 0.328}, {"footing", &Footing2(), K::kKEA, 1, 0.596}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.record->GetCoefficient(c.kind, c.slot), c.k) << c.set << " " << c.kind << " " << c.slot;
    EXPECT_DOUBLE_EQ(Column2().m_dKh[0], 0.6);
    EXPECT_DOUBLE_EQ(Footing2().m_dKh[1], 0.5);
    EXPECT_TRUE(Untouched(Column1()));
    EXPECT_TRUE(Untouched(Footing1()));
}

TEST_F(StepCoefficients, WithoutALevelTwoEarthPressureOrItsSwitchNothingIsComputed) {
    pier_footing_test::SetFootingOptionValue(model, kFootLevel2EarthPressure, 0);
    model.GetColumnInfo().m_bEarthPressForce = 0;
    EXPECT_EQ(CalcStepEarthPressures(model, kFooting, 0), 1);
    EXPECT_EQ(CalcStepEarthPressures(model, kColumn, 1), 1);
    EXPECT_EQ(CalcStepEarthPressures(model, kColumn, 0), 1);
    for (CEarthPressInfo* record : {&Footing1(), &Footing2(), &Column1(), &Column2()}) EXPECT_TRUE(Untouched(*record));

    // The footing's level 2 from the level-1 earth pressure computes the level-1 set.
    pier_footing_test::SetFootingOptionValue(model, kFootLevel2EarthPressure, 1);
    CalcStepEarthPressures(model, kFooting, 0);
    EXPECT_DOUBLE_EQ(Footing1().GetCoefficient(K::kKA, 0), 0.333);
    EXPECT_TRUE(Untouched(Footing2()));
}

TEST_F(StepCoefficients, ASetAlreadyComputedOrEnteredIsLeftAlone) {
    model.GetColumnInfo().m_eqBasic.m_bEarthPressure = 1;
    Footing1().m_dK = {{{0.1, 0.0}, {0.2, 0.0}, {0.3, 0.0}, {0.4, 0.0}}};  // all four level-1 variants
    Column2().m_nInputMethod = 1;                                       // pressures entered
    const auto footingBefore = Footing1().m_dK;
    CalcStepEarthPressures(model, -1, 0);
    EXPECT_EQ(Footing1().m_dK, footingBefore);
    EXPECT_TRUE(Untouched(Column2()));
    EXPECT_EQ(Column2().m_dKh[0], 0.0);
    // A negative member does every set of both levels.
    EXPECT_DOUBLE_EQ(Column1().GetCoefficient(K::kKA, 0), 0.333);
}

TEST_F(StepCoefficients, TheRecordGivenIsComputedInPlaceOfTheMembersOwn) {
    CEarthPressInfo other;
    PrepareSoil(other, 30.0, 2);
    CalcStepEarthPressures(model, kColumn, 1, &other);
    EXPECT_DOUBLE_EQ(other.GetCoefficient(K::kKP, 0), 3.0);
    EXPECT_TRUE(Untouched(Column1()));
}

TEST(StepEarthPressKh, ReadsTheMembersTableAndNothingOutOfRange) {
    CTarvoPCalc model;
    model.GetColumnInfo().m_superWeight[1].m_dKhcG = {0.25, 0.55};
    model.GetLevel2SuperWeight(1, 1).m_dKhcG = {0.35, 0.65};
    struct Case {
        int direction, member, type, block;
        double kh;
    };
    for (const Case& c : {Case{1, kColumn, 1, 0, 0.55}, Case{1, kColumn, 0, 1, 0.25}, Case{1, kFooting, 1, 1, 0.65},
                          Case{1, kFooting, 0, 0, 0.0}, Case{2, kColumn, 0, 0, 0.0}, Case{1, kColumn, 2, 0, 0.0},
                          Case{1, kFooting, 0, -1, 0.0}})
        EXPECT_EQ(GetStepEarthPressKh(model, c.direction, c.member, c.type, c.block), c.kh)
            << c.direction << " " << c.member << " " << c.type << " " << c.block;
}

}  // namespace
}  // namespace pier::calc
