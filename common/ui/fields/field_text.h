#pragma once
// How a number field's text becomes a value and a value its text, and the byte limit of text fields.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fields {

// The one reading of a number typed into a field, grid cell or page, in the "C" locale whatever the
// toolkit's locale. Blanks around the number are dropped; full-width digits, signs, decimal point
// and exponent letter (what a Japanese input method types: "１２３", "－１．５") read as the
// half-width ones. The text must then be wholly one decimal number: an optional sign, digits with
// at most one decimal point, and an optional exponent. Nothing is read (nullopt) from an empty
// text, "1,5", "12abc", hex ("0x1p4"), "inf" or "nan", nor when the number is too large for a
// double or so small that it would read as 0 or lose its digits ("1e-400"). "-0" reads as 0.
std::optional<double> ParseNumberText(std::string_view text);

// ParseNumberText, with NaN for a text that is not a number, so that every range check refuses it.
double ReadNumberText(std::string_view text);

// The number of a count or a 1-based number field: the number read as above, truncated toward zero
// and held to the int range ("2.7" gives 2). Nothing is read from a text that is not a number.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);
// ParseIntegerText, with the smallest int for a text that is not a number, so that any check against
// a lower bound refuses it.
std::int32_t ReadIntegerText(std::string_view text);

// A double truncated toward zero into the int range (NaN gives the smallest int, so that any
// check against a lower bound refuses it).
std::int32_t TruncateToInt(double value);

// The value in the field's display format ("%10.2f"), leading blanks trimmed.
std::string NumberText(const std::string& format, double value);

// The most decimals a number field shows (for an exponent format: digits after the point).
inline constexpr int kWidestFieldDecimals = 6;
// The text a number field shows for the value it holds: NumberText in the field's format, with more
// decimals where the value has more, so that the engineer sees what is stored: 12.5 in "%10.0f"
// shows "12.5", not "12"; 600 shows "600"; 0.123456 in "%10.3f" shows "0.123456". The decimals grow
// one at a time, up to kWidestFieldDecimals, until the text reads back as the value to the 15
// significant digits a double holds. A value that six decimals do not give back (a ratio the program
// worked out, 25/3) shows six, its trailing zeros dropped down to the format's own decimals.
std::string FieldValueText(const std::string& format, double value);

// Length limits of text fields count the bytes of the text's CP932 form: a full-width character
// counts two, a half-width katakana one.
bool FitsByteLimit(std::string_view utf8, std::size_t limitBytes);
// The longest start of the text that fits the limit, never cutting a character.
std::string ClipToByteLimit(std::string_view utf8, std::size_t limitBytes);
// What a limited edit keeps when its text went from `before` to `after` (typed or pasted): what was
// inserted, cut to the room the limit leaves, so the text never grows past it; `before` whole when
// the insertion holds a character that Shift-JIS cannot hold (UnstorableCharactersMessage).
std::string LimitTypedText(std::string_view before, std::string_view after, std::size_t limitBytes);

// Every text a document stores is kept in Shift-JIS (CP932). The message a text field shows when the
// typed text holds characters that code page cannot hold, naming each of them once:
// 次の文字は保存できないため入力できません: 「é」「𠮷」
// Empty when the text is stored as typed. The field keeps its previous text.
std::string UnstorableCharactersMessage(std::string_view utf8);
// True when the text holds only characters a document stores as typed; else shows that message (a
// warning) and gives false: what a field's OK asks before it takes a text.
bool CheckStorableCharacters(std::string_view utf8);

}  // namespace fields
