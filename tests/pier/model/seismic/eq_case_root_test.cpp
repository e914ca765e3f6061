// The level-2 case lists: fitting them to the rules (order, re-labelling, reuse of the first cases),
// the stream with its cases, the readers of documents 2.10 to 3.03 with their old case records, and
// the rule texts.

#include "pier/model/seismic/eq_case_info.h"
#include "pier/model/seismic/eq_case_root.h"

#include "common/pile/arrangement/pile_row_layout.h"
#include "platform/core/archive.h"
#include "support/force_table_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace eq_case_root_test {

using namespace pier;
using platform::ArchiveException;
using test_support::AppendEmptyForceTable;
using test_support::LeBytes;

// Two rows of 3 piles along the bridge axis, one row of 5 across.
class Layout : public PileRowLayout {
public:
    int GetRowCount(int direction) const override { return direction == 0 ? 2 : 1; }
    int GetPileCountInRow(int direction, int) const override { return direction == 0 ? 3 : 5; }
};

// (side, motion type, buoyancy, soil constants) of each case of a direction, in list order.
using Labels = std::vector<std::array<int, 4>>;

Labels LabelsOf(const CEqCaseRoot& root, int direction) {
    Labels out;
    for (int i = 0; i < root.GetCaseCount(direction); ++i) {
        const CTarvoSafetyLV2Base& c = *root.GetCase(direction, i);
        out.push_back({c.GetInertiaDirection(), c.GetGroundMotionType(), c.GetBuoyancy(), c.GetSoilConstantCase()});
    }
    return out;
}

TEST(EqCaseRoot, CasesFollowTheRulesSideOutermostSoilInnermost) {
    const Layout layout;
    const struct {
        const char* what;
        std::array<std::int32_t, 4> rules;  // side, motion, buoyancy, soil
        bool piles;
        Labels expected;
        std::array<std::int32_t, 4> rulesAfter;
    } cases[] = {
        {"defaults on piles", {0, 0, 1, 1}, true, {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}}, {0, 0, 1, 1}},
        {"left, type II, both buoyancies, both soils", {1, 2, 0, 0}, true,
         {{0, 1, 0, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}, {0, 1, 1, 1}}, {1, 2, 0, 0}},
        {"a side rule of 5 means both", {5, 1, 2, 2}, true, {{0, 0, 1, 1}, {1, 0, 1, 1}}, {0, 1, 2, 2}},
        {"direct foundation: no soil reduction, its rule kept", {2, 0, 1, 7}, false,
         {{1, 0, 0, 0}, {1, 1, 0, 0}}, {2, 0, 1, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEqCaseRoot root;
        root.m_nSideRule = c.rules[0];
        root.m_nMotionRule = c.rules[1];
        root.m_nBuoyancyRule = c.rules[2];
        root.m_nSoilRule = c.rules[3];
        EXPECT_EQ(root.UpdateAllCases(c.piles ? &layout : nullptr), 1);
        for (int direction = 0; direction < 2; ++direction) {
            EXPECT_EQ(LabelsOf(root, direction), c.expected) << "direction " << direction;
            const CTarvoSafetyLV2Base* first = root.GetCase(direction, 0);
            if (c.piles) {
                ASSERT_NE(dynamic_cast<const CTarvoSafetyLV2PileResult*>(first), nullptr);
                EXPECT_EQ(root.GetCase(direction, 1)->GetPileReactRoot()->GetRowCount(), layout.GetRowCount(direction));
            } else {
                ASSERT_NE(dynamic_cast<const CTarvoSafetyLV2FoundResult*>(first), nullptr);
            }
        }
        EXPECT_EQ((std::array<std::int32_t, 4>{root.m_nSideRule, root.m_nMotionRule, root.m_nBuoyancyRule,
                                               root.m_nSoilRule}),
                  c.rulesAfter);
    }
}

TEST(EqCaseRoot, FittingKeepsTheFirstCasesAndDropsTheRest) {
    CEqCaseRoot root;
    for (int i = 0; i < 6; ++i) {
        auto eqCase = std::make_unique<CTarvoSafetyLV2FoundResult>();
        eqCase->m_dWU = i;
        root.AddTail(0, std::move(eqCase));
    }
    const CTarvoSafetyLV2Base* first = root.GetCase(0, 0);
    const CTarvoSafetyLV2Base* second = root.GetCase(0, 1);
    root.m_nMotionRule = 1;
    ASSERT_EQ(root.UpdateCases(0, nullptr), 1);
    ASSERT_EQ(root.GetCaseCount(0), 2);
    EXPECT_EQ(root.GetCase(0, 0), first);
    EXPECT_EQ(root.GetCase(0, 1), second);
    EXPECT_EQ(LabelsOf(root, 0), (Labels{{0, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_EQ(root.GetCaseCount(1), 0);
    EXPECT_EQ(root.GetCase(0, 2), nullptr);
    EXPECT_EQ(root.GetCase(0, -1), nullptr);
    EXPECT_EQ(root.GetCase(2, 0), nullptr);
    EXPECT_EQ(root.UpdateCases(2, nullptr), 0);

    std::unique_ptr<CTarvoSafetyLV2Base> tail = root.RemoveTail(0);
    EXPECT_EQ(tail.get(), second);
    EXPECT_EQ(root.GetCaseCount(0), 1);
    EXPECT_EQ(root.RemoveTail(1), nullptr);

    // A copy holds clones of the cases.
    root.AddTail(1, std::make_unique<CTarvoSafetyLV2PileResult>());
    CEqCaseRoot copy;
    copy.AddTail(0, std::make_unique<CTarvoSafetyLV2FoundResult>());
    copy.AddTail(0, std::make_unique<CTarvoSafetyLV2FoundResult>());
    copy.CopyFrom(root);
    EXPECT_EQ(copy.m_nMotionRule, 1);
    ASSERT_EQ(copy.GetCaseCount(0), 1);
    EXPECT_NE(copy.GetCase(0, 0), root.GetCase(0, 0));
    EXPECT_EQ(static_cast<CTarvoSafetyLV2FoundResult*>(copy.GetCase(0, 0))->m_dWU, 0.0);
    ASSERT_EQ(copy.GetCaseCount(1), 1);
    EXPECT_NE(dynamic_cast<CTarvoSafetyLV2PileResult*>(copy.GetCase(1, 0)), nullptr);
    root.RemoveAll();
    EXPECT_EQ(root.GetCaseCount(1), 0);
}

// A direct-foundation case of type II on the left: empty table, ints 0 0 0 0 0 1, version 1, zeros.
LeBytes& AppendFoundCase(LeBytes& b) {
    AppendEmptyForceTable(b).I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).I32(1);
    for (int i = 0; i < 16; ++i) b.F64(0.0);
    return b.F64(1.0).F64(0.0).I32(0);
}

TEST(EqCaseRoot, StreamWithItsCases) {
    CEqCaseRoot fresh;
    LeBytes freshBytes;
    freshBytes.I32(0).I32(1).I32(1).I32(0).I32(1).I32(1).I32(0).U16(0).U16(0);
    EXPECT_EQ(test_support::StoreRecord(fresh), freshBytes.bytes());

    // Direction 0: one direct case (class 1, object 2); direction 1: a pile case (class 3, object 4),
    // then another direct case (class 1 again, object 5).
    CEqCaseRoot root;
    auto typeTwo = [] {
        auto c = std::make_unique<CTarvoSafetyLV2FoundResult>();
        c->SetGroundMotionType(1);
        return c;
    };
    root.AddTail(0, typeTwo());
    root.AddTail(1, std::make_unique<CTarvoSafetyLV2PileResult>());
    root.AddTail(1, typeTwo());
    LeBytes bytes;
    bytes.I32(0).I32(1).I32(1).I32(0).I32(1).I32(1).I32(0);
    bytes.U16(1).NewClass(0, "CTarvoSafetyLV2FoundResult");
    AppendFoundCase(bytes);
    bytes.U16(2).NewClass(0, "CTarvoSafetyLV2PileResult");
    AppendEmptyForceTable(bytes).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).U16(0);
    bytes.OldClass(1);
    AppendFoundCase(bytes);
    EXPECT_EQ(test_support::StoreRecord(root), bytes.bytes());

    CEqCaseRoot read;
    read.AddTail(0, std::make_unique<CTarvoSafetyLV2PileResult>());
    test_support::LoadRecord(read, bytes);
    EXPECT_EQ(LabelsOf(read, 0), (Labels{{0, 1, 0, 0}}));
    ASSERT_EQ(read.GetCaseCount(1), 2);
    EXPECT_NE(dynamic_cast<CTarvoSafetyLV2PileResult*>(read.GetCase(1, 0)), nullptr);
    EXPECT_EQ(test_support::StoreRecord(read), bytes.bytes());
    test_support::ExpectEveryTruncationRefused<CEqCaseRoot>(bytes);

    // A list that holds anything but a level-2 result is a damaged document.
    LeBytes foreign;
    foreign.I32(0).I32(1).I32(1).I32(0).I32(1).I32(1).I32(0).U16(1).NewClass(0, "CEqCaseInfoV2");
    foreign.I32(1).U16(0).I32(0).I32(0).I32(0).I32(0).I32(0).U16(0);
    test_support::ExpectRefused<CEqCaseRoot>(foreign, ArchiveException::Cause::BadClass, "an old case record");
}

// An old case record of 2.10 to 2.99: rows version 1, one row of two reactions, then reserved,
// side, buoyancy, soil constants and motion type.
LeBytes& AppendCaseV2(LeBytes& b, int side, int buoyancy, int motion) {
    b.I32(1).U16(1).I32(0).U16(2).I32(0).F64(5).F64(0).F64(0).I32(0).F64(6).F64(0).F64(0);
    return b.I32(9).I32(side).I32(buoyancy).I32(1).I32(motion);
}

// A case record of 3.00 to 3.03: force table, pile version 0, the rows, version, four ints.
LeBytes& AppendCase(LeBytes& b, int version, int side, int buoyancy, int motion) {
    AppendEmptyForceTable(b).I32(0).U16(2);
    b.I32(0).U16(1).I32(0).F64(7).F64(0).F64(0);
    b.I32(0).U16(1).I32(0).F64(8).F64(0).F64(0);
    return b.I32(version).I32(side).I32(buoyancy).I32(0).I32(motion);
}

TEST(EqCaseRoot, OldDocumentsTurnTheirCaseRecordsIntoResults) {
    // 2.10 to 2.99: direction 0 holds a case with buoyancy 7 (considered), direction 1 none.
    LeBytes v210;
    v210.I32(0).I32(0).I32(1).I32(1).I32(0).I32(2).I32(1);
    v210.U16(1).NewClass(0, "CEqCaseInfoV2");
    AppendCaseV2(v210, 1, 7, 1).U16(0);
    CEqCaseRoot root;
    root.AddTail(1, std::make_unique<CTarvoSafetyLV2FoundResult>());
    platform::Archive ar210(v210);
    root.ReadCasesV210(ar210);
    EXPECT_EQ(ar210.Remaining(), 0u);
    EXPECT_EQ(root.m_nPileHeadForces, 0);
    EXPECT_EQ(root.m_nSoilRule, 2);
    EXPECT_EQ(root.GetCaseCount(1), 0);
    ASSERT_EQ(root.GetCaseCount(0), 1);
    EXPECT_NE(dynamic_cast<CTarvoSafetyLV2FoundResult*>(root.GetCase(0, 0)), nullptr);
    EXPECT_EQ(LabelsOf(root, 0), (Labels{{1, 1, 1, 1}}));

    // 3.00 to 3.03: two cases in direction 1; a pile foundation keeps their rows in order.
    for (int pile : {1, 0}) {
        SCOPED_TRACE("pile foundation " + std::to_string(pile));
        LeBytes v300;
        v300.I32(0).I32(1).I32(1).I32(0).I32(1).I32(1).I32(0).U16(0);
        v300.U16(2).NewClass(0, "CEqCaseInfo");
        AppendCase(v300, 1, 0, 0, 0);
        v300.OldClass(1);
        AppendCase(v300, 1, 1, 1, 1);
        CEqCaseRoot r;
        platform::Archive ar300(v300);
        r.ReadCasesV300(ar300, pile);
        EXPECT_EQ(ar300.Remaining(), 0u);
        EXPECT_EQ(LabelsOf(r, 1), (Labels{{0, 0, 0, 0}, {1, 1, 1, 0}}));
        CPileReactRoot* rows = r.GetCase(1, 1)->GetPileReactRoot();
        if (pile == 0) {
            EXPECT_EQ(rows, nullptr);
            continue;
        }
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->GetRowCount(), 2);
        CPileReactInfo react;
        rows->GetReact(1, 0, react);
        EXPECT_EQ(react.m_dR, 8.0);
    }
}

TEST(EqCaseInfo, StreamsOfTheOldCaseRecords) {
    // Version 0 reads a non-zero buoyancy as 1 and becomes version 1; version 1 keeps it as stored.
    for (const auto& [version, stored, read] : {std::tuple{0, 7, 1}, {0, 0, 0}, {1, 1, 1}}) {
        SCOPED_TRACE("version " + std::to_string(version) + ", buoyancy " + std::to_string(stored));
        LeBytes bytes;
        AppendCase(bytes, version, 1, stored, 1);
        CEqCaseInfo eqCase;
        test_support::LoadRecord(eqCase, bytes);
        EXPECT_EQ(eqCase.m_nBuoyancy, read);
        EXPECT_EQ(eqCase.m_nEqVersion, 1);
        EXPECT_EQ(eqCase.GetGroundMotionType(), 1);
        EXPECT_EQ(eqCase.GetRowCount(), 2);
        LeBytes written;
        AppendCase(written, 1, 1, read, 1);
        EXPECT_EQ(test_support::StoreRecord(eqCase), written.bytes());
    }
    LeBytes current;
    AppendCase(current, 1, 1, 1, 0);
    test_support::ExpectEveryTruncationRefused<CEqCaseInfo>(current);
    CEqCaseInfo eqCase;
    test_support::LoadRecord(eqCase, current);
    const std::unique_ptr<CForceTableRoot> clone = eqCase.Clone();
    EXPECT_EQ(test_support::StoreRecord(*clone), current.bytes());

    LeBytes v2Bytes;
    AppendCaseV2(v2Bytes, 1, 7, 1);
    CEqCaseInfoV2 v2;
    test_support::LoadRecord(v2, v2Bytes);
    EXPECT_EQ(v2.m_nReserved, 9);
    EXPECT_EQ(v2.m_nBuoyancy, 7);
    EXPECT_EQ(test_support::StoreRecord(v2), v2Bytes.bytes());
    test_support::ExpectEveryTruncationRefused<CEqCaseInfoV2>(v2Bytes);
    CEqCaseInfoV2 v2Copy;
    v2Copy.CopyFrom(v2);
    EXPECT_EQ(test_support::StoreRecord(v2Copy), v2Bytes.bytes());

    // Taken over: the rows, side, soil constants, motion type, and buoyancy 1.
    CEqCaseInfo fromV2;
    fromV2.m_nEqVersion = 0;
    fromV2.CopyFromV2(v2);
    EXPECT_EQ(fromV2.m_nEqVersion, 1);
    EXPECT_EQ(fromV2.m_nSide, 1);
    EXPECT_EQ(fromV2.m_nBuoyancy, 1);
    EXPECT_EQ(fromV2.m_nSoilConstant, 1);
    EXPECT_EQ(fromV2.GetRowCount(), 1);
}

TEST(EqCaseRoot, RuleTexts) {
    const struct {
        const char* (*table)(int);
        std::vector<const char*> texts;
    } tables[] = {
        {GetMotionTypeName, {"ﾀｲﾌﾟⅠ/ﾀｲﾌﾟⅡ", "ﾀｲﾌﾟⅠ地震動のみ", "ﾀｲﾌﾟⅡ地震動のみ"}},
        {GetSideRuleName, {"両方向を考慮する", "左(起点)方向のみ", "右(終点)方向のみ", "無視/考慮", "無視時のみ", "考慮時のみ"}},
        {GetReductionName, {"無視/考慮", "低減しない", "低減する"}},
    };
    for (const auto& t : tables) {
        for (std::size_t i = 0; i < t.texts.size(); ++i) EXPECT_STREQ(t.table(static_cast<int>(i)), t.texts[i]);
        EXPECT_STREQ(t.table(static_cast<int>(t.texts.size())), "");
        EXPECT_STREQ(t.table(-1), "");
    }
}

}  // namespace eq_case_root_test
