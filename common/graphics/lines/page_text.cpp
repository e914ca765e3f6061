/*
 * Counts a text's characters by its CP932 bytes and puts a page number into a header or footer
 * format.
 */
#include "common/graphics/lines/page_text.h"

#include "common/model/text/text_format.h"
#include "platform/core/cp932.h"

namespace graphics {

int CountMbcsChars(std::string_view text) {
    const std::string bytes = platform::Utf8ToCp932(text);
    int count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i, ++count) {
        // A lead byte at the very end has no byte to skip and still counts one.
        if (platform::IsCp932LeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) ++i;
    }
    return count;
}

std::string FormatPageNumber(int number, std::string_view format, bool show, bool fullWidth) {
    std::string digits = "  ";
    if (show && number > 0) {
        digits = std::to_string(number);
        if (fullWidth) digits = ToFullWidthText(digits);
    }
    // With 12, "- ? -" gives "- 12 -"; a second "?" stays as text.
    const auto mark = format.find('?');
    if (mark == std::string_view::npos) return digits + std::string(format);
    return std::string(format.substr(0, mark)) + digits + std::string(format.substr(mark + 1));
}

}  // namespace graphics
