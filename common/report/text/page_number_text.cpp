/*
 * Builds the number text first, then puts it into the pattern; number 12 in "PAGE ?" gives "PAGE
 * 12".
 */
#include "common/report/text/page_number_text.h"

#include "common/model/text/text_format.h"

namespace report {

std::string FormatPageNumber(int number, std::string_view pattern, bool show, bool fullWidth) {
    std::string digits = "  ";
    if (show && number > 0) {
        digits = std::to_string(number);
        if (fullWidth) digits = ToFullWidthText(digits);
    }
    const std::size_t mark = pattern.find('?');
    // Without a mark the number leads: 3 with " / A" gives "3 / A".
    if (mark == std::string_view::npos) return digits + std::string(pattern);
    return std::string(pattern.substr(0, mark)) + digits + std::string(pattern.substr(mark + 1));
}

}  // namespace report
