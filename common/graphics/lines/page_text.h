#pragma once
// Texts of the device helpers: the character count of double-byte text and the page number of the
// report's header and footer.

#include <string>
#include <string_view>

namespace graphics {

// Characters of the text as the code page counts them: a double-byte character (a lead byte and the
// byte after it) counts one, so does every other byte.
int CountMbcsChars(std::string_view text);

// The format with its first "?" replaced by the number ("%d"; full-width digits when fullWidth is
// set) when show is set and the number is above 0, else by two spaces. A format without "?" gives
// the number text followed by the whole format.
std::string FormatPageNumber(int number, std::string_view format, bool show, bool fullWidth);

}  // namespace graphics
