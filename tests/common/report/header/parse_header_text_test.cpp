/*
 * Feeds header and footer texts with $ codes to ParseHeaderText and compares the resulting runs,
 * each a string with the flag that $U and $u toggle. The chapter and document values come from the
 * format's Run(), so they must be set before parsing, while date and time come from the clock
 * passed in. A run ends only where the flag changes, and an empty stretch gives no run.
 */
#include "common/report/format/print_form_info.h"
#include "common/report/header/print_element.h"

#include <gtest/gtest.h>

namespace {

using Runs = std::vector<CPrintElement>;

struct HeaderCase {
    const char* text;
    int chapterNumber;
    bool numbering;
    Runs runs;
};

class ParseHeaderText : public testing::TestWithParam<HeaderCase> {};

// tm counts years from 1900 and months from 0.
std::tm FixedClock() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;  // March
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    return t;
}

TEST_P(ParseHeaderText, GivesTheRuns) {
    CPrintFormInfo format;
    format.m_bChapterNumbering = GetParam().numbering;
    format.Run().chapterNumber = GetParam().chapterNumber;
    format.Run().chapterName = "安定計算";
    format.Run().documentPath = "/home/a/橋脚.zwd";
    format.Run().documentTitle = "橋脚.zwd";
    CPrintElementRoot root;
    // This earlier run must be gone afterwards, as parsing replaces the contents of the root.
    root.Add(CPrintElement("old", false));
    format.ParseHeaderText(GetParam().text, root, FixedClock());
    EXPECT_EQ(root.Runs(), GetParam().runs);
}

// $N prints full-width digits and $n plain ones; with numbering off or a number below 1, two
// blanks keep the place. An unknown code disappears with its whole character.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseHeaderText,
    testing::Values(HeaderCase{"a$$b", 1, true, {{"a$b", false}}},
                    HeaderCase{"第$N章", 0, true, {{"第  章", false}}},
                    HeaderCase{"第$N章", 12, false, {{"第  章", false}}},
                    HeaderCase{"第$N章", 12, true, {{"第１２章", false}}},
                    HeaderCase{"$n", 12, true, {{"12", false}}},
                    HeaderCase{"$n", -3, true, {{"  ", false}}},
                    HeaderCase{"x$Qy$", 1, true, {{"xy", false}}},
                    HeaderCase{"x$あy", 1, true, {{"xy", false}}},
                    HeaderCase{"$U$U", 1, true, {}},
                    HeaderCase{"", 1, true, {}},
                    HeaderCase{"a$Ub", 1, true, {{"a", false}, {"b", true}}},
                    HeaderCase{"$uabc$uxyz", 1, true, {{"abc", true}, {"xyz", false}}},
                    HeaderCase{"$D $t", 1, true, {{"2026/03/07 09:05:03", false}}},
                    HeaderCase{"$F|$f|$s|$S", 1, true,
                               {{"/home/a/橋脚.zwd|橋脚.zwd|安定計算|安定計算", false}}}));

// The blanks keep the widths of a real date and time, ten and eight characters.
TEST(ParseHeaderText, WithoutAClockTheDateAndTimeAreBlanks) {
    CPrintFormInfo format;
    CPrintElementRoot root;
    format.ParseHeaderText("$d|$T", root, std::nullopt);
    ASSERT_EQ(root.Runs().size(), 1u);
    EXPECT_EQ(root.Runs()[0].m_strText, "    -  -  |  :  :  ");
}

}  // namespace
