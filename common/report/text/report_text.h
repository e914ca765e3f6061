#pragma once
// Small text helpers of the report writers: printf-style formatting of report lines ("%d-%d .%s"),
// and walking a text character by character. Texts are UTF-8; a character is one code point, so a
// double-byte character of the code page is never split, and a half-width one counts as one.

#include <string>
#include <string_view>
#include <vector>

namespace report {

// The printf format with its arguments, in the "C" locale's digits (integers and texts only: the
// report's numbers with decimals go through FormatNumber, text_format.h).
[[gnu::format(printf, 1, 2)]] std::string FormatText(const char* format, ...);

// Bytes of the character that starts at `offset` (1 at the end of a broken sequence, 0 at the end).
std::size_t CharLength(std::string_view text, std::size_t offset);

// The characters of the text, each as its own text.
std::vector<std::string_view> SplitChars(std::string_view text);

}  // namespace report
