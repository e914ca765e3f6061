// The allowable-stress shear check of a section, its detailing rules, and the stream forms of the
// diagonal-bar and tie arrangements.

#include "common/model/text/design_rounding.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/check/shear_detailing.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using test_support::LeBytes;

// A 1000 × 1000 mm section, tension bars 100 mm from the edge (d = 900 mm), S = 500 kN, M = 100 kN·m,
// concrete allowables τa1 0.23, τc 0.35, τa2 1.7 N/mm², diagonal bars σsa 180 N/mm².
class ShearCheck : public ::testing::Test {
protected:
    ShearCheck() {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        member.m_material.m_nMinRebarStandard = 0;
        member.m_nShearDetailing = 1;
        auto& allow = member.m_material.m_concreteAllow;
        allow.SetAllowableStress(2, 0.23);
        allow.SetAllowableStress(3, 0.35);
        allow.SetAllowableStress(5, 1.7);

        values.m_dH = 1000.0;
        values.m_dB = 1000.0;
        values.m_dAc = 1.0e6;
        values.m_dIc = 1.0e12 / 12.0;
        values.m_dY = 500.0;

        arrangement.SetSection(std::make_unique<CRcRectangleSingle>(1000.0, 1000.0, 0.0, 0.0));
        arrangement.m_dSpacing = 150.0;
        arrangement.m_dAw = 253.4;  // two D13

        data.ResetResults();
        data.m_dM = 100.0;
        data.m_dS = 500.0;
        data.m_dCover = 100.0;
        data.m_dSigmaSa = 180.0;
        data.m_dAs = 4500.0;
        data.m_dPt = 0.5;
        data.m_dMainBarDiameter = 22.0;
        data.m_dSmallerDimension = 1000.0;
        data.m_pArrangement = &arrangement;
    }

    int Check(int checkProvided) { return data.CalcShearRebar(member, &values, &answer, checkProvided); }

    test_support::GlobalsScope globals;
    CRcMember member;
    CRcStressCheckValues values;
    CRcShearStArrInfo arrangement;
    CRcShearRebarData data;
    CRcShearAnswerInfo answer;
};

TEST_F(ShearCheck, NewerEditionRequirementWorkedByHand) {
    ASSERT_EQ(Check(0), 1);
    // pt = 4500 / (1000·900)·100 = 0.5 % → Cpt = 1.0 + (0.5 − 0.3) = 1.2
    // d = 0.9 m → Ce = 1.4 − (0.9 − 0.3)·4/7 = 1.057142857
    // Cc = 1.2 · 1.057142857 = 1.268571429; τa1 = τa = R(1.268571429·0.23, 3) = R(0.291771, 3) = 0.292
    EXPECT_NEAR(answer.m_dCc, 1.2 * (1.4 - 0.6 * 4.0 / 7.0), 1e-12);
    EXPECT_DOUBLE_EQ(answer.m_dTauA1, 0.292);
    EXPECT_DOUBLE_EQ(answer.m_dTauA, 0.292);
    EXPECT_DOUBLE_EQ(answer.m_dTauA2, 1.7);
    // τm = R(500·1000 / (900·1000), 3) = 0.556; Sc = R(0.292·900·1000, 0)·0.001 = 262.8 kN
    EXPECT_DOUBLE_EQ(answer.m_dTauM, 0.556);
    EXPECT_DOUBLE_EQ(answer.m_dSc, 262.8);
    EXPECT_DOUBLE_EQ(answer.m_dShPrime, 500.0 - 262.8);
    // z = 900/1.15 = 782.6087; b_req = 237.2·1000 / 180 / 782.6087 = 1.683827 mm²/mm
    const double bReq = 237.2 * 1000.0 / 180.0 / (900.0 / 1.15);
    EXPECT_NEAR(answer.m_dAwn, bReq, 1e-9);
    EXPECT_NEAR(data.m_dMaxRequiredArea, bReq, 1e-9);
    // Newer editions count Sc once: 500 + 262.8 − 500.
    EXPECT_NEAR(answer.m_dCapacityTerm, 262.8, 1e-9);
    EXPECT_EQ(answer.m_dSs, 0.0);
    // Standard 0, edition 4, by section size: D13 at 300 mm at most.
    EXPECT_EQ(data.m_strStirrupBar, "D13");
    EXPECT_EQ(data.m_dSpacingLimit, 300.0);
    EXPECT_EQ(answer.m_dMinDimension, 1000.0);
}

TEST_F(ShearCheck, ShearSpanAndAxialCorrectionsWorkedByHand) {
    data.m_nShearSpan = 1;
    data.m_nAxialCorrection = 1;
    data.m_nDepthChange = 1;
    data.m_dDo = 900.0;
    data.m_dA = 900.0;
    data.m_dN = 2000.0;
    data.m_dM = 1000.0;
    ASSERT_EQ(Check(0), 1);
    // a/do = 1: Cdc = 4.0 + 4.8·(1 − 1) = 4.0, Cds = 0.4·1 = 0.4
    EXPECT_DOUBLE_EQ(answer.m_dAlphaOrCdc, 4.0);
    EXPECT_DOUBLE_EQ(answer.m_dCds, 0.4);
    EXPECT_EQ(answer.m_nDepthChange, 0);  // the span factors replace the depth change
    // Mo = R(N/Ac·Ic/y/1000, 1) = R(2000/10⁶ · 10¹²/12 / 500 / 1000, 1) = 333.3; CN = R(1 + 333.3/1000, 3) = 1.333
    EXPECT_DOUBLE_EQ(answer.m_dMo, 333.3);
    EXPECT_DOUBLE_EQ(answer.m_dCN, 1.333);
    // Cc = Cpt·Ce·Cdc·CN = 1.2 · 1.0571429 · 4 · 1.333 = 6.7638857; τa1 = R(6.7638857·0.23, 3) = 1.556
    EXPECT_NEAR(answer.m_dCc, 1.2 * (1.4 - 0.6 * 4.0 / 7.0) * 4.0 * 1.333, 1e-12);
    EXPECT_DOUBLE_EQ(answer.m_dTauA1, 1.556);
    // τm = 0.556 ≤ τa1: no diagonal bars needed; Sc = R(1.556·900·1000, 0)·0.001 = 1400.4 kN
    EXPECT_EQ(answer.m_dAwn, 0.0);
    EXPECT_DOUBLE_EQ(answer.m_dSc, 1400.4);
}

TEST_F(ShearCheck, OlderEditionProvidedBarsWorkedByHand) {
    g_CodeEdition = 2;
    data.m_dAllowFactor = 1.5;
    ASSERT_EQ(Check(1), 1);
    // Older editions: Ce = Cpt = α = CN = 1; τa1 = Cc·f·τ0 = 1.5·0.23 = 0.345, τa = Cc·τ0 = 0.23.
    EXPECT_DOUBLE_EQ(answer.m_dTauA1, 0.345);
    EXPECT_DOUBLE_EQ(answer.m_dTauA, 0.23);
    // Sc = R(0.5·0.23·900·1000, 0)·0.001 = 103.5 kN
    EXPECT_DOUBLE_EQ(answer.m_dSc, 103.5);
    // t = 150/(cos 90° + sin 90°) = 150; Ss = R(180·253.4·782.6087/150·0.001, 1) = R(237.976, 1) = 238.0
    EXPECT_DOUBLE_EQ(answer.m_dSs, 238.0);
    EXPECT_DOUBLE_EQ(answer.m_dAw, 253.4);
    EXPECT_NEAR(answer.m_dCapacityTerm, 103.5, 1e-9);  // Sh + Sc − |S|
    EXPECT_NEAR(answer.m_dCapacityTotal, 341.5, 1e-9);
    // Awn = t·b_req = 150 · 396.5·1000/180/782.6087
    EXPECT_NEAR(answer.m_dAwn, 150.0 * 396.5 * 1000.0 / 180.0 / (900.0 / 1.15), 1e-6);
    // min(0.5·1000, 12·22, 300) = 264 mm
    EXPECT_DOUBLE_EQ(data.m_dSpacingLimit, 264.0);
}

TEST_F(ShearCheck, ConcreteAloneCarriesTheShearInOlderEditions) {
    g_CodeEdition = 1;
    data.m_dS = 100.0;  // τm = R(100000/900000, 3) = 0.111 ≤ τa1 = 0.23
    ASSERT_EQ(Check(0), 1);
    EXPECT_DOUBLE_EQ(answer.m_dTauM, 0.111);
    EXPECT_EQ(answer.m_dAwn, 0.0);
    EXPECT_EQ(data.m_dMaxRequiredArea, 0.0);
    EXPECT_EQ(answer.m_dSs, 0.0);
    // Sh + 2·Sc − |S| with Sc = 103.5
    EXPECT_NEAR(answer.m_dCapacityTerm, 100.0 + 2.0 * 103.5 - 100.0, 1e-9);
}

TEST_F(ShearCheck, ProvidedBarsAreCheckedEvenWhenTheConcreteSuffices) {
    data.m_dS = 100.0;
    ASSERT_EQ(Check(1), 1);
    EXPECT_EQ(answer.m_dAwn, 0.0);
    EXPECT_GT(answer.m_dSs, 0.0);
    EXPECT_EQ(answer.m_dShPrime, 0.0);  // Sc exceeds Sh
    EXPECT_EQ(data.m_dMaxRequiredArea, 0.0);
}

TEST_F(ShearCheck, LeverIsLimitedToTheShearSpan) {
    data.m_nLeverLimit = 1;
    const double bReqFull = (500.0 - 262.8) * 1000.0 / 180.0 / (900.0 / 1.15);
    struct Case {
        double a;
        double expected;
        int spanLimit;
    };
    for (const Case& c : {Case{450.0, (500.0 - 262.8) * 1000.0 / 180.0 / 450.0, 1}, Case{900.0, bReqFull, 0},
                          Case{-1.0, bReqFull, 0}}) {
        SCOPED_TRACE(c.a);
        data.m_dA = c.a;
        data.ResetResults();
        CRcShearAnswerInfo fresh;
        ASSERT_EQ(data.CalcShearRebar(member, &values, &fresh, 0), 1);
        EXPECT_NEAR(fresh.m_dAwn, c.expected, 1e-9);
        EXPECT_EQ(fresh.m_nSpanLimit, c.spanLimit);
    }
}

TEST_F(ShearCheck, CcLimitHoldsOnlyWithoutTheIncreaseFlag) {
    g_CodeEdition = 2;
    data.m_dCcFactor = 2.6;  // the other factors are 1 in older editions
    data.m_nCcLimit = 1;
    ASSERT_EQ(Check(0), 1);
    EXPECT_DOUBLE_EQ(answer.m_dCc, 2.0);
    CRcShearAnswerInfo increased;
    increased.m_nIncrease = 1;
    ASSERT_EQ(data.CalcShearRebar(member, &values, &increased, 0), 1);
    EXPECT_DOUBLE_EQ(increased.m_dCc, 2.6);
    EXPECT_NEAR(increased.m_dTauA1, 0.897, 1e-12);  // τ0 = 1.5·τa1, f = 1
}

TEST_F(ShearCheck, SeismicCasesOfNewerEditionsUseTauC) {
    answer.SetInertiaDirection(1);
    data.m_dAllowFactor = 1.5;  // not applied to τc
    ASSERT_EQ(Check(0), 1);
    EXPECT_DOUBLE_EQ(answer.m_dTauA1, RoundDesignValue(answer.m_dCc * 0.35, 3));
}

TEST_F(ShearCheck, KeepsTheSmallestSpacingLimitAndTheGoverningCases) {
    g_CodeEdition = 2;
    data.m_nCurrentIndices = {0, 0, 0};
    data.m_dMainBarDiameter = 29.0;  // limit min(500, 348, 300) = 300
    ASSERT_EQ(Check(0), 1);
    EXPECT_EQ(data.m_dSpacingLimit, 300.0);
    const double firstRequired = data.m_dMaxRequiredArea;

    data.m_nCurrentIndices = {1, 0, 2};
    data.m_dMainBarDiameter = 19.0;  // 228
    data.m_dS = 300.0;
    ASSERT_EQ(Check(0), 1);
    EXPECT_EQ(data.m_dSpacingLimit, 228.0);
    EXPECT_EQ(data.m_dMaxRequiredArea, firstRequired);  // the larger requirement stays
    EXPECT_EQ(data.m_nRequiredIndices, (std::array<std::int32_t, 3>{0, 0, 0}));

    member.m_material.m_nMinRebarStandard = 3;  // no spacing limit, c_min = 0.002·b
    member.m_nShearDetailing = 0;
    data.m_nCurrentIndices = {2, 1, 1};
    ASSERT_EQ(Check(0), 1);
    EXPECT_EQ(data.m_dSpacingLimit, 228.0);
    EXPECT_DOUBLE_EQ(data.m_dMaxMinimumArea, 2.0);
    EXPECT_EQ(data.m_nMinimumIndices, (std::array<std::int32_t, 3>{2, 1, 1}));
    EXPECT_DOUBLE_EQ(answer.m_dAwMin, 150.0 * 2.0);  // sin 90°·s·c_min
}

TEST_F(ShearCheck, FailsWithoutSectionShearAreaOrFiniteValues) {
    data.m_pArrangement = nullptr;
    EXPECT_EQ(Check(0), 0);

    CRcShearStArrInfo empty;
    data.m_pArrangement = &empty;
    EXPECT_EQ(Check(0), 0);

    data.m_pArrangement = &arrangement;
    data.m_dCover = 1000.0;  // d = 0: no shear area
    EXPECT_EQ(Check(0), 0);

    // No allowable for the diagonal bars: the required area would be infinite.
    data.m_dCover = 100.0;
    data.m_dSigmaSa = 0.0;
    EXPECT_EQ(Check(0), 0);
    EXPECT_EQ(data.m_dMaxRequiredArea, 0.0);
    EXPECT_EQ(data.m_nRequiredIndices[2], -1);
    EXPECT_LT(data.m_dSpacingLimit, 0.0);
}

// ---- detailing table ----

struct DetailingCase {
    const char* name;
    int standard, variant, edition, spacingRule;
    bool si;
    double tauM, barDiameter, pt;
    const char* bar;
    double spacing, cMin, ratio;
};

class ShearDetailingTable : public ::testing::TestWithParam<DetailingCase> {};

TEST_P(ShearDetailingTable, PicksBarSpacingAndMinimum) {
    const DetailingCase& c = GetParam();
    ShearDetailingInputs in;
    in.standard = c.standard;
    in.variant = c.variant;
    in.edition = c.edition;
    in.spacingRule = c.spacingRule;
    in.si = c.si;
    in.d = c.si ? 900.0 : 90.0;
    in.tauM = c.tauM;
    in.tauA1 = 0.3;
    in.tauA2 = 1.7;
    in.tauA1Plain = 0.25;
    in.barDiameter = c.barDiameter;
    in.minDimension = c.si ? 1000.0 : 100.0;
    in.smallerDimension = c.si ? 800.0 : 80.0;
    in.b = c.si ? 1000.0 : 100.0;
    in.pt = c.pt;
    const ShearDetailing out = SelectShearDetailing(in);
    EXPECT_EQ(out.bar, c.bar);
    EXPECT_DOUBLE_EQ(out.spacingLimit, c.spacing);
    EXPECT_DOUBLE_EQ(out.minAreaCoefficient, c.cMin);
    EXPECT_DOUBLE_EQ(out.ratio, c.ratio);
}

// d = 900 mm (90 cm), b = 1000 mm, smaller dimension 800 mm, τa1 0.3, τa2 1.7, plain τa1 0.25.
INSTANTIATE_TEST_SUITE_P(
    ByStandard, ShearDetailingTable,
    ::testing::Values(
        DetailingCase{"S1Stress", 1, 0, 4, 0, true, 0.5, 22, 0.5, "D16", 300, 0, -1},
        DetailingCase{"S1Bar16", 1, 1, 4, 0, true, 0.5, 16, 0.5, "D13", 150, 0, -1},
        DetailingCase{"S1Bar25", 1, 1, 4, 0, true, 0.5, 25, 0.5, "D16", 200, 0, -1},
        DetailingCase{"S1Bar29", 1, 1, 4, 0, true, 0.5, 29, 0.5, "D19", 300, 0, -1},
        // Gravitational units hold diameters in cm: the mm thresholds apply to them all the same.
        DetailingCase{"S1Bar16cm", 1, 1, 4, 0, false, 0.5, 1.6, 0.5, "D13", 15, 0, -1},
        DetailingCase{"S1Bar25cm", 1, 1, 4, 0, false, 0.5, 2.5, 0.5, "D16", 20, 0, -1},
        DetailingCase{"S1Bar29cm", 1, 1, 4, 0, false, 0.5, 2.9, 0.5, "D19", 30, 0, -1},
        DetailingCase{"S2StressLow", 2, 0, 4, 0, true, 0.2, 22, 0.5, "D13", 900, 0, -1},
        DetailingCase{"S2StressHigh", 2, 0, 4, 0, true, 0.5, 22, 0.5, "D13", 300, 0, -1},
        DetailingCase{"S2HalfSmaller", 2, 0, 4, 2, true, 0.5, 22, 0.5, "D13", 400, 0, -1},
        DetailingCase{"S2Size", 2, 1, 4, 0, true, 0.5, 22, 0.5, "D13", 264, 1.5, -1},
        DetailingCase{"S3Stress", 3, 0, 4, 0, true, 0.5, 22, 0.5, "D13", 0, 2.0, -1},
        // k·b·(τm/τa1)/V = 0.15·1000·(0.5/0.25)/1000 = 0.3
        DetailingCase{"S3Pt050", 3, 1, 4, 0, true, 0.5, 22, 0.5, "D13", 0, 0.3, 0.15},
        DetailingCase{"S3Pt051", 3, 1, 4, 0, true, 0.5, 22, 0.51, "D13", 0, 0.4, 0.2},
        DetailingCase{"S3Pt100", 3, 1, 4, 0, true, 0.5, 22, 1.0, "D13", 0, 0.4, 0.2},
        DetailingCase{"S3Pt101", 3, 1, 4, 0, true, 0.5, 22, 1.01, "D13", 0, 0.5, 0.25},
        DetailingCase{"S4StressRule2", 4, 0, 4, 2, true, 0.5, 22, 0.5, "D16", 900, 0, -1},
        DetailingCase{"S4Stress", 4, 0, 4, 0, true, 0.5, 22, 0.5, "D16", 300, 0, -1},
        DetailingCase{"S4Size", 4, 1, 4, 0, true, 0.5, 22, 0.5, "D16", 300, 0, -1},
        DetailingCase{"S0OldStress", 0, 0, 2, 2, true, 0.5, 22, 0.5, "D13", 400, 0, -1},
        DetailingCase{"S0NewStressLow", 0, 0, 3, 0, true, 0.2, 22, 0.5, "D13", 900, 0, -1},
        DetailingCase{"S0NewStressHigh", 0, 0, 3, 0, true, 0.5, 22, 0.5, "D13", 450, 0, -1},
        DetailingCase{"S0OldSize", 0, 1, 1, 0, true, 0.5, 22, 0.5, "D13", 264, 0, -1},
        DetailingCase{"S0NewSize", 0, 1, 4, 0, true, 0.5, 22, 0.5, "D13", 300, 0, -1},
        DetailingCase{"S7ReadsAsS0", 7, 1, 4, 0, true, 0.5, 22, 0.5, "D13", 300, 0, -1}),
    [](const auto& info) { return info.param.name; });

// ---- stream forms ----

void FillArrangement(CRcShearStArrInfo& a) {
    a.m_nWord = 7;
    a.m_nRequiredIndices = {1, 2, 3};
    a.m_nMinimumIndices = {4, 5, 6};
    a.m_dStoredValue = 0.5;
    a.m_dTheta = 45.0;
    a.m_nOption = 1;
    a.m_strBarName = "D16";
    a.m_nSets = 4;
    a.m_dBarArea = 198.6;
    a.m_dSpacing = 125.0;
    a.m_dAreaByForce = 300.0;
    a.m_dMinimumArea = 200.0;
    a.m_dRequiredArea = 300.0;
    a.m_dAw = 794.4;
}

LeBytes ArrangementBytes() {
    LeBytes b;
    b.I32(7).I32(1).I32(2).I32(3).I32(4).I32(5).I32(6).F64(0.5).F64(45.0).I32(1).ShortString("D16").I32(4);
    b.F64(198.6).F64(125.0).F64(300.0).F64(200.0).F64(300.0).F64(794.4);
    return b;
}

TEST(ShearArrangementStream, WithoutSectionIsByteExact) {
    CRcShearStArrInfo arrangement;
    FillArrangement(arrangement);
    LeBytes expected = ArrangementBytes();
    expected.I32(0).I32(-1);
    EXPECT_EQ(test_support::StoreRecord(arrangement), expected.bytes());
    CRcShearStArrInfo read;
    read.SetSection(std::make_unique<CRcRectangleSingle>(1.0, 1.0, 0.0, 0.0));
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.GetSection(), nullptr);
    EXPECT_EQ(read.m_strBarName, "D16");
    EXPECT_EQ(test_support::StoreRecord(read), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CRcShearStArrInfo>(expected);
}

TEST(ShearArrangementStream, SectionFollowsItsKindAndRoundTrips) {
    CRcShearStArrInfo arrangement;
    FillArrangement(arrangement);
    auto section = std::make_unique<CRcRectangleSingle>(800.0, 1200.0, 0.0, 0.0);
    const std::vector<std::uint8_t> sectionBytes = test_support::StoreRecord(*section);
    arrangement.SetSection(std::move(section));

    std::vector<std::uint8_t> expected = ArrangementBytes().I32(1).I32(kRcRectangleSingle).bytes();
    expected.insert(expected.end(), sectionBytes.begin(), sectionBytes.end());
    EXPECT_EQ(test_support::StoreRecord(arrangement), expected);

    CRcShearStArrInfo read;
    test_support::LoadRecord(read, expected);
    ASSERT_NE(read.GetSection(), nullptr);
    EXPECT_EQ(read.GetSection()->GetShapeKind(), kRcRectangleSingle);
    EXPECT_EQ(read.GetSection()->GetShapeWidth(), 1200.0);
    EXPECT_EQ(test_support::StoreRecord(read), expected);
    test_support::ExpectEveryTruncationRefused<CRcShearStArrInfo>(expected);
}

TEST(ShearArrangementStream, UnknownSectionKindIsADamagedDocument) {
    std::vector<std::uint8_t> bytes = ArrangementBytes().I32(1).I32(42).F64(0.0).bytes();
    test_support::ExpectRefused<CRcShearStArrInfo>(bytes, platform::ArchiveException::Cause::Generic);
}

// A section whose header names another kind than the record: the document is refused.
TEST(ShearArrangementStream, SectionOfAnotherKindThanTheRecordIsADamagedDocument) {
    CRcRectangleDbl other(800.0, 1200.0, 0.0, 0.0);
    const std::vector<std::uint8_t> sectionBytes = test_support::StoreRecord(other);
    std::vector<std::uint8_t> bytes = ArrangementBytes().I32(1).I32(kRcRectangleSingle).bytes();
    bytes.insert(bytes.end(), sectionBytes.begin(), sectionBytes.end());
    test_support::ExpectRefused<CRcShearStArrInfo>(bytes, platform::ArchiveException::Cause::BadClass);
}

TEST(ShearArrangementCopy, CopiesTheSectionAsAClone) {
    CRcShearStArrInfo source;
    FillArrangement(source);
    source.SetSection(std::make_unique<CRcRectangleSingle>(800.0, 1200.0, 0.0, 0.0));
    CRcShearStArrInfo copy;
    copy.Copy(source);
    ASSERT_NE(copy.GetSection(), nullptr);
    EXPECT_NE(copy.GetSection(), source.GetSection());
    EXPECT_EQ(test_support::StoreRecord(copy), test_support::StoreRecord(source));

    CRcShearStArrInfo values;
    values.m_nWord = 99;
    values.CopyArrangementValues(source);
    EXPECT_EQ(values.m_nWord, 99);  // the indices and words stay
    EXPECT_EQ(values.m_nRequiredIndices, (std::array<std::int32_t, 3>{}));
    EXPECT_EQ(values.m_dAw, 794.4);
    EXPECT_EQ(values.GetSection(), nullptr);
}

TEST(ConfinedTies, StreamAfterTheArrangementAndGiveTheirVolumetricRatio) {
    CRcShearConfinedArrInfo ties;
    FillArrangement(ties);
    ties.m_nTieWord = 3;
    ties.m_strTieBarName = "D13";
    ties.m_nTieSets = 2;
    ties.m_dTieStoredValue = 1.5;
    ties.m_dTieSpacing = 150.0;
    ties.m_dTieLength = 1000.0;
    ties.m_dTieBarArea = 126.7;
    // 4·126.7 / (150·1000) = 0.0033786667
    EXPECT_NEAR(ties.CalcVolumetricRatio(), 4.0 * 126.7 / 150000.0, 1e-15);
    EXPECT_NEAR(ties.m_dRhoS, 0.0033786667, 1e-9);

    LeBytes expected = ArrangementBytes();
    expected.I32(0).I32(-1).I32(3).ShortString("D13").I32(2).F64(1.5).F64(150.0).F64(1000.0).F64(126.7).F64(
        4.0 * 126.7 / 150000.0);
    EXPECT_EQ(test_support::StoreRecord(ties), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CRcShearConfinedArrInfo>(expected);

    CRcShearConfinedArrInfo copy;
    copy.Copy(ties);
    EXPECT_EQ(test_support::StoreRecord(copy), expected.bytes());

    ties.m_dTieSpacing = 0.0;
    EXPECT_EQ(ties.CalcVolumetricRatio(), 0.0);
}

}  // namespace
