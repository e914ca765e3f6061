// Footing section geometry against the fixture's profile, worked by hand (footing_fixture.h).

#include "pier/calc/checks/preconditions.h"
#include "pier/calc/footing/footing_section_geometry.h"

#include "footing_fixture.h"
#include "pier/model/footing/footing_option.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

using pier_footing_test::PlacePiles;
using pier_footing_test::ShapeSteppedFooting;

class FootingGeometry : public ::testing::Test {
protected:
    void SetUp() override { ShapeSteppedFooting(model); }
    void SetOption(FootingOptionId id, int value) { pier_footing_test::SetFootingOptionValue(model, id, value); }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
};

TEST_F(FootingGeometry, OverhangAndColumnWidthPerSection) {
    const double overhang[] = {3.5, 2.5, 1.2, 1.8};
    const double width[] = {2.0, 2.0, 3.0, 3.0};
    for (int section = 0; section < 4; ++section) {
        EXPECT_NEAR(GetFootingOverhang(model, section), overhang[section], 1e-12) << section;
        EXPECT_DOUBLE_EQ(GetColumnWidth(model, section), width[section]) << section;
        EXPECT_EQ(GetFootingSectionDirection(section), section < 2 ? 0 : 1);
    }
}

TEST_F(FootingGeometry, RoundColumnChecksWithEightTenthsOfItsDiameter) {
    CTarvoStructPier& pier = model.GetStructPierRecord();
    pier.m_nColumnShape = 1;
    pier.m_dB3 = 2.5;
    UpdateColumnCheckWidths(model);
    EXPECT_DOUBLE_EQ(pier.m_dCheckWidthB, 2.0);
    EXPECT_DOUBLE_EQ(pier.m_dCheckWidthL, 2.0);
    pier.m_nColumnShape = 0;
    UpdateColumnCheckWidths(model);
    EXPECT_DOUBLE_EQ(pier.m_dCheckWidthB, 2.5);
    EXPECT_DOUBLE_EQ(pier.m_dCheckWidthL, 3.0);
    EXPECT_DOUBLE_EQ(GetStructDimension(model, 0, 1), 2.5);
    EXPECT_DOUBLE_EQ(GetStructDimension(model, 1, 0), 3.0);
}

TEST_F(FootingGeometry, ThicknessAlongAndAcrossTheStep) {
    struct Case {
        int section;
        double x;
        double thickness;
        double mid;
    };
    // A-A: profile coordinate 4.5 − x. B-B: mirrored, 8 − (3.5 − x) = 4.5 + x.
    const Case cases[] = {
        {0, 1.0, 1.5, 0.75},    // coordinate 3.5, full height
        {0, 2.0, 1.25, 0.625},  // coordinate 2.5 on the slope: 1.0 + 0.5·0.5
        {0, 3.0, 1.0, 0.5},     // coordinate 1.5, the toe
        {1, 1.0, 1.5, 0.75},    // coordinate 5.5
        {1, 2.0, 1.25, 0.875},  // coordinate 6.5 on the underside step: 1.5 − 0.25, mid (1.5 + 0.25)/2
        {1, 3.0, 1.1, 0.95},    // coordinate 7.5: 1.5 − 0.4
        // Across the step: the least thickness of the whole profile (1.0 at the toe), wherever x is.
        {2, 0.5, 1.0, 0.75},
        {3, 1.5, 1.0, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "section " << c.section << " x " << c.x);
        double mid = -1.0;
        EXPECT_DOUBLE_EQ(GetFootingSectionHeight(model, c.section, c.x, &mid, 0), c.thickness);
        EXPECT_DOUBLE_EQ(mid, c.mid);
        EXPECT_DOUBLE_EQ(GetFootingSectionHeight(model, c.section, c.x, nullptr, 1), c.thickness * 1000.0);
    }
    // The column face (x < 0) of A-A is 3.5 from the edge: the full height.
    EXPECT_DOUBLE_EQ(GetFootingSectionHeight(model, 0, -1.0, nullptr, 0), 1.5);
    EXPECT_DOUBLE_EQ(GetMinThicknessUpTo(model, 2.5, 9.0), 1.25);
    EXPECT_DOUBLE_EQ(GetMinThicknessUpTo(model, 2.5, 1.1), 1.1);
}

TEST_F(FootingGeometry, StepAtTheEndSideMirrorsTheSections) {
    ShapeSteppedFooting(model, 2);
    // The origin is now at the end-side edge: B-B's coordinate is its edge distance 3.5 − x.
    EXPECT_DOUBLE_EQ(GetFootingSectionHeight(model, 1, 2.0, nullptr, 0), 1.0);
    // A-A is mirrored: coordinate 8 − (4.5 − x) = 6.5 at x = 3, on the underside step.
    EXPECT_DOUBLE_EQ(GetFootingSectionHeight(model, 0, 3.0, nullptr, 0), 1.25);
}

TEST_F(FootingGeometry, MemberWidthByTheOptions) {
    // A-A: the width runs across the axis: c = 3.0, e = −0.3, G = 6 → free lengths 1200 and 1800 mm.
    double plus = 0.0, minus = 0.0;
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 0, 1, 1400.0, 0, &plus, &minus), 3000.0 + 1200.0 + 1400.0);
    EXPECT_DOUBLE_EQ(plus, 2700.0);
    EXPECT_DOUBLE_EQ(minus, 3300.0);
    // Upper tension with the column width + effective depth: d/2 at level 1, 0.75·d at level 2.
    SetOption(kFootUpperTensionWidth, 1);
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 0, 0, 1400.0, 0, nullptr, nullptr), 3000.0 + 700.0 + 700.0);
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 0, 0, 1400.0, 1, nullptr, nullptr), 3000.0 + 1050.0 + 1050.0);
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 0, 0, 3000.0, 1, nullptr, nullptr), 3000.0 + 1200.0 + 1800.0);
    SetOption(kFootUpperTensionWidth, 0);
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 0, 0, 1400.0, 0, nullptr, nullptr), 3000.0);
    SetOption(kFootUpperTensionWidth, 2);
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 0, 0, 1400.0, 0, nullptr, nullptr), 6000.0);
    SetOption(kFootLowerTensionWidth, 1);
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 0, 1, 1400.0, 0, nullptr, nullptr), 6000.0);
    // C-C: along the axis: c = 2.0, e = 0.5, G = 8 → free lengths 3500 and 2500 mm.
    SetOption(kFootLowerTensionWidth, 0);
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 2, 1, 3000.0, 0, &plus, &minus), 2000.0 + 3000.0 + 2500.0);
    EXPECT_DOUBLE_EQ(plus, 4500.0);
    // Without a column width the whole footing carries the force.
    model.GetStructPierRecord().m_dCheckWidthB = 0.0;
    EXPECT_DOUBLE_EQ(GetMemberWidth(model, 2, 1, 3000.0, 0, nullptr, nullptr), 8000.0);
}

TEST_F(FootingGeometry, SlopesOfTopAndUnderside) {
    struct Case {
        int section;
        double x;
        double top;
        double underside;
    };
    const Case cases[] = {
        // A-A (origin edge, coordinate 4.5 − x): the slope runs over coordinates 2..3.
        {0, 2.0, 0.5, 0.0},
        {0, 1.5, 0.5, 0.0},  // coordinate 3.0: the slope begins there, seen from the column
        {0, 2.5, 0.0, 0.0},  // coordinate 2.0: counts as the toe flat beyond it
        {0, 3.0, 0.0, 0.0},
        // B-B (mirrored, coordinate 4.5 + x): the underside rises over 6.0..6.8.
        {1, 2.0, 0.0, 0.5},
        {1, 3.0, 0.0, 0.0},
        {1, 1.0, 0.0, 0.0},
        // Across the step nothing is inclined.
        {2, 0.5, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "section " << c.section << " x " << c.x);
        EXPECT_DOUBLE_EQ(GetTopSlope(model, c.section, c.x), c.top);
        EXPECT_DOUBLE_EQ(GetUndersideSlope(model, c.section, c.x), c.underside);
    }
    // Stepping at the end side the sections swap their roles; a surface seen from the far edge of
    // the profile carries the opposite sign.
    ShapeSteppedFooting(model, 2);
    EXPECT_DOUBLE_EQ(GetTopSlope(model, 1, 1.0), 0.5);        // coordinate 2.5 from the end-side edge
    EXPECT_DOUBLE_EQ(GetUndersideSlope(model, 0, 3.0), 0.5);  // coordinate 6.5
    // With o0 = 2.5 the start side reaches over the slope: A-A at x = 1.0 lies 6.5 − 1.0 = 5.5 from
    // its edge, at coordinate 8 − 5.5 = 2.5 from the end-side origin, and sees the slope negative.
    model.SetColumnCenterPosition({2.5, 0.3});
    EXPECT_DOUBLE_EQ(GetTopSlope(model, 0, 1.0), -0.5);
}

TEST_F(FootingGeometry, UndersideStepAndWidths) {
    EXPECT_EQ(HasUndersideStep(model), 1);
    CTarvoFootingShape shape = model.GetFootingShapeRecord();
    shape.m_dBottom[StepProfile::H1] = 0.00005;
    model.SetFootingShape(shape);
    EXPECT_EQ(HasUndersideStep(model), 0);
    EXPECT_DOUBLE_EQ(GetSectionFullWidth(model, 0), 6000.0);
    EXPECT_DOUBLE_EQ(GetSectionFullWidth(model, 3), 8000.0);
}

TEST_F(FootingGeometry, OuterPileRowFromTheColumnFace) {
    PlacePiles(model);
    // Rows at ±3 from the footing centre, column 0.5 towards the end: 3.5 − 1 and 2.5 − 1.
    EXPECT_DOUBLE_EQ(GetOuterPileRowDistance(model, 0), 2.5);
    EXPECT_DOUBLE_EQ(GetOuterPileRowDistance(model, 1), 1.5);
    // Across: rows at ±2, column offset −o1 = −0.3: 2 − 0.3 − 1.5 and 2 + 0.3 − 1.5.
    EXPECT_NEAR(GetOuterPileRowDistance(model, 2), 0.2, 1e-12);
    EXPECT_NEAR(GetOuterPileRowDistance(model, 3), 0.8, 1e-12);
}

}  // namespace
}  // namespace pier::calc
