// Failure mode, ductility, seismic coefficients, capacity and residual displacement of a level-2
// result whose states are given, against the design code's formulas worked apart in a small
// script (the values below are its output):
//   mode: Pu ≤ Ps → 0, Ps < Pu ≤ Ps0 → 1, else 2 (before edition 3: Pu ≤ Ps → 0, else 2);
//   α 2.4/1.2 (class A), 3.0/1.5 (class B), 1.5 before edition 3, doubled for isolation in mode 0;
//   μa = 1 + (δu − δy)/(α·(δy − δ0)) in mode 0, else 1; cs = cE/√(2μa − 1) in edition 4;
//   khc = Round(cs·cz·khc0, 2) with its floors; khcm = Round(cE·khc, 2) before edition 4;
//   khe = khcm (edition 4) or Round(khcm/√(2μa − 1), 2); W = WU + cP·WP; khe·W ≤ Pa;
//   μR = ((kb·W/Pa)² + 1)/2, μr = max(μR, 1), δR = 0.6·(μr − 1)·δy ≤ δRa = h/100.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace column_level2_seismic_test {

struct Given {
    int edition, importance, type, handling, isolation;
    double Pu, deltaU, Py, deltaY, Py0, deltaY0, Ps, Ps0, T;
    int ground, zone;
    double cE, khInput;
};

struct Expected {
    int mode;
    double alpha, muaComputed, mua, Pa, cs, khc, khcAdopted, khcm, khe, W, khW;
    int capacityOk;
    int residualChecked;
    double muR, mur, deltaR;
    int residualOk;
    bool inputMessage;
};

class ColumnLevel2Seismic : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        column.m_superWeight[0].m_nDeadLoadCase = 0;
        column.m_superWeight[0].m_dWU = {5000.0, 5000.0};
        column.m_superWeight[0].m_dHU = {0.0, 0.0};  // h = hp = 10
    }

    // Runs the two steps on result (0, 0, type) whose states and shear capacities are given.
    CColumnLevel2Result& Run(const Given& g) {
        g_CodeEdition = g.edition;
        CColumnEqBasicInfo& basic = column.m_eqBasic;
        basic.m_nImportance = g.importance;
        basic.m_nKhcInputAxis = g.handling;
        basic.m_bIsolation = g.isolation;
        basic.m_nGroundType = g.ground;
        basic.m_nZone = g.zone;
        basic.RefreshFactors();
        CColumnEqDirectionInfo& dir = *column.GetLevel2Direction(0);
        EXPECT_EQ(check.PrepareColumnLevel2Direction(0), 1);
        dir.m_dCD = g.cE;
        dir.m_dT[0] = g.T;
        dir.m_dKhInput[0][static_cast<std::size_t>(g.type)] = g.khInput;
        CColumnLevel2Result& r = *column.GetLevel2Result(0, 0, g.type);
        const bool newer = g.edition >= 3;
        r.m_states[kLevel2Cracking].m_dP = 800.0;
        r.m_states[kLevel2FirstYield].m_dP = newer ? g.Py0 : g.Py;
        r.m_states[kLevel2FirstYield].m_dDelta = newer ? g.deltaY0 : g.deltaY;
        r.m_states[kLevel2Yield].m_dP = g.Py;
        r.m_states[kLevel2Yield].m_dDelta = g.deltaY;
        r.m_states[kLevel2Ultimate].m_dP = g.Pu;
        r.m_states[kLevel2Ultimate].m_dDelta = g.deltaU;
        r.m_ps.m_dPs = g.Ps;
        r.m_ps0.m_dPs = g.Ps0;
        r.m_dDelta0 = 0.0;
        EXPECT_EQ(check.CalcColumnLevel2Seismic(0, 0, g.type), 1);
        EXPECT_EQ(check.JudgeColumnLevel2(0, 0, g.type), 1);
        return r;
    }

    test_support::GlobalsScope globals;
    CTarvoStructPier pier = column_level2_test::Pier();
    CPierColumnInfo column;
    column_level2_test::StubLoads loads;  // WP = 1000 + 200·10 = 3000
    ColumnLevel2Check check{pier, column, loads};
};

TEST_F(ColumnLevel2Seismic, NewerEditionsAgainstTheCode) {
    const struct {
        const char* what;
        Given g;
        Expected e;
    } cases[] = {
        {"class A type I, flexural, T 0.9 on ground II: khc0 0.85",
         {4, 0, 0, 0, 0, 4000, 0.13, 4000, 0.05, 2500, 0.03125, 4500, 5000, 0.9, 1, 0, 1.0, 0.0},
         {0, 2.4, 1.6666666666666667, 1.6666666666666667, 4000, 0.6546536707079771, 0.56, 0.56, 0.56, 0.56, 6500, 3640,
          1, 0, 0, 0, 0, 1, false}},
        {"Pu = Ps is flexural; class B type II, khc0 1.75; residual fails",
         {4, 1, 1, 0, 0, 4000, 0.13, 4000, 0.05, 2500, 0.03125, 4000, 5000, 0.9, 1, 0, 1.0, 0.0},
         {0, 1.5, 2.0666666666666664, 2.0666666666666664, 4000, 0.5649326828660322, 0.99, 0.99, 0.99, 0.99, 6500, 6435,
          0, 1, 4.54345703125, 4.54345703125, 0.1063037109375, 0, false}},
        {"Pu = Ps0 after flexural damage, zone B; the input 0.9 above the computed 0.72",
         {4, 1, 0, 2, 0, 4500, 0.13, 4500, 0.05, 2500, 0.03125, 4000, 4500, 0.9, 1, 1, 1.0, 0.9},
         {1, 3.0, 1.0, 1.0, 4500, 1.0, 0.72, 0.72, 0.72, 0.9, 6500, 5850, 0, 1, 1.0408, 1.0408, 0.0012239999999999985,
          1, true}},
        {"edition 3, isolation doubles α, cE 0.9 on khcm, type II floor 0.6",
         {3, 0, 1, 0, 1, 4000, 0.13, 4000, 0.05, 2500, 0.03125, 4500, 5000, 2.0, 2, 2, 0.9, 0.0},
         {0, 2.4, 1.6666666666666667, 1.6666666666666667, 4000, 1.0, 0.71, 0.71, 0.64, 0.42, 6500, 2730, 1, 0, 0, 0, 0,
          1, false}},
        {"shear failure: Pa = Ps0, cP 1.0; the input below the computed one",
         {3, 1, 0, 2, 0, 5200, 0.13, 5200, 0.05, 2500, 0.03125, 4000, 5000, 1.0, 0, 0, 1.0, 0.2},
         {2, 3.0, 1.0, 1.0, 5000, 1.0, 0.7, 0.7, 0.7, 0.7, 8000, 5600, 0, 1, 1.1272000000000002, 1.1272000000000002,
          0.0038160000000000065, 1, false}},
        {"μR below 1: μr = 1 and no residual displacement",
         {4, 1, 0, 0, 0, 9000, 0.13, 9000, 0.05, 2500, 0.03125, 9500, 10000, 0.9, 1, 0, 1.0, 0.0},
         {0, 3.0, 1.5333333333333332, 1.5333333333333332, 9000, 0.6956083436402525, 0.59, 0.59, 0.59, 0.59, 6500, 3835,
          1, 1, 0.6884297839506173, 1.0, 0.0, 1, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        column.m_eqBasic.ClearMessages();
        const CColumnLevel2Result& r = Run(c.g);
        const Expected& e = c.e;
        EXPECT_EQ(r.m_nFailureMode, e.mode);
        EXPECT_DOUBLE_EQ(r.m_dAlpha, e.alpha);
        EXPECT_NEAR(r.m_dMuaComputed, e.muaComputed, 1e-12);
        EXPECT_NEAR(r.m_dMua, e.mua, 1e-12);
        EXPECT_NEAR(r.m_dPa, e.Pa, 1e-9);
        EXPECT_NEAR(r.m_dCsFactor, e.cs, 1e-12);
        EXPECT_DOUBLE_EQ(r.m_dKhc, e.khc);
        EXPECT_DOUBLE_EQ(r.m_dKhcBounded, e.khcAdopted);
        EXPECT_DOUBLE_EQ(r.m_dKhDesign, e.khcm);
        EXPECT_DOUBLE_EQ(r.m_dKhUsed, e.khe);
        EXPECT_DOUBLE_EQ(r.m_dW, e.W);
        EXPECT_DOUBLE_EQ(r.m_dKhW, e.khW);
        EXPECT_DOUBLE_EQ(r.m_dKy, 2500.0 / 0.03125);  // Py0/(δy0 − δ0)
        EXPECT_EQ(r.m_bCapacityOk, e.capacityOk);
        EXPECT_EQ(r.m_bResidualChecked, e.residualChecked);
        if (e.residualChecked != 0) {
            EXPECT_NEAR(r.m_dMuR, e.muR, 1e-12);
            EXPECT_NEAR(r.m_dMuRForDeltaR, e.mur, 1e-12);
            EXPECT_NEAR(r.m_dDeltaR, e.deltaR, 1e-15);
            EXPECT_DOUBLE_EQ(r.m_dDeltaRa, 0.1);
            EXPECT_DOUBLE_EQ(r.m_dKhc0OrCr, 0.6);
        }
        EXPECT_EQ(r.m_bResidualOk, e.residualOk);
        EXPECT_EQ(r.m_bOverallOk, e.capacityOk != 0 && e.residualOk != 0 ? 1 : 0);
        EXPECT_EQ(r.m_bPresent, 1);
        bool inputMessage = false, capacityMessage = false, residualMessage = false;
        for (std::size_t i = 0; i < column.m_eqBasic.GetMessageCount(); ++i) {
            const std::string& text = *column.m_eqBasic.GetMessage(static_cast<std::ptrdiff_t>(i));
            inputMessage |= text.find("入力値を用いました。") != std::string::npos;
            capacityMessage |= text.find(kLevel2CapacityFails) != std::string::npos;
            residualMessage |= text.find(kLevel2ResidualFails) != std::string::npos;
        }
        EXPECT_EQ(inputMessage, e.inputMessage);
        EXPECT_EQ(capacityMessage, e.capacityOk == 0);
        EXPECT_EQ(residualMessage, e.residualOk == 0);
    }
}

// Before edition 3: T = 2.01·√(WT/Ky) with WT = WU + 0.3·WP = 5900 and Ky = Py/δy = 75000 gives
// 0.56376 s; cR of that period (0.70 on ground I, 0.85 on ground II); khc = Round(cI·cz·1.0·cR, 2);
// Pa = Py + (Pu − Py)·2/3. With the ductility limited to 2 (class 2, zone B, ground II): μa = 2,
// Pu = Py + (Pu − Py)·(δy − δ0)·(μmax − 1)/(δu − δy) = 3444.44 = Pa, khe = Round(0.58/√3, 2).
TEST_F(ColumnLevel2Seismic, OlderEditionsTakeThePeriodFromTheStiffness) {
    const struct {
        int limit, importance, zone, ground;
        double mua, Pu, Pa, cR, khc, khe, khW;
        bool limitedMessage;
    } cases[] = {
        {0, 0, 0, 0, 2.5, 4000.0, 3666.6666666666665, 0.7, 0.7, 0.35, 2275.0, false},
        {1, 1, 1, 1, 2.0, 3444.4444444444443, 3444.4444444444443, 0.85, 0.58, 0.33, 2145.0, true},
    };
    for (const auto& c : cases) {
        column.m_eqBasic.ClearMessages();
        column.m_eqBasic.m_bLimitDuctility = c.limit;
        column.m_eqBasic.m_dMuLimit = 2.0;
        const CColumnLevel2Result& r =
            Run({2, c.importance, 0, 0, 0, 4000, 0.13, 3000, 0.04, 0, 0, 4500, 5000, 0.0, c.ground, c.zone, 1.0, 0.0});
        EXPECT_EQ(r.m_nFailureMode, 0);
        EXPECT_DOUBLE_EQ(r.m_dAlpha, 1.5);
        EXPECT_DOUBLE_EQ(r.m_dMuaComputed, 2.5);
        EXPECT_NEAR(r.m_dMua, c.mua, 1e-12);
        EXPECT_EQ(r.m_bMuaLimited, c.limit);
        EXPECT_NEAR(r.m_dPu, c.Pu, 1e-9);
        EXPECT_NEAR(r.m_dPa, c.Pa, 1e-9);
        EXPECT_DOUBLE_EQ(r.m_dKy, 75000.0);
        EXPECT_NEAR(column.GetLevel2Direction(0)->m_dT[0], 0.5637563303413984, 1e-12);
        EXPECT_DOUBLE_EQ(r.m_dKhc0OrCr, c.cR);
        EXPECT_DOUBLE_EQ(r.m_dKhc, c.khc);
        EXPECT_DOUBLE_EQ(r.m_dCzKhc0, c.khc);
        EXPECT_DOUBLE_EQ(r.m_dKhUsed, c.khe);
        EXPECT_DOUBLE_EQ(r.m_dKhW, c.khW);
        EXPECT_EQ(r.m_bResidualChecked, 0);
        EXPECT_EQ(column.m_eqBasic.GetMessageCount(), c.limitedMessage ? 1u : 0u);
    }
}

// Handling 3 takes 0.4·cz for every coefficient; handling 1 the input alone, without residual check.
TEST_F(ColumnLevel2Seismic, FixedAndEnteredCoefficients) {
    Given g{4, 1, 0, 3, 0, 4000, 0.13, 4000, 0.05, 2500, 0.03125, 4500, 5000, 0.9, 1, 2, 1.0, 0.77};
    CColumnLevel2Result& fixed = Run(g);
    for (double value : {fixed.m_dKhc, fixed.m_dKhcBounded, fixed.m_dKhDesign, fixed.m_dKheComputed, fixed.m_dKhUsed})
        EXPECT_DOUBLE_EQ(value, 0.28);  // 0.4·0.7
    g.handling = 1;
    CColumnLevel2Result& entered = Run(g);
    EXPECT_DOUBLE_EQ(entered.m_dKheComputed, 0.77);
    EXPECT_DOUBLE_EQ(entered.m_dKhUsed, 0.77);
    EXPECT_EQ(entered.m_bResidualChecked, 0);
    EXPECT_EQ(entered.m_bResidualOk, 1);
}

// The capacity is khe·W ≤ Pa, never against Pu: each case puts khe·W between the two (khe
// entered, handling 1).
//   before edition 3, flexural: Pa = Py + (Pu − Py)·2/3 = 3000 + 1000·2/3 = 3666.7 < khe·W =
//     0.58·(5000 + 0.5·3000) = 3770 < Pu 4000;
//   edition 3, shear failure (Pu 5200 > Ps0 5000): Pa = Ps0 = 5000 < khe·W = 0.64·(5000 + 1.0·3000)
//     = 5120 < Pu 5200.
TEST_F(ColumnLevel2Seismic, TheCapacityIsPaNotTheUltimateForce) {
    const struct {
        const char* what;
        Given g;
        double Pa, khW;
    } cases[] = {
        {"before edition 3, flexural",
         {2, 0, 0, 1, 0, 4000, 0.13, 3000, 0.04, 0, 0, 4500, 5000, 0.0, 0, 0, 1.0, 0.58}, 3666.6666666666665, 3770.0},
        {"edition 3, shear failure",
         {3, 1, 0, 1, 0, 5200, 0.13, 5200, 0.05, 2500, 0.03125, 4000, 5000, 1.0, 0, 0, 1.0, 0.64}, 5000.0, 5120.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        column.m_eqBasic.ClearMessages();
        const CColumnLevel2Result& r = Run(c.g);
        EXPECT_NEAR(r.m_dPa, c.Pa, 1e-9);
        EXPECT_DOUBLE_EQ(r.m_dKhW, c.khW);
        EXPECT_EQ(r.m_bCapacityOk, 0) << "khe·W " << r.m_dKhW << " above Pa " << r.m_dPa
                                      << " but below Pu " << c.g.Pu << " is judged against Pu";
        EXPECT_EQ(r.m_bOverallOk, 0);
    }
}

// Edition 4 floors cz·khc0 below the motion type's 0.3 at cs·0.3, not at 0.3: class A type I,
// μa = 1 + 0.08/(2.4·0.05) = 5/3, cs = 1/√(2μa − 1) = 0.65465; ground I at T 3.0 s gives
// khc0 = 0.876·3^(−2/3) = 0.42114, cz 0.7: cz·khc0 = Round(0.29480, 2) = 0.29 < 0.3, so
// khc = Round(cs·0.3, 2) = Round(0.19640, 2) = 0.20 (0.30 unscaled); khe takes it (handling 2,
// nothing entered).
TEST_F(ColumnLevel2Seismic, TheEdition4FloorIsScaledByCs) {
    const CColumnLevel2Result& r =
        Run({4, 0, 0, 2, 0, 4000, 0.13, 4000, 0.05, 2500, 0.03125, 4500, 5000, 3.0, 0, 2, 1.0, 0.0});
    EXPECT_NEAR(r.m_dCsFactor, 0.6546536707079771, 1e-12);
    EXPECT_DOUBLE_EQ(r.m_dCzKhc0, 0.29);
    EXPECT_DOUBLE_EQ(r.m_dKhc, 0.19);  // Round(cs·cz·khc0 = 0.19299, 2)
    EXPECT_DOUBLE_EQ(r.m_dKhcBounded, 0.20) << "the floor of cz·khc0 must be cs·0.3, not 0.3";
    EXPECT_DOUBLE_EQ(r.m_dKhUsed, 0.20);
    EXPECT_DOUBLE_EQ(r.m_dKhW, 1300.0);  // 0.20·6500
}

}  // namespace column_level2_seismic_test
}  // namespace pier::calc
