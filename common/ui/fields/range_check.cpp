/*
 * Tests a number against a pair of bounds and builds the Japanese message that states those
 * bounds. The tests and the messages read the same Range but do not call each other, so the
 * operator for a bound and its word must change together. Flags come in two readings: the spaced
 * test and message use their own bits, all the rest use the family A bits, and PageRange turns a
 * page's flags into the latter. Bound text comes from FormatNumberTrimmed, or from a checked
 * integer format when kIntegerBounds is set.
 */
#include "common/ui/fields/range_check.h"

#include "common/model/text/text_format.h"
#include "common/ui/fields/field_text.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace fields {

namespace {

// Holds no leading blank, because the held and spaced messages join it straight to the word before
// it.
constexpr const char* kTail = "の範囲で入力してください";

// One %d or %i conversion (flags and width allowed) with any literal text around it.
bool IsIntegerFormat(const std::string& format) {
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            // Steps over the second percent sign, so "%%d" counts no conversion and "%%%d" counts
            // one.
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ 0").find(format[j]) != std::string_view::npos) ++j;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') ++j;
        // A precision or length modifier ends up here too: "%.2d" and "%ld" are refused.
        if (j >= format.size() || (format[j] != 'd' && format[j] != 'i')) return false;
        ++conversions;
        i = j;
    }
    return conversions == 1;
}

std::string TrimLeftBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text of blanks alone gives an empty string; substr(npos) would throw.
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

// A missing page flag means open, so each side always gets an explicit bit: pageFlags 1 gives 0x08
// | 0x01 = 0x09, lower closed and upper open.
Range PageRange(double lower, double upper, int pageFlags) {
    const int lowerFlag = (pageFlags & kPageLowerClosed) ? kLowerClosed : kLowerOpen;
    const int upperFlag = (pageFlags & kPageUpperClosed) ? kUpperClosed : kUpperOpen;
    return Range{lower, upper, lowerFlag | upperFlag};
}

bool InRange(double value, const Range& range) {
    // NaN compares false with everything, so without this line it would fail neither bound and
    // pass.
    if (!std::isfinite(value)) return false;
    const bool upperFails = (range.flags & kUpperOpen) ? value >= range.upper : value > range.upper;
    const bool lowerFails = (range.flags & kLowerOpen) ? value <= range.lower : value < range.lower;
    return !upperFails && !lowerFails;
}

// The flags must be the kSpaced ones. Range's default 0x0A, both closed for InRange, has bit 0x02
// but not 0x01, so here it closes only the upper bound.
bool InSpacedRange(double value, const Range& range) {
    if (!std::isfinite(value)) return false;
    const bool lowerFails = (range.flags & kSpacedLowerClosed) ? value < range.lower : value <= range.lower;
    const bool upperFails = (range.flags & kSpacedUpperClosed) ? value > range.upper : value >= range.upper;
    return !upperFails && !lowerFails;
}

std::string BoundText(double bound, int flags, const std::string& format, const std::string& integerFormat) {
    if (flags & kIntegerBounds) {
        // The format goes to snprintf with exactly one int, and any other conversion would be
        // undefined behaviour. Without kIntegerBounds the integer format is neither checked nor
        // used.
        if (!IsIntegerFormat(integerFormat))
            throw std::invalid_argument("integer bound format \"" + integerFormat + "\" is not one %d conversion");
        char buffer[64];
        // Truncation is toward zero: 12.9 prints as "12" and -2.7 as "-2".
        std::snprintf(buffer, sizeof buffer, integerFormat.c_str(), TruncateToInt(bound));
        return TrimLeftBlanks(buffer);
    }
    return FormatNumberTrimmed(format.c_str(), bound);
}

std::string RangeMessageA(const Range& r, const std::string& format, const std::string& integerFormat) {
    return BoundText(r.lower, r.flags, format, integerFormat) + ((r.flags & kLowerOpen) ? "より大" : "以上") +
           BoundText(r.upper, r.flags, format, integerFormat) + ((r.flags & kUpperOpen) ? "より小" : "以下") + " " +
           kTail;
}

// Integer bounds are written with BoundText's default "%d", as no integer format is taken.
std::string RangeMessageCommaJoined(const Range& r, const std::string& format) {
    return BoundText(r.lower, r.flags, format) + ((r.flags & kLowerOpen) ? "より大" : "以上") + " , " +
           BoundText(r.upper, r.flags, format) + ((r.flags & kUpperOpen) ? "より小" : "以下") + " " + kTail;
}

std::string RangeMessageHeld(const Range& r, const std::string& format, const std::string& integerFormat) {
    return BoundText(r.lower, r.flags, format, integerFormat) + ((r.flags & kLowerOpen) ? "より大" : "以上") +
           BoundText(r.upper, r.flags, format, integerFormat) + ((r.flags & kUpperOpen) ? "より小" : "以下") + kTail;
}

std::string RangeMessageSpaced(const Range& r, const std::string& format) {
    return FormatNumberTrimmed(format.c_str(), r.lower) +
           ((r.flags & kSpacedLowerClosed) ? " 以上 " : " より大きく ") +
           FormatNumberTrimmed(format.c_str(), r.upper) + ((r.flags & kSpacedUpperClosed) ? " 以下" : " より小") +
           kTail;
}

// The mark needs both bits: 0x26 shows it, 0x2A does not. An open upper bound is never marked, and
// kIntegerBounds has no effect.
std::string RangeMessageB(const Range& r, const std::string& format) {
    const bool marked = (r.flags & kMarkExcludedLower) && (r.flags & kLowerOpen);
    return FormatNumberTrimmed(format.c_str(), r.lower) + (marked ? "(含まず)" : "") + " から " +
           FormatNumberTrimmed(format.c_str(), r.upper) + " " + kTail;
}

std::string RangeMessage(RangeFamily family, const Range& range, const std::string& format,
                         const std::string& integerFormat) {
    switch (family) {
    case RangeFamily::A: return RangeMessageA(range, format, integerFormat);
    case RangeFamily::Held: return RangeMessageHeld(range, format, integerFormat);
    case RangeFamily::B: return RangeMessageB(range, format);
    case RangeFamily::CommaJoined: return RangeMessageCommaJoined(range, format);
    }
    // Reached only by a value outside the enumerators. The spaced form has no enumerator, so
    // callers ask RangeMessageSpaced for it directly.
    return RangeMessageB(range, format);
}

}  // namespace fields
