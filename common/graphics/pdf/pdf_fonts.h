#pragma once
// The installed face that draws a face named by a document or figure.

#include <string>
#include <string_view>

namespace graphics {

std::string PdfFontFamily(std::string_view storedFace);

}  // namespace graphics
