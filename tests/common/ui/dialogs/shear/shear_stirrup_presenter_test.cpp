// The stirrup requirement dialog (427/409) without a window: Awn = a · s / (sin θ + cos θ) worked by
// hand, the red mark above 1e-6, the words of the position and the two steps of the arrangement.

#include "common/ui/dialogs/shear/shear_stirrup_presenter.h"

#include <gtest/gtest.h>

namespace {

ShearStirrupInputs Inputs(double a, double angle, int kind = 0) {
    ShearStirrupInputs in;
    in.title = "左側の梁:鉛直方向";
    in.memberKind = kind;
    in.distance = 1.25;
    in.angle = angle;
    in.requiredPerLength = a;
    return in;
}

// Awn = a · s / (sin θ + cos θ): a 2.5 mm²/mm, s 100 mm, θ 45°: 250 / (2 · 0.70711) = 176.777 →
// "176.8"; θ 90°: sin + cos = 1 (to 1e-15) → 250.0. Gravitational: a 0.25 cm²/cm, s 10 cm, θ 90° →
// 2.500 cm².
TEST(ShearStirrupPresenter, AwnIsTheRequirementOverOneSpacingWorkedByHand) {
    const struct {
        int unitSystem;
        double a, angle;
        double awn;
        const char* text;
        const char* unit;
    } cases[] = {
        {1, 2.5, 45.0, 176.7767, "176.8", "@RU[mm][2]@100mm"},
        {1, 2.5, 90.0, 250.0, "250.0", "@RU[mm][2]@100mm"},
        {0, 0.25, 90.0, 2.5, "2.500", "@RU[cm][2]@10cm"},
    };
    for (const auto& c : cases) {
        ShearStirrupPresenter p;
        p.CopyIn(Inputs(c.a, c.angle), c.unitSystem);
        EXPECT_NEAR(p.Awn(), c.awn, 1e-4) << c.angle;
        EXPECT_EQ(p.AwnText(), c.text);
        EXPECT_EQ(p.UnitMarkup(), c.unit);
        EXPECT_TRUE(p.NeedsStirrups());
    }
}

TEST(ShearStirrupPresenter, OnlyARequirementAboveOneMillionthIsRed) {
    ShearStirrupPresenter p;
    // θ = 0: sin 0 + cos 0 = 1 exactly, so Awn = a · 100.
    p.CopyIn(Inputs(1e-8, 0.0), 1);
    EXPECT_EQ(p.Awn(), 1e-6);
    EXPECT_FALSE(p.NeedsStirrups());
    p.CopyIn(Inputs(1.01e-8, 0.0), 1);
    EXPECT_TRUE(p.NeedsStirrups());
    p.CopyIn(Inputs(0.0, 90.0), 1);
    EXPECT_FALSE(p.NeedsStirrups());
    EXPECT_EQ(p.AwnText(), "0.0");
}

TEST(ShearStirrupPresenter, ThePositionIsNamedByItsKindAndEachProgramsFace) {
    const struct {
        int kind;
        const char* pier;
        const char* abutment;
    } cases[] = {{4, "橋座から", "橋座から"}, {5, "付け根から", "付け根から"}, {0, "柱端から", "壁端から"},
                 {2, "柱端から", "壁端から"}};
    for (const auto& c : cases) {
        ShearStirrupPresenter pier;
        ShearStirrupPresenter abutment(kAbutmentShearStirrup);
        pier.CopyIn(Inputs(1.0, 90.0, c.kind), 1);
        abutment.CopyIn(Inputs(1.0, 90.0, c.kind), 1);
        EXPECT_EQ(pier.ReferenceWord(), c.pier) << c.kind;
        EXPECT_EQ(abutment.ReferenceWord(), c.abutment) << c.kind;
    }
    ShearStirrupPresenter p;
    p.CopyIn(Inputs(1.0, 63.4), 1);
    EXPECT_EQ(p.DistanceText(), "   1.250 m");
    EXPECT_EQ(p.AngleText(), "(θ=63.40度)");
    EXPECT_EQ(p.Title(), "左側の梁:鉛直方向");
}

// The pier's 427 shows "%8.3f m" as it comes; the abutment's 409 trims it on the left as it shows
// every number of its dialogs (no "   0.400 m").
TEST(ShearStirrupPresenter, TheAbutmentShowsTheDistanceTrimmedThePierAsFormatted) {
    const struct {
        double distance;
        const char* pier;
        const char* abutment;
    } cases[] = {{0.4, "   0.400 m", "0.400 m"}, {0.0, "   0.000 m", "0.000 m"}, {12345.25, "12345.250 m", "12345.250 m"}};
    for (const auto& c : cases) {
        ShearStirrupInputs inputs;
        inputs.distance = c.distance;
        ShearStirrupPresenter pier;
        ShearStirrupPresenter abutment(kAbutmentShearStirrup);
        pier.CopyIn(inputs, 1);
        abutment.CopyIn(inputs, 1);
        EXPECT_EQ(pier.DistanceText(), c.pier) << c.distance;
        EXPECT_EQ(abutment.DistanceText(), c.abutment) << c.distance;
    }
}

TEST(ShearStirrupPresenter, StirrupsAreArrangedOnlyWhenTheSelectionEndsWithOk) {
    ShearStirrupPresenter p;
    p.CopyIn(Inputs(1.0, 90.0), 1);
    int selections = 0;
    bool prepared = false, chosen = false;
    p.SetArrange([&] { return prepared; }, [&] {
        ++selections;
        return chosen;
    });
    // Candidates that cannot be built: nothing more happens.
    EXPECT_FALSE(p.PrepareArrangement());
    prepared = true;
    ASSERT_TRUE(p.PrepareArrangement());
    EXPECT_FALSE(p.SelectArrangement());
    EXPECT_FALSE(p.Arranged());
    chosen = true;
    EXPECT_TRUE(p.SelectArrangement());
    EXPECT_TRUE(p.Arranged());
    EXPECT_EQ(selections, 2);
    // A new run starts without stirrups.
    p.CopyIn(Inputs(1.0, 90.0), 1);
    EXPECT_FALSE(p.Arranged());
}

}  // namespace
