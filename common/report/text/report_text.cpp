/*
 * Formats report text in two passes and walks UTF-8 by lead bytes, tolerating broken sequences.
 */
#include "common/report/text/report_text.h"

#include <cstdarg>
#include <cstdio>

namespace report {

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring call uses up its argument list, so it works on a copy and args stays fresh for
    // the second call.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (length > 0) {
        // One byte more for the terminating null that vsnprintf writes; the last resize drops it.
        // Empty or failed formatting leaves out empty.
        out.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return out;
}

std::size_t CharLength(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    // A sequence cut short or broken counts byte by byte from the first byte that does not follow.
    for (std::size_t i = 1; i < length; ++i) {
        // E3 81 41 gives 2, and 41 then starts its own character. The result is at least 1 here,
        // so SplitChars always advances.
        if (offset + i >= text.size() || (static_cast<unsigned char>(text[offset + i]) & 0xC0u) != 0x80u) return i;
    }
    return length;
}

std::vector<std::string_view> SplitChars(std::string_view text) {
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharLength(text, i);
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

}  // namespace report
