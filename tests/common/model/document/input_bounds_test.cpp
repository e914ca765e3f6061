// What the dialogs accept of the values a document stores: each bound taken or refused as its field
// says, a NaN never, and the one message that names every value outside — the dimensions under
// their common range, any other value with its own — and says what follows.

#include "common/model/document/input_bounds.h"

#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using input_bounds::BoundedValue;
using input_bounds::Range;
using input_bounds::When;

TEST(InputBounds, EachBoundIsTakenOrRefusedAsTheFieldSays) {
    const Range closed{0.0, 100.0, false, false};
    const Range aboveZero{0.0, 100.0, true, false};
    const Range belowTop{0.0, 100.0, false, true};
    const struct {
        const Range& range;
        double value;
        bool holds;
    } cases[] = {
        {closed, 0.0, true},     {closed, 100.0, true},     {closed, -1e-12, false}, {closed, 100.0000001, false},
        {aboveZero, 0.0, false}, {aboveZero, 1e-300, true}, {aboveZero, 100.0, true}, {belowTop, 100.0, false},
        {belowTop, 0.0, true},   {closed, NAN, false},      {closed, INFINITY, false}, {closed, 1e300, false},
        // A dimension below 0 is left to the shape checks, which name it in their own words.
        {input_bounds::kDimension, -1.0, true}, {input_bounds::kDimension, NAN, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.range.Holds(c.value), c.holds)
            << c.value << " in [" << c.range.lower << (c.range.lowerOpen ? " open" : "") << ", " << c.range.upper
            << (c.range.upperOpen ? " open" : "") << "]";
    EXPECT_TRUE(input_bounds::kDimension.Holds(1000.0));
    EXPECT_FALSE(input_bounds::kDimension.Holds(1000.001));
}

TEST(InputBounds, TheMessageNamesEveryValueOutsideAndWhatFollows) {
    const BoundedValue width{"段差直角方向底版幅 LF", 1e300};
    const BoundedValue height{"柱高 H", 1500.0};
    const BoundedValue price{"単価 ｺﾝｸﾘｰﾄ 梁部", 1.7e308, Range{0.0, 10000000.0, false, false}, "円"};
    const BoundedValue diameter{"杭径 D", -2.0, Range{0.0, 100.0, true, false}, "m"};
    const BoundedValue slope{"掘削勾配(1:n) ｎ", 1001.0, Range{0.0, 1000.0, false, false}, ""};
    const BoundedValue fine{"柱高 H", 8.0};
    const struct {
        std::vector<BoundedValue> all;
        When when;
        std::string message;
    } cases[] = {
        {{fine, width, height}, When::Opening,
         "次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。\n"
         "段差直角方向底版幅 LF = 1.000e+300 m\n柱高 H = 1.500e+003 m\n寸法を修正するまで計算はできません。"},
        {{price, fine, diameter, slope}, When::Calculating,
         "次の値が入力できる範囲の外にあります。\n"
         "単価 ｺﾝｸﾘｰﾄ 梁部 = 1.700e+308 円 (0 以上 10000000 以下)\n"
         "杭径 D = -2.000e+000 m (0 より大きく 100 以下)\n"
         "掘削勾配(1:n) ｎ = 1.001e+003 (0 以上 1000 以下)\n値を修正してから計算してください。"},
        {{price, width}, When::Printing,
         "次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。\n"
         "段差直角方向底版幅 LF = 1.000e+300 m\n"
         "次の値が入力できる範囲の外にあります。\n"
         "単価 ｺﾝｸﾘｰﾄ 梁部 = 1.700e+308 円 (0 以上 10000000 以下)\n寸法と値を修正してから印刷してください。"},
    };
    for (const auto& c : cases) {
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        EXPECT_FALSE(input_bounds::CheckWithinDialogs(c.all, c.when));
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.message);
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
        EXPECT_FALSE(input_bounds::WithinDialogs(c.all));
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    EXPECT_TRUE(input_bounds::CheckWithinDialogs({fine, BoundedValue{"単価", 0.0, Range{0.0, 1.0}, "円"}}, When::Opening));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(InputBounds, AValueJustBeyondItsBoundIsShownWithTheFiguresThatTellItFromTheBound) {
    // Four figures would print 30001 as 3.000e+004, which reads as the bound 30000 that it exceeds.
    const struct {
        BoundedValue value;
        std::string line;
    } cases[] = {
        {{"本数", 30001.0, Range{0.0, 30000.0, false, false}, ""}, "本数 = 30001 (0 以上 30000 以下)"},
        {{"ｈ", 100.0000001, Range{0.0, 100.0, false, false}, "m"}, "ｈ = 100.0000001 m (0 以上 100 以下)"},
        {{"ｑ", 10.00004, Range{0.0, 10.0, false, false}, "kN/m2"}, "ｑ = 10.00004 kN/m2 (0 以上 10 以下)"},
        {{"δ", 90.00001, Range{0.0, 90.0, false, true}, "度"}, "δ = 90.00001 度 (0 以上 90 より小)"},
        // Far beyond its bound a value keeps four figures.
        {{"単価", 1.7976931348623157e308, Range{0.0, 1e7, false, false}, "円"}, "単価 = 1.798e+308 円 (0 以上 10000000 以下)"},
        {{"Ｒ", 2e7, Range{-1e7, 1e7, false, false}, "kN"}, "Ｒ = 2.000e+007 kN (-10000000 以上 10000000 以下)"},
    };
    for (const auto& c : cases) {
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        EXPECT_FALSE(input_bounds::CheckWithinDialogs({c.value}, When::Opening));
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_NE(messages.Shown()[0].text.find("\n" + c.line + "\n"), std::string::npos)
            << "the value is not shown so that it differs from its bound: " << messages.Shown()[0].text;
    }
}

}  // namespace
