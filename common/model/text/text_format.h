#pragma once
// Number and text formatting of forms and the report: numbers always in the "C" locale (a decimal
// point, whatever locale the toolkit sets), exponents with three digits as engineers' existing
// reports show them, amounts with thousands separators, and full-width text.

#include <string>
#include <string_view>

// The value printed with one printf conversion of a double (f F e E g G a A, with flags, width,
// precision and an optional 'l'), with any literal text around it ("%%" for a percent sign), in
// the "C" locale. An exponent gets at least three digits ("%.2e" of 200000 gives "2.00e+005"),
// and the field width counts the longer exponent. A value that rounds to zero at the printed
// precision prints as zero without a sign ("%.1f" of −0.04 gives "0.0", never "-0.0"). A value no
// field can hold — an infinity, a NaN, or in fixed notation beyond 1e15 — prints as asterisks over
// the field's width ("**********" for "%10.3f"; three without a width): never "inf", "nan" or a
// number of hundreds of digits. Throws
// std::invalid_argument when the format holds no such conversion, more than one, or any other
// conversion.
std::string FormatNumber(const char* printfFormat, double value);
// The same without the blanks that the field width puts in front ("%20.3f" of 1.5 gives "1.500").
std::string FormatNumberTrimmed(const char* printfFormat, double value);
// False when FormatNumber prints the value as asterisks (a value no field holds).
bool FormatsAsNumber(const char* printfFormat, double value);

// The amount as an integer ("%10.0f", halves to even) with a comma between groups of three digits
// counted from the right: 1234567.4 gives "1,234,567", 999 gives "999". A negative amount keeps its
// sign in front of the grouped digits ("-1,234"); an amount that rounds to zero gives "0"; one no
// field holds (as FormatNumber) gives "**********".
std::string FormatWithThousands(double amount);

// The text with every one-byte character of the code page in its two-byte full-width form: ASCII
// letters, digits and signs ("12" gives "１２", a blank gives the ideographic space) and half-width
// katakana (ｶ gives カ; the sound marks ﾞ and ﾟ become ゛ and ゜, never combined with the kana
// before them). Two-byte characters and control characters stay as they are.
[[nodiscard]] std::string ToFullWidthText(std::string_view utf8);
