// Footing options: the stream of a new document, the readers of object versions 0 to 4 and of the
// layout before file version 3.06, the repairs by file version, refused values, and how the model
// root hands them out and applies them to the footing member.

#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_option_info.h"
#include "pier/model/tarvo_pcalc.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pier {
namespace {

using platform::ArchiveException;
using test_support::LeBytes;
using test_support::StoreRecord;

using Options = std::array<std::int32_t, kFootingOptionCount>;

LeBytes Ints(const std::vector<std::int32_t>& values) {
    LeBytes b;
    for (std::int32_t v : values) b.I32(v);
    return b;
}

Options OptionsOf(const CFootingOption& record) { return record.m_nOptions; }

// The order in which the current layout stores the options after its version.
const std::vector<int> kCurrentOrder{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18,
                                     19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 13, 33, 34, 35};

// The defaults as the option table gives them, option 0 to 35.
const Options kTableDefaults{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0,
                             1, 0, 1, 0, 2, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1};

TEST(FootingOption, NewDocumentWritesTheThirtySevenValues) {
    CFootingOption option;
    EXPECT_EQ(OptionsOf(option), kTableDefaults);
    const LeBytes expected = Ints({4, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1,
                                   0, 1, 0, 2, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1});
    EXPECT_EQ(StoreRecord(option), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CFootingOption>(expected);

    CFootingOption copy;
    copy.Set(kFootLevel2EarthPressure, 3);
    copy.CopyFrom(option);
    EXPECT_EQ(StoreRecord(copy), StoreRecord(option));
}

// Each stored place of the current layout lands in its option: a stream of zeros with a 1 in one
// place reads as all zeros but that option.
TEST(FootingOption, EveryPlaceOfTheCurrentLayoutFeedsItsOption) {
    for (std::size_t place = 0; place < kCurrentOrder.size(); ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        std::vector<std::int32_t> values(37, 0);
        values[0] = 4;
        values[place + 1] = 1;
        CFootingOption option;
        test_support::LoadRecord(option, Ints(values));
        Options expected{};
        expected[static_cast<std::size_t>(kCurrentOrder[place])] = 1;
        EXPECT_EQ(OptionsOf(option), expected);
        EXPECT_EQ(option.m_nVersion, 4);
    }
}

// Older object versions: what the stream holds, and what the missing or overruled options become.
// The stream holds 1 in every place (2 for option 22), so that forced and missing values show.
struct OlderVersion {
    std::int32_t version;
    bool has18And19;
    std::vector<int> tail;  // options stored after option 32
    std::int32_t o13, o17, o18, o19, o33, o34, o35;
};

TEST(FootingOption, OlderObjectVersionsTakeTheDefaultsOfTheirTime) {
    const OlderVersion rows[] = {
        {0, false, {}, 0, 0, 1, 0, 0, 0, 1},
        {1, true, {}, 0, 0, 1, 0, 0, 0, 1},  // 18 and 19 consumed, then overruled
        {2, true, {}, 0, 1, 1, 1, 0, 0, 1},
        {3, true, {13, 33}, 1, 1, 1, 1, 1, 0, 1},
        {4, true, {13, 33, 34, 35}, 1, 1, 1, 1, 1, 1, 1},
    };
    for (const OlderVersion& row : rows) {
        SCOPED_TRACE("version " + std::to_string(row.version));
        std::vector<int> stored{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17};
        if (row.has18And19) stored.insert(stored.end(), {18, 19});
        for (int id = 20; id <= 32; ++id) stored.push_back(id);
        stored.insert(stored.end(), row.tail.begin(), row.tail.end());
        std::vector<std::int32_t> values{row.version};
        for (int id : stored) values.push_back(id == 22 ? 2 : 1);

        CFootingOption option;
        option.Set(kFootLevel2SpanLimit, 1);  // must not survive a version without it
        const LeBytes bytes = Ints(values);
        test_support::LoadRecord(option, bytes);
        EXPECT_EQ(option.m_nVersion, 4);
        EXPECT_EQ(option.Get(kFootLevel1SpanLimit), row.o13);
        EXPECT_EQ(option.Get(kFootColumnLevel2Data), row.o17);
        EXPECT_EQ(option.Get(kFootKhcInput), row.o18);
        EXPECT_EQ(option.Get(kFootHgFormula), row.o19);
        EXPECT_EQ(option.Get(kFootLevel2SpanLimit), row.o33);
        EXPECT_EQ(option.Get(kFootFoundationReaction), row.o34);
        EXPECT_EQ(option.Get(kFootHorizontalReactionSplit), row.o35);
        EXPECT_EQ(option.Get(kFootLevel1RefersLevel2Bars), 1);
        EXPECT_EQ(option.Get(kFootLevel2EarthPressure), 2);
        EXPECT_EQ(option.Get(kFootSlabSsTimesCds), 1);
        test_support::ExpectEveryTruncationRefused<CFootingOption>(bytes);
    }
}

// A stored value outside an option's values, or an object version the program never wrote, is a
// damaged document; the record keeps what it held.
TEST(FootingOption, ValuesOutsideTheirRangeAreRefused) {
    struct Bad {
        int place;  // in the stream, 0 the version
        std::int32_t value;
    };
    // The version, then options 2, 4, 8, 16, 22, 22, 32 and 35.
    const Bad rows[] = {{0, 5}, {0, -1}, {3, 3}, {5, 2}, {9, 2}, {17, 3}, {23, 4}, {23, -1}, {32, 2}, {36, 2}};
    for (const Bad& row : rows) {
        SCOPED_TRACE("place " + std::to_string(row.place) + " value " + std::to_string(row.value));
        std::vector<std::int32_t> values(37, 0);
        values[0] = 4;
        values[static_cast<std::size_t>(row.place)] = row.value;
        CFootingOption option;
        option.Set(kFootDimensionInput, 2);
        const std::vector<std::uint8_t> before = StoreRecord(option);
        const LeBytes bytes = Ints(values);
        platform::Archive ar(bytes);
        try {
            option.Serialize(ar);
            ADD_FAILURE() << "accepted";
        } catch (const platform::ArchiveException& e) {
            EXPECT_EQ(e.cause(), ArchiveException::Cause::Generic);
        }
        EXPECT_EQ(StoreRecord(option), before);
    }
}

// The layout before file version 3.06, in stored order; -1 is the minimum-rebar rule of the
// general options.
const std::vector<int> kOldOrder{0,  1,  -1, 2,  3,  4,  9,  10, 12, 5,  6,  20, 25, 27, 30, 23, 22, 28,
                                 16, 29, 14, 15, 24, 21, 26, 31, 32, 8,  7,  11};

Options OldLayoutFixedValues() {
    Options fixed{};
    fixed[18] = 1;  // "入力する"
    fixed[35] = 1;  // by vertical reaction
    return fixed;
}

TEST(FootingOptionOldLayout, EveryPlaceFeedsItsOptionAndTheThirdTheGeneralOptions) {
    for (std::size_t place = 0; place < kOldOrder.size(); ++place) {
        SCOPED_TRACE("place " + std::to_string(place));
        std::vector<std::int32_t> values(kOldOrder.size(), 0);
        values[place] = 1;
        CFootingOption option;
        CTarvoOptionInfo general;
        general.m_nMinRebarRule = 3;
        platform::Archive ar(Ints(values));
        option.ReadOldFormat(ar, 305, 0, general);
        EXPECT_EQ(ar.Remaining(), 0u);
        Options expected = OldLayoutFixedValues();
        if (kOldOrder[place] >= 0) expected[static_cast<std::size_t>(kOldOrder[place])] = 1;
        EXPECT_EQ(OptionsOf(option), expected);
        EXPECT_EQ(general.m_nMinRebarRule, kOldOrder[place] < 0 ? 1 : 0);
        EXPECT_EQ(option.m_nVersion, 4);
    }
}

// Values that older file versions did not store, and the level-1 shear forces of documents before
// 3.04, which followed the pile-head forces of a pile foundation.
struct OldFile {
    int fileVersion;
    std::int32_t foundation;
    std::int32_t pileHeadForces;  // option 14 when stored
    std::size_t storedCount;
    std::int32_t o7, o11, o14, o15;
};

TEST(FootingOptionOldLayout, OlderFileVersionsTakeTheDefaultsOfTheirTime) {
    const OldFile rows[] = {
        {209, 1, 1, 20, 1, 1, 0, 1},  // options 14 and 15 not yet stored
        {299, 0, 1, 22, 1, 1, 1, 0},
        {303, 1, 1, 29, 0, 0, 1, 0},  // pile foundation taking all pile-head forces
        {303, 0, 1, 29, 0, 1, 1, 0},
        {303, 1, 0, 29, 0, 1, 0, 0},
        {304, 1, 1, 30, 0, 0, 1, 0},  // stored: 0
    };
    for (const OldFile& row : rows) {
        SCOPED_TRACE("file version " + std::to_string(row.fileVersion));
        std::vector<std::int32_t> values(row.storedCount, 0);
        if (row.storedCount > 20) values[20] = row.pileHeadForces;
        CFootingOption option;
        option.Set(kFootPassiveLeftOut, 1);
        option.Set(kFootSlabBarSource, 1);
        CTarvoOptionInfo general;
        platform::Archive ar(Ints(values));
        option.ReadOldFormat(ar, row.fileVersion, row.foundation, general);
        EXPECT_EQ(ar.Remaining(), 0u);
        EXPECT_EQ(option.Get(kFootShearSpanForces), row.o7);
        EXPECT_EQ(option.Get(kFootLevel1ShearForces), row.o11);
        EXPECT_EQ(option.Get(kFootPileHeadForces), row.o14);
        EXPECT_EQ(option.Get(kFootSameRowReaction), row.o15);
        EXPECT_EQ(option.Get(kFootPassiveLeftOut), 0);
        EXPECT_EQ(option.Get(kFootSlabBarSource), 0);
    }
}

TEST(FootingOptionOldLayout, DamagedValuesAreRefusedAndNothingIsTaken) {
    for (std::size_t place : {std::size_t{2}, std::size_t{3}, std::size_t{16}}) {  // rule, option 2, option 22
        SCOPED_TRACE(place);
        std::vector<std::int32_t> values(30, 0);
        values[place] = 5;
        CFootingOption option;
        CTarvoOptionInfo general;
        general.m_nMinRebarRule = 2;
        platform::Archive ar(Ints(values));
        EXPECT_THROW(option.ReadOldFormat(ar, 305, 0, general), ArchiveException);
        EXPECT_EQ(general.m_nMinRebarRule, 2);
        EXPECT_EQ(OptionsOf(option), kTableDefaults);
    }
    std::vector<std::int32_t> values(30, 0);
    for (std::size_t length = 0; length < values.size(); ++length) {
        CFootingOption option;
        CTarvoOptionInfo general;
        const LeBytes bytes = Ints(std::vector<std::int32_t>(values.begin(), values.begin() + length));
        platform::Archive ar(bytes);
        EXPECT_THROW(option.ReadOldFormat(ar, 305, 0, general), ArchiveException) << length;
    }
}

// What the document's reader does around the options: the layout by file version, option 17
// before 4.01, and option 35 by the edition before 4.06.
TEST(FootingOptionFileVersion, LayoutAndRepairsFollowTheFileVersion) {
    test_support::GlobalsScope restore;
    std::vector<std::int32_t> current(37, 1);
    current[0] = 3;  // object version 3: options 34 and 35 not stored
    current.resize(35);
    struct Row {
        int fileVersion, edition;
        std::int32_t o17, o35;
    };
    for (const Row& row : {Row{400, 4, 0, 1}, Row{401, 3, 1, 0}, Row{405, 4, 1, 1}, Row{406, 3, 1, 1}}) {
        SCOPED_TRACE(row.fileVersion);
        g_CodeEdition = row.edition;
        CFootingOption option;
        CTarvoOptionInfo general;
        platform::Archive ar(Ints(current));
        option.SerializeForFileVersion(ar, row.fileVersion, 0, general);
        EXPECT_EQ(ar.Remaining(), 0u);
        EXPECT_EQ(option.Get(kFootHorizontalReactionSplit), 1);  // object version 3
        option.RepairAfterLoad(row.fileVersion);
        EXPECT_EQ(option.Get(kFootColumnLevel2Data), row.o17);
        EXPECT_EQ(option.Get(kFootHorizontalReactionSplit), row.o35);
    }
    CFootingOption old;
    CTarvoOptionInfo general;
    platform::Archive ar(Ints(std::vector<std::int32_t>(30, 1)));
    old.SerializeForFileVersion(ar, 305, 0, general);
    EXPECT_EQ(ar.Remaining(), 0u);
    EXPECT_EQ(general.m_nMinRebarRule, 1);

    platform::Archive out;
    CFootingOption fresh;
    fresh.SerializeForFileVersion(out, 305, 0, general);
    EXPECT_EQ(out.Bytes(), StoreRecord(fresh));
}

TEST(FootingOption, LevelTwoValueTexts) {
    EXPECT_STREQ(GetLV2EarthPressureName(3), "別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる");
    EXPECT_STREQ(GetLV2EarthPressureName(1), "常時土圧(ﾚﾍﾞﾙ1地震時)");
    EXPECT_STREQ(GetLV2FormulaName(1), "式-2(水平震度含む)");
    EXPECT_STREQ(GetAutoOrInputName(0), "自動設定");
    EXPECT_STREQ(GetReactionSplitName(1), "鉛直反力比で計算");
    for (int bad : {-1, 2}) {
        EXPECT_STREQ(GetLV2FormulaName(bad), "");
        EXPECT_STREQ(GetAutoOrInputName(bad), "");
        EXPECT_STREQ(GetReactionSplitName(bad), "");
    }
    EXPECT_STREQ(GetLV2EarthPressureName(4), "");
}

TEST(FootingOptionModelRoot, OptionsReachTheFootingMember) {
    CTarvoPCalc model;
    const CRcMember& member = model.GetFootingMember();
    EXPECT_EQ(member.m_nMinRebarRange, 1);  // checked as a beam member
    EXPECT_EQ(member.m_material.m_nEnvironment, 0);

    CTarvoOptionInfo general;
    model.GetOptionInfo(general);
    general.m_nMinRebarRule = 3;
    model.SetOptionInfo(general);
    CFootingOption option;
    model.GetFootingOption(option);
    option.Set(kFootMemberEnvironment, 1);
    option.Set(kFootCoverReference, 1);
    option.Set(kFootLevel2EarthPressure, 3);
    model.SetFootingOption(option);

    EXPECT_EQ(member.m_material.m_nEnvironment, 1);
    EXPECT_EQ(member.m_material.m_nRebarCheckPosition, 1);
    EXPECT_EQ(member.m_material.m_nMinRebarStandard, 3);
    EXPECT_EQ(member.m_nMinRebarRange, 1);
    CFootingOption back;
    model.GetFootingOption(back);
    EXPECT_EQ(StoreRecord(back), StoreRecord(option));
}

TEST(FootingOptionModelRoot, APileFoundationAlwaysConsidersTheGroundReaction) {
    struct Row {
        std::int32_t foundation, option6, considers;
    };
    for (const Row& row : {Row{0, 1, 1}, Row{0, 0, 0}, Row{1, 0, 1}, Row{1, 1, 1}}) {
        CTarvoPCalc model;
        model.SetFoundationType(row.foundation);
        CFootingOption option;
        option.Set(kFootGroundReaction, row.option6);
        model.SetFootingOption(option);
        EXPECT_EQ(model.ConsidersGroundReaction(), row.considers) << row.foundation << row.option6;
    }
}

// The pier's order of the shared option list: every option once, and each index takes the values
// its sheet offers (four for the level-2 earth pressure, three for the member dimensions, the upper
// tension width and the level-2 inertia direction, the rest flags or two-way choices).
TEST(FootingOption, EachIndexTakesTheValuesOfItsSharedOption) {
    const std::pair<FootingOptionId, std::int32_t> wider[] = {
        {kFootDimensionInput, 3}, {kFootUpperTensionWidth, 3}, {kFootLevel2InertiaDirection, 3},
        {kFootLevel2EarthPressure, 4}};
    for (std::size_t i = 0; i < kFootingOptionCount; ++i) {
        const auto id = static_cast<FootingOptionId>(i);
        std::int32_t expected = 2;
        for (const auto& [wideId, count] : wider)
            if (wideId == id) expected = count;
        EXPECT_EQ(CFootingOption::ValueCount(id), expected) << "option " << i;
        EXPECT_NE(kFootingNumbering[i], footing_options::Option::None) << "option " << i << " names no shared option";
        EXPECT_EQ(footing_options::IndexOf(kFootingNumbering, kFootingNumbering[i]), i)
            << "option " << i << " names a shared option another index names too";
    }
}

}  // namespace
}  // namespace pier
