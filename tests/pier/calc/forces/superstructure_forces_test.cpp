// The superstructure's bearing reactions of a case, worked by hand: V = VD + VL, the moment of V
// about the footing's toe (-V·(X + X0), X0 = 4.0 the column centre of the small pier) and of H at
// the bearing height above the underside.

#include "pier/calc/forces/superstructure_forces.h"
#include "pier/calc/pier_fixture.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

class SmallPierBearings : public ::testing::Test {
protected:
    void SetUp() override {
        pier_calc_test::ShapeSmallPier(model);
        model.AddCalcCase(0, pier_calc_test::MakeCase(CaseInertiaDirection::Both, 1000.0, 500.0, 200.0));
    }
    void UseMethod(std::int32_t method) {
        CSuperloadMethod input;
        input.m_nInputMethod = method;
        input.m_dX1 = 0.5;
        input.m_dY1 = 0.3;
        model.SetSuperloadMethod(input, 0);
    }
    CTarvoPCalc model;
};

TEST_F(SmallPierBearings, ReactionsByTheInputMethod) {
    const struct {
        std::int32_t method;
        double mx;   // about the toe
        double mxd;
        double my;
    } cases[] = {
        // V-H-M: no moments entered; H at the pier top 9.5.
        {SuperloadInput::VHM, -1500.0 * 4.0, -1000.0 * 4.0, 200.0 * 9.5},
        // V-X-H-Y: bearing 0.5 off the column centre, 0.3 above the pier top.
        {SuperloadInput::VXHY, -1500.0 * 4.5, -1000.0 * 4.5, 200.0 * 9.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        UseMethod(c.method);
        CForceList out;
        ASSERT_EQ(CalcSuperstructureForces(model, 0, 0, 1, out, 0, 0.0), 1);
        EXPECT_DOUBLE_EQ(out.m_dV, 1500.0);
        EXPECT_DOUBLE_EQ(out.m_dVs, 1000.0);
        EXPECT_DOUBLE_EQ(out.m_dH, 200.0);
        EXPECT_DOUBLE_EQ(out.m_dMx, c.mx);
        EXPECT_DOUBLE_EQ(out.m_dMs, c.mxd);
        EXPECT_DOUBLE_EQ(out.m_dMy, c.my);
        // The right-hand result of a case with inertia both ways turns the horizontal parts round.
        ASSERT_EQ(CalcSuperstructureForces(model, 0, 0, 2, out, 0, 0.0), 1);
        EXPECT_DOUBLE_EQ(out.m_dH, -200.0);
        EXPECT_DOUBLE_EQ(out.m_dMy, -c.my);
        EXPECT_DOUBLE_EQ(out.m_dMx, c.mx);
    }
}

TEST_F(SmallPierBearings, AboutASectionTheColumnCentreAndTheFootingDropOut) {
    UseMethod(SuperloadInput::VXHY);
    CForceList out;
    ASSERT_EQ(CalcSuperstructureForces(model, 0, 0, 1, out, 1, 3.5), 1);
    EXPECT_DOUBLE_EQ(out.m_dMx, -750.0);         // -1500 · 0.5
    EXPECT_DOUBLE_EQ(out.m_dMy, 200.0 * 6.3);    // 9.5 - 3.5 + 0.3
}

TEST_F(SmallPierBearings, DeadLoadsAloneAndTheCasesThatGiveNothing) {
    UseMethod(SuperloadInput::VXHY);
    CForceList dead;
    CalcSuperstructureDeadForces(model, 0, 0, dead);
    EXPECT_DOUBLE_EQ(dead.m_dV, 1000.0);
    EXPECT_DOUBLE_EQ(dead.m_dMx, -4500.0);
    EXPECT_EQ(dead.m_dH, 0.0);
    CalcSuperstructureDeadForces(model, 0, -1, dead);
    EXPECT_EQ(dead.m_dV, 0.0);

    CForceList out;
    EXPECT_EQ(CalcSuperstructureForces(model, 0, 5, 1, out, 0, 0.0), 0);  // no such case
    model.AddCalcCase(0, pier_calc_test::MakeCase(CaseInertiaDirection::None, 0.0, 0.0, 0.0));
    EXPECT_EQ(CalcSuperstructureForces(model, 0, 1, 0, out, 0, 0.0), 0);  // all reactions 0
    EXPECT_EQ(out.m_dV, 0.0);
}

}  // namespace
}  // namespace pier::calc
