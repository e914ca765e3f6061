// The column's level-2 check on the pier model: the dead loads and the step earth pressure along
// the column as the model gives them, worked by hand, and the whole run from the model root without
// a window.
//
// Small pier (SI): column base at level 1.5, pier top 9.5, beam underside 7.5 (hp 8, Hc 6); the cap
// beam weighs 612.5 + 392.0 = 1004.5 kN (25 and 16 m³ at 24.5) with its centre on the column axis;
// the column 2 × 3 m weighs 6·24.5 = 147 kN per metre. The reference case 0 carries a dead
// reaction of 3000 kN on bearing line 1, 0.5 off the column centre (V-X-H-Y input).

#include "pier/calc/column/level2/model_column_level2_loads.h"

#include "common/model/globals.h"
#include "pier/calc/column/level2/model_level2_fixture.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "platform/core/progress/calc_progress.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pier::calc {
namespace {

class Level2OfTheModel : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        pier_calc_test::PrepareLevel2Model(model);
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoPCalc model;
};

// Dead loads at z: the beam, the column above z, and with the case's reaction 3000 with −0.5·3000.
TEST_F(Level2OfTheModel, DeadLoadsAboveAHeight) {
    ModelColumnLevel2Loads loads(model);
    EXPECT_EQ(loads.CaseCount(0), 1u);
    const struct {
        int caseIndex;
        double z;
        int withReactions;
        double V, M;
    } cases[] = {
        {-1, 0.0, 1, 1004.5 + 882.0, 0.0},
        {0, 0.0, 0, 1004.5 + 882.0, 0.0},
        {0, 2.0, 1, 1004.5 + 588.0 + 3000.0, -1500.0},
        {0, 6.0, 1, 1004.5 + 3000.0, -1500.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << c.caseIndex << " at " << c.z);
        double V = 0.0, M = 0.0;
        ASSERT_EQ(loads.DeadLoadsAt(0, c.caseIndex, c.z, 1, c.withReactions, V, M), 1);
        EXPECT_NEAR(V, c.V, 1e-9);
        EXPECT_NEAR(M, c.M, 1e-9);
    }
    double V = 0.0, M = 0.0;
    EXPECT_EQ(loads.DeadLoadsAt(0, 3, 0.0, 1, 1, V, M), 0);
}

// The level-2 set with entered coefficients, kept as the coefficient sheet and the report keep
// them: type I at K[KA][0] = 0.5, type II at K[KEA][0] = 0.25 (K[KEA][1] = 0.9 is never the
// column's); γ 18, δ 20°, its top 2 m above the column base, on the column's 3 m width with the
// lever 1.0. Type I at the base: resultant 0.5·18·2·2/2 = 18.0 kN/m at 0.667: H = 18·cos20°·3 =
// 50.7, V = 18·sin20°·3 = 18.5, moment 18·0.667·cos20°·3 (33.8) − 18.5 = 15.3. At z = 1 the soil
// above the cut stands 1 m: resultant 4.5 at 0.333, H 12.7, V 4.6, moment 4.2 − 4.6 = −0.4.
// Type II at the base: 0.25·18·2·2/2 = 9.0 kN/m at 0.667: H = 9·cos20°·3 = 25.37 → 25.4,
// V = 9·sin20°·3 = 9.23 → 9.2, moment 9·0.667·cos20°·3 = 16.92 → 16.9, less 9.2·1.0: 7.7; at z = 1
// 0.25·18·1·1/2 = 2.25 at 0.333: H = 6.34 → 6.3, V = 2.31 → 2.3, 2.25·0.333·cos20°·3 = 2.11 → 2.1,
// less 2.3: −0.2. Across the bridge axis (not the step direction) only V acts.
TEST_F(Level2OfTheModel, StepEarthPressureOnTheColumnAboveAHeight) {
    CEarthPressInfo& record = model.GetColumnInfo().m_earthPressLevel2;
    record.m_nInputMethod = 2;
    record.m_dK[CEarthPressInfo::kKA] = {0.5, 0.0};
    record.m_dK[CEarthPressInfo::kKEA] = {0.25, 0.9};
    record.m_dDeltaActiveSeismic = 20.0;
    record.m_dQSeismic = 0.0;
    record.m_dH = 3.5;
    ModelColumnLevel2Loads loads(model);
    const struct {
        int direction, motionType;
        double z, V, H, M;
    } cases[] = {
        {0, 0, 0.0, 18.5, 50.7, 15.3},
        {0, 1, 0.0, 9.2, 25.4, 7.7},
        {0, 0, 1.0, 4.6, 12.7, -0.4},
        {0, 1, 1.0, 2.3, 6.3, -0.2},
        {1, 0, 0.0, 18.5, 0.0, 0.0},
        {1, 1, 0.0, 9.2, 0.0, 0.0},
        {0, -1, 0.0, 0.0, 0.0, 0.0},  // no motion type: no pressure
        {0, 0, 2.5, 0.0, 0.0, 0.0},   // above the earth top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", type " << c.motionType << ", z " << c.z);
        double V = -1.0, H = -1.0, M = -1.0;
        loads.StepEarthPressureAt(c.direction, c.motionType, 0, c.z, V, H, M);
        EXPECT_NEAR(V, c.V, 1e-9);
        EXPECT_NEAR(H, c.H, 1e-9);
        EXPECT_NEAR(M, c.M, 1e-9);
    }
    EXPECT_DOUBLE_EQ(model.GetStructPier().m_dColumnBaseLevel, 1.5);
}

// Entered forces of the level-2 set: the first record holds type I, the second type II, each with
// the value without buoyancy first and with buoyancy second (the water flag); the column's forces
// are V = Pv, Mx = V·1.0 (half the 2 m width along the step), H = Ph, My = Ph·(y − 1.5), the
// moment My − Mx. Above the base they fall off by (g − z)/g with g = 3.5 − 1.5 = 2.
//   type I, dry:  Pv 2, Ph 5 at y 2.5:  V 2, H 5, M 5·1.0 − 2 = 3
//   type I, wet:  Pv 3, Ph 7 at y 2.0:  V 3, H 7, M 7·0.5 − 3 = 0.5
//   type II, dry: Pv 4, Ph 8 at y 3.0:  V 4, H 8, M 8·1.5 − 4 = 8; at z 1 half: V 2, H 4, M 6 − 2 = 4
//   type II, wet: Pv 6, Ph 9 at y 3.5:  V 6, H 9, M 9·2.0 − 6 = 12
// The passive records (the third and fourth) are never the column's.
TEST_F(Level2OfTheModel, EnteredStepEarthForcesOfEachMotionType) {
    CEarthPressInfo& record = model.GetColumnInfo().m_earthPressLevel2;
    record.m_nInputMethod = 1;
    record.m_dH = 3.5;
    record.m_input[0].m_dPv = {2.0, 3.0};
    record.m_input[0].m_dPh = {5.0, 7.0};
    record.m_input[0].m_dY = {2.5, 2.0};
    record.m_input[1].m_dPv = {4.0, 6.0};
    record.m_input[1].m_dPh = {8.0, 9.0};
    record.m_input[1].m_dY = {3.0, 3.5};
    for (std::size_t i = 2; i < 4; ++i) {
        record.m_input[i].m_dPv = {50.0, 50.0};
        record.m_input[i].m_dPh = {50.0, 50.0};
        record.m_input[i].m_dY = {3.0, 3.0};
    }
    ModelColumnLevel2Loads loads(model);
    const struct {
        int motionType, water;
        double z, V, H, M;
    } cases[] = {
        {0, 0, 0.0, 2.0, 5.0, 3.0},
        {0, 1, 0.0, 3.0, 7.0, 0.5},
        {1, 0, 0.0, 4.0, 8.0, 8.0},
        {1, 0, 1.0, 2.0, 4.0, 4.0},
        {1, 1, 0.0, 6.0, 9.0, 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.motionType << ", water " << c.water << ", z " << c.z);
        double V = -1.0, H = -1.0, M = -1.0;
        loads.StepEarthPressureAt(0, c.motionType, c.water, c.z, V, H, M);
        EXPECT_NEAR(V, c.V, 1e-9);
        EXPECT_NEAR(H, c.H, 1e-9);
        EXPECT_NEAR(M, c.M, 1e-9);
    }
}

// The whole check from the model root, without a window, on the column of the level-2 runs
// (1.2 × 1.5 m, so 1.2·1.5·24.5 = 44.1 kN per metre): every result of both directions, sides
// and types is computed, with the direction data and the axial forces of the model's loads:
// WP = 1004.5 + 44.1·6 = 1269.1 at the base without the reaction, h = 1.5 + hp 8 = 9.5,
// N = 1269.1 + 3000 at the base and 1004.5 + 3000 at the top.
TEST_F(Level2OfTheModel, RunsFromTheModelRootWithoutAWindow) {
    pier_calc_test::NarrowTheColumn(model);
    ASSERT_DOUBLE_EQ(model.GetStructPier().m_dColumnBaseLevel, 1.5);
    CPierColumnInfo& column = model.GetColumnInfo();
    column_level2_test::GiveColumn(column);

    std::string failed = "not touched";
    ASSERT_EQ(model.RunColumnLevel2Check(column, nullptr, &failed), 1);
    EXPECT_EQ(failed, "");
    EXPECT_EQ(column.IsLevel2Done(), 1);
    const CColumnEqDirectionInfo& dir = *column.GetLevel2Direction(0);
    EXPECT_NEAR(dir.m_dWP, 1269.1, 1e-9);
    EXPECT_DOUBLE_EQ(dir.m_dHeight[0], 9.5);
    for (int a = 0; a < 2; ++a) {
        for (int s = 0; s < 2; ++s) {
            for (int t = 0; t < 2; ++t) {
                SCOPED_TRACE(testing::Message() << a << s << t);
                const CColumnLevel2Result& r = *column.GetLevel2Result(a, s, t);
                EXPECT_EQ(r.m_bPresent, 1);
                ASSERT_EQ(r.GetItemCount(), 21u);
                EXPECT_NEAR(r.GetItem(20)->m_dN, 1269.1 + 3000.0, 1e-9);
                EXPECT_NEAR(r.GetItem(0)->m_dN, 1004.5 + 3000.0, 1e-9);
                EXPECT_DOUBLE_EQ(r.GetItem(20)->m_dY, 9.5);
            }
        }
    }
    EXPECT_TRUE(messages.Shown().empty());

    // A reference case beyond the cases fails the run, names the direction and resets the results.
    column.m_superWeight[1].m_nDeadLoadCase = 4;
    EXPECT_EQ(model.RunColumnLevel2Check(column, nullptr, &failed), 0);
    EXPECT_EQ(failed, "橋軸直角方向");
    EXPECT_EQ(column.IsLevel2Done(), 0);
    EXPECT_EQ(column.GetLevel2Result(0, 0, 0)->m_bPresent, 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
}

// The sections of the points run on several threads; the column's records and its messages come
// out byte for byte as when one thread computes them all. The column has a weaker section from 4 m
// up, so that the governing points and their messages differ between the states.
TEST_F(Level2OfTheModel, TheSectionThreadsChangeNoRecordAndNoMessage) {
    pier_calc_test::NarrowTheColumn(model);
    struct Run {
        std::vector<std::uint8_t> record;
        std::vector<std::string> messages;
    };
    auto run = [this](unsigned threads) {
        CPierColumnInfo column;
        column_level2_test::GiveColumn(column);
        column_level2_test::AddWeakerSectionFrom(column, 4.0);
        ModelColumnLevel2Loads loads(model);
        ColumnLevel2Check check(model.GetStructPier(), column, loads);
        check.SetSectionThreads(threads);
        platform::CalcProgress progress;
        EXPECT_EQ(RunColumnLevel2Check(check, progress, nullptr), 1) << check.FailedCase();
        Run out;
        platform::Archive ar;
        column.Serialize(ar);
        out.record = ar.Bytes();
        for (std::size_t i = 0; i < column.m_eqBasic.GetMessageCount(); ++i)
            out.messages.push_back(*column.m_eqBasic.GetMessage(static_cast<std::ptrdiff_t>(i)));
        return out;
    };
    const Run alone = run(1);
    ASSERT_GT(alone.record.size(), 1000u);
    ASSERT_GE(alone.messages.size(), 8u) << "every result names its governing positions";
    for (const unsigned threads : {0u, 3u, 64u}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        const Run shared = run(threads);
        EXPECT_EQ(shared.messages, alone.messages) << "the messages came in another order or with other values";
        EXPECT_TRUE(shared.record == alone.record) << "a record differs from the one-thread run";
    }
}

// The run keeps each motion type's step earth pressure at the base in its direction data: on the
// narrowed column (1.2 m along the step, lever 0.6; 1.5 m across, the acting width) with the entered
// coefficients of type I 0.5 and type II 0.25 (the rest as above):
//   type I:  18.0 kN/m at 0.667: V = 18·sin20°·1.5 = 9.23 → 9.2, My = 18·0.667·cos20°·1.5 = 16.9,
//            Mx = 9.2·0.6 = 5.5, M = 11.4
//   type II:  9.0 kN/m at 0.667: V = 9·sin20°·1.5 = 4.62 → 4.6, My = 9·0.667·cos20°·1.5 = 8.5,
//            Mx = 4.6·0.6 = 2.8, M = 5.7
// Across the step only V acts.
TEST_F(Level2OfTheModel, TheRunTakesEachMotionTypesOwnStepEarthPressure) {
    pier_calc_test::NarrowTheColumn(model);
    // 1.2 m along the step (the bridge axis) and 1.5 m across it.
    CTarvoStructPier pier = model.GetStructPier();
    pier.m_dB3 = 1.2;
    pier.m_dL3 = 1.5;
    model.GetStructPierRecord().CopyFrom(pier);
    model.UpdateFootingShape();
    CPierColumnInfo& column = model.GetColumnInfo();
    column_level2_test::GiveColumn(column);
    column.m_eqBasic.m_bEarthPressure = 1;
    CEarthPressInfo& record = column.m_earthPressLevel2;
    record.m_nInputMethod = 2;
    record.m_dK[CEarthPressInfo::kKA] = {0.5, 0.0};
    record.m_dK[CEarthPressInfo::kKEA] = {0.25, 0.9};
    record.m_dDeltaActiveSeismic = 20.0;
    record.m_dQSeismic = 0.0;
    record.m_dH = 3.5;

    std::string failed;
    ASSERT_EQ(model.RunColumnLevel2Check(column, nullptr, &failed), 1) << failed;
    const struct {
        int direction, motionType;
        double V, M;
    } cases[] = {
        {0, 0, 9.2, 11.4},
        {0, 1, 4.6, 5.7},
        {1, 0, 9.2, 0.0},
        {1, 1, 4.6, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", type " << c.motionType);
        const CColumnEqDirectionInfo& dir = *column.GetLevel2Direction(c.direction);
        EXPECT_NEAR(dir.GetStepEarthPressureV(c.motionType), c.V, 1e-9);
        EXPECT_NEAR(dir.GetStepEarthPressureM(c.motionType), c.M, 1e-9);
    }
}

}  // namespace
}  // namespace pier::calc
