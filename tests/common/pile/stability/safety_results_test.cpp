// Stability results of direct and pile foundations, and the older records they are converted from:
// every stream against bytes built from the layouts (records holding their field numbers), the
// check record's level by the result's version, the case attributes, pile rows sized to an
// arrangement, deep copies, and the conversions that keep three pile rows in order.

#include "common/pile/stability/safety_old_records.h"
#include "common/pile/stability/safety_results.h"

#include "common/model/forces/force_kind.h"
#include "common/pile/arrangement/pile_row_layout.h"
#include "platform/core/archive.h"
#include "common/model/stability/stability_bytes.h"
#include "support/force_table_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace safety_results_test {

using stability_test::AppendCaseRecord;
using stability_test::AppendCheckRecord;
using test_support::AppendEmptyForceTable;
using test_support::LeBytes;

class RowCounts : public PileRowLayout {
public:
    explicit RowCounts(std::vector<int> counts) : counts_(std::move(counts)) {}
    int GetRowCount(int) const override { return static_cast<int>(counts_.size()); }
    int GetPileCountInRow(int, int row) const override { return counts_.at(static_cast<std::size_t>(row)); }

private:
    std::vector<int> counts_;
};

// The base part with the nine sums 3 to 11, legacy int 7 and empty tables.
LeBytes& AppendBase(LeBytes& b, int version) {
    AppendEmptyForceTable(b).I32(version).I32(7);
    for (int f = 3; f <= 11; ++f) b.F64(f);
    AppendEmptyForceTable(b);
    AppendEmptyForceTable(b);
    return AppendCaseRecord(b, 2);
}

// Pile rows of 1, 2 and 3 reactions, R = 10 × row + pile: version 0, count, rows inline.
LeBytes& AppendThreeRows(LeBytes& b) {
    b.U16(3);
    for (int row = 0; row < 3; ++row) {
        b.I32(0).U16(static_cast<unsigned>(row + 1));
        for (int pile = 0; pile <= row; ++pile) b.I32(0).F64(10.0 * row + pile).F64(1.0).F64(2.0);
    }
    return b;
}

TEST(SafetyFoundResult, TheCheckRecordIsReadAtTheLevelOfTheVersion) {
    LeBytes current;
    AppendBase(current, 1).I32(1);
    AppendCheckRecord(current, 3);
    CTarvoSafetyFoundResult result;
    test_support::LoadRecord(result, current);
    EXPECT_EQ(result.m_nSafetyLegacy, 7);
    EXPECT_EQ(result.m_dB, 3.0);
    EXPECT_EQ(result.m_dSlidingM0, 11.0);
    EXPECT_EQ(result.m_caseRecord.m_dStepPressureMy, 29.0);
    EXPECT_EQ(result.m_checkRecord.m_dRu, 71.0);
    EXPECT_EQ(test_support::StoreRecord(result), current.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyFoundResult>(current);

    // Version 0 of both parts: the check record has the level-2 layout, Ru becomes Ru'; written
    // back as version 1 in the full layout.
    LeBytes old;
    AppendBase(old, 0).I32(0);
    AppendCheckRecord(old, 2);
    CTarvoSafetyFoundResult oldResult;
    test_support::LoadRecord(oldResult, old);
    EXPECT_EQ(oldResult.m_checkRecord.m_dRu, 61.0);
    LeBytes rewritten;
    AppendBase(rewritten, 1).I32(1);
    AppendCheckRecord(rewritten, 2, true);
    EXPECT_EQ(test_support::StoreRecord(oldResult), rewritten.bytes());

    auto clone = result.Clone();
    ASSERT_NE(dynamic_cast<CTarvoSafetyFoundResult*>(clone.get()), nullptr);
    EXPECT_EQ(test_support::StoreRecord(*clone), current.bytes());
}

TEST(SafetyPileResult, StreamWithThreePileRows) {
    LeBytes bytes;
    AppendBase(bytes, 1).I32(4).I32(0);
    AppendThreeRows(bytes);
    CTarvoSafetyPileResult result;
    test_support::LoadRecord(result, bytes);
    EXPECT_EQ(result.m_nPileAttribute, 4);
    ASSERT_EQ(result.GetPileReactRoot()->GetRowCount(), 3);
    EXPECT_EQ(result.GetPileReactRoot()->GetReactCount(2), 3);
    EXPECT_EQ(test_support::StoreRecord(result), bytes.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyPileResult>(bytes);

    CTarvoSafetyPileResult copy;
    copy.Assign(result);
    EXPECT_EQ(test_support::StoreRecord(copy), bytes.bytes());
    auto clone = result.Clone();
    ASSERT_NE(dynamic_cast<CTarvoSafetyPileResult*>(clone.get()), nullptr);
    EXPECT_EQ(test_support::StoreRecord(*clone), bytes.bytes());
}

TEST(SafetyResults, EachFoundationAnswersItsOwnOperations) {
    CTarvoSafetyFoundResult direct;
    CTarvoSafetyPileResult pile;
    EXPECT_EQ(CTarvoSafetyBase{}.GetFoundationType(), -1);
    EXPECT_EQ(direct.GetFoundationType(), 0);
    EXPECT_EQ(pile.GetFoundationType(), 1);
    EXPECT_STREQ(GetFoundationTypeName(direct.GetFoundationType()), "直接基礎");
    EXPECT_STREQ(GetFoundationTypeName(pile.GetFoundationType()), "杭基礎");
    EXPECT_STREQ(GetFoundationTypeName(2), "");

    direct.m_checkRecord.m_nStepFaceCount = 2;
    direct.SetLoadInclination(0.25);
    EXPECT_EQ(direct.GetStepFaceCount(), 2);
    EXPECT_EQ(direct.m_checkRecord.m_dTheta, 0.25);
    EXPECT_EQ(direct.GetPileReactRoot(), nullptr);
    pile.SetLoadInclination(0.25);
    EXPECT_EQ(pile.GetStepFaceCount(), 0);

    // The pile rows follow the arrangement of the direction; no arrangement empties them.
    const RowCounts layout({2, 4});
    pile.MatchPileArrangement(&layout, 1);
    ASSERT_EQ(pile.GetPileReactRoot()->GetRowCount(), 2);
    EXPECT_EQ(pile.GetPileReactRoot()->GetReactCount(1), 4);
    pile.MatchPileArrangement(nullptr, -1);
    EXPECT_EQ(pile.GetPileReactRoot()->GetRowCount(), 0);
    direct.MatchPileArrangement(&layout, 0);

    // The case attributes live in the case record; the others keep the force table's defaults.
    for (CTarvoSafetyBase* result : {static_cast<CTarvoSafetyBase*>(&direct), static_cast<CTarvoSafetyBase*>(&pile)}) {
        result->SetCaseIndex(3);
        result->SetInertiaDirection(2);
        result->SetBuoyancy(1);
        result->SetGroundMotionType(1);
        EXPECT_EQ(result->m_caseRecord.m_nCaseIndex, 3);
        EXPECT_EQ(result->m_caseRecord.m_nInertiaDirection, 2);
        EXPECT_EQ(result->m_caseRecord.m_nBuoyancy, 1);
        EXPECT_EQ(result->GetCaseIndex(), 3);
        EXPECT_EQ(result->GetGroundMotionType(), -1);
    }
}

// A V3 record: a superstructure element in its own table, legacy value 9, the nine sums 3 to 11,
// a body element in the first permanent table and a buoyancy element in the second, field-number
// case and check records, and the three pile rows.
void FillV3Record(CTarvoSafetyInfoV3& v3) {
    LeBytes bytes;
    AppendEmptyForceTable(bytes).I32(0);
    AppendThreeRows(bytes).I32(5);
    for (int f = 3; f <= 11; ++f) bytes.F64(f);
    AppendEmptyForceTable(bytes);
    AppendEmptyForceTable(bytes);
    AppendCaseRecord(bytes, 2);
    AppendCheckRecord(bytes, 2);
    test_support::LoadRecord(v3, bytes);
    v3.SetLegacyValue(9);
    auto element = [](std::int32_t kind, double v) {
        auto e = std::make_unique<CForceTableElement>();
        e->m_nKind = kind;
        e->m_dV = v;
        return e;
    };
    v3.AddOrReplaceForce(element(ForceKind::SuperstructureReaction, 100.0));
    v3.m_permanentTable.AddOrReplaceForce(element(ForceKind::Body, 200.0));
    v3.m_permanentTableAcross.AddOrReplaceForce(element(ForceKind::Buoyancy, -30.0));
}

TEST(SafetyResults, ConvertingAV3RecordKeepsTablesRecordsAndPileRowsInOrder) {
    CTarvoSafetyInfoV3 v3;
    FillV3Record(v3);

    // Rows the result held before are replaced by the record's.
    CTarvoSafetyPileResult pile;
    const RowCounts five({5, 5, 5, 5});
    pile.MatchPileArrangement(&five, 0);
    pile.ConvertFromV3(v3);
    EXPECT_EQ(pile.m_nSafetyLegacy, 9);
    EXPECT_EQ(pile.m_dB, 3.0);
    EXPECT_EQ(pile.m_dSlidingM0, 11.0);
    EXPECT_EQ(pile.GetTotal(ForceComponent::V), 100.0);
    EXPECT_EQ(test_support::StoreRecord(pile.m_permanentTable), test_support::StoreRecord(v3.m_permanentTable));
    EXPECT_EQ(test_support::StoreRecord(pile.m_permanentTableAcross),
              test_support::StoreRecord(v3.m_permanentTableAcross));
    EXPECT_EQ(pile.GetCaseIndex(), 2);
    ASSERT_EQ(pile.GetPileReactRoot()->GetRowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        CPileReactInfo react;
        ASSERT_EQ(pile.GetPileReactRoot()->GetReactCount(row), row + 1);
        ASSERT_EQ(pile.GetPileReactRoot()->GetReact(row, row, react), 1);
        EXPECT_EQ(react.m_dR, 11.0 * row) << "row " << row;
    }

    CTarvoSafetyFoundResult direct;
    direct.ConvertFromV3(v3);
    EXPECT_EQ(direct.m_nSafetyLegacy, 9);
    EXPECT_EQ(direct.m_caseRecord.m_dStepPressureMy, 29.0);
    EXPECT_EQ(direct.m_checkRecord.m_dRuDash, 61.0);
    EXPECT_EQ(direct.m_checkRecord.m_dRu, 61.0);
    EXPECT_EQ(test_support::StoreRecord(direct.m_permanentTableAcross),
              test_support::StoreRecord(v3.m_permanentTableAcross));
}

TEST(SafetyOldRecords, TheOldestRecordIsReadAtTheLevelOfItsVersion) {
    for (int version : {0, 1, 2}) {
        SCOPED_TRACE("version " + std::to_string(version));
        LeBytes bytes;
        bytes.I32(version);
        AppendCaseRecord(bytes, version);
        AppendCheckRecord(bytes, version);
        CTarvoSafeInfoOld old;
        test_support::LoadRecord(old, bytes);
        EXPECT_EQ(old.m_caseRecord.m_nAttribute3, version >= 2 ? 22 : 0);
        EXPECT_EQ(old.m_checkRecord.m_dThetaSliding, version >= 1 ? 35.0 : 30.0);
        EXPECT_EQ(old.m_checkRecord.m_dRu, 61.0);
        test_support::ExpectEveryTruncationRefused<CTarvoSafeInfoOld>(bytes);
        if (version == 0) {
            EXPECT_EQ(bytes.bytes().size(), CTarvoSafeInfoOld::kMinStoredSize);
        }

        // Written as version 2, it reads back whole.
        const std::vector<std::uint8_t> written = test_support::StoreRecord(old);
        CTarvoSafeInfoOld again;
        test_support::LoadRecord(again, written);
        EXPECT_EQ(test_support::StoreRecord(again), written);
    }

    CTarvoSafeInfoOld records[2];
    records[1].m_caseRecord.m_nCaseIndex = 5;
    platform::Archive out;
    SerializeSafeInfoOldArray(out, records);
    CTarvoSafeInfoOld read[2];
    platform::Archive in(out.Bytes());
    SerializeSafeInfoOldArray(in, read);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read[1].m_caseRecord.m_nCaseIndex, 5);
}

TEST(SafetyOldRecords, RecordsOfTwoTenAndThreeHundredAndTheirConversion) {
    // 2.10 to 2.99: the pile rows with their version, attribute 6, both records at level 2.
    LeBytes infoBytes;
    AppendThreeRows(infoBytes.I32(1)).I32(6);
    AppendCaseRecord(infoBytes, 2);
    AppendCheckRecord(infoBytes, 2);
    CTarvoSafetyInfo info;
    test_support::LoadRecord(info, infoBytes);
    EXPECT_EQ(info.m_nAttribute, 6);
    EXPECT_EQ(info.m_rows.m_rows.size(), 3u);
    EXPECT_EQ(test_support::StoreRecord(info), infoBytes.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyInfo>(infoBytes);
    CTarvoSafetyInfo infoCopy;
    static_cast<CCaseWithPileReactV2&>(infoCopy).CopyFrom(info);
    EXPECT_EQ(test_support::StoreRecord(infoCopy), infoBytes.bytes());

    CTarvoSafetyInfoV3 v3;
    FillV3Record(v3);
    const std::vector<std::uint8_t> v3Bytes = test_support::StoreRecord(v3);
    CTarvoSafetyInfoV3 v3Read;
    test_support::LoadRecord(v3Read, v3Bytes);
    EXPECT_EQ(v3Read.m_nInfoAttribute, 5);
    EXPECT_EQ(v3Read.m_dSums[8], 11.0);
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyInfoV3>(v3Bytes);
    auto clone = v3.Clone();
    EXPECT_EQ(test_support::StoreRecord(*clone), v3Bytes);

    // Its case attributes come from the case record and cannot be set.
    EXPECT_EQ(v3.GetCaseIndex(), 2);
    EXPECT_EQ(v3.GetInertiaDirection(), 3);
    EXPECT_EQ(v3.GetBuoyancy(), 6);
    v3.SetCaseIndex(9);
    v3.SetBuoyancy(0);
    EXPECT_EQ(v3.GetCaseIndex(), 2);
    EXPECT_EQ(v3.GetBuoyancy(), 6);
    v3.SetLoadInclination(0.5);
    EXPECT_EQ(v3.m_checkRecord.m_dTheta, 0.5);
    EXPECT_EQ(v3.GetStepFaceCount(), 2);

    // Both older records come in without pile rows.
    CTarvoSafetyInfoV3 fromInfo;
    FillV3Record(fromInfo);
    fromInfo.ConvertFromInfo(info);
    EXPECT_EQ(fromInfo.GetRowCount(), 0);
    EXPECT_EQ(fromInfo.m_checkRecord.m_dQStar, 67.0);
    CTarvoSafeInfoOld oldest;
    oldest.m_caseRecord.m_nCaseIndex = 4;
    oldest.m_checkRecord.m_dRu = 8.0;
    CTarvoSafetyInfoV3 fromOld;
    FillV3Record(fromOld);
    fromOld.ConvertFromOld(oldest);
    EXPECT_EQ(fromOld.GetRowCount(), 0);
    EXPECT_EQ(fromOld.GetCaseIndex(), 4);
    EXPECT_EQ(fromOld.m_checkRecord.m_dRu, 8.0);
}

}  // namespace safety_results_test
