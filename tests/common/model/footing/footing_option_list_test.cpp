#include "common/model/footing/footing_option_list.h"

#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using footing_options::Option;

// The values each option takes, from the texts the option sheets offer.
struct OptionValues {
    Option option;
    const char* name;
    std::int32_t count;
};

const OptionValues kOptionValues[] = {
    {Option::MemberEnvironment, "気中部材 / 水中部材", 2},
    {Option::CoverReference, "最外縁鉄筋位置 / 鉄筋図心位置", 2},
    {Option::MinRebarRule, "the five minimum-rebar rules", 5},
    {Option::MemberDimensions, "自動設定 / 部材高のみ入力 / 全て入力", 3},
    {Option::UpperTensionWidth, "upper tension: width only / + effective depth / whole footing", 3},
    {Option::LowerTensionWidth, "lower tension: width + 2 d / whole footing", 2},
    {Option::Level2InertiaDirection, "inertia: all / towards the position / as the case", 3},
    {Option::Level2EarthPressure, "level-2 earth pressure: none / normal / seismic / separate data", 4},
    {Option::PassiveLeftOut, "passive earth pressure (flag)", 2},
    {Option::HgFormula, "式-1 / 式-2", 2},
    {Option::HorizontalReactionSplit, "by width / by vertical reaction", 2},
    {Option::None, "no option", 0},
};

TEST(FootingOptionList, EachOptionTakesTheValuesItsSheetOffers) {
    for (const OptionValues& row : kOptionValues)
        EXPECT_EQ(footing_options::ValueCount(row.option), row.count) << row.name;
}

// A small program order: index 0 unused, then three options in an order of its own.
constexpr std::size_t kSlots = 4;
constexpr footing_options::Numbering<kSlots> kSmallOrder = footing_options::NumberingOf<kSlots>(
    {{3, Option::MemberEnvironment}, {1, Option::Level2EarthPressure}, {2, Option::MemberDimensions}});

TEST(FootingOptionList, AProgramsOrderPutsEachOptionAtItsOwnIndex) {
    static_assert(footing_options::IndexOf(kSmallOrder, Option::MemberEnvironment) == 3);
    static_assert(footing_options::IndexOf(kSmallOrder, Option::Level2EarthPressure) == 1);
    static_assert(footing_options::IndexOf(kSmallOrder, Option::HgFormula) == kSlots);  // not in this program
    EXPECT_EQ(kSmallOrder[0], Option::None);
    const std::array<std::int32_t, kSlots> counts = footing_options::ValueCounts(kSmallOrder);
    const std::array<std::int32_t, kSlots> expected{0, 4, 3, 2};
    EXPECT_EQ(counts, expected) << "the value counts do not follow the program's order";
}

TEST(FootingOptionList, AValueOutsideItsOptionIsRefusedByItsIndex) {
    struct Case {
        std::array<std::int32_t, kSlots> values;
        const char* refusal;  // the archive's message, or null when accepted
    };
    const Case cases[] = {
        {{99, 3, 2, 1}, nullptr},  // index 0 holds no option: not looked at; every value at its largest
        {{0, 4, 0, 0}, "footing option 1 holds 4"},
        {{0, 0, 3, 0}, "footing option 2 holds 3"},
        {{0, 0, 0, 2}, "footing option 3 holds 2"},
        {{0, 0, 0, -1}, "footing option 3 holds -1"},
    };
    for (const Case& c : cases) {
        if (c.refusal == nullptr) {
            EXPECT_NO_THROW(footing_options::CheckValues(c.values, kSmallOrder, "footing option"));
            continue;
        }
        try {
            footing_options::CheckValues(c.values, kSmallOrder, "footing option");
            ADD_FAILURE() << "accepted where the message would be: " << c.refusal;
        } catch (const platform::ArchiveException& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}

// Stands in for an archive: what Transfer was handed, in order; loading gives each a number in turn.
struct RecordingArchive {
    bool loading = false;
    std::int32_t next = 100;
    std::vector<std::int32_t> stored;
    void Transfer(std::int32_t& value) {
        if (loading)
            value = next++;
        else
            stored.push_back(value);
    }
};

struct SmallRecord {
    std::array<std::int32_t, 4> values{10, 11, 12, 13};
    void Set(int index, std::int32_t value) { values[static_cast<std::size_t>(index)] = value; }
};

TEST(FootingOptionList, AStoredRunGoesInTheOrderGivenNotTheArraysOrder) {
    SmallRecord record;
    RecordingArchive storing;
    footing_options::TransferEach(storing, record.values, {3, 0, 2});
    EXPECT_EQ(storing.stored, (std::vector<std::int32_t>{13, 10, 12})) << "the run must store options 3, 0, 2 in that order";

    RecordingArchive loading;
    loading.loading = true;
    footing_options::TransferEach(loading, record.values, {3, 0, 2});
    EXPECT_EQ(record.values, (std::array<std::int32_t, 4>{101, 11, 102, 100}))
        << "the first value read belongs to option 3, the second to 0, the third to 2; 1 keeps its own";

    footing_options::SetEach(record, {1, 2}, 7);
    EXPECT_EQ(record.values, (std::array<std::int32_t, 4>{101, 7, 7, 100})) << "only options 1 and 2 are set";
}

}  // namespace
