// Shear check positions of older documents: the layouts of files before 3.00 and of 3.00 to 3.03,
// their conversion into the current positions, results and diagonal-bar records, and the list of
// shear points to recalculate.

#include "../check_root_reading.h"
#include "common/rc/legacy/old_shear_check_position.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/rc/positions/shear_recalc_points.h"
#include "../old_layout_bytes.h"
#include "platform/core/archive.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace shear_position_conversion_test {

using platform::Archive;
using rc_test::ExpectEveryRootTruncationRefused;
using rc_test::ExpectSameCurrentLayout;
using rc_test::OldShearArrangement;
using rc_test::ReadRoot;
using test_support::LeBytes;
using test_support::StoreRecord;

// d0..d31 = 100 + i.
std::array<double, 32> NumberedValues() {
    std::array<double, 32> d{};
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = 100.0 + static_cast<double>(i);
    return d;
}

OldShearArrangement Arrangement() {
    OldShearArrangement a;
    a.values[2] = 5;  // option
    a.indices[0] = 11;
    a.indices[1] = 12;
    a.indices[2] = 13;
    a.indices[3] = 21;
    a.indices[4] = 22;
    a.indices[5] = 23;
    a.value = 0.5;
    a.angle = 45.0;
    a.bar = "D16";
    for (int i = 0; i < 6; ++i) a.infoValues[i] = 1.5 + i;
    a.count = 3;
    a.infoIndices[0] = 31;
    a.infoIndices[1] = 32;
    a.infoIndices[2] = 33;
    return a;
}

// A position of files before 3.00 with results whose bar ratios d28 are given.
LeBytes& AppendPositionV2(LeBytes& b, int version, double k, const std::vector<double>& barRatios) {
    b.I32(version).I32(1).I32(4).I32(1).I32(1).I32(1).I32(6).I32(1).I32(-1).I32(-1);
    b.F64(800.0).F64(1000.0).F64(700.0).F64(0.5).F64(2.0).F64(0.1).F64(0.2).F64(k);
    if (version >= 1) b.F64(0.35);
    rc_test::AppendOldShearArrangement(b, Arrangement());
    b.U16(static_cast<unsigned>(barRatios.size()));
    for (double pt : barRatios) {
        std::array<double, 32> d = NumberedValues();
        d[28] = pt;
        rc_test::AppendShearResultV2(b, 1, 1, d);
    }
    return b;
}

// File version 2.99: the position keeps the bar ratio of its last result.
TEST(ShearPositionBeforeV300, PositionTakesTheValuesAndTheLastBarRatio) {
    LeBytes bytes;
    bytes.I32(2).I32(1).I32(0).I32(0).I32(0).F64(1.25).F64(2.75).U16(1);
    AppendPositionV2(bytes, 1, 1.2, {0.31, 0.32, 0.33});
    CShearCheckRoot root;
    ReadRoot(root, bytes, 299);
    ASSERT_EQ(root.GetPositionCount(0), 1u);
    const auto* p = dynamic_cast<const CRcShearPosition*>(root.GetPosition(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetBarRatio(), 0.33);
    EXPECT_EQ(p->GetResultCount(), 3u);
    EXPECT_EQ(p->GetCalculatedCount(), 3);
    EXPECT_EQ(p->GetNgCount(), 0);
    EXPECT_EQ(p->m_nKindBits, kPositionUser);
    EXPECT_EQ(p->m_nPrintMode, 1);
    EXPECT_EQ(p->m_nReserved, 4);
    EXPECT_EQ(p->GetPositionInt(), 1);
    EXPECT_EQ(p->IsEnabled(), 1);
    EXPECT_EQ(p->GetBarPositionIndex(), 6);
    EXPECT_EQ(p->GetBarPositionSide(), 1);
    EXPECT_EQ(p->m_dDistance, 2.0);
    EXPECT_EQ(p->GetSlopeLower(), 0.1);
    EXPECT_EQ(p->GetSlopeUpper(), 0.2);
    EXPECT_EQ(p->GetIncreaseFactor(), 1.2);
    EXPECT_EQ(p->m_dY, 0.35);
    EXPECT_EQ(root.m_nShearRootVersion, 0);
    ExpectEveryRootTruncationRefused<CShearCheckRoot>(bytes, 299);
}

TEST(ShearPositionBeforeV300, OldestRecordHasNoHeightOfTheForcePoint) {
    CShearCheckPositionV2 old;
    LeBytes bytes;
    AppendPositionV2(bytes, 0, 1.0, {0.2});
    test_support::LoadRecord(old, bytes);
    EXPECT_EQ(old.m_dY, 0.0);
    CRcShearPosition position;
    position.LoadFromV2(old);
    EXPECT_EQ(position.m_dY, 0.0);
    EXPECT_EQ(position.GetIncreaseFactor(), 1.0);
    EXPECT_EQ(old.m_nVersion, 1);
}

// The older diagonal-bar record fills the current one; of its two index triples the second stays,
// its indices going to the first, third and second place.
TEST(ShearPositionBeforeV300, DiagonalBarsAreRebuilt) {
    CTarvoRcShearStArrInfo old;
    {
        LeBytes b;
        rc_test::AppendOldShearArrangement(b, Arrangement());
        test_support::LoadRecord(old, b);
    }
    CRcShearPosition position;
    position.m_dH = 800.0;
    position.m_dB = 1000.0;
    position.m_arrangement.m_nWord = 9;
    position.RebuildArrangement(old);
    const CRcShearStArrInfo& a = position.m_arrangement;
    EXPECT_EQ(a.m_nWord, 9);
    EXPECT_EQ(a.m_nRequiredIndices, (std::array<std::int32_t, 3>{21, 23, 22}));
    EXPECT_EQ(a.m_nMinimumIndices, (std::array<std::int32_t, 3>{31, 33, 32}));
    EXPECT_EQ(a.m_dStoredValue, 0.5);
    EXPECT_EQ(a.m_dTheta, 45.0);
    EXPECT_EQ(a.m_nOption, 5);
    EXPECT_EQ(a.m_strBarName, "D16");
    EXPECT_EQ(a.m_nSets, 3);
    const double values[] = {a.m_dBarArea, a.m_dSpacing, a.m_dAreaByForce, a.m_dMinimumArea, a.m_dRequiredArea,
                             a.m_dAw};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(values[i], 1.5 + i) << i;
    const auto* section = dynamic_cast<const CRcRectangleSingle*>(a.GetSection());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetShapeHeight(), 800.0);
    EXPECT_EQ(section->GetShapeWidth(), 1000.0);
}

// The shear result from the older values, through the record of 3.00 to 3.03.
TEST(OldShearResult, ConvertsIntoTheBeamShearResult) {
    CTarvoShearResultV2 v2;
    {
        LeBytes b;
        rc_test::AppendShearResultV2(b, 1, 1, NumberedValues());
        test_support::LoadRecord(v2, b);
    }
    v2.m_nWords[1] = 12;  // u2 -> w1
    v2.m_nWords[2] = 13;  // u3 -> w2
    v2.m_nWords[3] = 1;   // u4 -> w3 buoyancy
    v2.m_nWords[5] = 16;  // u6 -> w5
    v2.m_nWords[6] = 17;
    v2.m_nWords[7] = 18;
    v2.m_nWords[8] = 19;
    v2.m_nWords[10] = 0;  // u11 -> w10
    v2.m_nCaseIndex = 5;
    v2.m_nInertiaDirection = 2;
    CTarvoShearResult old;
    old.ConvertFromV2(v2);
    EXPECT_EQ(old.GetLegacyValue(), 1);
    const auto& s = old.m_dValues;
    EXPECT_EQ(s[0], 100.0);
    EXPECT_EQ(s[1], 101.0);
    for (int i : {2, 3, 4, 32}) EXPECT_EQ(s[static_cast<std::size_t>(i)], 0.0) << i;
    EXPECT_EQ(s[5], 102.0);
    EXPECT_EQ(s[31], 128.0);
    EXPECT_EQ(s[33], 129.0);
    EXPECT_EQ(s[35], 131.0);

    CRcBeamShearResult r;
    ConvertOldShearResult(old, r);
    EXPECT_EQ(r.m_nJudgement, 1);
    EXPECT_EQ(r.m_nCollision, 13);
    EXPECT_EQ(r.m_nBuoyancy, 1);
    EXPECT_EQ(r.m_nCalculated, 1);
    EXPECT_EQ(r.GetCaseIndex(), 5);
    EXPECT_EQ(r.GetInertiaDirection(), 2);
    EXPECT_EQ(r.GetMoment(), 100.0);
    EXPECT_EQ(r.GetShear(), 101.0);
    EXPECT_EQ(r.m_nDepthChange, 16);
    EXPECT_EQ(r.m_nSpanLimit, 17);
    EXPECT_EQ(r.m_nOptionInt, 12);
    EXPECT_EQ(r.m_nIncrease, 18);
    EXPECT_EQ(r.m_nReservedInt, 19);
    EXPECT_EQ(r.m_nTauA1Ok, 0);
    EXPECT_EQ(r.m_nTauA2Ok, 1);
    EXPECT_EQ(r.GetSignValue(), 0.0);  // s4 has no V2 source
    EXPECT_EQ(r.m_dH, 102.0);
    EXPECT_EQ(r.m_dB, 103.0);
    // Shear values 7-16, 18-20, 28-30 and 32-40 from s7..s31 (d4..d28); 41, 46, 47, 44 from s32..s35.
    const double got[] = {r.m_dD,     r.m_dEdgeAngle1, r.m_dEdgeAngle2, r.m_dTauA1,       r.m_dTauA2,
                          r.m_dTauM,  r.m_dSh,         r.m_dSc,         r.m_dShPrime,     r.m_dTauA,
                          r.m_dSs,    r.m_dCapacityTotal, r.m_dSigmaSa, r.m_dCc,          r.m_dDo,
                          r.m_dA,     r.m_dA1OrCdcRaw, r.m_dA2OrCdsRaw, r.m_dAs,          r.m_dAlphaOrCdc,
                          r.m_dCds,   r.m_dFactor,     r.m_dCe,         r.m_dCpt,         r.m_dPt};
    for (int i = 0; i < 25; ++i) EXPECT_EQ(got[i], 104.0 + i) << "s" << i + 7;
    EXPECT_EQ(r.m_dAw, 0.0);  // s32
    EXPECT_EQ(r.m_dAwn, 129.0);
    EXPECT_EQ(r.m_dAwMin, 130.0);
    EXPECT_EQ(r.m_dMinDimension, 131.0);
    EXPECT_EQ(r.m_dCN, 1.0);
    EXPECT_EQ(r.m_dTheta, 90.0);
}

TEST(OldShearResult, FactorsDefaultToOne) {
    CTarvoShearResult fresh;
    CTarvoShearResultV2 v2;
    CTarvoShearResult converted;
    converted.ConvertFromV2(v2);
    for (std::size_t i = 0; i < CTarvoShearResult::kValueCount; ++i) {
        const double factor = i == 20 || (i >= 26 && i <= 30) ? 1.0 : 0.0;
        EXPECT_EQ(fresh.m_dValues[i], factor) << i;
        EXPECT_EQ(converted.m_dValues[i], factor) << i;
    }
}

// File version 3.03: converted on reading, written back in the current layout.
TEST(ShearPositionV300ToV303, RootIsConvertedAndWrittenInTheCurrentLayout) {
    rc_test::OldPositionHead head;
    head.calculated = 1;
    head.ok = 0;
    head.h = 800.0;
    head.b = 1000.0;
    head.distance = 1.5;
    LeBytes bytes;
    bytes.I32(0).I32(1).I32(1).F64(1.0).F64(2.0).U16(1).NewClass(0, "CEqShearCheckPosition");
    rc_test::AppendOldPositionHead(bytes, head).U16(1).NewClass(0, "CTarvoShearResult");
    rc_test::AppendEmptyForceTable(bytes);
    for (int w = 0; w < 12; ++w) bytes.I32(w == 9 ? 1 : 0);  // calculated, not passed
    bytes.ShortString("").I32(3).I32(0);
    for (int i = 0; i < 36; ++i) bytes.F64(i);
    bytes.I32(0).I32(1).I32(7).I32(1).F64(0.1).F64(0.2).F64(1.1).F64(0.45);
    rc_test::AppendOldShearArrangement(bytes, Arrangement()).I32(0);  // the level-2 int
    bytes.I32(0);                                                      // the root's int

    CShearCheckRoot root;
    ReadRoot(root, bytes, 301);
    ExpectEveryRootTruncationRefused<CShearCheckRoot>(bytes, 301);
    ASSERT_EQ(root.GetPositionCount(0), 1u);
    const auto* p = dynamic_cast<const CRcShearPosition*>(root.GetPosition(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetBarRatio(), 0.45);
    EXPECT_EQ(p->GetBarPositionIndex(), 7);
    EXPECT_EQ(p->GetNgCount(), 1);
    EXPECT_EQ(p->GetCalculatedCount(), 1);

    CRcBeamShearResult result;
    CTarvoShearResult old;
    {
        LeBytes b;
        rc_test::AppendEmptyForceTable(b);
        for (int w = 0; w < 12; ++w) b.I32(w == 9 ? 1 : 0);
        b.ShortString("").I32(3).I32(0);
        for (int i = 0; i < 36; ++i) b.F64(i);
        test_support::LoadRecord(old, b);
    }
    ConvertOldShearResult(old, result);
    const std::vector<std::uint8_t> resultBytes = StoreRecord(result);
    CRcShearPosition expectedPosition;
    expectedPosition.m_dH = 800.0;
    expectedPosition.m_dB = 1000.0;
    expectedPosition.RebuildArrangement(CTarvoRcShearStArrInfo{});
    CRcShearStArrInfo& arrangement = expectedPosition.m_arrangement;
    arrangement.m_nRequiredIndices = {21, 23, 22};
    arrangement.m_nMinimumIndices = {31, 33, 32};
    arrangement.m_dStoredValue = 0.5;
    arrangement.m_dTheta = 45.0;
    arrangement.m_nOption = 5;
    arrangement.m_strBarName = "D16";
    arrangement.m_nSets = 3;
    for (auto [field, value] : {std::pair{&arrangement.m_dBarArea, 1.5}, {&arrangement.m_dSpacing, 2.5},
                                {&arrangement.m_dAreaByForce, 3.5}, {&arrangement.m_dMinimumArea, 4.5},
                                {&arrangement.m_dRequiredArea, 5.5}, {&arrangement.m_dAw, 6.5}})
        *field = value;
    const std::vector<std::uint8_t> arrangementBytes = StoreRecord(arrangement);

    LeBytes expected;
    expected.I32(0).I32(1).I32(1).F64(1.0).F64(2.0).U16(1).NewClass(0, "CRcShearPosition");
    expected.I32(0).I32(1).I32(1).I32(1).U16(1).NewClass(0, "CRcBeamShearResult");
    expected.Raw(std::string(resultBytes.begin(), resultBytes.end()));
    expected.I32(0).I32(2).I32(0).I32(4).I32(-1).I32(0).I32(1);
    expected.F64(800.0).F64(1000.0).F64(0.0).F64(0.0).F64(1.5).F64(0.0);
    expected.I32(0).I32(1).I32(7).I32(1).F64(0.1).F64(0.2).F64(1.1).F64(0.45);
    expected.Raw(std::string(arrangementBytes.begin(), arrangementBytes.end()));
    expected.I32(0);
    Archive out;
    root.SerializeForFileVersion(out, 301);
    EXPECT_EQ(out.Bytes(), expected.bytes());
}

// The same position stored in both older layouts is written back as the same current bytes.
TEST(ShearPositionBeforeV300, WritesTheSameCurrentLayoutAsTheLaterLayout) {
    LeBytes v2;
    v2.I32(0).I32(1).I32(0).I32(0).I32(0).F64(1.25).F64(2.75).U16(1);
    AppendPositionV2(v2, 1, 1.2, {0.33});

    const rc_test::OldPositionHead head = rc_test::CalculatedPositionHead(4, 0.35);
    LeBytes v3;
    v3.I32(0).I32(1).I32(0).F64(1.25).F64(2.75).U16(1).NewClass(0, "CShearCheckPosition");
    rc_test::AppendOldPositionHead(v3, head).U16(1).NewClass(0, "CTarvoShearResult");
    rc_test::AppendPassedVersion0ForceTable(v3);
    v3.I32(0);
    for (int w = 1; w < 12; ++w) v3.I32(w >= 9 ? 1 : 0);  // w1..w11 from u2..u12
    v3.ShortString("").I32(0).I32(0);
    std::array<double, 32> d = NumberedValues();
    d[28] = 0.33;
    v3.F64(d[0]).F64(d[1]).F64(0.0).F64(0.0).F64(0.0);
    for (int i = 2; i <= 28; ++i) v3.F64(d[static_cast<std::size_t>(i)]);
    v3.F64(0.0).F64(d[29]).F64(d[30]).F64(d[31]);
    v3.I32(0).I32(1).I32(6).I32(1).F64(0.1).F64(0.2).F64(1.2).F64(0.33);
    rc_test::AppendOldShearArrangement(v3, Arrangement()).I32(0);

    ExpectSameCurrentLayout<CShearCheckRoot>(v2, 299, v3, 303);
}

// File version 2.99, one position with one result, read and written again: every byte of the
// current layout is built here from the layouts of the lists, positions, results, diagonal-bar
// records and sections and from the conversion of the older fields.
TEST(ShearPositionBeforeV300, SmallRootIsWrittenInTheCurrentLayout) {
    std::array<double, 32> d = NumberedValues();  // d0..d31 = 100..131
    d[28] = 0.33;                                 // the bar ratio
    LeBytes bytes;
    bytes.I32(2).I32(1).I32(0).I32(0).I32(0).F64(1.25).F64(2.75).U16(1);  // root int 2, calculated, no NG
    // Position: version 1, print mode 1, reserved 4, bars arranged, calculated, OK, bar-position
    // index 6, side 1, two ints; H, B, d, reference offset, distance, tanβ, tanγ, K, Y.
    bytes.I32(1).I32(1).I32(4).I32(1).I32(1).I32(1).I32(6).I32(1).I32(-1).I32(-1);
    bytes.F64(800.0).F64(1000.0).F64(700.0).F64(0.5).F64(2.0).F64(0.1).F64(0.2).F64(1.2).F64(0.35);
    rc_test::AppendOldShearArrangement(bytes, Arrangement());
    // One result: version, u2 = 12, collision u3 = 1, buoyancy u4 = 1, u5 = 15, u6..u9 = 16..19,
    // result flag u10 = 1, u11 = 0 (τa1 not met), u12 = 1, pass word u13 = 1; name, case 3,
    // inertia 2; d0..d31; two extra words.
    bytes.U16(1).I32(0).I32(12).I32(1).I32(1).I32(15).I32(16).I32(17).I32(18).I32(19).I32(1).I32(0).I32(1).I32(1);
    bytes.ShortString("").I32(3).I32(2);
    for (double v : d) bytes.F64(v);
    bytes.I32(0).I32(0);

    LeBytes expected;
    expected.I32(0).I32(1).I32(0).F64(1.25).F64(2.75);  // root: version, calculated, NG count, offset, overhang
    expected.U16(1).NewClass(0, "CRcShearPosition");
    expected.I32(0).I32(1).I32(1).I32(0);  // results: version, calculated, 1 calculated, none NG
    expected.U16(1).NewClass(0, "CRcBeamShearResult");
    rc_test::AppendEmptyForceTable(expected);
    // Result: version, case 3, inertia 2, spring 0, collision 1, buoyancy 1, calculated 1 (u10),
    // judgement 1 (pass word); M = d0, N 0, S = d1, increase factor 1.
    expected.I32(0).I32(3).I32(2).I32(0).I32(1).I32(1).I32(1).I32(1).F64(100.0).F64(0.0).F64(101.0).F64(1.0);
    // Shear answer: version; depth change u6, span limit u7, option u2, increase u8, reserved u9.
    expected.I32(0).I32(16).I32(17).I32(12).I32(18).I32(19);
    // Sign value 0; H d2, b d3; hollow height and width, bw 0; d..τa = d4..d13; capacity term 0;
    // Ss, capacity total, σsa = d14..d16; CN 1; Mo, Ic, Ac, hollow area, shape value, y 0;
    // Cc, do, a = d17..d19; a governing 0; a1, a2, As, α, Cds, factor, Ce, Cpt = d20..d27, pt = d28;
    // Aw 0 (no older value), s 0, θ 90, minimum dimension d31, ratio 0, Awn d29, Aw,min d30.
    expected.F64(0.0).F64(102.0).F64(103.0).F64(0.0).F64(0.0).F64(0.0);
    for (int i = 104; i <= 113; ++i) expected.F64(i);
    expected.F64(0.0).F64(114.0).F64(115.0).F64(116.0).F64(1.0);
    for (int i = 0; i < 6; ++i) expected.F64(0.0);
    expected.F64(117.0).F64(118.0).F64(119.0).F64(0.0);
    for (int i = 120; i <= 127; ++i) expected.F64(i);
    expected.F64(0.33).F64(0.0).F64(0.0).F64(90.0).F64(131.0).F64(0.0).F64(129.0).F64(130.0);
    expected.I32(0).I32(0).I32(1).I32(0);  // beam part: version, τa1 flag u11, τa2 flag u12, int
    // Position: version, print mode 1, reserved 4, user position, no pile row, OK, needs set-up;
    // H, B, d, reference offset, distance, Y.
    expected.I32(0).I32(1).I32(4).I32(kPositionUser).I32(-1).I32(1).I32(1);
    expected.F64(800.0).F64(1000.0).F64(700.0).F64(0.5).F64(2.0).F64(0.35);
    // Shear position: version, bars arranged, index 6, side 1; tanβ, tanγ, K, pt of the result.
    expected.I32(0).I32(1).I32(6).I32(1).F64(0.1).F64(0.2).F64(1.2).F64(0.33);
    // Diagonal bars: word 0; required-area indices from the second triple 21, 22, 23 in the order
    // first, third, second; minimum-area indices from 31, 32, 33 likewise; value 0.5, θ 45,
    // option 5, D16, sets 3, bar area .. Aw = 1.5 .. 6.5; a section of kind 0.
    expected.I32(0).I32(21).I32(23).I32(22).I32(31).I32(33).I32(32).F64(0.5).F64(45.0).I32(5);
    expected.ShortString("D16").I32(3);
    for (int i = 0; i < 6; ++i) expected.F64(1.5 + i);
    expected.I32(1).I32(kRcRectangleSingle);
    // Section: header (no hollow, depths and covers 0); version 1, unit width 0, B, H, no hollow, in
    // use h 800, b 1000, level-2 flag 0; an empty layout (format version 2, extra area 0).
    expected.I32(0).I32(kRcRectangleSingle).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    expected.I32(1).I32(0).F64(1000.0).F64(800.0).F64(0.0).F64(0.0).F64(800.0).F64(1000.0).F64(0.0).F64(0.0).I32(0);
    expected.I32(0).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(2).F64(0.0);
    expected.I32(0);  // the root's int

    CShearCheckRoot root;
    ReadRoot(root, bytes, 299);
    EXPECT_EQ(StoreRecord(root), expected.bytes());
    CShearCheckRoot again;
    ReadRoot(again, expected, 304);
    EXPECT_EQ(StoreRecord(again), expected.bytes());
}

TEST(ShearPositionV300ToV303, LevelTwoConversionClearsItsInt) {
    CEqShearCheckPosition old;
    old.m_dPt = 0.8;
    old.m_nEqVersion = 3;
    CRcEqShearPosition position;
    position.m_nEqVersion = 4;
    position.LoadFromCheckPosition(old);
    EXPECT_EQ(position.m_nEqVersion, 0);
    EXPECT_EQ(position.GetBarRatio(), 0.8);
}

TEST(ShearPositionBeforeV300, AbutmentRecordReadsItsOwnLayout) {
    LeBytes bytes;
    bytes.I32(1);
    for (int i = 1; i < 9; ++i) bytes.I32(i);
    for (int i = 0; i < 8; ++i) bytes.F64(0.5 * i);
    bytes.F64(0.7);
    rc_test::AppendOldShearArrangement(bytes, Arrangement()).U16(1);
    bytes.I32(0);
    for (int i = 1; i < 12; ++i) bytes.I32(i);
    bytes.ShortString("X").I32(2).I32(1);
    for (int i = 0; i < 32; ++i) bytes.F64(i);
    bytes.I32(8).I32(9);
    CShearCheckPositionV2Abut record;
    test_support::LoadRecord(record, bytes);
    ASSERT_EQ(record.m_results.size(), 1u);
    EXPECT_EQ(record.m_results[0]->m_strName, "X");
    EXPECT_EQ(record.m_dY, 0.7);
    EXPECT_EQ(StoreRecord(record), bytes.bytes());
}

// Point groups of 2 and 3 points: point 2 is the second group's first.
TEST(ShearRecalcPoints, FindPointWalksTheGroups) {
    CShearCalcCheckRoot root;
    root.AddPosition(0, 1, 4, 1);
    root.AddPosition(2, 0, 1, 0);
    EXPECT_EQ(root.SetPointValues(0, 0, 1, 0, 0), 1);
    EXPECT_EQ(root.SetPointValues(0, 3, 2, 1, 0), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(root.SetPointValues(1, 10 + i, 0, 0, 1), 1);
    EXPECT_EQ(root.SetPointValues(2, 0, 0, 0, 0), 0);
    EXPECT_EQ(root.SetPointValues(-1, 0, 0, 0, 0), 0);
    EXPECT_EQ(root.GetPointCount(), 5u);

    std::int32_t section = -9, side = -9, position = -9, level = -9;
    CShearCalcCheckInfo point;
    ASSERT_EQ(root.FindPoint(2, section, side, position, level, point), 1);
    EXPECT_EQ(section, 2);
    EXPECT_EQ(side, 0);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(point.m_nResultIndex, 10);
    EXPECT_EQ(point.m_nSsChange, 1);
    ASSERT_EQ(root.FindPoint(1, section, side, position, level, point), 1);
    EXPECT_EQ(point.m_nResultIndex, 3);
    EXPECT_EQ(point.m_nSpanChange, 1);
    section = -9;
    EXPECT_EQ(root.FindPoint(5, section, side, position, level, point), 0);
    EXPECT_EQ(root.FindPoint(-1, section, side, position, level, point), 0);
    EXPECT_EQ(section, -9);
}

}  // namespace shear_position_conversion_test
