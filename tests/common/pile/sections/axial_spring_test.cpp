// The axial spring constant of a pile and its coefficient a, against values worked by hand from
// Kv = a · E · A / L and the coefficient lines of the design-code editions.

#include "common/model/globals.h"
#include "common/pile/sections/pile_base.h"
#include "common/pile/sections/pile_kind.h"
#include "common/pile/sections/pile_steel_pipe.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AxialSpring : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
    }
    test_support::GlobalsScope globals;
};

// A steel pipe pile with E and A given directly.
std::unique_ptr<CPileST> SteelPipe(double D, double E, double A) {
    auto pile = std::make_unique<CPileST>();
    pile->SetDiameter(D);
    pile->SetElasticModulus(E);
    pile->SetArea(A);
    return pile;
}

TEST_F(AxialSpring, DrivenSteelPipeOfTheExample) {
    // L/D = 20000/1000 = 20, a = 0.014 × 20 + 0.72 = 1.0, Kv = 200000 × 31100 / 20000 = 311000 kN/m.
    const auto pile = SteelPipe(1000.0, 200000.0, 31100.0);
    double a = 0.0;
    EXPECT_EQ(pile->CalcAxialSpring(kMethodDriven, 20.0, 0, 0, &a), 311000.0);
    EXPECT_DOUBLE_EQ(a, 1.0);
}

TEST_F(AxialSpring, DrivenSteelPipeWithItsNetSteelArea) {
    // D = 1000 mm, t = 16 mm, L = 30 m: a = 0.014 × 30 + 0.72 = 1.14; Ap = π (1000 − 16) 16 =
    // 49461.23 mm²; Kv = 1.14 × 49461.23 × 200000 / 30000 = 375905 kN/m.
    CPileST pile;
    pile.SetDiameter(1000.0);
    pile.SetWallThickness(16.0);
    pile.SetDefaults({});
    pile.CalcSection(1, 0);
    double a = 0.0;
    EXPECT_EQ(pile.CalcAxialSpring(kMethodDriven, 30.0, 0, 0, &a), 375905.0);
    EXPECT_NEAR(a, 1.14, 1e-12);
}

TEST_F(AxialSpring, AShortPileTakesTheCoefficientAtTenDiameters) {
    // L/D = 8 → a at x = 10: 0.86. Kv = 0.86 × 200000 × 31100 / L with L = 8000 mm, or with the
    // short-pile choice L = 10 D = 10000 mm.
    const auto pile = SteelPipe(1000.0, 200000.0, 31100.0);
    double a = 0.0;
    EXPECT_EQ(pile->CalcAxialSpring(kMethodDriven, 8.0, 0, 0, &a), 668650.0);
    EXPECT_NEAR(a, 0.86, 1e-12);
    EXPECT_EQ(pile->CalcAxialSpring(kMethodDriven, 8.0, 0, 1, &a), 534920.0);
}

TEST_F(AxialSpring, TheCorrodedDiameterEntersTheRatio) {
    // c = 10 mm: L/D = 9900 / 980 = 10.102 → a = 0.014 × 10.102 + 0.72 = 0.86143; with the full
    // diameter L/D = 9.9 is raised to 10 → a = 0.86.
    const auto pile = SteelPipe(1000.0, 200000.0, 31100.0);
    pile->SetCorrosionAllowance(10.0);
    double a = 0.0;
    pile->CalcAxialSpring(kMethodDriven, 9.9, 1, 0, &a);
    EXPECT_NEAR(a, 0.861428571, 1e-9);
    pile->CalcAxialSpring(kMethodDriven, 9.9, 0, 0, &a);
    EXPECT_NEAR(a, 0.86, 1e-12);
}

TEST_F(AxialSpring, ASoilCementPileAddsItsColumn) {
    // Dsc = 1000 mm gives L/D = 20 → a = 0.040 × 20 + 0.15 = 0.95 (steel-pipe soil-cement method);
    // Kv = 0.95 × (200000 × 20000 + 500 × 500000) / 20000 = 0.95 × 212500 = 201875 kN/m.
    CPileSpSoilCement pile;
    pile.SetDiameter(800.0);
    pile.SetColumnDiameter(1000.0);
    pile.SetElasticModulus(200000.0);
    pile.SetArea(20000.0);
    pile.SetColumnModulus(500.0);
    pile.SetColumnArea(500000.0);
    double a = 0.0;
    EXPECT_EQ(pile.CalcAxialSpring(kMethodSoilCement, 20.0, 0, 0, &a), 201875.0);
    EXPECT_NEAR(a, 0.95, 1e-12);
}

TEST_F(AxialSpring, GravitationalUnitsGiveTonnesPerMetre) {
    // 100 cm and 2000 cm: a = 1.0; Kv = 2100000 kgf/cm² × 311 cm² / 2000 cm = 326550 kgf/cm
    // = 32655.0 tf/m.
    g_UnitSystem = 0;
    const auto pile = SteelPipe(1000.0, 2100000.0, 311.0);
    EXPECT_EQ(pile->CalcAxialSpring(kMethodDriven, 20.0, 0, 0, nullptr), 32655.0);
}

TEST_F(AxialSpring, NoLengthOrNoDiameterGivesNoSpring) {
    double a = -5.0;
    EXPECT_EQ(SteelPipe(1000.0, 200000.0, 31100.0)->CalcAxialSpring(1, 0.0, 0, 0, &a), 0.0);
    EXPECT_EQ(SteelPipe(0.0, 200000.0, 31100.0)->CalcAxialSpring(1, 20.0, 0, 0, &a), 0.0);
    EXPECT_EQ(a, -5.0);
}

TEST(AxialSpringCoefficient, TheLinesOfEachEditionAtTenDiameters) {
    test_support::GlobalsScope globals;
    struct Case {
        int edition, kind, method;
        double a;  // the edition's line at x = 10, by hand
    };
    const Case cases[] = {
        {0, 3, 1, 0.47},   {0, 3, 0, 0.73},   {0, 5, 1, 0.14},   {0, 2, 2, 0.27},  {0, 5, 0, 0.17},
        {1, 3, 1, 0.92},   {2, 3, 3, 0.48},   {3, 0, 1, 0.74},   {2, 5, 2, 0.47},  {2, 2, 4, 0.16},
        {4, 3, 1, 0.86},   {4, 5, 2, 0.156},  {4, 2, 3, 0.46},   {4, 3, 4, 0.66},  {4, 7, 5, 0.55},
        {4, 5, 0, 0.16},   {4, 5, 9, 0.16},
    };
    for (const Case& c : cases) {
        g_CodeEdition = c.edition;
        EXPECT_NEAR(CalcAxialSpringCoefficient(c.method, c.kind, 10.0), c.a, 1e-12)
            << "edition " << c.edition << " kind " << c.kind << " method " << c.method;
    }
}

}  // namespace
