/*
 * Looks a stored face name up in a fixed table by exact comparison and returns the name itself
 * when no entry matches.
 */
#include "common/graphics/surface/font_faces.h"

#include <array>

namespace graphics {

namespace {

struct FaceMapping {
    std::string_view stored;
    std::string_view installed;
};

// Names with a half-width and a full-width space are different strings, so each needs its own
// entry.
constexpr std::array kFaces{
    FaceMapping{"ＭＳ ゴシック", "IPAGothic"},   FaceMapping{"ＭＳ　ゴシック", "IPAGothic"},
    FaceMapping{"ＭＳ 明朝", "IPAMincho"},       FaceMapping{"ＭＳ　明朝", "IPAMincho"},
    FaceMapping{"ＭＳ Ｐゴシック", "IPAPGothic"}, FaceMapping{"ＭＳ Ｐ明朝", "IPAPMincho"},
    FaceMapping{"Times New Roman", "IPAPMincho"},
};

}  // namespace

std::string MapFontFace(std::string_view storedFace) {
    for (const FaceMapping& face : kFaces)
        if (face.stored == storedFace) return std::string(face.installed);
    return std::string(storedFace);
}

}  // namespace graphics
