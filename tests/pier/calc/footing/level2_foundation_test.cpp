// Level 2 on the small pier (stability_fixture.h): the foundation forces of a level-2 case, the
// uplift formula for eN, and the ground reaction's triangle on an overhang, worked by hand.

#include "common/model/forces/force_kind.h"
#include "common/model/soil/earth_press_info.h"
#include "pier/calc/footing/footing_fixture.h"
#include "pier/calc/footing/footing_section_forces.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pier::calc {
namespace {

class Level2Foundation : public ::testing::Test {
protected:
    void SetUp() override {
        pier_calc_test::PrepareStability(model);
        CEqLV2SuperStructWeightInfo& super = model.GetLevel2SuperWeight(0, 0);
        super.m_dKhcF = {0.5, 0.5};
        super.m_dKhcG = {0.5, 0.5};
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    CTarvoSafetyLV2FoundResult result;
};

TEST_F(Level2Foundation, RowsWeightsAndTheResultantsHeight) {
    ASSERT_EQ(CalcLevel2FoundationForces(model, 0, result, 100000.0, 0), 1);
    // Body 1886.5 (beam 612.5 + 392.0, column 882.0), footing 1433.3, soil 756.0.
    EXPECT_NEAR(result.m_dWP, 1886.5, 1e-9);
    EXPECT_NEAR(result.m_dWF, 1433.3, 1e-9);
    EXPECT_NEAR(result.m_dV, 1886.5 + 1433.3 + 756.0, 1e-9);
    const CForceTableRoot* rows = result.GetCompanionTable();
    ASSERT_NE(rows->FindElement(Level2Row::Soil), nullptr);
    EXPECT_EQ(rows->FindElement(Level2Row::Superstructure), nullptr);  // no dead-load case named
    // h of the inertia forces of body and footing (no superstructure weight given).
    EXPECT_NEAR(result.m_dHG,
                std::round((result.m_dWP * result.m_dHP + result.m_dWF * result.m_dHF) / (result.m_dWP + result.m_dWF) * 1000.0) /
                    1000.0,
                1e-12);
    EXPECT_DOUBLE_EQ(result.m_dB, 8.0);
}

TEST_F(Level2Foundation, TheNewestEditionTakesEnFromTheUpliftFormula) {
    g_CodeEdition = 4;
    // ML = MO: r = 1, eN = MO/V·(3 - 12/(2 + 4)) = MO/V = B/6 = 1.333; HN = V·eN/hG.
    result.m_bMLEntered = 1;
    result.m_dML = std::round(8.0 * (1886.5 + 1433.3 + 756.0) / 6.0 * 10.0) / 10.0;
    ASSERT_EQ(CalcLevel2FoundationForces(model, 0, result, -1.0, 0), 1);
    EXPECT_DOUBLE_EQ(result.m_dMO, result.m_dML);
    EXPECT_DOUBLE_EQ(result.m_dEN, 1.333);
    EXPECT_DOUBLE_EQ(result.m_dHN, std::round(result.m_dV * 1.333 / result.m_dHG * 100.0) / 100.0);
}

TEST_F(Level2Foundation, AnMlBelowTheThresholdStopsWithTheNeededValue) {
    g_CodeEdition = 4;
    EXPECT_EQ(CalcLevel2FoundationForces(model, 0, result, 5.0, 0), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    // MO = 8·4075.8/6 = 5434.4, MO/√3 = 3137.55.
    EXPECT_EQ(messages.Shown()[0].text, "橋軸方向 : 1 ｹｰｽ\nML値が     3137.6 以上でないとeNの計算が出来ません");
}

TEST_F(Level2Foundation, WithoutAWeightOfTheInertiaForcesTheCaseFailsInsteadOfDividingByZero) {
    // Separate coefficients (式-2) with both coefficients 0: S = 0.
    CFootingOption options;
    model.GetFootingOption(options);
    options.m_nOptions[kFootHgFormula] = 1;
    model.SetFootingOption(options);
    model.GetLevel2SuperWeight(0, 0).m_dKhcF = {0.0, 0.0};
    model.GetLevel2SuperWeight(0, 0).m_dKhcG = {0.0, 0.0};
    EXPECT_EQ(CalcLevel2FoundationForces(model, 0, result, 100000.0, 0), 0);
    EXPECT_EQ(result.m_dHG, 0.0);
    EXPECT_TRUE(std::isfinite(result.m_dHN));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "eNの計算に失敗しました");
}

// The step earth pressure of a level-2 case (row 4 keeps its V) by the footing's level-2
// earth-pressure handling and the case's motion type. Each coefficient of the two data sets differs,
// so the row tells which one was read. Worked by hand: the step is 1.5 high, γ = 18, no water, no
// surcharge, δ = 30° (sin δ = 0.5), width 6: p(1.5) = K·18·1.5 (2 decimals), P = p·1.5/2
// (2 decimals), V = P·0.5·6 (1 decimal). K = 0.32: p 8.64, P 6.48, V 19.44 → 19.4; K = 0.48:
// 12.96, 9.72, 29.16 → 29.2; K = 0.40: 10.8, 8.1, 24.3; K = 0.64: 17.28, 12.96, 38.88 → 38.9.
TEST_F(Level2Foundation, TheStepEarthPressureTakesTheCoefficientOfTheHandlingAndTheMotionType) {
    const auto prepare = [](CEarthPressInfo& record, double ka0, double kea0, double ka1, double kea1) {
        record.m_nInputMethod = 2;  // coefficients entered
        record.m_nActivePassiveRule = 1;
        record.m_dH = 1.5;
        record.m_dDeltaActive = record.m_dDeltaActiveSeismic = 30.0;
        record.m_dK[CEarthPressInfo::kKA] = {ka0, ka1};
        record.m_dK[CEarthPressInfo::kKEA] = {kea0, kea1};
    };
    // Level-1 data: ordinary 0.32, seismic 0.48 in the first slot; its second slot (0.80, 0.72) is
    // not the level-1 coefficient. Separate level-2 data: type I 0.40, type II 0.56 in the first
    // block, 0.36 and 0.64 in the second.
    prepare(*model.GetStepEarthPressRecord(0), 0.32, 0.48, 0.80, 0.72);
    prepare(*model.GetStepEarthPressRecord(1), 0.40, 0.56, 0.36, 0.64);
    struct Case {
        int handling;
        int motionType;
        double v;
    };
    const Case cases[] = {
        {1, 0, 19.4},  // "常時土圧(ﾚﾍﾞﾙ1地震時)": the level-1 ordinary coefficient for both types
        {1, 1, 19.4},
        {2, 0, 29.2},  // "地震時土圧(ﾚﾍﾞﾙ1地震時)": the level-1 seismic coefficient for both types
        {2, 1, 29.2},
        {3, 0, 24.3},  // separate level-2 data: type I's own coefficient
        {3, 1, 38.9},  // type II's, in the block of its index as before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handling " << c.handling << ", type " << c.motionType);
        CFootingOption options;
        model.GetFootingOption(options);
        options.m_nOptions[kFootLevel2EarthPressure] = c.handling;
        model.SetFootingOption(options);
        CTarvoSafetyLV2FoundResult one;
        one.m_nGroundMotion = c.motionType;
        ASSERT_EQ(CalcLevel2FoundationForces(model, 0, one, 100000.0, 0), 1);
        const CForceTableElement* row = one.GetCompanionTable()->FindElement(Level2Row::StepPressure);
        ASSERT_NE(row, nullptr);
        EXPECT_DOUBLE_EQ(row->m_dV, c.v);
    }
}

TEST_F(Level2Foundation, TheGroundReactionsTriangleOnTheOverhang) {
    g_CodeEdition = 4;
    ASSERT_EQ(CalcStability(model), 1);
    ASSERT_EQ(CheckDirectFoundation(model), 1);
    result.m_bMLEntered = 1;
    result.m_dML = std::round(8.0 * 4075.8 / 6.0 * 10.0) / 10.0;
    // e = 1.333: the triangle is w = 3·(4 - 1.333) = 8.001, at most B = 8, with 2R/w at the start
    // edge (inertia to the left: section 0 is the near side). Beyond the column face (1 m from the
    // centre) 3 m of it: from 2R/8 down to 2R/8·5/8.
    CForceList out;
    Level2GroundRecord record;
    ASSERT_EQ(CalcLevel2OverhangGroundForces(model, 0, 0, result, 1.0, 0.0, out, record, 0, 0), 1);
    const double r = result.m_dV;
    EXPECT_DOUBLE_EQ(record.width, 8.0);
    EXPECT_DOUBLE_EQ(out.m_dV, std::round(r * (1.0 - 25.0 / 64.0) * 10.0) / 10.0);
    const double p0 = 2.0 * r / 8.0, p3 = p0 * 5.0 / 8.0;
    EXPECT_NEAR(record.lever, 3.0 - 3.0 * (p0 + 2.0 * p3) / (3.0 * (p0 + p3)), 0.0005);
    EXPECT_DOUBLE_EQ(record.loaded, 3.0);
    // The far side (section 1) sees the triangle's tip only when it reaches into the overhang:
    // c = 3 - (8 - 8) = 3 → V = R·(3/8)².
    ASSERT_EQ(CalcLevel2OverhangGroundForces(model, 1, 0, result, 1.0, 0.0, out, record, 0, 0), 1);
    EXPECT_DOUBLE_EQ(out.m_dV, std::round(r * 9.0 / 64.0 * 10.0) / 10.0);
    EXPECT_DOUBLE_EQ(record.lever, 1.0);
}

TEST_F(Level2Foundation, EveryLevel2CaseOfTheDirectionGetsItsOverhangForces) {
    g_CodeEdition = 4;
    ASSERT_EQ(CalcStability(model), 1);
    ASSERT_EQ(CheckDirectFoundation(model), 1);
    model.GetEqCaseRoot().UpdateCases(0, nullptr);
    const int cases = model.GetEqCaseRoot().GetCaseCount(0);
    ASSERT_GT(cases, 0);
    SectionForceTables tables;
    CForceListRoot lists;
    SectionForceOptions options;
    options.offset = 1.0;
    ASSERT_EQ(CalcLevel2FootingSectionForces(model, &tables, 0, options, &lists), 1);
    ASSERT_EQ(tables.GetCount(), static_cast<std::size_t>(cases));
    ASSERT_EQ(lists.GetCount(), static_cast<std::size_t>(cases));
    for (int i = 0; i < cases; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(tables.GetAt(i)->FindElement(ForceKind::Body), nullptr);
        // The same toe overhang as at level 1: 19.5 m³ of footing.
        EXPECT_NEAR(tables.GetAt(i)->FindElement(ForceKind::Body)->m_dV, 19.5 * 24.5, 0.1);
    }
    EXPECT_TRUE(messages.Shown().empty());
}

// The soil on the heel's overhang (1 m over 3 × 6 m, γ 18: V 324.0 kN, Mx 486.0 kN·m at the column
// face) presses the upper bars at both levels, the lower bars only with the level's own option:
// "下側引張時の上載土による作用力を考慮する" at level 1, "下側鉄筋に上載土を考慮する" at level 2.
TEST_F(Level2Foundation, TheSoilOnTheOverhangActsOnEachSideByItsLevelsOption) {
    g_CodeEdition = 4;
    ASSERT_EQ(CalcStability(model), 1);
    ASSERT_EQ(CheckDirectFoundation(model), 1);
    model.GetEqCaseRoot().UpdateCases(0, nullptr);
    struct Row {
        int side, level1, level1Option, level2Option;
        bool soil;
    };
    const Row rows[] = {
        {0, 1, 0, 0, true},  {0, 0, 0, 0, true},  {1, 1, 0, 1, false}, {1, 1, 1, 0, true},
        {1, 0, 1, 0, false}, {1, 0, 0, 1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.side == 0 ? "upper" : "lower") << " bars, level " << (r.level1 ? 1 : 2)
                                        << ", level-1 option " << r.level1Option << ", level-2 option "
                                        << r.level2Option);
        CFootingOption options;
        model.GetFootingOption(options);
        options.m_nOptions[kFootLowerSurcharge] = r.level1Option;
        options.m_nOptions[kFootLowerBarsSurcharge] = r.level2Option;
        model.SetFootingOption(options);
        SectionForceTables tables;
        const SectionForceOptions run = SectionForceOptionsFor(model, r.side, r.level1, -1.0, 0.75);
        const int done = r.level1 ? CalcFootingSectionForces(model, &tables, 1, run, nullptr)
                                  : CalcLevel2FootingSectionForces(model, &tables, 1, run, nullptr);
        ASSERT_EQ(done, 1);
        ASSERT_GT(tables.GetCount(), 0u);
        for (std::size_t i = 0; i < tables.GetCount(); ++i) {
            const CForceTableElement* soil = tables.GetAt(i)->FindElement(ForceKind::SurchargeSoil);
            if (!r.soil) {
                EXPECT_EQ(soil, nullptr) << "case " << i + 1 << ": the soil acts where its option leaves it out";
                continue;
            }
            ASSERT_NE(soil, nullptr) << "case " << i + 1 << ": the soil on the overhang is left out";
            EXPECT_NEAR(soil->m_dV, 324.0, 1e-9);
            EXPECT_NEAR(soil->m_dMx, 486.0, 1e-9);
        }
    }
}

TEST_F(Level2Foundation, ReadingADocumentBackRecomputesTheCasesOfDirectionsWithBendingOn) {
    ASSERT_EQ(BuildLevel2Cases(model), 1);
    ASSERT_GT(model.GetEqCaseRoot().GetCaseCount(0), 0);
    ASSERT_GT(model.GetEqCaseRoot().GetCaseCount(1), 0);
    auto caseOf = [&](int direction, int i) -> CTarvoSafetyLV2FoundResult& {
        return dynamic_cast<CTarvoSafetyLV2FoundResult&>(*model.GetEqCaseRoot().GetCase(direction, i));
    };
    auto verticalOf = [&](int direction, int i) { return caseOf(direction, i).m_dV; };
    auto forget = [&] {
        for (int d = 0; d < 2; ++d)
            for (int i = 0; i < model.GetEqCaseRoot().GetCaseCount(d); ++i) caseOf(d, i).m_dV = 0.0;
    };
    // Only the level-2 bending list of A-A (bridge axis) is on.
    GetFootingCheckRoot(model, 0, 0, 1, 0)->m_nCalculated = 1;

    // Without the ground reaction acting on the footing nothing is recomputed.
    pier_footing_test::SetFootingOptionValue(model, kFootGroundReaction, 0);
    forget();
    RecomputeLevel2FoundationResults(model);
    EXPECT_EQ(verticalOf(0, 0), 0.0);

    pier_footing_test::SetFootingOptionValue(model, kFootGroundReaction, 1);
    RecomputeLevel2FoundationResults(model);
    // V = body 1886.5 + footing 1433.3 + soil 756.0 (as worked above) in every case along the axis.
    for (int i = 0; i < model.GetEqCaseRoot().GetCaseCount(0); ++i) EXPECT_NEAR(verticalOf(0, i), 4075.8, 1e-9) << i;
    for (int i = 0; i < model.GetEqCaseRoot().GetCaseCount(1); ++i) EXPECT_EQ(verticalOf(1, i), 0.0) << i;
}

}  // namespace
}  // namespace pier::calc
