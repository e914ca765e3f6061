/*
 * Checks how a formula line with tags such as @RU[m][3] is split into parts, each a text with its
 * kind. A table of cases covers the parser, and the tests after it cover the plain text joined
 * back from the parts, the tag search the parser's rules rest on, and the measure of an empty
 * line.
 */
#include "common/graphics/surface/recording_surface.h"
#include "common/report/markup/exp_format.h"

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<CExpElement>;
constexpr int P = CExpElement::kPlain, U = CExpElement::kRaised, D = CExpElement::kLowered,
              X = CExpElement::kCross, O = CExpElement::kOverlined;

// Each expected part is given as its text, then its kind.
struct ParseCase {
    const char* text;
    Parts parts;
};

class ExpFormatParse : public testing::TestWithParam<ParseCase> {};

TEST_P(ExpFormatParse, SplitsIntoParts) {
    const CExpFormat format(GetParam().text);
    EXPECT_EQ(format.Elements(), GetParam().parts);
}

// The first bracket joins the plain text before it, so "a@OL[x][y]b" starts with "ax". A line that
// ends in a tag still closes with an empty plain part.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpFormatParse,
    testing::Values(
        ParseCase{"@RD[d][o]", {{"d", P}, {"o", D}, {"", P}}},
        ParseCase{"@RD[θ][o]=@RU[tan][-1]@RD[ｋ][h]",
                  {{"θ", P}, {"o", D}, {"=tan", P}, {"-1", U}, {"ｋ", P}, {"h", D}, {"", P}}},
        // The empty first bracket makes no part.
        ParseCase{"@MM[][*]", {{"*", X}, {"", P}}},
        ParseCase{"a@OL[x][y]b", {{"ax", P}, {"y", O}, {"b", P}}},
        ParseCase{"kN/@RU[m][3]", {{"kN/m", P}, {"3", U}, {"", P}}},
        ParseCase{"", {{"", P}}},
        ParseCase{"a@b", {{"a@b", P}}},
        ParseCase{"@XY[a][b]", {{"@XY[a][b]", P}}},
        // Not closed: the '@' and the first letter stay as a part, the search goes on behind them.
        ParseCase{"@RU[m", {{"@R", P}, {"U[m", P}}},
        ParseCase{"@RU[m][3", {{"@R", P}, {"U[m][3", P}}},
        // A final '@' with fewer than three characters after it is no tag.
        ParseCase{"x@RU", {{"x@RU", P}}},
        ParseCase{"x@", {{"x@", P}}}));

TEST(ExpFormat, PlainTextKeepsUnclosedTagsAndGivesACrossAsStar) {
    EXPECT_EQ(CExpFormat("@MM[][*]").GetPlainText(), "*");
    EXPECT_EQ(CExpFormat("@RD[θ][o]=@RU[tan][-1]").GetPlainText(), "θo=tan-1");
    EXPECT_EQ(CExpFormat("@RU[m][3").GetPlainText(), "@RU[m][3");
    int kind = 0;
    // The search returns the index of the '@' and sets the kind; without the "[" only two
    // characters follow, and the result is -1.
    EXPECT_EQ(CExpFormat::FindNextTag("ab@OL[", kind), 2);
    EXPECT_EQ(kind, CExpElement::kOverlined);
    EXPECT_EQ(CExpFormat::FindNextTag("ab@OL", kind), -1);
}

TEST(ExpFormat, AnEmptyTextMeasuresNothing) {
    graphics::RecordingSurface surface;
    EXPECT_EQ(CExpFormat("").Measure(surface, "ＭＳ 明朝", 100).width, 0);
}

}  // namespace
