#include "common/ui/fields/field_text.h"

#include "common/model/text/text_format.h"
#include "platform/core/cp932.h"
#include "platform/core/checked_integer.h"
#include "platform/core/message_service.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <vector>

namespace fields {

namespace {
locale_t FieldCLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
}  // namespace

namespace {
// The half-width form of a full-width character that a number may hold, or 0.
char HalfWidthOf(std::string_view text, std::size_t at, std::size_t& length) {
    length = 1;
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return text[at];
    // U+FF01..U+FF5E are EF BC 81..EF BD 9E; U+3000 (full-width blank) is E3 80 80; U+2212 (minus
    // sign) is E2 88 92.
    if (at + 3 > text.size()) return 0;
    const unsigned char b1 = static_cast<unsigned char>(text[at + 1]), b2 = static_cast<unsigned char>(text[at + 2]);
    length = 3;
    if (lead == 0xE3 && b1 == 0x80 && b2 == 0x80) return ' ';
    if (lead == 0xE2 && b1 == 0x88 && b2 == 0x92) return '-';
    if (lead != 0xEF) return 0;
    const unsigned code = b1 == 0xBC ? b2 - 0x80 + 0xFF00 : b1 == 0xBD ? b2 - 0x80 + 0xFF40 : 0;
    if (code < 0xFF01 || code > 0xFF5E) return 0;
    const char ascii = static_cast<char>(code - 0xFF01 + 0x21);
    // Only what a number can hold; any other full-width character makes the text no number.
    if ((ascii >= '0' && ascii <= '9') || ascii == '+' || ascii == '-' || ascii == '.' || ascii == 'e' ||
        ascii == 'E')
        return ascii;
    return 0;
}

// The text in half-width characters with the blanks around it dropped; false when it holds a
// character that no number holds.
bool HalfWidthNumber(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char c = HalfWidthOf(text, i, length);
        if (c == 0) return false;
        out += c;
        i += length;
    }
    const std::size_t first = out.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        out.clear();
        return true;
    }
    out = out.substr(first, out.find_last_not_of(" \t\r\n") - first + 1);
    return true;
}

// A decimal number and nothing else: sign, digits with at most one point (at least one digit),
// optional exponent with its own sign and digits.
bool IsDecimalNumber(const std::string& s) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

bool HasNonZeroDigitBeforeExponent(const std::string& s) {
    for (const char c : s) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}
}  // namespace

std::optional<double> ParseNumberText(std::string_view text) {
    std::string number;
    if (!HalfWidthNumber(text, number) || !IsDecimalNumber(number)) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(number.c_str(), &end, FieldCLocale());
    if (end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
    // Too small to be held: read as 0 or as a value that has lost its digits.
    if (errno == ERANGE || (value == 0.0 && HasNonZeroDigitBeforeExponent(number))) return std::nullopt;
    return value == 0.0 ? 0.0 : value;  // "-0" is 0
}

double ReadNumberText(std::string_view text) {
    return ParseNumberText(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
    const std::optional<double> value = ParseNumberText(text);
    if (!value) return std::nullopt;
    return TruncateToInt(*value);
}

std::int32_t ReadIntegerText(std::string_view text) {
    return ParseIntegerText(text).value_or(std::numeric_limits<std::int32_t>::min());
}

std::int32_t TruncateToInt(double value) {
    return platform::TruncateToInteger<std::int32_t>(value, std::numeric_limits<std::int32_t>::min());
}

std::string NumberText(const std::string& format, double value) { return FormatNumberTrimmed(format.c_str(), value); }

namespace {
// Where the precision of a format's one conversion of a double stands ("%10.2f": the "2"), and what
// it is. Only fixed and exponent conversions: for others (and a format without a precision) the
// field's text is the format's alone.
struct PrecisionPlace {
    std::size_t start = 0;  // the first digit after the point
    std::size_t length = 0;
    int precision = 0;
};
std::optional<PrecisionPlace> FindPrecision(const std::string& format) {
    std::size_t pos = 0;
    while ((pos = format.find('%', pos)) != std::string::npos) {
        if (pos + 1 < format.size() && format[pos + 1] == '%') {
            pos += 2;
            continue;
        }
        ++pos;
        while (pos < format.size() && std::string_view("-+ #0").find(format[pos]) != std::string_view::npos) ++pos;
        while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') ++pos;
        if (pos >= format.size() || format[pos] != '.') return std::nullopt;
        PrecisionPlace place;
        place.start = ++pos;
        while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9')
            place.precision = place.precision * 10 + (format[pos++] - '0');
        place.length = pos - place.start;
        if (pos < format.size() && format[pos] == 'l') ++pos;
        if (pos >= format.size() || std::string_view("fFeE").find(format[pos]) == std::string_view::npos)
            return std::nullopt;
        return place;
    }
    return std::nullopt;
}

// The text gives the value back, to the 15 significant digits a double holds.
bool ReadsBackAs(const std::string& text, double value) {
    const std::optional<double> read = ParseNumberText(text);
    return read && std::abs(*read - value) <= std::abs(value) * 1e-15;
}
}  // namespace

std::string FieldValueText(const std::string& format, double value) {
    std::string text = NumberText(format, value);
    const std::optional<PrecisionPlace> place = FindPrecision(format);
    if (!place || !std::isfinite(value) || ReadsBackAs(text, value)) return text;
    std::string wider = format;
    std::size_t digits = place->length;
    for (int decimals = place->precision + 1; decimals <= kWidestFieldDecimals; ++decimals) {
        const std::string precision = std::to_string(decimals);
        wider.replace(place->start, digits, precision);
        digits = precision.size();
        text = NumberText(wider, value);
        if (ReadsBackAs(text, value)) return text;
    }
    if (place->precision >= kWidestFieldDecimals) return text;
    // Six decimals and still not the value: the zeros at the end say nothing.
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    const std::size_t exponent = text.find_first_of("eE", point);
    const std::size_t end = exponent == std::string::npos ? text.size() : exponent;
    std::size_t keep = end;
    const std::size_t fewest = point + 1 + static_cast<std::size_t>(place->precision);
    while (keep > fewest && text[keep - 1] == '0') --keep;
    if (keep == point + 1) --keep;  // no point without decimals
    return text.substr(0, keep) + text.substr(end);
}

bool FitsByteLimit(std::string_view utf8, std::size_t limitBytes) { return platform::Cp932Length(utf8) <= limitBytes; }

std::string ClipToByteLimit(std::string_view utf8, std::size_t limitBytes) {
    std::string out;
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // One UTF-8 character: its lead byte tells its length.
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + len > utf8.size()) len = utf8.size() - i;
        const std::string_view ch = utf8.substr(i, len);
        const std::size_t bytes = platform::Cp932Length(ch);
        if (used + bytes > limitBytes) break;
        out.append(ch);
        used += bytes;
        i += len;
    }
    return out;
}

std::string LimitTypedText(std::string_view before, std::string_view after, std::size_t limitBytes) {
    // An edit that brings in characters the document cannot store is not taken at all.
    if (!platform::CharactersCp932CannotHold(after).empty() && platform::CharactersCp932CannotHold(before).empty())
        return std::string(before);
    if (FitsByteLimit(after, limitBytes)) return std::string(after);
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    while (prefix > 0 && prefix < after.size() && isContinuation(after[prefix])) --prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && isContinuation(after[after.size() - suffix])) --suffix;
    const std::string_view head = after.substr(0, prefix);
    const std::string_view tail = after.substr(after.size() - suffix);
    const std::size_t used = platform::Cp932Length(head) + platform::Cp932Length(tail);
    if (used > limitBytes) return ClipToByteLimit(after, limitBytes);
    std::string out(head);
    out += ClipToByteLimit(after.substr(prefix, after.size() - prefix - suffix), limitBytes - used);
    out += tail;
    return out;
}

std::string UnstorableCharactersMessage(std::string_view utf8) {
    const std::vector<std::string> refused = platform::CharactersCp932CannotHold(utf8);
    if (refused.empty()) return {};
    std::string message = "次の文字は保存できないため入力できません: ";
    for (const std::string& character : refused) message += "「" + character + "」";
    return message;
}

bool CheckStorableCharacters(std::string_view utf8) {
    const std::string message = UnstorableCharactersMessage(utf8);
    if (message.empty()) return true;
    platform::ShowMessage(message, platform::MessageIcon::Warning);
    return false;
}

}  // namespace fields
