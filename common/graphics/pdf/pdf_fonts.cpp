/*
 * Maps a stored face name to an installed one by a fixed table.
 */
#include "common/graphics/pdf/pdf_fonts.h"

#include <array>

namespace graphics {

std::string PdfFontFamily(std::string_view storedFace) {
    struct Face {
        std::string_view stored;
        std::string_view installed;
    };
    // Names are compared byte for byte, so a name with an ordinary space and one with a full-width
    // space need entries of their own; unlisted names pass unchanged.
    constexpr std::array kFaces{
        Face{"ＭＳ ゴシック", "IPAGothic"},   Face{"ＭＳ　ゴシック", "IPAGothic"}, Face{"ＭＳ 明朝", "IPAMincho"},
        Face{"ＭＳ　明朝", "IPAMincho"},     Face{"ＭＳ Ｐゴシック", "IPAPGothic"}, Face{"ＭＳ Ｐ明朝", "IPAPMincho"},
        Face{"Times New Roman", "IPAPMincho"},
    };
    for (const Face& face : kFaces)
        if (face.stored == storedFace) return std::string(face.installed);
    return std::string(storedFace);
}

}  // namespace graphics
