// The steel pipe pile and the steel-pipe soil-cement pile (sections after corrosion, weight per
// metre, grade checks, stream layouts), the SC pile that is only stored, and the user-defined pile's
// bearing curve.

#include "common/model/globals.h"
#include "common/pile/sections/pile_anything.h"
#include "common/pile/sections/pile_sc.h"
#include "common/pile/sections/pile_steel_pipe.h"
#include "platform/core/message_service.h"
#include "common/pile/sections/pile_section_bytes.h"
#include "support/globals_scope.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using pile_test::AppendBasePart;
using pile_test::BaseValues;
using test_support::LeBytes;

class SteelPile : public ::testing::Test {
protected:
    void SetUp() override { g_UnitSystem = 1; }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

// D = 1000 mm, t = 12 mm, corrosion 1 mm.
void MakePipe1000(CPileST& pile) {
    pile.SetDiameter(1000.0);
    pile.SetWallThickness(12.0);
    pile.SetCorrosionAllowance(1.0);
    pile.SetDefaults({});
}

TEST_F(SteelPile, SectionWithAndWithoutTheCorrosion) {
    // Mode 1: A = π 988 × 12 = 37246.7 mm², I = π/64 (1000⁴ − 976⁴) = 4.54544e9 mm⁴.
    // Otherwise: A = π 987 × 11 = 34108.3 mm², I = π/64 (998⁴ − 976⁴) = 4.15392e9 mm⁴.
    // The design values always corroded: A' = 34108.3, I' = 4.15392e9, Z' = I' / 499 = 8.32449e6,
    // κ = 4/3 (998² + 998·976 + 976²) / (998² + 976²) = 1.99983 (a thin ring tends to 2).
    struct Case {
        int mode;
        double A, I;
    };
    for (const Case& c : {Case{1, 37246.7225, 4.545441027e9}, Case{0, 34108.2714, 4.153918473e9}}) {
        CPileST pile;
        MakePipe1000(pile);
        pile.CalcSection(c.mode, 0);
        EXPECT_NEAR(pile.GetArea(), c.A, 1e-3) << c.mode;
        EXPECT_NEAR(pile.GetMomentOfInertia(), c.I, 1.0) << c.mode;
        EXPECT_NEAR(pile.GetDesignArea(), 34108.2714, 1e-3);
        EXPECT_EQ(pile.GetSectionValueB(), pile.GetDesignArea());
        EXPECT_NEAR(pile.GetDesignInertia(), 4.153918473e9, 1.0);
        EXPECT_NEAR(pile.GetDesignModulus(), 8324485.917, 1e-3);
        EXPECT_NEAR(pile.GetShearStressFactor(), 1.99983441, 1e-8);
    }
    CPileST kept;
    MakePipe1000(kept);
    kept.SetArea(1.0);
    kept.CalcSection(0, 1);
    EXPECT_EQ(kept.GetArea(), 1.0);
    EXPECT_NEAR(kept.GetDesignArea(), 34108.2714, 1e-3);
}

// A pipe without a diameter, or one whose corrosion allowance takes its whole outer diameter, has no
// section: its values stay as they were (no division by the outer diameter, no number that is none).
TEST_F(SteelPile, APipeWithoutADiameterHasNoSection) {
    for (const auto& [diameter, corrosion] : {std::pair{0.0, 1.0}, std::pair{2.0, 1.0}, std::pair{-10.0, 0.0}}) {
        SCOPED_TRACE(diameter);
        CPileST pile;
        MakePipe1000(pile);
        pile.CalcSection(0, 0);
        const double area = pile.GetArea(), designArea = pile.GetDesignArea(), modulus = pile.GetDesignModulus();
        pile.SetDiameter(diameter);
        pile.SetCorrosionAllowance(corrosion);
        pile.CalcSection(0, 0);
        EXPECT_EQ(pile.GetArea(), area);
        EXPECT_EQ(pile.GetDesignArea(), designArea);
        EXPECT_EQ(pile.GetDesignModulus(), modulus);
        EXPECT_NEAR(pile.GetShearStressFactor(), 1.99983441, 1e-8);
    }
    // A new pipe, nothing entered: its values stay 0.
    CPileST fresh;
    fresh.CalcSection(0, 0);
    for (const double value : {fresh.GetArea(), fresh.GetMomentOfInertia(), fresh.GetDesignArea(),
                               fresh.GetDesignModulus(), fresh.GetDesignInertia(), fresh.GetShearStressFactor()})
        EXPECT_EQ(value, 0.0);
}

TEST_F(SteelPile, WeightPerMetreTakesTheCorrosionOffTheOuterSurface) {
    // Unit mass 0.02466 (D − t) t kg/m of a pipe; corroded 1 mm outside it is a pipe of 998 × 11
    // mm: 0.02466 × 987 × 11 = 267.73 kg/m = 2625.57 N/m. Without corrosion 0.02466 × 988 × 12 =
    // 292.369 kg/m = 2867.16 N/m.
    CPileST pile;
    MakePipe1000(pile);
    pile.CalcWeightPerMetre(0.0, 0);
    EXPECT_NEAR(pile.m_dWeightPerMetre, 2625.570, 1e-3);
    pile.CalcWeightPerMetre(0.0, 1);
    EXPECT_NEAR(pile.m_dWeightPerMetre, 2867.160, 1e-3);
    g_UnitSystem = 0;
    pile.CalcWeightPerMetre(0.0, 1);
    EXPECT_NEAR(pile.m_dWeightPerMetre, 292.369, 1e-3);
}

TEST_F(SteelPile, GravitationalSectionIsInCentimetres) {
    // 100 cm, 1.2 cm, 0.1 cm: A = π 98.7 × 1.1 = 341.083 cm².
    g_UnitSystem = 0;
    CPileST pile;
    MakePipe1000(pile);
    pile.CalcSection(0, 0);
    EXPECT_NEAR(pile.GetArea(), 341.0827, 1e-4);
    EXPECT_EQ(pile.GetElasticModulus(), 2100000.0);
}

TEST_F(SteelPile, AGradeWithEveryAllowableIsRequired) {
    CPileST pile;
    MakePipe1000(pile);
    EXPECT_EQ(pile.Validate(), 0);
    pile.SetSteelGrade("SKK490");
    for (int i = 0; i < 8; ++i) pile.GetSteelAllowables().SetAllow(i, i == 5 ? 105.0 : 185.0);
    EXPECT_EQ(pile.Validate(), 1);
    pile.GetSteelAllowables().SetAllow(7, 0.0);
    EXPECT_EQ(pile.Validate(), 0);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "鋼材種別が設定されていません");
    EXPECT_EQ(messages.Shown()[1].text, "鋼材の許容応力度が設定されていません");
}

TEST_F(SteelPile, SoilCementColumnAroundThePipe) {
    // D = 800, t = 12, Dsc = 1000: Asc = π/4 1000² − π 12 × 788 = 755691.3 mm²,
    // Isc = π/64 (1000⁴ − 800⁴ + 776⁴) = 4.67811e10 mm⁴; with γ = 20 kN/m³ the column adds
    // 0.7557 m² × 20 = 15.114 kN/m to the pipe's weight.
    CPileSpSoilCement pile;
    pile.SetDiameter(800.0);
    pile.SetWallThickness(12.0);
    pile.SetColumnDiameter(1000.0);
    pile.CalcArea(1);
    pile.CalcMomentOfInertia(1);
    EXPECT_NEAR(pile.GetColumnArea(), 755691.263, 1e-3);
    EXPECT_NEAR(pile.GetColumnInertia(), 4.678106031e10, 10.0);
    pile.CalcWeightPerMetre(20.0, 1);
    CPileST pipe;
    pipe.SetDiameter(800.0);
    pipe.SetWallThickness(12.0);
    pipe.CalcWeightPerMetre(0.0, 1);
    EXPECT_NEAR(pile.m_dWeightPerMetre - pipe.m_dWeightPerMetre, 15113.825, 1e-3);

    pile.SetColumnDiameter(700.0);  // thinner than the pipe: no column inertia
    pile.CalcMomentOfInertia(1);
    EXPECT_EQ(pile.GetColumnInertia(), 0.0);
    EXPECT_EQ(pile.GetKind(), 7);
}

TEST_F(SteelPile, SoilCementDefaultsAndModulus) {
    CPileSpSoilCement pile;
    pile.SetDefaults({});
    EXPECT_EQ(pile.GetStrength(), 1.0);
    EXPECT_EQ(pile.GetColumnModulus(), 500.0);
    pile.SetStrength(2.4);
    EXPECT_DOUBLE_EQ(pile.GetColumnModulus(), 1200.0);
    g_UnitSystem = 0;
    pile.SetDefaults({});
    EXPECT_EQ(pile.GetColumnModulus(), 5000.0);
}

LeBytes SteelPipeBytes(std::int32_t kind) {
    LeBytes b;
    AppendBasePart(b, BaseValues{kind, 1000.0, 2625.6, 200000.0, 4.1e9, 34108.3});
    b.I32(0).F64(12.0).F64(1.0).F64(5.0).F64(6.0).F64(34108.3).F64(8.3e6).F64(4.15e9).F64(2.0);
    b.ShortString("SKK400");
    b.I32(1).F64(140).F64(140).F64(140).F64(80).F64(140).F64(80).F64(140).F64(130);  // order 0,1,2,7,4,5,6,3
    return b;
}

TEST_F(SteelPile, SteelPipeAndSoilCementLayouts) {
    const LeBytes pipeBytes = SteelPipeBytes(3);
    CPileST pipe;
    test_support::LoadRecord(pipe, pipeBytes);
    EXPECT_EQ(pipe.GetSteelGrade(), "SKK400");
    EXPECT_EQ(pipe.GetSteelAllowables().GetAllow(7), 80.0);
    EXPECT_EQ(pipe.GetSteelAllowables().GetAllow(3), 130.0);
    EXPECT_EQ(pipe.GetSteelValueD(), 6.0);
    EXPECT_EQ(test_support::StoreRecord(pipe), pipeBytes.bytes());
    test_support::ExpectEveryTruncationRefused<CPileST>(pipeBytes);

    LeBytes soilBytes = SteelPipeBytes(7);
    soilBytes.I32(2).F64(1000.0).F64(755691.3).F64(4.68e10).F64(500.0).F64(1.0);
    CPileSpSoilCement soil;
    test_support::LoadRecord(soil, soilBytes);
    EXPECT_EQ(soil.GetTypeVersion(), 2);
    EXPECT_EQ(soil.GetColumnDiameter(), 1000.0);
    EXPECT_EQ(test_support::StoreRecord(soil), soilBytes.bytes());

    CPileSpSoilCement copy;
    copy.CopyFrom(soil);
    EXPECT_EQ(test_support::StoreRecord(copy), soilBytes.bytes());
    test_support::ExpectEveryTruncationRefused<CPileSpSoilCement>(soilBytes);
}

TEST(MetalAllowInfo, AVersionZeroRecordTakesIndexThreeFromIndexFour) {
    LeBytes old;
    old.I32(0).F64(1).F64(2).F64(3).F64(8).F64(5).F64(6).F64(7);
    CMetalAllowInfo allow;
    test_support::LoadRecord(allow, old);
    EXPECT_EQ(allow.GetAllow(3), 5.0);
    EXPECT_EQ(allow.GetAllow(7), 8.0);
    EXPECT_EQ(allow.GetAllow(8), -1.0);
    EXPECT_EQ(allow.GetAllow(-1), -1.0);
    allow.SetAllow(8, 99.0);
    LeBytes current;
    current.I32(1).F64(1).F64(2).F64(3).F64(8).F64(5).F64(6).F64(7).F64(5);
    EXPECT_EQ(test_support::StoreRecord(allow), current.bytes());
    test_support::ExpectEveryTruncationRefused<CMetalAllowInfo>(current);
}

TEST(PileSC, StoredCopiedAndNeverValid) {
    LeBytes bytes;
    AppendBasePart(bytes, BaseValues{8, 500.0});
    bytes.I32(3);
    for (int i = 1; i <= 9; ++i) bytes.F64(i);
    CPileSC pile;
    test_support::LoadRecord(pile, bytes);
    EXPECT_EQ(pile.GetSectionValueA(), 3.0);
    EXPECT_EQ(pile.GetSectionValueB(), 7.0);
    EXPECT_EQ(pile.GetScValue1(), 1.0);
    EXPECT_EQ(pile.Validate(), 0);
    CPileSC copy;
    copy.CopyFrom(pile);
    EXPECT_EQ(test_support::StoreRecord(copy), bytes.bytes());
    test_support::ExpectEveryTruncationRefused<CPileSC>(bytes);
}

// The curve (0, 100), (500, 150), (1000, 120) for the factor 1.0.
void SetCurve(CPileAnythingCaseInfo& curve, double n3 = 1000.0) {
    const double points[3][2] = {{0.0, 100.0}, {500.0, 150.0}, {n3, 120.0}};
    for (int i = 0; i < 3; ++i) {
        curve.m_points[i].m_dAxialForce = points[i][0];
        curve.m_points[i].m_dMoment = points[i][1];
    }
}

CPileMomentStressResult CurveLoad(int seismic, double k, double N) {
    CPileMomentStressResult load;
    load.m_nInts[1] = seismic;
    load.m_dReals[1] = k;
    load.m_dReals[2] = N;
    return load;
}

TEST(PileAnything, ResistingMomentFromTheBearingCurve) {
    // Between the points linearly, beyond them along the end segments: N = 250 → 125;
    // N = 500 → 150; N = 1500 → 150 + (120 − 150) × 1000/500 = 90; N = 6000 → −180, taken as 0.
    // k = 1.5 on a curve for 1.0 gives 1.5 times; the seismic curve (for 1.5) at k = 1.5 gives it as is.
    CPileAnything pile(kPileAnythingCastInPlace);
    SetCurve(pile.GetCurve(0));
    SetCurve(pile.GetCurve(1));
    struct Case {
        int seismic;
        double k, N, M;
    };
    const Case cases[] = {{0, 1.0, 250.0, 125.0}, {0, 1.0, 500.0, 150.0}, {0, 1.0, 1500.0, 90.0},
                          {0, 1.0, 6000.0, 0.0},  {0, 1.5, 250.0, 187.5}, {1, 1.5, 250.0, 125.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(pile.GetResistingMoment(CurveLoad(c.seismic, c.k, c.N)), c.M) << c.N << " k " << c.k;
}

TEST(PileAnything, CurvePointsMustRiseInAxialForce) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    CPileAnything pile(kPileAnythingPrecast);
    SetCurve(pile.GetCurve(0));
    SetCurve(pile.GetCurve(1));
    EXPECT_EQ(pile.Validate(), 1);
    SetCurve(pile.GetCurve(1), 500.0);
    EXPECT_EQ(pile.Validate(), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "耐荷曲線の軸力位置が不正です");
}

TEST(PileAnything, LayoutAndTheFactorsOfANewPile) {
    EXPECT_EQ(CPileAnything(kPileAnythingPrecast).GetCurve(1).m_dIncreaseFactor, 1.5);
    EXPECT_EQ(CPileAnything().GetCurve(1).m_dIncreaseFactor, 1.0);

    CPileAnything pile(kPileAnythingCastInPlace);
    SetCurve(pile.GetCurve(0));
    LeBytes expected;
    AppendBasePart(expected, BaseValues{6});
    expected.I32(0).I32(0).F64(1.0).I32(0).F64(0).F64(100).I32(0).F64(500).F64(150).I32(0).F64(1000).F64(120);
    expected.I32(0).F64(1.5).I32(0).F64(0).F64(0).I32(0).F64(0).F64(0).I32(0).F64(0).F64(0);
    EXPECT_EQ(test_support::StoreRecord(pile), expected.bytes());
    CPileAnything read;
    test_support::LoadRecord(read, expected);
    EXPECT_EQ(read.GetCurve(1).m_dIncreaseFactor, 1.5);
    EXPECT_EQ(read.GetKind(), 6);
    test_support::ExpectEveryTruncationRefused<CPileAnything>(expected);
}

}  // namespace
