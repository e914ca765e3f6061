// The abutment's footing options: the stored order with fields 11 and 26 last, the readers of
// object versions 0 to 2 and of documents before 3.00, and refused values.

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/structure/volume.h"

#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace abutment {
namespace {

using platform::ArchiveException;
using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

LeBytes FootingInts(const std::vector<std::int32_t>& values) {
    LeBytes b;
    for (std::int32_t v : values) b.I32(v);
    return b;
}

// Field numbers in the order the current layout stores them.
const std::vector<int> kStoredOrder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14,
                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 11, 26};

// The pier program has records of these names in its own layouts; in the abutment's process a name
// read from a document creates the abutment's record.
TEST(AbutmentClassRegistry, SharedNamesAreTheAbutmentsRecords) {
    const platform::RuntimeClass* const records[] = {&CFootingOption::runtimeClass, &CTarvoVolume::runtimeClass,
                                                     &CTarvoCalcCaseInfo::runtimeClass};
    for (const platform::RuntimeClass* rc : records) {
        SCOPED_TRACE(rc->name);
        EXPECT_EQ(platform::RuntimeClass::Find(rc->name), rc);
        ASSERT_NE(rc->create, nullptr);
        EXPECT_EQ(&rc->create()->GetRuntimeClass(), rc);
    }
}

TEST(AbutmentFootingOption, NewRecordWritesItsDefaultsInTheStoredOrder) {
    // Defaults by field 1..26 as the option table gives them.
    const std::vector<std::int32_t> defaults{2, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1,
                                             0, 0, 1, 1, 1, 1, 2, 0, 0, 1, 0, 0, 1};
    std::vector<std::int32_t> stored;
    for (int field : kStoredOrder) stored.push_back(defaults[static_cast<std::size_t>(field - 1)]);
    CFootingOption option;
    EXPECT_EQ(StoreRecord(option), FootingInts(stored).bytes());
    test_support::ExpectEveryTruncationRefused<CFootingOption>(FootingInts(stored));
}

// A 1 in one stored place lands in its field; fields 11 and 26 come last.
TEST(AbutmentFootingOption, EveryStoredPlaceFeedsItsField) {
    for (std::size_t place = 1; place < kStoredOrder.size(); ++place) {
        const int field = kStoredOrder[place];
        SCOPED_TRACE("field " + std::to_string(field));
        std::vector<std::int32_t> values(26, 0);
        values[0] = 2;
        values[place] = 1;
        CFootingOption option;
        LoadRecord(option, FootingInts(values));
        for (int f = 2; f <= 26; ++f)
            EXPECT_EQ(option.Get(static_cast<FootingOptionField>(f)), f == field ? 1 : 0) << f;
    }
}

TEST(AbutmentFootingOption, OlderVersionsLackTheirLaterFields) {
    struct Row {
        std::int32_t version;
        int storedCount;  // ints after the version
        std::int32_t f24, f25, f11, f26;
    };
    const Row rows[] = {{0, 21, 0, 0, 0, 0}, {1, 23, 1, 1, 0, 0}, {2, 25, 1, 1, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE("version " + std::to_string(row.version));
        std::vector<std::int32_t> values{row.version};
        for (int i = 0; i < row.storedCount; ++i) values.push_back(1);
        CFootingOption option;
        const LeBytes bytes = FootingInts(values);
        LoadRecord(option, bytes);
        EXPECT_EQ(option.Get(kFootVersion), 2);
        EXPECT_EQ(option.Get(kFootLevel1ShearForces), row.f24);
        EXPECT_EQ(option.Get(kFootLevel2ShearForces), row.f25);
        EXPECT_EQ(option.Get(kFootLevel1SpanLimit), row.f11);
        EXPECT_EQ(option.Get(kFootLevel2SpanLimit), row.f26);
        EXPECT_EQ(option.Get(kFootGroundReaction), 1);
        EXPECT_EQ(StoreRecord(option).size(), 26u * 4u);  // written back with all 26 ints
        test_support::ExpectEveryTruncationRefused<CFootingOption>(bytes);
    }
}

TEST(AbutmentFootingOption, GroundReactionSurvivesApartFromTheShearSpanCorrection) {
    CFootingOption option;
    option.Set(kFootGroundReaction, 0);
    option.Set(kFootShearSpanCorrection, 1);
    CFootingOption read;
    LoadRecord(read, StoreRecord(option));
    EXPECT_EQ(read.Get(kFootGroundReaction), 0);
    EXPECT_EQ(read.Get(kFootShearSpanCorrection), 1);
}

TEST(AbutmentFootingOption, DocumentsBefore300HoldTenFields) {
    const LeBytes old = FootingInts({1, 1, 4, 2, 2, 1, 1, 0, 0, 0});
    CFootingOption option;
    option.Set(kFootLevel2EarthPressure, 3);
    option.Set(kFootLevel1SpanLimit, 1);
    platform::Archive ar(old.bytes());
    option.ReadOldFormat(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
    // Fields 2..9, 12, 13 from the file.
    const std::vector<std::pair<int, std::int32_t>> read{{2, 1}, {3, 1}, {4, 4}, {5, 2}, {6, 2},
                                                         {7, 1}, {8, 1}, {9, 0}, {12, 0}, {13, 0}};
    for (auto [field, value] : read) EXPECT_EQ(option.Get(static_cast<FootingOptionField>(field)), value) << field;
    // The others as they were at that time.
    const std::vector<std::pair<int, std::int32_t>> set{{14, 0}, {10, 1}, {15, 0}, {16, 1}, {17, 1}, {18, 1},
                                                        {19, 1}, {20, 2}, {21, 0}, {22, 0}, {23, 1}, {24, 0},
                                                        {25, 0}, {11, 0}, {26, 0}};
    for (auto [field, value] : set) EXPECT_EQ(option.Get(static_cast<FootingOptionField>(field)), value) << field;
    EXPECT_EQ(option.Get(kFootVersion), 2);
}

TEST(AbutmentFootingOption, VersionsAndValuesOutsideTheirRangeAreRefused) {
    struct Bad {
        int place;  // stored place, 0 the version
        std::int32_t value;
    };
    // The version, then fields 4 (five rules), 5, 7, 20 and the last stored field 26.
    const Bad rows[] = {{0, 3}, {0, -1}, {3, 5}, {4, 3}, {6, 2}, {18, 4}, {18, -1}, {25, 2}};
    for (const Bad& row : rows) {
        SCOPED_TRACE("place " + std::to_string(row.place) + " value " + std::to_string(row.value));
        std::vector<std::int32_t> values(26, 0);
        values[0] = 2;
        values[static_cast<std::size_t>(row.place)] = row.value;
        CFootingOption option;
        option.Set(kFootMemberDimensions, 2);
        const std::vector<std::uint8_t> before = StoreRecord(option);
        platform::Archive ar(FootingInts(values).bytes());
        EXPECT_THROW(option.Serialize(ar), ArchiveException);
        EXPECT_EQ(StoreRecord(option), before);
    }
}

TEST(AbutmentFootingOption, NameTables) {
    EXPECT_STREQ(GetLV2EarthPressureName(1), "常時土圧(ﾚﾍﾞﾙ1地震動)");
    EXPECT_STREQ(GetLV2EarthPressureName(4), "");
    EXPECT_STREQ(GetEffectiveWidthName(1), "壁幅＋有効高");
    EXPECT_STREQ(GetEffectiveWidth2Name(0), "壁幅＋2･有効高");
    EXPECT_STREQ(GetCheckPositionModeName(1), "せん断照査位置と同じ");
    EXPECT_STREQ(GetMemberHeightInputName(2), "全て入力");
}

// The abutment's order of the shared option list: index 0 and the version hold none, every field
// its own option, taking the values its sheet offers (five minimum-rebar rules, four level-2 earth
// pressures, three ways of the member dimensions and of the upper tension width, the rest two).
TEST(AbutmentFootingOption, EachFieldTakesTheValuesOfItsSharedOption) {
    const std::pair<FootingOptionField, std::int32_t> wider[] = {
        {kFootMinRebarRule, 5}, {kFootMemberDimensions, 3}, {kFootUpperTensionWidth, 3}, {kFootLevel2EarthPressure, 4}};
    EXPECT_EQ(kFootingNumbering[0], footing_options::Option::None);
    EXPECT_EQ(kFootingNumbering[kFootVersion], footing_options::Option::None);
    for (std::size_t i = kFootMemberState; i < kFootFieldCount; ++i) {
        const auto field = static_cast<FootingOptionField>(i);
        std::int32_t expected = 2;
        for (const auto& [wideField, count] : wider)
            if (wideField == field) expected = count;
        EXPECT_EQ(CFootingOption::ValueCount(field), expected) << "field " << i;
        EXPECT_NE(kFootingNumbering[i], footing_options::Option::None) << "field " << i << " names no shared option";
        EXPECT_EQ(footing_options::IndexOf(kFootingNumbering, kFootingNumbering[i]), i)
            << "field " << i << " names a shared option another field names too";
    }
}

}  // namespace
}  // namespace abutment
