// Shear check positions of the cap beam on the fixture's beam: support section 1.0 m from the axis,
// the beam 2.0 m deep there, so the h/2 point lies at 2.0 m.

#include "pier/calc/beam/beam_shear_layout.h"

#include "pier/calc/beam/cap_beam_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace pier::calc {
namespace beam_shear_layout_test {

struct Expected {
    double x;
    std::array<std::int32_t, 2> bearing;
    std::int32_t withinHalfH;
};

void ExpectPositions(const CPierBeamInfo& beam, int side, int kind, const std::vector<Expected>& expected) {
    const CPierBeamShearRoot& root = *beam.GetShearRoot(side, kind);
    ASSERT_EQ(root.GetCount(), expected.size()) << side << " " << kind;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CPierBeamShearPosition& p = *root.GetItem(static_cast<std::ptrdiff_t>(i));
        EXPECT_DOUBLE_EQ(p.m_dDistance, expected[i].x) << side << " " << kind << " " << i;
        EXPECT_EQ(p.m_nBearing, expected[i].bearing) << side << " " << kind << " " << i;
        EXPECT_EQ(p.m_bWithinHalfH, expected[i].withinHalfH) << side << " " << kind << " " << i;
    }
}

// Right beam, vertical loads: the h/2 point 2.0, where bearing 3 of line 0 also stands; the bearings
// beyond it, 4.5 (line 0) and 5.0 at the tip and 3.0 (line 1); not 5.2 beyond the tip nor 1.5 within
// h/2. Horizontal loads add the support section 1.0 and the bearing at 1.5. The left beam has the
// h/2 point and the bearing at −4.0 (the one at −1.0 stands on the support section).
TEST(BeamShearLayout, PositionsUnderBearingsAndAtTheSections) {
    cap_beam_test::Fixture fixture;
    fixture.beam.GetShearRoot(0, 0)->InsertPosition(0, std::make_unique<CPierBeamShearPosition>());
    fixture.beam.m_bShearDone = 1;
    ASSERT_EQ(SetBeamShearPositions(fixture.Model()), 1);
    EXPECT_EQ(fixture.beam.IsShearDone(), 0);
    ExpectPositions(fixture.beam, 1, 0, {{5.0, {-1, 1}, 0}, {4.5, {4, -1}, 0}, {3.0, {-1, 0}, 0}, {2.0, {3, -1}, 0}});
    ExpectPositions(fixture.beam, 1, 1,
                    {{5.0, {-1, 1}, 0}, {4.5, {4, -1}, 0}, {3.0, {-1, 0}, 0}, {2.0, {3, -1}, 0}, {1.5, {2, -1}, 1},
                     {1.0, {-1, -1}, 1}});
    ExpectPositions(fixture.beam, 0, 0, {{4.0, {0, -1}, 0}, {2.0, {-1, -1}, 0}});
    ExpectPositions(fixture.beam, 0, 1, {{4.0, {0, -1}, 0}, {1.0, {-1, -1}, 1}});
}

// Checking shear within h/2 brings the support section and the bearings before the h/2 point into
// the vertical list; a side without a bending span gets no positions.
TEST(BeamShearLayout, WithinHalfHAndSidesWithoutSpan) {
    cap_beam_test::Fixture fixture;
    fixture.beam.m_bHalfHShear = 1;
    fixture.beam.GetMomentRoot(0, 0)->m_dSpan = 0.00009;
    ASSERT_EQ(SetBeamShearPositions(fixture.Model()), 1);
    ExpectPositions(fixture.beam, 1, 0,
                    {{5.0, {-1, 1}, 0}, {4.5, {4, -1}, 0}, {3.0, {-1, 0}, 0}, {2.0, {3, -1}, 0}, {1.5, {2, -1}, 1},
                     {1.0, {-1, -1}, 1}});
    ExpectPositions(fixture.beam, 0, 0, {});
    ExpectPositions(fixture.beam, 0, 1, {});
}

TEST(BeamShearLayout, BearingLinesAndPositionQueries) {
    cap_beam_test::Fixture fixture;
    const CShoeLoadPositionArr none;
    const struct {
        const CShoeLoadPositionArr* line0;
        const CShoeLoadPositionArr* line1;
        int count, first, second;
    } cases[] = {{&fixture.line0, &fixture.line1, 2, 0, 1}, {&none, &fixture.line1, 1, 1, 1}, {nullptr, &none, 0, -1, -1}};
    for (const auto& c : cases) {
        const CapBeamModel model{fixture.pier, fixture.beam, {c.line0, c.line1}};
        int first = 9, second = 9;
        EXPECT_EQ(GetBearingLineSides(model, first, second), c.count);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }

    ASSERT_EQ(SetBeamShearPositions(fixture.Model()), 1);
    CPierBeamShearPosition& first = *fixture.beam.GetShearPosition(1, 0, 0);
    EXPECT_EQ(GetBeamShearPositionSwitch(fixture.beam, 1, 0, 0), 0);
    first.m_bShearRebar = 1;
    EXPECT_EQ(GetBeamShearPositionSwitch(fixture.beam, 1, 0, 0), 1);
    EXPECT_EQ(HasBeamShearBarValue(fixture.beam, 1, 0, 0), 0);
    first.GetShearArrangement()->m_dAreaByForce = 1.5;
    EXPECT_EQ(HasBeamShearBarValue(fixture.beam, 1, 0, 0), 1);
    EXPECT_EQ(GetBeamShearPositionSwitch(fixture.beam, 1, 0, 99), 0);
    EXPECT_EQ(HasBeamShearBarValue(fixture.beam, 1, 0, 99), 0);
}

}  // namespace beam_shear_layout_test
}  // namespace pier::calc
