#include "common/model/geometry/step_footing_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

namespace P = StepProfile;

// A two-step footing with every stored value different: top HA1..HA3 = 1.1, 0.6, 0.4, BA1..BA3 =
// 2.0, 1.5, 1.0, SA1, SA2 = 0.5, 0.25; underside HB1, HB2 = 0.3, 0.2, BB1, BB2 = 0.7, 0.9,
// SB1, SB2 = 0.35, 0.45. By hand: L = 2.0 + 0.5 + 1.5 + 0.25 + 1.0 = 5.25, T = 1.1 + 0.6 + 0.4 = 2.1.
CTarvoFootingShape TwoStepShape() {
    CTarvoFootingShape s;
    s.m_dWidth = 6.5;
    s.m_dTop[P::H1] = 1.1;
    s.m_dTop[P::H2] = 0.6;
    s.m_dTop[P::H3] = 0.4;
    s.m_dTop[P::B1] = 2.0;
    s.m_dTop[P::B2] = 1.5;
    s.m_dTop[P::B3] = 1.0;
    s.m_dTop[P::S1] = 0.5;
    s.m_dTop[P::S2] = 0.25;
    s.m_dBottom[P::H1] = 0.3;
    s.m_dBottom[P::H2] = 0.2;
    s.m_dBottom[P::B1] = 0.7;
    s.m_dBottom[P::B2] = 0.9;
    s.m_dBottom[P::S1] = 0.35;
    s.m_dBottom[P::S2] = 0.45;
    s.DeriveTotals(true);
    return s;
}

struct ProfileValue {
    const char* name;
    double StepFootingProfile::*field;
    double twoSteps;  // what a two-step footing reads
    double oneStep;   // what the same stored values read as a one-step footing
};

const ProfileValue kProfileValues[] = {
    {"t0 (HA1, height at the toe)", &StepFootingProfile::t0, 1.1, 1.1},
    {"topRise1 (HA2)", &StepFootingProfile::topRise1, 0.6, 0.6},
    {"topRise2 (HA3)", &StepFootingProfile::topRise2, 0.4, 0.0},
    {"topFlat1 (BA1, toe flat)", &StepFootingProfile::topFlat1, 2.0, 2.0},
    {"topFlat2 (BA2, between the slopes)", &StepFootingProfile::topFlat2, 1.5, 1.5},
    {"topFlat3 (BA3, after the second slope)", &StepFootingProfile::topFlat3, 1.0, 0.0},
    {"topSlope1 (SA1)", &StepFootingProfile::topSlope1, 0.5, 0.5},
    {"topSlope2 (SA2)", &StepFootingProfile::topSlope2, 0.25, 0.0},
    {"underRise1 (HB1)", &StepFootingProfile::underRise1, 0.3, 0.3},
    {"underRise2 (HB2)", &StepFootingProfile::underRise2, 0.2, 0.0},
    {"underFlat1 (BB1)", &StepFootingProfile::underFlat1, 0.7, 0.7},
    {"underFlat2 (BB2)", &StepFootingProfile::underFlat2, 0.9, 0.0},
    {"underSlope1 (SB1)", &StepFootingProfile::underSlope1, 0.35, 0.35},
    {"underSlope2 (SB2)", &StepFootingProfile::underSlope2, 0.45, 0.0},
    {"length (L)", &StepFootingProfile::length, 5.25, 5.25},
    {"width (W)", &StepFootingProfile::width, 6.5, 6.5},
    {"thickness (T)", &StepFootingProfile::thickness, 2.1, 2.1},
};

TEST(StepFootingProfile, EachNameReadsItsOwnStoredValueAndAOneStepFootingHasNoSecondStep) {
    const CTarvoFootingShape shape = TwoStepShape();
    const StepFootingProfile two = ReadStepFootingProfile(shape, true);
    const StepFootingProfile one = ReadStepFootingProfile(shape, false);
    EXPECT_TRUE(two.twoSteps);
    EXPECT_FALSE(one.twoSteps);
    for (const ProfileValue& v : kProfileValues) {
        EXPECT_DOUBLE_EQ(two.*v.field, v.twoSteps) << v.name << " of a two-step footing reads another value";
        EXPECT_DOUBLE_EQ(one.*v.field, v.oneStep) << v.name << " of a one-step footing reads another value";
    }
    EXPECT_TRUE(two.usable);
    EXPECT_TRUE(one.usable);
}

TEST(StepFootingProfile, TheTopFaceAddsUpToTheStoredTotals) {
    // What the builders rely on: the flats and slopes of the top run the whole length, the toe
    // height and the rises the whole thickness.
    const StepFootingProfile p = ReadStepFootingProfile(TwoStepShape(), true);
    EXPECT_NEAR(p.topFlat1 + p.topSlope1 + p.topFlat2 + p.topSlope2 + p.topFlat3, p.length, 1e-12);
    EXPECT_NEAR(p.t0 + p.topRise1 + p.topRise2, p.thickness, 1e-12);
}

TEST(StepFootingProfile, AnyNegativeOrNonFiniteValueMakesTheProfileUnusable) {
    const double bad[] = {-0.01, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (const ProfileValue& v : kProfileValues) {
        for (double b : bad) {
            // Set the stored value behind the name, found by reading back which index it comes from.
            CTarvoFootingShape shape = TwoStepShape();
            double* stored = nullptr;
            if (v.field == &StepFootingProfile::length) stored = &shape.m_dLength;
            if (v.field == &StepFootingProfile::width) stored = &shape.m_dWidth;
            if (v.field == &StepFootingProfile::thickness) stored = &shape.m_dThickness;
            for (int i = 0; i < P::Count && stored == nullptr; ++i) {
                if (shape.m_dTop[i] == v.twoSteps) stored = &shape.m_dTop[i];
                if (shape.m_dBottom[i] == v.twoSteps) stored = &shape.m_dBottom[i];
            }
            ASSERT_NE(stored, nullptr) << v.name;
            *stored = b;
            EXPECT_FALSE(ReadStepFootingProfile(shape, true).usable)
                << v.name << " = " << b << " still counts as a usable footing";
        }
    }
}

}  // namespace
