// The abutment's load cases: the stored layout of the current case, the old case of documents
// before 4.00 with its conversion, cloning, and the two case lists.

#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/loads/old_calc_case_info.h"

#include "platform/core/archive.h"
#include "support/calc_case_base_bytes.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <memory>

namespace abutment {
namespace {

using test_support::AppendCaseBase;
using test_support::CaseBaseFields;
using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

// The six reactions of a case as stored: the int, then V_D, V_L, H and their three moments.
LeBytes& AppendAbutSuperload(LeBytes& b, double vd, double h) {
    return b.I32(0).F64(vd).F64(0.0).F64(h).F64(0.0).F64(0.0).F64(0.0);
}

CaseBaseFields AbutCaseFields() {
    CaseBaseFields f;
    f.nameCp932 = "L1";
    f.options = {0, 1, 0, 1, 1, 1, 1};
    f.factor = 1.5;
    f.slots = {{2, 3}};
    return f;
}

TEST(AbutmentCase, SharedPartCaseOptionThenSixReactions) {
    LeBytes expected;
    AppendCaseBase(expected, AbutCaseFields()).I32(7);
    AppendAbutSuperload(expected, 1200.0, 35.5);

    CTarvoCalcCaseInfo read;
    LoadRecord(read, expected);
    EXPECT_EQ(read.m_strName, "L1");
    EXPECT_EQ(read.m_inertiaDirection, CaseInertiaDirection::Both);
    EXPECT_EQ(read.m_dIncreaseFactor, 1.5);
    EXPECT_EQ(read.m_nAbutCaseOption, 7);
    EXPECT_EQ(read.m_superload.GetValue(SuperloadQuantity::DeadLoadV), 1200.0);
    EXPECT_EQ(read.m_superload.GetValue(SuperloadQuantity::Horizontal), 35.5);
    EXPECT_EQ(read.GetAssignCount(), 1);
    EXPECT_EQ(StoreRecord(read), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CTarvoCalcCaseInfo>(expected);
}

TEST(AbutmentCase, CloneIsIndependent) {
    CTarvoCalcCaseInfo original;
    original.m_strName = "A";
    original.m_nAbutCaseOption = 3;
    original.m_superload.SetValue(SuperloadQuantity::LiveLoadV, 40.0);
    std::unique_ptr<CTarvoCalcCaseBase> clone = original.Clone();
    auto* copy = dynamic_cast<CTarvoCalcCaseInfo*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(StoreRecord(*copy), StoreRecord(original));
    copy->m_strName = "B";
    copy->m_superload.SetValue(SuperloadQuantity::LiveLoadV, 1.0);
    original.m_nAbutCaseOption = 9;
    EXPECT_EQ(original.m_strName, "A");
    EXPECT_EQ(original.m_superload.GetValue(SuperloadQuantity::LiveLoadV), 40.0);
    EXPECT_EQ(copy->m_nAbutCaseOption, 3);
}

// Version, name, the seven ints (the fourth only from version 1 on), factor, the reactions, the
// assignment count and twenty slots.
LeBytes OldCaseBytes(std::int32_t version, std::int32_t assignCount, std::int32_t overload = 0) {
    LeBytes b;
    b.I32(version).ShortString("OLD").I32(0).I32(2).I32(1);
    if (version > 0) b.I32(overload);
    b.I32(1).I32(1).I32(0).F64(1.25);
    AppendAbutSuperload(b, 800.0, 12.0);
    b.I32(assignCount);
    for (int i = 0; i < 20; ++i) b.I32(1).I32(i < assignCount ? 4 : -1).I32(i < assignCount ? 1 : 0);
    return b;
}

TEST(AbutmentOldCase, VersionZeroTakesTheOverloadAndReadsAsVersionOne) {
    const LeBytes v0 = OldCaseBytes(0, 1);
    CCalcCaseInfo old;
    old.m_nOverload = 0;
    LoadRecord(old, v0);
    EXPECT_EQ(old.m_nOverload, 1);
    EXPECT_EQ(old.m_nVersion, 1);
    EXPECT_EQ(old.m_nCollision, 1);
    EXPECT_EQ(StoreRecord(old), OldCaseBytes(1, 1, 1).bytes());
    test_support::ExpectEveryTruncationRefused<CCalcCaseInfo>(v0);

    const LeBytes v1 = OldCaseBytes(1, 1);
    CCalcCaseInfo current;
    LoadRecord(current, v1);
    EXPECT_EQ(current.m_nOverload, 0);
    EXPECT_EQ(StoreRecord(current), v1.bytes());
}

TEST(AbutmentOldCase, TooManyAssignmentsRefuseTheDocument) {
    test_support::ExpectRefused<CCalcCaseInfo>(OldCaseBytes(1, 21), platform::ArchiveException::Cause::Generic,
                                               "21 assignments");
}

TEST(AbutmentOldCase, ConversionCarriesEveryFieldWithVersionZero) {
    CCalcCaseInfo old;
    LoadRecord(old, OldCaseBytes(1, 2));
    CTarvoCalcCaseInfo converted;
    converted.m_nVersion = 5;
    old.ConvertTo(converted);

    // The converted case as bytes: version 0 and the old case's fields, option 0, the reactions.
    CaseBaseFields f;
    f.version = 0;
    f.nameCp932 = "OLD";
    f.options = {0, 2, 1, 0, 1, 1, 0};
    f.factor = 1.25;
    f.slots = {{4, 1}, {4, 1}};
    LeBytes expected;
    AppendCaseBase(expected, f).I32(0);
    AppendAbutSuperload(expected, 800.0, 12.0);
    EXPECT_EQ(StoreRecord(converted), expected.bytes());
}

TEST(AbutmentCaseLists, IndexAtTheCountIsNullAndClearingEmptiesBoth) {
    CalcCaseLists lists;
    lists.AddCalcCase(0, std::make_unique<CTarvoCalcCaseInfo>());
    lists.AddCalcCase(0, std::make_unique<CTarvoCalcCaseInfo>());
    lists.AddCalcCase(1, std::make_unique<CTarvoCalcCaseInfo>());
    lists.AddCalcCase(5, std::make_unique<CTarvoCalcCaseInfo>());  // any nonzero direction: across
    EXPECT_EQ(lists.GetCalcCaseCount(0), 2);
    EXPECT_EQ(lists.GetCalcCaseCount(1), 2);
    EXPECT_NE(lists.GetCalcCase(0, 1), nullptr);
    EXPECT_EQ(lists.GetCalcCase(0, 2), nullptr);
    EXPECT_EQ(lists.GetCalcCase(0, -1), nullptr);
    EXPECT_EQ(lists.GetCalcCaseCount(0), 2);  // asking at the count created nothing
    lists.ClearCalcCases();
    EXPECT_EQ(lists.GetCalcCaseCount(0), 0);
    EXPECT_EQ(lists.GetCalcCaseCount(1), 0);
}

TEST(AbutmentCaseLists, ListRoundTripsAsAnObjectList) {
    CalcCaseLists lists;
    auto first = std::make_unique<CTarvoCalcCaseInfo>();
    first->m_strName = "C1";
    lists.AddCalcCase(1, std::move(first));
    lists.AddCalcCase(1, std::make_unique<CTarvoCalcCaseInfo>());
    platform::Archive out;
    lists.SerializeList(out, 1);

    CalcCaseLists read;
    platform::Archive in(out.Bytes());
    read.SerializeList(in, 1);
    EXPECT_EQ(in.Remaining(), 0u);
    ASSERT_EQ(read.GetCalcCaseCount(1), 2);
    EXPECT_EQ(read.GetCalcCase(1, 0)->m_strName, "C1");
    EXPECT_EQ(read.GetCalcCaseCount(0), 0);
}

}  // namespace
}  // namespace abutment
