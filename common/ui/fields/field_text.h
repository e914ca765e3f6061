#pragma once
// How a number field's text becomes a value and a value its text, and the byte limit of text fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fields {

// The value of a field's text as the C library's atof reads it in the "C" locale whatever the
// toolkit's locale: leading blanks skipped, then the longest number at the start; text that does
// not start with a number reads 0 ("abc" gives 0, "12abc" gives 12, " 1e3" gives 1000).
double ReadNumberText(std::string_view text);

// The same as an integer (atoi): digits after an optional sign, 0 when there are none; values
// beyond the int range stop at its ends.
std::int32_t ReadIntegerText(std::string_view text);

// A double truncated toward zero into the int range (NaN gives the smallest int, so that any
// check against a lower bound refuses it).
std::int32_t TruncateToInt(double value);

// The value in the field's display format ("%10.2f"), leading blanks trimmed.
std::string NumberText(const std::string& format, double value);

// Length limits of text fields count the bytes of the text's CP932 form: a full-width character
// counts two, a half-width katakana one.
bool FitsByteLimit(std::string_view utf8, std::size_t limitBytes);
// The longest start of the text that fits the limit, never cutting a character.
std::string ClipToByteLimit(std::string_view utf8, std::size_t limitBytes);
// What a limited edit keeps when its text went from `before` to `after` (typed or pasted): what was
// inserted, cut to the room the limit leaves, so the text never grows past it.
std::string LimitTypedText(std::string_view before, std::string_view after, std::size_t limitBytes);

}  // namespace fields
