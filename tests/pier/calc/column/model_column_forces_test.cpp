// The column's forces of a level-1 case at a height, built from the small pier (SI): the weight of
// the body above the height, the superstructure reaction and the earth pressure behind the step,
// each worked by hand below.
//
// Small pier: column base at level 1.5 (the footing top under the column centre), pier top 9.5,
// beam underside 7.5, so hp = 8 and Hc = 6; column 2 × 3 m; cap beam 1 m of 2.5 × 10 on a 1 m
// taper down to 2 × 4. Concrete 24.5 kN/m³, kh 0.2 for beam and column.
//   upper beam  25 m³  → W 612.5, H 122.5, centroid 0.5 below the pier top
//   taper       h/6·(25 + 8 + 4·2.25·7) = 16 m³ → W 392.0, H 78.4; its centroid lies
//               ∫z·(2 + 0.5z)(4 + 6z)dz / 16 = 9.41667/16 = 0.5885 above its underside
//   column      2·3·(6 − z) m³
// Bearing line 1 (V-X-H-Y input): X 0.5, Y 0.2 above the pier top, V 3000 dead + 1000 live, H 200.

#include "pier/calc/column/model_column_forces.h"

#include "common/model/forces/force_table.h"
#include "common/model/globals.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

class ColumnForcesOfTheModel : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        pier_calc_test::ShapeSmallPier(model);
        CSuperloadMethod input;
        input.m_nInputMethod = SuperloadInput::VXHY;
        input.m_dX1 = 0.5;
        input.m_dY1 = 0.2;
        model.SetSuperloadMethod(input, 0);
        for (CaseInertiaDirection inertia :
             {CaseInertiaDirection::None, CaseInertiaDirection::Left, CaseInertiaDirection::Both})
            model.AddCalcCase(0, pier_calc_test::MakeCase(inertia, 3000.0, 1000.0, 200.0));
    }

    // The earth pressure behind the step on the column: K 0.5 entered, γ 18, no surcharge or
    // cohesion, δ 20°, its top at level 3.5 (2 m above the column base), acting on the column's
    // 3 m width, its vertical part 1.0 (half the column) off the column centre; always active.
    void GiveEarthPressure() {
        CEarthPressInfo& record = model.GetColumnInfo().m_earthPress;
        record.m_nInputMethod = 2;
        record.m_nActivePassiveRule = 1;
        record.m_dK[0][0] = 0.5;
        record.m_dQ = 0.0;
        record.m_dDeltaActive = 20.0;
        record.m_dH = 3.5;
    }

    CForceList Case(int index, int inertia) const {
        CForceList F;
        F.m_nDirection = 0;
        F.m_nCaseIndex = index;
        F.m_nInertiaDirection = inertia;
        return F;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoPCalc model;
};

TEST_F(ColumnForcesOfTheModel, TheModelGivesTheColumnItsHeights) {
    ModelColumnCaseForces forces(model, model.GetColumnInfo());
    EXPECT_DOUBLE_EQ(ColumnBaseLevel(model), 1.5);
    EXPECT_DOUBLE_EQ(forces.PierHeight(), 8.0);
    EXPECT_DOUBLE_EQ(forces.ColumnHeight(), 6.0);
    EXPECT_EQ(forces.CaseCount(0), 3u);
    EXPECT_NE(forces.Case(0, 2), nullptr);
    EXPECT_EQ(forces.Case(0, 3), nullptr);
}

// At z = 2 (level 3.5) without earth pressure:
//   body W = 612.5 + 392.0 + 2·3·4·24.5 (588.0) = 1592.5, all on the column axis (no moment);
//   its inertia 122.5 + 78.4 + 117.6 = 318.5 with the moment 122.5·5.5 (673.8)
//   + 78.4·(9.5 − 3.5 − 2 + 0.5885 → 4.589) (359.8) + 117.6·2.0 (235.2) = 1268.8;
//   reaction V 4000 with −0.5·4000 = −2000, H 200 at 0.2 + 9.5 − 3.5 = 6.2 → 1240.
// The right-hand result of a case with inertia both ways turns every horizontal part round.
TEST_F(ColumnForcesOfTheModel, WeightReactionAndInertiaAboveAHeight) {
    model.GetColumnInfo().m_bEarthPressForce = 0;
    ModelColumnCaseForces forces(model, model.GetColumnInfo());
    const struct {
        int caseIndex, inertia;
        double H, M, kh;
    } cases[] = {
        {0, 0, 200.0, -2000.0 + 1240.0, 0.0},
        {1, 1, 200.0 + 318.5, -2000.0 + 1240.0 + 1268.8, 0.2},
        {2, 2, -200.0 - 318.5, -2000.0 - 1240.0 - 1268.8, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inertia);
        CForceList F = Case(c.caseIndex, c.inertia);
        CForceTableRoot table;
        ASSERT_EQ(forces.ForcesAt(-1, F, 2.0, 1, &table), 1);
        EXPECT_NEAR(F.m_dV, 4000.0 + 1592.5, 1e-9);
        EXPECT_NEAR(F.m_dH, c.H, 1e-9);
        EXPECT_NEAR(F.m_dM, c.M, 1e-9);
        // Dead loads: the weight and the dead reaction 3000 with its moment −1500.
        EXPECT_NEAR(F.m_dVs, 3000.0 + 1592.5, 1e-9);
        EXPECT_NEAR(F.m_dMxs, -1500.0, 1e-9);
        EXPECT_DOUBLE_EQ(F.m_dValue2, c.kh);
        // The reaction and the weight as the table's elements.
        ASSERT_NE(table.FindElement(0), nullptr);
        EXPECT_DOUBLE_EQ(table.FindElement(0)->m_dV, 4000.0);
        ASSERT_NE(table.FindElement(1), nullptr);
        EXPECT_NEAR(table.FindElement(1)->m_dV, 1592.5, 1e-9);
        EXPECT_EQ(table.FindElement(9), nullptr);
    }
}

// A case the direction does not hold is named in the system's words: its direction and number, or
// that the direction holds no case at all (a pier whose cases all lie along the bridge axis).
TEST_F(ColumnForcesOfTheModel, AMissingCaseFailsWithAMessageThatSaysWhatIsMissing) {
    ModelColumnCaseForces forces(model, model.GetColumnInfo());
    ASSERT_LT(model.GetCalcCaseCount(0), 6u);
    ASSERT_GT(model.GetCalcCaseCount(0), 0u);
    CForceList F = Case(5, 0);
    EXPECT_EQ(forces.ForcesAt(-1, F, 0.0, 1, nullptr), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "橋軸方向の荷重ケース 6 がありません");
    EXPECT_EQ(ColumnCaseMissingText(1, 0, 0), "橋軸直角方向の荷重ケースが設定されていません");
    EXPECT_EQ(messages.Shown()[0].text.find("内部"), std::string::npos) << "an internal text is shown";
}

// The earth pressure at the base: intensity 0.5·18·2 = 18.0 at the base, the resultant 18.0 kN/m
// at 2/3 → 0.667 above it; on 3 m: H = 18·cos20°·3 = 50.7, V = 18·sin20°·3 = 18.5,
// its moment 18·0.667·cos20°·3 = 33.8 less V·1.0 = 18.5 → 15.3 (step towards the start: sign +1).
// At z = 1 the soil above the cut stands 1 m: intensity 9.0, resultant 4.5 at 0.333;
// H 12.7, V 4.6, moment 4.5·0.333·cos20°·3 = 4.2 less 4.6 → −0.4.
// Body at z = 0: 1004.5 + 2·3·6·24.5 (882.0) = 1886.5; at z = 1: 1004.5 + 735.0 = 1739.5.
// Reaction H at 0.2 + 8.0 = 8.2 (1640) and at 7.2 (1440).
TEST_F(ColumnForcesOfTheModel, StepEarthPressureAtTheBaseAndAboveIt) {
    GiveEarthPressure();
    ModelColumnCaseForces forces(model, model.GetColumnInfo());

    CForceList F = Case(0, 0);
    CForceTableRoot table;
    ASSERT_EQ(forces.ForcesAt(-1, F, 0.0, 1, &table), 1);
    EXPECT_NEAR(F.m_dV, 4000.0 + 1886.5 + 18.5, 1e-9);
    EXPECT_NEAR(F.m_dH, 200.0 + 50.7, 1e-9);
    EXPECT_NEAR(F.m_dM, -2000.0 + 1640.0 + 15.3, 1e-9);
    const CForceTableElement* atBase = table.FindElement(9);
    ASSERT_NE(atBase, nullptr);
    EXPECT_DOUBLE_EQ(atBase->m_dV, 18.5);
    EXPECT_DOUBLE_EQ(atBase->m_dH, 50.7);
    EXPECT_DOUBLE_EQ(atBase->m_dMy, 33.8);
    EXPECT_DOUBLE_EQ(atBase->m_dMx, -18.5);

    // Above the base the pressure acts only where the base section's result of the case took it.
    CForceList above = Case(0, 0);
    EXPECT_EQ(forces.ForcesAt(-1, above, 1.0, 1, nullptr), 0);

    auto section = CPierColumnInfo::CreateSection(0);
    std::unique_ptr<CRcResultBase> result = section->CreateResult();
    result->SetCaseIndex(0);
    result->SetInertiaDirection(0);
    result->SetBuoyancy(0);
    CRcResultBase* baseResult = result.get();
    section->AddResult(0, std::move(result));
    model.GetColumnInfo().AddSection(std::move(section));

    above = Case(0, 0);
    ASSERT_EQ(forces.ForcesAt(-1, above, 1.0, 1, nullptr), 1);
    EXPECT_NEAR(above.m_dV, 4000.0 + 1739.5, 1e-9);
    EXPECT_NEAR(above.m_dH, 200.0, 1e-9);

    baseResult->AddOrReplaceForce(std::make_unique<CForceTableElement>(*atBase));
    above = Case(0, 0);
    ASSERT_EQ(forces.ForcesAt(-1, above, 1.0, 1, nullptr), 1);
    EXPECT_NEAR(above.m_dV, 4000.0 + 1739.5 + 4.6, 1e-9);
    EXPECT_NEAR(above.m_dH, 200.0 + 12.7, 1e-9);
    EXPECT_NEAR(above.m_dM, -2000.0 + 1440.0 - 0.4, 1e-9);
    // The cut leaves the model's column base where it was.
    EXPECT_DOUBLE_EQ(ColumnBaseLevel(model), 1.5);
}

// The design force above the base with the moment distributed linearly: the base moment
// −2000 + 1640 + 0 (no earth pressure) = −360 falls to 0 at h = hp = 8 (no extra height):
// at z = 2, −360·6/8 = −270; V stays that at z.
TEST_F(ColumnForcesOfTheModel, DesignForceThroughTheModelRoot) {
    model.GetColumnInfo().m_bEarthPressForce = 0;
    CForceList F = Case(0, 0);
    ASSERT_EQ(model.GetColumnDesignForce(model.GetColumnInfo(), -1, F, 2.0, 1, nullptr), 1);
    EXPECT_NEAR(F.m_dM, -270.0, 1e-9);
    EXPECT_NEAR(F.m_dV, 4000.0 + 1592.5, 1e-9);
}

// The heights of the concentrated loads on the column, from the footing top at the toe (level
// 1.5) up: a load at Y stands at level Y + 1.5, z = Y above the column base, which reaches the
// column top at z = 6. The model's dead loads of the bridge axis count for every case; assigned
// loads by their water condition; a load above the column top or meant for the footing does not.
TEST_F(ColumnForcesOfTheModel, ArbitraryLoadsOnTheColumn) {
    const struct {
        int state, target, water;
        double Y;
        bool assigned;
    } loads[] = {
        {1, AnyloadTarget::All, 0, 3.0, false},
        {0, AnyloadTarget::All, 0, 5.0, true},
        {0, AnyloadTarget::All, 2, 1.0, true},  // only without buoyancy
        {1, AnyloadTarget::All, 0, 7.0, false},  // above the column top
        {1, AnyloadTarget::FootingOnly, 0, 2.0, false},
    };
    CTarvoCalcCaseBase* c = model.GetCalcCase(0, 0);
    std::int32_t slots = 0;
    for (std::size_t i = 0; i < std::size(loads); ++i) {
        CAnyloadInfo load;
        load.m_nLoadForm = AnyloadForm::VerticalConcentrated;
        load.m_nLoadingState = loads[i].state;
        load.m_nTarget = loads[i].target;
        load.m_nWaterCondition = loads[i].water;
        load.m_dValues[4] = loads[i].Y;
        model.AddAnyload(load);
        if (!loads[i].assigned) continue;
        CAssignAnyloadInfo slot;
        slot.m_nLoadNumber = static_cast<std::int32_t>(i);
        ASSERT_TRUE(c->SetAssignedAnyload(slots++, slot));
    }
    ASSERT_TRUE(c->SetAssignCount(slots));
    ModelColumnCaseForces forces(model, model.GetColumnInfo());
    EXPECT_EQ(forces.AnyloadHeights(0, 0, 0), (std::vector<double>{3.0, 5.0, 1.0}));
    EXPECT_EQ(forces.AnyloadHeights(0, 0, 1), (std::vector<double>{3.0, 5.0}));
    EXPECT_TRUE(forces.AnyloadHeights(0, 7, 0).empty());

    // The first load as 100 kN at 0.5 off the column centre acts below its height only: at z = 2
    // the forces of the case without inertia (V 5592.5, M −760 as above) take 100 and −0.5·100.
    model.GetColumnInfo().m_bEarthPressForce = 0;
    CAnyloadInfo first;
    ASSERT_TRUE(model.GetAnyload(first, 0));
    first.m_dValues[0] = 100.0;
    first.m_dValues[3] = 0.5;
    ASSERT_TRUE(model.SetAnyload(first, 0));
    for (const double z : {2.0, 4.0}) {
        SCOPED_TRACE(z);
        CForceList F = Case(0, 0);
        CForceTableRoot table;
        ASSERT_EQ(forces.ForcesAt(-1, F, z, 1, &table), 1);
        const bool below = z < 3.0;
        const double weight = z < 3.0 ? 1592.5 : 1004.5 + 2.0 * 3.0 * 2.0 * 24.5;
        const double reactionH = 200.0 * (0.2 + 9.5 - 1.5 - z);
        EXPECT_NEAR(F.m_dV, 4000.0 + weight + (below ? 100.0 : 0.0), 1e-9);
        EXPECT_NEAR(F.m_dM, -2000.0 + reactionH - (below ? 50.0 : 0.0), 1e-9);
        // The assigned loads above z (of no value) still enter the table's element.
        ASSERT_NE(table.FindElement(16), nullptr);
        EXPECT_DOUBLE_EQ(table.FindElement(16)->m_dV, below ? 100.0 : 0.0);
    }
}

}  // namespace
}  // namespace pier::calc
