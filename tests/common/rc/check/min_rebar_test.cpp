// Minimum and maximum reinforcement of a member section by standard and edition, against areas and
// cracking moments worked out by hand.

#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/level2/rc_level2_calc.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/check/rc_section_calc.h"
#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/level2/rc_section_level2_rzero_rectangle.h"
#include "common/rc/level2/rc_segment_records.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The section of every case: H = 1000 mm, B = 800 mm, upper bars 4000 mm² and lower bars 3000 mm²,
// each one layer 100 mm from its edge. M = 500 kN·m puts the upper bars in tension.
//   s  = b·(h − c) = 800·(1000 − 100) = 720 000 mm²,  rule width 800 mm, perimeter 2·(800 + 1000) = 3600 mm
//   Ac = 800 000 mm²,  Zc = b·h²/6 = 800·1000²/6 = 1.3333e8 mm³
// σck = 24 N/mm²: σck^(2/3) = 8.320335; σsy = 345 N/mm²; the records hold σca = 8, σsa' = 200 N/mm².
// Axial forces N = 1000 kN (design), N2 = 600 kN, N3 = 800 kN (dead load).
constexpr double kAc = 800000.0;
constexpr double kZc = 800.0 * 1000.0 * 1000.0 / 6.0;
const double kCk23 = std::cbrt(24.0 * 24.0);

// Mc = (σbt + 1000·N'/Ac)·Zc / 10⁶ with σbt = c·σck^(2/3), N' = max(N, 0).
double CrackingMoment(double c, double N) { return (c * kCk23 + 1000.0 * std::max(N, 0.0) / kAc) * kZc / 1e6; }

struct MinRebarCase {
    const char* name;
    int standard, edition, range, rule, mode, unitWidth, secondFormula;
    double N;
    double asMin1, asMin2, asMinK, asMin, asMax, mc, value12, value15, value16;
};

class MinRebarRules : public ::testing::TestWithParam<MinRebarCase> {
protected:
    MinRebarRules() : section(1000.0, 800.0, 0.0, 0.0) {
        g_UnitSystem = 1;
        CRcMaterial& m = member.m_material;
        m.m_dDesignStrength = 24.0;
        m.m_dModularRatio = 15.0;
        m.m_dSteelModulus = 200000.0;
        m.m_dUltimateStrain = 0.0035;
        m.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
        m.m_nRebarCheckPosition = 1;
        for (int face : {kFaceUpper, kFaceLower}) {
            CRcSteelBarInfo* layer = section.GetBarLayer(face, 0);
            section.SetLayerCount(face, 1);
            layer->SetCover(100.0);
            layer->SetLayerArea(face == kFaceUpper ? 4000.0 : 3000.0);
            section.SetFaceBarArea(face, layer->GetLayerArea());
        }
        calc.m_pSection = &section;
        calc.m_dM = 500.0;
        calc.m_dN2 = 600.0;
        calc.m_dN3 = 800.0;
        result.SetMoment(500.0);
        for (CRcNeedAs& record : result.m_needAs) {
            record.m_dSigmaCa = 8.0;
            record.m_dSigmaSaC = 200.0;
        }
    }

    // The settings of a case without expected values.
    static MinRebarCase Settings(int standard, int edition, int range) {
        MinRebarCase c{};
        c.standard = standard;
        c.edition = edition;
        c.range = range;
        c.N = 1000.0;
        return c;
    }

    void Apply(const MinRebarCase& c) {
        g_CodeEdition = c.edition;
        member.m_material.m_nMinRebarStandard = c.standard;
        member.m_nMinRebarRange = c.range;
        member.m_nMinRebarRule = c.rule;
        member.m_nUnitWidth = c.unitWidth;
        member.m_nSecondColumnFormula = c.secondFormula;
        calc.m_nMode = c.mode;
        calc.m_dN = c.N;
        result.m_dAxialForce = c.N;
    }

    test_support::GlobalsScope globals;
    CRcMember member;
    CRcRectangleDbl section;
    CRcSectionCalc calc;
    CRcColumnMomentResult result;
};

TEST_P(MinRebarRules, AreasAndMomentsWorkedByHand) {
    const MinRebarCase& c = GetParam();
    Apply(c);
    ASSERT_EQ(calc.CheckMinRebar(member, &result), 1);
    const CRcNeedAs& r = result.m_needAs[0];
    EXPECT_NEAR(r.m_dAsMin1, c.asMin1, 1e-6);
    EXPECT_NEAR(r.m_dAsMin2, c.asMin2, 1e-6);
    EXPECT_NEAR(r.m_dAsMinLast, c.asMinK, 1e-6);
    EXPECT_NEAR(r.m_dAsMin, c.asMin, 1e-6);
    EXPECT_NEAR(r.m_dAsMax, c.asMax, 1e-6);
    EXPECT_NEAR(r.m_dMc, c.mc, 1e-6);
    EXPECT_NEAR(r.m_dValue12, c.value12, 1e-9);
    EXPECT_NEAR(r.m_dValue15, c.value15, 1e-9);
    EXPECT_NEAR(r.m_dValue16, c.value16, 1e-9);
    // Provided bars of the positive moment: tension 4000, compression 3000.
    EXPECT_EQ(r.m_dAsTension, 4000.0);
    EXPECT_EQ(r.m_dAsCompression, 3000.0);
    EXPECT_EQ(r.m_dAsProvided, 7000.0);
    if (c.mc > 0.0) {
        EXPECT_GT(r.m_dSigmaCaN, 0.0);  // σbt of the cracking moment
    }
    // Only the first record is written when one check runs.
    if (c.range != 2) {
        EXPECT_EQ(result.m_needAs[1].m_dAsMax, 0.0);
    }
}

// Column formulas (0.8 % of the concrete area the axial force needs):
//   first, N = 1000:  8·1000 / (0.008·200 + 8)      = 8000 / 9.6    = 833.333
//   first, N2 = 600:  8·600  / (0.008·200 + 8)      = 4800 / 9.6    = 500
//   second, N3 = 800: 8·800  / (0.008·345 + 24)     = 6400 / 26.76  = 239.163
//   standard 1, N2:   8·3·600 / (0.008·345 + 0.85·24) = 14400 / 23.16 = 621.762
// Width minimum 500 mm²/m: beam 0.5·800 = 400, column 0.5·3600 = 1800, per unit width 0.5·2·800 = 800.
// Beams: 0.5 % s = 3600, 0.2 % s = 1440, at most 2 % s = 14400; columns at most 6 % Ac = 48000,
// 0.15 % Ac = 1200.
INSTANTIATE_TEST_SUITE_P(
    ByStandardAndEdition, MinRebarRules,
    ::testing::Values(
        MinRebarCase{"Edition0Beam", 0, 0, 1, 0, 0, 0, 0, 1000, 3600, 3600, 0, 3600, 14400, 0, 0, 0, 0},
        MinRebarCase{"Edition0BeamYieldMode", 0, 0, 1, 0, 2, 0, 0, 1000, 1440, 1440, 0, 1440, 14400, 0, 0, 0, 0},
        MinRebarCase{"S55Beam", 2, 4, 1, 0, 0, 0, 0, 1000, 3600, 0, 0, 3600, 14400, 0, 0, 0, 0},
        MinRebarCase{"H2Beam", 0, 2, 1, 0, 0, 0, 0, 1000, 1440, 0, 0, 1440, 14400, CrackingMoment(0.42, 1000), 1000,
                     0, 0},
        MinRebarCase{"H2BeamInTension", 3, 4, 1, 0, 0, 0, 0, -500, 1440, 0, 0, 1440, 14400,
                     CrackingMoment(0.42, -500), 0, 0, 0},
        MinRebarCase{"H2ColumnLarger", 3, 4, 0, 0, 0, 0, 0, 1000, 500, 1200, 0, 1200, 48000, 0, 0, 600, 0},
        MinRebarCase{"H2ColumnSmaller", 3, 4, 0, 1, 0, 0, 0, 1000, 500, 1200, 0, 500, 48000, 0, 0, 600, 0},
        MinRebarCase{"H2ColumnAxialOnly", 3, 4, 0, 2, 0, 0, 0, 1000, 500, 1200, 0, 500, 48000, 0, 0, 600, 0},
        MinRebarCase{"Edition1Column", 0, 1, 0, 0, 0, 0, 0, 1000, 833.3333333333334, 1200, 0, 1200, 48000, 0, 0, 1000,
                     0},
        MinRebarCase{"H9Column", 4, 4, 0, 0, 0, 0, 1, 1000, 8000.0 / 9.6, 6400.0 / 26.76, 1800, 8000.0 / 9.6, 48000,
                     0, 0, 1000, 800},
        MinRebarCase{"H9ColumnUnitWidth", 4, 4, 0, 0, 0, 1, 0, 1000, 8000.0 / 9.6, 0, 800, 8000.0 / 9.6, 48000, 0, 0,
                     1000, 0},
        MinRebarCase{"H9ColumnInTension", 0, 3, 0, 0, 0, 0, 1, -500, 0, 6400.0 / 26.76, 1800, 6400.0 / 26.76, 48000,
                     0, 0, -500, 800},
        MinRebarCase{"S57Column", 1, 4, 0, 0, 0, 0, 0, 1000, 14400.0 / 23.16, 14400.0 / 23.16, 1800,
                     14400.0 / 23.16, 48000, CrackingMoment(0.46, 800), 800, 600, 800}),
    [](const auto& info) { return info.param.name; });

TEST_F(MinRebarRules, BeamCheckOfTheNewerRulesTakesTheStrainUltimateMoment) {
    // The four-face rectangle with the same bars takes its ultimate moment by strains.
    CRcRectangle rectangle(1000.0, 800.0, 0.0, 0.0);
    for (int face : {kFaceUpper, kFaceLower}) {
        rectangle.SetLayerCount(face, 1);
        CRcSteelBarInfo* layer = rectangle.GetBarLayer(face, 0);
        layer->SetCover(100.0);
        layer->SetLayerArea(section.GetFaceBarArea(face));
        rectangle.SetFaceBarArea(face, layer->GetLayerArea());
    }
    ASSERT_EQ(rectangle.SupportsLevel2(), 0);
    calc.m_pSection = &rectangle;
    Apply(Settings(4, 4, 1));
    ASSERT_EQ(calc.CheckMinRebar(member, &result), 1);
    const CRcNeedAs& r = result.m_needAs[0];
    EXPECT_NEAR(r.m_dAsMinLast, 400.0, 1e-9);
    EXPECT_NEAR(r.m_dMc, CrackingMoment(0.23, 1000), 1e-6);
    EXPECT_EQ(r.m_dValue16, 800.0);
    EXPECT_NEAR(r.m_dAsMax, 14400.0, 1e-6);

    CRcSegmentAnswerInfo strain;
    strain.m_dN = 800.0 * 1000.0;
    strain.m_dM = 500.0;
    ASSERT_EQ(rectangle.CalcUltimateMomentByStrain(member, &strain), 1);
    EXPECT_NEAR(r.m_dMu, strain.m_dM / 1e6, 1e-9);
    EXPECT_GT(r.m_dMu, r.m_dMc);
    EXPECT_EQ(result.GetCheckFlag(), 1);
}

TEST_F(MinRebarRules, UnsatisfiedRecordClearsTheCheckFlag) {
    // Upper bars of 1000 mm² only: As,min 1440 > 1000 and 0.75·Mc = 0.75·632.6 < |Md| = 500.
    section.GetBarLayer(kFaceUpper, 0)->SetLayerArea(1000.0);
    section.SetFaceBarArea(kFaceUpper, 1000.0);
    Apply(Settings(3, 4, 2));
    ASSERT_EQ(calc.CheckMinRebar(member, &result), 1);
    EXPECT_EQ(result.m_needAs[0].m_nSatisfied, 0);
    EXPECT_EQ(result.m_needAs[1].m_nSatisfied, 1);  // the column check: 1200 ≤ 4000
    EXPECT_EQ(result.GetCheckFlag(), 0);
}

TEST_F(MinRebarRules, FailsWithoutRecordOrConcreteStrength) {
    Apply(Settings(3, 4, 2));
    CRcBeamMomentResult beam;  // one record: the column check of range 2 has none
    beam.SetMoment(500.0);
    EXPECT_EQ(calc.CheckMinRebar(member, &beam), 0);

    member.m_material.m_dDesignStrength = 0.0;
    EXPECT_EQ(calc.CheckMinRebar(member, &result), 0);
}

TEST(MinRebarLevel2, UltimateMomentOfTheUnconfinedSectionWithoutConcreteInTension) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    CRcMember member;
    CRcMaterial& m = member.m_material;
    m.m_dDesignStrength = 24.0;
    m.m_dConcreteModulus = 25000.0;
    m.m_dSteelModulus = 200000.0;
    m.m_dUltimateStrain = 0.0035;
    m.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    m.m_nRebarCheckPosition = 1;
    // The column's level-2 section: its ultimate moment comes from the moment-curvature routine.
    CRcSectionLevel2Rectangle section(1000.0, 800.0, 0.0, 0.0);
    ASSERT_EQ(section.SupportsLevel2(), 1);
    for (int face : {kFaceUpper, kFaceLower}) {
        auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(section.GetBarLayout(face));
        layout->SetLayerCount(1);
        layout->GetLayer(0)->SetCover(100.0);
        layout->GetLayer(0)->SetLayerArea(4000.0);
        layout->SetProvidedArea(4000.0);
    }
    section.CalcRebarSums(member, 500.0);

    CRcSegmentBase segment;  // confined law and tension zone, as the document keeps them
    ASSERT_EQ(CRcLevel2Calc::LoadMaterial(m, segment), 1);
    CRcLevel2Calc level2;
    level2.m_nSideBars = 1;
    CRcSectionCalc calc;
    calc.m_pSection = &section;
    calc.m_pLevel2Calc = &level2;
    calc.m_pLevel2Segment = &segment;
    calc.m_dM = 500.0;
    calc.m_dN3 = 800.0;
    double Mu = 0.0;
    ASSERT_EQ(calc.CalcMinRebarUltimateMoment(member, Mu), 1);
    EXPECT_EQ(segment.m_nTensionZone, 1);
    EXPECT_EQ(segment.m_nStressStrainLaw, 1);

    // The same point computed directly: unconfined parabola, no concrete in tension, no side bars,
    // faces lumped at their centroids, N3.
    CRcSegmentBase unconfined;
    unconfined.Copy(segment);
    unconfined.m_nTensionZone = 0;
    unconfined.m_nStressStrainLaw = 0;
    CRcLevel2Calc direct;
    direct.m_pSection = &section;
    direct.m_nLumpedFaces = 1;
    direct.m_dN = 800.0;
    CRcSegmentStressData data;
    CRcSegmentAnswerInfo answer;
    ASSERT_EQ(direct.CalcUltimatePoint(unconfined, data, answer, 1), 1);
    EXPECT_EQ(Mu, answer.m_dM);
    EXPECT_GT(Mu, 0.0);
    EXPECT_EQ(level2.m_nSideBars, 0);

    // The whole beam check of the newer rules on this section takes that ultimate moment, and its
    // cracking moment from the gross section: Ac = 800·1000 = 800 000 mm², Zc = 800·1000²/6 mm³,
    // Mc = (0.23·σck^(2/3) + 1000·N/Ac)·Zc/10⁶ with N = 1000 kN.
    m.m_nMinRebarStandard = 4;
    member.m_nMinRebarRange = 1;
    calc.m_dN = 1000.0;
    CRcBeamMomentResult beam;
    beam.SetMoment(500.0);
    ASSERT_EQ(calc.CheckMinRebar(member, &beam), 1);
    EXPECT_EQ(beam.m_needAs.m_dMu, Mu);
    EXPECT_NEAR(beam.m_needAs.m_dMc, CrackingMoment(0.23, 1000.0), 1e-6);

    // Without the level-2 objects there is no ultimate moment.
    calc.m_pLevel2Calc = nullptr;
    EXPECT_EQ(calc.CalcMinRebarUltimateMoment(member, Mu), 0);
}

// The beam check of standard 4 on the column's level-2 sections, 1000 (H) × 800 (B), SI units, in
// direction 0: M = 100 kN·m puts the upper face in tension; lower bars 4000 mm² at 100; the upper bars
// one layer at 100 of 100 mm² bars. N = N3 = 0.
//   width minimum As,min,k = 0.5 mm²/mm · b = 0.5 · 800 = 400 mm²
//   rectangle: s = b·(h − c) = 800·(1000 − 100) = 720 000 mm², As,max = 0.02·s = 14 400 mm²
//   Mc = σbt·Zc/10⁶ = 0.23·24^(2/3)·(800·1000²/6)/10⁶ = 1.913677·1.3333e8/10⁶ = 255.16 kN·m, not
//   below 1.7·|Md| = 170 kN·m: the cracking moment does not decide, the tension bars against
//   As,min,k do.
class MinRebarLevel2Beam : public ::testing::Test {
protected:
    MinRebarLevel2Beam() {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        CRcMaterial& m = member.m_material;
        m.m_dDesignStrength = 24.0;
        m.m_dConcreteModulus = 25000.0;
        m.m_dSteelModulus = 200000.0;
        m.m_dUltimateStrain = 0.0035;
        m.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
        m.m_nRebarCheckPosition = 1;
        m.m_nMinRebarStandard = 4;
        member.m_nMinRebarRange = 1;  // beam members only
        EXPECT_EQ(CRcLevel2Calc::LoadMaterial(m, segment), 1);
        calc.m_pLevel2Calc = &level2;
        calc.m_pLevel2Segment = &segment;
        calc.m_dM = 100.0;
        result.SetMoment(100.0);
    }

    // One layer at 100 from the edge of each bending face: `count` upper bars of 100 mm², 4000 mm²
    // of lower bars.
    static void PlaceBars(CRcBase& section, int count) {
        for (int face : {kFaceUpper, kFaceLower}) {
            auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(section.GetBarLayout(face));
            layout->SetLayerCount(1);
            CRcSteelBarSuitePosition* layer = layout->GetLayer(0);
            layer->SetCover(100.0);
            layer->SetBarArea(face == kFaceUpper ? 100.0 : 1000.0);
            layer->SetBarCount(face == kFaceUpper ? count : 4);
            layer->SetLayerArea(layer->GetBarArea() * layer->GetBarCount());
            layout->SetProvidedArea(layer->GetLayerArea());
        }
    }

    const CRcNeedAs& Check(CRcBase& section) {
        section.SetDirection(0);
        section.CalcRebarSums(member, calc.m_dM);
        calc.m_pSection = &section;
        EXPECT_EQ(calc.CheckMinRebar(member, &result), 1);
        EXPECT_GE(result.m_needAs.m_dMc, 1.7 * 100.0);
        return result.m_needAs;
    }

    test_support::GlobalsScope globals;
    CRcMember member;
    CRcSegmentBase segment;
    CRcLevel2Calc level2;
    CRcSectionCalc calc;
    CRcBeamMomentResult result;
};

TEST_F(MinRebarLevel2Beam, RectangleWithTooFewTensionBarsIsNotSatisfied) {
    // 3 upper bars: As,t = 300 < As,min,k = 400.
    CRcSectionLevel2Rectangle section(1000.0, 800.0, 0.0, 0.0);
    PlaceBars(section, 3);
    const CRcNeedAs& r = Check(section);
    EXPECT_NEAR(r.m_dMc, 0.23 * kCk23 * kZc / 1e6, 1e-6);
    EXPECT_EQ(r.m_dAsTension, 300.0);
    EXPECT_EQ(r.m_dAsCompression, 4000.0);
    EXPECT_EQ(r.m_dAsProvided, 4300.0);
    EXPECT_NEAR(r.m_dAsMinLast, 400.0, 1e-9);
    EXPECT_NEAR(r.m_dAsMax, 14400.0, 1e-9);
    EXPECT_EQ(r.m_nSatisfied, 0);
    EXPECT_EQ(result.GetCheckFlag(), 0);
}

TEST_F(MinRebarLevel2Beam, RectangleWithEnoughTensionBarsIsSatisfied) {
    // 5 upper bars: As,t = 500 ≥ As,min,k = 400.
    CRcSectionLevel2Rectangle section(1000.0, 800.0, 0.0, 0.0);
    PlaceBars(section, 5);
    const CRcNeedAs& r = Check(section);
    EXPECT_EQ(r.m_dAsTension, 500.0);
    EXPECT_EQ(r.m_dAsCompression, 4000.0);
    EXPECT_NEAR(r.m_dAsMinLast, 400.0, 1e-9);
    EXPECT_NEAR(r.m_dAsMax, 14400.0, 1e-9);
    EXPECT_EQ(r.m_nSatisfied, 1);
    EXPECT_EQ(result.GetCheckFlag(), 1);
}

TEST_F(MinRebarLevel2Beam, RoundedRectangleWithTooFewTensionBarsIsNotSatisfied) {
    // Corner radius 100: the shear section's width is the outline's area over h,
    //   (800·1000 − (4 − π)·100²)/1000 = (800 000 − 8584.073)/1000 = 791.415927 mm,
    //   s = 791.415927·(1000 − 100) = 712 274.334 mm², As,max = 0.02·s = 14 245.487 mm²;
    // the rule width stays b = 800, so As,min,k = 400 > As,t = 300.
    CRcSectionLevel2RZeroRectangle section(1000.0, 800.0, 100.0, 0.0, 0.0, 0.0);
    PlaceBars(section, 3);
    const CRcNeedAs& r = Check(section);
    EXPECT_EQ(r.m_dAsTension, 300.0);
    EXPECT_EQ(r.m_dAsCompression, 4000.0);
    EXPECT_NEAR(r.m_dAsMinLast, 400.0, 1e-9);
    EXPECT_NEAR(r.m_dAsMax, 14245.487, 1e-3);
    EXPECT_EQ(r.m_nSatisfied, 0);
    EXPECT_EQ(result.GetCheckFlag(), 0);
}

}  // namespace
