#include "common/model/footing/footing_option_list.h"

#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
