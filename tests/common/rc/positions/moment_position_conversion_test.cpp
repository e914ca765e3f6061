// Bending check positions of older documents: the layouts of files before 3.00 and of 3.00 to
// 3.03, their conversion into the current positions and results, the write-back in the current
// layout, and damaged older arrangements.

#include "../check_root_reading.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/legacy/old_moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "../old_layout_bytes.h"
#include "platform/core/archive.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::Archive;
using platform::ArchiveException;
using rc_test::AppendOldArrangement;
using rc_test::ExpectEveryRootTruncationRefused;
using rc_test::ExpectRootRefused;
using rc_test::ExpectSameCurrentLayout;
using rc_test::OldArrangement;
using rc_test::OldMoment;
using rc_test::ReadRoot;
using test_support::LeBytes;
using test_support::StoreRecord;

// Two pitch-free layers of D25 (8 bars, 4053.6) and D19 (4 bars, 1146); H 800, B 1000, d 700.
OldArrangement TwoLayers() {
    OldArrangement a;
    a.pitchInput = 0;
    a.layerCount = 2;
    a.d = 700.0;
    a.provided = 5199.6;
    a.ratio = 0.74;
    a.height = 800.0;
    a.width = 1000.0;
    a.governing = 3;
    a.layers[0] = {"D25", 90.0, 4053.6, 125.0, 125.0, 8.0, 8};
    a.layers[1] = {"D19", 160.0, 1146.0, 250.0, 250.0, 4.0, 4};
    a.needFirst = 101.0;  // required area (value 5) 105
    return a;
}

// A result of the older layouts with D0..D18 = 10, 11, ... 28, D14 = 1.15 and D16 = σc ≤ D1 = σca.
OldMoment NumberedMoment(int caseIndex) {
    OldMoment m;
    m.caseIndex = caseIndex;
    m.inertia = 1;
    m.word5 = 1;
    m.buoyancy = 1;
    m.state = 0;
    for (int i = 0; i < 19; ++i) m.d[i] = 10.0 + i;
    m.d[14] = 1.15;
    m.d[16] = m.d[1];  // σc equal to σca: satisfied
    return m;
}

// A position record of files before 3.00.
LeBytes& AppendPositionV2(LeBytes& b, int version, int calculated, double distance, double y,
                          const OldArrangement& arrangement, const std::vector<OldMoment>& results) {
    b.I32(version).I32(1).I32(5).I32(calculated).I32(1);
    b.F64(800.0).F64(1000.0).F64(700.0).F64(0.5).F64(distance);
    if (version >= 1) b.F64(y);
    AppendOldArrangement(b, arrangement);
    b.U16(static_cast<unsigned>(results.size()));
    for (const OldMoment& m : results) rc_test::AppendMomentResultV2(b, m, 201.0);
    return b;
}

// Root int 3, calculated, an unused int, NG count 1, an unused int, face offset, overhang.
LeBytes& AppendRootHeadV2(LeBytes& b, unsigned positions) {
    return b.I32(3).I32(1).I32(77).I32(1).I32(88).F64(1.25).F64(2.75).U16(positions);
}

// File version 2.99: three positions in stored order (two of them closer than the merge
// tolerance), all user positions, one converted result per stored result.
TEST(MomentPositionBeforeV300, RootOfThreePositionsIsConverted) {
    OldMoment failing = NumberedMoment(1);
    failing.flag3 = 0;  // not passed
    LeBytes bytes;
    AppendRootHeadV2(bytes, 3);
    AppendPositionV2(bytes, 1, 1, 2.0, 0.4, TwoLayers(), {NumberedMoment(0), failing});
    AppendPositionV2(bytes, 1, 1, 1.0, 0.4, TwoLayers(), {NumberedMoment(0)});
    AppendPositionV2(bytes, 1, 0, 1.00005, 0.4, TwoLayers(), {});

    CMomentCheckRoot root;
    root.InsertPosition(root.CreatePosition(), -1);  // replaced
    ReadRoot(root, bytes, 299);
    ASSERT_EQ(root.GetPositionCount(0), 3u);
    EXPECT_EQ(root.m_nCalculated, 1);
    EXPECT_EQ(root.m_nNgPositions, 1);
    EXPECT_EQ(root.m_dFaceOffset, 1.25);
    EXPECT_EQ(root.m_dOverhang, 2.75);
    EXPECT_EQ(root.m_nMomentRootVersion, 0);
    const double distances[] = {2.0, 1.0, 1.00005};
    const std::size_t resultCounts[] = {2, 1, 0};
    for (std::ptrdiff_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* p = dynamic_cast<const CRcMomentPosition*>(root.GetPosition(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nKindBits, kPositionUser);
        EXPECT_EQ(p->m_nPileRow, -1);
        EXPECT_EQ(p->m_nNeedsSetup, 1);
        EXPECT_EQ(p->m_dDistance, distances[i]);
        EXPECT_EQ(p->GetResultCount(), resultCounts[i]);
        EXPECT_EQ(p->m_nReserved, 5);
        EXPECT_EQ(p->m_dY, 0.4);
        EXPECT_EQ(p->m_arrangement.m_dValues[0], distances[i]);
        for (std::size_t r = 0; r < p->GetResultCount(); ++r)
            EXPECT_NE(dynamic_cast<const CRcBeamMomentResult*>(p->GetResult(static_cast<std::ptrdiff_t>(r), 1)),
                      nullptr);
    }
    const CRcPosition& first = *root.GetPosition(0);
    EXPECT_EQ(first.IsEnabled(), 1);
    EXPECT_EQ(first.GetCalculatedCount(), 2);
    EXPECT_EQ(first.GetNgCount(), 1);
    EXPECT_EQ(root.GetPosition(1)->GetNgCount(), 0);
    ExpectEveryRootTruncationRefused<CMomentCheckRoot>(bytes, 299);
}

TEST(MomentPositionBeforeV300, OldestRecordHasNoHeightOfTheForcePoint) {
    LeBytes bytes;
    AppendRootHeadV2(bytes, 1);
    AppendPositionV2(bytes, 0, 1, 2.0, 0.0, TwoLayers(), {NumberedMoment(0)});
    CMomentCheckRoot root;
    ReadRoot(root, bytes, 250);
    ASSERT_EQ(root.GetPositionCount(0), 1u);
    EXPECT_EQ(root.GetPosition(0)->m_dY, 0.0);
    EXPECT_EQ(root.GetPosition(0)->GetResultCount(), 1u);
}

// The section rebuilt from the older arrangement: a single-reinforced rectangle of H and B with
// the face values and the layers in use.
TEST(MomentPositionBeforeV300, SectionIsRebuiltFromTheOlderArrangement) {
    for (int pitchInput : {0, 1}) {
        SCOPED_TRACE(pitchInput);
        OldArrangement a = TwoLayers();
        a.pitchInput = pitchInput;
        a.layers[0].realCount = 8.1;  // the divisor of the bar area under pitch input
        CRcMomentPosition position;
        position.m_dDistance = 1.5;
        CTarvoRcBentStArrInfo old;
        LeBytes b;
        AppendOldArrangement(b, a);
        test_support::LoadRecord(old, b);
        position.RebuildSection(old);
        const CRcBentStArrInfo& arr = position.m_arrangement;
        EXPECT_EQ(arr.m_nPitchInput, pitchInput);
        EXPECT_EQ(arr.m_dValues[0], 1.5);
        auto* section = dynamic_cast<CRcRectangleSingle*>(arr.GetSection());
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetShapeHeight(), 800.0);
        EXPECT_EQ(section->GetShapeWidth(), 1000.0);
        const CRcSteelBarDan& face = *section->GetBarLayout(0);
        EXPECT_EQ(face.GetLayerCount(), 2);
        EXPECT_EQ(face.GetBarCentroid(), 100.0);
        EXPECT_EQ(face.GetRebarRatio(), 0.74);
        EXPECT_EQ(face.GetProvidedArea(), 5199.6);
        EXPECT_EQ(face.GetRequiredArea(), 105.0);
        EXPECT_EQ(face.GetGoverningCase(), 3);
        const CRcSteelBarInfo& layer = *face.GetLayer(0);
        EXPECT_EQ(layer.GetBarName(), "D25");
        EXPECT_EQ(layer.GetCover(), 90.0);
        EXPECT_EQ(layer.GetLayerArea(), 4053.6);
        EXPECT_EQ(layer.GetSpacing(), 125.0);
        EXPECT_EQ(layer.GetStandardSpacing(), 125.0);
        EXPECT_EQ(layer.GetRealCount(), 8.1);
        EXPECT_EQ(layer.GetBarCount(), 8);
        EXPECT_EQ(layer.GetBarArea(), 4053.6 / (pitchInput ? 8.1 : 8.0));
        EXPECT_EQ(face.GetLayer(1)->GetBarArea(), 1146.0 / 4.0);
    }
}

// A root of one position with the arrangement, without results: in the layout before 3.00 (file
// version 299) or in that of 3.00 to 3.03 (303).
LeBytes RootOfOnePosition(int fileVersion, const OldArrangement& a) {
    LeBytes bytes;
    if (fileVersion < 300) {
        AppendRootHeadV2(bytes, 1);
        AppendPositionV2(bytes, 1, 1, 2.0, 0.0, a, {});
    } else {
        bytes.I32(0).I32(1).I32(0).F64(0.0).F64(0.0).U16(1).NewClass(0, "CMomentCheckPosition");
        rc_test::AppendOldPositionHead(bytes, {}).U16(0).I32(2);
        AppendOldArrangement(bytes, a).I32(0);
    }
    return bytes;
}

// An older arrangement whose layer count runs past its three stored layers, or whose layer in use
// has a count of bars that no layer holds (negative, not a number, beyond the most bars a layer
// takes), is a damaged document.
struct DamagedArrangement {
    const char* name;
    std::function<void(OldArrangement&)> damage;
};

class MomentPositionDamagedArrangement : public ::testing::TestWithParam<DamagedArrangement> {};

TEST_P(MomentPositionDamagedArrangement, DocumentIsRefused) {
    OldArrangement a = TwoLayers();
    GetParam().damage(a);
    for (int fileVersion : {299, 303}) {
        SCOPED_TRACE(fileVersion);
        ExpectRootRefused<CMomentCheckRoot>(RootOfOnePosition(fileVersion, a), fileVersion,
                                            ArchiveException::Cause::Generic);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MomentPositionDamagedArrangement,
    ::testing::Values(DamagedArrangement{"FourLayers", [](OldArrangement& a) { a.layerCount = 4; }},
                      DamagedArrangement{"NegativeLayerCount", [](OldArrangement& a) { a.layerCount = -1; }},
                      DamagedArrangement{"NegativeBarCount", [](OldArrangement& a) { a.layers[1].count = -2; }},
                      DamagedArrangement{"BarCountBeyondAnyLayer",
                                         [](OldArrangement& a) { a.layers[0].count = 120001; }},
                      DamagedArrangement{"PitchLayerRealCountNotANumber",
                                         [](OldArrangement& a) {
                                             a.pitchInput = 1;
                                             a.layers[0].realCount = std::nan("");
                                         }},
                      DamagedArrangement{"PitchLayerNegativeRealCount",
                                         [](OldArrangement& a) {
                                             a.pitchInput = 1;
                                             a.layers[0].realCount = -1.0;
                                         }}),
    [](const auto& info) { return std::string(info.param.name); });

// Older versions kept layers in use that hold no bars (count 0, or real count 0 under pitch input),
// with whatever area they stored: such a layer reads as holding no bars and no area, the other
// values as stored, in both older layouts; the document opens.
TEST(MomentPositionBeforeV300, LayerInUseWithoutBarsHoldsNoBars) {
    for (const int pitchInput : {0, 1}) {
        OldArrangement a = TwoLayers();
        a.pitchInput = pitchInput;
        a.layers[1].count = pitchInput ? 4 : 0;
        a.layers[1].realCount = pitchInput ? 0.0 : 4.0;
        for (const int fileVersion : {299, 303}) {
            SCOPED_TRACE(testing::Message() << "pitch input " << pitchInput << ", file version " << fileVersion);
            CMomentCheckRoot root;
            ReadRoot(root, RootOfOnePosition(fileVersion, a), fileVersion);
            ASSERT_EQ(root.GetPositionCount(0), 1u);
            const CRcSteelBarDan& face = *root.GetPosition(0)->GetBentBarArrangement()->GetSection()->GetBarLayout(0);
            ASSERT_EQ(face.GetLayerCount(), 2);
            const CRcSteelBarInfo& empty = *face.GetLayer(1);
            EXPECT_EQ(empty.GetLayerArea(), 0.0);
            EXPECT_EQ(empty.GetBarArea(), 0.0);
            EXPECT_EQ(empty.GetBarName(), "D19");
            EXPECT_EQ(empty.GetCover(), 160.0);
            EXPECT_EQ(face.GetLayer(0)->GetBarArea(), 4053.6 / 8.0);
        }
    }
}

TEST(MomentPositionBeforeV300, UnusedLayersMayBeEmpty) {
    OldArrangement a = TwoLayers();
    a.layerCount = 1;
    a.layers[1].count = 0;
    LeBytes bytes;
    AppendRootHeadV2(bytes, 1);
    AppendPositionV2(bytes, 1, 1, 2.0, 0.0, a, {});
    CMomentCheckRoot root;
    ReadRoot(root, bytes, 299);
    EXPECT_EQ(root.GetPosition(0)->GetBentBarArrangement()->GetSection()->GetLayerCount(0), 1);
}

// The level-1 result from the older values: field by field.
TEST(OldMomentResult, ConvertsIntoTheBeamMomentResult) {
    CTarvoMomentResultV2 v2;
    {
        LeBytes b;
        rc_test::AppendMomentResultV2(b, NumberedMoment(4), 201.0);
        test_support::LoadRecord(v2, b);
    }
    CTarvoMomentResult old;
    old.ConvertFromV2(v2);
    EXPECT_EQ(old.GetLegacyValue(), 1);
    CRcBeamMomentResult r;
    old.ToBeamMomentResult(r);
    EXPECT_EQ(r.m_nJudgement, 1);
    EXPECT_EQ(r.m_nMinRebarOk, 1);
    EXPECT_EQ(r.m_nSigmaCOk, 1);  // D16 = D1
    EXPECT_EQ(r.m_nSigmaSOk, 0);  // D18 = 28 > D2 = 12
    EXPECT_EQ(r.m_nSigmaSCOk, 1);
    EXPECT_EQ(r.m_nCalculated, 1);
    EXPECT_EQ(r.m_nCollision, 1);
    EXPECT_EQ(r.m_nBuoyancy, 1);
    EXPECT_EQ(r.GetCaseIndex(), 4);
    EXPECT_EQ(r.GetInertiaDirection(), 1);
    EXPECT_EQ(r.m_nStressState, 0);
    EXPECT_EQ(r.GetMoment(), 10.0);
    EXPECT_EQ(r.m_dIncreaseFactor, 1.15);
    const double stress[] = {r.m_dSigmaCa, r.m_dSigmaSa, r.m_dTransformedArea, r.m_dAc, r.m_dZc, r.m_dIc, r.m_dY,
                             r.m_dH,       r.m_dB,       r.m_dIi,              r.m_dYc, r.m_dYt, r.m_dE};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(stress[i], 11.0 + i) << "D" << i + 1;
    EXPECT_EQ(r.m_dX, 25.0);
    EXPECT_EQ(r.m_dSigmaC, 11.0);
    EXPECT_EQ(r.m_dSigmaC2, 27.0);
    EXPECT_EQ(r.m_dSigmaS, 28.0);
    EXPECT_EQ(r.m_dSigmaSaC, 0.0);
    // Block values 1 to 13 are 201 to 213; value 6, the 0.002·b·d minimum, is the first minimum.
    const CRcNeedAs& n = r.m_needAs;
    const double need[] = {n.m_dSigmaCa, n.m_dSigmaCaN, n.m_dSigmaSa, n.m_dTauA1,   n.m_dAsRequired,
                           n.m_dAsMin1,  n.m_dAsMinLast, n.m_dMu,     n.m_dMc,      n.m_dAsMin,
                           n.m_dAsMax,   n.m_dValue17,  n.m_dAsTension};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(need[i], 201.0 + i) << "block value " << i + 1;
    EXPECT_EQ(n.m_dSigmaSaC, 0.0);
    EXPECT_EQ(n.m_dAsMin2, 0.0);
    EXPECT_EQ(n.m_dValue12, 0.0);
}

TEST(OldMomentResult, PassWordNeedsBothFlags) {
    for (auto [flag2, flag3, pass] : {std::tuple{1, 1, 1}, {1, 0, 0}, {0, 1, 0}}) {
        CTarvoMomentResultV2 v2;
        v2.m_nFlag2 = flag2;
        v2.m_nFlag3 = flag3;
        CTarvoMomentResult old;
        old.ConvertFromV2(v2);
        CRcBeamMomentResult r;
        old.ToBeamMomentResult(r);
        EXPECT_EQ(r.m_nJudgement, pass) << flag2 << flag3;
        EXPECT_EQ(r.m_nStressState, 3);
        EXPECT_EQ(r.m_dIncreaseFactor, 1.0);
    }
}

// σc (D16) against σca (D1), σs (D18) against σsa (D2) and, at level 2, the bar area E1 against half
// the balanced area E8: a value or limit that is not a finite number fails; finite values keep the
// ordinary judgement (equal passes).
TEST(OldMomentResult, AValueOrLimitThatIsNotFiniteFails) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double value, limit;
        int ok;
    };
    const Row rows[] = {
        {5.0, 8.0, 1},   {8.0, 8.0, 1},   {8.5, 8.0, 0},   {-1e300, 8.0, 1}, {nan, 8.0, 0},
        {inf, 8.0, 0},   {-inf, 8.0, 0},  {5.0, nan, 0},   {5.0, inf, 0},    {5.0, -inf, 0},
        {nan, nan, 0},   {inf, inf, 0},   {-inf, -inf, 0}, {-inf, inf, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "value " << row.value << ", limit " << row.limit);
        CTarvoMomentResult old;
        old.ConvertFromV2(CTarvoMomentResultV2{});
        old.m_dD[16] = row.value;  // σc against D1, σs well within D2
        old.m_dD[1] = row.limit;
        old.m_dD[18] = 100.0;
        old.m_dD[2] = 180.0;
        CRcBeamMomentResult r;
        old.ToBeamMomentResult(r);
        EXPECT_EQ(r.m_nSigmaCOk, row.ok);
        EXPECT_EQ(r.m_nSigmaSOk, 1);

        old.m_dD[16] = 5.0;  // σs against D2, σc well within D1
        old.m_dD[1] = 8.0;
        old.m_dD[18] = row.value;
        old.m_dD[2] = row.limit;
        old.ToBeamMomentResult(r);
        EXPECT_EQ(r.m_nSigmaCOk, 1);
        EXPECT_EQ(r.m_nSigmaSOk, row.ok);

        CTarvoEqMomentResult eq;
        eq.ConvertFromV2(CTarvoMomentResultV2{});
        eq.m_nFlag3 = 1;
        eq.m_dE[0] = row.value;
        eq.m_dE[7] = 2.0 * row.limit;  // half of E8 is the limit
        CRcFootingYieldMomentInfo y;
        eq.ToYieldMomentResult(y);
        EXPECT_EQ(y.m_nRatioOk, row.ok);
        EXPECT_EQ(y.m_nJudgement, row.ok);
    }
}

TEST(OldMomentResult, LevelTwoRecordConvertsIntoTheYieldMomentResult) {
    CTarvoEqMomentResult old;
    old.ConvertFromV2(CTarvoMomentResultV2{});
    old.m_dD[15] = 123.0;
    old.m_dE = {50.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 100.0, 9.0};  // E1 = half of E8
    old.m_nStateWord = 0;
    CRcFootingYieldMomentInfo r;
    old.ToYieldMomentResult(r);
    EXPECT_EQ(r.m_nStressState, 0);
    const double values[] = {r.m_dSigmaSy, r.m_dAs,   r.m_dD,  r.m_dX,          r.m_dPhiY,           r.m_dEpsC,
                             r.m_dEpsSy,   r.m_dMy,   r.m_dBalancedAs, r.m_dBalancedAsHalf, r.m_dBalancedRatio,
                             r.m_dBalancedRatioHalf};
    const double expected[] = {5.0, 50.0, 4.0, 123.0, 3.0, 6.0, 7.0, 2.0, 100.0, 50.0, 9.0, 4.5};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(values[i], expected[i]) << i;
    EXPECT_EQ(r.m_nRatioOk, 1);
    EXPECT_EQ(r.m_nMomentOk, 1);
    EXPECT_EQ(r.m_nJudgement, 1);
    old.m_dE[0] = 50.0001;
    old.ToYieldMomentResult(r);
    EXPECT_EQ(r.m_nRatioOk, 0);
    EXPECT_EQ(r.m_nJudgement, 0);
}

TEST(OldMomentResult, LevelTwoPositionOfFilesBeforeV300GetsYieldResults) {
    CMomentCheckPositionV2 old;
    {
        LeBytes b;
        AppendPositionV2(b, 1, 1, 2.0, 0.0, TwoLayers(), {NumberedMoment(0), NumberedMoment(1)});
        test_support::LoadRecord(old, b);
    }
    CRcEqMomentPosition position;
    position.m_nEqVersion = 3;
    position.LoadFromV2(old);
    ASSERT_EQ(position.GetResultCount(), 2u);
    EXPECT_NE(dynamic_cast<const CRcFootingYieldMomentInfo*>(position.GetResult(1, 1)), nullptr);
    EXPECT_EQ(position.GetCalculatedCount(), 2);
    EXPECT_EQ(position.m_nEqVersion, 0);
}

TEST(OldArrangementRecord, DefaultRecordLayout) {
    CTarvoRcBentStArrInfo record;
    LeBytes expected;
    expected.I32(0).I32(0).I32(1).I32(0).I32(-1).Zeros(6 * 8).I32(0).Zeros(3 * 8);
    for (int i = 0; i < 3; ++i) expected.I32(0).U8(0).Zeros(5 * 8).I32(0).I32(-1);
    expected.I32(0).Zeros(13 * 8);
    EXPECT_EQ(StoreRecord(record), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoRcBentStArrInfo>(expected);
}

// File version 3.03: the older list with its class records, converted on reading and written back
// in the current layout.
TEST(MomentPositionV300ToV303, RootIsConvertedAndWrittenInTheCurrentLayout) {
    rc_test::OldPositionHead head;
    head.printMode = 1;
    head.reserved = 6;
    head.kindBits = kPositionDefault | kPositionPileRow;
    head.pileRow = 2;
    head.calculated = 1;
    head.ok = 1;
    head.setup = 0;
    head.h = 800.0;
    head.b = 1000.0;
    head.d = 700.0;
    head.reference = 0.5;
    head.distance = 1.75;
    head.y = 0.3;
    OldMoment m = NumberedMoment(2);
    LeBytes bytes;
    bytes.I32(9).I32(1).I32(0).F64(1.25).F64(2.75).U16(1).NewClass(0, "CMomentCheckPosition");
    rc_test::AppendOldPositionHead(bytes, head).U16(1).NewClass(0, "CTarvoMomentResult");
    rc_test::AppendPassedVersion0ForceTable(bytes);
    rc_test::AppendOldMomentValues(bytes, m);
    rc_test::AppendOldNeedAs(bytes, 201.0);
    bytes.I32(2);
    AppendOldArrangement(bytes, TwoLayers()).I32(4);  // the root's int

    CMomentCheckRoot root;
    ReadRoot(root, bytes, 303);
    ExpectEveryRootTruncationRefused<CMomentCheckRoot>(bytes, 303);

    // The current layout, with the converted result and section built here from the mapping.
    CRcBeamMomentResult result;
    result.m_nCaseIndex = 2;
    result.m_nInertiaDirection = 1;
    result.m_nCollision = 1;
    result.m_nBuoyancy = 1;
    result.m_nCalculated = 1;
    result.m_nJudgement = 1;
    result.m_dMoment = 10.0;
    result.m_dIncreaseFactor = 1.15;
    result.m_nStressState = 0;
    double* stress[] = {&result.m_dSigmaCa, &result.m_dSigmaSa, &result.m_dTransformedArea, &result.m_dAc,
                        &result.m_dZc,      &result.m_dIc,      &result.m_dY,               &result.m_dH,
                        &result.m_dB,       &result.m_dIi,      &result.m_dYc,              &result.m_dYt,
                        &result.m_dE};
    for (int i = 0; i < 13; ++i) *stress[i] = 11.0 + i;
    result.m_dX = 25.0;
    result.m_dSigmaC = 11.0;
    result.m_dSigmaC2 = 27.0;
    result.m_dSigmaS = 28.0;
    result.m_nSigmaCOk = 1;
    result.m_nMinRebarOk = 1;
    CRcNeedAs& n = result.m_needAs;
    double* need[] = {&n.m_dSigmaCa, &n.m_dSigmaCaN,  &n.m_dSigmaSa, &n.m_dTauA1,  &n.m_dAsRequired,
                      &n.m_dAsMin1,  &n.m_dAsMinLast, &n.m_dMu,      &n.m_dMc,     &n.m_dAsMin,
                      &n.m_dAsMax,   &n.m_dValue17,   &n.m_dAsTension};
    for (int i = 0; i < 13; ++i) *need[i] = 201.0 + i;  // block values 1 to 13
    const std::vector<std::uint8_t> resultBytes = StoreRecord(result);

    CRcRectangleSingle section(800.0, 1000.0, 0.0, 0.0);
    CRcSteelBarDan& face = *section.GetBarLayout(0);
    face.SetLayerCount(2);
    face.SetBarCentroid(100.0);
    face.SetRebarRatio(0.74);
    face.SetProvidedArea(5199.6);
    face.SetRequiredArea(105.0);
    face.SetGoverningCase(3);
    const char* bars[] = {"D25", "D19"};
    const double covers[] = {90.0, 160.0}, areas[] = {4053.6, 1146.0}, pitches[] = {125.0, 250.0};
    const int counts[] = {8, 4};
    for (int i = 0; i < 2; ++i) {
        CRcSteelBarInfo& layer = *face.GetLayer(i);
        layer.SetBarName(bars[i]);
        layer.SetCover(covers[i]);
        layer.SetLayerArea(areas[i]);
        layer.SetSpacing(pitches[i]);
        layer.SetStandardSpacing(pitches[i]);
        layer.SetRealCount(counts[i]);
        layer.SetBarCount(counts[i]);
        layer.SetBarArea(areas[i] / counts[i]);
    }
    const std::vector<std::uint8_t> sectionBytes = StoreRecord(section);

    LeBytes expected;
    expected.I32(0).I32(1).I32(0).F64(1.25).F64(2.75).U16(1).NewClass(0, "CRcMomentPosition");
    expected.I32(0).I32(1).I32(1).I32(0).U16(1).NewClass(0, "CRcBeamMomentResult");
    expected.Raw(std::string(resultBytes.begin(), resultBytes.end()));
    expected.I32(0).I32(1).I32(6).I32(kPositionDefault | kPositionPileRow).I32(2).I32(1).I32(0);
    expected.F64(800.0).F64(1000.0).F64(700.0).F64(0.5).F64(1.75).F64(0.3);
    expected.I32(0);                                                            // position version
    expected.I32(0).I32(0).I32(0).I32(0).I32(0).I32(0);                        // word, pitch, kinds
    expected.F64(1.75).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(1).I32(kRcRectangleSingle);
    expected.Raw(std::string(sectionBytes.begin(), sectionBytes.end()));
    expected.I32(0);  // the root's int
    Archive out;
    root.SerializeForFileVersion(out, 303);
    EXPECT_EQ(out.Bytes(), expected.bytes());

    CMomentCheckRoot again;
    ReadRoot(again, expected, 304);
    EXPECT_EQ(StoreRecord(again), expected.bytes());
}

// The same position stored in both older layouts is written back as the same current bytes.
TEST(MomentPositionBeforeV300, WritesTheSameCurrentLayoutAsTheLaterLayout) {
    LeBytes v2;
    AppendRootHeadV2(v2, 1);
    AppendPositionV2(v2, 1, 1, 2.0, 0.4, TwoLayers(), {NumberedMoment(0)});

    const rc_test::OldPositionHead head = rc_test::CalculatedPositionHead(5, 0.4);
    LeBytes v3;
    v3.I32(0).I32(1).I32(1).F64(1.25).F64(2.75).U16(1).NewClass(0, "CMomentCheckPosition");
    rc_test::AppendOldPositionHead(v3, head).U16(1).NewClass(0, "CTarvoMomentResult");
    rc_test::AppendPassedVersion0ForceTable(v3);
    rc_test::AppendOldMomentValues(v3, NumberedMoment(0));
    rc_test::AppendOldNeedAs(v3, 201.0).I32(2);
    AppendOldArrangement(v3, TwoLayers()).I32(0);

    ExpectSameCurrentLayout<CMomentCheckRoot>(v2, 299, v3, 300);
}

// File version 2.99, one position with one result, read and written again: every byte of the
// current layout is built here from the layouts of the lists, positions, results and sections and
// from the conversion of the older fields. The older result has D0..D18 = 10, 11, ... 28 with
// D14 = 1.15 and D16 = D1 = 11, flags 2 and 3 set, and the block values 201..213; the arrangement
// has one layer of 8 D25 (4053.6) at cover 100, H 800, B 1000, d 700.
TEST(MomentPositionBeforeV300, SmallRootIsWrittenInTheCurrentLayout) {
    OldArrangement a;
    a.pitchInput = 0;
    a.layerCount = 1;
    a.d = 700.0;
    a.provided = 4053.6;
    a.ratio = 0.58;
    a.height = 800.0;
    a.width = 1000.0;
    a.governing = 2;
    a.layers[0] = {"D25", 100.0, 4053.6, 125.0, 125.0, 8.0, 8};
    a.needFirst = 101.0;  // the required area is block value 5: 105
    LeBytes bytes;
    AppendRootHeadV2(bytes, 1);  // root int 3, calculated, NG count 1, offset 1.25, overhang 2.75
    AppendPositionV2(bytes, 1, 1, 2.0, 0.4, a, {NumberedMoment(0)});

    LeBytes expected;
    expected.I32(0).I32(1).I32(1).F64(1.25).F64(2.75);  // root: version, calculated, NG count, offset, overhang
    expected.U16(1).NewClass(0, "CRcMomentPosition");
    expected.I32(0).I32(1).I32(1).I32(0);  // results: version, calculated, 1 calculated, none NG
    expected.U16(1).NewClass(0, "CRcBeamMomentResult");
    rc_test::AppendEmptyForceTable(expected);
    // Result: version, case 0, inertia 1, spring 0, collision 1 (word 5), buoyancy 1, calculated 1,
    // judgement 1 (flags 2 and 3); M = D0, N, S, increase factor D14.
    expected.I32(0).I32(0).I32(1).I32(0).I32(1).I32(1).I32(1).I32(1).F64(10.0).F64(0.0).F64(0.0).F64(1.15);
    // Stress answer: version, state 0; σca D1, σsa D2, σsa', τa1, τa2, two values, transformed area D3,
    // Ac D4, shape value, Zc..b D5..D9, hollow area, height, width, Ii..e D10..D13, x..σs D15..D18,
    // σs', τm.
    expected.I32(0).I32(0).F64(11).F64(12).F64(0).F64(0).F64(0).F64(0).F64(0).F64(13).F64(14).F64(0);
    expected.F64(15).F64(16).F64(17).F64(18).F64(19).F64(0).F64(0).F64(0).F64(20).F64(21).F64(22).F64(23);
    expected.F64(25).F64(11).F64(27).F64(28).F64(0).F64(0);
    // Moment head: version, σc 11 ≤ σca 11, σs 28 > σsa 12, σs' flag 1, minimum-rebar flag (flag 2).
    expected.I32(0).I32(1).I32(0).I32(1).I32(1);
    // Required rebar: version, judgement 0; block values 1..13 in their places (value 6 the first
    // minimum).
    expected.I32(0).I32(0);
    for (double v : {201, 202, 203, 0, 204, 205, 206, 0, 207, 208, 209, 0, 210, 211, 0, 0, 212, 213, 0, 0})
        expected.F64(v);
    // Position: version, print mode 1, reserved 5, user position, no pile row, OK, needs set-up;
    // H, B, d, reference offset, distance, Y.
    expected.I32(0).I32(1).I32(5).I32(kPositionUser).I32(-1).I32(1).I32(1);
    expected.F64(800.0).F64(1000.0).F64(700.0).F64(0.5).F64(2.0).F64(0.4);
    expected.I32(0);  // bending position version
    // Arrangement: word, pitch input, four change kinds, values 1..5 (the first the distance), a
    // section of kind 0.
    expected.I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).F64(2.0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    expected.I32(1).I32(kRcRectangleSingle);
    // Section: header (no hollow, depths and covers 0); version 1, unit width 0, B, H, no hollow, in
    // use h 800, b 1000, level-2 flag 0.
    expected.I32(0).I32(kRcRectangleSingle).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    expected.I32(1).I32(0).F64(1000.0).F64(800.0).F64(0.0).F64(0.0).F64(800.0).F64(1000.0).F64(0.0).F64(0.0).I32(0);
    // Layout: word, one layer, centroid H − d = 100, ratio, provided area, required area 105, case 2;
    // format version 2, extra area 0; the layer with its bar area 4053.6 / 8.
    expected.I32(0).I32(1).F64(100.0).F64(0.58).F64(4053.6).F64(105.0).I32(2).I32(2).F64(0.0);
    expected.I32(0).ShortString("D25").F64(100.0).F64(4053.6 / 8.0);
    expected.I32(8).F64(8.0).F64(125.0).F64(125.0).F64(4053.6);
    expected.I32(0);  // the root's int

    CMomentCheckRoot root;
    ReadRoot(root, bytes, 299);
    EXPECT_EQ(StoreRecord(root), expected.bytes());
    CMomentCheckRoot again;
    ReadRoot(again, expected, 304);
    EXPECT_EQ(StoreRecord(again), expected.bytes());
}

// A list of 3.00 to 3.03 that holds a shear position where bending positions belong.
TEST(MomentPositionV300ToV303, ForeignPositionIsRefused) {
    LeBytes bytes;
    bytes.I32(0).I32(0).I32(0).F64(0.0).F64(0.0).U16(1).NewClass(0, "CShearCheckPosition");
    rc_test::AppendOldPositionHead(bytes, {}).U16(0);
    bytes.I32(0).I32(0).I32(0).I32(-1).F64(0.0).F64(0.0).F64(1.0).F64(0.0);
    rc_test::AppendOldShearArrangement(bytes, {}).I32(0);
    ExpectRootRefused<CMomentCheckRoot>(bytes, 300, ArchiveException::Cause::BadClass);
}

}  // namespace
