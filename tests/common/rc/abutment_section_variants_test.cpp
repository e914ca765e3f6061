// The section routines that compute differently in the abutment program, each against values
// worked by hand: the closed-form ultimate moment and the balanced bars with the fixed stress block,
// the allowable stresses of a case with its increase factor alone, the concrete's shear allowable
// without the 1.5 increase, and the horizontal trapezoid counting its bars on the compression side.

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_rectangle.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace abutment_section_variants_test {

using rc_test::AddLayer;
using rc_test::SectionMember;

// b = h = 1000 mm, As = 5000 mm² at d = 900 mm, no compression bars, N = 0, σsy = 345 N/mm²:
// x = σsy·As/(0.85·β·σck·b), Mu = T·(d − h/2) + t·x·(h/2 − 0.4·x) with T = 1 725 000 N, t = 0.85·β·σck·b.
// σck 24: the abutment's β = 0.8 as the pier's: x = 1725000/16320 = 105.699 mm, Mu = 1479.568 kN·m.
// σck 60: the abutment keeps 0.68: x = 1725000/40800 = 42.279, Mu = 1523.327 kN·m; the pier takes
// β = 0.72: t = 36720, x = 46.977, Mu = 1520.086 kN·m.
TEST(AbutmentSectionVariants, UltimateMomentKeepsTheStressBlockAtAnyStrength) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    struct Row {
        int abutment;
        double sigmaCk;
        double Mu;
    };
    const Row rows[] = {{1, 24.0, 1479.568}, {0, 24.0, 1479.568}, {1, 60.0, 1523.327}, {0, 60.0, 1520.086}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.abutment) + " σck " + std::to_string(row.sigmaCk));
        g_AbutmentProgram = row.abutment;
        CRcMember member = SectionMember();
        member.m_material.m_dDesignStrength = row.sigmaCk;
        CRcRectUltimateInputs in;
        in.b = 1000.0;
        in.h = 1000.0;
        in.As = 5000.0;
        in.d = 900.0;
        const auto Mu = CRcBase::CalcRectUltimateMoment(member, in);
        ASSERT_TRUE(Mu.has_value());
        EXPECT_NEAR(*Mu, row.Mu, 0.001);
    }
}

// The branches of the ultimate moment of an equivalent rectangle b = h = 1000 mm in the abutment
// program (σck 24, σsy 345, Es 200000, εcu 0.0035; t = 0.68·24·1000 = 16320, T = 345·As,
// k = Es·εcu·As' = 700·As', m = k − T):
//   compression bars As' = 2000 at d' = 100, As = 5000 at d = 900, solid: 16320x² − 325000x − 1.4e8
//     = 0, x = 103.111; the bars carry 1.4e6·(x − 100)/x = 42229 N;
//     Mu = [42229·400 + 1725000·400 + 16320·x·(500 − 0.4x)]/10⁶ = 1478.872 kN·m;
//   a hollow 600 × 600 (its top c = 200) and As = 20000 without compression bars: the solid root
//     T/t = 422.8 lies below c, so the block reaches into the hollow: G = 16320 − 0.68·24·600 = 6528,
//     F = −6.9e6 + 0.85·24·600·200 = −4.452e6, x = 4.452e6/6528 = 681.985; a = 0.8x = 545.588 and the
//     hollow's block D = 0.425·24·600·(a − 200)·(1000 − 200 − a) = 538.081e6 N·mm;
//     Mu = [6.9e6·400 + 16320·x·(500 − 0.4x) − D]/10⁶ = 4750.721 kN·m;
//   the same with As = 25000: in the hollow x would be 946.2 ≥ c + hh = 800, so the block passes it:
//     E = −8.625e6 − 0.85·24·600·600 = −15.969e6, x = 15.969e6/16320 = 978.493, a = 782.794 still
//     inside the hollow: D = 6120·582.794·17.206 = 61.368e6; Mu = 5122.912 kN·m;
//   the hollow with As' = 4000 at d' = 100 and As = 20000: m = 2.8e6 − 6.9e6, F = m + 2.448e6 =
//     −1.652e6, G = 6528, 6528y² − 1.652e6·y − 2.8e8 = 0, y = 369.230; Mu = 5405.046 kN·m.
TEST(AbutmentSectionVariants, UltimateMomentOfTheHollowAndCompressionBarBranches) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_AbutmentProgram = 1;
    const struct {
        const char* branch;
        double bh, hh, As, Asc, dc, Mu;
    } rows[] = {
        {"compression bars", 0.0, 0.0, 5000.0, 2000.0, 100.0, 1478.872},
        {"into the hollow", 600.0, 600.0, 20000.0, 0.0, 0.0, 4750.721},
        {"past the hollow", 600.0, 600.0, 25000.0, 0.0, 0.0, 5122.912},
        {"hollow with compression bars", 600.0, 600.0, 20000.0, 4000.0, 100.0, 5405.046},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.branch);
        CRcRectUltimateInputs in;
        in.b = 1000.0;
        in.h = 1000.0;
        in.hollowWidth = row.bh;
        in.hollowHeight = row.hh;
        in.As = row.As;
        in.d = 900.0;
        in.Asc = row.Asc;
        in.dc = row.dc;
        const auto Mu = CRcBase::CalcRectUltimateMoment(SectionMember(), in);
        ASSERT_TRUE(Mu.has_value());
        EXPECT_NEAR(*Mu, row.Mu, 0.001);
    }
}

// Asb = 0.85·β·σck·b·d·εcu/((εcu + εsy)·σsy), εsy = 345/200000 = 0.001725, d = 900, b = 1000:
// σck 60 in the abutment (0.68): 0.68·60·1000·900·0.0035/(0.005225·345) = 71296.03 mm², pb 7.92178 %;
// in the pier (0.85·0.72 = 0.612): 64166.42 mm².
TEST(AbutmentSectionVariants, BalancedBarsKeepTheFixedFactor) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    for (const auto& [abutment, expected] : {std::pair{1, 71296.03}, std::pair{0, 64166.42}}) {
        SCOPED_TRACE(abutment);
        g_AbutmentProgram = abutment;
        CRcMember member = SectionMember(1);
        member.m_material.m_dDesignStrength = 60.0;
        CRcRectangleSingle section(1000.0, 1000.0, 0.0, 0.0);
        AddLayer(section, 0, 100.0, 3000.0);
        section.CalcRebarSums(member, 1.0);
        CRcSectionCalc calc;
        calc.m_pSection = &section;
        CRcFootingYieldMomentInfo record;
        ASSERT_EQ(calc.CalcBalancedRebar(member, &record, 0), 1);
        EXPECT_NEAR(record.m_dBalancedAs, expected, 0.01);
        if (abutment) {
            EXPECT_NEAR(record.m_dBalancedRatio, 7.92178, 0.00001);
        }
    }
}

TEST(AbutmentSectionVariants, AllowableStressesTakeTheCasesFactorAlone) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CRcMember member;
    auto& concrete = member.m_material.m_concreteAllow;
    concrete.SetAllowableStress(kConcreteBendingCompression, 8.0);
    concrete.SetAllowableStress(kConcreteAxialCompression, 6.5);
    concrete.SetAllowableStress(kConcreteShearTauA1, 0.23);
    concrete.SetAllowableStress(kConcreteShearTauC, 0.35);
    concrete.SetAllowableStress(kConcreteShearTauA2, 1.7);
    member.m_material.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
    member.m_material.m_rebarAllow.SetValue(kSteelAllowSeismic, 200.0);
    member.m_material.m_rebarAllow.SetValue(kSteelAllowCompression, 180.0);
    struct Row {
        int abutment, edition, seismic;
        double sigmaCa, sigmaSa, tauA1, tauRef;
    };
    // k = 1.5 and a concrete factor f = 1.2 that only the pier applies: σca = 8·1.5 = 12 (·1.2 =
    // 14.4), σsa = 180·1.5 = 270 or 200·1.5 = 300 in the seismic case; τa1 = 0.23·1.5 = 0.345 (·1.2),
    // its unfactored value 0.23 (·1.2 in the pier's older editions); seismic newer editions τc = 0.35.
    const Row rows[] = {{1, 4, 0, 12.0, 270.0, 0.345, 0.23}, {0, 4, 0, 14.4, 270.0, 0.414, 0.23},
                        {1, 2, 0, 12.0, 270.0, 0.345, 0.23}, {0, 2, 0, 14.4, 270.0, 0.414, 0.276},
                        {1, 4, 1, 12.0, 300.0, 0.35, 0.35},  {0, 4, 1, 14.4, 300.0, 0.42, 0.42}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.abutment) + " edition " + std::to_string(row.edition) + " seismic " +
                     std::to_string(row.seismic));
        g_AbutmentProgram = row.abutment;
        g_CodeEdition = row.edition;
        CForceList forces;
        forces.m_dCaseFactor = 1.5;
        forces.m_dFactor2 = 1.2;
        forces.m_nInertiaDirection = row.seismic;
        double sigmaCa = 0, sigmaCaN = 0, sigmaSa = 0, sigmaSaC = 0, tauA1 = 0, tauRef = 0, tauA2 = 0;
        member.GetAllowableStresses(forces, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC, &tauA1, &tauA2, &tauRef);
        EXPECT_NEAR(sigmaCa, row.sigmaCa, 1e-12);
        EXPECT_NEAR(sigmaSa, row.sigmaSa, 1e-12);
        EXPECT_NEAR(sigmaSaC, 270.0, 1e-12);
        EXPECT_NEAR(tauA1, row.tauA1, 1e-12);
        EXPECT_NEAR(tauRef, row.tauRef, 1e-12);
        EXPECT_NEAR(tauA2, row.abutment ? 2.55 : 3.06, 1e-12);
    }
}

// The shear check of a 1000 × 1000 mm section (d = 900 mm) in the older editions, where Cc = 1:
// τa1 = f·τ0 with the concrete's allowable τ0 and factor f of the case.
TEST(AbutmentSectionVariants, ShearAllowableWithoutTheOneAndAHalfIncrease) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CRcMember member;
    member.m_material.m_concreteAllow.SetAllowableStress(2, 0.23);
    member.m_material.m_concreteAllow.SetAllowableStress(3, 0.35);
    member.m_material.m_concreteAllow.SetAllowableStress(5, 1.7);
    CRcStressCheckValues values;
    values.m_dH = 1000.0;
    values.m_dB = 1000.0;
    values.m_dAc = 1.0e6;
    values.m_dIc = 1.0e12 / 12.0;
    values.m_dY = 500.0;
    CRcShearStArrInfo arrangement;
    arrangement.SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0));
    arrangement.m_dSpacing = 150.0;
    struct Row {
        int abutment, edition, increase, seismic;
        double tauA1;
    };
    // The increase flag in edition 0: the abutment takes τc = 0.35, the pier 1.5·0.23 = 0.345. A
    // seismic case of edition 2 without it: τa1 with f = 1.3 in both, 0.299. Edition 4, seismic: τc.
    const Row rows[] = {{1, 0, 1, 0, 0.35}, {0, 0, 1, 0, 0.345}, {1, 2, 0, 1, 0.299},
                        {0, 2, 0, 1, 0.299}, {1, 0, 0, 0, 0.299}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.abutment) + " edition " + std::to_string(row.edition));
        g_AbutmentProgram = row.abutment;
        g_CodeEdition = row.edition;
        CRcShearRebarData data;
        data.ResetResults();
        data.m_dAllowFactor = 1.3;
        data.m_dM = 100.0;
        data.m_dS = 500.0;
        data.m_dCover = 100.0;
        data.m_dSigmaSa = 180.0;
        data.m_dAs = 4500.0;
        data.m_dMainBarDiameter = 22.0;
        data.m_dSmallerDimension = 1000.0;
        data.m_pArrangement = &arrangement;
        CRcShearAnswerInfo answer;
        answer.m_nIncrease = row.increase;
        answer.SetInertiaDirection(row.seismic);
        ASSERT_EQ(data.CalcShearRebar(member, &values, &answer, 0), 1);
        EXPECT_NEAR(answer.m_dTauA1, row.tauA1, 1e-12);
    }
}

TEST(AbutmentSectionVariants, HorizontalTrapezoidCountsItsLayoutOnTheCompressionSide) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    CRcHTrapezoid section(1000.0, 0.0, 1000.0, 1000.0);
    AddLayer(section, 0, 100.0, 3000.0);
    struct Row {
        int abutment, ignoreCompressionBars;
        double compression;
    };
    const Row rows[] = {{1, 0, 3000.0}, {1, 1, 0.0}, {0, 0, 0.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.abutment) + " " + std::to_string(row.ignoreCompressionBars));
        g_AbutmentProgram = row.abutment;
        CRcMember member = SectionMember(1);
        member.m_nIgnoreCompressionBars = row.ignoreCompressionBars;
        section.CalcRebarSums(member, 1.0);
        double tension = 0.0, compression = 0.0;
        EXPECT_EQ(section.GetRebarPair(member, 0, 1.0, tension, compression), 3000.0 + row.compression);
        EXPECT_EQ(tension, 3000.0);
        EXPECT_EQ(compression, row.compression);
        EXPECT_EQ(section.UsesCompressionRebar(member), row.compression > 0.0 ? 1 : 0);
    }
}

}  // namespace abutment_section_variants_test
