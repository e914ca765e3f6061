// The cap beam as the model gives it to the cap-beam calculations: its bearing lines, the beam
// concrete's unit weight and its seismic coefficient, and the bearing reactions beyond a section
// of the right beam of the small pier worked by hand.

#include "pier/calc/beam/model_cap_beam.h"

#include "common/model/globals.h"
#include "pier/calc/beam/beam_case_forces.h"
#include "pier/calc/beam/cap_beam_fixture.h"
#include "pier/calc/pier_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

TEST(ModelCapBeam, BearingsWeightAndSeismicCoefficientOfTheModel) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CTarvoPCalc model;
    pier_calc_test::ShapeSmallPier(model);
    CPierShoeLoadPositionArr line0;
    line0.SetCount(3);
    const double xs[] = {-4.0, 1.5, 4.5};
    for (std::ptrdiff_t i = 0; i < 3; ++i) {
        CShoeLoadPosition p;
        p.m_dX = xs[i];
        line0.SetPosition(i, p);
    }
    model.SetShoeLoadPositions(line0, 0);
    CUnitWeight weights = model.GetUnitWeight();
    weights.m_dBeamConcrete = 25.0;
    model.SetUnitWeight(weights);
    CKhDirectionInfo kh;
    kh.m_dBeam = 0.25;
    ASSERT_TRUE(model.SetKhDirectionInfo(0, kh));
    model.GetBeamInfo().AddCalcCase(cap_beam_test::Case(3, 0), 0);

    const CapBeamModel beam = CapBeamModelOf(model);
    EXPECT_EQ(beam.bearings[0], &model.GetShoeLoadPositions(0));
    EXPECT_EQ(beam.bearings[1], nullptr);  // a line without bearings
    EXPECT_DOUBLE_EQ(beam.unitWeight, 25.0);
    EXPECT_DOUBLE_EQ(beam.kh, 0.25);
    ASSERT_DOUBLE_EQ(beam.BeamLength(1), 5.0);

    // Dead reactions 10, 20, 30 at −4, 1.5 and 4.5: beyond x = 1 on the right beam 20 + 30 = 50
    // with the moment 20·0.5 + 30·3.5 = 115.
    CForceList F;
    ASSERT_EQ(AddBeamBearingLoads(beam, 0, 1, 0, 0, 1.0, F), 1);
    EXPECT_DOUBLE_EQ(BeamCaseForce(F), 50.0);
    EXPECT_DOUBLE_EQ(F.m_dM, 115.0);

    // The bridge seats from the same bearings: one line of three seats, each with the dead reaction
    // of the first vertical case, 10·(k + 1).
    ASSERT_EQ(model.InitShoeSeatData(), 1);
    const CPierShoeSeatInfo& seats = model.GetShoeSeatInfo();
    ASSERT_EQ(seats.GetSeatCount(0), 3u);
    EXPECT_EQ(seats.GetSeatCount(1), 0u);
    for (std::ptrdiff_t k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(seats.GetShoeSeat(0, k)->m_dRd, 10.0 * static_cast<double>(k + 1));
}

}  // namespace
}  // namespace pier::calc
