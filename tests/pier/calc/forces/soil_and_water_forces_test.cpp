// Surcharge soil and buoyancy on the small pier of pier_fixture.h; the expected values are the
// soil and water volumes worked by hand from the cross-section, times the unit weight.

#include "common/model/soil/water_level_info.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/calc/pier_fixture.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

class SmallPierSoil : public ::testing::Test {
protected:
    void SetUp() override { pier_calc_test::ShapeSmallPier(model); }
    void SetSoil(int shape, double hd, int inertia = 0) {
        CTarvoSoilData soil;
        soil.m_nShape = shape;
        soil.m_dHd = hd;
        soil.m_nSeismicInertia = inertia;
        model.SetSoilData(soil);
    }
    CTarvoPCalc model;
};

TEST_F(SmallPierSoil, SoilOfConstantHeightIsItsBandLessTheColumn) {
    // A 1 m band over the 8 m × 6 m top (48 m³, centred at x 4) less the column's 2 × 3 × 1 m
    // (6 m³ at x 4): 42 m³ · 18 = 756.0, moment 168 m⁴ · 18 = 3024.0.
    SetSoil(2, 1.0);
    CForceList soil;
    CalcSurchargeSoilForces(model, 0, soil);
    EXPECT_NEAR(soil.m_dV, 756.0, 1e-9);
    EXPECT_NEAR(soil.m_dMx, 3024.0, 1e-9);
    EXPECT_EQ(soil.m_dH, 0.0);  // inertia not considered
    EXPECT_EQ(soil.m_dMy, 0.0);
}

TEST_F(SmallPierSoil, TheSoilsInertiaTakesItsSeismicCoefficient) {
    SetSoil(2, 1.0, 1);
    CKhDirectionInfo kh;
    kh.m_dSurcharge = 0.2;
    model.SetKhDirectionInfo(0, kh);
    CForceList soil;
    CalcSurchargeSoilForces(model, 0, soil);
    EXPECT_NEAR(soil.m_dH, 151.2, 1e-9);  // 756.0 · 0.2
    // Given a top level, the soil has no inertia part.
    CalcSoilForces(model, 0, 18.0, 2.0, soil);
    EXPECT_EQ(soil.m_dH, 0.0);
}

TEST_F(SmallPierSoil, ALevelGroundOfConstantSlopeCoversTheWholeTop) {
    // Ground level 2.5: soil depth 1.5 over x 0-2, 1.5 to 1.0 over the slope, 1.0 over x 3-8:
    // (3 + 1.25 + 5)·6 = 55.5 m³ less the column's 6 m³: 49.5 · 18 = 891.0.
    SetSoil(1, 2.5);
    CForceList soil;
    CalcSurchargeSoilForces(model, 0, soil);
    EXPECT_NEAR(soil.m_dV, 891.0, 1e-9);
}

TEST_F(SmallPierSoil, NoSoilGivesEmptyLists) {
    SetSoil(0, 2.0);
    CForceList soil;
    CalcSurchargeSoilForces(model, 0, soil);
    EXPECT_EQ(soil.m_dV, 0.0);
    EXPECT_EQ(soil.m_dMx, 0.0);
}

TEST_F(SmallPierSoil, BuoyancyIsTheWaterDisplacedBelowTheWaterLevel) {
    CWaterLevelInfo water;
    water.m_nBuoyancy = 1;
    const struct {
        double level;
        double volume;  // footing below the level, less the void, plus the column below it
    } cases[] = {
        // Below 1.2: 2·1.0 + 0.4·1.1 + 5.6·1.2 = 9.16 m² · 6, less the 6 m³ void; the column
        // base (1.5) stays dry.
        {1.2, 54.96 - 6.0},
        // Below 3.0: the whole footing 64.5 m³ less the void, and the column 2·3·1.5 = 9 m³.
        {3.0, 64.5 - 6.0 + 9.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        water.m_dHw = c.level;
        CForceList buoyancy;
        CalcBuoyancyForces(model, 0, water, buoyancy);
        EXPECT_NEAR(buoyancy.m_dV, c.volume * 10.0, 1e-9);
        EXPECT_EQ(buoyancy.m_dH, 0.0);
    }
    // The moment at 3.0: footing 1920 + 40.0 + 825 less the void's 60·7, plus the column's 90·4.
    water.m_dHw = 3.0;
    CForceList buoyancy;
    CalcBuoyancyForces(model, 0, water, buoyancy);
    EXPECT_NEAR(buoyancy.m_dMx, 2785.0 - 420.0 + 360.0, 1e-9);
}

// The parts the report prints one by one (each with its solids): at 3.0 the footing's 64.5 m³, the
// void's 6 m³ (moment 60·7) and the column's 9 m³ (moment 90·4), times 10; at 1.2 the column is dry.
TEST_F(SmallPierSoil, TheBuoyancysPartsAddUpToIt) {
    CForceList footing, voidPart, column;
    CalcFootingBuoyancyForces(model, 0, 3.0, footing);
    CalcFootingVoidBuoyancyForces(model, 0, 3.0, voidPart);
    CalcColumnBuoyancyForces(model, 0, 3.0, column);
    EXPECT_NEAR(footing.m_dV, 645.0, 1e-9);
    EXPECT_NEAR(voidPart.m_dV, 60.0, 1e-9);
    EXPECT_NEAR(voidPart.m_dMx, 420.0, 1e-9);
    EXPECT_NEAR(column.m_dV, 90.0, 1e-9);
    EXPECT_NEAR(column.m_dMx, 360.0, 1e-9);
    EXPECT_GT(model.GetShapeCount(), 0);  // the column's solids, computed last
    CalcColumnBuoyancyForces(model, 0, 1.2, column);
    EXPECT_EQ(column.m_dV, 0.0);
}

TEST_F(SmallPierSoil, NoBuoyancyWithoutItsSwitchOrWithTheWaterAtTheUnderside) {
    for (const auto& [on, level] : {std::pair{0, 3.0}, std::pair{1, 0.0}}) {
        CWaterLevelInfo water;
        water.m_nBuoyancy = on;
        water.m_dHw = level;
        CForceList buoyancy;
        CalcBuoyancyForces(model, 0, water, buoyancy);
        EXPECT_EQ(buoyancy.m_dV, 0.0);
        EXPECT_EQ(buoyancy.m_dMx, 0.0);
    }
}

TEST_F(SmallPierSoil, SoilBelowTheWaterLosesItsSubmergedWeightInTheBuoyancy) {
    // Constant-height soil 1 m: below the water at 3.0 all of it, 42 m³ · (18 - 9).
    SetSoil(2, 1.0);
    CWaterLevelInfo water;
    water.m_nBuoyancy = 1;
    water.m_dHw = 3.0;
    CForceList soil;
    CalcSubmergedSoilForces(model, 0, water, soil);
    EXPECT_NEAR(soil.m_dV, 42.0 * 9.0, 1e-9);
    CForceList buoyancy;
    CalcBuoyancyForces(model, 0, water, buoyancy);
    EXPECT_NEAR(buoyancy.m_dV, (64.5 - 6.0 + 9.0) * 10.0 + 42.0 * 9.0, 1e-9);
}

}  // namespace
}  // namespace pier::calc
