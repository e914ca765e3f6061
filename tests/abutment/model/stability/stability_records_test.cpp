// The stability records as the abutment program writes and reads them: results that keep their
// version and end their check record before Ru, the direct-foundation data without γ and with the
// unit-dependent defaults, the oldest case records, and the abutment's own option texts.

#include "abutment/model/stability/stability_conversion.h"
#include "abutment/model/stability/stability_names.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/stability/stability_bytes.h"
#include "common/pile/stability/safety_old_records.h"
#include "common/pile/stability/safety_results.h"
#include "support/force_table_bytes.h"
#include "support/globals_scope.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

namespace abutment {
namespace {

using stability_test::AppendCaseRecord;
using stability_test::AppendCheckRecord;
using test_support::LeBytes;

// The abutment's rules for every test of this file.
class AbutmentStability : public ::testing::Test {
protected:
    AbutmentStability() { g_AbutmentProgram = 1; }
    test_support::GlobalsScope globals;
};

// A direct-foundation result as stored: the force table, the version, the legacy int, nine sums,
// two empty tables, the case record at level 2, the result version, the check record at level 2.
LeBytes FoundResultBytes(std::int32_t version, std::int32_t resultVersion) {
    LeBytes b;
    test_support::AppendEmptyForceTable(b).I32(version).I32(4);
    for (int i = 1; i <= 9; ++i) b.F64(i * 0.5);
    test_support::AppendEmptyForceTable(b);
    test_support::AppendEmptyForceTable(b);
    AppendCaseRecord(b, 2).I32(resultVersion);
    return AppendCheckRecord(b, 2);
}

TEST_F(AbutmentStability, ResultsKeepTheirVersionsAndEndBeforeRu) {
    for (auto [version, resultVersion] : {std::pair{0, 0}, std::pair{3, 1}}) {
        SCOPED_TRACE(std::to_string(version) + " " + std::to_string(resultVersion));
        const LeBytes stored = FoundResultBytes(version, resultVersion);
        CTarvoSafetyFoundResult result;
        test_support::LoadRecord(result, stored);
        EXPECT_EQ(result.m_nVersion, version);
        EXPECT_EQ(result.m_checkRecord.m_dQStar, 67.0);  // group 13 read
        EXPECT_EQ(result.m_caseRecord.m_dStepPressureMy, 29.0);
        EXPECT_EQ(test_support::StoreRecord(result), stored.bytes());
        test_support::ExpectEveryTruncationRefused<CTarvoSafetyFoundResult>(stored);
    }
    // A new result has version 0 in both places and writes its check record in full to group 13.
    CTarvoSafetyFoundResult fresh;
    EXPECT_EQ(fresh.m_nVersion, 0);
    EXPECT_EQ(fresh.m_nFoundVersion, 0);
    CTarvoSafetyFoundResult read;
    test_support::LoadRecord(read, test_support::StoreRecord(fresh));
    EXPECT_EQ(test_support::StoreRecord(read), test_support::StoreRecord(fresh));

    // The pier program writes version 1 and its check record with Ru.
    const std::size_t abutmentSize = test_support::StoreRecord(fresh).size();
    g_AbutmentProgram = 0;
    CTarvoSafetyFoundResult pier;
    EXPECT_EQ(test_support::StoreRecord(pier).size(), abutmentSize + 8);
}

TEST_F(AbutmentStability, DirectFoundationDataHaveNoGammaAndUnitDefaults) {
    g_UnitSystem = 0;
    CTarvoSafetyDirectInfo gravitational;
    EXPECT_EQ(gravitational.m_dQo, 1.0);
    EXPECT_EQ(gravitational.m_dCo, 1.0);
    g_UnitSystem = 1;
    CTarvoSafetyDirectInfo info;
    EXPECT_EQ(info.m_dQo, 10.0);
    // 24 ints (version 0 first), 16 doubles, two slope records, the ordinary and seismic allowables.
    LeBytes expected;
    for (std::int32_t v : {0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0}) expected.I32(v);
    for (double v : {-0.3, -0.3, -0.3, 10.0, 10.0, 1.0, 1.0, 20.0, 10.0, 20.0, 10.0, 30.0, 0.0, 0.6, 0.0, 0.0})
        expected.F64(v);
    for (int slope = 0; slope < 2; ++slope) expected.I32(0).F64(0).F64(0).F64(0).F64(0);
    expected.I32(0).F64(600.0).F64(1.5).F64(6.0).F64(3.0).F64(3.0);
    expected.I32(0).F64(900.0).F64(1.2).F64(3.0).F64(2.0).F64(2.0);
    EXPECT_EQ(test_support::StoreRecord(info), expected.bytes());

    // Versions are kept as read, in the record and in its small records.
    std::vector<std::uint8_t> versioned = expected.bytes();
    versioned[0] = 3;
    versioned[versioned.size() - 44] = 5;  // the seismic allowables' version
    CTarvoSafetyDirectInfo read;
    test_support::LoadRecord(read, versioned);
    EXPECT_EQ(read.m_nVersion, 3);
    EXPECT_EQ(read.m_seismicAllow.m_nVersion, 5);
    EXPECT_EQ(read.m_dGamma, 1.0);
    EXPECT_EQ(test_support::StoreRecord(read), versioned);
    test_support::ExpectEveryTruncationRefused<CTarvoSafetyDirectInfo>(expected);
}

TEST_F(AbutmentStability, OldestCaseRecordOfVersionOne) {
    // Version 1: the case block without its second part, the reaction block with group 5 but
    // without group 13; written back as version 2 with both in full.
    LeBytes v1;
    v1.I32(1);
    AppendCaseRecord(v1, 1);
    AppendCheckRecord(v1, 1);
    CTarvoSafeInfoOld old;
    test_support::LoadRecord(old, v1);
    EXPECT_EQ(old.m_caseRecord.m_nAttribute3, 0);
    EXPECT_EQ(old.m_caseRecord.m_dStepPressureH, 0.0);
    EXPECT_EQ(old.m_checkRecord.m_dThetaSliding, 35.0);  // group 5 kept
    EXPECT_EQ(old.m_checkRecord.m_dQStar, 0.0);
    EXPECT_EQ(old.m_checkRecord.m_dSgamma, 0.0);
    LeBytes v2;
    v2.I32(2);
    LeBytes caseFull, checkFull;
    AppendCaseRecord(caseFull, 1);
    caseFull.I32(0).F64(0).F64(0).F64(0).I32(0).F64(0).F64(0).F64(0);
    for (std::uint8_t byte : caseFull.bytes()) v2.U8(byte);
    // The check record of version 1 written in full: group 13 zero, no Ru.
    AppendCheckRecord(checkFull, 1, true);
    std::vector<std::uint8_t> check = checkFull.bytes();
    check.resize(check.size() - 8);  // the rewritten helper adds Ru, which the abutment has not
    for (std::uint8_t byte : check) v2.U8(byte);
    EXPECT_EQ(test_support::StoreRecord(old), v2.bytes());

    // Version 0: group 5 takes the fourth double of group 4 (θ, field 30).
    LeBytes v0;
    v0.I32(0);
    AppendCaseRecord(v0, 0);
    AppendCheckRecord(v0, 0);
    CTarvoSafeInfoOld oldest;
    test_support::LoadRecord(oldest, v0);
    EXPECT_EQ(oldest.m_checkRecord.m_dThetaSliding, 30.0);
}

TEST_F(AbutmentStability, OlderRecordsBecomeResultsOfTheirFoundation) {
    CTarvoSafeInfoOld old;
    old.m_caseRecord.m_nCaseIndex = 4;
    old.m_caseRecord.m_dV = 1250.0;
    old.m_checkRecord.m_dQ1 = 310.0;
    const std::unique_ptr<CTarvoSafetyFoundResult> direct = ResultFromOldRecord(old);
    EXPECT_EQ(direct->GetCaseIndex(), 4);
    EXPECT_EQ(direct->m_caseRecord.m_dV, 1250.0);
    EXPECT_EQ(direct->m_checkRecord.m_dQ1, 310.0);
    EXPECT_EQ(direct->m_nFoundVersion, 0);

    CTarvoSafetyInfoV3 record;
    record.m_dSums[0] = 8.5;
    record.m_caseRecord.m_nBuoyancy = 1;
    record.m_checkRecord.m_dX = 3.25;
    const auto asDirect = ResultFromCaseRecord(record, 0);
    const auto asPile = ResultFromCaseRecord(record, 1);
    ASSERT_NE(dynamic_cast<CTarvoSafetyFoundResult*>(asDirect.get()), nullptr);
    ASSERT_NE(dynamic_cast<CTarvoSafetyPileResult*>(asPile.get()), nullptr);
    EXPECT_EQ(asDirect->m_dB, 8.5);
    EXPECT_EQ(asPile->GetBuoyancy(), 1);
    EXPECT_EQ(dynamic_cast<CTarvoSafetyFoundResult*>(asDirect.get())->m_checkRecord.m_dX, 3.25);
}

TEST(AbutmentStabilityNames, OwnWordings) {
    EXPECT_STREQ(BearingStandardName(1), "道路公団設計要領(S55)");
    EXPECT_STREQ(BearingStandardName(3), "道路公団設計要領(H9)");
    EXPECT_STREQ(BearingStandardName(4), "");
    EXPECT_STREQ(GetBearingGraphName(1), "道路橋示方書Ⅳのｸﾞﾗﾌ");
    EXPECT_STREQ(GetLoadingOptionName(3), "常に載荷する");
    EXPECT_STREQ(GetLoadingOptionName(0), "載荷しない");
}

}  // namespace
}  // namespace abutment
