// The footing's level-2 bending and shear lists: their word, the layouts of files before 3.00 (one
// position and one level-2 result per list) and of 3.00 to 3.03, the write-back in the current
// layout, and copies.

#include "../check_root_reading.h"
#include "../old_layout_bytes.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/legacy/old_moment_check_position.h"
#include "common/rc/positions/level2_check_roots.h"
#include "platform/core/archive.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using platform::Archive;
using platform::ArchiveException;
using rc_test::ExpectEveryRootTruncationRefused;
using rc_test::ExpectRootRefused;
using rc_test::AppendLevel2HeadV2;
using rc_test::AppendMomentPositionV2;
using rc_test::AppendOldEqMoment;
using rc_test::AppendShearPositionV2;
using rc_test::OldArrangement;
using rc_test::OneLayer;
using rc_test::ReadRoot;
using test_support::LeBytes;
using test_support::StoreRecord;

TEST(Level2RootsCurrentLayout, TheWordIsWrittenAsHeldAndComesBackAsZeroOrTwo) {
    LeBytes stored;
    stored.I32(0).I32(1).I32(3).F64(0.5).F64(1.5).U16(0).I32(9);
    CEqMomentCheckRoot moment;
    ReadRoot(moment, stored, 304);
    CEqShearCheckRoot shear;
    ReadRoot(shear, stored, 411);
    EXPECT_EQ(moment.m_nRootWord, 0);
    EXPECT_EQ(shear.m_nRootWord, 2);
    EXPECT_EQ(moment.m_nNgPositions, 3);
    EXPECT_EQ(shear.m_dOverhang, 1.5);

    LeBytes expected;
    expected.I32(0).I32(1).I32(3).F64(0.5).F64(1.5).U16(0);
    EXPECT_EQ(StoreRecord(moment), LeBytes(expected).I32(0).bytes());
    EXPECT_EQ(StoreRecord(shear), LeBytes(expected).I32(2).bytes());
    shear.m_nRootWord = 5;
    EXPECT_EQ(StoreRecord(shear), LeBytes(expected).I32(5).bytes());
    EXPECT_EQ(shear.m_nRootWord, 2);
    test_support::ExpectEveryTruncationRefused<CEqShearCheckRoot>(stored);
}

// Before 3.00: the stored position becomes a default position with its level-2 result; it counts
// as calculated, and as NG when its bar area exceeds half the balanced area.
TEST(Level2MomentRootBeforeV300, PositionAndResultAreConverted) {
    struct Row {
        double e1;
        std::int32_t ng, pass;
    };
    for (const Row& row : {Row{50.0, 0, 1}, Row{60.0, 1, 0}}) {
        SCOPED_TRACE(row.e1);
        LeBytes bytes;
        AppendLevel2HeadV2(bytes, 1);
        AppendMomentPositionV2(bytes, 1);
        AppendOldEqMoment(bytes, 1, row.e1);
        CEqMomentCheckRoot root;
        ReadRoot(root, bytes, 299);
        EXPECT_EQ(root.m_nRootWord, 0);
        EXPECT_EQ(root.m_nCalculated, 1);
        EXPECT_EQ(root.m_dFaceOffset, 1.25);
        EXPECT_EQ(root.m_dOverhang, 2.75);
        ASSERT_EQ(root.GetPositionCount(0), 1u);
        const auto* p = dynamic_cast<const CRcEqMomentPosition*>(root.GetPosition(0));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nKindBits, kPositionDefault);
        EXPECT_EQ(p->IsEnabled(), 1);
        EXPECT_EQ(p->GetCalculatedCount(), 1);
        EXPECT_EQ(p->GetNgCount(), row.ng);
        EXPECT_EQ(p->m_dY, 0.3);
        ASSERT_EQ(p->GetResultCount(), 1u);
        const auto* r = dynamic_cast<const CRcFootingYieldMomentInfo*>(p->GetResult(0, 1));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_nJudgement, row.pass);
        EXPECT_EQ(r->m_nRatioOk, row.pass);
        EXPECT_EQ(r->m_nMomentOk, 1);
        EXPECT_EQ(r->m_nStressState, 0);
        EXPECT_EQ(r->GetMoment(), -120.0);
        const double values[] = {r->m_dSigmaSy, r->m_dAs,   r->m_dD,           r->m_dX,
                                 r->m_dPhiY,    r->m_dEpsC, r->m_dEpsSy,       r->m_dMy,
                                 r->m_dBalancedAs, r->m_dBalancedAsHalf, r->m_dBalancedRatio, r->m_dBalancedRatioHalf};
        const double expected[] = {5.0, row.e1, 4.0, 15.0, 3.0, 6.0, 7.0, 2.0, 100.0, 50.0, 9.0, 4.5};
        for (int i = 0; i < 12; ++i) EXPECT_EQ(values[i], expected[i]) << "yield value " << i + 1;
        ExpectEveryRootTruncationRefused<CEqMomentCheckRoot>(bytes, 299);
    }
}

// The list of a document before 3.00 written in the current layout: the head with the word 0, the
// converted position (its conversion from the older record is that of the bending lists) as a
// default position holding the level-2 result, built here field by field from the older values.
TEST(Level2MomentRootBeforeV300, IsWrittenInTheCurrentLayout) {
    LeBytes bytes;
    AppendLevel2HeadV2(bytes, 1);
    AppendMomentPositionV2(bytes, 1);
    AppendOldEqMoment(bytes, 0, 50.0);
    CEqMomentCheckRoot root;
    ReadRoot(root, bytes, 299);

    CRcFootingYieldMomentInfo result;  // the older record: D0 -120, E1 50, E2 .. E9, D15 15, state 0
    result.m_dMoment = -120.0;
    result.m_nCaseIndex = -1;
    result.m_nCalculated = 1;
    result.m_nJudgement = 1;
    result.m_nStressState = 0;
    result.m_nMomentOk = 1;
    result.m_nRatioOk = 1;
    result.m_dSigmaSy = 5.0;
    result.m_dAs = 50.0;
    result.m_dD = 4.0;
    result.m_dX = 15.0;
    result.m_dPhiY = 3.0;
    result.m_dEpsC = 6.0;
    result.m_dEpsSy = 7.0;
    result.m_dMy = 2.0;
    result.m_dBalancedAs = 100.0;
    result.m_dBalancedAsHalf = 50.0;
    result.m_dBalancedRatio = 9.0;
    result.m_dBalancedRatioHalf = 4.5;
    const std::vector<std::uint8_t> resultBytes = StoreRecord(result);

    CMomentCheckPositionV2 old;
    LeBytes oldBytes;
    AppendMomentPositionV2(oldBytes, 1);
    test_support::LoadRecord(old, oldBytes);
    CRcEqMomentPosition converted;
    converted.LoadFromV2(old);
    const std::vector<std::uint8_t> convertedBytes = StoreRecord(converted);
    // The converted position without results: result root (18 bytes), then the position from its
    // version on; its kind bits are the fourth int there.
    const std::size_t positionStart = 18;

    LeBytes expected;
    expected.I32(0).I32(1).I32(0).F64(1.25).F64(2.75).U16(1).NewClass(0, "CRcEqMomentPosition");
    expected.I32(0).I32(1).I32(1).I32(0).U16(1).NewClass(0, "CRcFootingYieldMomentInfo");
    expected.Raw(std::string(resultBytes.begin(), resultBytes.end()));
    std::vector<std::uint8_t> position(convertedBytes.begin() + positionStart, convertedBytes.end());
    position[12] = kPositionDefault;  // kind bits: version, print mode, reserved, kind bits
    expected.Raw(std::string(position.begin(), position.end()));
    expected.I32(0);  // the word
    EXPECT_EQ(StoreRecord(root), expected.bytes());
}

// A list of a document before 3.00 whose level-2 bending position was switched off loads empty;
// the list after it in the stream is read as stored.
TEST(Level2MomentRootBeforeV300, SwitchedOffPositionLeavesTheListEmpty) {
    LeBytes bytes;
    AppendLevel2HeadV2(bytes, 1);
    AppendMomentPositionV2(bytes, 0);
    AppendOldEqMoment(bytes, 0, 60.0);  // failing, version 0: no further word
    AppendLevel2HeadV2(bytes, 1);
    AppendMomentPositionV2(bytes, 1);
    AppendOldEqMoment(bytes, 1, 50.0);

    Archive ar(bytes);
    CEqMomentCheckRoot off, on;
    off.InsertPosition(off.CreatePosition(), -1);
    off.SerializeForFileVersion(ar, 250);
    on.SerializeForFileVersion(ar, 250);
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(off.GetPositionCount(0), 0u);
    EXPECT_EQ(off.m_nRootWord, 0);
    ASSERT_EQ(on.GetPositionCount(0), 1u);
    EXPECT_EQ(on.GetPosition(0)->GetCalculatedCount(), 1);
    EXPECT_EQ(on.GetPosition(0)->GetNgCount(), 0);
}

TEST(Level2MomentRootBeforeV300, ArrangementBeyondItsThreeLayersIsRefused) {
    OldArrangement a = OneLayer();
    a.layerCount = 4;
    LeBytes bytes;
    AppendLevel2HeadV2(bytes, 1);
    AppendMomentPositionV2(bytes, 1, a);
    AppendOldEqMoment(bytes, 0, 50.0);
    ExpectRootRefused<CEqMomentCheckRoot>(bytes, 299, ArchiveException::Cause::Generic);
}

// d0..d31 = 100 + i.
std::array<double, 32> NumberedValues() {
    std::array<double, 32> d{};
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = 100.0 + static_cast<double>(i);
    return d;
}

TEST(Level2ShearRootBeforeV300, TheListFlagDecidesWhetherThePositionStays) {
    struct Row {
        std::int32_t listOn, positionOn;
        std::size_t positions;
    };
    for (const Row& row : {Row{1, 1, 1}, Row{1, 0, 1}, Row{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << row.listOn << row.positionOn);
        LeBytes bytes;
        AppendLevel2HeadV2(bytes, row.listOn);
        AppendShearPositionV2(bytes, row.positionOn);
        rc_test::AppendShearResultV2(bytes, 1, 1, NumberedValues());
        CEqShearCheckRoot root;
        ReadRoot(root, bytes, 299);
        EXPECT_EQ(root.m_nRootWord, 2);
        ASSERT_EQ(root.GetPositionCount(0), row.positions);
        if (row.positions == 0) continue;
        const auto* p = dynamic_cast<const CRcEqShearPosition*>(root.GetPosition(0));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nKindBits, kPositionDefault);
        EXPECT_EQ(p->IsEnabled(), row.positionOn);
        EXPECT_EQ(p->GetBarRatio(), 0.45);  // from the position's own result
        // The counters are those of the position's own results.
        EXPECT_EQ(p->GetCalculatedCount(), 1);
        EXPECT_EQ(p->GetNgCount(), 1);
        ASSERT_EQ(p->GetResultCount(), 2u);
        const auto* r = dynamic_cast<const CRcBeamShearResult*>(p->GetResult(1, 1));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_nJudgement, 1);  // u13
        EXPECT_EQ(r->GetMoment(), 100.0);
        EXPECT_EQ(r->GetShear(), 101.0);
        EXPECT_EQ(r->m_dSignValue, 0.0);  // s4 has no source
        EXPECT_EQ(r->m_dH, 102.0);        // s5 = d2
        EXPECT_EQ(r->m_dMinDimension, 131.0);
        ExpectEveryRootTruncationRefused<CEqShearCheckRoot>(bytes, 299);
    }
}

// 3.00 to 3.03: the older list with a level-2 bending position and its result.
TEST(Level2RootsV300ToV303, OlderListsAreConverted) {
    rc_test::OldPositionHead head = rc_test::CalculatedPositionHead(0, 0.2);
    rc_test::OldMoment m;
    m.caseIndex = 1;
    LeBytes bytes;
    bytes.I32(0).I32(1).I32(0).F64(1.0).F64(2.0).U16(1).NewClass(0, "CEqMomentCheckPosition");
    rc_test::AppendOldPositionHead(bytes, head).U16(1).NewClass(0, "CTarvoEqMomentResult");
    rc_test::AppendMomentResult(bytes, m, 1.0);
    bytes.I32(3).I32(1).I32(0);                      // version, ground motion, soil constant
    for (double e : {40.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 100.0, 9.0}) bytes.F64(e);
    bytes.I32(0);                                    // further word
    rc_test::AppendEmptyForceTable(bytes);           // companion table
    bytes.I32(0).Zeros(18 * 8);                      // foundation reactions
    bytes.I32(2);
    rc_test::AppendOldArrangement(bytes, OneLayer()).I32(0);
    bytes.I32(9);  // the list's word

    CEqMomentCheckRoot root;
    ReadRoot(root, bytes, 301);
    EXPECT_EQ(root.m_nRootWord, 0);
    EXPECT_EQ(root.m_dOverhang, 2.0);
    ASSERT_EQ(root.GetPositionCount(0), 1u);
    const CRcPosition& p = *root.GetPosition(0);
    EXPECT_NE(dynamic_cast<const CRcEqMomentPosition*>(&p), nullptr);
    ASSERT_EQ(p.GetResultCount(), 1u);
    const auto* r = dynamic_cast<const CRcFootingYieldMomentInfo*>(p.GetResult(0, 1));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetCaseIndex(), 1);
    EXPECT_EQ(r->m_dAs, 40.0);
    EXPECT_EQ(r->m_nJudgement, 1);
    ExpectEveryRootTruncationRefused<CEqMomentCheckRoot>(bytes, 301);

    // Written back in the current layout and read again.
    const std::vector<std::uint8_t> current = StoreRecord(root);
    CEqMomentCheckRoot again;
    ReadRoot(again, current, 304);
    EXPECT_EQ(StoreRecord(again), current);

    // The shear list: a level-2 shear position without results; the word comes back as 2.
    LeBytes shear;
    shear.I32(0).I32(1).I32(0).F64(1.0).F64(2.0).U16(1).NewClass(0, "CEqShearCheckPosition");
    rc_test::AppendOldPositionHead(shear, head).U16(0);
    shear.I32(0).I32(0).I32(-1).I32(0).F64(0.0).F64(0.0).F64(1.0).F64(0.5);
    rc_test::AppendOldShearArrangement(shear, {}).I32(0).I32(9);
    CEqShearCheckRoot shearRoot;
    ReadRoot(shearRoot, shear, 303);
    EXPECT_EQ(shearRoot.m_nRootWord, 2);
    ASSERT_EQ(shearRoot.GetPositionCount(0), 1u);
    EXPECT_NE(dynamic_cast<const CRcEqShearPosition*>(shearRoot.GetPosition(0)), nullptr);
    EXPECT_EQ(shearRoot.GetPosition(0)->GetBarRatio(), 0.5);
}

TEST(Level2Roots, CopiesAreIndependent) {
    CEqMomentCheckRoot root;
    root.m_dFaceOffset = 0.75;
    auto position = root.CreatePosition();
    ASSERT_NE(dynamic_cast<CRcEqMomentPosition*>(position.get()), nullptr);
    position->m_dDistance = 1.5;
    position->AddResult(position->CreateResult());
    root.InsertPosition(std::move(position), -1);
    const std::vector<std::uint8_t> bytes = StoreRecord(root);

    std::unique_ptr<CCheckPositionRoot> clone = root.Duplicate();
    ASSERT_NE(dynamic_cast<CEqMomentCheckRoot*>(clone.get()), nullptr);
    CEqMomentCheckRoot copy;
    copy.CopyFrom(root);
    root.GetPosition(0)->GetResult(0, 1)->SetMoment(5.0);
    root.GetPosition(0)->m_dDistance = 9.0;
    EXPECT_EQ(StoreRecord(*clone), bytes);
    EXPECT_EQ(StoreRecord(copy), bytes);

    CEqShearCheckRoot shear;
    shear.m_nRootWord = 7;
    CEqShearCheckRoot shearCopy;
    shearCopy.CopyFrom(shear);
    EXPECT_EQ(shearCopy.m_nRootWord, 7);
    EXPECT_NE(dynamic_cast<CRcEqShearPosition*>(shear.CreatePosition().get()), nullptr);
}

}  // namespace
