#include "common/model/text/text_format.h"

#include "platform/core/cp932.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

struct FormatCase {
    const char* format;
    double value;
    const char* expected;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, PrintsLikeTheReports) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.format, c.value), c.expected) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatNumberTest,
    testing::Values(FormatCase{"%10.2f", 1234.5, "   1234.50"}, FormatCase{"%10.3f", -0.0625, "    -0.062"},
                    FormatCase{"%.0f", 2.5, "2"},
                    // Exponents take three digits, and the field width counts them.
                    FormatCase{"%.2e", 200000.0, "2.00e+005"}, FormatCase{"%10.2e", 200000.0, " 2.00e+005"},
                    FormatCase{"%-11.2e", 200000.0, "2.00e+005  "}, FormatCase{"%012.2e", -200000.0, "-002.00e+005"},
                    FormatCase{"%+.3E", 1.5e-7, "+1.500E-007"}, FormatCase{"%g", 1e20, "1e+020"},
                    FormatCase{"%g", 0.5, "0.5"}, FormatCase{"%.3e", 1e300, "1.000e+300"},
                    // A value no field holds fills the field with asterisks: never "inf", "nan" or
                    // hundreds of digits (1.8e308 yen, 1e300 m read from a damaged document).
                    FormatCase{"%8.1f", INFINITY, "********"}, FormatCase{"%10.3f", -INFINITY, "**********"},
                    FormatCase{"%10.3f", NAN, "**********"}, FormatCase{"%10.3f", 1e300, "**********"},
                    FormatCase{"%20.0f", 1.7e308, "********************"}, FormatCase{"%.0f", -1e16, "***"},
                    FormatCase{"m=%6.2f m", 2e15, "m=****** m"}, FormatCase{"%.3e", INFINITY, "***"},
                    // Up to 1e15 a fixed number prints whole; an exponent form holds any finite value.
                    FormatCase{"%.0f", 1e15, "1000000000000000"}, FormatCase{"%.3e", -1e300, "-1.000e+300"},
                    // Literal text around the conversion, with a percent sign.
                    FormatCase{"%6.1f%%", 12.34, "  12.3%"}, FormatCase{"x=%lf kN", 1.5, "x=1.500000 kN"}));

// A value that rounds to zero at the printed precision prints as zero, never with a minus sign:
// both programs' reports print every table value through this one function ("杭反力 M -0.0" was
// printed for a pile reaction's moment of −0.03 kN·m and for −(0.0 × 4)). A value that does not
// round to zero keeps its sign.
TEST(FormatNumber, AValueThatRoundsToZeroPrintsWithoutASign) {
    const FormatCase cases[] = {
        {"%10.1f", -0.03, "       0.0"},    // a pile reaction's moment of −0.03 kN·m
        {"%.1f", -0.0, "0.0"},             // −(0.0 × 4), a negative zero
        {"%10.3f", -0.0004, "     0.000"},  // a stress
        {"%.0f", -0.4, "0"},
        {"%+.1f", -0.01, "+0.0"},          // an asked-for sign is the positive one
        {"%.2e", -0.0, "0.00e+000"},
        {"%g", -0.0, "0"},
        {"%010.2f", -0.001, "0000000.00"},
        // Not zero at the precision: the sign stays.
        {"%.1f", -0.06, "-0.1"},
        {"%10.3f", -0.0625, "    -0.062"},
        {"%.2e", -1.0e-300, "-1.00e-300"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatNumber(c.format, c.value), c.expected)
            << c.format << " of " << c.value << ": a value that rounds to zero prints \"-0\"-like, or a sign is lost";
    EXPECT_EQ(FormatNumberTrimmed("%10.1f", -0.03), "0.0");
}

TEST(FormatNumber, RejectsFormatsThatDoNotPrintOneDouble) {
    for (const char* format : {"%d", "%s", "%f %f", "no conversion", "%*f", "%Lf", "%", "%.f%"}) {
        EXPECT_THROW(FormatNumber(format, 1.0), std::invalid_argument) << format;
    }
    EXPECT_THROW(FormatNumber(nullptr, 1.0), std::invalid_argument);
}

// The toolkit sets the user's locale at start-up; a decimal comma must never reach a report.
TEST(FormatNumber, IgnoresTheProcessLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    bool switched = false;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    }
    ASSERT_TRUE(switched) << "no locale with a decimal comma: tools/install-deps.sh generates de_DE.UTF-8";
    const std::string text = FormatNumber("%.2f", 1.5);
    const std::string amount = FormatWithThousands(1234.0);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "1.50");
    EXPECT_EQ(amount, "1,234");
}

struct AmountCase {
    double amount;
    const char* expected;
};

class FormatWithThousandsTest : public testing::TestWithParam<AmountCase> {};

TEST_P(FormatWithThousandsTest, GroupsDigitsByThree) {
    EXPECT_EQ(FormatWithThousands(GetParam().amount), GetParam().expected) << GetParam().amount;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatWithThousandsTest,
    testing::Values(AmountCase{1234567.4, "1,234,567"}, AmountCase{999.0, "999"}, AmountCase{0.0, "0"},
                    AmountCase{1000.0, "1,000"}, AmountCase{123456.0, "123,456"},
                    AmountCase{999.5, "1,000"},  // "%10.0f" rounds 999.5 to the even 1000
                    AmountCase{2.5, "2"}, AmountCase{1e15, "1,000,000,000,000,000"},
                    // Negatives keep the sign in front of the first group, never "-,123,456".
                    AmountCase{-123456.0, "-123,456"}, AmountCase{-1234.0, "-1,234"}, AmountCase{-0.4, "0"},
                    // No amount beyond a double's whole digits, nor one that is not finite.
                    AmountCase{1.7e308, "**********"}, AmountCase{-2e15, "**********"}, AmountCase{INFINITY, "**********"},
                    AmountCase{NAN, "**********"}));

TEST(ToFullWidthText, ConvertsPageNumbersAndDates) {
    EXPECT_EQ(ToFullWidthText("12"), "１２");
    EXPECT_EQ(ToFullWidthText("平成14年3月"), "平成１４年３月");
    EXPECT_EQ(ToFullWidthText("- 3 -"), "－　３　－");
    EXPECT_EQ(ToFullWidthText("Az"), "Ａｚ");
}

TEST(ToFullWidthText, ConvertsHalfWidthKatakanaWithoutCombiningSoundMarks) {
    EXPECT_EQ(ToFullWidthText("ｶ"), "カ");
    EXPECT_EQ(ToFullWidthText("ﾃﾞｰﾀ"), "テ゛ータ");
    EXPECT_EQ(ToFullWidthText("ﾎﾟ"), "ホ゜");
    EXPECT_EQ(ToFullWidthText("｡｢｣､･ｦｧﾝ"), "。「」、・ヲァン");
}

TEST(ToFullWidthText, LeavesTwoByteAndControlCharactersAlone) {
    EXPECT_EQ(ToFullWidthText("鉄筋ⅠＡ"), "鉄筋ⅠＡ");
    EXPECT_EQ(ToFullWidthText("\t\n\r\x7f"), "\t\n\r\x7f");
    EXPECT_EQ(ToFullWidthText(""), "");
    // A broken UTF-8 sequence is copied byte for byte.
    EXPECT_EQ(ToFullWidthText("\xEF\xBD"), "\xEF\xBD");
}

// Every full-width form must be a two-byte character of JIS X 0208 (lead byte 0x81..0x84): a text
// that reaches a document or a Shift-JIS printer driver must not turn into '?' or an IBM extension.
TEST(ToFullWidthText, EveryResultIsATwoByteJisCharacter) {
    std::string oneByte;
    for (char c = ' '; c <= '~'; ++c) oneByte += c;
    for (char32_t k = 0xFF61; k <= 0xFF9F; ++k) {
        oneByte += static_cast<char>(0xEF);
        oneByte += static_cast<char>(k <= 0xFF7F ? 0xBD : 0xBE);
        oneByte += static_cast<char>(0x80 | (k & 0x3F));
    }
    const std::string sjis = platform::Utf8ToCp932(oneByte);
    ASSERT_EQ(sjis.size(), (0x7E - 0x20 + 1) + (0xFF9F - 0xFF61 + 1));  // all one-byte characters

    const std::string fullWidth = platform::Utf8ToCp932(ToFullWidthText(oneByte));
    ASSERT_EQ(fullWidth.size(), 2 * sjis.size());
    for (std::size_t i = 0; i < fullWidth.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(fullWidth[i]);
        EXPECT_TRUE(lead >= 0x81 && lead <= 0x84) << "for one-byte character 0x" << std::hex
                                                  << int(static_cast<unsigned char>(sjis[i / 2]));
    }
    EXPECT_EQ(ToFullWidthText("\"'\\~"), "”’＼～");
}

}  // namespace
