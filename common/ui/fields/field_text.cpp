#include "common/ui/fields/field_text.h"

#include "common/model/text/text_format.h"
#include "platform/core/cp932.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace fields {

namespace {
locale_t FieldCLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
}  // namespace

double ReadNumberText(std::string_view text) {
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, FieldCLocale());
}

std::int32_t ReadIntegerText(std::string_view text) {
    const std::string copy(text);
    const long long value = strtoll_l(copy.c_str(), nullptr, 10, FieldCLocale());
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::int32_t TruncateToInt(double value) {
    if (std::isnan(value)) return std::numeric_limits<std::int32_t>::min();
    const double t = std::trunc(value);
    if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

std::string NumberText(const std::string& format, double value) { return FormatNumberTrimmed(format.c_str(), value); }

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

}  // namespace fields
